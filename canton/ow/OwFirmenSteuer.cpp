#include "canton/ow/OwFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::ow {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.06;
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.002;
constexpr double kSatzKapitalHolding = 0.00001;
constexpr int kTageJahr = 360;
constexpr int kMinimalsteuer = 500;

// An amount written "0.00": rounded to cents.

}  // namespace

OwFirmenRechnung Kalk_Kap(const OwFirmenEingaben& ein, double, double, double, double satzGewinn, Currency grenzeGewinn,
                          double satzKapital, Currency grenzeKapital) {
  std::array<Currency, 6> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return OwBetragZuGross{static_cast<int>(i)};
    }
  }
  OwFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding, domicile or administrative company has its whole profit deducted for the
  // state tax; the federal deduction stays as typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, grenzeGewinn, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    // Only the capital tax is prorated by the days of liability.
    const Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, grenzeKapital, 0, alsDouble(vn[5])) *
                                Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    Currency vr8 = vr0 + vr2;
    if (vr8 > Currency()) vr8 = std::max(vr8, Currency::fromInt(kMinimalsteuer));
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return OwBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

OwFirmenRechnung Kalk(const OwFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("OW")) return OwFirmenErgebnis{};
  // The municipality list stays empty in this build: no multipliers.
  return Kalk_Kap(ein, 0, 0, 0, kSatzGewinn, {}, ein.holding ? kSatzKapitalHolding : kSatzKapital, {});
}

std::array<QString, 6> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [](const QString& item) {
    try {
      return core::Fn_Max(QStringLiteral("0"), core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 6> vn;
  vn[0] = betrag(feld(4));
  vn[1] = betrag(feld(5));
  vn[2] = betrag(feld(6));
  vn[3] = feld(2);
  vn[4] = feld(3);
  return vn;
}

}  // namespace canton::ow
