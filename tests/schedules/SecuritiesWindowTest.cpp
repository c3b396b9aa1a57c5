/*
 * Drives a securities list from its definition text to the grid, the CSV export and the dialog.
 * The grid tests turn an Aufstellung into models with BuildScheduleGrid, then put a
 * ScheduleGridController over the same models, so each command's effect is read straight from the
 * grid. The export tests write small hand-made models and read the file back through Python or a
 * parser defined here. The window tests put definitions into the shared state, run
 * frmWertschriften on them and look at status, content and stored rows. Canton, schedule state and
 * launcher are process-wide, so whatever changes them has to put them back.
 */
#include "core/Projekt.h"
#include "schedules/ScheduleCsv.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridController.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmWertschriften.h"
#include "core/ReadFromRegistry.h"
#include "platform/Launcher.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/schedules/ContentFixture.h"
#include "tests/schedules/WindowActivation.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Lets GoogleTest print a QString as quoted text in failure messages. It sits in the global
// namespace because QString does, which is where argument-dependent lookup searches for it.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace schedules;

const QChar kBar(0x00A6);

// Puts the separator after each item, the last one included, so {"W", "9000"} becomes W¦9000¦ and
// an empty item still takes up its place.
QString parts(std::initializer_list<const char*> items) {
  QString text;
  for (const char* item : items) text += QString::fromUtf8(item) + kBar;
  return text;
}

// A securities list: designation, date, amount and a check box; `data` and `content` with "!"
// for the separator.
Aufstellung securities(const char* data, const char* content) {
  Aufstellung a;
  a.key = QStringLiteral("WJVWJAVX000");
  a.Typ = parts({"W", "9000"});
  // The per-column lists run in the same column order: designation, date, amount, check box.
  // Caption carries one more item in front of its four titles, so it can't be indexed like the
  // others.
  a.Breite = parts({"4", "2", "2", "1"});
  a.Caption = parts({"1", "Désignation", "Date", "Valeur", "Cotée"});
  a.Datentyp = parts({"8", "7", "6", "11"});
  a.Kalk = parts({"", "", "T", ""});
  a.MaxLength = parts({"12.2", "12.2", "", ""});
  a.PflichtFelder = parts({"1", "1", "", ""});
  // The replacement hits each "!", so a cell text passed in here can't contain an exclamation
  // mark. Tabs separate the cells of a line and stay as they are.
  a.Data = QString::fromUtf8(data).replace(QLatin1Char('!'), kBar);
  a.Inhalt = QString::fromUtf8(content).replace(QLatin1Char('!'), kBar);
  return a;
}

}  // namespace

// Holds the grids and build options shared by the grid and export tests. The controllers work on
// these grids by reference, so a test must call build() before it creates a controller.
class SecuritiesGrid : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the following steps already use dir(). SprachWahl.xml is
    // copied next to the test's other data, since the tests run against that folder and not the
    // source tree.
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    options.inhaltGeladen = true;
  }
  void TearDown() override {
    // Runs before the base clean-up. The canton has to go back to GE because some tests switch the
    // global project to ZH, and the next test would otherwise start with that canton's rules.
    resetScheduleState();
    core::gProjekt().setKanton(QStringLiteral("GE"));
    CoreFixture::TearDown();
  }
  void build(Aufstellung& a) { BuildScheduleGrid(a, grids, options); }

  ScheduleGrids grids;
  BuildOptions options;
};

