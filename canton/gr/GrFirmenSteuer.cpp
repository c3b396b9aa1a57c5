/*
 * Computes the company taxes from the window's texts and returns either every result text or the
 * index of an input that is too large. Kalk derives the average capital rate from VN[7] and passes
 * it with the fixed Graubünden rates to Kalk_Kap, which parses, computes and formats. Amounts are
 * held as Currency, and errors thrown by the conversions become a BetragZuGross instead of leaving
 * the function. Kalk_LESEN prepares the inputs from a hand-over record.
 */
#include "canton/gr/GrFirmenSteuer.h"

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
#include <optional>

namespace canton::gr {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.055;
constexpr double kSatzBund = 0.085;
constexpr double kSatzHolding = 0.00005;
constexpr std::int64_t kKapitalStufe = 5768000;
constexpr double kSatzKapital1 = 0.0023;
constexpr double kSatzKapital2 = 0.0025;
constexpr std::int64_t kMindestKapitalsteuer = 300;
constexpr int kTageJahr = 360;

// Rounded to 0.05 with at most nine whole places, read back.
Currency rund05(Currency betrag) {
  std::int16_t stellen = 9;
  return core::amountOf(core::Fn_Fmt(core::FNRUND(betrag), stellen, 2));
}

}  // namespace

double Steuersatz_Kapital(double kapital, bool holding) {
  // Checked before the capital, so a holding company gets its rate even with no capital.
  if (holding) return kSatzHolding;
  if (kapital <= 0) return 0;
  const double stufe = static_cast<double>(kKapitalStufe);
  // For 10,000,000: 5,768,000 at 2.3 per mille is 13,266.40, the other 4,232,000 at 2.5 per mille
  // is 10,580, together 23,846.40, an average of 2.38464 per mille.
  const double steuer =
      kapital <= stufe ? kapital * kSatzKapital1 : stufe * kSatzKapital1 + (kapital - stufe) * kSatzKapital2;
  return alsDouble(Currency::fromDouble(steuer)) / kapital;
}

FirmenRechnung Kalk_Kap(const FirmenEingaben& ein, double s, double g, double k, double c) {
  std::array<Currency, 8> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return BetragZuGross{static_cast<int>(i)};
    }
  }
  double tage = 0;
  try {
    // If this throws, tage stays 0 and the capital tax by days comes to 0.
    tage = core::numericValue(ein.tage);
  } catch (const core::Error&) {
  }

  FirmenErgebnis e;
  e.mstrSatzGewinn = verein::formatDezimal(kSatzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(c * 1000, 1, 2);
  const bool box = ein.holding || ein.domizil;
  try {
    // An empty or zero deduction of a holding company becomes 100 percent, and the window shows
    // it, because e.VN is formatted from vn.
    if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);

    const Currency vr0 = rappen(Einfache_Steuer(vn[0], kSatzGewinn, {}, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    const Currency kapital = Einfache_Steuer(vn[2], c, {}, 0, alsDouble(vn[5]));
    Currency vr2 = rappen(Currency::fromDouble(alsDouble(kapital) * tage / kTageJahr));
    // The minimum capital tax of holding, domicile and mixed companies.
    if (box && vn[2] > Currency()) vr2 = std::max(vr2, Currency::fromInt(kMindestKapitalsteuer));

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label10 = QStringLiteral("Interkommunaler Finanzausgleich (") + prozent(g) + QLatin1Char(')');
    e.label11 = QStringLiteral("Kultussteuer (") + prozent(k) + QLatin1Char(')');

    // s is a divisor and must not be 0. With Kalk's rates, vr0 = 1000 and vr2 = 400 give vr4 = vr5
    // = 1400, vr6 = 1386, vr7 = 147 and vr8 = 2933; with one of the boxes set, vr6 = 990, vr7 =
    // 105 and vr8 = 2495.
    const Currency vr4 = rappen(Currency::fromDouble(alsDouble(vr0 + vr2) / s));
    const Currency vr5 = rund05(Currency::fromDouble(alsDouble(vr4) * s));
    // Holding, domicile and mixed companies pay the municipal and church shares on the
    // profit tax only.
    const Currency gemeindeBasis = box ? rappen(Currency::fromDouble(alsDouble(vr0) / s)) : vr4;
    const Currency vr6 = rund05(Currency::fromDouble(g * alsDouble(gemeindeBasis)));
    const Currency vr7 = rund05(Currency::fromDouble(alsDouble(box ? vr0 : vr5) * k));
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;

    // Entry 9 repeats vr1, so that 8 and 9 add up to 10.
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A sum beyond the range: the largest input carries it.
    return BetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

FirmenRechnung Kalk(const FirmenEingaben& ein) {
  double satz = 0;
  try {
    satz = Steuersatz_Kapital(alsDouble(core::amountOf(ohneApostroph(ein.VN[7]))), ein.holding);
  } catch (const core::Error&) {
    return BetragZuGross{7};
  }
  return Kalk_Kap(ein, 1, 0.99, 0.105, satz);
}

ErtragTabelle Ertrag_LESEN() {
  // The first four amounts are widths of steps, not upper limits; the fifth is the profit above
  // which its flat rate applies.
  return {ErtragStufe{0.035, Currency::fromInt(14000)}, ErtragStufe{0.06, Currency::fromInt(14000)},
          ErtragStufe{0.075, Currency::fromInt(70000)}, ErtragStufe{0.09, Currency::fromInt(140000)},
          ErtragStufe{0.07, Currency::fromInt(112000)}};
}

double Steuersatz_Gewinn(double gewinn, const ErtragTabelle& stufen) {
  if (gewinn <= 0) return 0;
  const ErtragStufe& flach = stufen[4];
  // The change to the flat rate makes no jump: at 112,000 the steps give 490 + 840 + 5250 + 1260 =
  // 7840, which is 7 percent.
  if (gewinn > alsDouble(flach.grenze)) return alsDouble(Currency::fromDouble(gewinn * flach.satz)) / gewinn;
  Currency steuer;
  double von = 0;
  // A profit of 50,000 gives 490 + 840 + 1650 = 2980, an average of 5.96 percent.
  for (std::size_t i = 0; i < 4 && von < gewinn; ++i) {
    const double bis = std::min(gewinn, von + alsDouble(stufen[i].grenze));
    steuer += Currency::fromDouble((bis - von) * stufen[i].satz);
    von = bis;
  }
  return alsDouble(steuer) / gewinn;
}

GelesenEingaben Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  GelesenEingaben g;
  // Rounded down to hundreds, never below 0 (0 shows empty); a text too large for an amount
  // stays as it stands, for the computation to name.
  auto hunderter = [](const QString& item) {
    try {
      const Currency hundert = Currency::fromInt(100);
      // 12,345 becomes 12,300; -50 is floored to -100 and then raised to 0.
      return core::Fn_Max(QStringLiteral("0"), ((core::amountOf(item) / hundert).floor() * 100).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  // Pairs of VN index and item number. VN[5] has no item and stays empty.
  const std::pair<std::size_t, std::int16_t> betraege[] = {{0, 1}, {1, 2}, {6, 3}, {2, 4}, {7, 5}};
  for (const auto& [vn, item] : betraege) g.VN[vn] = hunderter(feld(item));
  g.VN[3] = feld(6);
  g.VN[4] = feld(7);
  return g;
}

}  // namespace canton::gr
