// The print dialogs opened by name from the demo company's return: the page closed for the
// time of the dialog and opened again, a return chosen first when none is open, a return
// handed elsewhere; the "done" stamp; the text window of the reports.
#include "canton/common/CantonServicesImpl.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FederalForms.h"
#include "core/Drucker.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/RtfMessage.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "federal/MissingEntries.h"
#include "forms/PageSchedules.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/PdfPrinter.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/EintragErledigt.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintModeClicks.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/PrintTextReport.h"
#include "printing/BerichtForm.h"
#include "platform/PdfPrinter.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/MenuModel.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/PrintModeMenu.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "tests/printing/ModalScript.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Key of the demo company's return, as passed to KundeInit and bound to SteuerPfVlID in the
// queries.
constexpr std::int32_t kLumen = 1;

// What the program looked like while a print dialog was on screen.
struct Shown {
  QString dialog;
  bool FD = false;
  bool FB = false;
  bool pageWindow = false;
  bool pageButtonsShown = false;
  QString openReturnId;
  bool pdfRun = false;
  // Stays empty when no menu entry was current.
  QString currentMenuKey;
};

// Takes the place of a print dialog: exec notes the state of the program and answers at once, so
// nothing blocks and nothing is printed. The log is held by reference and must outlive the dialog.
class RecordingDialog final : public QDialog {
 public:
  RecordingDialog(QString name, std::vector<Shown>& log, QWidget* parent) : QDialog(parent), name_(std::move(name)), log_(log) {}
  int exec() override {
    const core::Projekt& p = core::gProjekt();
    bool pageButtons = false;
    // One visible button among tools 4 to 7 is enough; without a loaded main window the answer
    // stays false.
    if (const shell::Menu_Mdi* main = shell::loadedMenuMdi())
      for (int i = 4; i <= 7; ++i) pageButtons = pageButtons || main->toolShown(i);
    log_.push_back({name_, p.FD, p.FB, shell::pageWindow() != nullptr, pageButtons, clients::returnContext().gOpenReturnId,
                    forms::printRun().gPdfRun, shell::menuState().current ? shell::menuState().current->key : QString()});
    // The caller sees a cancelled dialog, so these tests cover the frame around the dialog and not
    // the printing.
    return QDialog::Rejected;
  }

 private:
  QString name_;
  std::vector<Shown>& log_;
};

// The browser and the program switch as the test wants them.
class ScriptedParts final : public shell::OtherParts {
 public:
  // Answer to SwitchProgram; false means the return is handed elsewhere and the print entry has to
  // let go of it.
  bool belongs = true;
  std::optional<std::int32_t> chosen;  // the return the browser opens; nothing: cancelled
  int browserShown = 0;
  bool SwitchProgram(const QString&) override { return belongs; }
  void showBrowser(bool) override {
    ++browserShown;
    // The return is loaded within the call, so the caller finds it open as soon as the browser is
    // closed.
    if (chosen) clients::KundeInit(*chosen, true);
  }
};

// A barcode check that counts its runs and asks to stop when told.
class ScriptedBarcode final : public shell::BarcodeTargets {
 public:
  bool stopAtBarcode = false;
  int barcodeChecks = 0;
  bool CheckBarcode(bool quiet) override {
    EXPECT_TRUE(quiet);
    ++barcodeChecks;
    // True asks the caller to stop before printing.
    return stopAtBarcode;
  }
};

