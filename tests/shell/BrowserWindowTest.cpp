// The client and return browser over the fixture's client database.
#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "shell/BrowserHeader.h"
#include "shell/KennwortHash.h"
#include "shell/OtherParts.h"
#include "shell/Password.h"
#include "shell/PasswordBox.h"
#include "shell/CloseBoxWhileBrowsing.h"
#include "shell/frmAuswahlKanton.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/frmBlaettern.h"
#include "tests/shell/ClientWindowsFixture.h"
#include "tests/shell/ModalScript.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace shell_tests {
namespace {

using shell::frmBlaettern;
using testing_support::must;

// Ends each column's value in the SpaltenBreite and FilterGrid settings. It follows the last value
// too, so a plain split yields one empty piece more than there are columns.
const QString kSep(QChar(0xFF));

// Helpers that compare what the user sees with what the database holds. Column 2 carries the
// return id throughout, column 7 the name and column 12 the canton; the tests address them by
// these fixed numbers, so a moved column breaks them all.
class BrowserWindowTest : public ClientWindowsFixture {
 protected:
  // A row counts as shown only if neither the grid's own flag nor the table view hides it. Hidden
  // rows remain in rowCount(), so a loop that skips this check sees filtered returns as well.
  static QStringList visible(const frmBlaettern& browser) {
    QStringList ids;
    for (int r = 0; r < browser.grid().rowCount(); ++r)
      if (!browser.grid().isHidden(r) && !browser.Grid1().isRowHidden(r)) ids << browser.grid().cell(r, 2);
    // Sorting as text frees the result from the row order, which follows the search column.
    // Expected lists must therefore be written in text order.
    ids.sort();
    return ids;
  }
  // The title with the count and, for a filtered list, the note and the columns that filter it
  // ("Kanton: GE").
  static QString caption(int count, const QString& filters = {}) {
    // With the German texts, caption(4, "Kanton: GE") gives "Steuerpflichtige (4
    // Steuererklärungen) **Filter gesetzt** (Kanton: GE)", and caption(1) gives "Steuerpflichtige
    // (1 Steuererklärung)". A count of 0 takes the plural.
    QString c = text("Steuerpflichtige") + " (" + QString::number(count) + " " +
                (count == 1 ? text("Steuererklärung") : text("Steuererklärungen")) + ")";
    if (!filters.isEmpty()) c += " **" + text("Filter gesetzt") + "** (" + filters + ")";
    return c;
  }
  // Takes the column's name from the grid itself, so the expected title follows the caption on
  // display instead of a fixed word.
  static QString filterOf(const frmBlaettern& browser, int column) {
    return browser.grid().caption(column) + QStringLiteral(": ") + browser.grid().filter(column);
  }
  // A return missing from the grid is a fatal failure, but the ASSERT leaves only this helper: the
  // calling test runs on with the row that was current before.
  static void select(frmBlaettern& browser, std::int32_t returnId) {
    const std::optional<int> row = browser.grid().rowOfReturn(QString::number(returnId));
    ASSERT_TRUE(row);
    browser.setCurrentRow(*row);
  }
  // Asks the database and not the grid, so a deletion can be checked apart from the list's
  // refresh.
  qint64 returns(std::int32_t id) {
    return count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id});
  }
};

