/*
 * Runs DBRepair on real database files in the test folder and checks its result, the backup it
 * leaves, the dialogs shown and the file itself. makeDatabase writes one row into table T, and
 * reading that row back from both the backup and the repaired file shows that the contents
 * survived. The failing cases compare the file's bytes before and after the call, and queue an
 * answer in msgBoxAnswers first where a message is expected.
 */
#include "core/DBRepair.h"

#include "core/Globals.h"
#include "platform/PresenceLock.h"
#include "tests/core/DatabaseOpeningFixture.h"
#include "tests/support/OtherProgram.h"

#include <gtest/gtest.h>

namespace {

using core::DBRepair;
using testing_support::DatabaseOpeningFixture;
using testing_support::OtherProgram;

class DBRepairTest : public DatabaseOpeningFixture {};

TEST_F(DBRepairTest, BacksUpBelowTheDataFoldersBackupFolderOrBesideTheFile) {
  struct Case {
    const char* database;
    const char* dbPfad;    // relative to the test folder
    const char* existing;  // a backup subfolder there already
    const char* backups;   // the folder the backup goes to
    // Matched case-sensitively against the whole name, so the extension must keep its spelling:
    // GE15J.mdb gives a backup ending in .mdb, not .MDB.
    const char* pattern;
  };
  const Case cases[] = {
      {"fiskaroJur.MDB", "", "", "BackUp", "fiskaroJur_[0-9A-F]{32}\\.MDB"},
      {"GE/GE15J.mdb", "", "", "BackUp/GE", "GE15J_[0-9A-F]{32}\\.mdb"},
      {"VD/VD15J.MDB", "", "BackUp/vd", "BackUp/vd", "VD15J_[0-9A-F]{32}\\.MDB"},
      {"Extern/Kurse.MDB", "Daten/", "", "Extern", "Kurse_[0-9A-F]{32}\\.MDB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    // With DbPfad at Daten/, Extern/Kurse.MDB lies outside the data folder and its backup is
    // expected beside it in Extern.
    core::gProjekt().DbPfad = dir() + QString::fromUtf8(c.dbPfad);
    // The existing subfolder is vd while the database lies in VD: the backup has to go into the
    // folder already there, whatever its letter case.
    if (*c.existing) {
      ASSERT_TRUE(QDir().mkdir(dir() + QString::fromUtf8(c.existing)));
    }
    const QString path = makeDatabase(QString::fromUtf8(c.database));
    const QString folder = QFileInfo(path).absolutePath();
    const QString backups = dir() + QString::fromUtf8(c.backups);

    EXPECT_TRUE(DBRepair(path));

    EXPECT_EQ(core::runState().gCurrentProc, QStringLiteral("DBRepair"));
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    const QStringList found = matching(backups, QString::fromUtf8(c.pattern));
    ASSERT_EQ(found.size(), 1u);
    auto backup = testing_support::must(platform::Database::open(backups + QLatin1Char('/') + found.front()));
    EXPECT_EQ(wert(backup), QStringLiteral("eins"));
    auto repaired = testing_support::must(platform::Database::open(path));
    EXPECT_EQ(wert(repaired), QStringLiteral("eins"));
    // The working file has taken the database's place.
    EXPECT_EQ(matching(folder, QString::fromUtf8(c.pattern)).size(), folder == backups ? 1 : 0);
  }
  // QDir's name filter ignores case by default, so a second folder spelt backup or BACKUP would be
  // listed here as well.
  EXPECT_EQ(QDir(dir()).entryList({QStringLiteral("backup")}, QDir::Dirs), QStringList({QStringLiteral("BackUp")}));
}

TEST_F(DBRepairTest, GivesUpSilentlyWhileAnotherProgramHasTheFileOpen) {
  const QString path = makeDatabase(QStringLiteral("GE/GE15J.MDB"));
  const QByteArray before = bytes(path);
  OtherProgram other(platform::PresenceLock::lockFilePath(path), false);
  // Without the lock really held, the refusal expected below would prove nothing.
  ASSERT_TRUE(other.holds());

  EXPECT_FALSE(DBRepair(path));

  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(bytes(path), before);
  // Giving up comes before the backup subfolder is created.
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("BackUp/GE")));
}

TEST_F(DBRepairTest, LeavesAFileWhoseNameHoldsNoMdbUntouched) {
  const QString path = makeDatabase(QStringLiteral("GE/GE15J.dat"));
  const QByteArray before = bytes(path);
  dialogs().msgBoxAnswers = {1};

  EXPECT_FALSE(DBRepair(path));

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" DBRepair :") + path))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
  EXPECT_EQ(bytes(path), before);
  EXPECT_TRUE(QDir(dir() + QStringLiteral("BackUp")).isEmpty());
  // A working file left behind would add a third name; the lock file is expected to stay.
  EXPECT_EQ(matching(dir() + QStringLiteral("GE"), QStringLiteral(".*")),
            QStringList({QStringLiteral("GE15J.dat"), QStringLiteral("GE15J.dat.lock")}));
}

TEST_F(DBRepairTest, ABackupFolderWhoseParentIsMissingFailsWithAPathError) {
  // With BackUp gone, the folder BackUp/GE has no parent to be created in.
  ASSERT_TRUE(QDir(dir() + QStringLiteral("BackUp")).removeRecursively());
  const QString path = makeDatabase(QStringLiteral("GE/GE15J.MDB"));
  const QByteArray before = bytes(path);
  dialogs().msgBoxAnswers = {1};

  EXPECT_FALSE(DBRepair(path));

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" 76 DBRepair :") + path))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(bytes(path), before);
}

TEST_F(DBRepairTest, AMissingFileIsReported) {
  const QString path = dir() + QStringLiteral("GE/GE15J.MDB");
  dialogs().msgBoxAnswers = {1};

  EXPECT_FALSE(DBRepair(path));

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" 3024 DBRepair :") + path));
  // A failed repair must not leave a new, empty database under the missing name.
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