TEST_F(SecuritiesGrid, EntriesOfTwoLinesAreNumberedDeletedFromTheirFirstLineAndInserted) {
  // The third data field, "2", gives an entry two lines, and the column codes are therefore listed
  // twice. Six content lines make three entries at rows 1-2, 3-4 and 5-6; with row 0 and the input
  // row 7 that is the 8 rows expected below. Entry numbers stand only on first lines: rows 1, 3
  // and 5.
  Aufstellung a = securities("0!4!2!A1!A2!A3!A4!A1!A2!A3!A4!", "6!!a\t\t1\t!a2\t\t\t!b\t\t2\t!b2\t\t\t!c\t\t3\t!c2\t\t\t!");
  build(a);
  ScheduleGridController ctl(grids.data, grids.totals, a, GridRules::Securities);
  ctl.Activate();
  ScheduleGridModel& g = grids.data;
  ASSERT_EQ(g.Rows(), 8);
  EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
  EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("2"));
  EXPECT_EQ(g.TextMatrix(5, 0), QStringLiteral("3"));
  // PflichtFelder holds "1" for this column, and still no picture may appear under the securities
  // rules.
  EXPECT_EQ(g.cell(1, 1).picture, CellPicture::None) << "no mandatory marks";
  // Delete from the second line of an entry removes nothing; from its first line both lines.
  ctl.row = 4;
  ctl.col = 1;
  // The command numbers used in these tests are 0 copy, 1 paste, 2 delete and 3 insert. Row 4 is
  // the second line of entry 2, so the count has to stay at 8.
  ctl.LineCommand(2);
  EXPECT_EQ(g.Rows(), 8);
  ctl.row = 3;
  // Row 3 is the first line of entry 2. Both its lines go, 8 - 2 = 6, and entry "c" moves up from
  // rows 5-6 to rows 3-4.
  ctl.LineCommand(2);
  ASSERT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("c"));
  EXPECT_EQ(ctl.row, 3) << "the cursor stays";
  // Copy and paste need every line of the entry: the input row alone copies nothing.
  ctl.row = 3;
  ctl.LineCommand(0);
  // Row 5 is now the input row. Copying there must also leave the buffer alone: the paste into row
  // 1 still has to deliver "c" and "c2" from the copy made on row 3.
  ctl.row = 5;
  ctl.LineCommand(0);
  ctl.row = 1;
  ctl.LineCommand(1);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("c"));
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("c2"));
  // Insert on the input row adds an empty entry at the end.
  ctl.row = g.Rows() - 1;
  // The new entry takes rows 5-6 and pushes the input row to 7. It is numbered 3 because "a" was
  // overwritten by the paste, not removed, so two entries stand before it.
  ctl.LineCommand(3);
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_TRUE(g.TextMatrix(5, 1).isEmpty());
  EXPECT_EQ(g.TextMatrix(5, 0), QStringLiteral("3"));
}

TEST_F(SecuritiesGrid, NewEntriesFromTheKeysAndTheClickAndAnEmptyBufferPasted) {
  // One line per entry this time: rows 1 and 2 hold content and row 3 is the input row. The code
  // "Y_Titre" makes column 2 show the fixed label "Titre" in place of the stored "x".
  Aufstellung a = securities("0!4!!A1!Y_Titre!C!A4!", "2!!Obligation\tx\t100\t!Action\tx\t200\t!");
  // The key is replaced before the build and the controller, since both receive the definition.
  a.key = QStringLiteral("USAUSAVX000");
  build(a);
  ScheduleGridModel& g = grids.data;
  ScheduleGridController ctl(g, grids.totals, a, GridRules::Securities);
  ctl.Activate();
  EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Titre"));
  // Pasting with nothing copied empties the entry; the label comes back, "C" stays empty.
  g.setTextMatrix(1, 3, QStringLiteral("7"));
  ctl.row = 1;
  ctl.col = 1;
  // No copy came before this, so the buffer is empty. The paste still acts: it clears "Obligation"
  // and the 7 just written, and only the label of column 2 is filled again.
  ctl.LineCommand(1);
  EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
  EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Titre"));
  EXPECT_TRUE(g.TextMatrix(1, 3).isEmpty());
  // Tab in the last visible cell and Down on the last stored row each add an entry (the
  // "USA" key disables only the buttons); the cursor ends before the new entry.
  ctl.row = 2;
  // Column 4, the check box, is the last visible one. Tab there turns 4 rows into 5, with the
  // added entry at row 3 and the input row at 4.
  ctl.col = 4;
  ctl.Tab();
  EXPECT_EQ(g.Rows(), 5);
  // Rows() - 1 is the input row, so Rows() - 2 is the last stored one, here row 3. Down adds a row
  // and moves the cursor from 3 to 4, with the input row then at 5.
  ctl.row = g.Rows() - 2;
  ctl.col = 1;
  ctl.Down();
  EXPECT_EQ(g.Rows(), 6);
  EXPECT_EQ(ctl.row, 4);
  // A locked return takes no row command.
  ctl.locked = true;
  // Row 1 is a stored entry that command 2 would otherwise delete, so the unchanged count of 6
  // shows that the lock stopped it.
  ctl.row = 1;
  ctl.LineCommand(2);
  EXPECT_EQ(g.Rows(), 6);
}

