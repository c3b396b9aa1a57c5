// Opening, leaving and closing pages, clearing the return and the fitted zoom.
#include "core/Globals.h"
#include "forms/PageWindow.h"
#include "shell/Beiblaetter.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace mainwindow_tests {
namespace {

using shell::RunFormMenus;

// Each test starts with the main window already loaded and drives the shell functions directly.
// What the shell did is then read from the fixture's list of calls and from the global project,
// form and page state.
class PageLifecycleTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main = &loadMainWindow();
  }
  // Opens the return and the page and forgets the calls so far.
  void openPage(const QString& key) {
    // A return that is already open is kept, so a test may call this after openReturn(). After a
    // ClearAll the return is gone and is opened again here. The list of calls is emptied last, so
    // checks that follow see only what the test itself caused.
    if (!shell::hasOpenReturn()) openReturn();
    RunFormMenus(key);
    calls().clear();
  }
  // The list lookup matches whole entries, so the argument must be spelled exactly as recorded, as
  // in "GH,GHS". The answer covers the time since the calls were last cleared.
  static bool saved(const QString& form) {
    return calls().contains(QStringLiteral("ParentFormUpdate(%1)").arg(form));
  }
  // Points to the window that loadMainWindow() returned by reference; it is not deleted here.
  shell::Menu_Mdi* main = nullptr;
};

// Runs the same key twice without a return: first the browser yields nothing and the attempt ends
// quietly, then it yields client 42 and the page opens.
TEST_F(PageLifecycleTest, AFormChosenWithoutAReturnAsksTheBrowserFirst) {
  RunFormMenus(QStringLiteral("GHS GHA"));
  EXPECT_EQ(calls(), (QStringList{"showBrowser", "releaseReturn(0)"}));
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_FALSE(core::gProjekt().IsLoadingForm);

  calls().clear();
  // With this number the browser double hands back a client, which shows as KundeInit(42,0) in the
  // calls.
  parts->browserOpens = 42;
  RunFormMenus(QStringLiteral("GHS GHA"));
  // Only the first three calls are compared, because their order is the point: browser, then
  // client, then program switch. Later calls of the page opening are left open.
  EXPECT_EQ(calls().mid(0, 3), (QStringList{"showBrowser", "KundeInit(42,0)", "SwitchProgram(GHS GHA)"}));
  EXPECT_TRUE(core::gProjekt().FB);
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA"));
  EXPECT_FALSE(core::gProjekt().IsLoadingForm);
  EXPECT_FALSE(main->startWindowShown());
}

TEST_F(PageLifecycleTest, TheKeysThatOpenNothingOrNoPageWindow) {
  struct Case {
    const char* kanton;
    const char* key;
    bool switchAsked;
    bool page;
  };
  // The same key can end differently by canton. "LZA LZA" under GE does nothing at all, while
  // under NW it asks for the switch and ends on the page GHS GHA. "UJA UJA" and "IAS IAB" ask for
  // the switch but leave no page open.
  const Case cases[] = {{"GE", "LZA LZA", false, false}, {"NW", "LZA LZA", true, true},   {"BS", "LZA LZA", true, true},
                        {"NE", "XYZ LZA", false, false}, {"GE", "XYZ LZA", true, true},   {"GE", "UJA UJA", true, false},
                        {"GE", "IAS IAB", true, false},  {"GE", "XXX XXA", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " " + c.key);
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    // Gives each canton a main form file under its own name. QFile::copy never overwrites and
    // returns false when the target exists, so the GE rows, where source and target are the same
    // path, change nothing.
    QFile::copy(dir() + QStringLiteral("mmf/GE15GHA.MMF"), dir() + QStringLiteral("mmf/") + QLatin1String(c.kanton) + QStringLiteral("15GHA.MMF"));
    openReturn();
    calls().clear();
    RunFormMenus(QLatin1String(c.key));
    EXPECT_EQ(calls().contains(QStringLiteral("SwitchProgram(%1)").arg(QLatin1String(c.key))), c.switchAsked);
    EXPECT_EQ(core::gProjekt().FB, c.page);
    if (c.page) {
      EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA")) << "an unknown key opens the main form";
    }
    // The page has to close first, since ClearAll does nothing while one is open. Otherwise the
    // return of this round would still be there in the next.
    shell::CloseMainForm(false);
    shell::ClearAll(false);
  }
  openReturn();
  calls().clear();
  RunFormMenus(QStringLiteral("BBA BBA"));
  ASSERT_NE(shell::beiblaetterWindow(), nullptr);
  // The supplementary sheets count as the current page window although they are a window class of
  // their own, so FB is set and CloseMainForm closes them like a page.
  EXPECT_EQ(forms::currentPageWindow(), shell::beiblaetterWindow());
  EXPECT_TRUE(core::gProjekt().FB);
  shell::CloseMainForm(false);
  EXPECT_EQ(shell::beiblaetterWindow(), nullptr);
  EXPECT_FALSE(core::gProjekt().FB);
}

