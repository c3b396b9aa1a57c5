#include "core/Texts.h"
#include "core/Projekt.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridController.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace schedules;

const QChar kBar(0x00A6);

QString parts(std::initializer_list<const char*> items) {
  QString text;
  for (const char* item : items) text += QString::fromUtf8(item) + kBar;
  return text;
}

// The Geneva result allocation's income schedule: one text column, nine amounts.
Aufstellung tra() {
  Aufstellung a;
  a.key = QStringLiteral("TRLTRAVX000");
  a.Titel = QStringLiteral("Répartition du résultat fiscal – Produits");
  a.Breite = parts({"24", "12", "12", "12", "12", "12", "12", "12", "12", "12"});
  a.Caption = parts({"1", "Source", "Montant 1", "Montant 2", "Montant 3", "Montant 4", "Montant 5", "Montant 6", "Montant 7",
                     "Montant 8", "Montant 9"});
  a.Kalk = parts({"A_A002", "T_N050", "T_N051", "T", "T", "T", "T", "T", "T", "T"});
  a.Datentyp = parts({"8", "6", "6", "6", "6", "6", "6", "6", "6", "6"});
  a.FixedAlign = parts({"1", "7", "7", "7", "7", "7", "7", "7", "7", "7"});
  a.Text = parts({"Répartition d'après les sources", "0", "1", "M"});
  a.PflichtFelder = parts({"1", "", "", "", "", "", "", "", "", ""});
  a.TextFragen = QStringLiteral("Questions");
  a.MaxLength = parts({"", "n", "n", "n", "n", "n", "n", "n", "n", "n"});
  a.Data = parts({"0", "10", "", "A002", "N050", "N051", "N053", "N054", "N055", "N056", "N057", "N058", "N059"});
  a.Inhalt = QStringLiteral("5") + kBar + kBar + QStringLiteral("Ventes\t1000") + kBar + QStringLiteral("Loyers\t2000") + kBar +
             QStringLiteral("Intérêts\t3000") + kBar + QStringLiteral("Divers\t4000") + kBar + QStringLiteral("Autres\t12.48") + kBar;
  return a;
}

// A small schedule of three columns: a text, a date and a check box.
Aufstellung small(const char* data, const char* content) {
  Aufstellung a;
  a.key = QStringLiteral("GHSGHAVA065");
  a.Breite = parts({"2", "1", "1"});
  a.Caption = parts({"1", "Text", "Datum", "Ja"});
  a.Datentyp = parts({"8", "7", "11"});
  a.Ehefrau = parts({"0", "0", "0"});
  a.PflichtFelder = parts({"1", "", ""});
  a.Data = QString::fromUtf8(data);
  a.Inhalt = QString::fromUtf8(content);
  a.Inhalt.replace(QLatin1Char('!'), kBar);
  a.Data.replace(QLatin1Char('!'), kBar);
  return a;
}

}  // namespace

class ScheduleGrid : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    options.inhaltGeladen = true;
  }
  void TearDown() override {
    resetScheduleState();
    CoreFixture::TearDown();
  }
  void build(Aufstellung& a) { BuildScheduleGrid(a, grids, options); }

  ScheduleGrids grids;
  BuildOptions options;
};

TEST_F(ScheduleGrid, TheIncomeScheduleWithItsFiveLinesTheInputRowAndWidths) {
  Aufstellung a = tra();
  build(a);
  const ScheduleGridModel& data = grids.data;
  ASSERT_EQ(data.Rows(), 1 + 5 + 1);
  EXPECT_TRUE(data.rowHidden(0));
  EXPECT_EQ(data.Cols(), 11);
  EXPECT_EQ(data.TextMatrix(5, 2), QStringLiteral("12.48"));
  EXPECT_TRUE(data.TextMatrix(6, 1).isEmpty());
  // part × (grid width − 300 − 350) / d, d = 24 + 9 × 12
  EXPECT_EQ(data.column(1).width, 24 * (9615 - 650) / 132);
  EXPECT_EQ(data.column(2).width, 12 * (9615 - 650) / 132);
  EXPECT_EQ(data.column(0).width, 300);
  EXPECT_TRUE(data.column(1).format.isEmpty());
  EXPECT_EQ(data.column(2).format, QStringLiteral("#,###"));
  EXPECT_EQ(data.displayText(4, 2), QStringLiteral("4'000"));
  EXPECT_EQ(data.TextMatrix(4, 2), QStringLiteral("4000"));
  // Header: part i × n + c + 1 of Caption.
  ASSERT_EQ(grids.header.Rows(), 1);
  EXPECT_EQ(grids.header.TextMatrix(0, 1), QStringLiteral("Source"));
  EXPECT_EQ(grids.header.TextMatrix(0, 10), QStringLiteral("Montant 9"));
  EXPECT_EQ(grids.header.column(3).width, data.column(3).width);
  EXPECT_EQ(grids.letter, QStringLiteral("M"));
  EXPECT_TRUE(grids.textBold);
  EXPECT_EQ(grids.caption, a.Titel);
  // Totals of the "T" columns.
  ShowColumnTotals(data, grids.totals, a);
  EXPECT_EQ(grids.totals.TextMatrix(0, 2), QStringLiteral("10012.48"));
  EXPECT_TRUE(grids.totals.TextMatrix(0, 3).isEmpty());
  EXPECT_EQ(grids.totals.displayText(0, 2), QStringLiteral("10'012"));
}

