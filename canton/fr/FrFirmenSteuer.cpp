/*
 * Computes the Fribourg company taxes from plain texts and returns either finished display texts
 * or the number of the field whose amount is too large. Kalk checks the canton, chooses the
 * capital rate and turns the percentages into factors; Kalk_Kap then parses the amounts, computes
 * the simple taxes, applies the factors and compares the total with the minimum tax on gross
 * receipts. Kalk_LESEN is the separate way in, turning a hand-over record into input texts with
 * the same field numbers. No state is kept between calls.
 */
#include "canton/fr/FrFirmenSteuer.h"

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

namespace canton::fr {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.0016;
constexpr int kTageJahr = 360;
constexpr int kMinimumHolding = 170;
// The minimum tax: the gross receipts above the allowance at their two rates.
constexpr int kFreibetragBrutto = 500000;
constexpr double kSatzGrosshandel = 0.0005;
constexpr double kSatzSonstige = 0.0014;

// The amount above the allowance, 0 below it.
double ueberFreibetrag(Currency brutto) { return std::max(0.0, alsDouble(brutto) - kFreibetragBrutto); }

}  // namespace

// Returns the average rate, not the marginal one: 4.2% on the first 25,000 and 12.8% on the rest,
// divided by the profit. For 40,000 that is 1,050 + 1,920 = 2,970, or 7.425%. At 50,000 the
// brackets give 4,250, exactly 8.5%, so the flat rate above joins without a jump.
double SteuersatzVerein(Currency betrag, Currency) {
  const double a = alsDouble(betrag);
  if (a <= 0) return 0;
  if (a > 50000) return 0.085;
  const Currency steuer = Currency::fromDouble(std::min(25000.0, a) * 0.042 + std::max(0.0, a - 25000) * 0.128);
  return alsDouble(steuer) / a;
}

// Also an average rate, per franc of capital: 1,000,000,000 gives 85,000 + 40,000 = 125,000, a
// rate of 0.000125. The test for zero or less also keeps the division valid.
double Steuersatz_HG(Currency kapital) {
  const double k = alsDouble(kapital);
  if (k <= 0) return 0;
  const Currency steuer = Currency::fromDouble(std::min(500000000.0, k) * 0.00017 + std::max(0.0, k - 500000000) * 0.00008);
  return alsDouble(steuer) / k;
}

FrFirmenRechnung Kalk_Kap(const FrFirmenEingaben& ein, double s, double g, double k, double satzKapital) {
  std::array<Currency, kFrEingaben> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return FrBetragZuGross{static_cast<int>(i)};
    }
  }
  // The factors are checked before any tax is computed, so a multiplier that is too large is
  // reported under its own field and not under the largest amount.
  if (!verein::faktorDarstellbar(s) || !verein::faktorDarstellbar(g)) return FrBetragZuGross{kFeldGemeinde};
  if (!verein::faktorDarstellbar(k)) return FrBetragZuGross{7};
  FrFirmenErgebnis e;
  e.berechnet = true;
  try {
    // The rate is shown from the taxable profit while no rate-determining one is given.
    e.mstrSatzGewinn = verein::formatDezimal(SteuersatzVerein(vn[6] == Currency() ? vn[0] : vn[6]) * 100, 1, 2);
    e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // From here on field 6 is filled, and the substituted profit is also what goes back to the
    // window's box.
    if (vn[6] == Currency()) vn[6] = vn[0];

    // The rate comes from the rate-determining profit and applies to the taxable one; a holding
    // pays no cantonal profit tax.
    const Currency vr0 = ein.holding ? Currency() : rappen(Einfache_Steuer(vn[0], SteuersatzVerein(vn[6]), {}, 0, alsDouble(vn[3])));
    // The federal tax has its own taxable profit and deduction, a flat rate, and no exemption for
    // a holding.
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // Only the capital tax is prorated by the days of liability.
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // A holding with capital pays at least the minimum, in whole francs.
    if (ein.holding && vn[2] > Currency()) vr2 = std::max(Currency::fromInt(kMinimumHolding), vr2).floor();

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
                prozent(g) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(k) + QLatin1Char(')');

    // The simple tax, profit plus capital, is the common base to which the three multipliers are
    // applied.
    const Currency vr4 = vr0 + vr2;
    const Currency vr5 = Steueranteil(vr4, s);
    const Currency vr6 = Steueranteil(vr4, g);
    const Currency vr7 = Steueranteil(vr4, k);
    const Currency vr3 = vr5 + vr6 + vr7;
    // The allowance is taken off each kind of receipts separately. Wholesale receipts of 2,000,000
    // and other receipts of 800,000 give 1,500,000 × 0.0005 + 300,000 × 0.0014 = 750 + 420 =
    // 1,170.
    const Currency vr11 = rappen(Currency::fromDouble(ueberFreibetrag(vn[8]) * kSatzGrosshandel + ueberFreibetrag(vn[9]) * kSatzSonstige));
    // The minimum tax replaces the ordinary total when it is higher and is not added to it: 900
    // against 1,170 gives 1,170. The federal tax stays outside the comparison.
    const Currency vr8 = std::max(vr3, vr11);
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {3, vr3}, {4, vr4},  {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}, {11, vr11}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    for (const auto& [i, wert] : {std::pair{std::size_t{5}, vr5}, std::pair{std::size_t{6}, vr6}, std::pair{std::size_t{7}, vr7}})
      if (wert == Currency()) e.VR[i].clear();
    if (ein.holding) e.VR[0].clear();
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return FrBetragZuGross{verein::groesstesFeld(vn)};
  }
  // Field 7 is a multiplier and goes back as typed, without apostrophes; the deductions show three
  // decimals, the amounts none.
  for (std::size_t i = 0; i < vn.size(); ++i) {
    if (i == 7)
      e.VN[i] = ohneApostroph(ein.VN[i]);
    else
      e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  }
  return e;
}

FrFirmenRechnung Kalk(const FrFirmenEingaben& ein) {
  // The empty result has berechnet unset, which the window takes as nothing to show.
  if (ein.kanton != QLatin1String("FR")) return FrFirmenErgebnis{};
  double satzKapital = kSatzKapital;
  if (ein.holding || ein.domizil) {
    try {
      // The rate for holding and domicile companies depends on the capital, so field 2 is parsed
      // here already and an excessive amount in it is reported before the other fields are looked
      // at.
      satzKapital = Steuersatz_HG(core::amountOf(ohneApostroph(ein.VN[2])));
    } catch (const core::Error&) {
      return FrBetragZuGross{2};
    }
  }
  // The cantonal multiplier is fixed at 1; the municipal and church ones arrive as percentages, so
  // 80 becomes 0.8.
  return Kalk_Kap(ein, 1.0, zahl(ein.steuerfussGemeinde) / 100, zahl(ohneApostroph(ein.VN[7])) / 100, satzKapital);
}

std::array<QString, kFrEingaben> Kalk_LESEN(const QString& uebergabe) {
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
  // Entries 5 and 7 stay empty, as the record has no item for them. The item numbers do not follow
  // the field order: item 7 is the rate-determining profit in field 6, item 6 the federal profit
  // in field 1.
  std::array<QString, kFrEingaben> vn;
  vn[0] = betrag(feld(5));
  vn[6] = betrag(feld(7));
  vn[1] = betrag(feld(6));
  vn[2] = betrag(feld(8));
  vn[3] = feld(3);
  vn[4] = feld(4);
  vn[8] = betrag(feld(9));
  vn[9] = betrag(feld(10));
  return vn;
}

}  // namespace canton::fr
