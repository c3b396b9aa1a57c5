/*
 * Checks the window of supplementary sheets, a grid of rows with a header, against the value store
 * that holds both. The fixture puts doubles in place of the canton layer and the list printer,
 * fills the master data fields and makes the sheet form current; open() then loads, shows and
 * activates the window in that order. Values go in through the grid model or straight into the
 * store, and come out as store cells, displayed text or the list handed to the printer. One test
 * replaces the doubles with working parts and reads the text of the resulting PDF. The stores are
 * global, so they are reset at set-up and the replaced layers are put back at the end.
 */
#include "federal/FederalCatalogue.h"
#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/PageWindow.h"
#include "forms/PageWindowState.h"
#include "platform/Database.h"
#include "shell/Beiblaetter.h"
#include "platform/PdfPrinter.h"
#include "printing/PrintSheetList.h"
#include "shell/SheetListPrint.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records what the window asks of the canton layer and reads nothing, so the sheets start empty
// and the order of the calls can be compared.
class SheetCanton final : public core::CantonLayer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& pages) override { calls << key + QLatin1Char('/') + pages; }
  void MakeGrids(const QString&) override { calls << QStringLiteral("MakeGrids"); }
};

// The printing double: records each list with its kind of printout and fails as told.
class RecordingReport final : public shell::SheetListPrinter {
 public:
  std::vector<shell::SheetList> printed;
  QStringList types;
  // The answer to each print call until a test changes it; without a value the printing counts as
  // successful.
  std::optional<shell::SheetPrintFailure> failure;
  std::optional<shell::SheetPrintFailure> PrintSheetList(const shell::SheetList& list, const QString& typ) override {
    // Keeps a copy, since the list belongs to the caller. It is recorded even when a failure is
    // returned, so a test can look at what was to be printed.
    printed.push_back(list);
    types << typ;
    return failure;
  }
};

}  // namespace

class SupplementarySheets : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Sets the number of grid rows. With four columns the cells take the store places 0 to 599,
    // and the header fields follow from 600.
    geneva(dir()).HilfsFormsNoOfLines = 150;
    auto layer = std::make_unique<SheetCanton>();
    // The plain pointer is taken before ownership moves to the core, and is valid as long as the
    // layer exists. The report below is handled in the same way.
    canton = layer.get();
    previousLayer = core::setCantonLayer(std::move(layer));
    auto report = std::make_unique<RecordingReport>();
    reports = report.get();
    previousReport = shell::setSheetListPrinter(std::move(report));
    // These stores are global and outlive a test, so values of an earlier one would otherwise show
    // up in the sheets.
    core::resetValueStore();
    forms::resetPageWindowState();
    core::resetFelder();
    core::gFelder().Add(QStringLiteral("NameSt"), core::Variant(QStringLiteral("Lumen SA")));
    core::gFelder().Add(QStringLiteral("Strasse"), core::Variant(QStringLiteral("Rue du Rhône 1")));
    core::gFelder().Add(QStringLiteral("RegisterNr"), core::Variant(QStringLiteral("123.45.678.901")));
    core::gGemeindeFelder().Add(QStringLiteral("GmdName"), core::Variant(QStringLiteral("Genève")));
    // A reference to the global current form, so the assignments below change what the window will
    // read when it loads.
    core::TaxForm& form = core::gTaxForm();
    form = core::TaxForm{};
    form.DBField = QStringLiteral("BBA");
    form.Name = QStringLiteral("BBA");
    form.page = QStringLiteral("A");
    form.Pages = QStringLiteral("A---");
    form.FormStyle = 2;
    form.Caption = QStringLiteral("Beilagen");
  }
  void TearDown() override {
    // The window goes first, while the doubles it works with are still installed.
    window.reset();
    shell::setSheetListPrinter(std::move(previousReport));
    core::setCantonLayer(std::move(previousLayer));
    core::resetFelder();
    core::gProjekt().FB = false;
    CoreFixture::TearDown();
  }
  shell::Beiblaetter& open() {
    // On a second call the new window is constructed before the assignment destroys the earlier
    // one. References returned by earlier calls are invalid from then on.
    window = std::make_unique<shell::Beiblaetter>();
    window->Form_Load();
    window->resize(800, 600);
    window->show();
    window->Form_Activate();
    return *window;
  }
  // Enters a value through the model as a finished cell edit would, without keyboard or editor.
  // The cell is stored at row * 4 + column, so row 1, column 3 is place 7.
  void type(int row, int column, const QString& text) {
    window->model().setData(window->model().index(row, column), text, Qt::EditRole);
  }

  // Only looks into the double; the core owns it. The same goes for the report pointer, whose
  // object belongs to the shell.
  SheetCanton* canton = nullptr;
  RecordingReport* reports = nullptr;
  std::unique_ptr<shell::Beiblaetter> window;
  // The layer that was in place before SetUp, kept so that TearDown can install it again.
  std::unique_ptr<core::CantonLayer> previousLayer;
  std::unique_ptr<shell::SheetListPrinter> previousReport;
};