TEST_F(SecuritiesGrid, EditorLengthsListsAndDatesByTheBuild) {
  Aufstellung a = securities("0!4!!A1!A2!A3!A4!", "1!!a\t\t\t!");
  // "\xC3\xBF" is the UTF-8 form of character 255. The escape ends there only because "y" is no
  // hexadecimal digit; a letter from a to f in its place would be read as part of the escape.
  a.ComboList = parts({"|Action|Obligation", "", "|x\xC3\xBFy|z", ""});
  build(a);
  ScheduleGridController ctl(grids.data, grids.totals, a, GridRules::Securities);
  // Both columns carry the MaxLength "12.2". The text column allows 13 characters, while the date
  // column reports 0 whatever its entry says.
  EXPECT_EQ(ctl.EditorMaxLength(1), 13);
  EXPECT_EQ(ctl.EditorMaxLength(2), 0) << "a date column";
  // The list is read after BeforeEdit has returned true, because that call is what readies the
  // cell for its editor.
  ASSERT_TRUE(ctl.BeforeEdit(1, 3));
  EXPECT_EQ(grids.data.cell(1, 3).list, QStringLiteral("|x\ty|z")) << "code 255 becomes a tab";
  ASSERT_TRUE(ctl.BeforeEdit(1, 1));
  EXPECT_EQ(grids.data.cell(1, 1).list, QStringLiteral("|Action|Obligation"));
  EXPECT_FALSE(ctl.BeforeEdit(2, 1)) << "the input row";
  grids.data.cell(1, 1).data = QStringLiteral("G");
  EXPECT_TRUE(ctl.BeforeEdit(1, 1)) << "only \"C\" refuses an edit";

  // The canton decides how a typed date is treated. GE completes "1.2" with the year and refuses
  // 31 February; ZH only pads it to "01.02" and lets even "abc" through.
  struct Case {
    const char* canton;
    const char* typed;
    const char* taken;  // nullptr: refused
  } cases[] = {{"GE", "1.2", "01.02.2014"}, {"GE", "31.02.2014", nullptr}, {"ZH", "1.2", "01.02"}, {"ZH", "abc", "abc"}};
  // One answer per case, enough even if each of the four raised a message. What remains is cleared
  // after the loop so that no later message picks up a stale answer.
  dialogs().msgBoxAnswers.assign(4, 1);
  for (const Case& t : cases) {
    core::gProjekt().setKanton(QString::fromUtf8(t.canton));
    // A new controller for each case, created after the canton is set, so that no case depends on
    // what an earlier controller may have kept.
    ScheduleGridController dates(grids.data, grids.totals, a, GridRules::Securities);
    const std::optional<QString> taken = dates.Validate(1, 2, QString::fromUtf8(t.typed));
    if (t.taken) EXPECT_EQ(taken, QString::fromUtf8(t.taken)) << t.canton << ' ' << t.typed;
    else EXPECT_EQ(taken, std::nullopt) << t.canton << ' ' << t.typed;
  }
  dialogs().msgBoxAnswers.clear();
}

TEST_F(SecuritiesGrid, WindowWidthByTheBuildAndTheCollectingDefinitionsOfZug) {
  // The first two rows show the grid width plus a margin and its cap: 20000 + 300 = 20300 fits
  // into 30000, but a main window of 18000 limits the result to 18000 - 100 = 17900. The other
  // rows use a narrow grid, where 9000 + 300 would be too little and a minimum by canton applies:
  // 14600 for GE, 13600 for BE and AG, 17300 for ZG.
  struct Case {
    int grid;
    int main;
    const char* canton;
    int width;
  } cases[] = {{20000, 30000, "GE", 20300}, {20000, 18000, "GE", 17900}, {9000, 30000, "GE", 14600},
               {9000, 30000, "BE", 13600}, {9000, 30000, "AG", 13600},   {9000, 30000, "ZG", 17300}};
  for (const Case& t : cases)
    EXPECT_EQ(SecuritiesWindowWidth(t.grid, t.main, QString::fromUtf8(t.canton)), t.width) << t.grid << ' ' << t.canton;
  // The ending of the source key picks the target: N020 goes to X000, N060 to X001. An empty
  // result means that the list is not copied, as in Geneva.
  EXPECT_EQ(SecuritiesCopyTarget(QStringLiteral("ZG"), QStringLiteral("D1AD1CVN020")), QStringLiteral("D1AD1CVX000"));
  EXPECT_EQ(SecuritiesCopyTarget(QStringLiteral("ZG"), QStringLiteral("D1AD1CVN060")), QStringLiteral("D1AD1CVX001"));
  EXPECT_TRUE(SecuritiesCopyTarget(QStringLiteral("GE"), QStringLiteral("D1AD1CVN020")).isEmpty());
}

