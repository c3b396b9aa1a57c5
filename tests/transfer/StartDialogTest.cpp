/*
 * Drives the start dialog of import and takeover against a real folder of export files and the
 * test databases. SetUp fills the folder and replaces the browser that the dialog opens with a
 * scripted run, which notes the chosen path in browsed and imports what it lists. The tests then
 * tick rows, press buttons by number and read the list, the ImportData register and the recorded
 * message boxes. The folder must be in the registry before a dialog loads, which the helper
 * dialog() takes care of.
 */
#include "core/MsgBoxStyle.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/ExportFile.h"
#include "transfer/ImportJobs.h"
#include "transfer/ImportRegister.h"
#include "transfer/InstallTransfer.h"
#include "shell/RunOtherMenus.h"
#include "transfer/frmBackDatsImpExp.h"
#include "transfer/Backup.h"
#include "transfer/BatchJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExp;

QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// A folder "in" with the export file x.Z15 of returns 101 and 103 and a file of another year.
class StartDialogTest : public testing_support::TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    transfer::installImportJobs();
    must(core::schema::createFormDataDb(dir() + QStringLiteral("FORMULAR.DTX")));
    QDir().mkpath(folder());
    // Two returns go into x.Z15, which is why later tests expect the counts 2 of 2 after an
    // import.
    ASSERT_EQ(transfer::WriteExportFile({{101, "GE"}, {103, "GE"}}, folder() + "/x.Z15", {}), std::nullopt);
    writeFile(QStringLiteral("in/old.Z14"), "old");
    writeFile(QStringLiteral("in/notes.txt"), "notes");
    // The browser run is shared by all dialogs, so the earlier one is kept for TearDown to put
    // back.
    previous_ = frmBackDatsImpExp::browserRun();
    // The browser as the user runs it: every row marked, continue.
    frmBackDatsImpExp::browserRun() = [this](transfer::frmBackDatsImpExpBlaettern& browser) {
      browsed << browser.mstrAktuelleWahl;
      // An empty list makes Load return false; there is then nothing to mark or continue with.
      if (!browser.Load()) return;
      browser.cmdOKEnd_Click(1);
      // The run's closing message is confirmed.
      dialogs().msgBoxAnswers.push_back(core::kBtnOK);
      // The answer is queued first because the closing message appears inside this call.
      browser.cmdOKEnd_Click(3);
    };
  }
  void TearDown() override {
    // The scripted run captures this fixture, so it must be gone before the fixture is destroyed.
    frmBackDatsImpExp::browserRun() = previous_;
    TransferFixture::TearDown();
  }

  QString folder() const { return dir() + QStringLiteral("in"); }

  // Opens a dialog on a given folder. Load takes the start folder from the registry value that
  // belongs to the mode, so the value and mbyteFormtyp are both set before it: BackupPfad for mode
  // 1, VERTEC for mode 5, ExportPfad for the others.
  std::unique_ptr<frmBackDatsImpExp> dialog(std::uint8_t mode, const QString& from) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind,
                        mode == 1 ? "BackupPfad" : mode == 5 ? "VERTEC" : "ExportPfad", from);
    auto window = std::make_unique<frmBackDatsImpExp>();
    window->mbyteFormtyp = mode;
    window->Load();
    return window;
  }
  QStringList column(const frmBackDatsImpExp& window, int c) {
    QStringList cells;
    // Row 0 is the heading, so the files start at row 1 and an empty list still has a rowCount of
    // 1.
    for (int r = 1; r < window.list().rowCount(); ++r) cells << window.list().item(r, c)->text();
    return cells;
  }
  // The ticks of the list's rows, drawn as check boxes with no text of their own.
  QStringList ticks(const frmBackDatsImpExp& window) {
    QStringList cells;
    for (int r = 1; r < window.list().rowCount(); ++r) {
      const QTableWidgetItem* item = window.list().item(r, 0);
      EXPECT_TRUE(item->text().isEmpty()) << item->text().toStdString();
      // A valid check state is what makes the view draw a box; without it the cell would look
      // blank.
      EXPECT_TRUE(item->data(Qt::CheckStateRole).isValid());
      cells << (item->checkState() == Qt::Checked ? "x" : "");
    }
    return cells;
  }
  int registered() { return first(kundeDb(), "SELECT count(*) FROM ImportData").toInt(); }

  QStringList browsed;

 private:
  frmBackDatsImpExp::BrowserRun previous_;
};

