#include "canton/sz/SzFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <utility>

namespace canton::sz {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
// A holding or domicile company with capital pays at least this capital tax.
constexpr int kMinimumStatus = 100;

QString shown(Currency amount, std::size_t i) {
  return core::formatPattern(amount, i == 3 || i == 4 ? kProfitCapitalDeductionFormat : kProfitCapitalAmountFormat);
}

// A rate text rounded in decimal, halves away from zero ("0.03" for 0.025).
QString rateText(double value) { return verein::formatDezimal(value, 1, 2); }

QString result(Currency amount) { return core::formatPattern(amount, kProfitCapitalResultFormat); }
QString resultOrEmpty(Currency amount) { return amount == Currency() ? QString() : result(amount); }

}  // namespace

double Steuersatz_Gewinn() { return kSzSatzGewinn; }

double SatzKapital(bool holding, bool domizil) { return holding || domizil ? kSzSatzKapitalStatus : kSzSatzKapital; }

SzFirmenRechnung Kalk_Kap(const SzFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return SzBetragZuGross{static_cast<int>(i)};
    }
  }
  SzFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = rateText(Steuersatz_Gewinn() * 100);
  e.mstrSatzKapital = rateText(satzKapital * 1000);
  e.tage = ein.tage.trimmed();
  if (e.tage.isEmpty() || zahl(e.tage) < 0) e.tage = QStringLiteral("360");
  // A holding company has its whole profit deducted unless a deduction is typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  const bool status = ein.holding || ein.domizil;
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    if (vn[6] == Currency()) vn[6] = vn[0];
    // The profit tax is not prorated by the days; the federal tax is on whole hundreds, the
    // capital tax prorated on whole thousands.
    Currency vr0 = rappen(Einfache_Steuer(vn[0], Steuersatz_Gewinn(), {}, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(e.tage)) / Currency::fromInt(kTageJahr));
    if (ein.holding) vr0 = Currency();
    // The minimum keeps whole francs of the larger amount.
    if (status && vn[2] > Currency()) vr2 = std::max(vr2, Currency::fromInt(kMinimumStatus)).floor();
    const Currency vr4 = std::max(vr0, vr2);
    const Currency vr5 = Steueranteil(vr4, staat);
    const Currency vr6 = Steueranteil(vr4, gemeinde);
    const Currency vr7 = Steueranteil(vr4, kirche);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = result(wert);
    e.VR[5] = resultOrEmpty(vr5);
    e.VR[6] = resultOrEmpty(vr6);
    e.VR[7] = resultOrEmpty(vr7);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return SzBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
  e.label10 = QStringLiteral("Gemeinde- und Kirchensteuer, ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
              prozent(gemeinde) + QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = shown(vn[i], i);
  return e;
}

SzFirmenRechnung Kalk(const SzFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("SZ")) return SzFirmenErgebnis{};
  return Kalk_Kap(ein, kSzStaatssteuerSatz, zahl(ein.steuerfussGemeinde) / 100, 0, SatzKapital(ein.holding, ein.domizil));
}

}  // namespace canton::sz
