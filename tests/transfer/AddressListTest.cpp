// The CRM address list of the transfer browser: which lines it lists and marks, what it
// completes for new clients and lets the user change, and the import of the marked rows.
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/AddressList.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExpBlaettern;
using transfer::kHeaderRows;
namespace address = transfer::address;

// A line of the CRM export: id, change date, kind, names, numbers, address, phones, e-mail.
QByteArray line(int id, const char* date, const char* kind, const char* name, const char* plz = "1204") {
  // Gives 19 fields, closed by CR LF. The id is filled in first and the four texts in one call, so
  // a percent sign with a digit inside a name would not be taken for another placeholder. The name
  // is read as UTF-8 because one test passes a Greek letter.
  return QStringLiteral("%1;%2;%3;Anna;;%4;;756.1234.5678.97;;01.01.1970;;Firma;Rue du Lac 1;%5;Genève;CH;022 111 11 11;;"
                        "info@example.ch\r\n")
      .arg(id)
      .arg(QLatin1String(date), QLatin1String(kind), QString::fromUtf8(name), QLatin1String(plz))
      .toUtf8();
}

// The sample: 501 changed since its import on 01.03.2015, 502 unchanged since 05.03.2015, 503
// a new company, 505 a new one of an unknown postal code, 504 a person and a line of 18 fields.
class AddressListTest : public testing_support::TransferFixture {
 protected:
  // The base fixture is set up first, since the database and the folder used below come from it.
  // The two jobs are entered in the browser's shared table before any window is opened; 18 is the
  // list type that open() sets, so continuing from this list leads to the address import.
  void SetUp() override {
    TransferFixture::SetUp();
    transfer::browserJobs().loadAddressList = transfer::AdressenLaden;
    transfer::browserJobs().continueJobs[18] = transfer::AdressenImportieren;
    must(kundeDb().execute(QStringLiteral(
        "UPDATE A_SteuerPfl SET VertecID = 501, VertecImportDate = '2015-03-01' WHERE SteuerPflID = 1")));
    must(kundeDb().execute(QStringLiteral(
        "UPDATE A_SteuerPfl SET VertecID = 502, VertecImportDate = '2015-03-05' WHERE SteuerPflID = 2")));
    // Geneva's types are French; the locality 1204 lies in Genève.
    must(kundeDb().execute(QStringLiteral("UPDATE SteTyp SET SpracheID = 2 WHERE KantonID = 8")));
    // A second type for the same canton and year, so that the list of types offers a real choice.
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, SteTypName, InterneBez) "
        "VALUES (24, 3, 8, 2, 14, 'GE Holding 2014', '2014-GE---J-H')")));
    // Only postal code 1204 has a locality. The line with 9999 therefore stays without one.
    must(kundeDb().execute(QStringLiteral("INSERT INTO WGemeinde (WGmdID, VGmdID, WGmdName, PLZ) VALUES (1, 3101, 'Genève', 1204)")));
    path_ = dir() + QStringLiteral("Vertec.txt");
    write(line(501, "10.03.2015", "F", "Abt AG") + line(502, "05.03.2015", "F", "Zabo SA") +
          line(503, "12.03.2015", "F", "Neu SA") + line(504, "12.03.2015", "P", "Person") +
          "506;12.03.2015;F;Anna;;Kurz;;;;;;;;1204;Genève;CH;;\r\n" + line(505, "12.03.2015", "F", "Fern AG", "9999"));
  }
  // Opening with WriteOnly empties the file, so a test can call this again to replace the sample
  // before it opens the window.
  void write(const QByteArray& bytes) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Must run before open(), as the window takes the stored settings while loading.
  static void setSetting(const char* name, const QString& value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), value);
  }
  // Type and path have to be set before Load, which reads the file. A failed assertion leaves only
  // this helper, and the calling test goes on.
  void open(frmBackDatsImpExpBlaettern& window) {
    window.mbyteAktuellerTyp = 18;
    window.mstrAktuelleWahl = path_;
    ASSERT_TRUE(window.Load());
  }
  // The search starts below the header rows and returns -1 for an id that is not listed, so
  // callers check the row or use ids known to be there.
  static int rowOf(frmBackDatsImpExpBlaettern& window, const char* vertecId) {
    for (int r = kHeaderRows; r < window.rowCount(); ++r)
      if (window.cell(r, address::kVertecId) == QLatin1String(vertecId)) return r;
    return -1;
  }
  static QStringList visibleIds(frmBackDatsImpExpBlaettern& window) {
    QStringList ids;
    // A row counts as visible only when neither the window nor the table view hides it, so a
    // disagreement between the two shows up as a missing id.
    for (int r = kHeaderRows; r < window.rowCount(); ++r)
      if (!window.isHidden(r) && !window.Grid1().isRowHidden(r)) ids << window.cell(r, address::kVertecId);
    return ids;
  }

  QString path_;
};

