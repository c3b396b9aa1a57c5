/*
 * Checks the computed columns of the schedule grids: each test fills a grid, calls `recalculate`
 * with a schedule key and compares cells and markings. The key selects the columns to compute, and
 * for some schedules stored yes/no answers decide whether a column is computed and marked or left
 * for typing. Those answers and the totals of the form must be in place before `recalculate` is
 * called.
 */
#include "tests/canton/MarkedGrid.h"
#include "GrisonsFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/ScheduleGridAccess.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using canton_testing::MarkedGrid;

using GrScheduleColumns = canton_testing::ScheduleLinksFixture<canton_testing::GrisonsFixture>;

// Row 1 gives 10000 - 2000 - 500 = 7500 and row 3 gives 100.50 - 0.25 = 100.25. The empty row 2
// stays empty but is marked as computed, while the heading row 0 is left alone.
TEST_F(GrScheduleColumns, RealEstateNetYieldOnEveryRowTheLastIncluded) {
  MarkedGrid grid(2, 20);
  grid.set(1, 15, "10000");
  grid.set(1, 16, "2000");
  grid.set(1, 17, "500");
  grid.set(3, 15, "100.50");
  grid.set(3, 18, "0.25");
  recalculate("HJ0HJAVA104", grid);
  EXPECT_EQ(grid.at(1, 19), QStringLiteral("7500"));
  EXPECT_EQ(grid.at(2, 19), QString());
  EXPECT_EQ(grid.at(3, 19), QStringLiteral("100.25"));
  for (int row = 1; row <= 3; ++row) EXPECT_TRUE(grid.marked(row, 19)) << row;
  EXPECT_EQ(grid.colour(0, 19), 0u);
}

// Column 6 is 40 % of 50000 = 20000, column 15 is 25 % of 1000 = 250, and with the 10 of column 16
// the sum in column 18 is 260. The second question is answered no, so "kept" stays in column 13.
// The last row holds the total and gets no running number.
TEST_F(GrScheduleColumns, PartnersSharesFollowTheirQuestions) {
  core::VR()(1, 3) = QStringLiteral("50000");
  core::VR()(2, 4) = QStringLiteral("20000");
  core::VR()(2, 5) = QStringLiteral("1000");
  answer("KJAKJDVD001", true);
  answer("KJAKJDVD002", false);
  answer("KJAKJDVD003", true);
  MarkedGrid grid(2, 22);
  grid.set(1, 5, "40");
  grid.set(1, 7, "100");
  grid.set(1, 9, "50");
  grid.set(1, 12, "25");
  grid.set(1, 13, "kept");
  grid.set(1, 16, "10");
  grid.set(3, 1, "total");
  recalculate("KJAKJAVA033", grid);

  EXPECT_EQ(grid.at(1, 1), QStringLiteral("1"));
  EXPECT_EQ(grid.at(2, 1), QStringLiteral("2"));
  EXPECT_EQ(grid.at(3, 1), QStringLiteral("total"));
  EXPECT_EQ(core::numericValue(grid.at(1, 6)), 20000);
  EXPECT_TRUE(grid.marked(1, 6));
  EXPECT_EQ(core::numericValue(grid.at(1, 10)), 20050);
  EXPECT_EQ(grid.at(1, 13), QStringLiteral("kept"));
  EXPECT_TRUE(grid.typed(1, 13));
  EXPECT_EQ(core::numericValue(grid.at(1, 15)), 250);
  EXPECT_TRUE(grid.marked(1, 15));
  EXPECT_EQ(core::numericValue(grid.at(1, 18)), 260);
  // An empty row: the sums are written as numbers, zero included.
  EXPECT_EQ(grid.at(2, 10), QStringLiteral("0"));
  EXPECT_EQ(grid.at(2, 18), QStringLiteral("0"));
  EXPECT_TRUE(grid.marked(2, 18));

  answer("KJAKJDVD001", false);
  // After the answer changes to no, the cell turns into a typed one but keeps the 20000 computed
  // before.
  recalculate("KJAKJAVA033", grid);
  EXPECT_TRUE(grid.typed(1, 6));
  EXPECT_EQ(core::numericValue(grid.at(1, 6)), 20000);
}