// Starts the program with the Geneva layer and the demo return, and puts recorders in the place of
// three print dialogs. Nearly all it installs is global, so whatever a test adds through the set
// functions has to be taken out in TearDown.
class GePrintEntry : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // The layer, the services, the forms and the schedules are installed before start, so that the
    // start already runs with them.
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    // As the build's start routine wires them: the standard menus beside the forms.
    canton::installCantonServices();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    schedules::installSchedules();
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    ASSERT_TRUE(clients::KundeInit(kLumen, true));
    for (const char* name : {"DruckMitForm", "DruckaufForm", "DruckAufFormEPSON"})
      printing::RegisterPrintDialog(QLatin1String(name), [this, name](QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<RecordingDialog>(QLatin1String(name), shown, parent);
      });
    shell::setPrintTargets(std::make_unique<printing::PrintTargetsImpl>());
  }
  void TearDown() override {
    // Windows are closed first, while the schedules, the federal forms and the canton layer are
    // still installed; the base fixture goes last.
    printing::UnloadBerichtForm();
    if (shell::pageWindow()) shell::CloseMainForm(false);
    printing::resetPrintDialogs();
    shell::setPrintTargets(nullptr);
    shell::setBarcodeTargets(nullptr);
    forms::resetPrintRun();
    shell::setOtherParts(nullptr);
    shell::resetPageState();
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setFederalForms(nullptr);
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    // A fatal assertion ends this helper but not the test that called it, so tests that need the
    // page check the window again.
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  ScriptedBarcode& scriptedBarcode() {
    auto barcode = std::make_unique<ScriptedBarcode>();
    // The reference is taken before ownership moves to the shell. It holds until other targets are
    // installed or TearDown removes them.
    ScriptedBarcode& installed = *barcode;
    shell::setBarcodeTargets(std::move(barcode));
    return installed;
  }
  ScriptedParts& scriptedParts() {
    auto parts = std::make_unique<ScriptedParts>();
    ScriptedParts& installed = *parts;
    shell::setOtherParts(std::move(parts));
    return installed;
  }
  QVariant storedErledigt(std::int32_t id) {
    // Asks the table itself and not the fields in memory, so a test sees what was really written.
    // A failed query or an absent row gives a text that no date can equal.
    auto rows = core::gKundeDB()->select(QStringLiteral("SELECT Erledigt FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id});
    return rows.ok() && !rows->rows.empty() ? rows->rows.front().at(0) : QVariant(QStringLiteral("<no row>"));
  }
  // Clicks the entry of the print-mode menu of the main window.
  static void click(const char* entry) {
    QMenu& menu = shell::printModeMenu(shell::loadedMenuMdi());
    shell::LoadPrintModeMenu(menu);
    // Found by object name, because the visible text changes with the language.
    QAction* action = menu.findChild<QAction*>(QLatin1String(entry));
    ASSERT_NE(action, nullptr) << entry;
    action->trigger();
  }
  std::vector<Shown> shown;
};

TEST_F(GePrintEntry, FromAnOpenPageTheDialogRunsWithoutThePageAndThePageComesBack) {
  openPage("GHS GHB");
  // Runs to the end of the dialog, so the snapshot and the state afterwards can be compared
  // directly below.
  printing::ShowPrintDialog(QStringLiteral("DruckMitForm"));

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].dialog, "DruckMitForm");
  EXPECT_TRUE(shown[0].FD);
  EXPECT_FALSE(shown[0].FB);
  EXPECT_FALSE(shown[0].pageWindow);
  EXPECT_FALSE(shown[0].pageButtonsShown);
  // Only the page was closed for the dialog; the return stayed open under it.
  EXPECT_EQ(shown[0].openReturnId, QString::number(kLumen));

  const core::Projekt& p = core::gProjekt();
  EXPECT_FALSE(p.FD);
  EXPECT_TRUE(p.FB);
  // The window is there again with the page that was open before, and the return's fields are
  // still loaded.
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, "GHS GHB");
  EXPECT_EQ(clients::returnContext().gOpenReturnId, QString::number(kLumen));
  EXPECT_EQ(core::feldText(QStringLiteral("SteuerPfVlID")), QString::number(kLumen));
}

