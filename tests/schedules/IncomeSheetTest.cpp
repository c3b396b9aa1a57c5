// The sheet of the rate-determining income: built from a conversion file, computed over its
// rows, and the failures of the file reported with its name.
#include "clients/Kunde.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "schedules/IncomeSheet.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using schedules::ScheduleGridModel;

// Gives each test an empty field list and value store and a project whose canton, year and
// language lead to the file ZH15A0.xml. Since these are globals, they are reset both before and
// after a test.
class IncomeSheetTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.Pfad = dir();
    p.setKanton(QStringLiteral("ZH"));
    p.setYear(2015);
    p.Sprachwahl = 1;
    core::resetFelder();
    // The period runs from 1 January to 30 June, six months of 30 days. That makes 180 of the 360
    // days set below, so yearly figures are scaled by 2.
    core::gFelder().Add(QStringLiteral("SteuerpflVonSt"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("SteuerpflBisSt"), QStringLiteral("30.06.2014"));
    core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Variant());
    core::runState().gTageBasis = 360;
    core::resetValueStore();
    // The sheet's state is a global reached by reference and would otherwise carry over from an
    // earlier test.
    schedules::gSatzbestimmendZustand() = 0;
  }
  void TearDown() override {
    core::resetFelder();
    core::resetValueStore();
    CoreFixture::TearDown();
  }
  // Builds one entry with its items in the order T, V, R, D, E, K; E is always left empty.
  static QByteArray node(const char* text, const char* value, const char* type, const char* data, const char* kind) {
    return QByteArray("<Umrechnung><T>") + text + "</T><V>" + value + "</V><R>" + type + "</R><D>" + data +
           "</D><E></E><K>" + kind + "</K></Umrechnung>";
  }
  QString lastMessage() { return dialogs().msgBoxes.empty() ? QString() : dialogs().msgBoxes.back().text; }
};

TEST_F(IncomeSheetTest, BuildsAndComputesTheSheet) {
  // Language 1 with the one-byte base: file number 0.
  EXPECT_EQ(QFileInfo(schedules::SatzbestimmendDatei(QStringLiteral("A"))).fileName(), "ZH15A0.xml");
  // The last item sets the kind of row: 0 makes column 4 the computed one, 1 makes it column 3,
  // and -1 hides the row. The UmrechnungDB entry belongs to another kind of sheet and must not
  // become a row here.
  writeFile(QStringLiteral("ZH/ZH15A0.xml"),
            "<dataroot>" + node("Einkommen", "", "5", "", "") + node("Lohn", "1", "0", "", "0") +
                node("Renten", "2", "0", "", "1") + node("Total", "3", "0", QString::fromUtf8("T¦6¦7").toUtf8(), "0") +
                node("Verborgen", "", "0", "", "-1") + "<UmrechnungDB><T>x</T></UmrechnungDB></dataroot>");
  ScheduleGridModel grid;
  ASSERT_TRUE(schedules::SatzbestimmendAufbauen(QStringLiteral("A"), grid));
  // Four head rows plus the five Umrechnung entries; the first entry therefore stands in row 4.
  ASSERT_EQ(grid.Rows(), 9);
  EXPECT_EQ(grid.Cols(), 7);
  EXPECT_EQ(grid.column(6).width, 0);
  EXPECT_TRUE(grid.cell(4, 0).bold);  // heading row
  EXPECT_EQ(grid.TextMatrix(5, 0), "Lohn");
  // Colour tells input from result: in a row of kind 0 columns 2 and 3 can be filled, while grey
  // column 4 is computed.
  EXPECT_EQ(*grid.cell(5, 2).backColor, schedules::kInputYellow);
  EXPECT_EQ(*grid.cell(5, 3).backColor, schedules::kWhite);
  EXPECT_EQ(*grid.cell(5, 4).backColor, schedules::kNoInputGrey);
  EXPECT_EQ(*grid.cell(6, 3).backColor, schedules::kNoInputGrey);
  EXPECT_TRUE(grid.rowHidden(8));
  EXPECT_TRUE(grid.TextMatrix(1, 1).contains(QStringLiteral("180")));  // half a year of 360 days

  // Each row gets its two input columns only; the grey one is left for the computation to fill.
  grid.setTextMatrix(5, 2, QStringLiteral("40000"));
  grid.setTextMatrix(5, 3, QStringLiteral("30000"));
  grid.setTextMatrix(6, 2, QStringLiteral("10000"));
  grid.setTextMatrix(6, 4, QStringLiteral("4000"));
  core::VD()(0, 1) = QStringLiteral("1");
  schedules::SatzbestimmendBerechnen(grid);
  EXPECT_EQ(grid.TextMatrix(5, 4), "10000");  // column 4 grey: 2 minus 3
  EXPECT_EQ(grid.TextMatrix(5, 5), "70000");  // 30000 x 2 + 10000
  EXPECT_EQ(grid.TextMatrix(6, 3), "6000");   // column 3 grey: 2 minus 4
  // "T¦6¦7" adds the rows with indexes 5 and 6, so 40000 + 10000.
  EXPECT_EQ(grid.TextMatrix(7, 2), "50000");  // rows 6 and 7 counted from 1
  EXPECT_TRUE(schedules::gSatzbestimmendBerechnet());
}