// Unfiltered, the list holds five returns, as the next test shows. The GE filter drops return 16,
// which leaves the count at 4 and adds the note to the title.
TEST_F(BrowserWindowTest, FirstUseShowsTheBuildsCantonWithTheFilterNote) {
  frmBlaettern browser;
  EXPECT_EQ(browser.grid().searchColumn(), 12);
  EXPECT_EQ(browser.grid().filter(12), "GE");
  EXPECT_EQ(visible(browser), (QStringList{"12", "13", "14", "18"}));
  EXPECT_EQ(browser.AnzahlSt, 4);
  EXPECT_EQ(browser.windowTitle(), caption(4, filterOf(browser, 12)));
  EXPECT_TRUE(browser.windowTitle().endsWith(" (" + text("Kanton") + ": GE)")) << browser.windowTitle().toStdString();
  EXPECT_EQ(browser.cmboJahr().currentText(), "2014");
  // The id column is hidden from the user but stays readable through the grid, which visible()
  // depends on.
  EXPECT_TRUE(browser.Grid1().isColumnHidden(2));
  EXPECT_TRUE(browser.Grid1().isColumnHidden(11));
  EXPECT_FALSE(browser.Grid1().isColumnHidden(12));
  EXPECT_EQ(clients::gHighestClientNo(), 1007);
  screenshot(browser, QStringLiteral("browser"));
}

// Both cases would leave no row on show. Instead of an empty list the browser puts every column
// from 3 on back to the entry for all, and the title loses its filter note.
TEST_F(BrowserWindowTest, WithoutAReturnOfTheFilterEveryFilterResets) {
  struct Case {
    const char* name;
    const char* settingName;
    QString value;
  };
  // One saved value per column, each followed by the separator: columns 0 to 2 stay empty, column
  // 7 asks for a name that no return has, and the others get the entry for all.
  QString filterRow;
  for (int c = 0; c < clients::kBrowserColumns; ++c)
    filterRow += (c == 7 ? QStringLiteral("Nobody") : c >= 3 ? clients::AllEntry() : QString()) + kSep;
  const Case cases[] = {{"no return of the remembered canton", "Filter", QStringLiteral("VS")},
                        {"a saved filter that leaves nothing", "FilterGrid", filterRow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closing a browser stores its filters, so what the round before left must go first.
    // FilterGrid is emptied before the case's own value is written because the second case writes
    // that same setting.
    clients::returnContext().gLastFilterText.clear();
    setSetting("FilterGrid", QString());
    setSetting(c.settingName, c.value);
    frmBlaettern browser;
    EXPECT_EQ(visible(browser), (QStringList{"12", "13", "14", "16", "18"}));
    for (int col = 3; col < clients::kBrowserColumns; ++col) EXPECT_EQ(browser.grid().filter(col), clients::AllEntry());
    EXPECT_EQ(browser.windowTitle(), caption(5));
    browser.reject();
  }
}

TEST_F(BrowserWindowTest, ChoosingAFilterValueAndTheSearchColumn) {
  frmBlaettern browser;
  browser.chooseFilter(12, clients::AllEntry());
  EXPECT_EQ(visible(browser).size(), 5);
  // Building the list of a column's values also makes that column the search column, which the
  // next check relies on.
  const QStringList items = browser.BuildFilterList(13);
  EXPECT_EQ(browser.grid().searchColumn(), 13);
  EXPECT_TRUE(items.contains(QString::fromUtf8("Sociétés 2014")));
  browser.chooseFilter(13, QString::fromUtf8("Sociétés 2014"));
  EXPECT_EQ(visible(browser), (QStringList{"12", "14"}));
  EXPECT_EQ(browser.windowTitle(), caption(2, filterOf(browser, 13)));
  // One return left is counted in the singular.
  const std::optional<int> row = browser.grid().rowOfReturn(QStringLiteral("12"));
  ASSERT_TRUE(row);
  // Filters of several columns work together: column 13 has left returns 12 and 14, and the name
  // of return 12 in column 7 narrows these two to one.
  browser.chooseFilter(7, browser.grid().cell(*row, 7));
  EXPECT_EQ(visible(browser), QStringList{"12"});
  EXPECT_TRUE(browser.windowTitle().contains(QStringLiteral(" (1 ") + text("Steuererklärung") + QStringLiteral(")")))
      << browser.windowTitle().toStdString();
  browser.chooseFilter(7, clients::AllEntry());

  // This text belongs to the old search column; changing the column has to empty the box, or it
  // would stand there as a search in the wrong column.
  browser.txtSuche().setText(QStringLiteral("xyz"));
  browser.Combo1().setCurrentIndex(browser.Combo1().findData(7));
  // Setting the index from code does not raise the combo box's activated signal, which Qt sends
  // for user input only, so the handler is called directly.
  browser.Combo1_Click();
  EXPECT_EQ(browser.txtSuche().text(), "");
  EXPECT_EQ(browser.grid().searchColumn(), 7);
  // The search column is saved at once, not only when the browser closes.
  EXPECT_EQ(setting("Kurz_Nr"), "7");
  browser.chooseFilter(13, clients::AllEntry());
  QStringList names;
  // Reads every row, hidden or not, so the order is checked over the whole grid.
  for (int r = 0; r < browser.grid().rowCount(); ++r) names << browser.grid().cell(r, 7);
  QStringList sorted = names;
  // The expected order ignores case, so a name in small letters is not pushed behind those in
  // capitals.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(names, sorted);
  // The search runs while the user types and ignores case: the small letters "ex" make "Export SA"
  // the current row.
  QTest::keyClicks(&browser.txtSuche(), QStringLiteral("ex"));
  ASSERT_GE(browser.currentRow(), 0);
  EXPECT_EQ(browser.grid().cell(browser.currentRow(), 7), "Export SA");
}

TEST_F(BrowserWindowTest, ADoubleClickOnARowContinuesOnACaptionItOnlySorts) {
  frmBlaettern browser;
  // The header's positions are read below, so the window needs a size, has to be shown and must
  // have handled its pending events first.
  browser.resize(1200, 600);
  browser.show();
  QApplication::processEvents();
  QHeaderView& header = *browser.Grid1().horizontalHeader();
  const int x = header.sectionViewportPosition(7) + 5;
  // Aims 5 pixels into the section of column 7, at three quarters of the header's height. The
  // position comes from the header, so it holds whatever widths the columns before it have.
  QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, header.height() * 3 / 4));
  EXPECT_EQ(browser.grid().searchColumn(), 7);
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(clients::returnContext().gStammdatenModus, "");

  select(browser, kAssociation);
  // The signal is sent directly, so the row need not be scrolled into view for a real click.
  emit browser.Grid1().doubleClicked(browser.grid().index(browser.currentRow(), 7));
  EXPECT_FALSE(browser.isVisible());
  EXPECT_EQ(clients::returnContext().gStammdatenModus, "Weiter");
  EXPECT_EQ(clients::returnContext().gOpenReturnId, "13");
}