TEST_F(GePrintEntry, WithoutAnOpenReturnTheBrowserChoosesOne) {
  // SetUp has loaded a return; it is closed here to reach the way through the browser.
  shell::ClearAll(false);
  ASSERT_FALSE(shell::hasOpenReturn());
  ScriptedParts& parts = scriptedParts();

  // No return is scripted yet, so this first call acts like a cancelled browser.
  printing::ShowPrintDialog(QStringLiteral("DruckaufForm"));
  EXPECT_EQ(parts.browserShown, 1);
  EXPECT_TRUE(shown.empty()) << "a cancelled choice opens nothing";

  parts.chosen = kLumen;
  printing::ShowPrintDialog(QStringLiteral("DruckaufForm"));
  EXPECT_EQ(parts.browserShown, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].FD);
  EXPECT_EQ(shown[0].openReturnId, QString::number(kLumen));
  // Without a page to go back to, the return is closed with the dialog.
  EXPECT_FALSE(core::gProjekt().FD);
  EXPECT_FALSE(shell::hasOpenReturn());
}

TEST_F(GePrintEntry, AReturnHandedToAnotherBuildOpensNoDialogAndIsReleased) {
  scriptedParts().belongs = false;
  // Makes sure there are fields to release, otherwise the 0 below would prove nothing.
  ASSERT_GT(core::gFelder().Count(), 0);
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(core::gProjekt().FD);
  EXPECT_EQ(core::gFelder().Count(), 0);
  // A released customer record equals a newly built one.
  EXPECT_EQ(clients::gKunde(), clients::Kunde{});
  EXPECT_TRUE(clients::returnContext().gOpenReturnId.isEmpty());
}

// A name nobody registered yet opens nothing, and the frame around it still runs; the
// printer commands reach the same entry.
TEST_F(GePrintEntry, TheCommandsOpenTheDialogOfTheirName) {
  openPage("GHS GHA");
  // A separate object from the one installed in SetUp; it finds the same recorders because the
  // registry of dialogs is global.
  printing::PrintTargetsImpl targets;
  targets.ShowPrintDialog(QStringLiteral("DruckAufFormEPSON"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].dialog, "DruckAufFormEPSON");

  // Takes the recorders away, so DruckMitForm has no dialog now and the count stays at 1, while
  // the page is still closed and opened again around the empty call.
  printing::resetPrintDialogs();
  targets.ShowPrintDialog(QStringLiteral("DruckMitForm"));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(core::gProjekt().FD);
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, "GHS GHA");

  // The form-data dialog is registered by the printing itself.
  bool formDataShown = false;
  // The watcher must exist before the call, since the dialog is closed from within this handler.
  shell_tests::WhenShown<QDialog> close([&](QDialog& dialog) {
    // The class is compared by its meta-object name, so the dialog's header is not needed here.
    formDataShown = dialog.metaObject()->className() == QByteArray("clients::frmDeleteForm");
    dialog.reject();
  });
  targets.ShowPrintDialog(QStringLiteral("DeleteForm"));
  EXPECT_TRUE(formDataShown);
  EXPECT_NE(shell::pageWindow(), nullptr);
}

