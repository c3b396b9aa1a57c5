/*
 * Checks the opening of a database through a local copy in the temporary folder. The modification
 * times of source and copy decide whether the copy is refreshed, so the tests set those times
 * explicitly before they call DBOeffnenFNTmp. Three outcomes are told apart: an opened database,
 * which is the source itself after a repair, a successful result without a database, and the end
 * of the program, which arrives as a ProgramEnded exception. Message boxes are answered from a
 * queue that is filled before the call and are inspected afterwards.
 */
#include "core/DBOeffnen.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/PresenceLock.h"
#include "platform/TempDir.h"
#include "tests/core/DatabaseOpeningFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using core::DBOeffnenFNTmp;
using testing_support::DatabaseOpeningFixture;
using testing_support::must;

// A fixed time in whole seconds lets modification times be compared for equality, whatever the
// clock says and however coarsely the file system stores them.
const QDateTime kSourceTime(QDate(2015, 11, 2), QTime(8, 0));
const QString kName = QStringLiteral("EKL15.FISK");

// The local copy lies in the run's temporary folder, which outlives the test.
class DBOeffnenFNTmpTest : public DatabaseOpeningFixture {
 protected:
  // A copy left over from another test would bring its own modification time and could decide
  // whether the source is copied.
  void SetUp() override {
    DatabaseOpeningFixture::SetUp();
    removeCopies();
  }
  void TearDown() override {
    DatabaseOpeningFixture::TearDown();
    removeCopies();
  }

  static QString copyOf(const QString& name) { return platform::tempDir() + QLatin1Char('/') + name; }
  // One test puts a folder where the copy should be, so both ways of removal are tried. The
  // results are ignored, since usually there is nothing to remove.
  void removeCopies() const {
    for (const QString& name : {kName, QStringLiteral("EKL15.MDB"), QStringLiteral("crp15.fisk")}) {
      const QString copy = copyOf(name);
      QDir(copy).removeRecursively();
      QFile::remove(copy);
      QFile::remove(platform::PresenceLock::lockFilePath(copy));
    }
  }

  // ReadWrite opens the file without truncating it. A failed ASSERT leaves only this helper; the
  // test is marked as failed but its caller goes on.
  static void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
  }

  // The program folder's database, changed at the given time.
  QString source(const QDateTime& modified = kSourceTime, const QString& name = kName) const {
    const QString path = makeDatabase(name, QStringLiteral("neu"));
    setModified(path, modified);
    return path;
  }

  const QString copy_ = copyOf(kName);
};