TEST_F(BrowserWindowTest, ClosingStoresTheStateInTheSettings) {
  frmBlaettern browser;
  browser.Grid1().horizontalHeader()->resizeSection(5, 1);
  select(browser, kAssociation);
  browser.reject();
  EXPECT_EQ(setting("Kurz_Nr"), "12");
  // The canton setting holds the entry for all although GE filters the list; the filter itself is
  // kept in FilterGrid, at place 12.
  EXPECT_EQ(setting("Kanton"), clients::AllEntry());
  // Skipping empty parts drops the piece behind the last separator, so exactly one width per
  // column is left.
  const QStringList widths = setting("SpaltenBreite").split(kSep, Qt::SkipEmptyParts);
  ASSERT_EQ(widths.size(), clients::kBrowserColumns);
  // Column 5 was narrowed to 1 and the hidden columns report a size of 0, yet no stored width is
  // below 50. A column can thus not come back too narrow to be seen.
  for (const QString& w : widths) EXPECT_GE(w.toInt(), 50);
  const QStringList filters = setting("FilterGrid").split(kSep);
  ASSERT_EQ(filters.size(), clients::kBrowserColumns + 1);
  EXPECT_EQ(filters.at(12), "GE");
  EXPECT_EQ(clients::returnContext().gLastReturnId, "13");
  EXPECT_EQ(clients::returnContext().gLastClientId, "2");
}