namespace {

// A grid of three data columns (one hidden) and a check box, with one caption row.
void csvGrid(ScheduleGridModel& data, ScheduleGridModel& header) {
  // Row 0 and column 0 are not exported. Rows 1 and 2 are data and row 3 is the input row, whose
  // text is set below so that an export reaching too far would show up in the file.
  data.reset(4, 5);
  header.reset(1, 5);
  const char* captions[] = {"", "Désignation", "Caché", "Valeur", "Cotée"};
  for (int c = 1; c < 5; ++c) header.setTextMatrix(0, c, QString::fromUtf8(captions[c]));
  // Width 0 is what hides the column. Its caption and its cell text both have to be absent from
  // the export.
  data.column(2).width = 0;
  data.column(3).dataType = kTypeCurrency;
  data.column(3).format = QStringLiteral("#,###");
  data.column(4).dataType = kTypeCheckBox;
  // Quotes, the field separator and a line break in one cell, so the field must be quoted and its
  // quotes doubled to read back unchanged.
  data.setTextMatrix(1, 1, QStringLiteral("Obligation \"A\"; 5 %\nSérie 2"));
  data.setTextMatrix(1, 2, QStringLiteral("hidden"));
  data.setTextMatrix(1, 3, QStringLiteral("1200"));
  data.cell(1, 4).checked = true;
  data.setTextMatrix(2, 1, QStringLiteral("Action Lumen"));
  data.setTextMatrix(2, 3, QStringLiteral("300"));
  data.setTextMatrix(3, 1, QStringLiteral("the input row"));
}

// A third row whose designation needs two- and three-byte characters and no quotes.
void csvGridWithEuro(ScheduleGridModel& data, ScheduleGridModel& header) {
  csvGrid(data, header);
  // Pushes the input row from 3 to 4, and row 3 becomes exported data. Amount and check box stay
  // unset there and read back as two empty fields.
  data.insertGridRow(3);
  data.setTextMatrix(3, 1, QStringLiteral("Fonds Zürich 100 € – part"));
}

// The rows Python's csv module reads from the file, cells joined by "|", rows by "\n".
QString readWithPython(const QString& path) {
  QProcess python;
  // utf-8-sig drops the byte-order mark, which would otherwise stick to the first caption.
  // newline='' hands the line ends to the csv module untranslated, so the CR row ends are judged
  // as written.
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"), QStringLiteral("import csv,sys\n"
                                                     "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                                     "    rows = list(csv.reader(f, delimiter=';'))\n"
                                                     "sys.stdout.write('\\n'.join('|'.join(r) for r in rows))\n"),
                path});
  // Waits without a time limit. If python3 can't be started the output is empty, and the
  // comparison in the test fails.
  python.waitForFinished(-1);
  return QString::fromUtf8(python.readAllStandardOutput());
}

}  // namespace

TEST_F(SecuritiesGrid, TheCsvFileReadsBackAsTheGridShowsIt) {
  ScheduleGridModel data;
  ScheduleGridModel header;
  csvGrid(data, header);
  const QString path = dir() + QStringLiteral("export.csv");
  ASSERT_EQ(WriteCsvFile(path, GridCsvText(data, header)), std::nullopt);
  // The format "#,###" turns 1200 into 1'200, a ticked box is written as x and an unticked one as
  // an empty field, hence the trailing bar after 300.
  EXPECT_EQ(readWithPython(path).toStdString(), QStringLiteral("Désignation|Valeur|Cotée\n"
                                                 "Obligation \"A\"; 5 %\nSérie 2|1'200|x\n"
                                                 "Action Lumen|300|").toStdString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.endsWith("Action Lumen;300;\r"));
  // The only line feed in the file is the one inside the first designation; rows end in a bare CR.
  EXPECT_FALSE(bytes.contains("\r\n"));
  // Characters of two and three bytes, in a cell that needs no quotes.
  csvGridWithEuro(data, header);
  ASSERT_EQ(WriteCsvFile(path, GridCsvText(data, header)), std::nullopt);
  EXPECT_TRUE(readWithPython(path).endsWith(QStringLiteral("\nFonds Zürich 100 € – part||"))) << readWithPython(path).toStdString();
  // A second export replaces the file whole.
  file.close();
  // Much shorter than the export before it, so any old content left behind the new text would show
  // in the read below.
  ASSERT_EQ(WriteCsvFile(path, QByteArrayLiteral("new\r")), std::nullopt);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArrayLiteral("new\r"));
}