TEST_F(StartDialogTest, TheRegisterHoldsOneRowPerNameAndFileTime) {
  auto window = dialog(3, folder());
  EXPECT_EQ(window->zipEnding(), "Z15");
  EXPECT_EQ(column(*window, 1), QStringList{"x.Z15"});
  EXPECT_EQ(registered(), 1);
  // Choosing the folder again rescans it; the same name with the same file time must find its row
  // and add none.
  window->setFolder(folder());
  EXPECT_EQ(registered(), 1);
  QFile file(folder() + "/x.Z15");
  // Qt sets a file time only on an open file, hence the open without any writing.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2015, 2, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
  file.close();
  window->setFolder(folder());
  // The new file time makes the same name a second register row, while the list keeps one line per
  // file and shows the newer date.
  EXPECT_EQ(registered(), 2);
  EXPECT_EQ(first(kundeDb(), "SELECT ExportDatum FROM ImportData ORDER BY \"Index\" DESC").toString(), "01.02.2015 09:00:00");
  EXPECT_EQ(column(*window, 2), QStringList{"01.02.2015"});
}

TEST_F(StartDialogTest, TheImportStateShowsAndFullyImportedFilesHide) {
  writeFile(QStringLiteral("in/y.T15"), "y");
  writeFile(QStringLiteral("in/z.T15"), "z");
  auto window = dialog(3, folder());
  // Equal counts mean fully imported and show as the word for all, 2 of 5 shows as 2/5, and a file
  // without an import shows nothing.
  must(kundeDb().execute("UPDATE ImportData SET Importiert = 5, Datensaetze = 5 WHERE Datei = 'x.Z15'"));
  must(kundeDb().execute("UPDATE ImportData SET Importiert = 2, Datensaetze = 5 WHERE Datei = 'y.T15'"));
  // The counts were changed behind the open dialog; switching the check box is what makes the list
  // show them.
  window->chkAusblenden().setChecked(false);
  QStringList states;
  for (int r = 1; r < window->list().rowCount(); ++r)
    states << window->list().item(r, 1)->text() + "=" + window->list().item(r, 4)->text();
  // Sorting keeps the test independent of the order in which the files are listed.
  states.sort();
  EXPECT_EQ(states, (QStringList{"x.Z15=" + t("Alle"), "y.T15=2/5", "z.T15="}));
  window->chkAusblenden().setChecked(true);
  QStringList shown = column(*window, 1);
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"y.T15", "z.T15"}));
}

TEST_F(StartDialogTest, ModeThreeKeepsOneTickAndContinueWithoutOneAsks) {
  writeFile(QStringLiteral("in/y.T15"), "y");
  auto window = dialog(3, folder());
  // Continue without a tick brings up a message, so an answer has to be waiting.
  dialogs().msgBoxAnswers = {0};
  window->cmdButton_Click(3);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, t("Sie müssen mindestens ein Kästchen ankreuzen"));
  EXPECT_TRUE(browsed.isEmpty());
  window->clickRow(1);
  window->clickRow(2);
  // The tick on row 2 took away the one on row 1: mode 3 imports a single file at a time.
  EXPECT_EQ(ticks(*window), (QStringList{"", "x"}));
  // A click on the heading row ticks nothing and clears the tick that was there.
  window->clickRow(0);
  EXPECT_EQ(ticks(*window), (QStringList{"", ""}));
}

TEST_F(StartDialogTest, ContinueImportsTheTickedFileAndRecordsItsCounts) {
  auto window = dialog(3, folder());
  window->clickRow(1);
  window->cmdButton_Click(3);
  EXPECT_EQ(browsed, QStringList{folder() + "/x.Z15"});
  EXPECT_EQ(window->result(), QDialog::Accepted);
  const auto row = must(kundeDb().select("SELECT Importiert, Datensaetze, ImportDatum FROM ImportData")).rows;
  ASSERT_EQ(row.size(), 1u);
  // Imported and contained records are both 2, one for each return in x.Z15.
  EXPECT_EQ(row[0], (QVariantList{2, 2, "20.03.2015"}));
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKind, "ExportPfad", "<none>"), folder());
}