TEST_F(GePrintEntry, DoneStampsTodayIntoTheReturnAndItsMasterData) {
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const QVariant before = storedErledigt(kLumen);

  // Answer 7 is the No of this question; the 6 further down is the Yes.
  dialogs().rtfAnswers = {7};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages[0].fileName, "Druck01.txt");
  EXPECT_EQ(dialogs().rtfMessages[0].style, 4 + 32);
  EXPECT_EQ(storedErledigt(kLumen), before) << "No writes nothing";

  dialogs().rtfAnswers = {6};
  printing::EintragErledigt();
  // The table keeps the ISO date and the field in memory the day-first form: 1 March 2015 would be
  // 2015-03-01 in one and 01.03.2015 in the other.
  EXPECT_EQ(storedErledigt(kLumen).toString(), platform::clock::today().toString(Qt::ISODate));
  EXPECT_EQ(core::feldText(QStringLiteral("Erledigt")), today);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GePrintEntry, DoneWithoutTheReturnsRowOrWithAFailingWriteSaysSo) {
  // An id without a row: the question is still asked and answered with Yes, and the notice that
  // follows takes the second answer.
  clients::returnContext().gOpenReturnId = QStringLiteral("9999");
  dialogs().rtfAnswers = {6, 0};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().rtfMessages.size(), 2u);
  EXPECT_EQ(dialogs().rtfMessages[1].fileName, "Druck02.txt");
  EXPECT_EQ(dialogs().rtfMessages[1].style, 0) << "a plain message with OK";

  clients::returnContext().gOpenReturnId = QString::number(kLumen);
  const QVariant before = storedErledigt(kLumen);
  const QString masterBefore = core::feldText(QStringLiteral("Erledigt"));
  // The trigger makes SQLite refuse updates of this table, so the write fails while reading still
  // works, and the old value can be compared afterwards.
  ASSERT_TRUE(core::gKundeDB()
                  ->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON A_SteuerPflV BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                  .ok());
  dialogs().rtfAnswers = {6};
  dialogs().msgBoxAnswers = {1};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("EintragErledigt: Error Nr : ")) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("refused"));
  EXPECT_EQ(storedErledigt(kLumen), before);
  // The field in memory must not be stamped when the row was not, or the two would disagree.
  EXPECT_EQ(core::feldText(QStringLiteral("Erledigt")), masterBefore);
}

// The shipped questions read in every language; a missing one gives the notice's own message.
TEST_F(GePrintEntry, TheDoneTextsShipInThreeLanguages) {
  for (const auto& [language, word] : {std::pair{1, "Steuererklärung"}, {2, "déclaration"}, {3, "dichiarazione"}}) {
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(language);
    for (const char* file : {"Druck01.txt", "Druck02.txt"}) {
      platform::RtfMessage message;
      message.fileName = QLatin1String(file);
      dialogs().msgBoxAnswers = {6};
      core::ShowRtfMessage(message);
      ASSERT_FALSE(dialogs().msgBoxes.empty());
      // The words contain letters outside ASCII, so they are read as UTF-8; as Latin-1 the "ä"
      // would become two characters and never match.
      EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QString::fromUtf8(word))) << file << " " << language;
    }
  }
  core::gProjekt().Sprachwahl = 1;
  // With the text file gone, the message has to end with the file's name, which tells the user
  // what is missing.
  ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("TEXT/Druck01.txt")));
  dialogs().rtfAnswers = {};
  dialogs().msgBoxAnswers = {1};
  platform::RtfMessage message;
  message.fileName = QStringLiteral("Druck01.txt");
  core::ShowRtfMessage(message);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.endsWith("File: Druck01.txt"));
}

