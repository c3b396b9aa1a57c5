/*
 * Checks the direct opening of a database and what follows when it fails. A damaged file is
 * repaired and opened once more; if the repair fails, or the file is missing, a message is shown
 * and the program ends, which the tests see as a ProgramEnded exception. Only a second failure
 * after a repair comes back to the caller as an error. The fixture can make a sound file appear
 * damaged, counts the openings, and records message boxes and the exit code.
 */
#include "core/DBOeffnen.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/PresenceLock.h"
#include "tests/core/DatabaseOpeningFixture.h"
#include "tests/support/OtherProgram.h"

#include <gtest/gtest.h>

namespace {

using core::DBOeffnen;
using testing_support::DatabaseOpeningFixture;
using testing_support::OtherProgram;

class DBOeffnenTest : public DatabaseOpeningFixture {};

TEST_F(DBOeffnenTest, OpensWithTheGivenOptions) {
  const QString path = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  // The name is asked for in a different case from the one on disk, and path() must give the
  // spelling on disk.
  auto db = testing_support::must(DBOeffnen(dir() + QStringLiteral("FISKAROJUR.mdb"), true, false));
  EXPECT_EQ(db.path(), path);
  EXPECT_TRUE(db.options().exclusive);
  EXPECT_EQ(wert(db), QStringLiteral("eins"));
  EXPECT_EQ(core::runState().gCurrentProc, QStringLiteral("DBOeffnen"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(DBOeffnenTest, ADamagedFileThatCannotBeRepairedIsBackedUpReportedAndEndsTheProgram) {
  const QString path = writeGarbage(QStringLiteral("GE/GE15J.MDB"));
  dialogs().msgBoxAnswers = {1, 1};

  EXPECT_THROW((void)DBOeffnen(path, false, false), platform::ProgramEnded);

  EXPECT_EQ(dialogs().exitCode, 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  // The repair reports its own error and where the copy is ...
  const QString backupFolder = dir() + QStringLiteral("BackUp/GE");
  // The backup keeps the subfolder and the extension: GE/GE15J.MDB goes to BackUp/GE as GE15J_, 32
  // hexadecimal digits and .MDB.
  const QStringList backups = matching(backupFolder, QStringLiteral("GE15J_[0-9A-F]{32}\\.MDB"));
  ASSERT_EQ(backups.size(), 1u);
  const QString backup = backupFolder + QLatin1Char('/') + backups.front();
  // The path fills both places marked %1. Passing both values in one call keeps a percent sign
  // within the path from being taken for a placeholder.
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Die Datei %1 ist beschädigt oder keine Datenbank. 3343 DBRepair :%1\r\n"
                           "Die Datei ist unverändert; eine Kopie liegt in %2.")
                .arg(path, backup));
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
  // ... then the opening gives up.
  ASSERT_FALSE(text(QStringLiteral("msgReperatur")).isEmpty());
  // Unlike the message for a missing file, this one has no error number between the text and the
  // procedure name.
  EXPECT_EQ(dialogs().msgBoxes[1].text, text(QStringLiteral("msgReperatur")) + QStringLiteral("  DBOeffnen :") + path);
  EXPECT_EQ(dialogs().msgBoxes[1].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[1].title, QStringLiteral("DBOeffnen"));

  // The repair must leave an unreadable file byte for byte as it was, and no file of its own
  // beside it.
  EXPECT_EQ(bytes(path), garbage());
  EXPECT_EQ(bytes(backup), garbage());
  EXPECT_TRUE(matching(dir() + QStringLiteral("GE"), QStringLiteral("GE15J_.*")).isEmpty());
}

TEST_F(DBOeffnenTest, AFileDamagedOnceIsRepairedAndOpenedAgain) {
  const QString path = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  damagedOnOpening(path);

  auto db = testing_support::must(DBOeffnen(path, false, false));

  // One opening that fails and one after the repair.
  EXPECT_EQ(openings(), 2);
  EXPECT_EQ(db.path(), path);
  EXPECT_FALSE(db.options().exclusive);
  EXPECT_EQ(wert(db), QStringLiteral("eins"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(dialogs().exitCode);
  const QStringList backups =
      matching(dir() + QStringLiteral("BackUp"), QStringLiteral("fiskaroJur_[0-9A-F]{32}\\.MDB"));
  ASSERT_EQ(backups.size(), 1u);
  // The damage is only simulated, so the backup taken before the repair is a sound database and
  // its content can be read.
  auto backup = testing_support::must(platform::Database::open(dir() + QStringLiteral("BackUp/") + backups.front()));
  EXPECT_EQ(wert(backup), QStringLiteral("eins"));
}

TEST_F(DBOeffnenTest, ASecondFailureAfterTheRepairGoesToTheCaller) {
  const QString path = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  // With -1 the file still counts as damaged after the repair. Two openings in all show that the
  // repair is not tried again and again.
  damagedOnOpening(path, -1);

  const auto opened = DBOeffnen(path, false, false);

  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error().kind, platform::DbErrorKind::Damaged);
  EXPECT_EQ(openings(), 2);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(dialogs().exitCode);
}

TEST_F(DBOeffnenTest, AMissingFileIsReportedWithItsNumberAndEndsTheProgram) {
  const QString path = dir() + QStringLiteral("GE/GE15J.MDB");
  // Opening the missing file directly yields the description that the message must begin with, so
  // its wording is not repeated here.
  const QString description = platform::Database::open(path).error().description();
  dialogs().msgBoxAnswers = {1};

  EXPECT_THROW((void)DBOeffnen(path, false, false), platform::ProgramEnded);

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, description + QStringLiteral(" 3024 DBOeffnen :") + path);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("DBOeffnen"));
  EXPECT_EQ(dialogs().exitCode, 0);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QDir(dir() + QStringLiteral("BackUp")).isEmpty());
}

TEST_F(DBOeffnenTest, ARepairThatMeetsAnotherProgramEndsTheProgramAfterTheRepairMessageOnly) {
  const QString path = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  // Kept to show that a repair which cannot get hold of the file does not touch it.
  const QByteArray before = bytes(path);
  damagedOnOpening(path);
  // Holding the lock file makes the database look in use elsewhere. The repair then stops without
  // a message or a backup, and one answer is enough.
  OtherProgram other(platform::PresenceLock::lockFilePath(path), false);
  ASSERT_TRUE(other.holds());
  dialogs().msgBoxAnswers = {1};

  EXPECT_THROW((void)DBOeffnen(path, false, false), platform::ProgramEnded);

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text(QStringLiteral("msgReperatur")) + QStringLiteral("  DBOeffnen :") + path);
  EXPECT_EQ(dialogs().exitCode, 0);
  EXPECT_EQ(bytes(path), before);
  EXPECT_TRUE(QDir(dir() + QStringLiteral("BackUp")).isEmpty());
}

}  // namespace
