/*
 * Turns the input texts into result texts without touching the window. Kalk chooses the
 * Basel-Landschaft rates and passes them to Kalk_Kap, which parses the amounts, computes the
 * canton, federal, municipal and church taxes in that order of dependence, and formats them.
 * Totals are built from parts that are already rounded. A core::Error raised while parsing or
 * computing becomes a BlBetragZuGross value, so the caller tells the outcomes apart by the
 * variant. Kalk_LESEN prepares the same VN layout from the hand-over record.
 */
#include "canton/bl/BlFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::bl {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr double kUntereStufe = 100000.0;
constexpr int kTageJahr = 365;
constexpr int kMinimalsteuer = 100;

// FNRUND of an amount, as an amount.
Currency fuenfRappen(Currency wert) { return core::amountOf(core::FNRUND(wert)); }

}  // namespace

double Steuersatz_Gewinn(double p) {
  // Besides giving losses a rate of 0, this keeps the division below from running with 0.
  if (p <= 0) return 0;
  // A profit of 150'000 gives 6'000 on the first 100'000 and 6'000 on the other 50'000, so 12'000
  // / 150'000 = 0.08.
  return (0.06 * std::min(p, kUntereStufe) + 0.12 * std::max(p - kUntereStufe, 0.0)) / p;
}

double SatzKapital(bool holding, bool domizil) {
  if (domizil) return 0.0005;
  if (holding) return 0.0001;
  return 0.001;
}