TEST_F(PageLifecycleTest, EscapeClosesTheSupplementarySheetsAsThePowerIconClosesAPage) {
  main->show();
  openPage(QStringLiteral("BBA BBA"));
  shell::Beiblaetter* sheets = shell::beiblaetterWindow();
  ASSERT_NE(sheets, nullptr);
  sheets->header(0).setFocus();
  QTest::keyClick(&sheets->header(0), Qt::Key_Escape);
  // Polls while events are processed, so a close that is carried out from the event loop is waited
  // for. From here on the pointer sheets must not be used, as its window may be gone.
  QTRY_VERIFY(shell::beiblaetterWindow() == nullptr);
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_TRUE(calls().contains(QStringLiteral("SaveCurrentStammdaten"))) << calls().join(' ').toStdString();
  EXPECT_TRUE(main->isVisible()) << "the program goes on";
  EXPECT_TRUE(main->startWindowShown());
}

TEST_F(PageLifecycleTest, LeavingAPageSavesItOnlyWhenItChanged) {
  openPage(QStringLiteral("GHS GHA"));
  // Unedited, the hand-over values as stored: nothing is saved.
  RunFormMenus(QStringLiteral("GHS GHB"));
  EXPECT_FALSE(saved(QStringLiteral("GH,GHS"))) << calls().join(' ').toStdString();
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHB"));

  // After an edit it is saved and the parent form updated.
  calls().clear();
  // Sets by hand the flag that an edit leaves behind; nothing is typed in this test.
  core::valueStore().gPageChanged = true;
  RunFormMenus(QStringLiteral("GHS GHA"));
  EXPECT_TRUE(saved(QStringLiteral("GH,GHS")));

  // A page only looked at stays as stored even where its hand-over value would differ; once
  // a value changed during the visit (a calculation's), the differing hand-over value saves it.
  calls().clear();
  // From now on the canton double builds a hand-over value that differs from the stored one. That
  // alone must not cause a save, which the next switch checks.
  canton->builtMainHandOver = QStringLiteral("1000") + QChar(0xFF);
  RunFormMenus(QStringLiteral("GHS GHB"));
  EXPECT_FALSE(saved(QStringLiteral("GH,GHS"))) << calls().join(' ').toStdString();
  // Writing one value while GHB is open is the change during the visit. The hand-over value still
  // differs as before, so this write is what makes the next switch save.
  core::GHVN()(1, 1) = QStringLiteral("1000");
  RunFormMenus(QStringLiteral("GHS GHA"));
  EXPECT_TRUE(saved(QStringLiteral("GH,GHS")));
  // Taken back so that the difference does not play into the checks on the other form below.
  canton->builtMainHandOver.clear();

  // Only looked at, neither the main form nor the page of another form is saved when left.
  calls().clear();
  // The main form must count as visited here. Otherwise the missing KantonWriteUebergabe(GH) below
  // would say nothing about an unchanged form being left unsaved.
  ASSERT_TRUE(forms::pageWindowState().gMainFormVisited);
  RunFormMenus(QStringLiteral("WSL WSA"));
  EXPECT_FALSE(calls().contains(QStringLiteral("KantonWriteUebergabe(GH)"))) << calls().join(' ').toStdString();
  EXPECT_FALSE(core::valueStore().gPageChanged) << "a page just opened is unchanged";
  calls().clear();
  RunFormMenus(QStringLiteral("WSL WSB"));
  EXPECT_FALSE(saved(QStringLiteral("WS,WSL"))) << calls().join(' ').toStdString();

  // A page that changed the main form's values stores the main form before another form opens.
  calls().clear();
  // The flag is set by hand while a page of WSL is open. The check is on the flag going back to
  // false, not on a certain call.
  core::valueStore().gMainFormChanged = true;
  RunFormMenus(QStringLiteral("WSL WSA"));
  EXPECT_FALSE(core::valueStore().gMainFormChanged) << "stored: " << calls().join(' ').toStdString();
}