TEST_F(BrowserWindowTest, AnEmptyListAsksToChooseAndNewOpensTheDialogForANewClient) {
  must(kundeDb().execute(QStringLiteral("DELETE FROM A_Frist")));
  must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV")));
  frmBlaettern browser;
  EXPECT_EQ(browser.AnzahlSt, 0);
  // Answers are queued before the call that asks for them, since the message box takes its answer
  // from this list while the click is still being handled.
  dialogs().msgBoxAnswers.push_back(1);
  browser.cmdOKEnd_Click(frmBlaettern::btnWeiter);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Sie müssen zuerst eine Steuererklärung auswählen."));
  QString mode;
  bool optionsHidden = false;
  // The button call returns only once the dialog it opens has closed. The script must therefore be
  // set up beforehand and has to end with the cancel click, or the test would hang.
  ModalScript script;
  script.then<shell::frmAuswahlKanton>([&](shell::frmAuswahlKanton& d) {
    mode = clients::returnContext().gStammdatenModus;
    optionsHidden = d.optAuswahl(1).isHidden() && d.optAuswahl(2).isHidden();
    d.btnAbbrechen().click();
  });
  browser.cmdOKEnd_Click(frmBlaettern::btnNeu);
  EXPECT_EQ(mode, "New");
  EXPECT_TRUE(optionsHidden);
}

TEST_F(BrowserWindowTest, NeukundenOpensTheNewClientDialogAtActivation) {
  bool opened = false;
  ModalScript script;
  script.then<shell::frmAuswahlKanton>([&](shell::frmAuswahlKanton& d) {
    opened = true;
    d.btnAbbrechen().click();
  });
  // Steps run in the order they were added: first the dialog that activation opens, then the
  // browser beneath it. Without this second step exec() would never return.
  script.then<frmBlaettern>([](frmBlaettern& b) { b.reject(); });
  // The mode has to stand before the browser is shown, because the first activation acts on it.
  clients::returnContext().gStammdatenModus = QStringLiteral("Create");
  frmBlaettern browser;
  browser.exec();
  EXPECT_TRUE(opened);
}