TEST_F(SupplementarySheets, ANewReturnOpensWithTheHeaderFromTheMasterData) {
  shell::Beiblaetter& w = open();
  // The main form is read with all its pages before the sheets themselves, and the grid is made
  // last.
  EXPECT_EQ(canton->calls, (QStringList{"GHS GH/ABCD", "BBA BBA/A---", "MakeGrids"}));
  // The first master data entry is put together from two fields, name and street, joined by a
  // comma.
  EXPECT_EQ(core::VA()(0, 601), QStringLiteral("Lumen SA, Rue du Rhône 1"));
  EXPECT_EQ(core::VA()(0, 602), QStringLiteral("123.45.678.901"));
  EXPECT_EQ(core::VA()(0, 603), QStringLiteral("Genève"));
  EXPECT_EQ(w.header(1).text(), QStringLiteral("Lumen SA, Rue du Rhône 1"));
  EXPECT_EQ(w.header(2).text(), QStringLiteral("123.45.678.901"));
  EXPECT_EQ(forms::currentPageWindow(), &w);
  EXPECT_TRUE(core::gProjekt().FB);
  // Filling the header while loading must not count as an edit, or merely opening the sheets would
  // make them look changed.
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_EQ(w.model().rowCount(), 150);
  EXPECT_EQ(w.model().columnCount(), 4);
}

