/*
 * Runs the Geneva layer's AufstellungUebertrag on grid doubles and checks which cells it rewrites.
 * The fixture opens an allocation sheet with a calendar business year; the tests put ticks, dates
 * and percentages into the page values, fill a grid row and read the same grid back. Page values
 * and business year are shared state the calculation reads, so they must be in place before run.
 * Which columns change depends on the schedule key, and for allocation lists also on the sheet
 * that is open.
 */
#include "GenevaFixture.h"
#include "GridDouble.h"
#include "Recorders.h"

#include "core/Felder.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::GridDouble;

const QString kTick(QChar(252));
// Columns 0 to 24: five leading columns, then a block of five share columns for each of the sheets
// L, 1, 2 and 3.
constexpr int kAllocationCols = 25;

class GeScheduleColumns : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    open(QStringLiteral("EAL EAA"));
    businessYear("01.01.2014", "31.12.2014");
  }
  // Adds a missing column before setting it, so it can be called repeatedly; empty strings stand
  // for a business year without dates.
  static void businessYear(const char* start, const char* end) {
    core::Felder& f = core::gFelder();
    for (const auto& [name, text] : {std::pair{"BeginnGJahr", start}, std::pair{"EndeGJahr", end}}) {
      const QString column = QLatin1String(name);
      if (!f.Contains(column)) f.Add(column, QString());
      f.Item(column).Wert = QString::fromLatin1(text);
    }
  }
  // Row k of the open sheet ticked and attached from start to end.
  static void attach(int k, const char* start, const char* end) {
    // Ticks, starts and ends lie in adjoining blocks of five (7 to 11, 12 to 16, 17 to 21), so k
    // must stay within 0 to 4; k = 5 would put the tick on the first start date.
    core::VA()(0, 7 + k) = kTick;
    core::VA()(0, 12 + k) = QLatin1String(start);
    core::VA()(0, 17 + k) = QLatin1String(end);
  }
  static void run(const char* key, GridDouble& grid) { core::cantonLayer().AufstellungUebertrag(QLatin1String(key), &grid); }
  // An allocation list with one item and its shares run on the open sheet.
  static GridDouble item(const char* key, const QStringList& cells) {
    // The cells given to setEntry begin at column 1, so the fourth one, the amount, lands in
    // column 4.
    GridDouble grid(1, kAllocationCols);
    grid.setEntry(1, cells);
    run(key, grid);
    return grid;
  }
};

TEST_F(GeScheduleColumns, AttachedItemsShareTheirAmountByTheDaysOfEachRow) {
  struct Case {
    const char* sheet;
    const char* yearStart;
    const char* yearEnd;
    int row;
    const char* start;
    const char* end;
    const char* amount;
    int column;
    const char* share;
  };
  // The shares fit months of 30 days: January to June is 180 of 360 days, half of 360000. In a
  // year of nine months, April to September gives 100000 x 180 / 270 = 66667. Dates outside the
  // business year still count in full, a missing business year gives the same share as a full one,
  // and an unreadable date or amount leaves the share empty.
  const std::vector<Case> cases{
      {"EAL", "01.01.2014", "31.12.2014", 0, "01.01.2014", "30.06.2014", "360000", 5, "180000"},
      {"EA2", "01.01.2014", "31.12.2014", 0, "01.01.2014", "30.06.2014", "360000", 15, "180000"},
      {"EAL", "01.07.2013", "30.06.2014", 1, "01.01.2014", "30.06.2014", "100000", 6, "50000"},
      {"EAL", "01.01.2014", "30.09.2014", 1, "01.04.2014", "30.09.2014", "100000", 6, "66667"},
      {"EAL", "01.01.2015", "31.12.2015", 0, "01.01.2014", "30.06.2014", "360000", 5, "180000"},
      {"EAL", "", "", 0, "01.01.2014", "30.06.2014", "360000", 5, "180000"},
      {"EAL", "01.01.2014", "31.12.2014", 0, "1.1.2014", "", "360000", 5, ""},
      {"EAL", "01.01.2014", "31.12.2014", 0, "abc", "30.06.2014", "360000", 5, ""},
      {"EAL", "01.01.2014", "31.12.2014", 0, "01.01.2014", "30.06.2014", "no number", 5, ""},
      {"EA3", "01.01.2014", "31.12.2014", 2, "01.01.2014", "31.12.2014", "1", 22, "1"},
  };
  for (const Case& c : cases) {
    // Drops the ticks of the previous case; several cases use EAL, and a row left ticked would get
    // a share too.
    core::valueStore().pages.clear();
    open(QLatin1String(c.sheet) + QStringLiteral(" EAA"));
    businessYear(c.yearStart, c.yearEnd);
    attach(c.row, c.start, c.end);
    GridDouble grid(1, kAllocationCols);
    // The filler tells a cell the run emptied from one it never touched.
    for (int col = 5; col < kAllocationCols; ++col) grid.setTextMatrix(1, col, QStringLiteral("old"));
    grid.setEntry(1, {"", "AS", "Bénéfice", QLatin1String(c.amount)});
    run("EALEAAVA074", grid);
    // The block follows from the last character of the sheet: EAL starts at 5, EA2 at 5 + 5 x 2 =
    // 15.
    const int first = 5 + 5 * (QLatin1String(c.sheet).back() == QLatin1Char('L') ? 0 : QString(c.sheet).right(1).toInt());
    for (int col = 5; col < kAllocationCols; ++col) {
      const bool ownSheet = col >= first && col < first + 5;
      const QString expected = col == c.column ? QLatin1String(c.share) : ownSheet ? QString() : QStringLiteral("old");
      EXPECT_EQ(grid.at(1, col), expected) << c.sheet << " row " << c.row << " column " << col;
    }
    EXPECT_EQ(grid.at(1, 1), "1");
  }
}

