// The installer's windows offscreen: start-up texts, the canton selection, the abort question
// and the finish page. FISKARO_SCREENSHOTS names a folder for pictures of them.
#include "setup/frmAbbrechen.h"
#include "setup/frmFertig.h"
#include "setup/frmFiskaroUpdate.h"
#include "setup/frmSelectKanton.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/ScopedEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace setup_tests {
namespace {

// Each test gets a window that is built but not started, over a ready installation and package.
// Tests change files, settings or answers first and then call window.start(), because the start
// acts on what it finds at that moment.
class InstallerWindowsTest : public SetupFixture {
 protected:
  // The base SetUp must run first: it creates the folders and the language file that the window's
  // texts come from. The rest describes one installed program, legal year 2015 for GE, and a
  // package with a single copy line, so a complete run ends with UPDATE15J.TXT in the program
  // folder.
  void SetUp() override {
    SetupFixture::SetUp();
    store().setValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Pfad_J"), programFolder());
    store().setValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("DB_Pfad_J"), dataFolder());
    // The start check depends on this file. AFailedCheckEndsTheInstallerAfterTheMessage removes it
    // and gets an end code of 1, and the selection test sees canton 7 (GE) as installed because of
    // it.
    writeFile(QStringLiteral("program/PGMS/FISKJGE15"), "#!");
    writeParameters(QStringLiteral("GE"));
    writePackageFile(QStringLiteral("p/UPDATE15J.TXT"), QStringLiteral("15.1"));
    writeOrders({QStringLiteral("copy\t[Pfad_J]\t\\p\tUPDATE15J.TXT")});
    // The code is stored rather than checked here, so a test can tell "not ended yet" (empty) from
    // an end with 0 or 1.
    QObject::connect(&window, &setup::frmFiskaroUpdate::ended, [this](int code) { ended = code; });
  }

  // Acts on the modal question as soon as it shows.
  static void whenQuestionShows(std::function<void(setup::frmAbbrechen&)> act) {
    // Call this before the click or close that opens the question. That call blocks in the
    // dialog's own event loop, and the zero timer fires inside that loop, when the question is the
    // active modal widget. A line placed after the click would run only once the question is gone.
    QTimer::singleShot(0, [act] {
      auto* question = qobject_cast<setup::frmAbbrechen*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      act(*question);
    });
  }

  // Does nothing unless the variable names a folder, so ordinary runs write no files. Pending
  // events are handled before the grab so that layout and painting are up to date in the picture.
  void screenshot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QStringLiteral("/setup-") + name + QStringLiteral(".png"));
  }

  // Declared before the window because members are built in order: the German locale must stand
  // when the window is constructed, or the texts expected below would depend on the machine.
  testing_support::ScopedEnv language_{"LC_ALL", QByteArray("de_CH.UTF-8")};
  setup::frmFiskaroUpdate window{package, setup::RunWaits{std::chrono::milliseconds(100), std::chrono::milliseconds(0)}};
  std::optional<int> ended;
};