namespace {

// The fields of a ";"-separated file with CR after each row, as a spreadsheet reads them:
// quoted fields with doubled quotes inside, a byte-order mark skipped.
std::vector<QStringList> readCsv(const QByteArray& bytes) {
  const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Looks one character ahead: a doubled quote adds a single quote and skips its partner,
      // while a lone one closes the quoted part. The bounds check covers a quote at the very end
      // of the text.
      if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) field += text[++i];
      else if (c == QLatin1Char('"')) quoted = false;
      else field += c;
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(';')) {
      // Taking the field and emptying it in one step keeps empty fields: two separators in a row
      // yield an empty string, not a missing column.
      row << std::exchange(field, QString());
    } else if (c == QLatin1Char('\r')) {
      row << std::exchange(field, QString());
      rows.push_back(std::exchange(row, QStringList()));
    } else {
      field += c;
    }
  }
  return rows;
}

// A field a spreadsheet takes as a number: a sign, digits grouped by "'", a decimal part
// (a leading 0 may be left out).
bool readsAsNumber(const QString& field) {
  // Groups after the first must have exactly three digits, so 1'200.00 matches and 1'20 does not.
  // The last alternative admits .50. A leading apostrophe never matches, which is how a field
  // written as text is told apart.
  static const QRegularExpression number(QStringLiteral("^[-+]?(([0-9]{1,3}('[0-9]{3})*|[0-9]+)(\\.[0-9]+)?|\\.[0-9]+)$"));
  return number.match(field).hasMatch();
}

}  // namespace

// A text that a spreadsheet would run as a formula is written as a text; amounts, negative
// ones too, stay numbers; ";" and quotes survive.
TEST_F(SecuritiesGrid, FormulaLikeTextsAreWrittenAsTextsAndAmountsStayNumbers) {
  // The column type matters as much as the text: "-5" in the text column gets an apostrophe,
  // "-12.5" in the number column does not. A number column is no free pass, though, because "-"
  // and "-3-4" are not numbers and are marked too.
  const struct {
    int col;  // 1 text, 2 formatted amount, 3 plain amount
    const char* cell;
    const char* read;  // the field read back
    bool number;
  } cases[] = {
      {1, "=SUM(A1:A3)", "'=SUM(A1:A3)", false},
      {1, "+41 22 700 00 00", "'+41 22 700 00 00", false},
      {1, "-Dividende", "'-Dividende", false},
      {1, "@ccount", "'@ccount", false},
      {1, "\tcmd", "'\tcmd", false},
      {1, "\rcmd", "'\rcmd", false},
      {1, "-5", "'-5", false},
      {1, "=1+1;\"x\"", "'=1+1;\"x\"", false},
      {1, "Titre; \"A\"", "Titre; \"A\"", false},
      {1, "Obligation 5 %", "Obligation 5 %", false},
      {2, "-1200", "-1'200.00", true},
      {2, "1200", "1'200.00", true},
      {2, "-0.5", "-.50", true},
      {3, "-12.5", "-12.5", true},
      {3, "-", "'-", false},
      {3, "-3-4", "'-3-4", false},
  };
  const int rows = static_cast<int>(std::size(cases));
  ScheduleGridModel data;
  ScheduleGridModel header;
  // One row per case, plus row 0 and the input row. Each case fills a single cell, so the other
  // two fields of its row are empty.
  data.reset(rows + 2, 4);
  header.reset(1, 4);
  header.setTextMatrix(0, 1, QStringLiteral("-Titre"));
  header.setTextMatrix(0, 2, QStringLiteral("Valeur"));
  header.setTextMatrix(0, 3, QStringLiteral("Rendement"));
  data.column(2).dataType = kTypeCurrency;
  data.column(2).format = QStringLiteral("#,###.00");
  data.column(3).dataType = kTypeDouble;
  for (int i = 0; i < rows; ++i) data.setTextMatrix(i + 1, cases[i].col, QString::fromUtf8(cases[i].cell));
  const QString path = dir() + QStringLiteral("export.csv");
  ASSERT_EQ(WriteCsvFile(path, GridCsvText(data, header)), std::nullopt);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<QStringList> read = readCsv(file.readAll());
  // One more row than there are cases, for the captions. The count also fails if the CR inside
  // "\rcmd" is taken for a row end.
  ASSERT_EQ(read.size(), static_cast<std::size_t>(rows + 1));
  // Captions go through the same treatment as cells, hence the apostrophe before "-Titre".
  EXPECT_EQ(read[0], (QStringList{QStringLiteral("'-Titre"), QStringLiteral("Valeur"), QStringLiteral("Rendement")}));
  for (int i = 0; i < rows; ++i) {
    const auto& t = cases[i];
    ASSERT_EQ(read[static_cast<std::size_t>(i + 1)].size(), 3) << t.cell;
    // Column 0 is not written, so grid column n is field n - 1.
    const QString field = read[static_cast<std::size_t>(i + 1)].at(t.col - 1);
    EXPECT_EQ(field, QString::fromUtf8(t.read)) << t.cell;
    EXPECT_EQ(readsAsNumber(field), t.number) << t.cell;
  }
}

