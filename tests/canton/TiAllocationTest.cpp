// Allegato 8 of the Ticino build on its arrays: the time quotas, the distributions with the
// remainder on the main sheet's first qualifying column, the totals over the sheets from their
// records, the quota methods of page B and the loss offset between the cantons.
#include "canton/ti/TiAllocation.h"
#include "tests/canton/TiSheetFixture.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kB;
using canton_testing::sparseRecord;
const QString kTick = QStringLiteral("ü");

class TiAllocation : public canton_testing::TiSheetFixture {
 protected:
  void SetUp() override {
    TiSheetFixture::SetUp();
    open("SA0", "SA");
  }
  void sa() { run(canton::ti::KalkFormSAOn); }
  // Column j (0 to 3) of page A ticked, with the dates of its period.
  void period(int j, const char* from, const char* to) {
    a(kA, 6 + j) = kTick;
    a(kA, 10 + j) = QLatin1String(from);
    a(kA, 14 + j) = QLatin1String(to);
  }
  static std::vector<double> numbers(const QStringList& texts) {
    std::vector<double> out;
    for (const QString& text : texts) out.push_back(text.toDouble());
    return out;
  }
  QStringList row(char kind, int page, int first) {
    QStringList out;
    for (int j = 0; j < 4; ++j) out << (kind == 'R' ? r(page, first + j) : n(page, first + j));
    return out;
  }
};

// The quotas of the capital page add up to 100 and the amount distributed by them to its total:
// equal thirds give the first column 33.334, and 100 over them 34, 33, 33.
TEST_F(TiAllocation, QuotasAndTheirDistributionAddUpOnTheMainSheet) {
  for (const int j : {0, 1, 2}) n(kA, j) = QStringLiteral("1000");
  d(kA, 2) = QStringLiteral("1");
  n(kA, 59) = QStringLiteral("100");
  sa();
  EXPECT_EQ(a(kA, 2), "Ticino");
  EXPECT_EQ(n(kA, 52), "3000");
  EXPECT_EQ(r(kA, 0), "3000");
  EXPECT_EQ(numbers(row('R', kA, 6)), (std::vector<double>{33.334, 33.333, 33.333, 0}));
  EXPECT_EQ(row('N', kA, 28), (QStringList{"34", "33", "33", ""}));

  // A first column with nothing is skipped: the remainder goes to the next positive one.
  n(kA, 0).clear();
  sa();
  EXPECT_EQ(numbers(row('R', kA, 6)), (std::vector<double>{0, 50, 50, 0}));
  EXPECT_EQ(row('N', kA, 28), (QStringList{"", "50", "50", ""}));
}

// Block A1 empties an unticked column, block A4 keeps its typed amount; both by the time quota
// of each column, normalised dates counted on 360 days; a text that is no date gives 0.
TEST_F(TiAllocation, TheTimeQuotasOfTheColumns) {
  for (const int flag : {1, 3}) d(kA, flag) = QStringLiteral("1");
  n(kA, 58) = QStringLiteral("1200");
  n(kA, 61) = QStringLiteral("1200");
  period(0, "1.1.2014", "31.12.2014");
  period(1, "01.07.2014", "31.12.2014");
  period(3, "presto", "31.12.2014");
  n(kA, 26) = QStringLiteral("77");
  n(kA, 38) = QStringLiteral("77");
  sa();
  EXPECT_EQ(a(kA, 10), "01.01.2014");
  EXPECT_EQ(a(kA, 13), "presto") << "left as typed";
  // Column 0 takes the remainder: 1200 less 600.
  EXPECT_EQ(row('N', kA, 24), (QStringList{"600", "600", "", ""}));
  EXPECT_EQ(row('N', kA, 36), (QStringList{"523", "600", "77", ""}));
}