TEST_F(PageLifecycleTest, TheSwitchAndErrorsLeaveNoPageLoading) {
  openReturn();
  // The program switch is refused after the return was opened. No page may open, and IsLoadingForm
  // must be false again although the loading never came to its end.
  parts->switchAnswer = false;
  RunFormMenus(QStringLiteral("GHS GHA"));
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_FALSE(shell::hasOpenReturn()) << "the return is forgotten";
  EXPECT_FALSE(core::gProjekt().IsLoadingForm);
}

TEST_F(PageLifecycleTest, TheHistoryRecordsEveryPageOnce) {
  openPage(QStringLiteral("GHS GHA"));
  RunFormMenus(QStringLiteral("GHS GHA"));
  ASSERT_EQ(main->history().rows().size(), 1u);
  const QString caption = main->history().rows().front().caption;
  // Opening the same page a second time adds no row. A history text is made of the caption, the
  // key and a third part, separated by tabs.
  EXPECT_EQ(main->history().texts(), QStringList{caption + QStringLiteral("\tGHS GHA\t1")});
  RunFormMenus(QStringLiteral("GHS GHB"));
  EXPECT_EQ(main->cmboHistory().count(), 2);
  EXPECT_TRUE(main->cmboHistory().isEnabled());
  // Tool 12 steps back from GHB to GHA and tool 14 steps forward again. Tool 14 has to be enabled
  // after the step back, which is checked before it is clicked.
  main->Tool_Click(12);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA"));
  EXPECT_EQ(main->history().rows().size(), 2u) << "going back keeps the rows";
  EXPECT_TRUE(main->Tool(14).isEnabled());
  main->Tool_Click(14);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHB"));

  // The history belongs to the return: once the page is closed and ClearAll has run, both the rows
  // and the combo box are empty.
  shell::CloseMainForm(false);
  shell::ClearAll(false);
  EXPECT_TRUE(main->history().rows().empty());
  EXPECT_EQ(main->cmboHistory().count(), 0);
}

TEST_F(PageLifecycleTest, ClearAllAndRunForm) {
  openPage(QStringLiteral("GHS GHA"));
  // Both barcode values are filled so that their being empty at the end proves that they were
  // cleared.
  forms::pageGlobals().gBarcodeFile = QStringLiteral("barcode.fisk");
  forms::pageGlobals().gBarcodeData = QByteArrayLiteral("data");
  shell::ClearAll(false);
  EXPECT_TRUE(calls().isEmpty()) << "nothing happens while a page is open";
  EXPECT_TRUE(shell::hasOpenReturn());

  bool shown = false;
  // With true as the second argument the callback runs while the page stays open, and the master
  // data is saved.
  shell::RunForm([&] {
    shown = true;
    EXPECT_TRUE(core::gProjekt().FB);
  }, true);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(core::gProjekt().FB);
  EXPECT_TRUE(calls().contains(QStringLiteral("StammdatenSpeichern()")));

  // With false the page is already closed when the callback runs, and the return is cleared as
  // well. FB is therefore checked inside the callback and again after it.
  shell::RunForm([&] { EXPECT_FALSE(core::gProjekt().FB); }, false);
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_FALSE(shell::hasOpenReturn());
  // The early ClearAll left the list empty, so both entries come from the two RunForm calls.
  EXPECT_EQ(calls().count(QStringLiteral("ClearAllKanton")), 2);
  EXPECT_TRUE(forms::pageGlobals().gBarcodeFile.isEmpty());
  EXPECT_TRUE(forms::pageGlobals().gBarcodeData.isEmpty());
  EXPECT_FALSE(forms::pageWindowState().gMainFormLoaded);
  EXPECT_FALSE(forms::pageWindowState().gMainFormVisited);
  EXPECT_FALSE(shell::menuState().current);
}