TEST_F(StartDialogTest, ABackupFolderIsOfferedBeforeItsExportFilesButNeverTheDataFolder) {
  // dir() ends with a separator; without it the path still has to be recognised as the data
  // folder, whose own database must not be offered as a backup.
  auto data = dialog(1, dir().chopped(1));
  EXPECT_FALSE(data->option(0).isEnabled());
  QDir().mkpath(folder() + "/GE");
  // The copy's name differs from the original in upper and lower case, so the backup has to be
  // found regardless of case.
  ASSERT_TRUE(QFile::copy(dir() + "fiskaroJur.MDB", folder() + "/FISKAROJUR.mdb"));
  must(core::schema::createFormDataDb(folder() + "/GE/GE14J.MDB"));
  writeFile(QStringLiteral("in/y.T14"), "y");
  auto window = dialog(1, folder());
  // Mode 1 looks for files of the year before: Z14 and T14 here, against Z15 in mode 3. That is
  // why old.Z14 is listed below and x.Z15 is not.
  EXPECT_EQ(window->zipEnding(), "Z14");
  EXPECT_TRUE(window->option(0).isChecked());
  EXPECT_TRUE(window->option(1).isEnabled());
  EXPECT_EQ(column(*window, 1), QStringList{"GE"});
  // Option 0 lists the backup's canton folders, option 1 the export files lying beside them.
  window->chooseOption(1);
  QStringList files = column(*window, 1);
  files.sort();
  EXPECT_EQ(files, (QStringList{"old.Z14", "y.T14"}));
}

TEST_F(StartDialogTest, ATakeoverAsksAboutTheCarryOverAfterTheDialogHasClosed) {
  QDir().mkpath(folder() + "/GE");
  ASSERT_TRUE(QFile::copy(dir() + "fiskaroJur.MDB", folder() + "/FISKAROJUR.mdb"));
  must(core::schema::createFormDataDb(folder() + "/GE/GE14J.MDB"));
  for (const char* sql : {"DELETE FROM A_Frist", "DELETE FROM A_SteuerPfl"}) must(kundeDb().execute(sql));
  auto window = dialog(1, folder());
  // Ticks the only row, GE, so that continue has something to take over.
  window->cmdButton_Click(1);
  window->cmdButton_Click(3);
  EXPECT_EQ(browsed, QStringList{folder() + "/GE"});
  EXPECT_TRUE(window->blnSteVorj);
  // Only the closing message of the run has appeared so far; the question about the carry-over
  // must wait for afterClose.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, t("msgImportAnzahl").arg(1));
  // Cleared so that the next count covers nothing but afterClose.
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {core::kBtnNein};
  window->afterClose();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  QString question = t("Übernahme Info");
  // The text holds # as the place for the canton.
  question.replace('#', "GE");
  EXPECT_EQ(dialogs().msgBoxes[0].text, question);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 292);
}