TEST_F(GeScheduleColumns, TheAttachmentDatesAreWrittenOutOnThePage) {
  attach(0, "1.1.2014", "30.6.14");
  // 31 February does not exist: the start date is cleared on the page and the row gets no share,
  // although it is ticked.
  attach(1, "31.02.2014", "30.06.2014");
  const GridDouble grid = item("EALEAAVA074", {"", "AS", "", "360000"});
  EXPECT_EQ(core::VA()(0, 12), "01.01.2014");
  EXPECT_EQ(core::VA()(0, 17), "30.06.2014");
  EXPECT_EQ(grid.at(1, 5), "180000");
  EXPECT_EQ(core::VA()(0, 13), "");
  EXPECT_EQ(grid.at(1, 6), "");
}

TEST_F(GeScheduleColumns, SumsOfSharesPercentSharesAndItemNumbers) {
  // For AL the amount is the sum of the shares, 100 + 200 + 0, and replaces the 999 entered; a sum
  // of nothing but zero and text leaves it empty.
  EXPECT_EQ(item("EALEAAVA074", {"", "AL", "", "999", "100", "", "200", "0"}).at(1, 4), "300");
  EXPECT_EQ(item("EALEAAVA074", {"", "AL", "", "999", "0", "x"}).at(1, 4), "");
  QStringList farShare(24, QString());
  // Index 23 is column 24, the last share column, which shows that the sum reaches the blocks of
  // the other sheets.
  farShare[1] = QStringLiteral("AL");
  farShare[23] = QStringLiteral("7");
  EXPECT_EQ(item("EALEAAVA074", farShare).at(1, 4), "7");
  EXPECT_EQ(item("EALEAAVA068", {"", "A", "", "", "100", "50"}).at(1, 4), "150");
  // AL is not summed in this list, so the amount entered stays.
  EXPECT_EQ(item("EALEAAVA068", {"", "AL", "", "5", "100"}).at(1, 4), "5");

  // The percentage of row 0 applies without a tick: 50000 x 25.5 % = 12750. Row 1 has none and
  // stays empty.
  core::VR()(0, 7) = QStringLiteral("25.5");
  core::VA()(0, 7).clear();
  EXPECT_EQ(item("EALEAAVA068", {"", "%", "", "50000"}).at(1, 5), "12750");
  EXPECT_EQ(item("VBLVBAVA063", {"", "%", "", "50000"}).at(1, 5), "12750");
  EXPECT_EQ(item("EALEAAVA068", {"", "%", "", "50000"}).at(1, 6), "");
  attach(1, "01.01.2014", "30.06.2014");
  EXPECT_EQ(item("EALEAAVA068", {"", "S", "", "1000"}).at(1, 6), "500");
  EXPECT_EQ(item("EALEAAVA074", {"", "S", "", "1000", "9"}).at(1, 5), "9");  // no type of the first list

  GridDouble grid(3, kAllocationCols);
  grid.setEntry(2, {"", "AS", "", "1000"});
  // Row 4 lies after the three item rows and is the input row; it keeps its text, while the empty
  // rows 1 and 3 are numbered.
  grid.setTextMatrix(4, 1, QStringLiteral("input"));
  run("VALVAAVA074", grid);
  EXPECT_EQ(grid.at(1, 1), "1");
  EXPECT_EQ(grid.at(2, 1), "2");
  EXPECT_EQ(grid.at(3, 1), "3");
  EXPECT_EQ(grid.at(4, 1), "input");
}

