/*
 * Runs the batch jobs of the browser window on a test client database and reads the result back
 * with SQL. The number in mbyteAktuellerTyp selects the job, a click on button 1 marks the rows
 * and a click on button 3 starts the job. A job works on the rows the window shows, so the tests
 * set marks and filters first and then check returns that should change beside others that should
 * not. Some jobs close the window with Accepted, while the assignments leave it open.
 */
#include "clients/ReturnLock.h"
#include "core/Scrambler.h"
#include "transfer/BrowserJobs.h"
#include "core/Texts.h"
#include "shell/Stamm.h"
#include "tests/support/OtherProgram.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/BatchJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExpBlaettern;
using transfer::kHeaderRows;

QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Every return locked; the browser's rows all marked, all but those of client "Zabo SA" (103)
// then hidden by a filter on the name.
class BatchJobsTest : public testing_support::TransferFixture {
 protected:
  // The jobs have to be installed before a browser can run one. Setting the flag to -1 everywhere
  // lets a test tell a released return, which reads 0, from an untouched one.
  void SetUp() override {
    TransferFixture::SetUp();
    transfer::installBatchJobs();
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET RollstuhlEG = -1")));
  }

  // The mode is set before Load(). With hideAbt the loop looks for return 103 in column 2 and
  // filters column 5 by the name in that row, which leaves the other rows marked but hidden; false
  // keeps them visible.
  std::unique_ptr<frmBackDatsImpExpBlaettern> browser(std::uint8_t mode, bool hideAbt = true) {
    auto window = std::make_unique<frmBackDatsImpExpBlaettern>();
    window->mbyteAktuellerTyp = mode;
    EXPECT_TRUE(window->Load());
    window->cmdOKEnd_Click(1);
    if (hideAbt) {
      for (int r = kHeaderRows; r < window->rowCount(); ++r)
        if (window->cell(r, 2) == "103") {
          window->chooseFilter(5, window->cell(r, 5));
          break;
        }
    }
    return window;
  }
  // Gives the column for three probe returns in a fixed order, such as "101=-1,103=0,112=-1". NULL
  // is spelled out so that it differs from an empty text. The column name is put into the
  // statement because an identifier cannot be bound as a parameter.
  QString valuesOf(const char* column) {
    QStringList values;
    for (const QVariantList& row :
         must(kundeDb().select(QStringLiteral("SELECT SteuerPfVlID, \"%1\" FROM A_SteuerPflV WHERE SteuerPfVlID IN (101, 103, 112)"
                                              " ORDER BY SteuerPfVlID").arg(column)))
             .rows)
      values << row.at(0).toString() + "=" + (row.at(1).isNull() ? "NULL" : row.at(1).toString());
    return values.join(',');
  }
};

TEST_F(BatchJobsTest, UnlockTouchesOnlyVisibleMarkedRowsAndClosesTheWindow) {
  auto window = browser(10);
  // All three probe returns are marked, but 103 alone is visible, so 101 and 112 must keep their
  // -1.
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(valuesOf("RollstuhlEG"), "101=-1,103=0,112=-1");
}

// The unlock also releases the lock a program left on a marked return when it ended without
// closing it; a lock a running program holds here stays, and the message names its return.
TEST_F(BatchJobsTest, UnlockReleasesTheLockAProgramLeftButNotOneInUse) {
  // Two lock files are left behind: one for the visible return 103, and one for 101, which is
  // marked but hidden by the filter.
  const QString lock = clients::returnLockPath(103);
  const QString hidden = clients::returnLockPath(101);
  for (const QString& file : {lock, hidden}) {
    QFile left(file);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("anna\npc-7\n99\n2015-03-01T17:45:00\n");
  }
  {
    // The other program's hold ends with this block while the file stays, which turns a lock in
    // use into one left behind.
    testing_support::OtherProgram running(lock, true);
    ASSERT_TRUE(running.holds());
    auto window = browser(10);
    dialogs().msgBoxAnswers = {0};
    window->cmdOKEnd_Click(3);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    // The first line of the text is compared by itself, and the client's name is looked for
    // separately.
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(t("msgErklaerungInArbeit").section(QLatin1Char('\n'), 0, 0)))
        << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Zabo SA"))) << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(lock));
  }
  // Its export lock now released, the return is listed for its lock file alone.
  dialogs().msgBoxes.clear();
  // A new browser is needed because the list has to be loaded again after the first run.
  auto window = browser(10);
  window->cmdOKEnd_Click(3);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(lock));
  // The lock of the hidden return stays, so the visible-rows rule covers lock files as well as the
  // flag in the database.
  EXPECT_TRUE(QFile::exists(hidden));
}

