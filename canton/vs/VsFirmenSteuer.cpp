#include "canton/vs/VsFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::vs {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr double kSatzKapitalHolding = 0.0001;
constexpr double kGrundsteuerStaat = 0.0008;
constexpr double kGrundsteuerGemeinde = 0.00125;
constexpr int kTageJahr = 360;
constexpr std::size_t kKirche = 7;

QString franken(Currency betrag) { return core::formatPattern(betrag, u"#,##0.00"); }
// "" for 0, as the tax lines with the property tax show it.
QString frankenOderLeer(Currency betrag) { return betrag == Currency() ? QString() : franken(betrag); }
// The deductions with three decimals; amounts in whole francs, or with their cents where typed,
// so that the next computation takes the same amount.
QStringView betragMuster(std::size_t i, Currency betrag) {
  if (i == 3 || i == 4) return u"0.000";
  return betrag.raw() % Currency::kScale == 0 ? QStringView(u"#,###") : QStringView(u"#,##0.00");
}
Currency fuenfRappen(Currency betrag) { return core::amountOf(core::FNRUND(betrag)); }
// In double precision: a rate such as 0.00125 has more decimals than an amount keeps.
Currency mal(Currency betrag, double faktor) { return Currency::fromDouble(alsDouble(betrag) * faktor); }

// The tax of two bands, taken to four decimals, as a rate of the amount.
double zweiStufen(Currency betrag, Currency grenze, double unten, double oben) {
  if (betrag <= Currency()) return 0;
  const Currency steuer = mal(std::min(betrag, grenze), unten) + mal(std::max(Currency(), betrag - grenze), oben);
  return alsDouble(steuer) / alsDouble(betrag);
}

}  // namespace

double Steuersatz_Gewinn(Currency gewinn, std::int16_t jahr) {
  const Currency grenze = Currency::fromInt(jahr < 2014 ? 100000 : 150000);
  return zweiStufen(gewinn, grenze, 0.03, 0.095);
}

double Steuersatz_Kapital(Currency kapital) { return zweiStufen(kapital, Currency::fromInt(500000), 0.001, 0.0025); }

VsFirmenRechnung Kalk_Kap(const VsFirmenEingaben& ein, double kirche, double satzKapital) {
  std::array<Currency, kVsEingaben> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return VsBetragZuGross{static_cast<int>(i)};
    }
  }
  VsFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    if (vn[6] == Currency()) vn[6] = vn[0];
    const double satzGewinn = Steuersatz_Gewinn(vn[6], ein.jahr);
    e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
    // The profit is taxed in full; the capital is cut to whole thousands.
    const Currency vr0 = ein.holding ? Currency() : rappen(Einfache_Steuer(vn[0], satzGewinn, {}, 0, alsDouble(vn[3])));
    const Currency vr1 = fuenfRappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    const Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                                Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    const Currency vr4 = vr0 + vr2;
    const Currency vr5 = fuenfRappen(vr4 + mal(vn[9], kGrundsteuerStaat));
    const Currency vr6 = fuenfRappen(vr4 + mal(vn[9], kGrundsteuerGemeinde));
    const Currency vr7 = fuenfRappen(mal(vr4, kirche));
    const Currency vr8 = fuenfRappen(vr5 + vr6 + vr7);
    const Currency vr10 = fuenfRappen(vr8 + vr1);
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = franken(wert);
    e.VR[5] = frankenOderLeer(vr5);
    e.VR[6] = frankenOderLeer(vr6);
    e.VR[7] = frankenOderLeer(vr7);
  } catch (const core::Error&) {
    return VsBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + verein::formatDezimal(kirche, 1, 3, true) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = core::formatPattern(vn[i], betragMuster(i, vn[i]));
  // The church percentage stays as typed: a share such as 12.5 % is no whole number.
  e.VN[kKirche] = ohneApostroph(ein.VN[kKirche]);
  return e;
}

VsFirmenRechnung Kalk(const VsFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("VS")) return VsFirmenErgebnis{};
  const double kirche = zahl(ohneApostroph(ein.VN[kKirche])) / 100;
  double satzKapital = kSatzKapitalHolding;
  if (!ein.holding && !ein.domizil) {
    try {
      satzKapital = Steuersatz_Kapital(core::amountOf(ohneApostroph(ein.VN[8])));
    } catch (const core::Error&) {
      return VsBetragZuGross{8};
    }
  }
  return Kalk_Kap(ein, kirche, satzKapital);
}

}  // namespace canton::vs