TEST_F(AddressListTest, TheCompaniesAreListedNewAndChangedOnesMarked) {
  setSetting("FilterGrid18", QStringLiteral("\xFF\xFF\xFFGE\xFF"));
  frmBackDatsImpExpBlaettern window;
  open(window);
  EXPECT_EQ(window.windowTitle(), core::GetSprachText(QStringLiteral("Adressenimport aus Vertec")));
  EXPECT_TRUE(window.SSCheck1().isVisibleTo(&window));
  EXPECT_EQ(window.SSCheck1().text(), QStringLiteral("Nur aktualisierte Adressen anzeigen"));
  EXPECT_EQ(window.SSCheck2().text(), QStringLiteral("Importdatei löschen"));
  EXPECT_EQ(window.columnCount(), 24);
  // The list opens unfiltered, whatever filter was stored.
  EXPECT_EQ(visibleIds(window), (QStringList{"501", "502", "503", "505"}));
  EXPECT_EQ(window.grid().cell(1, 2), QStringLiteral("Zuletzt geändert"));
  EXPECT_EQ(window.grid().cell(1, 15), QStringLiteral("Andrede"));
  for (int c : {1, 10, 11, 12, 13, 23}) EXPECT_TRUE(window.Grid1().isColumnHidden(c)) << c;
  for (int c : {0, 2, 3, 4, 5, 6, 7, 9, 14, 22}) EXPECT_FALSE(window.Grid1().isColumnHidden(c)) << c;

  // The mark is "-1" for set and "0" for not set. 503 and 505 have no import date because they are
  // not yet clients, and 505 still gets canton and type although its locality is unknown.
  const struct {
    const char* id;
    const char* mark;
    const char* imported;
    const char* kanton;
    const char* gemeinde;
    const char* typ;
  } rows[] = {{"501", "-1", "01.03.2015", "GE", "Genève", "GE 2014"},
              {"502", "0", "05.03.2015", "GE", "Genève", "GE 2014"},
              {"503", "-1", "", "GE", "Genève", "GE 2014"},
              {"505", "-1", "", "GE", "", "GE 2014"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    const int row = rowOf(window, r.id);
    ASSERT_GE(row, 0);
    EXPECT_EQ(window.cell(row, 0), QLatin1String(r.mark));
    EXPECT_EQ(window.cell(row, address::kImported), QLatin1String(r.imported));
    EXPECT_EQ(window.cell(row, address::kKanton), QLatin1String(r.kanton));
    EXPECT_EQ(window.cell(row, address::kGemeinde), QString::fromUtf8(r.gemeinde));
    EXPECT_EQ(window.cell(row, address::kSteTyp), QLatin1String(r.typ));
  }
  const int neu = rowOf(window, "503");
  EXPECT_EQ(window.cell(neu, 8), QStringLiteral("Neu SA"));
  EXPECT_EQ(window.cell(neu, 17), QStringLiteral("1204"));
  EXPECT_TRUE(window.cell(neu, address::kLine).startsWith(QStringLiteral("503;12.03.2015;F;")));

  // Takes a picture of the list only when the variable names a folder; the checks do not depend on
  // it.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    window.resize(1400, 500);
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + QStringLiteral("/transfer-address-list.png"));
  }

  // "Nur aktualisierte Adressen anzeigen" hides the unchanged address, and shows it again.
  window.SSCheck1().click();
  EXPECT_EQ(visibleIds(window), (QStringList{"501", "503", "505"}));
  window.SSCheck1().click();
  EXPECT_EQ(visibleIds(window), (QStringList{"501", "502", "503", "505"}));
}