TEST_F(SecuritiesGrid, TheProposedNameTheFolderSettingAndTheProgramThatOpensTheFile) {
  // Name, first name, year and the "WJA" found inside the key are joined by underscores. An empty
  // first name keeps its place, which gives two underscores in a row, and "/" and ":" are replaced
  // by an underscore.
  struct Case {
    const char* name;
    const char* firstName;
    const char* proposed;
  } cases[] = {{"Atelier Lumen SA", "Optique et horlogerie", "Atelier Lumen SA_Optique et horlogerie_2014_WJA_.csv"},
               {"Atelier Lumen SA", "", "Atelier Lumen SA__2014_WJA_.csv"},
               {"A/B SA", "x:y", "A_B SA_x_y_2014_WJA_.csv"}};
  for (const Case& t : cases)
    EXPECT_EQ(ProposedCsvFileName(QString::fromUtf8(t.name), QString::fromUtf8(t.firstName), 2014, QStringLiteral("WJVWJAVX000")),
              QString::fromUtf8(t.proposed));

  auto launcher = std::make_unique<testing_support::RecordingLauncher>();
  // The reference has to be taken before the pointer is moved away; afterwards the launcher
  // belongs to the platform layer.
  testing_support::RecordingLauncher& recorded = *launcher;
  auto previous = platform::setLauncher(std::move(launcher));
  ScheduleGridModel data;
  ScheduleGridModel header;
  csvGrid(data, header);
  core::gProjekt().DbPfad = dir();
  scheduleState().gAufstellung = QStringLiteral("WJVWJAVX000");
  const QString folder = dir() + QStringLiteral("exports/");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Cancel: nothing is written or stored.
  dialogs().saveAnswers.push_back(std::nullopt);
  std::int16_t page = 0;
  ExportGridCsv(data, header, page);
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  // Used only up to the next export, so these checks don't depend on the request list keeping its
  // elements in place when it grows.
  const platform::FileDialogRequest& asked = dialogs().saveRequests.front();
  EXPECT_EQ(asked.initDir, dir()) << "the data folder by default";
  EXPECT_EQ(asked.defaultExt, QStringLiteral("csv"));
  EXPECT_EQ(asked.filter, QStringLiteral("Excel (*.csv)|*.csv"));
  EXPECT_TRUE(asked.flags & 0x2) << "the overwrite prompt";
  EXPECT_FALSE(asked.flags & 0x1000) << "a new name can be chosen";
  EXPECT_TRUE(recorded.starts.empty() && recorded.opened.isEmpty());
  // Chosen: written, the folder stored with its separator, opened by the desktop's program
  // (no office program is configured here).
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), QStringLiteral("/no/office"));
  // Dialog answers are queued before the call that opens the dialog. The office path set above
  // names no existing program, so this export has to fall back to the desktop.
  dialogs().saveAnswers.push_back(folder + QStringLiteral("list.csv"));
  ExportGridCsv(data, header, page);
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("list.csv")));
  // The folder is kept under the canton's key and read again by the next export, whose dialog must
  // start there.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("WSVExcel"), QString()), folder);
  ASSERT_EQ(recorded.opened.size(), 1);
  EXPECT_TRUE(recorded.opened.front().endsWith(QStringLiteral("list.csv")));
  // With an office program the file goes to it, and the next dialog starts in the folder.
  const QString office = dir() + QStringLiteral("soffice");
  // An empty file is enough, since the export only needs the program to exist and the start goes
  // to the recording launcher.
  QFile program(office);
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), office);
  dialogs().saveAnswers.push_back(folder + QStringLiteral("list.csv"));
  ExportGridCsv(data, header, page);
  EXPECT_EQ(dialogs().saveRequests.back().initDir, folder);
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts.front().program, office);
  // LibreOffice shows it as a PDF it converts headless.
  EXPECT_EQ(recorded.starts.front().arguments.constLast(), folder + QStringLiteral("list.csv"));
  EXPECT_TRUE(recorded.starts.front().arguments.contains(QStringLiteral("--headless")));
  // An unwritable target: the message with the path.
  dialogs().saveAnswers.push_back(dir() + QStringLiteral("missing/list.csv"));
  dialogs().msgBoxAnswers.push_back(1);
  ExportGridCsv(data, header, page);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(dir() + QStringLiteral("missing/list.csv")));
  // Still the one start from the previous export: a failed write must not open anything.
  EXPECT_EQ(recorded.starts.size(), 1u);
  // Comes last because `recorded` refers to the launcher that is being replaced here.
  platform::setLauncher(std::move(previous));
}