TEST_F(ScheduleGrid, FormatsBySizeAndTypeAndTheSpouseRule) {
  struct Case {
    const char* type;
    const char* maxLength;
    const char* format;
  } cases[] = {{"6", "12.2", "#,###.00"}, {"6", "12", "#,###"}, {"5", "3.1", "#,###.0"}, {"8", "12", ""}, {"6", "", ""}};
  for (const Case& c : cases) {
    Aufstellung a = small("0!3!!A001!A002!A003!", "0!!");
    a.Datentyp = parts({c.type, "7", "11"});
    a.MaxLength = parts({c.maxLength, "", ""});
    build(a);
    EXPECT_EQ(grids.data.column(1).format, QString::fromUtf8(c.format)) << c.type << " " << c.maxLength;
  }
  Aufstellung a = small("0!3!!A001!A002!A003!", "0!!");
  a.Ehefrau = parts({"0", "1", "2"});
  build(a);
  // Without spouse: column 2 hidden and out of d = 2 + 1.
  EXPECT_EQ(grids.data.column(2).width, 0);
  EXPECT_EQ(grids.data.column(1).width, 2 * (9615 - 650) / 3);
  options.spouse = true;
  build(a);
  EXPECT_EQ(grids.data.column(3).width, 0);
  EXPECT_EQ(grids.data.column(1).width, 2 * (9615 - 650) / 3);
}

TEST_F(ScheduleGrid, QuestionsHeaderAndSpouseColumn) {
  core::Frage& q = scheduleState().gAufFragen.Add(QStringLiteral("Q1"));
  q.MenuKey = QStringLiteral("TRLTRAVX000");
  q.Text = QStringLiteral("Comptabilité analytique ?");
  q.Value = -1;
  core::Frage& married = scheduleState().gAufFragen.Add(QStringLiteral("Q2"));
  married.MenuKey = QStringLiteral("TRLTRAVX000");
  married.Verh = true;
  married.Ehefrau = QStringLiteral("1");
  Aufstellung a = tra();
  build(a);
  ASSERT_EQ(grids.questions.size(), 1u);
  EXPECT_TRUE(grids.questions[0].value);
  EXPECT_EQ(grids.questionWidths, (std::array<int, 3>{600, 0, 9615 - 600}));
  EXPECT_TRUE(grids.questionHeaders[0].isEmpty());
  EXPECT_FALSE(grids.questionHeaderHidden);
  a.TextFragen.clear();
  build(a);
  EXPECT_TRUE(grids.questionHeaderHidden);
  options.spouse = true;
  build(a);
  ASSERT_EQ(grids.questions.size(), 2u);
  EXPECT_EQ(grids.questionWidths, (std::array<int, 3>{600, 600, 9615 - 1250}));
  EXPECT_EQ(grids.questionHeaders[0], QStringLiteral("Stpfl."));
}

