/*
 * Checks the allocation sheet calculation, which works in place on the sheet's value arrays and
 * takes further data from the main arrays and a context. The tests fill input cells by number,
 * call calc() and compare result cells. The context stands in for the program around the sheet:
 * canton, sheet group, saved records, taxpayer columns and days per year. Cells survive between
 * two calc() calls of one test, which some tests rely on and others avoid by starting again from
 * pageArrays().
 */
#include "core/Error.h"
#include "federal/AllocationSheet.h"
#include "federal/FederalWriter.h"
#include "tests/federal/TableContext.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::mainArrays;
using federal_testing::pageArrays;
using federal_testing::TableContext;

class AllocationSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.canton = QStringLiteral("SZ");
    // SS0 is the first sheet, which takes the rounding remainder; tests of other sheets change the
    // group to SS1 or SS2.
    context.group = QStringLiteral("SS0");
    context.formCode = QStringLiteral("SS");
  }
  void calc() { federal::CalcAllocationSheet(sheet, main, context); }
  // The three accessors return references into page 0, so the same call sets an input and reads a
  // result.
  QString& A(int i) { return sheet.VA(0, i); }
  QString& N(int i) { return sheet.VN(0, i); }
  QString& R(int i) { return sheet.VR(0, i); }
  // Key 1's first row: one factor per column.
  void keyOne(std::initializer_list<const char*> factors) {
    int j = 0;
    // The factors go to N(4), N(5) and so on; columns without a factor keep what they held.
    for (const char* factor : factors) N(4 + j++) = QLatin1String(factor);
  }
  // Saves another sheet: its record as the writer makes it.
  void saveSheet(int number, const core::ValueArrays& values) {
    // The writer fills one record per page. Only page 0 is stored, under a key such as "SS1 0".
    std::array<QString, core::kPageRows> records;
    federal::writeFederalForm(QStringLiteral("SS"), values, context.canton, records);
    context.records.insert(QStringLiteral("SS%1 0").arg(number), records[0]);
  }

  core::ValueArrays sheet = pageArrays();
  core::ValueArrays main = mainArrays();
  TableContext context;
};

// Three equal factors give 33.333 each, which adds up to 99.999, so the third column takes 100 -
// 66.666 = 33.334. Amounts follow the same rule: 333 and 333, then 1000 - 666 = 334. The fourth
// column has no factor and stays empty instead of taking the remainder.
TEST_F(AllocationSheetTest, TheLastColumnWithAValueTakesTheRemainderOnTheFirstSheet) {
  keyOne({"1", "1", "1"});
  N(113) = QStringLiteral("1000");
  calc();
  EXPECT_EQ(R(82), QStringLiteral("3"));
  EXPECT_EQ(R(83), QStringLiteral("100"));
  EXPECT_EQ(R(30), QStringLiteral("33.333"));
  EXPECT_EQ(R(31), QStringLiteral("33.333"));
  EXPECT_EQ(R(32), QStringLiteral("33.334"));
  EXPECT_EQ(R(33), QString());
  EXPECT_EQ(R(34), QStringLiteral("333"));
  EXPECT_EQ(R(35), QStringLiteral("333"));
  EXPECT_EQ(R(36), QStringLiteral("334"));
  EXPECT_EQ(R(37), QString());
  EXPECT_EQ(R(84), QStringLiteral("1000"));
}

TEST_F(AllocationSheetTest, OtherSheetsKeepTheirRoundedQuotas) {
  context.group = QStringLiteral("SS1");
  keyOne({"1", "1", "1"});
  calc();
  for (int j = 0; j <= 2; ++j) EXPECT_EQ(R(30 + j), QStringLiteral("33.333")) << j;
}

