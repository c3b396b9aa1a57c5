// The main window: toolbar, zoom list, closing and the start work of the first activation.
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PageWindowState.h"
#include "platform/Database.h"
#include "platform/Printer.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/NaturalPersonWindows.h"
#include "shell/PageHistory.h"
#include "shell/PageLifecycle.h"
#include "shell/PrintModeMenu.h"
#include "shell/ReturnServices.h"
#include "shell/ShellState.h"
#include "shell/StartWork.h"
#include "shell/SwitchServices.h"
#include "shell/ZoomList.h"
#include "shell/frmWebDlg.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/shell/ModalScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

namespace mainwindow_tests {
namespace {

using platform::Hive;

// Adds two readers to the shared fixture: one for values the window leaves in the settings store,
// one for the toolbar's visible buttons. Both return plain values, so a failing test prints the
// difference.
class MainWindowTest : public MainWindowFixture {
 protected:
  QString setting(const QString& key, const char* name) {
    return store().value(Hive::CurrentUser, key, QLatin1String(name)).value_or(QStringLiteral("<none>"));
  }
  // Gives the indices of the visible buttons in ascending order. Indices 8 to 11 are left out
  // whatever their state, so no expectation built on this list says anything about them.
  static std::vector<int> shownButtons(const shell::Menu_Mdi& main) {
    std::vector<int> shown;
    for (int i = 0; i <= 19; ++i)
      if ((i < 8 || i > 11) && main.toolShown(i)) shown.push_back(i);
    return shown;
  }
};

TEST_F(MainWindowTest, TheToolbarWithoutAPageShowsTheMainPattern) {
  shell::Menu_Mdi& main = loadMainWindow();
  // No page is open and no guidance document exists yet, so button 15 is missing here. The same
  // pattern is applied again below once the document is there.
  EXPECT_EQ(shownButtons(main), (std::vector<int>{0, 1, 3, 13, 16, 17, 18, 19})) << "15 only with the guidance document";
  EXPECT_FALSE(main.historyShown());
  EXPECT_FALSE(main.zoomShown());
  EXPECT_FALSE(main.secondBarShown());
  EXPECT_FALSE(main.Test().isEnabled());
  main.ToolTipText();
  EXPECT_EQ(main.Tool(18).toolTip(), core::GetSprachText(QStringLiteral("Neue Steuererklärung")));

  // Button 15 depends on this file being found under Pfad. The program path therefore moves to the
  // test folder, and the text file is copied along because it is expected under the same path.
  // ShowWegleitungButton runs before TOOLBAR_ENABLE applies the pattern again.
  writeFile(QStringLiteral("GE/Zif/WegGE15J.pdf"), "%PDF");
  core::gProjekt().Pfad = dir();
  QFile::copy(kProgramDir + QStringLiteral("SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  main.ShowWegleitungButton();
  main.TOOLBAR_ENABLE(shell::Menu_Mdi::kMainPattern, false, 0, 1, 0);
  EXPECT_EQ(shownButtons(main), (std::vector<int>{0, 1, 3, 13, 15, 16, 17, 18, 19}));

  // User set to true means a user who is not an administrator. The call below passes the same
  // pattern as before, so the loss of button 17 comes from this flag alone.
  core::gProjekt().User = true;
  main.TOOLBAR_ENABLE(shell::Menu_Mdi::kMainPattern, false, 0, 1, 0);
  EXPECT_FALSE(main.toolShown(17)) << "the web update is for administrators";
}

TEST_F(MainWindowTest, ToolTipsAreCutToThirtyCharacters) {
  core::gProjekt().Pfad = dir();
  writeFile(QStringLiteral("SprachWahl.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><elements name=\"Beenden\">"
            "<element sprache=\"1\">Das Programm jetzt sofort und ganz beenden</element></elements></fiskaro>");
  // The texts are reset after the file is written and before the window loads, so that the
  // captions come from this file and not from texts read earlier.
  core::resetSprachTexts();
  shell::Menu_Mdi& main = loadMainWindow();
  main.ToolTipText();
  // The first thirty characters are "Das Programm jetzt sofort und " with a blank at the end. The
  // expected tip has 29, so the trailing blank goes as well.
  EXPECT_EQ(main.Tool(0).toolTip(), QStringLiteral("Das Programm jetzt sofort und"));
}

// The natural-person module's opener of the main form: its first page, with the print run off,
// for a return that stays in this build.
TEST_F(MainWindowTest, TheMainFormOpensOnItsFirstPageWithThePrintRunOff) {
  loadMainWindow();
  openReturn();
  // Switched on beforehand so that the check for false below proves the opener turned it off, not
  // that it was off already.
  core::gProjekt().FD = true;
  shell::HauptformularOeffnen();
  ASSERT_TRUE(core::gProjekt().FB);
  EXPECT_FALSE(core::gProjekt().FD);
  // The key is put together from three fields: "GHS" and a blank, the form name "GH", then the
  // page "A".
  EXPECT_EQ(core::gTaxForm().DBField + QLatin1Char(' ') + core::gTaxForm().Name + core::gTaxForm().page, "GHS GHA");
}

// The opener of the current menu entry's page: the page the menu stands on, for a return that
// stays in this build.
TEST_F(MainWindowTest, TheCurrentMenuEntrysPageOpens) {
  // Answers only the question about the current menu key; everything else stays with the base
  // class. Page B is chosen because the opener of the main form would land on page A.
  class CurrentEntry final : public shell::SwitchServices {
   public:
    std::optional<QString> currentMenuKey() const override { return QStringLiteral("GHS GHB"); }
  };
  loadMainWindow();
  openReturn();
  auto previous = shell::setSwitchServices(std::make_unique<CurrentEntry>());
  shell::AktuellesMenuFormularOeffnen();
  // The former services go back before the first assertion. A failing ASSERT_TRUE leaves the test
  // at once and would otherwise keep this local double installed for later tests.
  shell::setSwitchServices(std::move(previous));
  ASSERT_TRUE(core::gProjekt().FB);
  EXPECT_EQ(core::gTaxForm().DBField + QLatin1Char(' ') + core::gTaxForm().Name + core::gTaxForm().page, "GHS GHB");
}

TEST_F(MainWindowTest, WithAPageTheToolbarFollowsThePage) {
  shell::Menu_Mdi& main = loadMainWindow();
  openReturn();
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  ASSERT_TRUE(core::gProjekt().FB);
  EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("Fiskaro 2015 Genf - [")));
  EXPECT_TRUE(main.windowTitle().contains(core::gTaxForm().Caption));
  EXPECT_TRUE(main.Test().isEnabled());
  EXPECT_TRUE(main.historyShown());
  EXPECT_TRUE(main.zoomShown());
  EXPECT_TRUE(main.toolShown(4));
  EXPECT_FALSE(main.Tool(4).isEnabled()) << "the page shown";
  EXPECT_TRUE(main.Tool(5).isEnabled());
  EXPECT_FALSE(main.toolShown(6)) << "the form has no page C";
  // Looked up by the key of page A and used again after the change to page B: the entry stays
  // disabled there too, so it stands for the whole form and not for one page.
  const std::int32_t entry = shell::FindMenu(QStringLiteral("GHS GHA"), false);
  EXPECT_FALSE(core::gProjekt().menuAction(entry)->isEnabled());

  // A real mouse click instead of Tool_Click, so the button's signal connection is covered too.
  // Button 4 leads to page A and button 5 to page B.
  QTest::mouseClick(&main.Tool(5), Qt::LeftButton);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHB"));
  EXPECT_EQ(forms::pageWindowState().gMainFormPage, QStringLiteral("B"));
  EXPECT_FALSE(core::gProjekt().menuAction(entry)->isEnabled());

  // The main form button goes back to the page of the main form shown last.
  shell::RunFormMenus(QStringLiteral("WSL WSA"));
  // The history of calls is emptied after the side form is opened, so the SwitchProgram entry
  // found below can only come from button 13. The target is page B because that was the main
  // form's page when it was left.
  calls().clear();
  main.Tool_Click(13);
  EXPECT_TRUE(calls().contains(QStringLiteral("SwitchProgram(GHS GHB)")));
  // With this flag set the same button ignores the remembered page and goes to "WM0 WMA".
  core::gProjekt().NurVerrechnungssteuer = true;
  calls().clear();
  main.Tool_Click(13);
  EXPECT_TRUE(calls().contains(QStringLiteral("SwitchProgram(WM0 WMA)")));

  // Saving: the page with a page open, the backup without one.
  calls().clear();
  main.Tool_Click(2);
  EXPECT_TRUE(calls().contains(QStringLiteral("KantonWriteUebergabe(GH)")));
  // Closes the page and then clears the return, which brings back the start window. Button 2 then
  // has no page to write and runs the backup instead.
  shell::CloseMainForm(false);
  shell::ClearAll(false);
  EXPECT_FALSE(main.Test().isEnabled());
  EXPECT_TRUE(main.startWindowShown());
  calls().clear();
  main.Tool_Click(2);
  EXPECT_EQ(calls(), (QStringList{"Backup", "UpdateSalaryCertificateCaptions(-1)"}));

  // No page is open at this point, so the empty call list is due to the loading flag alone.
  core::gProjekt().IsLoadingForm = true;
  calls().clear();
  main.Tool_Click(19);
  EXPECT_TRUE(calls().isEmpty()) << "no click while a page loads";
}

TEST_F(MainWindowTest, ThePrintButtonPopsUpThePrintModesFittedToTheOpenPage) {
  shell::Menu_Mdi& main = loadMainWindow();
  // The click creates the menu and pops it up, so the menu can only be looked for afterwards. It
  // is hidden again because the test needs its actions, not an open popup.
  main.Tool_Click(1);
  auto* menu = main.findChild<QMenu*>(QStringLiteral("Druckmodus"));
  ASSERT_NE(menu, nullptr);
  menu->hide();
  // Lists the visible actions by object name, separators included, and marks a disabled one with
  // "(off)". Hidden actions are dropped, so "hidden" and "disabled" remain different results.
  const auto shown = [menu] {
    QStringList names;
    for (QAction* action : menu->actions())
      if (action->isVisible()) names << action->objectName() + (action->isEnabled() ? QString() : QStringLiteral("(off)"));
    return names;
  };
  struct Case {
    bool page;
    const char* form;
    bool internal;
    bool pdfPrinter;
    QStringList expected;
  };
  const QStringList head{"mnuOriginalformulare", "mnuTrenn1", "mnuPCSteuerformulare", "mnuTrenn2", "mnuEPSONEPLN2750"};
  // Each row changes little against its neighbours. The current page entry needs an open page and
  // is disabled for form "BC"; the barcode entry needs internal mode and an open page together;
  // the PDF entry and its separator vanish when no PDF printer is found.
  const Case cases[] = {
      {false, "GH", false, true, head + QStringList{"mnuTrenn3", "mnuPDF"}},
      {true, "GH", false, true, head + QStringList{"mnuTrenn3", "mnuPDF", "mnuTrenn99", "mnuAktuelleSeite"}},
      {true, "BC", false, true, head + QStringList{"mnuTrenn3", "mnuPDF", "mnuTrenn99", "mnuAktuelleSeite(off)"}},
      {true, "GH", true, true,
       head + QStringList{"mnuTrenn3", "mnuPDF", "mnuTrenn99", "mnuAktuelleSeite", "mnuTrenn4", "mnuBarcode"}},
      {false, "GH", true, true, head + QStringList{"mnuTrenn3", "mnuPDF"}},
      {true, "GH", false, false, head + QStringList{"mnuTrenn99", "mnuAktuelleSeite"}},
  };
  // A printer collection whose only queue is "STD", which makes the menu find no PDF printer.
  class QueuesOnly final : public platform::PrinterCollection {
   public:
    std::vector<QString> names() const override { return {QStringLiteral("STD")}; }
    QString defaultName() const override { return QStringLiteral("STD"); }
    std::unique_ptr<platform::Printer> open(const QString&) const override { return nullptr; }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.join(' ').toStdString());
    // The state the menu depends on is set directly, without opening a page. One menu object
    // serves all rows, so LoadPrintModeMenu must also show again what an earlier row hid.
    core::gProjekt().FB = c.page;
    core::gTaxForm().Name = QString::fromUtf8(c.form);
    core::runState().gInternalMode = c.internal;
    std::unique_ptr<platform::PrinterCollection> previous;
    if (!c.pdfPrinter) previous = platform::setPrinters(std::make_unique<QueuesOnly>());
    shell::LoadPrintModeMenu(*menu);
    // Put back right after the menu is filled, so the special collection covers that single call
    // and the next row starts with the usual printers.
    if (!c.pdfPrinter) platform::setPrinters(std::move(previous));
    EXPECT_EQ(shown(), c.expected);
  }
  core::gProjekt().FB = false;
  core::runState().gInternalMode = false;
  EXPECT_EQ(menu->title(), core::GetSprachText(QStringLiteral("mnuType")));
  QAction* pdf = menu->findChild<QAction*>(QStringLiteral("mnuPDF"));
  ASSERT_NE(pdf, nullptr);
  EXPECT_EQ(pdf->text(), core::GetSprachText(QStringLiteral("mnuDruckPDF")) + QStringLiteral("..."));
  pdf->trigger();
  // The comparison covers the whole list, so it also shows that popping up and refilling the menu
  // recorded nothing.
  EXPECT_EQ(calls(), QStringList{"printMode(PDF)"});
}

TEST(ZoomListTest, EntriesAndTheZoomTheyGive) {
  // The argument selects the language: 1 German, 2 French, 3 Italian. Only the first entry is a
  // word; the percentages and steps are the same for all.
  EXPECT_EQ(shell::ZoomEntries(1),
            (QStringList{"<Seitenbreite>", "50%", "100%", "150%", "200%", "250%", "300%", "+5%", "-5%"}));
  EXPECT_EQ(shell::ZoomEntries(2).front(), QStringLiteral("<Largeur>"));
  EXPECT_EQ(shell::ZoomEntries(3).front(), QStringLiteral("<Larghezza di pagina>"));
  // Stands in for the calculation of the page-width zoom. The fixed 195 is no entry of the list,
  // so a result of 195 proves the callback was used.
  const auto width = [] { return std::int16_t{195}; };
  struct Case {
    const char* entry;
    std::int16_t current;
    std::int16_t expected;
  };
  // Steps are added to the current zoom and held between 20 and 400: 100 gives 105 or 95, while
  // 400 and 20 stay put. A percentage replaces the current zoom, and the page-width entry is
  // recognised in German as well as in French.
  const Case cases[] = {{"+5%", 400, 400}, {"-5%", 20, 20},   {"+5%", 100, 105},     {"-5%", 100, 95},
                        {"200%", 100, 200}, {"50%", 100, 50}, {"<Largeur>", 100, 195}, {"<Seitenbreite>", 50, 195}};
  for (const Case& c : cases) EXPECT_EQ(shell::ZoomFromEntry(QLatin1String(c.entry), c.current, width), c.expected) << c.entry;
  // Typed text goes through the same limits: 1000 becomes 400 and 5 becomes 20. Text without a
  // number ends at the lower limit, and a blank before the percent sign does no harm.
  EXPECT_EQ(shell::ZoomFromTyped(QStringLiteral("1000")), 400);
  EXPECT_EQ(shell::ZoomFromTyped(QStringLiteral("5")), 20);
  EXPECT_EQ(shell::ZoomFromTyped(QStringLiteral("abc")), 20);
  EXPECT_EQ(shell::ZoomFromTyped(QStringLiteral("120 %")), 120);
}

TEST_F(MainWindowTest, TheZoomListRedrawsThePageAndKeepsTheStandard) {
  shell::Menu_Mdi& main = loadMainWindow();
  openReturn();
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  core::Projekt& p = core::gProjekt();
  main.zoomChosen(QStringLiteral("<Seitenbreite>"));
  EXPECT_EQ(p.Magnification, 195);
  EXPECT_EQ(main.cmboEnlarge().currentText(), QStringLiteral("195%"));
  main.chkAlleForm().setChecked(true);
  // From here on a chosen or typed zoom is also kept as the standard for this page format. The
  // value kept is the limited one: typing 1000 stores 400 in both fields.
  main.standardToggled(true);
  EXPECT_TRUE(p.IsStZoomA4H);
  main.zoomChosen(QStringLiteral("150%"));
  EXPECT_EQ(p.StZoomA4H, 150);
  main.zoomTyped(QStringLiteral("1000"));
  EXPECT_EQ(p.Magnification, 400);
  EXPECT_EQ(p.StZoomA4H, 400);
}

TEST(PageHistoryTest, RowsAreAddedDroppedAndKept) {
  shell::PageHistory h;
  h.open(QStringLiteral("GHS GHA"), QStringLiteral("Erklärung (S. 1)"));
  h.open(QStringLiteral("GHS GHA"), QStringLiteral("Erklärung (S. 1)"));
  // A row's text is caption, key and running number, separated by tabs. Opening the page already
  // shown adds no row, and a single row leaves the list disabled.
  EXPECT_EQ(h.texts(), QStringList{"Erklärung (S. 1)\tGHS GHA\t1"});
  EXPECT_FALSE(h.listEnabled());
  h.open(QStringLiteral("GHS GHB"), QStringLiteral("B"));
  h.open(QStringLiteral("GHS GHC"), QStringLiteral("C"));
  EXPECT_EQ(h.back(), QStringLiteral("GHS GHB"));
  EXPECT_EQ(h.back(), QStringLiteral("GHS GHA"));
  EXPECT_FALSE(h.backEnabled());
  EXPECT_TRUE(h.forwardEnabled());
  // Opened while standing on the oldest row, with B and C newer. Both are dropped, and the new
  // page takes number 2 at the front, since the newest row comes first.
  h.open(QStringLiteral("WSL WSA"), QStringLiteral("W"));
  EXPECT_EQ(h.texts(), (QStringList{"W\tWSL WSA\t2", "Erklärung (S. 1)\tGHS GHA\t1"}));

  shell::PageHistory keep;
  keep.open(QStringLiteral("A"), QStringLiteral("a"));
  keep.open(QStringLiteral("B"), QStringLiteral("b"));
  keep.open(QStringLiteral("C"), QStringLiteral("c"));
  keep.back();
  // After one step back the history stands on B, and C is the next newer row. Opening C therefore
  // acts like a step forward: three rows remain and the index returns to 0, the newest.
  keep.open(QStringLiteral("C"), QStringLiteral("c"));
  EXPECT_EQ(keep.rows().size(), 3u) << "the next newer page keeps the newer rows";
  EXPECT_EQ(keep.currentIndex(), 0);
  keep.clear();
  EXPECT_TRUE(keep.rows().empty());
}

TEST_F(MainWindowTest, TheCloseBoxClosesThePageFirstAndThenTheProgram) {
  shell::Menu_Mdi& main = loadMainWindow();
  main.show();
  core::Projekt& p = core::gProjekt();
  const QString fdf = writeFile(QStringLiteral("WEGGE15J.fdf"), "fdf");
  p.FDFWegleitung = fdf;
  // One usable value and one of blanks only: the number is written when the program closes, the
  // blank filter is not.
  parts->browser.Kd_Nr = QStringLiteral("17");
  parts->browser.Filter = QStringLiteral("  ");
  openReturn();
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  ASSERT_TRUE(p.FB);
  p.Magnification = 125;
  p.StZoomA4Q = 140;
  p.IsStZoomA4Q = true;

  // The first close is refused and spent on leaving the page and the return. No window settings
  // may be written yet, because the program goes on running.
  EXPECT_FALSE(main.close());
  EXPECT_FALSE(p.FB) << "the close box ran Exit";
  EXPECT_FALSE(shell::hasOpenReturn());
  EXPECT_TRUE(main.isVisible());
  const core::RegKeys& keys = core::regKeys();
  EXPECT_EQ(setting(keys.gRegKeyKanton, "MDI_WindowState"), QStringLiteral("<none>"));

  EXPECT_TRUE(main.close());
  // Truth values are stored as "-1" for true and "0" for false, so a reader must not expect "1".
  EXPECT_EQ(setting(keys.gRegKeyRoot, "IsStZoomA4Q_J"), QStringLiteral("-1"));
  EXPECT_EQ(setting(keys.gRegKeyRoot, "IsStZoomA4H_J"), QStringLiteral("0"));
  EXPECT_EQ(setting(keys.gRegKeyRoot, "StZoomA4Q_J"), QStringLiteral("140"));
  EXPECT_EQ(setting(keys.gRegKeyRoot, "StZoomA4H_J"), QString::number(p.StZoomA4H));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "MDI_WindowState"), QStringLiteral("Normal"));
  // The width is stored as pixels of the outer frame times 15; a frame 800 pixels wide gives
  // "12000".
  EXPECT_EQ(setting(keys.gRegKeyKanton, "MDI_Width"), QString::number(main.frameGeometry().width() * 15));
  EXPECT_NE(setting(keys.gRegKeyKanton, "MDI_Top"), QStringLiteral("<none>"));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "Magnification"), QStringLiteral("125"));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "KD_NR"), QStringLiteral("17"));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "Filter"), QStringLiteral("<none>"));
  EXPECT_FALSE(QFile::exists(fdf));
  EXPECT_FALSE(core::runState().gMainShown);
}

