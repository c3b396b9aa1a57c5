// The Basel-Stadt schedules: where each layout puts its cells on the page, checked against
// the page's value counts, and the columns the schedule window computes after an edit.
#include "tests/canton/MarkedGrid.h"
#include "tests/canton/ScheduleLayoutFixture.h"

#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsPages.h"
#include "core/Error.h"
#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

namespace {

using canton_testing::MarkedGrid;

// Checks the two schedule methods of the Basel-Stadt layer. AufstellungFeldZiel returns a layout
// as one string, split at kSep: row count, column count, a third item, then the cells row by row.
// AufstellungUebertrag fills the computed columns of a schedule grid. Both choose by the schedule
// key and hand other keys to the federal side, whose calls the fixture records, so an empty call
// list shows that the canton's own rule answered.
const QChar kSep(0xA6);

using BsScheduleLinks = canton_testing::ScheduleLayoutFixture<canton::bs::BsCantonLayer>;

TEST_F(BsScheduleLinks, EveryLayoutHasRowsTimesColumnsCellsThatLieOnItsPage) {
  // In a key such as SJ0SJAVA007, characters 3 and 4 (counted from 0) are the form code SJ and
  // character 5 is the page A. The test takes the page of each cell from there.
  const struct {
    const char* key;
    int rows;
    int columns;
    const char* lines;
  } layouts[] = {
      {"SJ0SJAVA007", 2, 2, ""},  {"SS0SSAVA007", 2, 2, ""},  {"SJ0SJAVA009", 8, 5, "2"}, {"SS0SSAVA009", 8, 5, "2"},
      {"SJ0SJAVA029", 6, 5, "2"}, {"SS0SSAVA029", 6, 5, "2"}, {"SJ0SJBVA000", 8, 5, "2"}, {"SS0SSBVA000", 8, 5, "2"},
      {"SJ0SJBVA020", 7, 2, ""},  {"SS0SSBVA020", 7, 2, ""},  {"SJ0SJBVA027", 7, 6, ""},  {"SS0SSBVA027", 7, 6, ""},
      {"WJ0WJAVA007", 8, 7, ""},  {"WJ0WJAVA039", 5, 7, ""},  {"WJ0WJAVA059", 5, 7, ""},  {"WJ0WJBVA000", 14, 7, ""},
      {"VV0VVBVD005", 33, 7, ""}, {"VV0VVBVA068", 9, 3, ""},  {"AEAAEAVA007", 7, 7, ""},  {"AEAAEAVA023", 3, 2, ""},
      {"AEAAEAVA029", 7, 4, ""},  {"AEAAEAVA047", 4, 3, ""},
  };
  // A cell is a kind (A, N or D), a three-digit index and optionally a page number: A007_0 lies on
  // page A, whatever page the key names.
  static const QRegularExpression cellPattern(QStringLiteral("^([AND])(\\d{3})(?:_(\\d))?$"));
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.key);
    const QStringList items = layer.AufstellungFeldZiel(QLatin1String(l.key)).split(kSep);
    // The string ends with a separator, so the split yields one empty item after the cells: a
    // layout of 2 by 2 has 3 + 4 + 1 = 8 items. The check must come before the at() calls below,
    // which need those items to exist.
    ASSERT_EQ(items.size(), 3 + l.rows * l.columns + 1);
    EXPECT_EQ(items.last(), QString());
    EXPECT_EQ(items.at(0), QString::number(l.rows));
    EXPECT_EQ(items.at(1), QString::number(l.columns));
    EXPECT_EQ(items.at(2), QLatin1String(l.lines));
    QStringList seen;
    for (qsizetype i = 3; i < items.size() - 1; ++i) {
      const QString& cell = items.at(i);
      // Empty, C and G items fill a grid position without naming a page cell, so they count
      // towards rows times columns but have no index to check.
      if (cell.isEmpty() || cell == QLatin1String("C") || cell == QLatin1String("G")) continue;
      const QRegularExpressionMatch match = cellPattern.match(cell);
      ASSERT_TRUE(match.hasMatch()) << cell.toStdString();
      const QString code = QLatin1String(l.key).mid(3, 2);
      // The suffix wins over the key's page. VV0VVBVD005 needs this, as its key names page B while
      // its first rows lie on page A.
      const QString page = match.captured(3).isEmpty() ? QString(QLatin1Char(l.key[5])) : QString(QChar(u'A' + match.captured(3).toInt()));
      const canton::bs::BsPage* counts = canton::bs::bsPage(code + page);
      ASSERT_NE(counts, nullptr) << (code + page).toStdString();
      // The counts are the highest valid index of each kind, so an index equal to the count still
      // passes.
      const int highest = match.captured(1) == QLatin1String("A")   ? counts->va
                          : match.captured(1) == QLatin1String("N") ? counts->vn
                                                                    : counts->vd;
      EXPECT_LE(match.captured(2).toInt(), highest) << cell.toStdString();
      // left(4) drops the suffix and the page is put in front, so A007_0 and A007 in a layout of
      // page B become AA007 and BA007 and do not clash. Two grid cells on one page cell would
      // overwrite each other.
      const QString placed = page + cell.left(4);
      EXPECT_FALSE(seen.contains(placed)) << "twice " << cell.toStdString();
      seen << placed;
    }
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(BsScheduleLinks, LayoutsAreBuiltByTheirRules) {
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("SJ0SJAVA007")), QStringLiteral("2¦2¦¦A007¦N000¦A008¦N001¦"));
  const QString vv = layer.AufstellungFeldZiel(QStringLiteral("VV0VVBVD005"));
  EXPECT_TRUE(vv.startsWith(QStringLiteral("33¦7¦¦A007_0¦A008_0¦A009_0¦N000_0¦A010_0¦N001_0¦N002_0¦A011_0¦")));
  // The rows run from page A straight on into page B, where the suffix ends and the indexes start
  // again at 0.
  EXPECT_TRUE(vv.contains(QStringLiteral("¦A066_0¦N043_0¦N044_0¦A000¦A001¦A002¦N000¦A003¦N001¦N002¦")));
  // The last seven items are the last row: three empty cells, D005, an empty cell, D006 and D007.
  EXPECT_TRUE(vv.endsWith(QStringLiteral("¦A066¦N048¦A067¦N049¦N050¦¦¦¦D005¦¦D006¦D007¦")));
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("SJ0SJBVA027")).section(kSep, 3, 8),
            QStringLiteral("A027¦N015¦N016¦G¦G¦N017"));
  // Items 13 to 22 are rows 3 and 4 of this five-column layout, since 3 + 2 * 5 = 13. A016 comes
  // after A018, so the indexes do not simply count up along a row.
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("SJ0SJAVA009")).section(kSep, 13, 22),
            QStringLiteral("A014¦A015¦C¦C¦C¦A017¦A018¦N004¦A016¦N005"));
  // Only the first eleven characters select the layout.
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("SJ0SJAVA007_1")), layer.AufstellungFeldZiel(QStringLiteral("SJ0SJAVA007")));
  EXPECT_TRUE(federal->calls.isEmpty());
}