TEST_F(AddressListTest, TickedAtOpeningTheUnchangedRowIsHiddenAndAFilterShowsItAgain) {
  // The name of the setting ends in the list type 18, and "-1" stands for ticked.
  setSetting("SSCheck118", QStringLiteral("-1"));
  frmBackDatsImpExpBlaettern window;
  open(window);
  EXPECT_TRUE(window.SSCheck1().isChecked());
  EXPECT_EQ(visibleIds(window), (QStringList{"501", "503", "505"}));
  // All four rows have the canton GE, so this filter leaves none out. That 502 is back shows that
  // choosing a filter works out the visible rows anew and drops the hiding done at opening.
  window.chooseFilter(address::kKanton, QStringLiteral("GE"));
  EXPECT_EQ(visibleIds(window), (QStringList{"501", "502", "503", "505"}));
}

TEST_F(AddressListTest, OnlyANewClientsAddressCellsTakeInputWithTheirLists) {
  frmBackDatsImpExpBlaettern window;
  open(window);
  const int neu = rowOf(window, "503");
  const int known = rowOf(window, "501");
  const transfer::TransferGrid& grid = window.grid();
  // 503 has no client in the database and may be completed; 501 is linked to one, so the same
  // columns are locked there. Column 8, the name, is closed even for the new client.
  for (int c : {address::kKanton, address::kGemeinde, address::kSteTyp, address::kTelPrivat}) {
    EXPECT_TRUE(transfer::AddressCellEditable(grid, neu, c)) << c;
    EXPECT_FALSE(transfer::AddressCellEditable(grid, known, c)) << c;
  }
  EXPECT_FALSE(transfer::AddressCellEditable(grid, neu, 8));

  const QStringList cantons = transfer::AddressCellChoices(grid, neu, address::kKanton);
  // The 26 cantons and FL. GE, the canton in use, is moved to the front, ahead of AG, which would
  // otherwise lead. The tab separates the abbreviation from the text after it.
  ASSERT_EQ(cantons.size(), 27);
  EXPECT_TRUE(cantons.front().startsWith(QStringLiteral("GE\t")));
  EXPECT_TRUE(cantons.at(1).startsWith(QStringLiteral("AG\t")));
  EXPECT_TRUE(cantons.back().startsWith(QStringLiteral("FL\t")));
  EXPECT_EQ(transfer::AddressCellChoices(grid, neu, address::kGemeinde), QStringList{"Genève\t1204"});
  EXPECT_EQ(transfer::AddressCellChoices(grid, neu, address::kSteTyp), (QStringList{"GE 2014", "GE Holding 2014"}));
  // The private phone takes input but has no choices: an empty list means free text, not a locked
  // cell.
  EXPECT_TRUE(transfer::AddressCellChoices(grid, neu, address::kTelPrivat).isEmpty());

  // A click on such a cell opens its list instead of toggling the mark; the choice goes in.
  window.resize(1400, 600);
  window.show();
  QApplication::processEvents();
  const QModelIndex cell = grid.index(neu, address::kSteTyp);
  // The cell has to be scrolled into view before its rectangle is asked for, otherwise the click
  // could land outside the viewport.
  window.Grid1().scrollTo(cell);
  QTest::mouseClick(window.Grid1().viewport(), Qt::LeftButton, {}, window.Grid1().visualRect(cell).center());
  // The mark is still set, so the click was used for the list and did not also toggle the row.
  EXPECT_EQ(window.cell(neu, 0), QStringLiteral("-1"));
  auto* box = window.Grid1().viewport()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  // Index 1 is the second of the two types checked above, so the cell must really change. The
  // Return key confirms the choice, and the events are processed before the cell is read.
  box->setCurrentIndex(1);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(window.cell(neu, address::kSteTyp), QStringLiteral("GE Holding 2014"));
  // On a known client's cell the click toggles the mark.
  const QModelIndex knownCell = grid.index(known, address::kSteTyp);
  QTest::mouseClick(window.Grid1().viewport(), Qt::LeftButton, {}, window.Grid1().visualRect(knownCell).center());
  EXPECT_EQ(window.cell(known, 0), QStringLiteral("0"));
}