// A quota of 100 days over 360 distributes at its full decimals: 1'000'000 x 100 / 360 is
// 277'778, where a quota cut to four places (0.2778) would give 277'800.
TEST_F(TiAllocation, ATimeQuotaKeepsItsDecimals) {
  d(kA, 1) = QStringLiteral("1");
  n(kA, 58) = QStringLiteral("1000000");
  period(0, "01.01.2014", "31.12.2014");
  period(1, "01.01.2014", "10.04.2014");
  sa();
  EXPECT_EQ(row('N', kA, 24), (QStringList{"722222", "277778", "", ""}));
}

// A continuation sheet takes the main sheet's amounts and texts, shows the totals over all
// sheets and corrects nothing.
TEST_F(TiAllocation, AContinuationSheetTakesTheMainSheetAndCorrectsNothing) {
  records = {{"SA00", sparseRecord({{3, "100"}, {5, "Nota"}, {15, "2000"}})}, {"SA20", sparseRecord({{15, "5000"}})}};
  d(kA, 2) = QStringLiteral("1");
  for (const int j : {0, 1, 2}) n(kA, j) = QStringLiteral("1000");
  open("SA1", "SA");
  sa();
  EXPECT_EQ(n(kA, 59), "100");
  EXPECT_EQ(a(kA, 46), "Nota");
  EXPECT_EQ(n(kA, 52), "10000") << "its own 3000, the main sheet's 2000 and the third sheet's 5000";
  EXPECT_EQ(a(kA, 2), "");
  EXPECT_EQ(numbers(row('R', kA, 6)), (std::vector<double>{10, 10, 10, 0}));
  EXPECT_EQ(row('N', kA, 28), (QStringList{"10", "10", "10", ""}));
}

// The quota methods of page B: with A006 ticked the distribution takes R011 to R014 even when
// A007 or A008 is ticked too.
TEST_F(TiAllocation, ThePageBMethodsAndTheFirstTickedQuota) {
  d(kB, 6) = QStringLiteral("1");
  a(kB, 6) = kTick;
  a(kB, 7) = kTick;
  // R006 to R009 from the rows of page B: 300 and 100 in columns 1 and 2.
  n(kB, 36) = QStringLiteral("300");
  n(kB, 37) = QStringLiteral("100");
  n(kB, 52) = QStringLiteral("1");
  n(kB, 53) = QStringLiteral("3");
  n(kB, 50) = QStringLiteral("4");
  n(kB, 70) = QStringLiteral("1000");
  sa();
  EXPECT_EQ(numbers(row('R', kB, 11)), (std::vector<double>{75, 25, 0, 0}));
  EXPECT_EQ(numbers(row('R', kB, 16)), (std::vector<double>{0, 25, 75, 0}));
  EXPECT_EQ(r(kB, 31), "1000");
  // 75 % and 25 % of 1000 by the first method, not 25/75 of the second.
  EXPECT_EQ(row('N', kB, 77), (QStringList{"750", "250", "", ""}));
}

// The loss offset between the columns, over all sheets; off it keeps the typed values.
TEST_F(TiAllocation, TheLossOffsetBetweenTheCantons) {
  const struct {
    QStringList p;
    const char* otherPlus;
    QStringList expected;
  } cases[] = {
      {{"1000", "-400", "", ""}, "", {"-400", "400", "", ""}},
      {{"300", "-500", "", ""}, "", {"-300", "300", "", ""}},
      {{"300", "", "", ""}, "", {"", "", "", ""}},
      // A continuation sheet's profit of 50 (written " 50") counts into the profits.
      {{"", "-400", "", ""}, " 50", {"", "50", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.join(QLatin1Char('/')).toStdString());
    d(kB, 9) = QStringLiteral("1");
    for (int j = 0; j < 4; ++j) n(kB, 82 + j) = c.p[j];
    records = {{"SA11", sparseRecord({{38, c.otherPlus}})}};
    d(kB, 7) = QStringLiteral("0");
    sa();
    EXPECT_EQ(row('N', kB, 102), c.expected);
  }
  d(kB, 9) = QStringLiteral("0");
  for (int j = 0; j < 4; ++j) n(kB, 102 + j) = QStringLiteral("typed");
  sa();
  EXPECT_EQ(row('N', kB, 102), (QStringList{"typed", "typed", "typed", "typed"}));
}

}  // namespace
