/*
 * Checks backing up a data folder and restoring it with transfer::CopyBackup, mostly by direct
 * calls and at the end through the Backup dialog. A restore is the same call with the two folders
 * swapped, so one list of relative entries serves both directions. Answers for the message boxes
 * are queued in dialogs() before a copy, and the texts shown are read back afterwards. The client
 * database is shared state: the program keeps it open while its file is among those copied, so
 * several tests also query it after the copy.
 */
#include "core/MsgBoxStyle.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "platform/PresenceLock.h"
#include "tests/support/OtherProgram.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/Backup.h"
#include "transfer/BackupFiles.h"
#include "core/ReadFromRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::must;

// Expected messages are looked up by key, so the tests do not repeat their wording.
QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The data folder with the user, client and GE databases, a ZH database of the program year,
// a GE database of the previous year and three templates; the target folder "BackUp".
class BackupTest : public testing_support::TransferFixture {
 protected:
  // The base fixture goes first because the paths below need its dir(). The 2014 database is there
  // to be left out: with 2015 as the program year, GE15J.MDB belongs to the backup and GE14J.MDB
  // does not.
  void SetUp() override {
    TransferFixture::SetUp();
    QDir().mkpath(dir() + "ZH");
    must(core::schema::createFormDataDb(dir() + "ZH/ZH15J.MDB"));
    must(core::schema::createFormDataDb(dir() + "GE/GE14J.MDB"));
    writeFile("VorlageJur/Faktura.txt", "invoice");
    writeFile("VorlageJur/Faktura1.txt", "invoice 1");
    writeFile("VorlageJur/GE/VorlageFristen.grd", "deadlines");
  }
  QString target() const { return dir() + "BackUp"; }
  // Texts come in the order the boxes appeared since msgBoxes was last cleared, so a test that
  // copies twice clears the list to see the second copy alone.
  QStringList shown() {
    QStringList texts;
    for (const auto& call : dialogs().msgBoxes) texts << call.text;
    return texts;
  }
  // A file put in place under an old name has an inode of its own, so equal numbers before and
  // after a copy speak for an untouched file. 0 stands for a path that stat cannot reach.
  static ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
  }
  // The mask drops the file type bits: a regular file with st_mode 0100660 gives 0660.
  static unsigned modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  // Another program's hold on a database: its presence lock taken shared through a descriptor
  // of its own, which the program's locks conflict with as they would across programs.
  class OtherLock {
   public:
    // flock belongs to the open file description, so a second open conflicts even within one
    // process. LOCK_NB makes a taken lock show as held() == false instead of blocking the test.
    explicit OtherLock(const QString& database)
        : fd_(::open(QFile::encodeName(platform::PresenceLock::lockFilePath(database)).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
      held_ = fd_ >= 0 && ::flock(fd_, LOCK_SH | LOCK_NB) == 0;
    }
    // Closing the descriptor also drops the lock, so the hold lasts exactly as long as the object.
    ~OtherLock() {
      if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice and end the hold early.
    OtherLock(const OtherLock&) = delete;
    OtherLock& operator=(const OtherLock&) = delete;
    bool held() const { return held_; }

   private:
    int fd_;
    bool held_ = false;
  };
  // A missing file and an empty one both give an empty array, so a comparison with real content
  // also proves that the file exists.
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(BackupTest, TheListHoldsTheProgramYearsFilesInBackupOrder) {
  EXPECT_EQ(transfer::BackupEntries(dir()),
            (QStringList{"BKTO.fisk", "fiskaroJur.MDB", "GE/GE15J.MDB", "ZH/ZH15J.MDB", "VorlageJur/Faktura.txt",
                         "VorlageJur/Faktura1.txt", "VorlageJur/GE/VorlageFristen.grd"}));
}

TEST_F(BackupTest, EveryTickedFileIsCopiedAndTheClientDatabaseIsOpenAgain) {
  // One answer is enough: the target folder has no files yet, so no overwrite question comes
  // before the closing message.
  dialogs().msgBoxAnswers = {0};
  int advanced = 0;
  QStringList entries = transfer::BackupEntries(dir());
  entries.removeAll("VorlageJur/Faktura1.txt");  // unticked
  // The callback runs once for each entry in the list: seven entries less the unticked one make
  // the 6 expected below.
  EXPECT_TRUE(transfer::CopyBackup(dir(), target(), entries, [&] { ++advanced; }));
  EXPECT_EQ(shown(), QStringList{t("erfolgreich kopiert.")});
  EXPECT_EQ(advanced, 6);
  EXPECT_FALSE(QFileInfo::exists(target() + "/VorlageJur/Faktura1.txt"));
  EXPECT_EQ(bytes(target() + "/VorlageJur/GE/VorlageFristen.grd"), "deadlines");
  // No journal, lock or partial file is left beside the copies.
  EXPECT_EQ(QDir(target()).entryList(QDir::Files | QDir::Hidden), (QStringList{"BKTO.fisk", "fiskaroJur.MDB"}));
  // Opening the copy and counting its rows shows that a usable database arrived, not just a file
  // of that name.
  auto copy = must(platform::Database::open(target() + "/fiskaroJur.MDB", {.exclusive = false, .readOnly = true}));
  EXPECT_EQ(first(copy, "SELECT count(*) FROM A_SteuerPflV").toInt(), 12);
  // The pointer is asserted first because the query after it needs an open client database.
  ASSERT_TRUE(core::gKundeDB());
  EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPflV").toInt(), 12);
}

TEST_F(BackupTest, CopyingOntoItselfIsRefused) {
  dialogs().msgBoxAnswers = {0};
  // Chopping the trailing slash spells the same folder differently, so the refusal must not depend
  // on the two strings being equal.
  EXPECT_FALSE(transfer::CopyBackup(dir(), dir().chopped(1), transfer::BackupEntries(dir())));
  EXPECT_EQ(shown(), QStringList{t("msgDatensicherungUeberSichSelbst.")});
}

TEST_F(BackupTest, NoToAllSkipsEveryExistingTargetAndStillCopiesTheMissingOnes) {
  writeFile("BackUp/VorlageJur/Faktura.txt", "kept");
  writeFile("BackUp/VorlageJur/Faktura1.txt", "kept too");
  // Two targets exist, yet the no-to-all answer is queued once; the 0 is for the closing message.
  // A second question would make three boxes and fail the count.
  dialogs().msgBoxAnswers = {core::kBtnNeinAlle, 0};
  transfer::CopyBackup(dir(), target(), transfer::BackupEntries(dir()));
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 7);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("Die Zieldatei '"));
  EXPECT_EQ(bytes(target() + "/VorlageJur/Faktura.txt"), "kept");
  EXPECT_EQ(bytes(target() + "/VorlageJur/Faktura1.txt"), "kept too");
  EXPECT_EQ(bytes(target() + "/VorlageJur/GE/VorlageFristen.grd"), "deadlines");
}