TEST_F(ScheduleGrid, SupplementarySheetLinkCellsFixedTextsAndTicks) {
  // Five form rows, the first a fixed text; as sheet rows 1 to 4 are hidden.
  Aufstellung a = small("5!3!!TxIntro!A002!A003!A011!A012!A013!A021!A022!A023!A031!A032!A033!A041!A042!A043!",
                        "2!!a\t01.01.2014\tü!b\t\t!");
  a.Typ = parts({"", "", "1"});
  options.beiblatt = true;
  build(a);
  ASSERT_EQ(grids.data.Rows(), 7);
  for (int r = 1; r <= 4; ++r) EXPECT_TRUE(grids.data.rowHidden(r)) << r;
  EXPECT_FALSE(grids.data.rowHidden(5));
  EXPECT_EQ(grids.data.TextMatrix(1, 1), QStringLiteral("Intro"));
  EXPECT_TRUE(grids.data.cell(1, 3).checked);
  EXPECT_FALSE(grids.data.cell(2, 3).checked);
  EXPECT_EQ(grids.data.ValueMatrix(1, 3), -1);
  // A link column.
  Aufstellung linked = small("0!3!!A001!XEALEAAVA074!A003!", "1!!a\t\t!");
  options.beiblatt = false;
  build(linked);
  EXPECT_EQ(grids.data.CellData(1, 2), QStringLiteral("AEALEAAVA074"));
  EXPECT_EQ(grids.data.cell(1, 2).picture, CellPicture::Link);
  EXPECT_EQ(grids.data.CellData(2, 2), QStringLiteral("AEALEAAVA074"));
  EXPECT_EQ(grids.data.cell(2, 2).picture, CellPicture::None) << "not on the input row";
}

TEST_F(ScheduleGrid, BadWidthsOpenAllTheSame) {
  Aufstellung a = small("0!3!!A001!A002!A003!", "0!!");
  a.Breite = parts({"", "", ""});
  a.Typ = parts({"", "breit"});
  build(a);
  EXPECT_EQ(grids.gridWidth, 9615);
  EXPECT_EQ(grids.data.column(1).width, (9615 - 650) / 3);
  Aufstellung none = small("0!0!", "0!!");
  build(none);
  EXPECT_EQ(grids.data.Cols(), 1);
  EXPECT_EQ(grids.data.Rows(), 2);
}

TEST_F(ScheduleGrid, NumerierenPaintsByTheLayoutCodes) {
  // Two layout rows: C G Y, then T B C; L = 1.
  Aufstellung a = small("2!3!!C1!G2!Y_Fix!T_Titel!B5!C6!", "3!!x\ty\t!u\tv\t!w\t\t!");
  build(a);
  ScheduleGridModel& g = grids.data;
  Numerieren(g, a);
  EXPECT_EQ(g.CellData(1, 1), QStringLiteral("C"));
  EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
  EXPECT_TRUE(g.cell(1, 1).backColor.has_value());
  EXPECT_EQ(g.CellData(1, 2), QStringLiteral("G"));
  EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("y"));
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Fix"));
  EXPECT_EQ(g.CellData(2, 0), QStringLiteral("Nein"));
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Titel"));
  EXPECT_EQ(g.CellData(2, 2), QStringLiteral("C"));
  EXPECT_EQ(*g.cell(2, 2).backColor, kGreyCell);
  // Row 3 lies beyond the form's rows: its layout row is (3 mod 1) + 2 − 1 = 1, and "T" applies at k = r only.
  EXPECT_TRUE(g.CellData(3, 0).isEmpty());
  EXPECT_EQ(g.TextMatrix(4, 3), QString()) << "no Y text on the input row";
  // Two lines per entry: the entries are numbered in column 0.
  Aufstellung two = small("0!3!2!A1!A2!A3!A4!A5!A6!", "4!!a\t\t!b\t\t!c\t\t!d\t\t!");
  build(two);
  Numerieren(grids.data, two);
  EXPECT_EQ(grids.data.TextMatrix(1, 0), QStringLiteral("1"));
  EXPECT_EQ(grids.data.TextMatrix(3, 0), QStringLiteral("2"));
  EXPECT_TRUE(grids.data.TextMatrix(2, 0).isEmpty());
}

