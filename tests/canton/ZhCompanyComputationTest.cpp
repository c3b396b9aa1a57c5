// The Zurich company computation as pure functions: the rounding of profit and capital, the
// deductions, the days, the multipliers, the burdens and reading the hand-over record.
#include "canton/common/FirmenBerechnung.h"
#include "canton/zh/ZhFirmenSteuer.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using canton::zh::ZhBetragZuGross;
using canton::zh::ZhFirmenEingaben;
using canton::zh::ZhFirmenErgebnis;

// The worked example's inputs: 123456 profit for both taxes and 1000500 capital, 360 days, in a
// municipality of 100 %, 119 % and 10 %.
ZhFirmenEingaben example() {
  ZhFirmenEingaben ein;
  ein.VN[0] = ein.VN[1] = QStringLiteral("123'456");
  ein.VN[2] = QStringLiteral("1000500");
  ein.tage = QStringLiteral("360");
  ein.kanton = QStringLiteral("ZH");
  ein.gemeinde = QStringLiteral("Seeweid");
  ein.fussKanton = QStringLiteral("100");
  ein.fussGemeinde = QStringLiteral("119");
  ein.fussKirche = QStringLiteral("10");
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
  ein.textKirchensteuer = QStringLiteral("Kirchensteuer");
  return ein;
}

// EXPECT_TRUE reports a refused computation as a failure, and the empty result returned after it
// keeps std::get from throwing, so the caller's own expectations still run. An ASSERT cannot stand
// here because the function returns a value.
ZhFirmenErgebnis computed(const ZhFirmenEingaben& ein) {
  const canton::zh::ZhFirmenRechnung rechnung = canton::zh::Kalk(ein);
  EXPECT_TRUE(std::holds_alternative<ZhFirmenErgebnis>(rechnung));
  return std::holds_alternative<ZhFirmenErgebnis>(rechnung) ? std::get<ZhFirmenErgebnis>(rechnung) : ZhFirmenErgebnis{};
}

// Untouched, the example gives these figures: 123456 is cut to 123400, 8 % of it is 9'872.00, and
// 0.75 per mille of the capital cut to 1000000 is 750.00. The simple tax is therefore 10622. At
// 100 %, 119 % and 10 % it becomes 10622.00, 12640.18 (shown as 12'640.20) and 1062.20, and the
// canton burden is their sum cut to whole francs.
TEST(ZhCompanyComputation, TheRulesEdgeCases) {
  // Each row changes the example in one respect and names the one VR entry that must show it. The
  // deduction of 12.3456 becomes 12.346 first, so 10489 x 0.87654 gives 9194.03, where the
  // unrounded figure would give 9194.07.
  const struct {
    const char* name;
    std::function<void(ZhFirmenEingaben&)> change;
    std::size_t vr;
    const char* shown;
  } cases[] = {
      {"199 is taxed as 100", [](ZhFirmenEingaben& e) { e.VN[0] = QStringLiteral("199"); }, 0, "8.00"},
      {"99 is taxed as nothing", [](ZhFirmenEingaben& e) { e.VN[0] = QStringLiteral("99"); }, 0, "0.00"},
      {"a deduction of 150 is used as 100", [](ZhFirmenEingaben& e) { e.VN[3] = QStringLiteral("150"); }, 0, "0.00"},
      {"a deduction rounds to three decimals", [](ZhFirmenEingaben& e) { e.VN[4] = QStringLiteral("12.3456"); }, 1, "9'194.03"},
      {"180 days halve the capital tax", [](ZhFirmenEingaben& e) { e.tage = QStringLiteral("180"); }, 2, "375.00"},
      {"but not the profit tax", [](ZhFirmenEingaben& e) { e.tage = QStringLiteral("180"); }, 0, "9'872.00"},
      {"a negative church multiplier counts as 0", [](ZhFirmenEingaben& e) { e.fussKirche = QStringLiteral("-10"); }, 7, ""},
      {"a missing municipal multiplier reads as 0", [](ZhFirmenEingaben& e) { e.fussGemeinde.clear(); }, 6, ""},
      {"the canton burden follows the missing multiplier", [](ZhFirmenEingaben& e) { e.fussGemeinde.clear(); }, 8, "11'684.00"},
      {"the holding rate on capital", [](ZhFirmenEingaben& e) { e.holding = true; }, 2, "150.00"},
      {"a holding's typed canton deduction stays", [](ZhFirmenEingaben& e) {
         // The holding flag must not overwrite a deduction that is already filled in: 50 % of 9872
         // leaves 4936, not 0.
         e.holding = true;
         e.VN[3] = QStringLiteral("50");
       }, 0, "4'936.00"},
      {"advance payments above the tax leave a negative burden cut downwards",
       [](ZhFirmenEingaben& e) { e.VN[8] = QStringLiteral("24'324.50"); }, 8, "-1.00"},
      {"the federal burden less its advance payment", [](ZhFirmenEingaben& e) { e.VN[7] = QStringLiteral("10'000"); }, 9, "489.00"},
  };
  // The example is built anew for each row, so a change cannot carry over into the next one. In
  // the negative row 24324.40 less 24324.50 is -0.10, which cutting downwards turns into -1.00 and
  // not into 0.
  for (const auto& c : cases) {
    ZhFirmenEingaben ein = example();
    c.change(ein);
    EXPECT_EQ(computed(ein).VR[c.vr], QString::fromUtf8(c.shown)) << c.name;
  }
}