TEST_F(MainWindowTest, TheCloseBoxDoesNotRunExitWhileAPageLoads) {
  shell::Menu_Mdi& main = loadMainWindow();
  openReturn();
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  core::gProjekt().IsLoadingForm = true;
  // Both effects are held back during loading: the window refuses to close and the page stays
  // open.
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(core::gProjekt().FB);
  core::gProjekt().IsLoadingForm = false;
}

TEST_F(MainWindowTest, TheFirstActivationRunsTheStartWorkOnce) {
  struct Case {
    const char* name;
    const char* commandLine;
    const char* wdShw;
    bool user;
    QStringList expected;
    bool page;
  };
  // The first bracket must hold ten digits, so "<0000000042>" opens return 42, while "<42>" and a
  // number with a letter open nothing. The second bracket is a command or a page key; with an
  // unknown key the return still opens. Rows with a command line turn the web prompt off, which
  // keeps it out of their results.
  const Case cases[] = {
      {"no command line", "", nullptr, false, {"frmWebDlg"}, false},
      {"web prompt turned off", "", "1", false, {}, false},
      {"user who is no administrator", "", nullptr, true, {}, false},
      {"return and command", "<0000000042><NEUKUNDEN>", "1", false, {"KundeInit(42,1)", "showBrowser", "UpdateSalaryCertificateCaptions(-1)"}, false},
      {"return and page", "<0000000042><GHS GHA>", "1", false, {"KundeInit(42,1)", "SwitchProgram(GHS GHA)"}, true},
      {"return and unknown key", "<0000000042><XYZ>", "1", false, {"KundeInit(42,1)"}, false},
      {"not all digits", "<00000x0042><GHS GHA>", "1", false, {}, false},
      {"too short", "<42>", "1", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs fresh state, since an open page or a finished start from the row before would
    // change the outcome.
    installDoubles();
    shell::Menu_Mdi& main = loadMainWindow();
    core::gProjekt().User = c.user;
    // The value is removed explicitly when a row has none; otherwise the "1" of the second row
    // could still suppress the prompt in the third and hide what the user flag does.
    if (c.wdShw) store().setValue(Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Wd_Shw"), QLatin1String(c.wdShw));
    else store().deleteValue(Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Wd_Shw"));
    shell::shellState().gCommandLine = QLatin1String(c.commandLine);
    core::runState().gStartState = 1;
    const bool prompt = c.expected.contains(QStringLiteral("frmWebDlg"));
    {
      // The dialog is modal and blocks Activate, so the script that answers it must be set up
      // first and live until Activate returns.
      shell_tests::ModalScript script;
      if (prompt) script.then<shell::frmWebDlg>([](shell::frmWebDlg& dialog) {
        calls() << QStringLiteral("frmWebDlg");
        dialog.cmdOKEnd(0).click();
      });
      main.Activate();
    }
    QStringList relevant;
    // The canton layer's reads, writes and updates are left out: they accompany opening a page and
    // are not what the rows compare.
    for (const QString& call : calls())
      if (!call.startsWith(QLatin1String("Kanton")) && !call.startsWith(QLatin1String("Parent"))) relevant << call;
    EXPECT_EQ(relevant, c.expected);
    EXPECT_EQ(core::gProjekt().FB, c.page);
    EXPECT_EQ(core::runState().gStartState, 2);
    calls().clear();
    main.Activate();
    EXPECT_TRUE(calls().isEmpty()) << "no later activation repeats it";
  }
}

TEST_F(MainWindowTest, AnActivationBeforeTheStartShowsTheStartWindow) {
  shell::Menu_Mdi& main = loadMainWindow();
  // State 0 comes before the start work: this activation shows the start window and moves to 1,
  // and the next one would do the work and move to 2.
  core::runState().gStartState = 0;
  main.Activate();
  EXPECT_EQ(core::runState().gStartState, 1);
  EXPECT_TRUE(main.startWindowShown());
  EXPECT_TRUE(calls().isEmpty());
}

// Supplies the databases the takeover works on: the clients with their encoded numbers, and this
// year's form database with its takeover date. The helpers use db_, while the code under test uses
// the global connections.
class PreviousYearTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    db_ = std::make_unique<testing_support::ReturnTypeDb>(dir());
    auto& clients = db_->database();
    testing_support::must(clients.execute(QStringLiteral("ALTER TABLE A_SteuerPfl ADD COLUMN STPflNummer TEXT(255)")));
    core::gKundeDB() = testing_support::must(platform::Database::open(dir() + QStringLiteral("fiskaroJur.MDB")));
    core::gProjekt().Proj_DB = dir() + QStringLiteral("GE/GE15J.mdb");
    QDir().mkpath(dir() + QStringLiteral("GE"));
    auto form = testing_support::must(platform::Database::create(core::gProjekt().Proj_DB));
    testing_support::must(form.execute(QStringLiteral("CREATE TABLE UEBERNAHME (Datum TEXT(12))")));
    // The row must exist with a blank date, which stands for "not yet taken over"; the tests only
    // update it.
    testing_support::must(form.execute(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES ('          ')")));
    core::gProjDB() = std::move(form);
  }
  // Connections are closed in reverse order, before the base class cleans up, because their files
  // lie in the test folder.
  void TearDown() override {
    core::gKundeDB().reset();
    core::gProjDB().reset();
    db_.reset();
    MainWindowFixture::TearDown();
  }
  // Numbers are stored encoded. fnEnDeCr serves both directions, so applying it to a stored value
  // gives the plain text back.
  void addClient(int id, const QString& plain) {
    testing_support::must(db_->database().execute(QStringLiteral("INSERT INTO A_SteuerPfl (SteuerPflID, STPflNummer) VALUES (?, ?)"),
                                                  {id, core::fnEnDeCr(plain)}));
  }
  QString stored(int id) {
    auto rows = testing_support::must(
        db_->database().select(QStringLiteral("SELECT STPflNummer FROM A_SteuerPfl WHERE SteuerPflID = ?"), {id}));
    return rows.rows.front().front().toString();
  }
  std::unique_ptr<testing_support::ReturnTypeDb> db_;
};

TEST_F(PreviousYearTest, TheTakeoverRunsOnceWhenItsDatabaseExistsAndNoDateIsRecorded) {
  addClient(1, QStringLiteral(" 12.345 "));
  addClient(2, QStringLiteral("678"));
  shell::PreviousYearTakeover();
  EXPECT_EQ(stored(1), core::fnEnDeCr(QStringLiteral(" 12.345 "))) << "without a previous-year database nothing happens";

  // The content is no real database, so the later run that succeeds shows that the file's
  // existence is enough.
  writeFile(QStringLiteral("GE/GE14J.mdb"), "x");
  testing_support::must(core::gProjDB()->execute(QStringLiteral("UPDATE UEBERNAHME SET Datum = '01.02.2016'")));
  shell::PreviousYearTakeover();
  EXPECT_EQ(stored(1), core::fnEnDeCr(QStringLiteral(" 12.345 "))) << "a recorded date means the takeover was done";

  testing_support::must(core::gProjDB()->execute(QStringLiteral("UPDATE UEBERNAHME SET Datum = '          '")));
  shell::PreviousYearTakeover();
  // The blanks around the number are removed and the dot stays: " 12.345 " becomes "12.345", and
  // "678" is unchanged. The value is decoded, trimmed and encoded again.
  EXPECT_EQ(core::fnEnDeCr(stored(1)), QStringLiteral("12.345"));
  EXPECT_EQ(core::fnEnDeCr(stored(2)), QStringLiteral("678"));
  EXPECT_FALSE(calls().join(QLatin1Char(' ')).contains(QStringLiteral("batch(6)"))) << "no returns of 2013";

  // Gives client 1 a return of 2013, the one thing missing for the batch in the run before.
  db_->addType(5, 2013, QStringLiteral("GE"), 2, QStringLiteral("GE-2013-J"));
  db_->addReturn(5, 1);
  shell::PreviousYearTakeover();
  EXPECT_TRUE(calls().contains(QStringLiteral("batch(6) auto")));
  EXPECT_FALSE(shell::shellState().gAutoTakeover);
}

}  // namespace
}  // namespace mainwindow_tests