TEST_F(ScheduleGrid, StoringTheGridDropsEmptyEntriesAtTheEndOnly) {
  struct Case {
    const char* data;
    const char* content;
    const char* stored;
  } cases[] = {
      {"0!3!!A1!A2!A3!", "0!!", "0!!"},
      {"0!3!!A1!A2!A3!", "2!!\t\t!\t\t!", "0!!"},
      {"0!3!!A1!A2!A3!", "5!!a\t\t!b\t\t!c\t\t!\t\t!\t\t!", "3!!a\t\t!b\t\t!c\t\t!"},
      {"0!3!!A1!A2!A3!", "3!!a\t\t!\t\t!c\t\t!", "3!!a\t\t!\t\t!c\t\t!"},
      {"0!3!2!A1!A2!A3!A4!A5!A6!", "2!!\t\t!b\t\t!", "2!!\t\t!b\t\t!"},
      {"0!3!!A1!A2!A3!", "2!!a\t\tü!b\t\t!", "2!!a\t\tü!b\t\t!"},
      {"0!3!!C1!A2!A3!", "1!!gone\tkept\t!", "1!!\tkept\t!"},
  };
  for (const Case& c : cases) {
    Aufstellung a = small(c.data, c.content);
    build(a);
    Numerieren(grids.data, a);
    QString expected = QString::fromUtf8(c.stored);
    expected.replace(QLatin1Char('!'), kBar);
    EXPECT_EQ(ScheduleGridContent(grids.data, a), expected) << c.content;
  }
  EXPECT_FALSE(ScheduleContentChanged(QString(), QStringLiteral("0") + kBar + kBar));
  EXPECT_TRUE(ScheduleContentChanged(QString(), QStringLiteral("1") + kBar + kBar + QStringLiteral("a\t") + kBar));
  Aufstellung locked = small("0!3!!A1!A2!A3!", "1!!a\t\t!");
  build(locked);
  grids.data.setTextMatrix(1, 1, QStringLiteral("changed"));
  EXPECT_FALSE(StoreScheduleGrid(grids.data, locked, true));
  EXPECT_EQ(locked.Inhalt, QStringLiteral("1") + kBar + kBar + QStringLiteral("a\t\t") + kBar);
}

TEST_F(ScheduleGrid, StatusMandatoryMarksAndExclusiveChecks) {
  Aufstellung a = small("0!3!!A1!A2!A3!", "2!!a\t\t!\t01.01.2014\t!");
  a.PflichtFelder = parts({"1", "", "1"});
  a.Datentyp = parts({"8", "7", "8"});
  build(a);
  MarkMandatoryCells(grids.data, a);
  EXPECT_EQ(grids.data.cell(1, 1).picture, CellPicture::None);
  EXPECT_EQ(grids.data.cell(2, 1).picture, CellPicture::Mandatory);
  EXPECT_EQ(grids.data.cell(3, 1).picture, CellPicture::None) << "never on the input row";
  EXPECT_EQ(ScheduleStatus(grids.data, a, false), QStringLiteral("0"));
  EXPECT_EQ(grids.data.cell(2, 1).picture, CellPicture::None) << "the check removes every mark";
  // A spouse column's empty cell does not count without a spouse.
  a.Ehefrau = parts({"1", "0", "0"});
  a.PflichtFelder = parts({"1", "", ""});
  build(a);
  EXPECT_EQ(ScheduleStatus(grids.data, a, false), QStringLiteral("1"));
  EXPECT_EQ(ScheduleStatus(grids.data, a, true), QStringLiteral("0"));
  Aufstellung empty = small("0!3!!A1!A2!A3!", "0!!");
  build(empty);
  EXPECT_EQ(ScheduleStatus(grids.data, empty, false), QStringLiteral("-1"));

  // "C3,2,3" on column 1: columns 2 and 3 are cleared in that row.
  Aufstellung boxes = small("0!3!2!A1!A2!A3!A4!A5!A6!", "2!!ü\tü\tü!ü\tü\tü!");
  boxes.Datentyp = parts({"11", "11", "11"});
  boxes.Kalk = parts({"C3,2,3", "", "R"});
  build(boxes);
  ApplyExclusiveChecks(grids.data, boxes, 1, 1);
  EXPECT_TRUE(grids.data.cell(1, 1).checked);
  EXPECT_FALSE(grids.data.cell(1, 2).checked);
  EXPECT_FALSE(grids.data.cell(1, 3).checked);
  EXPECT_TRUE(grids.data.cell(2, 2).checked);
  // "R" with two lines: the other line of the entry is cleared.
  ApplyExclusiveChecks(grids.data, boxes, 2, 3);
  EXPECT_TRUE(grids.data.cell(2, 3).checked);
  EXPECT_FALSE(grids.data.cell(1, 3).checked);
}