TEST_F(BackupTest, AClientDatabaseHeldByAnotherProgramIsSkippedAndTheRestCopied) {
  testing_support::OtherProgram other(platform::PresenceLock::lockFilePath(core::gProjekt().kunde_DB), false);
  ASSERT_TRUE(other.holds());
  // Two answers are queued, but the list checked below allows a single message.
  dialogs().msgBoxAnswers = {0, 0};
  transfer::CopyBackup(dir(), target(), transfer::BackupEntries(dir()));
  // The skipped file is named, and no success is claimed.
  EXPECT_EQ(shown(), QStringList{t("msgDatensicherung")});
  EXPECT_FALSE(QFileInfo::exists(target() + "/fiskaroJur.MDB"));
  EXPECT_TRUE(QFileInfo::exists(target() + "/ZH/ZH15J.MDB"));
  // Skipping the file must not leave the program without its client database, so the connection is
  // checked after the copy as well.
  ASSERT_TRUE(core::gKundeDB());
  EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPflV").toInt(), 12);
}

TEST_F(BackupTest, ARestoreOverADatabaseOpenInAnotherProgramReplacesNothing) {
  // The entries are relative paths, so the list taken from the data folder also serves when the
  // backup folder is the source.
  const QStringList entries = transfer::BackupEntries(dir());
  dialogs().msgBoxAnswers = {0};
  transfer::CopyBackup(dir(), target(), entries);
  // The data folder changes after the backup; a restore would take every change back.
  writeFile("VorlageJur/Faktura.txt", "changed");
  // There is no WHERE clause, so each row of the table gets the new name; the 9 counted later is
  // the whole table.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET NameSt = 'changed'")));
  // One held database blocks the entire restore, wherever it stands in the list: BKTO.fisk comes
  // first, fiskaroJur.MDB is the program's own client database, and GE15J.MDB follows both.
  for (const char* held : {"GE/GE15J.MDB", "BKTO.fisk", "fiskaroJur.MDB"}) {
    SCOPED_TRACE(held);
    // A replaced file is a new file under the old name.
    std::vector<ino_t> before;
    for (const QString& entry : entries) before.push_back(inodeOf(dir() + entry));
    // The lock is local to the pass, so each round holds one database and the restore after the
    // loop meets none.
    OtherLock other(dir() + QLatin1String(held));
    ASSERT_TRUE(other.held());
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {core::kBtnJaAlle, 0};
    transfer::CopyBackup(target(), dir(), entries);
    // This is the sole message, so the overwrite question was not reached. The held file's full
    // path follows the text after a carriage return.
    EXPECT_EQ(shown(), QStringList{t("msgDatensicherungInBenutzung") + "\r" + dir() + QLatin1String(held)});
    std::vector<ino_t> after;
    for (const QString& entry : entries) after.push_back(inodeOf(dir() + entry));
    EXPECT_EQ(after, before);
    EXPECT_EQ(bytes(dir() + "VorlageJur/Faktura.txt"), "changed");
    ASSERT_TRUE(core::gKundeDB());
    EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPfl WHERE NameSt = 'changed'").toInt(), 9);
  }
  // Once free, the restore replaces them.
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {core::kBtnJaAlle, 0};
  transfer::CopyBackup(target(), dir(), entries);
  // The overwrite question comes first, so the outcome is the last text.
  EXPECT_EQ(shown().last(), t("erfolgreich kopiert."));
  EXPECT_EQ(bytes(dir() + "VorlageJur/Faktura.txt"), "invoice");
  // The count drops from 9 to 0 because the program's connection now reads the restored file.
  EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPfl WHERE NameSt = 'changed'").toInt(), 0);
}