// The notes of the demo company's form 103 as PrintTextReport lays them out in the report
// window, printed to PDF: the heading and one line per missing entry, inside the margins.
TEST_F(GePrintEntry, TheMissingEntriesOfForm103PrintFromTheReportWindowInsideTheMargins) {
  const QString notes = federal::MissingEntriesForm103(0);
  // Empty parts are dropped because the page texts compared below hold no blank lines.
  QStringList lines = notes.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // The heading and at least two entries, so an empty list cannot pass.
  ASSERT_GE(lines.size(), 3) << notes.toStdString();
  int shownPages = 0;
  // Runs while PrintTextReport shows its window: the page count is read there, and the reject lets
  // the call return.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    shownPages = window.preview().pageCount();
    window.reject();
  });
  printing::PrintTextReport(notes);
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shownPages, 1);
  // A rejected window is still loaded, so the pages it laid out can be printed without building
  // the report again.
  printing::BerichtForm* report = printing::berichtForm();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->VSPrinter1().pageTexts(0), lines);

  // The process id keeps test runs going on at the same time from sharing one file.
  const QString pdf = QDir::temp().filePath(QStringLiteral("fiskaro-notes-%1.pdf").arg(QCoreApplication::applicationPid()));
  // The target is set beforehand through shared state; the printer object itself is given no file
  // name.
  platform::setPendingPdfFile(pdf);
  platform::PdfPrinter printer;
  EXPECT_EQ(report->VSPrinter1().print(printer), std::nullopt);
  // The report pointer must not be used after this.
  printing::UnloadBerichtForm();
  QProcess pdftotext;
  // With -bbox, pdftotext writes each word with the corners of its box, in points from the top
  // left of the page.
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(-1));
  QFile::remove(pdf);
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  // Captures 1 to 4 are left, top, right and bottom, and capture 5 is the word.
  static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QStringList words;
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const auto m = match.next();
    QString text = m.captured(5);
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    // The ampersand comes last: done earlier, the text "&amp;lt;" would turn into "&lt;" and then
    // wrongly into "<".
    words << text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // One inch of margin on A4 (595 x 842 points).
    EXPECT_GE(m.captured(1).toDouble(), 71) << m.captured(5).toStdString();
    // An inch is 72 points; 71 leaves one point for rounding, so the right edge may reach 524 and
    // the bottom 771.
    EXPECT_LE(m.captured(3).toDouble(), 595 - 71) << m.captured(5).toStdString();
    EXPECT_GE(m.captured(2).toDouble(), 71) << m.captured(5).toStdString();
    EXPECT_LE(m.captured(4).toDouble(), 842 - 71) << m.captured(5).toStdString();
  }
  const QString printed = words.join(QLatin1Char(' '));
  // The words were joined with single blanks, so runs of spaces in a line are reduced the same way
  // before the search. A line that wraps on paper is still found.
  for (const QString& line : lines) EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString();
}

// Without a page the entries run the print command of their menu entry, which becomes the
// current one; with a page they open the dialog around it, the PDF entry as a PDF run.
TEST_F(GePrintEntry, TheMenuEntriesOpenTheirDialogWithOrWithoutAPage) {
  // Two entries lead to DruckMitForm, and only the PDF flag tells them apart.
  const struct {
    const char* entry;
    const char* key;
    const char* dialog;
    bool pdf;
  } cases[] = {{"mnuOriginalformulare", "DRUCKAUFFORM", "DruckaufForm", false},
               {"mnuPCSteuerformulare", "DRUCKMITFORM", "DruckMitForm", false},
               {"mnuEPSONEPLN2750", "EPSONDRUCK", "DruckAufFormEPSON", false},
               {"mnuPDF", "DRUCKPDF", "DruckMitForm", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    shown.clear();
    // Loaded anew in each half, because without a page the return is closed together with the
    // dialog.
    ASSERT_TRUE(clients::KundeInit(kLumen, true));
    click(c.entry);
    ASSERT_EQ(shown.size(), 1u);
    // Compared in upper case, so the spelling of the key in the menu does not matter.
    EXPECT_EQ(shown[0].currentMenuKey.toUpper(), QLatin1String(c.key));
    EXPECT_EQ(shown[0].dialog, QLatin1String(c.dialog));
    EXPECT_TRUE(shown[0].FD);
    EXPECT_EQ(shown[0].pdfRun, c.pdf);
    // The flag holds for the one run; left on, the next ordinary print would count as a PDF run.
    EXPECT_FALSE(forms::printRun().gPdfRun);

    shown.clear();
    ASSERT_TRUE(clients::KundeInit(kLumen, true));
    openPage("GHS GHB");
    click(c.entry);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].dialog, QLatin1String(c.dialog));
    EXPECT_FALSE(shown[0].FB);
    EXPECT_EQ(shown[0].pdfRun, c.pdf);
    EXPECT_FALSE(forms::printRun().gPdfRun);
    ASSERT_NE(shell::pageWindow(), nullptr);
    EXPECT_EQ(core::gTaxForm().key, "GHS GHB");
    // The next pass starts with neither a page nor a return.
    shell::CloseMainForm(false);
    shell::ClearAll(false);
  }
}

