/*
 * Computes the Uri company taxes from plain texts and returns either the texts for the window or
 * the index of an input that is too large. Kalk settles the canton and the capital rate and hands
 * over to Kalk_Kap, which converts the inputs to fixed-point amounts, derives the state, federal
 * and municipal taxes and formats them. Kalk_LESEN supplies the starting inputs from the hand-over
 * record. Nothing is kept between calls.
 */
#include "canton/ur/UrFirmenSteuer.h"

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

namespace canton::ur {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.042;
// The print-out writes this rate as the fixed text "8.5%", so both have to change together.
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapitalHolding = 0.00001;
constexpr int kTageJahr = 360;
constexpr int kMinimalsteuer = 500;

// Rounded to 0.05 and written with two decimals.
Currency fuenfRappen(double betrag) { return core::amountOf(core::FNRUND(Currency::fromDouble(betrag))); }

}  // namespace

double Steuersatz_Gewinn(Currency, Currency) { return kSatzGewinn; }

UrFirmenRechnung Kalk_Kap(const UrFirmenEingaben& ein, double staat, double steuerfussErtrag, double steuerfussKapital,
                          double satzKapital) {
  std::array<Currency, kUrEingaben> vn{};
  // All inputs are converted before anything is computed, so the lowest index that does not fit is
  // the one reported.
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return UrBetragZuGross{static_cast<int>(i)};
    }
  }
  UrFirmenErgebnis e;
  e.berechnet = true;
  const double satzGewinn = Steuersatz_Gewinn(vn[6], vn[7]);
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding, domicile or administrative company has its whole profit deducted for the state
  // tax unless a deduction is typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // The rate is already taken above, which works because Steuersatz_Gewinn ignores its
    // arguments; a graded rate would need this default first.
    if (vn[6] == Currency()) vn[6] = vn[0];
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // Only the capital tax depends on the days: 180 days give half of it.
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The minimum comes after the days and is not reduced by them. For a full year without a
    // deduction, a capital of 10,000,000 gives 100 and is raised to 500, while 80,000,000 gives
    // 800.
    if (ein.holding && vn[2] > Currency()) vr2 = std::max(vr2.trunc(), Currency::fromInt(kMinimalsteuer));
    const Currency vr4 = vr0 + vr2;
    const Currency vr5 = fuenfRappen(alsDouble(vr4) * staat);
    const Currency basis = ein.holding ? vn[8] : vn[2];
    // The multipliers are percentages of the amounts themselves, not of the state tax: 4 on a
    // profit of 100,000 and 0.2 on a capital of 500,000 give 4,000 + 1,000 = 5,000. Rounding
    // happens once, on the sum.
    const Currency vr6 = fuenfRappen(steuerfussKapital / 100 * alsDouble(basis) + steuerfussErtrag / 100 * alsDouble(vn[0]));
    const Currency vr8 = vr5 + vr6;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                       {6, vr6}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return UrBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + verein::formatDezimal(staat, 1, 3, true) + QLatin1Char(')');
  // Zero becomes an empty text except in the two deductions. Kalk of the window writes these texts
  // back, so the next run starts from whole amounts.
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

UrFirmenRechnung Kalk(const UrFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("UR")) return UrFirmenErgebnis{};
  // Without the holding box the state takes no capital tax, but the capital still counts for the
  // municipality.
  return Kalk_Kap(ein, 1, zahl(ein.steuerfussErtrag), zahl(ein.steuerfussKapital), ein.holding ? kSatzKapitalHolding : 0);
}

std::array<QString, kUrEingaben> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for the
  // computation to name.
  auto betrag = [](const QString& item) {
    try {
      return core::Fn_Max(QStringLiteral("0"), core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  // The record's order differs from that of VN, hence the mapping one by one; VN(5) and VN(8) stay
  // empty.
  std::array<QString, kUrEingaben> vn;
  vn[0] = betrag(feld(4));
  vn[6] = betrag(feld(5));
  vn[1] = betrag(feld(6));
  vn[2] = betrag(feld(7));
  vn[7] = betrag(feld(8));
  vn[3] = feld(2);
  vn[4] = feld(3);
  return vn;
}

}  // namespace canton::ur