TEST_F(BackupTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUsualMode) {
  // umask can be read only by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const QStringList entries = {"GE/GE15J.MDB", "VorlageJur/Faktura.txt"};
  // 0660 tells the two rules apart: with a mask of 022 a new copy gets 0644, while a replaced file
  // must stay 0660.
  for (const QString& entry : entries) ::chmod(QFile::encodeName(dir() + entry).constData(), 0660);
  dialogs().msgBoxAnswers = {0};
  transfer::CopyBackup(dir(), target(), entries);
  for (const QString& entry : entries) EXPECT_EQ(modeOf(target() + "/" + entry), 0666 & ~mask) << entry.toStdString();
  // The backup copies now carry the usual mode, so finding 0660 after the restore means it came
  // from the replaced files.
  dialogs().msgBoxAnswers = {core::kBtnJaAlle, 0};
  transfer::CopyBackup(target(), dir(), entries);
  for (const QString& entry : entries) EXPECT_EQ(modeOf(dir() + entry), 0660u) << entry.toStdString();
}

TEST_F(BackupTest, AClientDatabaseThatCannotBeOpenedAgainAfterTheRestoreIsReported) {
  const QStringList entries = {"fiskaroJur.MDB"};
  dialogs().msgBoxAnswers = {0};
  transfer::CopyBackup(dir(), target(), entries);
  const QString kunde = core::gProjekt().kunde_DB;
  // The second shared open of the client database (the one after the copy) fails.
  int sharedOpens = 0;
  // Installed after the backup, so the counter sees the opens of the restore alone.
  core::dbState().opener = [&](const QString& path, platform::OpenOptions options) -> platform::DbResult<platform::Database> {
    // The increment stands last in the condition, so exclusive opens, read-only opens and other
    // files are not counted.
    if (QFileInfo(path) == QFileInfo(kunde) && !options.exclusive && !options.readOnly && ++sharedOpens == 2)
      return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("kaputt"), platform::dberr::kDiskError);
    return platform::Database::open(path, options);
  };
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {core::kBtnJaAlle, 0};
  transfer::CopyBackup(target(), dir(), entries);
  // Reset before the first assertion, because a failing ASSERT leaves the test at once and the
  // lambda refers to its local variables.
  core::dbState().opener = nullptr;
  // The two messages are the overwrite question and the failure report; a claim of success would
  // be a third.
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_TRUE(shown().last().startsWith(t("msgKundenDbNichtGeoeffnet").arg(kunde) + "\r")) << shown().last().toStdString();
  EXPECT_TRUE(shown().last().contains("kaputt"));
  EXPECT_FALSE(core::gKundeDB());
}

TEST_F(BackupTest, TheDialogFallsBackToTheBackUpFolderAndRemembersTheTarget) {
  const QString root = core::regKeys().gRegKeyRoot;
  // The stored folder does not exist, which forces the dialog onto its fallback.
  core::WriteRegValue(platform::Hive::CurrentUser, root, "BackupPfad_J", dir() + "gone/");
  transfer::Backup dialog;
  dialog.Load();
  EXPECT_TRUE(dialog.option(0).isChecked());
  EXPECT_EQ(dialog.sourceFolder(), dir().chopped(1));
  EXPECT_EQ(dialog.targetFolder(), dir() + "BackUp");
  EXPECT_EQ(dialog.files().count(), 7);
  // Item 0 is BKTO.fisk, the first entry in backup order, so its absence from the target shows
  // that the tick is respected.
  dialog.files().item(0)->setCheckState(Qt::Unchecked);
  dialog.setTargetFolder(dir() + "elsewhere");
  dialogs().msgBoxAnswers = {0};
  dialog.cmdButton_Click(0);
  EXPECT_FALSE(QFileInfo::exists(dir() + "elsewhere/BKTO.fisk"));
  EXPECT_TRUE(QFileInfo::exists(dir() + "elsewhere/fiskaroJur.MDB"));
  // The path is stored with a trailing slash although it was set without one.
  EXPECT_EQ(core::ReadRegValue(root, "BackupPfad_J", "<none>"), dir() + "elsewhere/");

  // A second dialog has to find the folder through the registry value; choosing restore then swaps
  // source and target.
  transfer::Backup restore;
  restore.Load();
  restore.chooseRestore(true);
  EXPECT_EQ(restore.sourceFolder(), dir() + "elsewhere");
  EXPECT_EQ(restore.targetFolder(), dir().chopped(1));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the exit request can be read right after it.
  QCoreApplication::sendEvent(&restore, &escape);
  EXPECT_TRUE(restore.exitRequested());
}

}  // namespace