TEST_F(ScheduleGrid, TypingLengthsRoundingAndDates) {
  Aufstellung a = small("0!3!!A1!A2!A3!", "1!!a\t\t!");
  a.Datentyp = parts({"3", "6", "7"});
  a.MaxLength = parts({"5", "12", ""});
  build(a);
  ScheduleGridController ctl(grids.data, grids.totals, a);
  struct Typed {
    int type;
    const char* text;
    const char* kept;
  } typed[] = {{3, "12a", "12"}, {3, "12", "12"}, {4, "1.5x", "1.5"}, {6, "1.", "1."}, {5, "-", "-"},
               {5, "1-", "1"},   {8, "ab", "ab"},  {3, "1 2a", "12"}, {5, "-1-2", "-12"}};
  for (const Typed& t : typed) {
    grids.data.column(1).dataType = t.type;
    EXPECT_EQ(ctl.FilterTyping(1, QString::fromUtf8(t.text)), QString::fromUtf8(t.kept)) << t.type << t.text;
  }
  grids.data.column(1).dataType = 3;
  EXPECT_EQ(ctl.EditorMaxLength(1), 5);
  EXPECT_EQ(ctl.EditorMaxLength(3), 0) << "dates have none";
  a.MaxLength = parts({"5.2", "12", ""});
  EXPECT_EQ(ctl.EditorMaxLength(1), 6);

  // 1234.56 in a "#,###" currency column becomes whole francs; the total follows.
  a.Kalk = parts({"", "T", ""});
  grids.data.setTextMatrix(1, 2, QStringLiteral("1234.56"));
  ctl.AfterEdit(1, 2);
  EXPECT_EQ(grids.data.TextMatrix(1, 2), QStringLiteral("1235"));
  EXPECT_EQ(grids.totals.TextMatrix(0, 2), QStringLiteral("1235"));

  // A wrong date is refused once, then taken as typed; another text in the cell is checked
  // anew, and so is the cell on its next visit; a good one is completed.
  dialogs().msgBoxAnswers.assign(3, 1);
  EXPECT_EQ(ctl.Validate(1, 3, QStringLiteral("31.02.2014")), std::nullopt);
  EXPECT_EQ(ctl.Validate(1, 3, QStringLiteral("31.02.2014")), QStringLiteral("31.02.2014"));
  EXPECT_EQ(ctl.Validate(1, 3, QStringLiteral("30.02.2014")), std::nullopt);
  ctl.LeaveCell(1, 3);
  EXPECT_EQ(ctl.Validate(1, 3, QStringLiteral("30.02.2014")), std::nullopt);
  EXPECT_EQ(ctl.Validate(2, 3, QStringLiteral("1.3.2014")), QStringLiteral("01.03.2014"));
}

TEST_F(ScheduleGrid, LineCommandsAndNewEntriesFromTheKeys) {
  for (const int L : {1, 2}) {
    Aufstellung a = L == 1 ? small("0!3!!A1!XEALEAAVA074!A3!", "2!!a\t\tb!c\t\td!")
                           : small("0!3!2!A1!XEALEAAVA074!A3!A4!A5!A6!", "2!!a\t\tb!c\t\td!");
    build(a);
    ScheduleGridController ctl(grids.data, grids.totals, a);
    ASSERT_EQ(ctl.lines(), L);
    ScheduleGridModel& g = grids.data;
    // Writing before anything was copied empties the whole entry (both lines when L = 2).
    ctl.row = 1;
    ctl.LineCommand(1);
    EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty()) << L;
    EXPECT_EQ(g.TextMatrix(2, 1), L == 1 ? QStringLiteral("c") : QString()) << L;
    // The entry of row 2 copied and written into the entry of row 1.
    g.setTextMatrix(2, 3, QStringLiteral("d"));
    ctl.row = 2;
    ctl.LineCommand(0);
    ctl.row = 1;
    ctl.LineCommand(1);
    EXPECT_EQ(g.TextMatrix(L == 1 ? 1 : 2, 3), QStringLiteral("d")) << L;
    // Insert adds L rows with their link cells.
    const int rows = g.Rows();
    ctl.row = 1;
    ctl.LineCommand(3);
    EXPECT_EQ(g.Rows(), rows + L) << L;
    EXPECT_EQ(g.CellData(1, 2), QStringLiteral("AEALEAAVA074")) << L;
    EXPECT_EQ(g.cell(1, 2).picture, CellPicture::Link) << L;
    // Deleting every entry leaves the input row.
    while (g.Rows() > 2) {
      ctl.row = 1;
      ctl.LineCommand(2);
    }
    ctl.row = 1;
    ctl.LineCommand(2);
    EXPECT_EQ(g.Rows(), 2) << L;
  }
  // A fixed row of the form refuses every command.
  Aufstellung fixed = small("1!3!!T_Titel!A2!A3!", "1!!\tx\t!");
  build(fixed);
  ScheduleGridController ctl(grids.data, grids.totals, fixed);
  ctl.Refresh();
  ctl.row = 1;
  ctl.LineCommand(2);
  ctl.LineCommand(3);
  EXPECT_EQ(grids.data.Rows(), 3);
}