TEST_F(StartDialogTest, AddressFilesAreThoseWithALineForTheProgramsKind) {
  QStringList fields(19, QStringLiteral("x"));
  // The third of the 19 fields holds the kind: a line with F gets its file listed, one with P does
  // not. The notes.txt from SetUp has no such line either.
  fields[2] = QStringLiteral("F");
  writeFile(QStringLiteral("in/firms.txt"), fields.join(';').toUtf8() + "\r\n");
  fields[2] = QStringLiteral("P");
  writeFile(QStringLiteral("in/people.TXT"), fields.join(';').toUtf8());
  auto window = dialog(5, folder());
  EXPECT_EQ(column(*window, 1), QStringList{"firms.txt"});
  // A folder that does not exist leaves just the heading row and brings up no message.
  auto unreadable = dialog(5, dir() + "missing");
  EXPECT_EQ(unreadable->list().rowCount(), 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(StartDialogTest, TheDateColumnsShowTheirDatesUncut) {
  QFile file(folder() + "/x.Z15");
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(9, 0)), QFileDevice::FileModificationTime));
  file.close();
  auto window = dialog(3, folder());
  // 1 of 2 keeps the file partly imported, so the hiding of fully imported files cannot take it
  // off the list.
  must(kundeDb().execute("UPDATE ImportData SET ImportDatum = '28.12.2026', Importiert = 1, Datensaetze = 2"));
  window->setFolder(folder());
  ASSERT_EQ(column(*window, 2), QStringList{"27.12.2026"});
  ASSERT_EQ(column(*window, 3), QStringList{"28.12.2026"});
  window->show();
  // Column widths are compared only once the window is really on screen and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // QTableView makes sizeHintForColumn protected, while it is public in QAbstractItemView; the
  // base reference is what allows the call.
  const QAbstractItemView& view = window->list();
  for (int c : {2, 3}) EXPECT_LE(view.sizeHintForColumn(c), window->list().columnWidth(c)) << c;
}

TEST_F(StartDialogTest, EveryButtonShowsItsWholeCaptionInEachLanguage) {
  for (const std::int16_t language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    // Set before the dialog is built, since its captions are fetched in the language chosen at
    // that time.
    core::gProjekt().Sprachwahl = language;
    auto window = dialog(1, folder());
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
      // The window is never shown here, so isVisible would be false for every button; isHidden is
      // true only for those hidden on purpose.
      if (button->isHidden()) continue;
      EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
      EXPECT_LE(button->geometry().right(), window->width()) << button->text().toStdString();
    }
  }
}

// The start dialog in mode 3, the backup dialog and the browser assigning case workers, saved
// as pictures into FISKARO_SCREENSHOTS for the developer to look at.
TEST_F(StartDialogTest, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  QDir().mkpath(folder);
  // The local folder is the picture folder and hides the method of the same name, hence this->.
  auto start = dialog(3, this->folder());
  start->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(start.get()));
  start->grab().save(folder + "/transfer-start-dialog.png");
  start->hide();

  transfer::Backup backup;
  backup.Load();
  backup.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&backup));
  backup.grab().save(folder + "/transfer-backup.png");
  backup.hide();

  transfer::installBatchJobs();
  transfer::frmBackDatsImpExpBlaettern browser;
  browser.mbyteAktuellerTyp = 23;
  ASSERT_TRUE(browser.Load());
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  // The open list is a window of its own that grab() on the browser would miss, so the picture is
  // taken from the screen, after a short wait for it to be painted.
  browser.cboBenutzer().showPopup();
  QTest::qWait(200);
  browser.screen()->grabWindow(0, browser.x(), browser.y(), browser.width(), browser.height())
      .save(folder + "/transfer-browser-case-workers.png");
  browser.cboBenutzer().hidePopup();
}

TEST_F(StartDialogTest, TheImportCommandOpensTheDialogAndImportsTheTickedFile) {
  transfer::installTransfer();
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, "ExportPfad", folder());
  // The count of 2 at the end must come from the import alone, so the fixture's clients go first.
  must(kundeDb().execute("DELETE FROM A_SteuerPfl"));
  bool reached = false;
  // The menu command blocks while its modal dialog is open. The timer is therefore started
  // beforehand and fires in the dialog's event loop, where it ticks the file and continues; that
  // closes the dialog and lets the command return.
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<frmBackDatsImpExp*>(QApplication::activeModalWidget());
    if (!shown) return;
    reached = true;
    shown->clickRow(1);
    shown->cmdButton_Click(3);
  });
  shell::RunOtherMenus(QStringLiteral("MANDIMP"));
  // Without this check, a command that opened no dialog would show up only as a missing import.
  EXPECT_TRUE(reached);
  EXPECT_EQ(browsed, QStringList{folder() + "/x.Z15"});
  EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPflV").toInt(), 2);
  EXPECT_EQ(must(kundeDb().select("SELECT Importiert, Datensaetze FROM ImportData")).rows,
            (std::vector<QVariantList>{{2, 2}}));
}

}  // namespace