// The register number shows as the master data shows it: through the canton's mask, or as
// stored where the canton has none (Geneva).
TEST_F(SupplementarySheets, TheRegisterNumberShowsThroughTheMasterDataMaskOfTheCanton) {
  struct Case {
    const char* kanton;
    const char* stored;
    const char* shown;
  };
  // In all of these rows the shown text equals the stored one, with hyphens, dots or a slash left
  // as they are.
  const Case cases[] = {{"GE", "CH-660-0000003-3", "CH-660-0000003-3"},
                        {"GE", "660.000.101", "660.000.101"},
                        {"ZG", "1234-567-89", "1234-567-89"},
                        {"LU", "12345/6", "12345/6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kanton + std::string(" ") + c.stored);
    clients::gKunde().Kanton = QLatin1String(c.kanton);
    // Empties the header left by the previous round, so that each round opens like a new return
    // and takes the number from the master data.
    core::resetValueStore();
    core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = core::Variant(QLatin1String(c.stored));
    shell::Beiblaetter& w = open();
    EXPECT_EQ(w.header(2).displayText(), QLatin1String(c.shown));
    // The store keeps the number as the master data has it, whatever the field displays.
    EXPECT_EQ(core::VA()(0, 602), QLatin1String(c.stored));
  }
  // Typed into Geneva's field, the text is kept as typed.
  clients::gKunde().Kanton = QStringLiteral("GE");
  shell::Beiblaetter& w = open();
  w.header(2).setFocus();
  // The field still holds the number of the last round; selecting it makes the typed text replace
  // it instead of being added.
  w.header(2).selectAll();
  QTest::keyClicks(&w.header(2), QStringLiteral("CH-660.1.234.567-8"));
  EXPECT_EQ(core::VA()(0, 602), QStringLiteral("CH-660.1.234.567-8"));
}

TEST_F(SupplementarySheets, AmountsFollowTheChosenFormat) {
  struct Case {
    const char* typed;
    shell::SheetFormat format;
    const char* shown;
  };
  using F = shell::SheetFormat;
  // Halves are rounded away from zero and in decimal terms: 2.005 gives 2.01, though its nearest
  // binary value lies just below the half, and -2.5 gives -3. A negative amount that rounds to
  // zero loses its sign. Text that is no number, and empty text, pass unchanged.
  for (const Case c : {Case{"1234.5", F::TwoDecimals, "1234.50"}, Case{"1234.6", F::Whole, "1235"}, Case{"1234.5", F::AsTyped, "1234.5"},
                       Case{"2.005", F::TwoDecimals, "2.01"}, Case{"-2.5", F::Whole, "-3"}, Case{"-0.004", F::TwoDecimals, "0.00"},
                       Case{"abc", F::TwoDecimals, "abc"}, Case{"", F::Whole, ""}}) {
    EXPECT_EQ(shell::SheetAmount(QString::fromLatin1(c.typed), c.format), QLatin1String(c.shown)) << c.typed;
  }
  shell::Beiblaetter& w = open();
  type(0, 2, QStringLiteral("1234.5"));
  EXPECT_EQ(core::VA()(0, 2), QStringLiteral("1234.5")) << "no option: as typed";
  w.formatOption(0).setChecked(true);
  // The value is entered again because the first entry was made before an option was chosen.
  // Option 0 gives two decimals, option 1 whole numbers.
  type(0, 2, QStringLiteral("1234.5"));
  type(0, 0, QStringLiteral("1234.5"));
  EXPECT_EQ(core::VA()(0, 2), QStringLiteral("1234.50"));
  EXPECT_EQ(core::VA()(0, 0), QStringLiteral("1234.5")) << "remark columns are never formatted";
  w.formatOption(1).setChecked(true);
  type(1, 3, QStringLiteral("1234.6"));
  // Row 1, column 3 is stored at 1 * 4 + 3 = 7, and 1234.6 is rounded up to the whole number.
  EXPECT_EQ(core::VA()(0, 7), QStringLiteral("1235"));
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

TEST_F(SupplementarySheets, MovingInTheGridSetsTheFieldIndexAndRefreshKeepsTheCell) {
  shell::Beiblaetter& w = open();
  w.grid().setCurrentIndex(w.model().index(5, 3));
  EXPECT_EQ(w.grid().currentIndex().row(), 5);
  // Writes past the model into the place of the current cell, 5 * 4 + 3 = 23. The grid is not told
  // of this, hence the RefreshGrid() that follows.
  core::VA()(0, 23) = QStringLiteral("from a line command");
  w.RefreshGrid();
  EXPECT_EQ(w.grid().currentIndex().row(), 5);
  EXPECT_EQ(w.grid().currentIndex().column(), 3);
  EXPECT_EQ(w.model().data(w.model().index(5, 3), Qt::DisplayRole).toString(), QStringLiteral("from a line command"));
}

TEST_F(SupplementarySheets, PrintingListsTheRowsUpToTheLastValue) {
  open();
  // Place 600 is the first header field, which is printed as a header text and not as a row.
  core::VA()(0, 600) = QStringLiteral("Beilagen 2015");
  // Place 9 is row 2, column 1, as 9 = 2 * 4 + 1. The list therefore has three rows, the first two
  // of them empty.
  core::VA()(0, 9) = QStringLiteral("line 2");
  // The target is given in small letters here and in capitals in other tests, and prints in both
  // spellings.
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("printer")});
  ASSERT_EQ(reports->printed.size(), 1u);
  EXPECT_EQ(reports->types, QStringList{"BBAA"});
  const shell::SheetList& doc = reports->printed.back();
  EXPECT_EQ(doc.rows.size(), 3);
  EXPECT_EQ(doc.rows[2], (QStringList{"", "line 2", "", ""}));
  ASSERT_EQ(doc.header.size(), 6);
  // The ampersand marks a shortcut key in a caption and has no place on paper, so the expected
  // text is without it.
  EXPECT_EQ(doc.header[0], core::GetSprachText(QStringLiteral("Hilfsblätter")).remove(QLatin1Char('&')));
  EXPECT_EQ(doc.header[1], QString());
  EXPECT_EQ(doc.header[2], QStringLiteral("Beilagen 2015"));
  EXPECT_TRUE(doc.header[4].endsWith(QStringLiteral(": 123.45.678.901")));
  EXPECT_EQ(doc.header[5], QStringLiteral("Gemeinde: Genève"));
  EXPECT_EQ(doc.footer, QStringLiteral("||") + core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" %d"));

  // Another target prints nothing; an empty list only the header.
  reports->printed.clear();
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("SCREEN")});
  EXPECT_TRUE(reports->printed.empty());
  core::VA()(0, 9).clear();
  // The header text in place 600 is still set, which shows that header fields do not count when
  // the last row is looked for.
  EXPECT_TRUE(shell::Beiblaetter::SheetDocument(false).rows.isEmpty());
}

TEST_F(SupplementarySheets, PrintFailuresAreReportedWithTheirOwnText) {
  open();
  // The first member set to true stands for a failure because of A3 and leads to a fixed message,
  // with no text of its own needed.
  reports->failure = shell::SheetPrintFailure{true, QString()};
  dialogs().msgBoxAnswers = {1, 1};
  // The last argument asks for A3, which the recorded list must carry on to the printer.
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("PRINTER"), false, false, false, false, true});
  EXPECT_TRUE(reports->printed.back().a3);
  reports->failure = shell::SheetPrintFailure{false, QStringLiteral("No printer is available.")};
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("PRINTER")});
  // With neither the A3 mark nor a text there is nothing to tell, so this third failure opens no
  // message box.
  reports->failure = shell::SheetPrintFailure{false, QString()};
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("PRINTER")});
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u) << "a failure the printer has told is not told again";
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Ausdruck mit Format A3 nicht möglich"));
  EXPECT_EQ(dialogs().msgBoxes[1].text, QStringLiteral("No printer is available."));
}

