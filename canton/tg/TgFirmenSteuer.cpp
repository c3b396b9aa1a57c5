#include "canton/tg/TgFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

#include <algorithm>
#include <utility>

namespace canton::tg {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
// The capital tax of a company with capital is at least this (status companies the higher).
constexpr int kMinimum = 100;
constexpr int kMinimumStatus = 300;

QString shown(Currency amount, std::size_t i) {
  return core::formatPattern(amount, i == 3 || i == 4 ? kProfitCapitalDeductionFormat : kProfitCapitalAmountFormat);
}

}  // namespace

double Steuersatz_Gewinn() { return kTgSatzGewinn; }

double SatzKapital(bool satzReduziert, bool status) {
  if (satzReduziert) return kTgSatzKapitalReduziert;
  return status ? kTgSatzKapitalStatus : kTgSatzKapital;
}

TgFirmenRechnung Kalk_Kap(const TgFirmenEingaben& ein, double staat, double gemeinde, double, double satzKapital) {
  std::array<Currency, 6> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return TgBetragZuGross{static_cast<int>(i)};
    }
  }
  TgFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = verein::formatDezimal(Steuersatz_Gewinn() * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  e.tage = ein.tage.trimmed();
  if (e.tage.isEmpty() || zahl(e.tage) < 0) e.tage = QStringLiteral("360");
  // A status company has its whole profit deducted unless a deduction is typed.
  if (ein.status && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // The profit tax is not prorated by the days; the capital tax is, on whole thousands, and
    // a company with capital pays at least the minimum in whole francs.
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], Steuersatz_Gewinn(), {}, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(e.tage)) / Currency::fromInt(kTageJahr));
    if (vn[2] > Currency()) vr2 = std::max(Currency::fromInt(ein.status ? kMinimumStatus : kMinimum), vr2).floor();
    const Currency vr4 = std::max(vr0, vr2);
    const Currency vr5 = Steueranteil(vr4, staat);
    const Currency vr6 = Steueranteil(vr4, gemeinde);
    const Currency vr8 = vr5 + vr6;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, kProfitCapitalResultFormat);
    // The canton and municipal shares are empty for zero.
    e.VR[5] = vr5 == Currency() ? QString() : core::formatPattern(vr5, kProfitCapitalResultFormat);
    e.VR[6] = vr6 == Currency() ? QString() : core::formatPattern(vr6, kProfitCapitalResultFormat);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return TgBetragZuGross{verein::groesstesFeld(vn)};
  }
  const QString name = kurzerGemeindename(ein.gemeinde);
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + name + QStringLiteral(" (") + prozent(gemeinde) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = shown(vn[i], i);
  return e;
}

TgFirmenRechnung Kalk(const TgFirmenEingaben& ein) {
  const double satz = SatzKapital(ein.satzReduziert, ein.status);
  if (ein.kanton != QLatin1String("TG")) return TgFirmenErgebnis{};
  return Kalk_Kap(ein, zahl(ein.steuerfussKanton) / 100, zahl(ein.steuerfussGemeinde) / 100,
                  std::max(0.0, zahl(ein.steuerfussKirche) / 100), satz);
}

}  // namespace canton::tg