TEST_F(ScheduleGrid, TabAndDownOnTheLastLineStartANewEntry) {
  Aufstellung a = small("0!3!!A1!A2!A3!", "2!!a\t\t!b\t\t!");
  a.Datentyp = parts({"8", "8", "8"});
  build(a);
  ScheduleGridModel& g = grids.data;
  ScheduleGridController ctl(g, grids.totals, a);
  ctl.row = 1;
  ctl.col = 3;
  ctl.Tab();
  EXPECT_EQ(ctl.row, 2);
  EXPECT_EQ(ctl.col, 1);
  ctl.Tab(true);
  EXPECT_EQ(ctl.row, 1);
  EXPECT_EQ(ctl.col, 3);
  // Tab in the last column of the last line: a new entry, the cursor on it.
  ctl.row = 2;
  ctl.col = 3;
  ctl.Tab();
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(ctl.row, 3);
  EXPECT_EQ(ctl.col, 1);
  EXPECT_EQ(g.cell(3, 1).picture, CellPicture::Mandatory);
  // Down in a column with a list adds nothing; without one it adds an entry.
  g.column(2).list = QStringLiteral("|a|b|");
  ctl.col = 2;
  ctl.Down();
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(ctl.row, 4) << "the input row";
  ctl.row = 3;
  ctl.col = 1;
  ctl.Down();
  EXPECT_EQ(g.Rows(), 6);
  EXPECT_EQ(ctl.row, 4);
  // Editing: refused on "C"/"G", on the input row, once after Tab on a check box.
  g.cell(1, 2).data = QStringLiteral("G");
  EXPECT_FALSE(ctl.BeforeEdit(1, 2));
  EXPECT_FALSE(ctl.BeforeEdit(g.Rows() - 1, 1));
  EXPECT_TRUE(ctl.BeforeEdit(1, 1));
  g.column(1).dataType = kTypeCheckBox;
  ctl.row = 1;
  ctl.col = 1;
  ctl.Tab();
  EXPECT_FALSE(ctl.BeforeEdit(1, 3));
  EXPECT_TRUE(ctl.BeforeEdit(1, 3));
}

TEST_F(ScheduleGrid, EnteringAndLeavingCells) {
  Aufstellung a = small("0!3!!A1!XEALEAAVA074!A3!", "2!!a\t\t!\t\t!");
  a.Datentyp = parts({"8", "8", "11"});
  build(a);
  ScheduleGridModel& g = grids.data;
  ScheduleGridController ctl(g, grids.totals, a);
  using Entry = ScheduleGridController::Entry;
  // A link cell does nothing; a check box takes no editor; a text cell is edited.
  EXPECT_EQ(ctl.EnterCell(1, 2), Entry::Nothing);
  EXPECT_EQ(ctl.EnterCell(1, 3), Entry::Nothing);
  EXPECT_EQ(ctl.EnterCell(1, 1), Entry::Edit);
  // "C" and "G" outside the last column are passed over as by Tab, but not on the input row;
  // in the last column they stay current.
  g.cell(2, 1).data = QStringLiteral("C");
  g.cell(2, 2).data = QString();
  g.cell(2, 3).data = QStringLiteral("G");
  EXPECT_EQ(ctl.EnterCell(2, 1), Entry::PassedOver);
  EXPECT_EQ(ctl.row, 2);
  EXPECT_EQ(ctl.col, 2);
  g.cell(3, 1).data = QStringLiteral("G");
  EXPECT_EQ(ctl.EnterCell(3, 1), Entry::Nothing);
  EXPECT_EQ(ctl.col, 1);
  g.column(3).dataType = 8;
  EXPECT_EQ(ctl.EnterCell(2, 3), Entry::Edit) << "the last column";
  // Leaving an empty mandatory cell marks it again; a filled one stays unmarked.
  g.cell(2, 1).data.clear();
  g.cell(2, 1).picture = CellPicture::None;
  ctl.LeaveCell(2, 1);
  EXPECT_EQ(g.cell(2, 1).picture, CellPicture::Mandatory);
  g.cell(1, 1).picture = CellPicture::None;
  ctl.LeaveCell(1, 1);
  EXPECT_EQ(g.cell(1, 1).picture, CellPicture::None);
}