// With a page the master data are saved before the dialog opens; a key without a menu entry
// runs nothing; the barcode entry opens no dialog.
TEST_F(GePrintEntry, TheMenuSavesTheMasterDataAndFindsOnlyEntriesThatExist) {
  openPage("GHS GHA");
  // The value is changed only in memory and marked as changed; nothing but the menu click can
  // bring it into the table.
  core::gFelder().Item(QStringLiteral("Kommentar")).Wert = QStringLiteral("vor dem Druck");
  core::gFelder().Changed = true;
  clients::returnContext().gStammdatenModus.clear();
  click("mnuPCSteuerformulare");
  ASSERT_EQ(shown.size(), 1u);
  const auto rows = core::gKundeDB()->select(QStringLiteral("SELECT Kommentar FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {kLumen});
  ASSERT_TRUE(rows.ok() && !rows->rows.empty());
  // The column is not stored as plain text, so it goes through fnEnDeCr before the comparison.
  EXPECT_EQ(core::fnEnDeCr(rows->rows.front().at(0)), "vor dem Druck");

  // The rest needs the way without a page, as that is the one that looks up the menu entry by its
  // key.
  shell::CloseMainForm(false);
  shell::ClearAll(false);
  shown.clear();
  ASSERT_TRUE(clients::KundeInit(kLumen, true));
  const std::int32_t epson = shell::FindMenu(QStringLiteral("EPSONDRUCK"), true);
  // FindMenu gives 0 when there is no such entry; otherwise its number, written as text, is the
  // key in the menu collection.
  ASSERT_NE(epson, 0);
  core::gProjekt().menus().Remove(QString::number(epson));
  // The action is still in the popup menu, but its command no longer finds an entry to run.
  click("mnuEPSONEPLN2750");
  EXPECT_TRUE(shown.empty());

  openPage("GHS GHA");
  click("mnuBarcode");
  EXPECT_TRUE(shown.empty());
}
// The menu under toolbar button 1 in French: on the main page with the page entry, on the
// barcode page with that entry greyed.
TEST_F(GePrintEntry, TheMenuUnderTheToolbarFitsTheOpenPage) {
  core::gProjekt().Sprachwahl = 2;
  shell::Menu_Mdi& main = *shell::loadedMenuMdi();
  QMenu& menu = shell::printModeMenu(&main);
  const auto entry = [&menu](const char* name) { return menu.findChild<QAction*>(QLatin1String(name)); };
  for (const auto& [key, enabled, picture] : {std::tuple{"GHS GHA", true, "print-mode-menu-GHA.png"}, {"BCA BCA", false, "print-mode-menu-BCA.png"}}) {
    openPage(key);
    QToolButton& button = main.Tool(1);
    // Placed at the lower left corner of the button. Unlike exec, popup returns at once, so the
    // test can look at the open menu.
    menu.popup(button.mapToGlobal(QPoint(0, button.height())));
    QApplication::processEvents();
    EXPECT_EQ(entry("mnuAktuelleSeite")->text(), "Page actuelle");
    EXPECT_TRUE(entry("mnuAktuelleSeite")->isVisible());
    // The entry stays visible on the barcode page and is only greyed.
    EXPECT_EQ(entry("mnuAktuelleSeite")->isEnabled(), enabled) << key;
    EXPECT_TRUE(entry("mnuPDF")->isVisible());
    EXPECT_TRUE(entry("mnuTrenn3")->isVisible());
    EXPECT_TRUE(entry("mnuTrenn99")->isVisible());
    EXPECT_FALSE(entry("mnuBarcode")->isVisible());
    // Pictures are written only when the environment names a folder; an ordinary run leaves none.
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      menu.grab().save(folder + QLatin1Char('/') + QLatin1String(picture));
    }
    // Closed before the next page is opened.
    menu.hide();
  }
  core::gProjekt().Sprachwahl = 1;
}

// The Geneva build prints no calculation window; the return's kind is that of the project after.
TEST_F(GePrintEntry, TheGenevaBuildLeavesTheCalculationWindowAsItIs) {
  const core::Projekt& p = core::gProjekt();
  // A copy, because the project is looked at through a reference and would show a change on both
  // sides of the comparison.
  const bool kapital = p.Kapital;
  std::optional<printing::BerechnungsFenster> window = printing::BerechnungsFenster::frmBerechnungVerein;
  // A window that was chosen stays chosen, and further down none stays none.
  printing::BerechnungsFormular(window);
  EXPECT_EQ(window, printing::BerechnungsFenster::frmBerechnungVerein);
  window.reset();
  printing::BerechnungsFormular(window);
  EXPECT_EQ(window, std::nullopt);
  EXPECT_EQ(p.Kapital, kapital);
}

// The page on screen printed as it stands, as a copy, onto the current printer.
class GeAktuelleSeite : public GePrintEntry {
 protected:
  void SetUp() override {
    GePrintEntry::SetUp();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    auto printer = std::make_unique<platform::RecordingPrinter>();
    // The raw pointer is taken before ownership moves to the platform, and is good only while this
    // printer stays the current one.
    recorder = printer.get();
    platform::setCurrentPrinter(std::move(printer));
    core::gProjekt().ShowDRInit = 0;
    // Off at the start, so a test that finds it on knows that the menu entry set it.
    core::gProjekt().WatermarkCOPY = false;
    // The program asks before each page: the calibration dialog prints as it opens.
    calibration.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  // What this class added goes first, then the base fixture removes the program around it.
  void TearDown() override {
    printing::resetDRInit();
    core::gProjekt().WatermarkCOPY = false;
    forms::setPrintServices(nullptr);
    platform::setCurrentPrinter(nullptr);
    GePrintEntry::TearDown();
  }
  // The pictures drawn in the top right corner, where the copy mark goes.
  static int copyMarks(const platform::RecordedPage& page) {
    int marks = 0;
    for (const platform::RecordedDraw& draw : page.draws)
      if (draw.kind == platform::RecordedDraw::Picture && draw.rect.left() > 150 && draw.rect.top() < 15) ++marks;
    return marks;
  }
  platform::RecordedPage* onlyPage() {
    // Null unless there is exactly one document with exactly one page, so the null check in a test
    // also checks both counts.
    if (recorder->documents.size() != 1 || recorder->documents[0].pages.size() != 1) return nullptr;
    return &recorder->documents[0].pages[0];
  }
  // Not owned here; the platform holds the printer.
  platform::RecordingPrinter* recorder = nullptr;
  printing_tests::ModalScript calibration;
};

TEST_F(GeAktuelleSeite, TheMainPagePrintsAsOneCopyAndStaysOpen) {
  ScriptedBarcode& barcode = scriptedBarcode();
  openPage("GHS GHA");
  click("mnuAktuelleSeite");
  EXPECT_TRUE(core::gProjekt().WatermarkCOPY);
  // The check ran once for the one page.
  EXPECT_EQ(barcode.barcodeChecks, 1);
  const platform::RecordedPage* page = onlyPage();
  ASSERT_NE(page, nullptr) << recorder->documents.size() << " documents";
  EXPECT_TRUE(recorder->documents[0].ended);
  EXPECT_EQ(copyMarks(*page), 1);
  // The printer object of the run is released when the page is done.
  EXPECT_EQ(core::gDrucker(), nullptr);
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, "GHS GHA");
  // This entry prints directly and opens none of the print dialogs.
  EXPECT_TRUE(shown.empty());

  // A barcode check that asks to stop prints nothing.
  barcode.stopAtBarcode = true;
  // The count stays at 1, so the stop takes effect before a second document is begun.
  click("mnuAktuelleSeite");
  EXPECT_EQ(recorder->documents.size(), 1u);
}

TEST_F(GeAktuelleSeite, WithoutAPageOnlyTheCopyMarkIsSet) {
  click("mnuAktuelleSeite");
  // The mark is set even though no page follows.
  EXPECT_TRUE(core::gProjekt().WatermarkCOPY);
  EXPECT_TRUE(recorder->documents.empty());
}

// A withholding-tax return that lacks entries shows the list instead of printing.
TEST_F(GeAktuelleSeite, AFederalFormWithMissingEntriesShowsTheListInstead) {
  openPage("VSA VSA");
  // Guards the rest of the test: the list of missing entries belongs to this form.
  ASSERT_EQ(core::gTaxForm().Name, "VS");
  QStringList seen;
  bool maximised = false;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    // Copied inside the handler, while the window is open, and compared after the click has
    // returned.
    seen = window.VSPrinter1().pageTexts(0);
    maximised = window.windowState() & Qt::WindowMaximized;
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      QApplication::processEvents();
      window.grab().save(folder + QStringLiteral("/report-window-form103.png"));
    }
    window.reject();
  });
  click("mnuAktuelleSeite");
  EXPECT_EQ(look.shown(), 1);
  EXPECT_TRUE(maximised);
  // The expected lines come from the same function as the notes, so the test follows the demo data
  // instead of fixed texts.
  EXPECT_EQ(seen, federal::MissingEntriesForm103(0).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
  EXPECT_TRUE(recorder->documents.empty());
}