TEST_F(AllocationSheetTest, SavedSheetsEnterTheTotalsAndTheRemainder) {
  core::ValueArrays other = pageArrays();
  other.VN(0, 4) = QStringLiteral("2");
  // Two thirds would round to 66.667. The saved 66.666 makes the remainder 33.334 instead of
  // 33.333, which shows that the stored quota is used and not a recalculated one.
  other.VR(0, 30) = QStringLiteral("66.666");
  saveSheet(1, other);
  context.records.insert(QStringLiteral("SS2 0"), QStringLiteral("garbage"));  // no items: counts 0
  keyOne({"1"});
  calc();
  EXPECT_EQ(R(0), QStringLiteral("3"));      // 1 here, 2 on SS1
  EXPECT_EQ(R(30), QStringLiteral("33.334"));  // 100 less SS1's 66.666

  // All columns zero here: no remainder column, nothing replaced.
  sheet = pageArrays();
  calc();
  EXPECT_EQ(R(30), QString());
  EXPECT_EQ(R(0), QStringLiteral("2"));
}

// N(112) holds the days of the business year. The same full year counts 360 or 365 depending on
// the basis, while an impossible date such as 31.02. or a missing one gives an empty cell, not 0.
TEST_F(AllocationSheetTest, PeriodsAndDays) {
  struct Case {
    const char* start;
    const char* end;
    std::int16_t basis;
    const char* days;
  };
  const Case cases[] = {
      {"01.01.2014", "31.12.2014", 360, "360"},
      {"01.01.2014", "31.12.2014", 365, "365"},
      {"31.02.2014", "31.12.2014", 360, ""},
      {"", "", 360, ""},
  };
  for (const Case& c : cases) {
    sheet = pageArrays();
    context.daysPerYear = c.basis;
    A(19) = QLatin1String(c.start);
    A(20) = QLatin1String(c.end);
    calc();
    EXPECT_EQ(N(112), QLatin1String(c.days)) << c.start << " " << c.basis;
  }
  // A column following the business year: dated only when it names a canton.
  sheet = pageArrays();
  context.daysPerYear = 360;
  A(19) = QStringLiteral("1.1.2014");
  A(20) = QStringLiteral("31.12.2014");
  // Both columns follow the business year, but only column 0 names a canton, in A(3). It gets the
  // start date and 360 days; column 1 loses the date typed into A(12).
  sheet.VD(0, 2) = sheet.VD(0, 3) = QStringLiteral("1");
  A(3) = QStringLiteral("SZ");
  A(12) = QStringLiteral("01.01.2014");
  calc();
  EXPECT_EQ(A(19), QStringLiteral("01.01.2014"));
  EXPECT_EQ(A(11), QStringLiteral("01.01.2014"));
  EXPECT_EQ(N(0), QStringLiteral("360"));
  EXPECT_EQ(A(12), QString());
  EXPECT_EQ(N(1), QString());
}

// Column 1 runs from July to December, 180 of 360 days, so it gives up 1000 * 180 / 360 = 500,
// written as -500 in N(29). D(0,8) alone produces this entry; the matching +500 in N(28) appears
// only once D(0,7) is set too.
TEST_F(AllocationSheetTest, ShorterPeriodGivesUpItsShareToColumnZero) {
  A(19) = QStringLiteral("01.01.2014");
  A(20) = QStringLiteral("31.12.2014");
  A(12) = QStringLiteral("01.07.2014");
  A(16) = QStringLiteral("31.12.2014");
  N(5) = QStringLiteral("1000");  // u = R(0,27) + R(0,39) = 1000 + 0
  sheet.VD(0, 8) = QStringLiteral("1");
  calc();
  EXPECT_EQ(N(1), QStringLiteral("180"));
  EXPECT_EQ(N(29), QStringLiteral("-500"));
  EXPECT_EQ(N(28), QString());

  sheet.VD(0, 7) = QStringLiteral("1");
  calc();
  EXPECT_EQ(N(28), QStringLiteral("500"));
  EXPECT_EQ(R(6), QString());

  // Equal days: no correction.
  A(12) = QStringLiteral("01.01.2014");
  calc();
  EXPECT_EQ(N(29), QString());
}