TEST(ZhCompanyComputation, SharesAreMultiplesOfFiveRappenAndTheInputsAreShownAgain) {
  const ZhFirmenErgebnis e = computed(example());
  EXPECT_EQ(e.VR[6], "12'640.20");  // 12640.18
  EXPECT_EQ(e.VN[0], "123'456");
  // The example never fills VN[6], yet it comes back with the profit as entered, before the cut to
  // 123400.
  EXPECT_EQ(e.VN[6], "123'456");
  // An empty deduction stays empty and is not shown as a formatted zero.
  EXPECT_EQ(e.VN[3], "");

  ZhFirmenEingaben ein = example();
  ein.VN[3] = QStringLiteral("150");
  ein.VN[4] = QStringLiteral("0");
  ein.VN[8] = QStringLiteral("1500");
  const ZhFirmenErgebnis d = computed(ein);
  // The deduction comes back as it was used, capped at 100 and with three decimals, while a typed
  // 0 below keeps its own text. The advance payment gets the thousands mark and two decimals.
  EXPECT_EQ(d.VN[3], "100.000");
  EXPECT_EQ(d.VN[4], "0");
  EXPECT_EQ(d.VN[8], "1'500.00");
}

TEST(ZhCompanyComputation, NothingOutsideZurichAndTheProfitRateIsFixed) {
  ZhFirmenEingaben ein = example();
  ein.kanton = QStringLiteral("GL");
  // Another canton is no error: computed() still expects a result, only one whose berechnet flag
  // is false.
  EXPECT_FALSE(computed(ein).berechnet);
  // The rate ignores both arguments. The pairs cover zero, a high profit on almost no capital, and
  // a loss on a large capital.
  for (const auto& [profit, capital] : {std::pair{0, 0}, {5'000'000, 1}, {-100, 900'000'000}})
    EXPECT_EQ(canton::zh::Steuersatz_Gewinn(core::Currency::fromInt(profit), core::Currency::fromInt(capital)), 0.08);
}

// Too large an input yields the other alternative of the variant, with feld telling which input it
// was: the VN index for an amount, a constant of its own for a multiplier. Each ASSERT has to come
// before std::get, which throws on the wrong alternative.
TEST(ZhCompanyComputation, AnAmountTooLargeNamesItsInput) {
  ZhFirmenEingaben ein = example();
  ein.VN[2] = QStringLiteral("1e30");
  const canton::zh::ZhFirmenRechnung rechnung = canton::zh::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<ZhBetragZuGross>(rechnung));
  EXPECT_EQ(std::get<ZhBetragZuGross>(rechnung).feld, 2);

  ein = example();
  ein.fussGemeinde = QStringLiteral("1e300");
  const canton::zh::ZhFirmenRechnung gemeinde = canton::zh::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<ZhBetragZuGross>(gemeinde));
  EXPECT_EQ(std::get<ZhBetragZuGross>(gemeinde).feld, canton::kFeldGemeinde);
}

TEST(ZhCompanyComputation, ReadingTheHandOverRecordAndTheAdvancePayments) {
  // The records end each item with the character 0xFF, which appears as ÿ in the literals below.
  const QChar s(0xFF);
  const auto read = canton::zh::Kalk_LESEN(QStringLiteral("12.5ÿ7ÿ123456.9ÿ99ÿ1000999ÿ2000000ÿ-5ÿ"), QStringLiteral("20000ÿ1'000.5ÿ"));
  // The profit is cut to full hundreds and the capital to full thousands, so 123456.9 gives 123400
  // and 1000999 gives 1000000. The items do not follow the order of the inputs: the first two,
  // 12.5 and 7, are the deductions in VN[3] and VN[4].
  EXPECT_EQ(read[0], "123400");
  EXPECT_EQ(read[6], "");
  EXPECT_EQ(read[2], "1000000");
  EXPECT_EQ(read[1], "");
  EXPECT_EQ(read[3], "12.5");
  EXPECT_EQ(read[4], "7");
  EXPECT_EQ(read[5], "");
  // The two advance payments land crosswise, the first item in VN[8] and the second in VN[7].
  EXPECT_EQ(read[8], "20'000.00");
  EXPECT_EQ(read[7], "1'000.50");
  // A missing item reads as empty; one too large for an amount stays for the computation to name.
  const auto short_ = canton::zh::Kalk_LESEN(QStringLiteral("ÿÿ1e30ÿ"), QStringLiteral("5ÿ"));
  EXPECT_EQ(short_[0], "1e30");
  EXPECT_EQ(short_[2], "");
  EXPECT_EQ(short_[8], "5.00");
  EXPECT_EQ(short_[7], "");
  // Writing drops the thousands marks again, and an empty payment still gets its separator, so the
  // position of the items is kept.
  EXPECT_EQ(canton::zh::Vorauszahlungen(QStringLiteral("20'000.00"), QString()), QStringLiteral("20000.00") + s + s);
}

}  // namespace