TEST_F(BatchJobsTest, AJobWithNothingToWorkOnSaysSoAndWritesNothing) {
  struct Case {
    std::uint8_t mode;
    const char* key;
  };
  for (const Case& c : std::vector<Case>{{10, "msgExp6"}, {12, "msgGruppeauwählen"}, {23, "msgGruppeauwählen"}}) {
    SCOPED_TRACE(c.mode);
    auto window = browser(c.mode, false);
    // browser() has marked the rows, so the unlock mode needs another click to have nothing to
    // work on; the other two modes lack a choice in the combo box instead.
    if (c.mode == 10) window->cmdOKEnd_Click(2);
    window->cboBenutzer().setCurrentIndex(-1);
    // Cleared after the window is set up, so the count of one belongs to the job.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {0};
    window->cmdOKEnd_Click(3);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, t(c.key));
    EXPECT_NE(window->result(), QDialog::Accepted);
  }
  // The values are compared after all three modes have run, so a write by any of them would show
  // here.
  EXPECT_EQ(valuesOf("RollstuhlEG"), "101=-1,103=-1,112=-1");
  EXPECT_EQ(valuesOf("SachbeID"), "101=2,103=1,112=1");
}

TEST_F(BatchJobsTest, AssignmentsWriteTheChosenEntryAndShowItOnceWritten) {
  // shown is the grid column that must display the entry after the write, while column is the
  // database field that receives its number.
  struct Case {
    std::uint8_t mode;
    const char* entry;
    const char* column;
    int shown;
    const char* expected;
  };
  // Return 112 is the one that changes. Choosing "MV", for example, turns its SachbeID from 1 into
  // 2, while 101 and 103 keep 2 and 1.
  for (const Case& c : std::vector<Case>{{23, "MV", "SachbeID", 14, "101=2,103=1,112=2"},
                                         {24, "CR", "MandatID", 14, "101=2,103=1,112=2"},
                                         // last: a return with a group is no longer listed without user management
                                         {12, "Steuern", "BGRuppe", 12, "101=NULL,103=NULL,112=5"}}) {
    SCOPED_TRACE(c.mode);
    auto window = browser(c.mode, false);
    // Replaces the marks set by browser(), leaving 112 as the single marked row.
    for (int r = kHeaderRows; r < window->rowCount(); ++r) window->setCell(r, 0, window->cell(r, 2) == "112" ? "-1" : "0");
    // findText gives -1 for an entry that is not listed, which would leave nothing chosen and make
    // the job refuse.
    window->cboBenutzer().setCurrentIndex(window->cboBenutzer().findText(c.entry));
    window->cmdOKEnd_Click(3);
    EXPECT_EQ(valuesOf(c.column), c.expected);
    EXPECT_NE(window->result(), QDialog::Accepted);  // open for the next assignment
    for (int r = kHeaderRows; r < window->rowCount(); ++r)
      if (window->cell(r, 2) == "112") {
        EXPECT_EQ(window->cell(r, c.shown), c.entry);
      }
  }
}