TEST_F(IncomeSheetTest, FileFailuresAreNamedAndLeaveTheGridAlone) {
  ScheduleGridModel grid;
  // A grid of odd size serves as a marker: if it still has 3 rows after a failure, the build did
  // not touch it.
  grid.reset(3, 2);
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(schedules::SatzbestimmendAufbauen(QStringLiteral("A"), grid));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("ZH15A0.xml")));
  EXPECT_EQ(grid.Rows(), 3);

  // The root element is never closed, so the file exists but cannot be parsed. The result has to
  // be the same as for a missing file.
  writeFile(QStringLiteral("ZH/ZH15A0.xml"), "<dataroot><Umrechnung><T>a</T>");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(schedules::SatzbestimmendAufbauen(QStringLiteral("A"), grid));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("ZH15A0.xml")));
  EXPECT_EQ(grid.Rows(), 3);

  // The first entry has only its T item. It is reported by its number, counted from 1, and
  // skipped, while the build still succeeds.
  writeFile(QStringLiteral("ZH/ZH15A0.xml"), "<dataroot><Umrechnung><T>kurz</T></Umrechnung>" +
                                                 node("Lohn", "1", "0", "", "0") + "</dataroot>");
  dialogs().msgBoxAnswers = {1};
  ASSERT_TRUE(schedules::SatzbestimmendAufbauen(QStringLiteral("A"), grid));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Eintrag 1")));
  // Four head rows and the one complete entry.
  EXPECT_EQ(grid.Rows(), 5);

  // Other kinds read their own nodes; none here.
  EXPECT_FALSE(QFileInfo::exists(schedules::SatzbestimmendDatei(QStringLiteral("B"))));
}

TEST_F(IncomeSheetTest, RowSumsTitlesAndTheAuxiliaryList) {
  ScheduleGridModel grid;
  grid.reset(8, 7);
  // The rows hold 10.4, 20.4, 30.4 and 40.4. Their plain sum is 101.6, so the expected 100 shows
  // that each value is made whole before it is added.
  for (int row = 1; row <= 4; ++row) grid.setTextMatrix(row, 2, QString::number(row * 10) + QStringLiteral(".4"));
  schedules::ZeilenSumme(2, 1, 4, 5, false, grid);
  EXPECT_EQ(grid.TextMatrix(5, 2), "100");
  // With the flag set, the later rows are subtracted from the first: 10 - 20 - 30 - 40 = -80.
  schedules::ZeilenSumme(2, 1, 4, 5, true, grid);
  EXPECT_EQ(grid.TextMatrix(5, 2), "-80");
  schedules::ZeilenSumme(2, 1, 99, 5, false, grid);  // past the grid: up to its last row
  schedules::ZeilenSumme(2, 50, 60, 5, false, grid);  // outside: nothing

  // With 0 as the second argument not even column 0 turns bold; with 4 the bold reaches column 4
  // and stops before column 5.
  schedules::ZeileAlsTitel(3, 0, grid);
  EXPECT_FALSE(grid.cell(3, 0).bold);
  schedules::ZeileAlsTitel(3, 4, grid);
  EXPECT_TRUE(grid.cell(3, 4).bold);
  EXPECT_FALSE(grid.cell(3, 5).bold);
  EXPECT_EQ(grid.cell(3, 1).fontSize, 8);

  core::VA()(1, 0) = QStringLiteral("a0");
  // Index 150 is the partner of index 0: both land in the same row, in columns 3 and 2.
  core::VA()(1, 150) = QStringLiteral("b0");
  core::VA()(1, 1) = QStringLiteral("a1");
  core::VD()(1, 1) = QStringLiteral("1");
  // The sheet's background colour in these cells marks row 5 as one the list may not use, so the
  // first entry moves to row 6.
  grid.cell(5, 3).backColor = schedules::kSheetBackColor;
  grid.cell(5, 4).backColor = schedules::kSheetBackColor;
  schedules::HilfslisteFuellen(QStringLiteral("B"), grid);
  EXPECT_EQ(grid.TextMatrix(6, 2), "a0");  // row 5 skipped
  EXPECT_EQ(grid.TextMatrix(6, 3), "b0");
  EXPECT_EQ(grid.TextMatrix(7, 2), "a1");

  grid.setTextMatrix(7, 6, QStringLiteral("x"));
  schedules::HilfsZeilenMerken(grid);
  const QChar sep(0xFF);
  // The a1 of row 7 comes before the a0 of row 6, so rows are stored from the bottom up. Empty
  // cells keep their separator, which holds the other values in position.
  EXPECT_EQ(schedules::gHilfsZeilen(), QStringLiteral("x") + sep + sep + QStringLiteral("a1") + sep + QStringLiteral("a0") + sep + sep);
}

}  // namespace