TEST_F(ScheduleGrid, TheListsSetBeforeAnEdit) {
  Aufstellung a = small("0!3!!A1!A2!A3!", "1!!Ca\t\t!");
  a.Datentyp = parts({"8", "8", "8"});
  a.ComboList = parts({"", "DOMICIL", "GEGEMEINDEN"});
  build(a);
  ScheduleGridModel& g = grids.data;
  ScheduleGridController ctl(g, grids.totals, a);
  // "DOMICIL" by "Ca" to the left: the cantons become the column's list.
  ASSERT_TRUE(ctl.BeforeEdit(1, 2));
  EXPECT_TRUE(g.column(2).list.startsWith(QStringLiteral("|GE\t"))) << g.column(2).list.left(40).toStdString();
  EXPECT_TRUE(g.cell(1, 2).list.isEmpty());
  // "GEGEMEINDEN": the municipalities of the canton to the left; without a client database
  // to read them from, neither the cell nor the column has a list, and the edit goes on.
  g.cell(1, 2).text = QStringLiteral("Ca");
  ASSERT_TRUE(ctl.BeforeEdit(1, 3));
  EXPECT_TRUE(g.column(3).list.isEmpty());
  EXPECT_TRUE(g.cell(1, 3).list.isEmpty());
  // A literal list becomes the cell's own; a keyword leaves the column's resolved list.
  a.ComboList = parts({"x|y|", "KANTONE", ""});
  g.column(2).list = QStringLiteral("|GE\tGenève|");
  ASSERT_TRUE(ctl.BeforeEdit(1, 1));
  EXPECT_EQ(g.cell(1, 1).list, QStringLiteral("x|y|"));
  ASSERT_TRUE(ctl.BeforeEdit(1, 2));
  EXPECT_TRUE(g.cell(1, 2).list.isEmpty());
  EXPECT_EQ(g.column(2).list, QStringLiteral("|GE\tGenève|"));
  // Refused edits set no list.
  a.ComboList = parts({"p|q|", "", ""});
  g.cell(1, 1).list.clear();
  g.cell(1, 1).data = QStringLiteral("G");
  EXPECT_FALSE(ctl.BeforeEdit(1, 1));
  EXPECT_TRUE(g.cell(1, 1).list.isEmpty());
}