// Follows one complete installation: start texts, a progress state set by hand, the run started by
// the timer, the finish page, and the end code 0 after its button.
TEST_F(InstallerWindowsTest, TheMainWindowShowsTheStartTextsAndRunsAtTheTimersTick) {
  window.start();
  EXPECT_TRUE(window.isVisible());
  // The title comes from the parameters (2015, J) and the language file. The fixture gives each
  // text its own key in angle brackets, so an expected "<Abbrechen>" proves both the key and the
  // language; a French text would read "<AbbrechenF>".
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Fiskaro 2015 - <Jur2Text> <Installation>"));
  EXPECT_EQ(window.Label1().text(), QStringLiteral("<Aktualisierung>"));
  EXPECT_TRUE(window.Label1().font().bold());
  EXPECT_EQ(window.Label2().text(), QStringLiteral("<AktualisierungText>"));
  // The texts here look like tags themselves. With Qt's automatic format a label may take such a
  // text for rich text and not draw it literally.
  EXPECT_EQ(window.Label2().textFormat(), Qt::PlainText) << "package texts draw no markup";
  EXPECT_EQ(window.Info().text(), QStringLiteral("<StartText>"));
  EXPECT_EQ(window.Prozent().text(), QStringLiteral("0 %"));
  EXPECT_EQ(window.cmdAbbrechen().text(), QStringLiteral("<Abbrechen>"));
  EXPECT_FALSE(window.balken().isVisible());
  EXPECT_TRUE(window.Timer1().isActive());
  EXPECT_EQ(window.Timer1().interval(), 1000);

  // Mid-run, as the run leaves the window after half its lines.
  window.showInfo(QStringLiteral("UPDATE15J.TXT"));
  window.showProgress(QStringLiteral("50 %"), setup::kBarFullTwips / 2, true);
  EXPECT_TRUE(window.balken().isVisible());
  // The bar is given in twips but drawn in pixels, as a share of its parent's width. Half of
  // kBarFullTwips must come out near half the parent; 3 pixels allow for rounding.
  EXPECT_NEAR(window.balken().width(), window.balken().parentWidget()->width() / 2, 3);
  screenshot(window, QStringLiteral("main-mid-run"));

  // Waiting here also drives the event loop, without which Timer1 would never tick. The limit of
  // 5000 ms covers the 1000 ms interval plus the run itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.finishPage() != nullptr; }, 5000));
  EXPECT_EQ(read(programFolder() + QStringLiteral("/UPDATE15J.TXT")), "15.1");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Prozent().text(), QStringLiteral("100 %"));
  setup::frmFertig& finish = *window.finishPage();
  EXPECT_TRUE(finish.isVisible());
  EXPECT_EQ(finish.windowTitle(), window.windowTitle());
  EXPECT_EQ(finish.Label1().text(), QStringLiteral("<Erfolgsmeldung>"));
  EXPECT_TRUE(finish.Label1().font().bold());
  EXPECT_GT(finish.Label1().font().pointSizeF(), finish.Label2().font().pointSizeF());
  EXPECT_FALSE(finish.cmdZurueck().isEnabled());
  EXPECT_FALSE(finish.cmdAbbrechen().isEnabled());
  EXPECT_EQ(finish.cmdFertigstellen().text(), QStringLiteral("<Fertigstellen>"));
  screenshot(finish, QStringLiteral("finish"));
  // Showing the finish page does not end the installer yet; the click below does, with 0.
  EXPECT_FALSE(ended);
  finish.cmdFertigstellen().click();
  EXPECT_EQ(ended, 0);
}

