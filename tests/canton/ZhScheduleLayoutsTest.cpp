// The Zurich schedule answers: the layouts of the two tax-credit lists, the lines their forms
// hold, the DA-3 window's credit column, and the federal answers for every other key.
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhScheduleLayouts.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/MarkedGrid.h"
#include "tests/canton/ScheduleLayoutFixture.h"
#include "tests/canton/ScheduleLinks.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton_testing::kLayoutItem;
using canton_testing::MarkedGrid;

using ZhScheduleLayouts = canton_testing::ScheduleLayoutFixture<canton::zh::ZhCantonLayer>;

// A layout is one string of items: row count, column count and an empty third item, then the field
// keys row by row. The tests cut it by position, so row r of a list with c columns starts at item
// 3 + r · c, counted from row 0.
TEST_F(ZhScheduleLayouts, TheTaxCreditListsFillTwentyFourRowsAndATotalsRow) {
  // The two closing numbers are the highest text and number index of the 24 entry rows, counted
  // from 0: A143 and N119 for DA-2, A095 and N071 for DA-3.
  const struct {
    const char* key;
    int columns;
    const char* firstRow;
    const char* lastRow;
    const char* totals;
    int texts;
    int numbers;
  } lists[] = {
      {"DA2D2BVN170", 11, "A000¦N000¦N001¦A001¦A002¦A003¦N002¦N003¦A004¦N004¦A005",
       "A138¦N115¦N116¦A139¦A140¦A141¦N117¦N118¦A142¦N119¦A143", "¦¦¦¦¦¦N170¦N171¦¦N172¦¦", 143, 119},
      {"D3AD3BVN072", 7, "A000¦A001¦N000¦N001¦A002¦N002¦A003", "A092¦A093¦N069¦N070¦A094¦N071¦A095", "¦¦N072¦N073¦¦N074¦¦",
       95, 71},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.key);
    const QString layout = layer.AufstellungFeldZiel(QLatin1String(l.key));
    const QStringList items = layout.split(kLayoutItem);
    // The string ends in a separator, which gives one empty item more: 3 + 25 · 11 + 1 = 279 items
    // for DA-2, 3 + 25 · 7 + 1 = 179 for DA-3.
    ASSERT_EQ(items.size(), 3 + 25 * l.columns + 1);
    EXPECT_EQ(items.mid(0, 3), (QStringList{"25", QString::number(l.columns), ""}));
    EXPECT_EQ(items.mid(3, l.columns).join(kLayoutItem), QString::fromUtf8(l.firstRow));
    EXPECT_EQ(items.mid(3 + 23 * l.columns, l.columns).join(kLayoutItem), QString::fromUtf8(l.lastRow));
    // Without a length, mid() also takes that empty last item, hence the separator that closes the
    // expected totals.
    EXPECT_EQ(items.mid(3 + 24 * l.columns).join(kLayoutItem), QString::fromUtf8(l.totals));
    // The totals row closes the layout; every value of the 24 rows comes once.
    QStringList cells = items.mid(3, 24 * l.columns);
    cells.removeDuplicates();
    // Indexes start at 0, so 144 texts and 120 numbers fill the 24 · 11 = 264 cells of DA-2, and
    // 96 and 72 the 168 of DA-3. A key used twice would make the count smaller.
    EXPECT_EQ(cells.size(), (l.texts + 1) + (l.numbers + 1));
    // The first eleven characters choose the layout.
    EXPECT_EQ(layer.AufstellungFeldZiel(QLatin1String(l.key) + QStringLiteral("_1")), layout);
    // The line count is the form's own 34, not the 25 that stands first in the layout.
    EXPECT_EQ(layer.AufstellungDatenZahl(QLatin1String(l.key), layout), 34);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(ZhScheduleLayouts, AnyOtherKeyGetsTheFederalAnswers) {
  federal->scheduleData = QStringLiteral("11¦15¦¦A000¦");
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("DA2D2AVN065")), QStringLiteral("11¦15¦¦A000¦"));
  // Here the count is the first item of the layout passed in, 11, and asking for it adds no
  // federal call to the list below.
  EXPECT_EQ(layer.AufstellungDatenZahl(QStringLiteral("DA2D2AVN065"), QStringLiteral("11¦15¦¦A000¦")), 11);
  MarkedGrid grid(1, 7);
  layer.AufstellungUebertrag(QStringLiteral("DA2D2BVN170"), &grid);
  // DA-2 has a Zurich layout, yet the transfer of its grid still goes to the federal formatting.
  EXPECT_EQ(federal->calls, (QStringList{"FederalScheduleData(DA2D2AVN065)", "FormatFederalGridAmounts(DA2D2BVN170)"}));
}

// Column 4 holds the amount, column 5 the rate and column 6 the credit. Row 0 is the header and
// row 4, below the three entry rows, the total.
TEST_F(ZhScheduleLayouts, TheDa3CreditFollowsTheRateWhileTheQuestionIsYes) {
  MarkedGrid grid(3, 8);
  grid.set(0, 5, "Satz in %");
  grid.set(1, 4, "1000");
  grid.set(1, 5, "3.5");
  grid.set(2, 4, "1000");
  grid.set(2, 5, "3 1/2");
  grid.set(2, 6, "typed");
  grid.set(3, 4, "1000");
  grid.set(3, 5, "0");
  grid.set(3, 6, "typed");
  answer("D3AD3BVD001", true);
  layer.AufstellungUebertrag(QStringLiteral("D3AD3BVN072"), &grid);
  // 1000 at 3.5 % gives 35. A rate that is no number, "3 1/2", leaves the typed credit alone,
  // while a rate of 0 empties it.
  EXPECT_EQ(grid.at(1, 6), "35");
  EXPECT_EQ(grid.at(2, 6), "typed");
  EXPECT_EQ(grid.at(3, 6), "");
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(grid.colour(row, 6), MarkedGrid::kGrey) << row;
    EXPECT_EQ(grid.CellData(row, 6), "R") << row;
  }
  EXPECT_EQ(grid.colour(0, 6), 0u) << "the header row stays";
  EXPECT_EQ(grid.colour(4, 6), 0u) << "the total row stays";

  answer("D3AD3BVD001", false);
  grid.set(1, 6, "40");
  // With the answer no, the same row keeps the typed 40 instead of going back to 35, and the
  // column is open for typing again.
  layer.AufstellungUebertrag(QStringLiteral("D3AD3BVN072"), &grid);
  EXPECT_EQ(grid.at(1, 6), "40");
  for (int row = 1; row <= 3; ++row) EXPECT_TRUE(grid.typed(row, 6)) << row;
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