class SecuritiesWindow : public schedules_testing::ContentFixture {
 protected:
  void TearDown() override {
    core::gProjekt().setKanton(QStringLiteral("GE"));
    ContentFixture::TearDown();
  }
  // Adds a definition to the shared state and returns the element itself, so the window and the
  // test see the same object. Tests hold this reference while adding further definitions, so the
  // collection must not move its elements.
  Aufstellung& defined(const char* key, const char* content) {
    Aufstellung& a = state().gAufstellungen.Add(QString::fromLatin1(key));
    a = securities("0!4!!A1!A2!A3!A4!", content);
    // The assignment above replaced the whole element, including its key, with the fixed one from
    // securities(), so the key has to be set again.
    a.key = QString::fromLatin1(key);
    return a;
  }
  BuildOptions options;
};

TEST_F(SecuritiesWindow, ClosingStoresTheListAndZugCopiesItIntoTheCollectingDefinition) {
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  options.inhaltGeladen = true;
  Aufstellung& target = defined("D1AD1CVX000", "0!!");
  for (const char* key : {"D1AD1CVN030", "D1AD1CVN020"}) {
    Aufstellung& a = defined(key, "1!!Obligation\t\t100\t!");
    // The source key serves as the designation, so the target's content reveals which list was
    // copied into it.
    a.Inhalt = QStringLiteral("1") + kBar + kBar + QString::fromLatin1(key) + QStringLiteral("\t\t100\t") + kBar;
    frmWertschriften w(a, options);
    EXPECT_TRUE(w.toolButton(5) != nullptr);
    // done() is the closing path under test; a list with an entry ends with status 1. The checks
    // after the loop look for N020, the list closed last.
    w.done(QDialog::Accepted);
    EXPECT_EQ(a.Status, QStringLiteral("1"));
  }
  EXPECT_TRUE(target.Inhalt.contains(QStringLiteral("D1AD1CVN020")));
  const auto stored = row(QStringLiteral("D1AD1CVX000"));
  ASSERT_TRUE(stored.has_value()) << "the collecting definition is stored";
}