TEST_F(InstallerWindowsTest, InstalledCantonsAreGreyUntouchableAndChosen) {
  // Replaces the parameters from SetUp and so must come before start(). The fourth value,
  // FullInst=TRUE, together with CH leads to the canton selection instead of the main window.
  writeParameters(QStringLiteral("CH"), QStringLiteral("J"), QStringLiteral("2015"), QStringLiteral("TRUE"));
  window.start();
  ASSERT_NE(window.selection(), nullptr);
  setup::frmSelectKanton& selection = *window.selection();
  EXPECT_TRUE(selection.isVisible());
  EXPECT_FALSE(window.isVisible());
  // The run must not begin while cantons are still being chosen, so the timer starts only after
  // cmdWeiter.
  EXPECT_FALSE(window.Timer1().isActive());
  EXPECT_EQ(selection.windowTitle(), window.windowTitle());
  EXPECT_EQ(selection.Frame1().title(), QStringLiteral("<KantoneJ>"));
  EXPECT_EQ(selection.Label1().text(), QStringLiteral("<Modul>"));
  EXPECT_EQ(selection.Info(26).text(), QStringLiteral("FL"));
  // An installed canton is shown as partially checked and disabled: the user sees it but cannot
  // take it away.
  EXPECT_EQ(selection.CheckBox(7).checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(selection.CheckBox(7).isEnabled());
  // Three columns AG–GL, GR–SO, SZ–ZH, FL under the first.
  EXPECT_EQ(selection.CheckBox(26).x(), selection.CheckBox(0).x());
  // Nine boxes fill the first column (0 to 8), so 9 and 18 open the second and third. The third
  // ends with ZH at 25, and FL at 26 goes back below GL at 8.
  EXPECT_GT(selection.CheckBox(26).y(), selection.CheckBox(8).y());
  EXPECT_EQ(selection.CheckBox(9).y(), selection.CheckBox(0).y());
  EXPECT_GT(selection.CheckBox(9).x(), selection.CheckBox(0).x());
  EXPECT_GT(selection.CheckBox(18).x(), selection.CheckBox(9).x());
  screenshot(selection, QStringLiteral("selection"));

  // Both buttons change only the boxes the user may change: box 0 goes to checked and back, while
  // box 7 keeps its partial state through both clicks.
  selection.cmdSelectAll().click();
  EXPECT_EQ(selection.CheckBox(0).checkState(), Qt::Checked);
  EXPECT_EQ(selection.CheckBox(7).checkState(), Qt::PartiallyChecked);
  selection.cmdDeselectAll().click();
  EXPECT_EQ(selection.CheckBox(0).checkState(), Qt::Unchecked);
  EXPECT_EQ(selection.CheckBox(7).checkState(), Qt::PartiallyChecked);
  selection.CheckBox(25).setChecked(true);
  selection.cmdWeiter().click();
  EXPECT_FALSE(selection.isVisible());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.Timer1().isActive());
  const setup::KantonFlags& flags = window.installation().flags;
  EXPECT_TRUE(flags[7]);
  EXPECT_TRUE(flags[25]);
  // GE counts as chosen although its box is only partially checked, and ZH was ticked by hand. A
  // count of 2 shows that deselecting cleared the others.
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
}

TEST_F(InstallerWindowsTest, TheAbortQuestionEndsTheInstallerUnlessTheUserGoesOn) {
  window.start();
  // The question's event loop would also deliver timer ticks, so a run could start behind it. With
  // the timer stopped, only the answers decide what happens.
  window.Timer1().stop();
  whenQuestionShows([](setup::frmAbbrechen& question) {
    EXPECT_EQ(question.cmdFortsetzen().text(), QStringLiteral("<Fortsetzen>"));
    EXPECT_EQ(question.Label1().text(), QStringLiteral("<AbbruchText1>"));
    question.cmdFortsetzen().click();
  });
  window.cmdAbbrechen().click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(ended);

  whenQuestionShows([this](setup::frmAbbrechen& question) {
    screenshot(question, QStringLiteral("abort-question"));
    question.close();  // the title bar's button
  });
  // Closing the main window asks the same question as its button. Closing the question itself
  // counts as a yes to aborting, so the installer ends with 1.
  window.close();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(window.isVisible());
}

// Asks twice from the same selection: cmdFortsetzen leaves it open with no end code, cmdAbbruch
// ends with 1. The timer needs no stopping here because it is idle while the selection shows, and
// it must stay idle after the abort.
TEST_F(InstallerWindowsTest, CancellingTheSelectionAsksAndKeepsItOpenOnFortsetzen) {
  writeParameters(QStringLiteral("CH"), QStringLiteral("J"), QStringLiteral("2015"), QStringLiteral("TRUE"));
  window.start();
  setup::frmSelectKanton& selection = *window.selection();
  whenQuestionShows([](setup::frmAbbrechen& question) { question.cmdFortsetzen().click(); });
  selection.cmdAbbrechen().click();
  EXPECT_TRUE(selection.isVisible());
  EXPECT_FALSE(ended);
  whenQuestionShows([](setup::frmAbbrechen& question) { question.cmdAbbruch().click(); });
  selection.cmdAbbrechen().click();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(window.Timer1().isActive());
}

TEST_F(InstallerWindowsTest, AFailedCheckEndsTheInstallerAfterTheMessage) {
  QFile::remove(programFolder() + QStringLiteral("/PGMS/FISKJGE15"));
  // One answer is queued for the one message expected. The end code is already there when start()
  // returns, so no event loop is needed.
  dialogs().msgBoxAnswers = {1};
  window.start();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("critical"));
}

}  // namespace
}  // namespace setup_tests
