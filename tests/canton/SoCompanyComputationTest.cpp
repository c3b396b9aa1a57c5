/*
 * Feeds a demo company's figures, as typed texts, to canton::so::Kalk and checks the amounts,
 * rates and captions it gives back as finished texts. Input and result share the VN positions: 0
 * taxable profit, 1 federal profit, 2 capital, 3 and 4 the deductions in percent, 6 the
 * rate-determining profit. Kalk yields either a result or the field whose amount is too large, so
 * the ordinary tests go through computed() and the overflow test opens the alternative itself. The
 * last tests call the rate functions and the hand-over reader directly.
 */
#include "canton/so/SoFirmenSteuer.h"
#include "tests/canton/ComputationInputs.h"

#include <QChar>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton::so::SoFirmenEingaben;
using canton::so::SoFirmenErgebnis;

// The demo company: 360 days, profit 200'000, capital 1'000'000, Aarstetten at 118 % (95 %
// for holding companies).
SoFirmenEingaben demo() {
  SoFirmenEingaben ein;
  ein.VN = {QStringLiteral("200'000"), QStringLiteral("200000"), QStringLiteral("1'000'000"), QString(), QString(),
            QString(), QStringLiteral("200000")};
  ein.tage = QStringLiteral("360");
  canton_testing::placeAndCaptions(ein, "SO", "Aarstetten");
  ein.steuerfussOrdentlich = QStringLiteral("118");
  ein.steuerfussHolding = QStringLiteral("95");
  return ein;
}

SoFirmenErgebnis computed(const SoFirmenEingaben& ein) {
  return canton_testing::computedResult<SoFirmenErgebnis>(canton::so::Kalk(ein));
}

TEST(SoCompanyComputation, TheDemoCompany) {
  const SoFirmenErgebnis e = computed(demo());
  // 200'000 at 6.75 % is 13'500, more than the capital tax of 800, so VR[4] takes the profit tax.
  // The shares build on VR[4]: 104 % is 14'040, 118 % is 15'930 and 10 % is 1'350. VR[8] adds
  // these three to 31'320, and VR[10] adds the federal 17'000.
  EXPECT_EQ(e.VR[0], "13'500.00");
  EXPECT_EQ(e.VR[1], "17'000.00");
  EXPECT_EQ(e.VR[2], "800.00");
  EXPECT_EQ(e.VR[4], "13'500.00");
  EXPECT_EQ(e.VR[5], "14'040.00");
  EXPECT_EQ(e.VR[6], "15'930.00");
  EXPECT_EQ(e.VR[7], "1'350.00");
  EXPECT_EQ(e.VR[8], "31'320.00");
  EXPECT_EQ(e.VR[9], "17'000.00");
  EXPECT_EQ(e.VR[10], "48'320.00");
  EXPECT_EQ(e.mstrSatzGewinn, "6.75");
  EXPECT_EQ(e.mstrSatzKapital, "0.8");
  EXPECT_EQ(e.mstrSteuerfuss, "104");
  EXPECT_EQ(e.label5, "Staatssteuer (104.0%)");
  EXPECT_EQ(e.label6, "Gemeindesteuer, Aarstetten (118.0%)");
  EXPECT_EQ(e.label7, "Finanzausgleich (10.0%)");
  EXPECT_EQ(e.VN[0], "200'000");
  // A deduction left empty comes back as a number with three places, whereas an empty profit stays
  // empty.
  EXPECT_EQ(e.VN[3], "0.000");
}