TEST_F(AllocationSheetTest, NoBusinessYearGivesNoCorrectionAndTheRunCompletes) {
  A(12) = QStringLiteral("01.07.2014");
  A(16) = QStringLiteral("31.12.2014");
  N(5) = QStringLiteral("1000");
  N(69) = QStringLiteral("10");
  N(105) = QStringLiteral("7");
  sheet.VD(0, 8) = QStringLiteral("1");
  // A leftover value: the cell can only end up empty if the calculation clears it when there is no
  // business year to compare with. The R cells checked below show that the later steps still run.
  N(29) = QStringLiteral("stale");
  calc();
  EXPECT_EQ(N(112), QString());
  EXPECT_EQ(N(29), QString());
  EXPECT_EQ(R(91), QStringLiteral("10"));
  EXPECT_EQ(R(92), QString());
  EXPECT_EQ(R(93), QStringLiteral("7"));
}

TEST_F(AllocationSheetTest, ContinuationSheetsTakeTheirHeaderFromTheFirstSheet) {
  core::ValueArrays first = pageArrays();
  // Each cell gets a different number, 1130 to 1160, so a value copied into the wrong cell would
  // be noticed.
  for (int i = 113; i <= 116; ++i) first.VN(0, i) = QString::number(i * 10);
  first.VA(0, 19) = QStringLiteral("01.01.2014");
  first.VA(0, 20) = QStringLiteral("31.12.2014");
  first.VA(0, 21) = QStringLiteral("\u00fc");
  saveSheet(0, first);
  context.group = QStringLiteral("SS2");
  context.columns = {{"NameSt", "Alpha SA"}, {"PLZ", "6430"}, {"Ort", "Schwyz"}, {"PID", "77"}};
  calc();
  for (int i = 113; i <= 116; ++i) EXPECT_EQ(N(i), QString::number(i * 10)) << i;
  EXPECT_EQ(A(19), QStringLiteral("01.01.2014"));
  EXPECT_EQ(A(21), QStringLiteral("\u00fc"));
  EXPECT_EQ(A(0), QStringLiteral("Alpha SA"));
  EXPECT_EQ(A(1), QStringLiteral("6430 Schwyz"));
  EXPECT_EQ(A(2), QStringLiteral("77"));
}

// With D(0,6) set, N(114) is taken from the main arrays for a capital company, and otherwise from
// the sixth item of the saved VJS record. In UR the typed value stays, although D(0,6) is still
// set.
TEST_F(AllocationSheetTest, SchwyzTakesAmountTwoFromOtherForms) {
  sheet.VD(0, 6) = QStringLiteral("1");
  main.VN(2, 44) = QStringLiteral("4400");
  context.records.insert(QStringLiteral("VJS 0"), TableContext::record({"1", "2", "3", "4", "5", "6600"}));
  context.capitalCompany = true;
  calc();
  EXPECT_EQ(N(114), QStringLiteral("4400"));
  context.capitalCompany = false;
  calc();
  EXPECT_EQ(N(114), QStringLiteral("6600"));
  N(114) = QStringLiteral("1");
  context.canton = QStringLiteral("UR");
  calc();
  EXPECT_EQ(N(114), QStringLiteral("1"));
}

// Twenty nines exceed even a 64-bit integer. The error leaves calc() as an exception, and the same
// sheet must calculate normally once the amount is corrected: one factor means 100 percent, so
// R(34) gets the full 1000.
TEST_F(AllocationSheetTest, AnAmountBeyondTheRangeStopsTheRun) {
  N(113) = QStringLiteral("99999999999999999999");
  EXPECT_THROW(calc(), core::Error);
  N(113) = QStringLiteral("1000");
  keyOne({"1"});
  calc();
  EXPECT_EQ(R(34), QStringLiteral("1000"));
}

}  // namespace