TEST_F(BrowserWindowTest, EveryActivationFocusesTheSearchBoxWhichSelectsItsTextWhenClicked) {
  frmBlaettern browser;
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
  QApplication::processEvents();
  EXPECT_TRUE(browser.txtSuche().hasFocus());

  // Moves the focus away from the search box. Left alone, Qt gives a reactivated window the focus
  // widget it had, here the grid, so the check below proves that the browser sets the focus
  // itself.
  browser.Grid1().setFocus();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  browser.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
  QApplication::processEvents();
  EXPECT_TRUE(browser.txtSuche().hasFocus()) << "the second activation too";

  browser.Grid1().setFocus();
  browser.txtSuche().setText(QStringLiteral("Muster"));
  // A click normally just places the cursor; here it has to select the whole text, so that typing
  // replaces the old search.
  QTest::mouseClick(&browser.txtSuche(), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_TRUE(browser.txtSuche().hasFocus());
  EXPECT_EQ(browser.txtSuche().selectedText(), QStringLiteral("Muster"));
  browser.reject();
}

TEST_F(BrowserWindowTest, DeletingAsksAndTakesOnlyWhatTheAnswersAllow) {
  // Gives only return 12 a password, stored as an enciphered hash. The association's return has
  // none, so its deletions below meet no password dialog.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Password = ? WHERE SteuerPfVlID = 12"),
                         {core::fnEnDeCr(shell::MakeKennwortHashWith(QStringLiteral("geheim"), 1000))}));
  frmBlaettern browser;
  {
    SCOPED_TRACE("a wrong return password");
    select(browser, kCompany);
    ModalScript script;
    script.then<shell::Password>([](shell::Password& d) {
      QTest::keyClicks(&d.txtPasswort(), QStringLiteral("falsch"));
      d.btnOK().click();
    });
    dialogs().msgBoxAnswers.push_back(1);
    browser.cmdOKEnd_Click(frmBlaettern::btnLoeschen);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, text("Sie haben nicht das richtige Password eingegeben!"));
    // The password comes before the confirmation: after a wrong one the question is not even
    // asked, and the return stays in the database.
    EXPECT_TRUE(dialogs().rtfMessages.empty());
    EXPECT_EQ(returns(kCompany), 1);
  }
  {
    SCOPED_TRACE("Sicher answered No");
    select(browser, kAssociation);
    // The answer 7 is No, as the trace says: the row has to survive both in the table and in the
    // grid.
    dialogs().rtfAnswers.push_back(7);
    browser.cmdOKEnd_Click(frmBlaettern::btnLoeschen);
    ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
    EXPECT_EQ(dialogs().rtfMessages[0].fileName, "Sicher.rtf");
    EXPECT_EQ(returns(kAssociation), 1);
    EXPECT_TRUE(browser.grid().rowOfReturn(QStringLiteral("13")).has_value());
  }
  {
    SCOPED_TRACE("Yes deletes the client's only return");
    select(browser, kAssociation);
    dialogs().rtfAnswers.push_back(6);
    browser.cmdOKEnd_Click(frmBlaettern::btnLoeschen);
    EXPECT_EQ(returns(kAssociation), 0);
    // The client's record goes with its last return, so no client is left without one.
    EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl WHERE SteuerPflID = 2")), 0);
    EXPECT_FALSE(browser.grid().rowOfReturn(QStringLiteral("13")).has_value());
    EXPECT_EQ(browser.AnzahlSt, 3);
    // The deleted return must not remain noted as the open one, or later steps would work on an id
    // that no longer exists.
    EXPECT_EQ(clients::returnContext().gOpenReturnId, "");
    EXPECT_EQ(browser.windowTitle(), caption(3, filterOf(browser, 12)));
  }
}

TEST_F(BrowserWindowTest, TheNewRowOfASaveIsAppendedAndCounted) {
  frmBlaettern browser;
  // Counting and appending are two calls: this one raises the count from 4 to 5, the next one adds
  // the row and makes it current. Both reach the open window through clients::browser().
  clients::browser().addToCount();
  clients::browser().appendCurrentRow({"", "9", "99", "1099", "", "", "", "Neu SA"});
  EXPECT_EQ(browser.AnzahlSt, 5);
  ASSERT_GE(browser.currentRow(), 0);
  EXPECT_EQ(browser.grid().cell(browser.currentRow(), 2), "99");
  EXPECT_EQ(browser.grid().cell(browser.currentRow(), 7), "Neu SA");
  browser.reject();
  // Closed, the browser no longer receives rows.
  clients::browser().appendCurrentRow({"", "9", "98"});
}

}  // namespace
}  // namespace shell_tests