BlFirmenRechnung Kalk_Kap(const BlFirmenEingaben& ein, double s, double, double k, double r) {
  std::array<Currency, 8> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      // The loop stops at the first text that raises an error, so with several such inputs the
      // lowest index is reported.
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return BlBetragZuGross{static_cast<int>(i)};
    }
  }
  const double rE = zahl(ein.satzErtrag);
  // Per mille becomes percent here, so that both rates are divided by 100 later: 2.75 per mille is
  // 0.275 percent, a factor of 0.00275.
  const double rK = zahl(ein.satzKapital) / 10;
  // Tested before the computation, because the catch at its end would blame one of the VN amounts
  // for a rate that is too large.
  for (const double satz : {rE / 100, rK / 100})
    if (!verein::faktorDarstellbar(satz)) return BlBetragZuGross{kFeldGemeinde};
  const bool sonderfall = ein.holding || ein.domizil;
  const Currency tage = Currency::fromDouble(zahl(ein.tage));
  const Currency jahr = Currency::fromInt(kTageJahr);

  BlFirmenErgebnis e;
  e.berechnet = true;
  // The rate text is taken before the rate-determining profit falls back to the taxable one.
  e.mstrSatzGewinn = verein::formatDezimal(Steuersatz_Gewinn(alsDouble(vn[6])) * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(r * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // An empty or zero rate-determining profit means the taxable profit sets its own rate; this
    // has to happen before p is taken.
    if (vn[6] == Currency()) vn[6] = vn[0];
    const double p = Steuersatz_Gewinn(alsDouble(vn[6]));

    // The deduction percentages sit three places after their bases: VN 3 belongs to the canton
    // profit, VN 4 to the federal profit and VN 5 to the capital.
    Currency vr0 = fuenfRappen(Einfache_Steuer(vn[0], p, {}, 0, alsDouble(vn[3])));
    const Currency vr1 = fuenfRappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    Currency kapital = Einfache_Steuer(vn[2], r, {}, 0, alsDouble(vn[5]));
    // Holding and domicile companies pay at least the minimum before the proration.
    if (sonderfall) kapital = std::max(kapital, Currency::fromInt(kMinimalsteuer));
    // The days are applied after the minimum, so the result may lie below it: 100 for 73 days is
    // 100 × 73 / 365 = 20.
    const Currency vr2 = rappen(fuenfRappen(kapital) * tage / jahr);
    // Cleared before vr4 is formed, so that a holding company's state and church taxes rest on the
    // capital tax alone.
    if (ein.holding) vr0 = Currency();

    e.label9 = QStringLiteral("Staatssteuer (") + verein::formatDezimal(s, 2, 3, true) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + verein::formatDezimal(k, 1, 3, true) + QLatin1Char(')');

    // With a profit tax of 6'000 and a capital tax of 1'000, an ordinary company goes on with
    // 6'000 and a domicile company with 7'000.
    const Currency vr4 = sonderfall ? vr0 + vr2 : std::max(vr0, vr2);
    const Currency vr5 = Steueranteil(vr4, s);

    // The municipality's own rates: profit in percent, capital in per mille. A loss or a
    // negative capital is taxed as nothing, as the canton's taxes take it.
    const double gewinn = std::max(0.0, alsDouble(vn[0]));
    const double kapitalBasis = std::max(0.0, alsDouble(vn[2]));
    // A profit of 100'000 with a deduction of 20 percent and a rate of 5 percent gives 0.8 ×
    // 100'000 × 5 / 100 = 4'000. The days do not shorten this part; only the capital part below is
    // prorated.
    const double gewinnAnteil = (1 - alsDouble(vn[3]) / 100) * gewinn * rE / 100;
    Currency gemeinde;
    if (ein.holding) {
      gemeinde = Currency();
    } else if (ein.domizil) {
      gemeinde = Currency::fromDouble(gewinnAnteil);
    } else {
      gemeinde = Currency::fromDouble(gewinnAnteil + alsDouble(tage) / kTageJahr * (1 - alsDouble(vn[5]) / 100) *
                                                         kapitalBasis * rK / 100);
    }
    if (sonderfall) {
      e.label10 = QStringLiteral("Gemeindesteuer (Kap. à ") + verein::formatDezimal(r * 1000, 2, 3) +
                  QStringLiteral(" prom., Ert. à ") + verein::formatDezimal(rE, 2, 3) + QStringLiteral("%)");
      // vr2 already contains the minimum and the days, so it is added as it is and not prorated
      // again.
      gemeinde += vr2;
    } else {
      e.label10 = QStringLiteral("Gemeindesteuer (Kap. à ") + verein::formatDezimal(rK, 2, 3) + QStringLiteral("%, Ert. à ") +
                  verein::formatDezimal(rE, 2, 3) + QStringLiteral("%)");
    }
    const Currency vr6 = Steueranteil(gemeinde, 1);
    const Currency vr7 = Steueranteil(vr4, k);
    const Currency vr9 = fuenfRappen(vr1);
    const Currency vr8 = fuenfRappen(vr5 + vr6 + vr7);
    const Currency vr10 = fuenfRappen(vr8 + vr9);
    const std::pair<std::size_t, Currency> werte[] = {{1, vr1}, {2, vr2}, {4, vr4}, {5, vr5}, {6, vr6},
                                                      {7, vr7}, {8, vr8}, {9, vr9}, {10, vr10}};
    // Index 3 is missing from the list and stays empty; index 0 is set separately because it can
    // be blank.
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    // A holding company pays no canton profit tax: its field stays blank.
    e.VR[0] = ein.holding ? QString() : core::formatPattern(vr0, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return BlBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i) {
    if (i == 5 || i == 7) continue;
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  }
  return e;
}

BlFirmenRechnung Kalk(const BlFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("BL")) return BlFirmenErgebnis{};
  return Kalk_Kap(ein, 1, zahl(ein.satzErtrag) / 100, 0.05, SatzKapital(ein.holding, ein.domizil));
}

std::array<QString, 8> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  const QString null = QStringLiteral("0");
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [&null](const QString& item) {
    try {
      return core::Fn_Max(null, core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  // The item numbers of the record do not follow the VN order: item 15 is the rate-determining
  // profit in VN 6, item 16 the capital in VN 2. Entries 5 and 7 are never set.
  std::array<QString, 8> vn;
  vn[0] = betrag(feld(13));
  vn[6] = betrag(feld(15));
  vn[1] = betrag(feld(14));
  vn[2] = betrag(feld(16));
  vn[3] = feld(11);
  vn[4] = feld(12);
  return vn;
}

}  // namespace canton::bl