TEST_F(ScheduleGrid, DatesByTheBuildsRules) {
  struct Case {
    const char* canton;
    const char* key;
    const char* maxLength;
    const char* typed;
    const char* taken;  // nullptr: refused, the editor stays open
    bool told;          // a message on a wrong date
  } cases[] = {
      {"GE", "GHSGHAVA065", "", "31.02.2014", nullptr, true},
      {"GE", "GHSGHAVA065", "", "1.3.2014", "01.03.2014", false},
      {"GE", "GHSGHAVA065", "0", "31.02", nullptr, false},
      {"GE", "GHSGHAVA065", "6", "13.2014", nullptr, false},
      {"TG", "GHSGHAVA033", "", "31.02.14", "31.02.14", false},
      {"TG", "GHSGHAVA065", "", "31.02.2014", nullptr, true},
      {"NW", "VPSVPBVA008", "", "2014", "2014", false},
      {"NW", "VPSVPBVA008", "", "31.02", "31.02", false},
      {"NW", "GHSGHAVA065", "", "31.02.2014", nullptr, true},
  };
  core::gProjekt().Sprachwahl = 2;
  for (const Case& t : cases) {
    core::gProjekt().setKanton(QString::fromUtf8(t.canton));
    Aufstellung a = small("0!3!!A1!A2!A3!", "1!!a\t\t!");
    a.key = QString::fromUtf8(t.key);
    a.MaxLength = parts({"", t.maxLength, ""});
    build(a);
    ScheduleGridController ctl(grids.data, grids.totals, a);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.assign(1, 1);
    const std::optional<QString> taken = ctl.Validate(1, 2, QString::fromUtf8(t.typed));
    if (t.taken) EXPECT_EQ(taken, QString::fromUtf8(t.taken)) << t.canton << ' ' << t.key << ' ' << t.typed;
    else EXPECT_EQ(taken, std::nullopt) << t.canton << ' ' << t.key << ' ' << t.typed;
    EXPECT_EQ(dialogs().msgBoxes.size(), t.told ? 1u : 0u) << t.canton << ' ' << t.key << ' ' << t.typed;
    dialogs().msgBoxAnswers.clear();
  }
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(ScheduleGrid, CellsBeyondTheColumnsAndMovedRowsAreKept) {
  // Stored rows with more cells than the grid has columns keep them, also through a sort, a
  // move and a deletion of another row.
  Aufstellung a = small("0!2!!A1!A2!", "3!!b\t2\tkeep-b!a\t1\tkeep-a\tmore!c\t3!");
  a.Breite = parts({"1", "1"});
  a.Datentyp = parts({"8", "8"});
  a.Kalk = parts({"", ""});
  build(a);
  ScheduleGridModel& g = grids.data;
  ASSERT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.beyond(1), QStringList{QStringLiteral("keep-b")});
  g.sortRows(1, g.Rows() - 2, 1, false);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("a"));
  EXPECT_EQ(ScheduleGridContent(g, a), QStringLiteral("3¦¦a\t1\tkeep-a\tmore¦b\t2\tkeep-b¦c\t3¦"));
  ScheduleGridController ctl(g, grids.totals, a);
  EXPECT_TRUE(ctl.MoveRow(3, 1));
  EXPECT_EQ(ScheduleGridContent(g, a), QStringLiteral("3¦¦c\t3¦a\t1\tkeep-a\tmore¦b\t2\tkeep-b¦"));
  EXPECT_FALSE(ctl.MoveRow(1, g.Rows() - 1)) << "not onto the input row";
  a.Data = QStringLiteral("0¦2¦1¦A1¦A2¦");
  EXPECT_FALSE(ctl.MoveRow(1, 2)) << "a schedule with lines per entry keeps its order";
  ctl.row = 1;
  ctl.LineCommand(2);
  EXPECT_EQ(ScheduleGridContent(g, a), QStringLiteral("2¦¦a\t1\tkeep-a\tmore¦b\t2\tkeep-b¦"));
}

TEST_F(ScheduleGrid, NewEntriesOfTwoLinesAndTheToolTips) {
  Aufstellung a = small("0!3!2!A1!A2!A3!A4!A5!A6!", "2!!a\t\t!b\t\t!");
  a.Datentyp = parts({"8", "8", "8"});
  a.PflichtFelder = parts({"", "", "", "", "1", "", "", ""});  // line 2, column 1
  build(a);
  ScheduleGridModel& g = grids.data;
  ScheduleGridController ctl(g, grids.totals, a);
  ASSERT_EQ(ctl.lines(), 2);
  // Tab in the last column of the last line: two rows before the input row, the mark on the
  // new entry's last row, the cursor on its second line.
  ctl.row = 2;
  ctl.col = 3;
  ctl.Tab();
  EXPECT_EQ(g.Rows(), 1 + 4 + 1);
  EXPECT_EQ(g.cell(4, 1).picture, CellPicture::Mandatory);
  EXPECT_EQ(g.cell(3, 1).picture, CellPicture::None) << "the first line's cell is not mandatory";
  EXPECT_EQ(ctl.row, 4);
  EXPECT_EQ(ctl.col, 1);
  // Down on the last line: two more rows, the cursor in the same column of the second line.
  ctl.col = 2;
  ctl.Down();
  EXPECT_EQ(g.Rows(), 1 + 6 + 1);
  EXPECT_EQ(ctl.row, 6);
  EXPECT_EQ(ctl.col, 2);
  // Tool tips: the internal mode's cell and key, renewed only when the cell changes; with two
  // lines no move hint.
  EXPECT_EQ(ctl.ToolTip(2, 1, true), QStringLiteral("Row:2 Col:1 Key:GHSGHAVA065"));
  EXPECT_EQ(ctl.ToolTip(2, 1, true), std::nullopt);
  EXPECT_EQ(ctl.ToolTip(0, 1, false), std::nullopt);
  Aufstellung one = small("0!3!!A1!A2!A3!", "1!!a\t\t!");
  build(one);
  ScheduleGridController single(grids.data, grids.totals, one);
  EXPECT_EQ(single.ToolTip(1, 0, false), core::GetSprachText(QStringLiteral("Verschieben von Zeilen mittels Drag and Drop")));
  EXPECT_EQ(single.ToolTip(1, 1, false), QString());
}