namespace shell_tests {
namespace {

// Stands in for the program's other parts and notes each step it is asked for. It only points at
// the test's list, so that list has to be alive whenever a step is called.
class RecordingParts final : public shell::OtherParts {
 public:
  QStringList* calls;
  explicit RecordingParts(QStringList& log) : calls(&log) {}
  void GotoAssistantStep(const QString& key, bool, bool) override { *calls << QStringLiteral("step ") + key; }
};

class RecordingPrintClicks final : public shell::PrintTargets {
 public:
  QStringList* calls;
  explicit RecordingPrintClicks(QStringList& log) : calls(&log) {}
  // The two prefixes keep a request for the dialog apart from a direct print command, so the log
  // shows which of the two ways was taken.
  void ShowPrintDialog(const QString& dialog) override { *calls << QStringLiteral("dialog ") + dialog; }
  void PrintModeClick(const QString& command) override { *calls << QStringLiteral("print ") + command; }
};

TEST_F(BrowserWindowTest, PrintOpensTheReturnAndItsMenuHandsTheCommandOnAndCloses) {
  QStringList calls;
  shell::setPrintTargets(std::make_unique<RecordingPrintClicks>(calls));
  frmBlaettern browser;
  browser.show();
  select(browser, kAssociation);
  browser.cmdOKEnd_Click(frmBlaettern::btnDrucken);
  EXPECT_EQ(clients::returnContext().gOpenReturnId, "13");
  // The menu is a child of the browser and is found by its object name, as are its actions;
  // renaming either breaks this lookup.
  auto* menu = browser.findChild<QMenu*>(QStringLiteral("Druckmodus"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  // Both heights are screen coordinates, hence the mapping of the button's corner. The menu may
  // open anywhere from the button's upper edge down.
  EXPECT_GE(menu->pos().y(), browser.button(frmBlaettern::btnDrucken).mapToGlobal(QPoint(0, 0)).y());
  menu->findChild<QAction*>(QStringLiteral("mnuPDF"))->trigger();
  EXPECT_EQ(calls, QStringList{"print PDF"});
  EXPECT_FALSE(browser.isVisible());
  // A print run keeps the return open for the print service.
  EXPECT_EQ(clients::returnContext().gOpenReturnId, "13");
  shell::setPrintTargets(nullptr);
}

// The recorder leaves FB unset, so no page counts as opened: the browser keeps its row and reads
// it again after the step.
TEST_F(BrowserWindowTest, AddressOpensTheMasterDataStepAndRefreshesTheRow) {
  QStringList calls;
  shell::setOtherParts(std::make_unique<RecordingParts>(calls));
  frmBlaettern browser;
  select(browser, kAssociation);
  browser.cmdOKEnd_Click(frmBlaettern::btnAdresse);
  EXPECT_EQ(calls, QStringList{"step S|KUNDENSTAMM"});
  EXPECT_EQ(browser.grid().cell(browser.currentRow(), 14), "Meyrin");
  shell::setOtherParts(nullptr);
}

// "zur Steuererklärung" of the master-data step opens the return's page.
class PageOpeningParts final : public shell::OtherParts {
 public:
  // Setting FB is how a step reports that a page was opened. The browser looks at it after the
  // step returns and then closes with Accepted.
  void GotoAssistantStep(const QString&, bool, bool) override { core::gProjekt().FB = true; }
};

TEST_F(BrowserWindowTest, AddressGoingOnToTheReturnClosesTheBrowserAndTheMainWindowTakesTheFront) {
  shell::setOtherParts(std::make_unique<PageOpeningParts>());
  core::runState().gStartState = 2;  // the start work has run
  shell::Menu_Mdi& main = shell::menuMdi();
  main.show();
  {  // the browser is the main window's child: it goes first
    frmBlaettern browser(&main);
    ModalScript script;
    script.then<frmBlaettern>([](frmBlaettern& shown) {
      EXPECT_EQ(QApplication::activeModalWidget(), &shown);
      select(shown, kAssociation);
      shown.cmdOKEnd_Click(frmBlaettern::btnAdresse);
    });
    EXPECT_EQ(browser.exec(), QDialog::Accepted);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing stands over the page";
    // The window system activates the main window with a delay, so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    EXPECT_EQ(clients::returnContext().gOpenReturnId, QString::number(kAssociation)) << "the return stays open for its page";

    // Without a page opened (the master data closed with "Zurück") the browser stays.
    core::gProjekt().FB = false;
    QStringList calls;
    // Replaces the parts that open a page with ones that only log, so FB stays false and the same
    // button must leave the browser open.
    shell::setOtherParts(std::make_unique<RecordingParts>(calls));
    browser.show();
    browser.cmdOKEnd_Click(frmBlaettern::btnAdresse);
    EXPECT_TRUE(browser.isVisible());
    browser.reject();
  }
  shell::unloadMenuMdi();
  shell::setOtherParts(nullptr);
}

// The main window's close box while the browser is open (the window system asks the blocked
// main window to close): the browser closes and then the main window is asked to close; a
// request for another window leaves the browser.
TEST_F(BrowserWindowTest, TheMainWindowsCloseBoxClosesTheBrowserAndThenTheMainWindow) {
  // Records the main window's close instead of ending the program.
  struct CloseWatch final : QObject {
    bool asked = false;
    bool browserGone = false;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Close) return false;
      asked = true;
      // Notes the browser's state at the moment of the request, which is what proves the order;
      // looked at after the test's exec() it would be gone in either case.
      browserGone = frmBlaettern::loaded() == nullptr || !frmBlaettern::loaded()->isVisible();
      // Ignoring the event and returning true keeps it from the main window, which thus stays open
      // for the rest of the test.
      event->ignore();
      return true;
    }
  } watch;
  core::runState().gStartState = 2;
  shell::Menu_Mdi& main = shell::menuMdi();
  main.show();
  // windowHandle(), used in the script, is null until the main window has its native window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  main.installEventFilter(&watch);
  {
    frmBlaettern browser(&main);
    ModalScript script;
    bool stayedForAnotherWindow = false;
    script.then<frmBlaettern>([&](frmBlaettern& shown) {
      QWindow other;
      shell::CloseRequestedWhileBlocked(other);
      // Gives a close that was wrongly queued the chance to arrive before the check that nothing
      // happened.
      QApplication::processEvents();
      stayedForAnotherWindow = shown.isVisible() && !watch.asked;
      shell::CloseRequestedWhileBlocked(*main.windowHandle());
    });
    EXPECT_EQ(browser.exec(), QDialog::Rejected);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(stayedForAnotherWindow);
    // The main window's request arrives only after the browser's exec() has ended, so it is waited
    // for.
    QTRY_VERIFY(watch.asked);
    EXPECT_TRUE(watch.browserGone) << "the browser closes first";
  }
  // Taken off before the unloading, so the watch plays no part in it.
  main.removeEventFilter(&watch);
  shell::unloadMenuMdi();
}

// The tax computation's page opens.
class ComputationCanton final : public core::CantonLayer {
 public:
  // Reports an opened page through FB, just as PageOpeningParts does, so the computation's button
  // takes the same way out of the browser.
  std::optional<QString> SteuerberechnungFormKey(std::int16_t) override {
    core::gProjekt().FB = true;
    return QString();
  }
};

TEST_F(BrowserWindowTest, TheTaxComputationClosesTheBrowserOnceItsPageIsOpen) {
  // The layer in use is handed back by the call and put in again at the end; otherwise the tests
  // that follow would run with this one.
  auto previous = core::setCantonLayer(std::make_unique<ComputationCanton>());
  core::runState().gStartState = 2;
  shell::Menu_Mdi& main = shell::menuMdi();
  main.show();
  {  // the browser is the main window's child: it goes first
    frmBlaettern browser(&main);
    ModalScript script;
    script.then<frmBlaettern>([](frmBlaettern& shown) {
      select(shown, kAssociation);
      shown.cmdOKEnd_Click(frmBlaettern::btnSteuerberechnung);
    });
    EXPECT_EQ(browser.exec(), QDialog::Accepted);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
  }
  shell::unloadMenuMdi();
  core::setCantonLayer(std::move(previous));
}

// The browser over the demo data folder's client database.
TEST_F(BrowserWindowTest, TheDemoDataListsItsGenevaReturns) {
  core::gKundeDB().reset();
  core::gKundeDB() = must(demodata::createDemoClientDb(dir() + QStringLiteral("demo.MDB")));
  frmBlaettern browser;
  // Only asks for some returns, so the demo data can grow or shrink without a change here.
  EXPECT_GT(browser.AnzahlSt, 0);
  EXPECT_EQ(browser.grid().filter(12), "GE");
  browser.resize(1250, 700);
  screenshot(browser, QStringLiteral("browser-demo"));
  browser.reject();
}

}  // namespace
}  // namespace shell_tests
