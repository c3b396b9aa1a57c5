// The Lucerne build's schedule entries: where the schedules' rows go on the forms and the
// computed columns of the partners' tables.
#include "tests/canton/MarkedGrid.h"
#include "tests/canton/LuzernFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/NumericValue.h"
#include "core/ScheduleGridAccess.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using canton_testing::kLayoutItem;
using canton_testing::layoutCells;
using canton_testing::layoutRow;

// The keys whose layouts are checked cell by cell below. Each has exactly eleven characters, the
// length by which layouts are matched.
const char* const kKeys[] = {"GHSGHAVA017", "GHSGHBVA005", "GHSGHBVA008", "GHSGHBVA009", "GHSGHBVA010",
                             "GHSGHCVA001", "GHSGHCVA006", "VJSVJAVA017", "VJSVJCVA010", "VJSVJCVA004",
                             "VJSVJCVA007", "KGSKGAVA016", "KGSKGBVA002", "KGSKGBVA008", "KGSKGCVA017",
                             "KGSKGCVA011", "KGSKGCVA006", "KLSKLAVA018", "KLSKLAVA026", "KLSKLCVA008",
                             "KLSKLCVN080", "KLSKLCVN081", "KLSKLCVN082", "KLSKLDVN020", "D3LD3BVN125"};

using canton_testing::MarkedGrid;

// The federal formatting, recorded.
class RecordingFederal final : public federal::FederalCatalogue {
 public:
  QStringList formatted;
  // Notes the key and leaves the grid alone, so the list tells which tables were passed on instead
  // of being computed by the Lucerne layer.
  void FormatFederalGridAmounts(const QString& key, core::ScheduleGridAccess*) override { formatted << key; }
};

class LuScheduleLinks : public canton_testing::ScheduleLinksFixture<canton_testing::LuzernFixture, RecordingFederal> {
 protected:
  static QString layout(const char* key) { return canton_testing::scheduleLayout(key); }
};

// A layout reads rows, columns, an empty item, then the cells row by row, each closed by the
// separator. "1¦3¦¦A005¦N008¦¦" is one row of three cells: A005, N008 and one without a target. A
// key with a suffix such as " Kopie 2" gets the same layout.
TEST_F(LuScheduleLinks, LayoutsReadCharacterForCharacterAndMatchByTheFirstElevenCharacters) {
  const struct {
    const char* key;
    const char* layout;
  } cases[] = {
      {"GHSGHBVA005", "1¦3¦¦A005¦N008¦¦"},
      {"GHSGHBVA005 Kopie 2", "1¦3¦¦A005¦N008¦¦"},
      {"GHSGHCVA001", "1¦2¦¦A001¦D010¦"},
      {"GHSGHAVA017", "4¦1¦¦A017¦A018¦A019¦A020¦"},
      {"KLSKLCVN081", "5¦4¦¦G¦N016¦N017¦N018¦G¦N019¦N020¦N021¦G¦N022¦N023¦N024¦G¦N025¦N026¦N027¦¦¦¦N081¦"},
  };
  for (const auto& c : cases) EXPECT_EQ(layout(c.key), QString::fromUtf8(c.layout)) << c.key;

  const QString foreign = layout("D3LD3BVN125");
  EXPECT_TRUE(foreign.startsWith(QStringLiteral("28¦7¦¦A022_0¦A023_0¦N000_0¦N001_0¦A024_0¦N003_0¦A025_0¦"))) << foreign.toStdString();
  // Rows count from 1. Row 4 is the last with "_0" targets and row 5 starts again at A000 with
  // "_1", so these two pin down the change of page; row 28 has targets without a suffix.
  EXPECT_EQ(layoutRow(foreign, 4), QString("A034_0¦A035_0¦N015_0¦N016_0¦A036_0¦N018_0¦A037_0").split(kLayoutItem));
  EXPECT_EQ(layoutRow(foreign, 5), QString("A000_1¦A001_1¦N000_1¦N001_1¦A002_1¦N003_1¦A003_1").split(kLayoutItem));
  EXPECT_EQ(layoutRow(foreign, 27), QString("A088_1¦A089_1¦N110_1¦N111_1¦A090_1¦N113_1¦A091_1").split(kLayoutItem));
  EXPECT_EQ(layoutRow(foreign, 28), QString("A092¦A093¦N125¦N126¦A094¦N128¦A095").split(kLayoutItem));
  EXPECT_EQ(layoutCells(foreign).size(), 28 * 7);
}

TEST_F(LuScheduleLinks, OtherKeysGetTheFederalLayout) {
  federal::FederalCatalogue federal;
  // Near misses are included: "GHSGHBVA00" is one character short of a key, and "GHSGHBVA006"
  // differs from a Lucerne key in its last digit.
  for (const char* key : {"DA2D2AVN065", "D3LD3AVN084", "GHSGHBVA00", "", "GHSGHBVA006", "VSAVSBVA000"})
    EXPECT_EQ(layout(key), federal.FederalScheduleData(QLatin1String(key))) << key;
}

// Each layout has its grid's number of cells, and every target lies within the counts of the
// page it names: the key's own page, page A for "_0", page B for "_1".
TEST_F(LuScheduleLinks, EveryCellFitsItsGridAndItsPage) {
  for (const char* key : kKeys) {
    const QString data = layout(key);
    const QStringList header = data.split(kLayoutItem).mid(0, 3);
    const int rows = header.at(0).toInt();
    const int columns = header.at(1).toInt();
    EXPECT_TRUE(header.at(2).isEmpty()) << key;
    EXPECT_EQ(layoutCells(data).size(), rows * columns) << key;
    // A fatal failure inside the helper only leaves the helper; the wrapper makes it end this test
    // as well.
    ASSERT_NO_FATAL_FAILURE(canton_testing::expectCellsOnTheirPages(key, {.markers = "G", .uncounted = "D", .pages = "01"}));
  }
}