// K03 and K00 get opposite answers, so a sheet that used the other's questions would fail. 50000
// of 200000 is 25 %, 80000 - 5000 - 1000 = 74000, and 25 % of 400000 is 100000.
TEST_F(GrScheduleColumns, CapitalGainSheetsUseTheirOwnQuestions) {
  answer("K03KBAVD003", true);
  answer("K03KBAVD002", true);
  answer("K03KBAVD004", true);
  answer("K00KBAVD003", false);
  answer("K00KBAVD002", false);
  answer("K00KBAVD004", false);
  MarkedGrid grid(2, 13);
  grid.set(1, 4, "200000");
  grid.set(1, 5, "50000");
  grid.set(1, 7, "80000");
  grid.set(1, 8, "-5000");
  grid.set(1, 9, "1000");
  grid.set(1, 11, "400000");
  grid.set(2, 5, "100");
  recalculate("K03KBAVA012", grid);
  EXPECT_EQ(core::numericValue(grid.at(1, 6)), 25);
  EXPECT_EQ(core::numericValue(grid.at(1, 10)), 74000);
  EXPECT_EQ(core::numericValue(grid.at(1, 12)), 100000);
  EXPECT_EQ(grid.at(2, 6), QString());  // column 4 is 0
  EXPECT_EQ(grid.at(2, 10), QString());
  for (int col : {6, 10, 12}) EXPECT_TRUE(grid.marked(2, col)) << col;

  MarkedGrid first(1, 13);
  first.set(1, 6, "typed");
  recalculate("K00KBAVA012", first);
  EXPECT_EQ(first.at(1, 6), QStringLiteral("typed"));
  for (int col : {6, 10, 12}) EXPECT_TRUE(first.typed(1, col)) << col;
}

// Column 6 is column 3 plus 4 less 5: 1000 + 250.5 - 250.5 = 1000. "abc" counts as 0, so row 2
// gives -100. Unlike the real-estate schedule, this one leaves the last row out.
TEST_F(GrScheduleColumns, DepreciationBookValue) {
  MarkedGrid grid(2, 7);
  grid.set(1, 3, "1000");
  grid.set(1, 4, "250.5");
  grid.set(1, 5, "250.5");
  grid.set(2, 3, "abc");
  grid.set(2, 5, "100");
  recalculate("AAAAABVA008", grid);
  EXPECT_EQ(grid.at(1, 6), QStringLiteral("1000"));
  EXPECT_EQ(grid.at(2, 6), QStringLiteral("-100"));
  EXPECT_TRUE(grid.marked(2, 6));
  EXPECT_EQ(grid.at(3, 6), QString());
  EXPECT_EQ(grid.colour(3, 6), 0u);
}

// The running number and column 6 stay empty although the question for column 6 has its answer: a
// missing question must stop the calculation before these cells are written.
TEST_F(GrScheduleColumns, AMissingQuestionIsAnErrorNamingItAndLeavesTheCells) {
  answer("KJAKJDVD001", true);
  answer("KJAKJDVD003", true);
  MarkedGrid grid(1, 22);
  grid.set(1, 5, "40");
  try {
    recalculate("KJAKJAVA033", grid);
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QLatin1String("KJAKJDVD002")));
  }
  EXPECT_EQ(grid.at(1, 1), QString());
  EXPECT_EQ(grid.at(1, 6), QString());
  EXPECT_EQ(grid.colour(1, 6), 0u);
}

// The key belongs to the same form as the net-yield schedule but names another list, so column 19
// must not be computed.
TEST_F(GrScheduleColumns, OtherKeysGetTheFederalFormattingOnly) {
  MarkedGrid grid(1, 20);
  grid.set(1, 15, "100");
  recalculate("HJ0HJAVN018", grid);
  EXPECT_EQ(grid.at(1, 19), QString());
  EXPECT_EQ(grid.colour(1, 19), 0u);
}

}  // namespace