TEST_F(GeScheduleColumns, SecuritiesDifferencesAndRunningNumbers) {
  GridDouble parts(2, 9);
  parts.setEntry(1, {"", "", "", "5000", "4000"});
  parts.setEntry(2, {"", "", "", "300", "300"});
  parts.setTextMatrix(3, 4, QStringLiteral("9"));
  run("WJVWJAVA002", parts);
  EXPECT_EQ(parts.at(1, 6), "1000");
  EXPECT_EQ(parts.at(2, 6), "");
  EXPECT_EQ(parts.at(3, 6), "");  // the input row
  // Binary floating point would yield 0.19999999999999998 here, so the difference has to come out
  // as an exact decimal.
  parts.setEntry(1, {"", "", "", "0.3", "0.1"});
  run("WJVWJAVA026", parts);
  EXPECT_EQ(parts.at(1, 6), "0.2");

  // The list of shares numbers its filled rows, the last one included.
  GridDouble shares(5, 29);
  for (int n : {1, 3, 4}) shares.setEntry(n, {"10", "Titre", "", "", "900", "850"});
  // A stale number on a row without a title must be removed; the rows after it still take their
  // position as number, so row 4 gets 4 and not 3.
  shares.setTextMatrix(2, 10, QStringLiteral("7"));
  shares.setTextMatrix(6, 2, QStringLiteral("Nouveau"));
  // A title of blanks counts as empty.
  shares.setTextMatrix(5, 2, QStringLiteral("  "));
  run("WJVWJAVN065", shares);
  EXPECT_EQ(shares.at(1, 7), "50");
  EXPECT_EQ(shares.at(1, 10), "1");
  EXPECT_EQ(shares.at(2, 10), "");
  EXPECT_EQ(shares.at(4, 10), "4");
  EXPECT_EQ(shares.at(5, 10), "");
  EXPECT_EQ(shares.at(6, 10), "6");

  // These lists number by position from their own first number, empty rows included, but not the
  // input row.
  for (const auto& [key, first] : {std::pair{"WJVWJAVN105", 1000}, std::pair{"WJVWJAVN145", 10000}}) {
    GridDouble list(2, 29);
    list.setEntry(2, {"", "", "", "", "10", "4"});
    run(key, list);
    EXPECT_EQ(list.at(1, 10), QString::number(first));
    EXPECT_EQ(list.at(2, 10), QString::number(first + 1));
    EXPECT_EQ(list.at(2, 7), "6");
    EXPECT_EQ(list.at(3, 10), "");
  }
}

TEST_F(GeScheduleColumns, BatchRunsLeaveTheAllocationsAndOtherKeysGoToTheFederalForms) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  // With this flag set the allocation lists get neither numbers nor shares, while the securities
  // differences are still computed.
  core::gProjekt().FD = true;
  attach(0, "01.01.2014", "30.06.2014");
  const GridDouble allocation = item("EALEAAVA074", {"", "AS", "", "360000"});
  EXPECT_EQ(allocation.at(1, 1), "");
  EXPECT_EQ(allocation.at(1, 5), "");
  GridDouble parts(1, 9);
  parts.setEntry(1, {"", "", "", "5", "4"});
  run("WJVWJAVA017", parts);
  EXPECT_EQ(parts.at(1, 6), "1");
  EXPECT_TRUE(federal.calls.isEmpty());
  // Cleared so that the next run shows the ordinary path, where a key the canton does not handle
  // is passed on to the federal forms.
  core::gProjekt().FD = false;

  GridDouble other(1, 5);
  other.setEntry(1, {"1", "2"});
  run("GHSGHAVX000", other);
  EXPECT_EQ(federal.calls, QStringList{"FormatFederalGridAmounts(GHSGHAVX000)"});
  EXPECT_EQ(other.at(1, 1), "1");
}

}  // namespace