// The copy is dated 8:00 and holds "alt". A source from 9:00 replaces it, while one from 7:00 or
// from 8:00 exactly leaves it alone.
TEST_F(DBOeffnenFNTmpTest, RefreshesTheCopyOnlyFromASourceChangedLater) {
  struct Case {
    int sourceMinutesLater;
    const char* expected;
  };
  for (const Case c : {Case{60, "neu"}, Case{-60, "alt"}, Case{0, "alt"}}) {
    SCOPED_TRACE(c.sourceMinutesLater);
    {
      // The block closes the database before its time is set, because writing to the file would
      // change that time again.
      auto old = must(platform::Database::create(copy_));
      must(old.execute(QStringLiteral("CREATE TABLE T (Wert TEXT(50))")));
      must(old.execute(QStringLiteral("INSERT INTO T (Wert) VALUES ('alt')")));
    }
    setModified(copy_, kSourceTime);
    const QString path = source(kSourceTime.addSecs(c.sourceMinutesLater * 60));

    {
      auto opened = must(DBOeffnenFNTmp(path, false, false));
      ASSERT_TRUE(opened.has_value());
      EXPECT_EQ(opened->path(), copy_);
      EXPECT_EQ(wert(*opened), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(core::runState().gCurrentProc, QStringLiteral("DBOeffnenFNTmp"));
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    removeCopies();
    QFile::remove(path);
  }
}

// The copy must not inherit the read-only permissions, or the UPDATE below would fail.
TEST_F(DBOeffnenFNTmpTest, AWriteProtectedSourceGivesAWritableCopyWithTheSourcesTime) {
  const QString path = source();
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

  auto opened = must(DBOeffnenFNTmp(path, false, false));

  ASSERT_TRUE(opened.has_value());
  EXPECT_TRUE(QFile::permissions(copy_) & QFileDevice::WriteOwner);
  // Must come before the UPDATE, which changes the file's time. With the source's own time, the
  // copy counts as up to date at the next opening.
  EXPECT_EQ(QFileInfo(copy_).lastModified(), kSourceTime);
  must(opened->execute(QStringLiteral("UPDATE T SET Wert = 'geändert'")));
  EXPECT_EQ(wert(*opened), QStringLiteral("geändert"));
}

TEST_F(DBOeffnenFNTmpTest, AnInaccessibleCopyShowsTheWriteProtectionMessageAndGivesNothing) {
  // A folder where the copy should be, older or newer than the source.
  for (const int sourceMinutesLater : {60, -60}) {
    SCOPED_TRACE(sourceMinutesLater);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    ASSERT_TRUE(QDir().mkdir(copy_));
    // The folder gets its time from the clock, so the source is dated relative to it rather than
    // to kSourceTime.
    const QString path = source(QFileInfo(copy_).lastModified().addSecs(sourceMinutesLater * 60));

    const auto opened = DBOeffnenFNTmp(path, false, false);

    // The result is successful but empty: the user has been told, the program goes on, and the
    // caller has to check for a missing database.
    ASSERT_TRUE(opened.ok());
    EXPECT_FALSE(opened.value().has_value());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text,
              QStringLiteral("Die Datei ") + copy_ +
                  QStringLiteral(" ist schreibgeschützt.\r\n Damit Fiskaro fehlerfrei funktionieren kann müssen Sie "
                                 "in den Schreibschutz entfernen."));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    EXPECT_FALSE(dialogs().exitCode);
    removeCopies();
    QFile::remove(path);
  }
}

TEST_F(DBOeffnenFNTmpTest, ADamagedCopyHasTheSourceRepairedAndOpened) {
  const QString path = source(kSourceTime, QStringLiteral("EKL15.MDB"));
  damagedOnOpening(copyOf(QStringLiteral("EKL15.MDB")));

  auto opened = must(DBOeffnenFNTmp(path, false, false));

  ASSERT_TRUE(opened.has_value());
  // After a repair the source is opened in place of the copy, so changes made through this
  // database reach the source file.
  EXPECT_EQ(opened->path(), path);
  EXPECT_EQ(wert(*opened), QStringLiteral("neu"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(matching(dir() + QStringLiteral("BackUp"), QStringLiteral("EKL15_[0-9A-F]{32}\\.MDB")).size(), 1u);
}

TEST_F(DBOeffnenFNTmpTest, FailuresThatCannotBeMendedEndTheProgram) {
  // A damaged source and copy: the repair fails and reports first.
  const QString damaged = writeGarbage(QStringLiteral("EKL15.FISK"));
  // One answer for the repair's own message and one for the message of the opening that gives up.
  dialogs().msgBoxAnswers = {1, 1};
  EXPECT_THROW((void)DBOeffnenFNTmp(damaged, false, false), platform::ProgramEnded);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" DBRepair :") + damaged));
  EXPECT_EQ(dialogs().msgBoxes[1].text,
            text(QStringLiteral("msgReperatur")) + QStringLiteral("  DBOeffnenFNTmp :") + damaged);
  EXPECT_EQ(dialogs().msgBoxes[1].title, QStringLiteral("DBOeffnenFNTmp"));
  EXPECT_EQ(bytes(damaged), garbage());
  removeCopies();

  // No source and no copy.
  const QString missing = dir() + QStringLiteral("crp15.fisk");
  const QString copy = platform::tempDir() + QStringLiteral("/crp15.fisk");
  // The expected text is taken from a real failure on the copy's path, so it follows the platform
  // layer's wording. The message therefore describes the copy but ends with the path of the
  // source.
  const QString description = platform::Database::open(copy).error().description();
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  EXPECT_THROW((void)DBOeffnenFNTmp(missing, false, false), platform::ProgramEnded);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, description + QStringLiteral(" 3024 DBOeffnenFNTmp :") + missing);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("DBOeffnenFNTmp"));
  EXPECT_EQ(dialogs().exitCode, 0);
  // The failed opening must not leave a new file behind, which a later opening could take for a
  // copy.
  EXPECT_FALSE(QFileInfo::exists(copy));
}

}  // namespace