TEST(SoCompanyComputation, CasesOfTheWindow) {
  struct Case {
    const char* name;
    std::function<void(SoFirmenEingaben&)> change;
    std::function<void(const SoFirmenErgebnis&)> check;
  };
  const Case cases[] = {
      {"rate-determining profit 0 takes the taxable profit", [](SoFirmenEingaben& e) { e.VN[6].clear(); },
       [](const SoFirmenErgebnis& r) {
         EXPECT_EQ(r.VR[0], "13'500.00");
         EXPECT_EQ(r.VN[6], "200'000");
       }},
      {"capital 100000 without profit",
       [](SoFirmenEingaben& e) { e.VN = {QString(), QString(), QStringLiteral("100000"), {}, {}, {}, {}}; },
       [](const SoFirmenErgebnis& r) {
         // 0.8 ‰ of 100'000 would be 80, so the minimum of 200 applies; with no profit tax it is
         // also the base, and 104 % of it is 208.
         EXPECT_EQ(r.VR[2], "200.00");
         EXPECT_EQ(r.VR[4], "200.00");
         EXPECT_EQ(r.VR[5], "208.00");
         EXPECT_EQ(r.VN[0], "");
       }},
      {"180 days halve the capital tax, not the profit tax", [](SoFirmenEingaben& e) { e.tage = QStringLiteral("180"); },
       [](const SoFirmenErgebnis& r) {
         EXPECT_EQ(r.VR[2], "400.00");
         EXPECT_EQ(r.VR[0], "13'500.00");
       }},
      {"status company with 120 million",
       [](SoFirmenEingaben& e) {
         e.statusGesellschaft = true;
         e.VN[2] = QStringLiteral("120000000");
       },
       [](const SoFirmenErgebnis& r) {
         EXPECT_EQ(r.VR[2], "16'000.00");
         // 16'000 on 120 million is 0.1333 ‰, shown with two places.
         EXPECT_EQ(r.mstrSatzKapital, "0.13");
         EXPECT_EQ(r.VR[0], "14'000.00");
         EXPECT_EQ(r.mstrSatzGewinn, "7.0");
         EXPECT_EQ(r.label6, "Gemeindesteuer, Aarstetten (95.0%)");
       }},
      {"federal profit 150099 with 40 %",
       [](SoFirmenEingaben& e) {
         e.VN[1] = QStringLiteral("150099");
         e.VN[4] = QStringLiteral("40");
       },
       [](const SoFirmenErgebnis& r) {
         // The profit is cut to whole hundreds first: 150'000 at 8.5 % is 12'750, less 40 % leaves
         // 7'650. Uncut, it would be 7'655.05.
         EXPECT_EQ(r.VR[1], "7'650.00");
         EXPECT_EQ(r.VN[4], "40.000");
       }},
      {"deductions cut to 100 and rounded to three places",
       [](SoFirmenEingaben& e) {
         e.VN[3] = QStringLiteral("150");
         e.VN[4] = QStringLiteral("12.3456");
       },
       [](const SoFirmenErgebnis& r) {
         // The percentage is capped at 100 before it is applied, so the profit tax ends at 0 and
         // not below it.
         EXPECT_EQ(r.VN[3], "100.000");
         EXPECT_EQ(r.VN[4], "12.346");
         EXPECT_EQ(r.VR[0], "0.00");
       }},
      {"a capital tax of 1234.55 is taken in whole francs",
       [](SoFirmenEingaben& e) { e.VN[2] = QStringLiteral("1543187.5"); },
       [](const SoFirmenErgebnis& r) { EXPECT_EQ(r.VR[2], "1'234.00"); }},
      {"a name of 17 characters", [](SoFirmenEingaben& e) { e.gemeinde = QStringLiteral("Oberaarstetten-Ob"); },
       [](const SoFirmenErgebnis& r) { EXPECT_EQ(r.label6, "Gemeindesteuer, Oberaarstetten-Ob (118.0%)"); }},
      {"a name of 18 characters", [](SoFirmenEingaben& e) { e.gemeinde = QStringLiteral("Oberaarstetten-Obe"); },
       [](const SoFirmenErgebnis& r) { EXPECT_EQ(r.label6, "Gemeindesteuer, Oberaarstetten-Ob... (118.0%)"); }},
      {"a municipality without rows", [](SoFirmenEingaben& e) { e.steuerfussOrdentlich.clear(); },
       [](const SoFirmenErgebnis& r) {
         EXPECT_EQ(r.VR[6], "0.00");
         EXPECT_EQ(r.label6, "Gemeindesteuer, Aarstetten (0.0%)");
       }},
      {"texts that are no numbers", [](SoFirmenEingaben& e) { e.VN[0] = QStringLiteral("abc"); e.tage = QStringLiteral("x"); },
       [](const SoFirmenErgebnis& r) {
         EXPECT_EQ(r.VR[0], "0.00");
         // Unreadable days count as 0, which leaves no capital tax for the period, yet the minimum
         // of 200 still stands.
         EXPECT_EQ(r.VR[2], "200.00");
       }},
      {"another canton", [](SoFirmenEingaben& e) { e.kanton = QStringLiteral("GR"); },
       [](const SoFirmenErgebnis& r) {
         EXPECT_FALSE(r.berechnet);
         // The state's percentage is filled in even when nothing is computed, so it can't serve as
         // a sign of a valid result; berechnet can.
         EXPECT_EQ(r.mstrSteuerfuss, "104");
         EXPECT_TRUE(r.VR[0].isEmpty());
         EXPECT_TRUE(r.label5.isEmpty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps one case's change out of the next.
    SoFirmenEingaben ein = demo();
    c.change(ein);
    c.check(computed(ein));
  }
}

TEST(SoCompanyComputation, AnAmountBeyondTheRangeNamesItsField) {
  SoFirmenEingaben ein = demo();
  ein.VN[2] = QStringLiteral("99999999999999999999");
  // Kept in a variable because get_if returns a pointer into it.
  const auto rechnung = canton::so::Kalk(ein);
  const auto* zuGross = std::get_if<canton::so::SoBetragZuGross>(&rechnung);
  ASSERT_NE(zuGross, nullptr);
  EXPECT_EQ(zuGross->feld, 2);
}

TEST(SoCompanyComputation, TheRates) {
  EXPECT_EQ(canton::so::Steuersatz_Gewinn(core::Currency()), 0);
  EXPECT_DOUBLE_EQ(canton::so::Steuersatz_Gewinn(core::Currency::fromInt(100000)), 0.05);
  // The rate is an average over the whole profit: 5'000 on the first 100'000 and 8'500 on the
  // second make 13'500, or 6.75 % of 200'000.
  EXPECT_DOUBLE_EQ(canton::so::Steuersatz_Gewinn(core::Currency::fromInt(200000)), 0.0675);
  EXPECT_EQ(canton::so::Steuersatz_Kapital_Holding(0), 0);
  EXPECT_DOUBLE_EQ(canton::so::Steuersatz_Kapital_Holding(50000000), 0.0002);
}

TEST(SoCompanyComputation, TheFiguresFromTheMainReturnsRecord) {
  const QString sep(QChar(0xFF));
  const QStringList items{"1.500", "2.000", "180000", "200000", "123456", "1000000"};
  // The record has its own order: the two deductions, then rate-determining, taxable and federal
  // profit, then capital. Swapping items 2 and 3 would exchange VN[6] and VN[0]. The federal
  // profit is cut to hundreds here too, 123456 to 123400.
  const auto vn = canton::so::Kalk_LESEN(items.join(sep) + sep);
  EXPECT_EQ(vn[0], "200000");
  EXPECT_EQ(vn[6], "180000");
  EXPECT_EQ(vn[1], "123400");
  EXPECT_EQ(vn[2], "1000000");
  EXPECT_EQ(vn[3], "1.500");
  EXPECT_EQ(vn[4], "2.000");
  // The fourth item is the taxable profit; a negative one is read as empty.
  const auto negative = canton::so::Kalk_LESEN(QStringLiteral("ÿÿÿ-5000ÿÿÿ"));
  EXPECT_EQ(negative[0], "");
  EXPECT_EQ(canton::so::Kalk_LESEN(QString())[2], "");
}

}  // namespace