TEST_F(PageLifecycleTest, TheTaxComputationOpensByTheKindOfTheReturn) {
  testing_support::ReturnTypeDb db(dir());
  // The last letter of the type name decides: V leads to "IBS IVA" and K to "IBS IBA". A null key
  // stands for a kind that must not ask for any program switch.
  const std::pair<const char*, const char*> kinds[] = {{"GE-2014-J---V", "IBS IVA"}, {"GE-2014-J---L", nullptr},
                                                       {"GE-2014-J---A", nullptr},  {"GE-2014-J---K", "IBS IBA"}};
  int id = 10;
  for (const auto& [bez, key] : kinds) {
    SCOPED_TRACE(bez);
    db.addType(id, 2014, QStringLiteral("GE"), 2, QLatin1String(bez));
    // The return gets the id that was just added and the counter then moves on, so the kinds use
    // 10, 11, 12 and 13. It must be set before openReturn().
    core::gProjekt().STETyp = static_cast<std::int16_t>(id++);
    openReturn();
    calls().clear();
    shell::SteuerberechnungOeffnen();
    if (key) {
      EXPECT_TRUE(calls().contains(QStringLiteral("SwitchProgram(%1)").arg(QLatin1String(key))));
    } else {
      // The calls are joined into one text because a list lookup finds whole entries only. This
      // way a switch to any key would be noticed.
      EXPECT_FALSE(calls().join(' ').contains(QStringLiteral("SwitchProgram")));
    }
    shell::CloseMainForm(false);
    shell::ClearAll(false);
  }
}

TEST_F(PageLifecycleTest, AComputationWindowWithNoPageOpenClearsTheReturnAfterwards) {
  testing_support::ReturnTypeDb db(dir());
  db.addType(10, 2014, QStringLiteral("GE"), 2, QStringLiteral("GE-2014-J---R"));  // kind 4: no page
  // Must be the id given to addType above, or the return would not be of the kind under test.
  core::gProjekt().STETyp = 10;
  openReturn();
  calls().clear();
  shell::SteuerberechnungOeffnen();
  EXPECT_TRUE(calls().contains(QStringLiteral("SteuerberechnungFenster(4)"))) << calls().join(' ').toStdString();
  EXPECT_TRUE(calls().contains(QStringLiteral("ClearAllKanton")));
  EXPECT_FALSE(shell::hasOpenReturn());
  EXPECT_TRUE(core::gProjekt().Korporation);

  // With a page open the return stays.
  openPage(QStringLiteral("GHS GHA"));
  // openPage() opened a new return and emptied the calls, so the computation window found below is
  // the second one and not that of the first half.
  shell::SteuerberechnungOeffnen();
  EXPECT_TRUE(calls().contains(QStringLiteral("SteuerberechnungFenster(4)")));
  EXPECT_FALSE(calls().contains(QStringLiteral("ClearAllKanton")));
  EXPECT_TRUE(shell::hasOpenReturn());
}

TEST_F(PageLifecycleTest, TheRebuildOpensTheOpenPageAgain) {
  testing_support::ReturnTypeDb db(dir());
  db.addType(7, 2014, QStringLiteral("GE"), 2, QStringLiteral("GE-2014-J"));
  openPage(QStringLiteral("GHS GHA"));
  shell::RebuildMenusAndForms();
  EXPECT_TRUE(core::gProjekt().FB);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA"));
  // openPage() emptied the calls, so this reading of the form comes from the rebuild and not from
  // the first opening.
  EXPECT_TRUE(calls().contains(QStringLiteral("KantonLesen(GHS GH,AB--)")));
  EXPECT_TRUE(calls().contains(QStringLiteral("LoadUebergabeCache")));
  EXPECT_TRUE(main->updatesEnabled());
  EXPECT_FALSE(core::gProjekt().IsLoadingForm);

  // A failing step still lets the screen update again.
  core::setReturnTypeDb([]() -> platform::Database* { return nullptr; });
  shell::RebuildMenusAndForms();
  // A widget whose updates stay disabled no longer repaints, so the window would look frozen after
  // a failed rebuild.
  EXPECT_TRUE(main->updatesEnabled());
}

TEST(FNCalcPassendTest, TheZoomThatFitsTheWidth) {
  // At the same available width the zoom falls as the page gets wider, and the product stays
  // nearly equal: 210 * 234 = 49140 and 297 * 165 = 49005.
  EXPECT_EQ(shell::FNCalcPassendFor(210, 28800), 234);
  EXPECT_EQ(shell::FNCalcPassendFor(297, 28800), 165);
  // The first screen's work area: 1600 px at 96 dpi.
  EXPECT_EQ(shell::FNCalcPassend(210, true), 195);
  // The same relation holds for the screen: 210 * 195 = 40950 and 297 * 138 = 40986. For the width
  // 210 the second argument makes no difference here.
  EXPECT_EQ(shell::FNCalcPassend(297, true), 138);
  EXPECT_EQ(shell::FNCalcPassend(210, false), 195);
}

}  // namespace
}  // namespace mainwindow_tests