TEST_F(AddressListTest, ContinueImportsTheMarkedRowsAndDeletesTheFileWhenAsked) {
  frmBackDatsImpExpBlaettern window;
  open(window);
  window.SSCheck2().setChecked(true);
  // 505 was marked on opening as a new address. Clearing its mark makes it the row that must not
  // reach the database.
  window.grid().setCell(rowOf(window, "505"), 0, QStringLiteral("0"));
  window.cmdOKEnd_Click(3);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(path_));
  const auto clients = must(kundeDb().select(
      QStringLiteral("SELECT VertecID, NameSt FROM A_SteuerPfl WHERE VertecID IN (501, 502, 503, 505) ORDER BY VertecID")));
  QStringList names;
  // The stored name goes through fnEnDeCr to be compared as plain text. 502 appears although it
  // was not marked, because SetUp had already linked that client; 505 is absent.
  for (const auto& row : clients.rows) names << row.at(0).toString() + QLatin1Char('=') + core::fnEnDeCr(row.at(1));
  EXPECT_EQ(names, (QStringList{"501=Abt AG", "502=Zabo SA", "503=Neu SA"}));
  // The import date becomes the change date of the line, 10.03., not the day of the import. Both
  // dates are then equal, which is what leaves a row like 502 unmarked.
  EXPECT_EQ(first(kundeDb(), QStringLiteral("SELECT VertecImportDate FROM A_SteuerPfl WHERE VertecID = 501")).toString(),
            QStringLiteral("2015-03-10"));
}

TEST_F(AddressListTest, UnstorableCharactersAndDatesAreNamedOnceAndAMissingFileOnce) {
  // The two faults are treated differently: 503 with a date that cannot be read is still listed,
  // but unmarked, while 507 with a character that cannot be stored is left out.
  write(line(501, "10.03.2015", "F", "Abt AG") + line(503, "gestern", "F", "Neu SA") +
        line(507, "12.03.2015", "F", "Ωmega SA"));
  // One answer for each of the two message boxes expected in this test.
  dialogs().msgBoxAnswers = {1, 1};
  {
    frmBackDatsImpExpBlaettern window;
    open(window);
    EXPECT_EQ(visibleIds(window), (QStringList{"501", "503"}));
    EXPECT_EQ(window.cell(rowOf(window, "503"), 0), QStringLiteral("0"));
  }
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString shown = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(shown.contains(QStringLiteral("Zeile 2: ")) && shown.contains(QStringLiteral("gestern"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Zeile 3: ")) && shown.contains(QStringLiteral("U+03A9"))) << shown.toStdString();

  // Cleared so that the count below covers the missing file alone.
  dialogs().msgBoxes.clear();
  QFile::remove(path_);
  frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 18;
  window.mstrAktuelleWahl = path_;
  // Load is called directly because open() would insist on success. The missing file makes it
  // return false after one message that names the path.
  EXPECT_FALSE(window.Load());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(path_));
}

// Both lines have 19 fields and the list holds one entry more, hence 20. The second line ends in a
// semicolon, and the empty field after it must survive as entry 18; were it dropped, the line
// would look as short as 506 in the sample. The CR is removed from the first line so that both end
// in LF alone.
TEST_F(AddressListTest, SplittingKeepsTheLastEmptyFieldAndReadsLfLines) {
  const transfer::AddressLines lines = transfer::SplitAddressLines(line(503, "12.03.2015", "F", "Neu SA").replace("\r\n", "\n") +
                                                                   "503;12.03.2015;F;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;\n");
  ASSERT_EQ(lines.fields.size(), 2u);
  EXPECT_EQ(lines.fields[0].size(), 20);
  EXPECT_EQ(lines.fields[1].size(), 20);
  EXPECT_EQ(lines.fields[1].at(18), QString());
  EXPECT_TRUE(lines.problems.isEmpty());
}

}  // namespace