TEST_F(LuScheduleLinks, PartnersTablesNumberTheirRowsAndLeaveTheTotalRow) {
  for (const char* key : {"KLSKLAVA026", "KLSKLCVN081"}) {
    // Four partner rows; row 5 below them is the total row, whose label must survive the
    // numbering.
    MarkedGrid grid(4, 8);
    grid.set(5, 1, "Total");
    grid.set(2, 2, "Meier");
    recalculate(key, grid);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(grid.at(row, 1), QString::number(row) + QLatin1Char('.')) << key;
    EXPECT_EQ(grid.at(5, 1), QStringLiteral("Total")) << key;
    EXPECT_EQ(grid.at(2, 2), QStringLiteral("Meier")) << key;
    EXPECT_EQ(grid.colour(1, 3), 0u) << key;
  }
  // Neither key may also reach the federal formatting, which would treat the table a second time.
  EXPECT_TRUE(federal_->formatted.isEmpty());
}

// Column 3 is the partner's percentage of the page's computed total while the question says
// so, else as typed on white; column 6 adds (profit shares) or takes off (equity) column 5.
TEST_F(LuScheduleLinks, PartnersSharesFollowTheirQuestions) {
  // The two totals differ so that a mix-up shows: 75 percent of 80000 is 60000 for the profit
  // shares, 75 percent of 50000 is 37500 for the equity.
  core::VR()(1, 2) = QStringLiteral("80000");
  core::VR()(2, 11) = QStringLiteral("50000");
  const struct {
    const char* key;
    const char* question;
  } tables[] = {{"KLSKLCVN080", "KLSKLCVD001"}, {"KLSKLDVN020", "KLSKLDVD001"}};
  for (const auto& t : tables) {
    answer(t.question, true);
    MarkedGrid grid(2, 7);
    grid.set(1, 2, "75");
    // A typed value that the computed share has to overwrite.
    grid.set(1, 3, "999");
    grid.set(1, 4, "1000");
    grid.set(1, 5, "2000");
    // Row 2 has no percentage, so its share is zero and shown empty, yet column 6 still carries
    // the 500 from column 4.
    grid.set(2, 4, "500");
    grid.set(3, 1, "Total");
    recalculate(t.key, grid);
    const bool profit = QLatin1String(t.key) == QLatin1String("KLSKLCVN080");
    EXPECT_EQ(core::numericValue(grid.at(1, 3)), profit ? 60000 : 37500) << t.key;
    EXPECT_TRUE(grid.marked(1, 3)) << t.key;
    EXPECT_EQ(grid.at(2, 3), QString()) << t.key << ": a share of zero is empty";
    EXPECT_TRUE(grid.marked(2, 3)) << t.key;
    // Share plus column 4, then plus or minus column 5: 60000 + 1000 + 2000 = 63000, and 37500 +
    // 1000 - 2000 = 36500.
    EXPECT_EQ(core::numericValue(grid.at(1, 6)), profit ? 63000 : 36500) << t.key;
    EXPECT_EQ(core::numericValue(grid.at(2, 6)), 500) << t.key;
    EXPECT_EQ(grid.at(1, 1), QStringLiteral("1.")) << t.key;
    EXPECT_EQ(grid.at(3, 1), QStringLiteral("Total")) << t.key;
    EXPECT_EQ(grid.colour(3, 3), 0u) << t.key;

    // With the answer no, column 3 stays as typed and loses its mark, but column 6 is still
    // computed from it: 59000 + 1000 + 2000 = 62000, or 59000 + 1000 - 2000 = 58000.
    answer(t.question, false);
    grid.set(1, 3, "59000");
    recalculate(t.key, grid);
    EXPECT_EQ(grid.at(1, 3), QStringLiteral("59000")) << t.key;
    EXPECT_TRUE(grid.typed(1, 3)) << t.key;
    EXPECT_EQ(core::numericValue(grid.at(1, 6)), profit ? 62000 : 58000) << t.key;
  }
  EXPECT_TRUE(federal_->formatted.isEmpty());
}

TEST_F(LuScheduleLinks, AMissingQuestionLeavesTheTableAsTypedAndOtherKeysGoToTheFederalFormatting) {
  MarkedGrid grid(1, 7);
  grid.set(1, 3, "typed");
  // No answer was set up here, so the lookup throws. The two checks after it show that this
  // happens before column 3 is written or coloured.
  EXPECT_THROW(recalculate("KLSKLCVN080", grid), core::Error);
  EXPECT_EQ(grid.at(1, 3), QStringLiteral("typed"));
  EXPECT_EQ(grid.colour(1, 3), 0u);

  // This key has a Lucerne layout but no computed columns, so having a layout does not keep a
  // table from the federal formatting.
  recalculate("KLSKLCVN082", grid);
  recalculate("GHSGHAVA017", grid);
  EXPECT_EQ(federal_->formatted, (QStringList{"KLSKLCVN082", "GHSGHAVA017"}));
  core::cantonLayer().AufstellungUebertrag(QStringLiteral("KLSKLCVN080"), nullptr);
}

}  // namespace