TEST_F(SupplementarySheets, ALockedReturnIsReadOnly) {
  // The field has to be there before open(), since the window is locked while it is being opened.
  // Grid, format options and header are then all disabled.
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), core::Variant(true));
  shell::Beiblaetter& w = open();
  EXPECT_FALSE(w.grid().isEnabled());
  EXPECT_FALSE(w.formatFrame().isEnabled());
  EXPECT_FALSE(w.headerFrame().isEnabled());
}

// The demo company's stored sheets, printed through the stand-in into a PDF file.
class DemoSheetsCanton final : public core::CantonLayer {
 public:
  // Making the grids is left out, but KantonLesen is not overridden, so the base class reads the
  // stored sheets. The recording double used elsewhere would leave them empty.
  void MakeGrids(const QString&) override {}
};

TEST_F(SupplementarySheets, TheDemoSheetsPrintAsAPdfList) {
  const QString folder = dir() + QStringLiteral("demo-data");
  // The function returns something that tests as true on failure, hence the check for false.
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  auto db = platform::Database::open(folder + QStringLiteral("/GE/GE15J.MDB"));
  ASSERT_TRUE(db.ok());
  // A reference into db, which the function given to the core below captures as well. That
  // function is therefore removed before db goes out of scope.
  platform::Database& database = db.value();
  core::setFormDataDatabase([&database] { return &database; });
  // The same id 1 is used to open the recordsets on the next line, so that fields and stored
  // sheets belong to one client.
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
  ASSERT_TRUE(core::OpenFormRecordsets(database, 1).ok());
  // What comes back is the recording double. Holding it here keeps the fixture's canton pointer
  // valid until it is installed again.
  auto layer = core::setCantonLayer(std::make_unique<DemoSheetsCanton>());
  auto federal = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("BBA BBA"), QStringLiteral("Beilagen"), 0);
  // The demo tool leaves no catalogue behind: the sheet page is made current again.
  core::TaxForm& form = core::gTaxForm();
  form = *core::gTaxForms().Item(QStringLiteral("BBA BBA"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  forms::pageWindowState().gMainFormLoaded = true;
  // Printed in a print run (the set-up only applied) on the PDF printer.
  auto report = shell::setSheetListPrinter(std::make_unique<printing::SheetListPrinting>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  const QString pdf = dir() + QStringLiteral("sheets.pdf");
  // The file name has to be set before the printing starts, since Draw_Form is given no path.
  platform::setPendingPdfFile(pdf);
  core::gProjekt().FD = true;

  open();
  window->Draw_Form(forms::DrawFormArgs{QStringLiteral("PRINTER")});
  // Closed while the demo layer, the federal forms and the recordsets are still in place; they are
  // taken away in the lines that follow.
  window.reset();
  core::gProjekt().FD = false;
  shell::setSheetListPrinter(std::move(report));
  core::setFederalForms(std::move(federal));
  core::setCantonLayer(std::move(layer));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  // An empty list rules out only the failures that are told, as one without a text stays silent.
  // The content of the file is therefore checked too.
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  QProcess pdftotext;
  // The layout option keeps the columns of a row on one line, and the final "-" sends the text to
  // standard output.
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // Waits without a time limit, and gives false when the program could not be started.
  ASSERT_TRUE(pdftotext.waitForFinished(-1)) << "pdftotext runs";
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // The strings hold accented letters in UTF-8, so they are converted explicitly. Those that begin
  // with a colon leave out the label before it, which the language file supplies.
  for (const char* expected :
       {"Hilfsblätter", "Annexes à la déclaration d'impôt 2014", "Atelier Lumen SA, Chemin des Lunettes 4", ": 660.000.101",
        ": Valmont-sur-Rhône", "Rapport de révision 2014", "Contrat de prêt Optique Rhône SA", "80000.00", "au 31.12.2014"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// A picture of the maximised sheets with a header and a few rows, for looking at:
// FISKARO_SCREENSHOTS names the folder.
TEST_F(SupplementarySheets, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  // Copied before the window opens, so that its captions can be taken from the language file.
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  open();
  window->resize(1400, 900);
  type(0, 0, QStringLiteral("Revisionsbericht 2015"));
  type(0, 2, QStringLiteral("12500"));
  type(1, 0, QStringLiteral("Darlehensvertrag"));
  type(1, 1, QStringLiteral("Zins 2 %"));
  type(1, 2, QStringLiteral("80000"));
  type(1, 3, QStringLiteral("1600"));
  window->RefreshGrid();
  QDir().mkpath(folder);
  // The resize and the new rows have to be laid out before the window is drawn into the picture.
  QApplication::processEvents();
  window->grab().save(folder + QStringLiteral("/supplementary-sheets.png"));
}