TEST_F(SecuritiesWindow, AnEmptyListClosesWithStatusMinusOneAndALockedReturnWritesNothing) {
  options.inhaltGeladen = true;
  Aufstellung& empty = defined("WJVWJAVN065", "0!!");
  {
    frmWertschriften w(empty, options);
    w.done(QDialog::Accepted);
  }
  EXPECT_EQ(empty.Status, QStringLiteral("-1"));
  // Set before the window is created, because the lock is expected to be in place as soon as it
  // exists.
  core::gFelder().Item(QStringLiteral("RollstuhlEG")).Wert = true;
  Aufstellung& locked = defined("WJVWJAVN105", "1!!Action\t\t5\t!");
  frmWertschriften w(locked, options);
  EXPECT_FALSE(w.dataView()->isEnabled());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.lineButton(i)->isEnabled()) << i;
  // Written straight into the model, past the disabled view, so that there is a change a save
  // would have stored.
  w.grids().data.setTextMatrix(1, 1, QStringLiteral("changed"));
  w.done(QDialog::Accepted);
  EXPECT_FALSE(row(QStringLiteral("WJVWJAVN105")).has_value());
}

// The set-up of an activation (size, cursor on the first cell, empty copy buffer) runs when
// the user comes back from another window of the program, not when a message box of the
// window closes nor when the user comes back from another program.
TEST_F(SecuritiesWindow, TheSetUpRunsOnlyWhenTheUserComesBackFromAnotherWindowOfTheProgram) {
  options.inhaltGeladen = true;
  Aufstellung& a = defined("WJVWJAVN065", "2!!Obligation\t01.02.2014\t100\t!Action\t03.04.2014\t200\t!");
  frmWertschriften w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ScheduleGridModel& g = w.grids().data;
  const QSize setUp = w.size();
  // A size of its own makes a later set-up visible: were it to run, the window would jump back.
  // The assertion after it makes sure the resize really took effect, as the size checks below
  // would otherwise prove nothing.
  w.resize(setUp + QSize(40, 30));
  const QSize chosen = w.size();
  ASSERT_NE(chosen, setUp);
  // Entry 1 copied; a wrong date typed into entry 2 and refused by a real message box.
  w.enterCell(1, 1);
  w.lineButton(0)->click();
  w.enterCell(2, 2);
  // Entering the cell opens its editor, which takes the focus. QPointer turns null if the editor
  // is destroyed, so kept() can report a closed editor without touching a dead object.
  QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("31.02.2014"));
  schedules_testing::showRealMessageBoxes(dialogs());
  // Queued before Return is pressed, because the message appears while that key press is still
  // being handled.
  dialogs().msgBoxAnswers.push_back(1);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Lets pending events run, so a set-up triggered late by the returning activation would have
  // happened before kept() looks.
  QTest::qWait(20);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  auto kept = [&](const char* when) {
    EXPECT_EQ(QApplication::focusWidget(), editor.data()) << when << ": the editor stays open";
    EXPECT_EQ(editor ? editor->text() : QString(), QStringLiteral("31.02.2014")) << when;
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("03.04.2014")) << when << ": the refused date is not taken";
    EXPECT_EQ(w.controller().row, 2) << when;
    EXPECT_EQ(w.controller().col, 2) << when;
    EXPECT_EQ(w.size(), chosen) << when;
  };
  kept("after the message");
  schedules_testing::leaveForAnotherProgram(w);
  kept("back from another program");
  // Moving on without confirming drops the refused date; the copied entry is still there.
  w.enterCell(2, 1);
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("03.04.2014"));
  // Pasting overwrites entry 2 with entry 1 copied at the start, date included, which shows that
  // neither the message nor the other program emptied the buffer.
  w.lineButton(1)->click();
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Obligation"));
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("01.02.2014"));
  // After a page of the program the set-up runs: size, first cell, empty copy buffer.
  QWidget page;
  page.resize(200, 100);
  ASSERT_TRUE(schedules_testing::visitOtherWindow(w, page));
  EXPECT_EQ(w.size(), setUp);
  EXPECT_EQ(w.controller().row, 1);
  EXPECT_EQ(w.controller().col, 1);
  w.enterCell(2, 1);
  // The same paste as before now clears the entry, because the set-up left nothing to paste.
  w.lineButton(1)->click();
  EXPECT_TRUE(g.TextMatrix(2, 1).isEmpty()) << "the copy buffer was emptied";
  dialogs().onMsgBox = nullptr;
  w.done(QDialog::Accepted);
  EXPECT_FALSE(a.Inhalt.contains(QStringLiteral("31.02.2014")));
}