// On a machine without printer queues the current printer is the PDF printer: the page goes
// into the file the user names, with the copy mark.
TEST_F(GeAktuelleSeite, WithoutQueuesThePageGoesIntoTheFileTheUserNames) {
  scriptedParts();
  // This replaces the recording printer, so the recorder pointer must not be used in this test.
  platform::setCurrentPrinter(platform::openPdfPrinter());
  openPage("GHS GHA");
  const QString file = dir() + QStringLiteral("out/Lumen-GHA.pdf");
  // The answer waits for the save dialog that the PDF printer opens during the click.
  dialogs().saveAnswers = {file};
  click("mnuAktuelleSeite");
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  EXPECT_EQ(dialogs().saveRequests[0].defaultExt, "pdf");
  ASSERT_TRUE(QFileInfo::exists(file));
  QProcess check;
  // With --check, qpdf ends with 0 when it finds no errors in the structure of the file.
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
  check.waitForFinished(-1);
  EXPECT_EQ(check.exitCode(), 0);
  QProcess images;
  images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
  images.waitForFinished(-1);
  const QString list = QString::fromUtf8(images.readAllStandardOutput());
  // The copy mark is drawn as a picture, so the file has to hold at least one image.
  EXPECT_GE(list.count(QStringLiteral(" image ")), 1) << list.toStdString();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), file,
                                                   folder + QStringLiteral("/aktuelle-seite-GHA")});
  }
  // Hidden files are listed too, so a leftover under a dotted name would be counted beside the
  // named file.
  EXPECT_TRUE(QDir(dir() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no staging file left";
}

// The barcode data sheet is followed by the barcode page.
TEST_F(GeAktuelleSeite, AfterTheBarcodeDataSheetTheBarcodePageOpens) {
  scriptedParts();
  openPage("B1A B1A");
  click("mnuAktuelleSeite");
  // The sheet itself is printed, as one document, before the window moves on to the next page.
  EXPECT_EQ(recorder->documents.size(), 1u);
  ASSERT_NE(shell::pageWindow(), nullptr);
  // Here the window ends on another page, while GHA stays open after its print.
  EXPECT_EQ(core::gTaxForm().key, "BCA BCA");
}
}  // namespace