// SJ0SJAVA00 is one character short of a Basel-Stadt key and GL0GLAVA007 has no layout of its own;
// both go to the federal side with the key unchanged.
TEST_F(BsScheduleLinks, AnyOtherKeyGetsTheFederalLayout) {
  federal->scheduleData = QStringLiteral("1¦1¦¦N000¦");
  for (const char* key : {"DA2D2AVN065", "SJ0SJAVA00", "", "GL0GLAVA007"}) {
    federal->calls.clear();
    EXPECT_EQ(layer.AufstellungFeldZiel(QLatin1String(key)), QStringLiteral("1¦1¦¦N000¦")) << key;
    EXPECT_EQ(federal->calls, QStringList{QStringLiteral("FederalScheduleData(%1)").arg(QLatin1String(key))});
  }
  // An empty federal answer is passed on as it is, with no error.
  federal->scheduleData.clear();
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("XX0XXAVA000")), QString());
}

// Column 4 is column 3 less column 2: 80000 - 50000 = 30000. A difference of zero is written as
// empty and so clears "stale", an empty column 2 counts as zero, and decimals are kept. Row 4 lies
// below the three entry rows as the total row and is left alone.
TEST_F(BsScheduleLinks, TheDebtsScheduleComputesItsDifferenceOnEveryEntryRow) {
  for (const char* key : {"SJ0SJBVA027", "SS0SSBVA027"}) {
    MarkedGrid grid(3, 7);
    grid.set(1, 2, "50000");
    grid.set(1, 3, "80000");
    grid.set(2, 2, "1000");
    grid.set(2, 3, "1000");
    grid.set(2, 4, "stale");
    grid.set(3, 3, "12.5");
    grid.set(4, 2, "1");
    grid.set(4, 4, "total");
    layer.AufstellungUebertrag(QLatin1String(key), &grid);
    EXPECT_EQ(grid.at(1, 4), QStringLiteral("30000")) << key;
    EXPECT_EQ(grid.at(2, 4), QString()) << key;
    EXPECT_EQ(grid.at(3, 4), QStringLiteral("12.5")) << key;
    EXPECT_EQ(grid.at(4, 4), QStringLiteral("total")) << key;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Column 4 is 1000 + 500 = 1500, column 6 the part of it given in column 5, and column 7 the rest.
// Column 5 may be a percentage or a fraction: 10 gives 150 and 1350, 1/3 gives 500 and 1000.
TEST_F(BsScheduleLinks, TheIncomeScheduleComputesItsSharesWhileItsQuestionIsYes) {
  MarkedGrid grid(2, 8);
  const auto fill = [&grid] {
    grid.set(1, 2, "1000");
    grid.set(1, 3, "500");
    grid.set(1, 5, "10");
    grid.set(2, 2, "1000");
    grid.set(2, 3, "500");
    grid.set(2, 5, "1/3");
  };
  fill();
  answer("AEAAEAVD001", true);
  layer.AufstellungUebertrag(QStringLiteral("AEAAEAVA007"), &grid);
  EXPECT_EQ(grid.at(1, 4), QStringLiteral("1500"));
  EXPECT_EQ(grid.at(1, 6), QStringLiteral("150"));
  EXPECT_EQ(grid.at(1, 7), QStringLiteral("1350"));
  EXPECT_EQ(grid.at(2, 6), QStringLiteral("500"));
  EXPECT_EQ(grid.at(2, 7), QStringLiteral("1000"));
  for (int col : {4, 6, 7}) {
    EXPECT_TRUE(grid.marked(1, col)) << col;
    EXPECT_TRUE(grid.marked(2, col)) << col;
    EXPECT_EQ(grid.colour(3, col), 0u) << "the total row " << col;
  }

  // No: the columns turn white and keep what the user typed.
  grid.set(1, 4, "typed");
  // With this 9, a computation still running would put 509 in column 4 and replace "typed".
  grid.set(1, 2, "9");
  answer("AEAAEAVD001", false);
  layer.AufstellungUebertrag(QStringLiteral("AEAAEAVA007"), &grid);
  EXPECT_EQ(grid.at(1, 4), QStringLiteral("typed"));
  EXPECT_EQ(grid.at(1, 6), QStringLiteral("150"));
  for (int col : {4, 6, 7}) EXPECT_TRUE(grid.typed(1, col)) << col;
}

// No answer is set here, so reading the question throws. The unchanged text and colour show that
// this happens before the row's column 4 is touched.
TEST_F(BsScheduleLinks, AMissingQuestionNamesItsKeyAndLeavesTheCells) {
  MarkedGrid grid(1, 8);
  grid.set(1, 2, "1000");
  grid.set(1, 4, "typed");
  try {
    layer.AufstellungUebertrag(QStringLiteral("AEAAEAVA007"), &grid);
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("AEAAEAVD001"))) << error.description().toStdString();
  }
  EXPECT_EQ(grid.at(1, 4), QStringLiteral("typed"));
  EXPECT_EQ(grid.colour(1, 4), 0u);
}

// SJ0SJBVA020 has a Basel-Stadt layout but no computed columns, so having a layout does not keep a
// key from the federal formatting.
TEST_F(BsScheduleLinks, OtherSchedulesGetTheFederalFormatting) {
  MarkedGrid grid(1, 3);
  layer.AufstellungUebertrag(QStringLiteral("DA2D2AVN065"), &grid);
  layer.AufstellungUebertrag(QStringLiteral("SJ0SJBVA020"), &grid);
  EXPECT_EQ(federal->calls, (QStringList{QStringLiteral("FormatFederalGridAmounts(DA2D2AVN065)"),
                                                 QStringLiteral("FormatFederalGridAmounts(SJ0SJBVA020)")}));
}

}  // namespace