TEST_F(BatchJobsTest, GrossUpWritesEveryVisibleRowTickedOrNot) {
  // Return 101 starts with the flag set and is left unticked, so its change to 0 shows that the
  // job writes the tick's state and does not merely set flags.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET GrossUp = -1 WHERE SteuerPfVlID = 101")));
  auto window = browser(16, false);
  for (int r = kHeaderRows; r < window->rowCount(); ++r)
    window->setCell(r, 0, window->cell(r, 2) == "112" ? "-1" : "0");
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(valuesOf("GrossUp"), "101=0,103=0,112=-1");
}

TEST_F(BatchJobsTest, ASecondClickWhileAJobRunsDoesNothing) {
  // The message of an assignment without a choice is on screen when the user clicks again.
  auto window = browser(23, false);
  window->cboBenutzer().setCurrentIndex(-1);
  // The handler clicks while the first click is still waiting for its message. The spare answer
  // lets a second message appear and be counted.
  dialogs().onMsgBox = [&](const auto&) { window->cmdOKEnd_Click(3); };
  dialogs().msgBoxAnswers = {0, 0};
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);

  // An unlock whose job clicks again while it writes.
  auto unlock = browser(10);
  auto& job = transfer::browserJobs().continueJobs[10];
  // Copied before the entry is replaced, since job is a reference into the table and would
  // otherwise lose the real function.
  const auto real = job;
  int runs = 0;
  job = [&](frmBackDatsImpExpBlaettern& b) {
    ++runs;
    // If the nested click got through, it would enter this function again and again; runs == 1
    // shows that it returned without starting the job.
    b.cmdOKEnd_Click(3);
    real(b);
  };
  unlock->cmdOKEnd_Click(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(valuesOf("RollstuhlEG"), "101=-1,103=0,112=-1");
}

TEST_F(BatchJobsTest, TheRepresentativeWindowWritesItsFirmIntoTheReturnsMarkedInTheBrowser) {
  using V = demodata::SeedValues;
  for (const auto& row : must(demodata::seedStatements(
           {{"A_Vertreter", {V{{"VertreterID", "7"}, {"VName", "Fidu Nord"}, {"VOrt", "Genève"}}}}})))
    must(kundeDb().execute(row.sql, row.params));
  shell::Stamm stamm;
  for (int r = 0; r < stamm.grid().rowCount(); ++r)
    if (stamm.grid().item(r, 0)->text() == "7") stamm.grid().setCurrentCell(r, 1);
  ASSERT_EQ(stamm.currentId(), 7);

  QStringList markedOnOpening;
  // Queued before the click below, because that click opens a modal window and returns after it
  // closes; the timer fires inside the window's event loop.
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<frmBackDatsImpExpBlaettern*>(QApplication::activeModalWidget());
    if (!shown) return;
    for (int r = kHeaderRows; r < shown->rowCount(); ++r) {
      // The mark is read before 112 is set in the same pass, so the list holds just what was
      // marked on opening.
      if (shown->cell(r, 0) == "-1") markedOnOpening << shown->cell(r, 2);
      if (shown->cell(r, 2) == "112") shown->setCell(r, 0, "-1");
    }
    shown->cmdOKEnd_Click(3);
  });
  stamm.cmdOKEnd_Click(shell::Stamm::btnAktualisieren);
  EXPECT_EQ(markedOnOpening, QStringList{"103"});  // the one return with a representative
  const auto names = must(kundeDb().select(
      "SELECT SteuerPfVlID, VerName FROM A_SteuerPflV WHERE SteuerPfVlID IN (101, 103, 112) ORDER BY SteuerPfVlID"));
  ASSERT_EQ(names.rows.size(), 3u);
  // Names are stored scrambled, so they are decoded before comparing. Return 101 was not marked
  // and must keep another name.
  EXPECT_NE(core::fnEnDeCr(names.rows[0].at(1).toString()), "Fidu Nord");
  EXPECT_EQ(core::fnEnDeCr(names.rows[1].at(1).toString()), "Fidu Nord");
  EXPECT_EQ(core::fnEnDeCr(names.rows[2].at(1).toString()), "Fidu Nord");
}

}  // namespace
