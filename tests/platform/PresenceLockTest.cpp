/*
 * Checks who may open a database file at the same time, with OtherProgram holding the lock file
 * from outside and several openings competing inside this process. The error kind tells the two
 * apart: ExclusiveByOther for a foreign holder, CannotBeExclusive for a conflict within the
 * program.
 */
#include "platform/Salvage.h"
#include "platform/Database.h"
#include "platform/PresenceLock.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/OtherProgram.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;
using testing_support::OtherProgram;

class PresenceLockTest : public DatabaseFixture {
 protected:
  // Creates the database on the first call only. The returned Database is dropped at once, so the
  // tests start with no opening of their own.
  QString databaseFile() {
    const QString file = path(QStringLiteral("fiskaroJur.MDB"));
    if (!QFile::exists(file)) makeDatabase(QStringLiteral("fiskaroJur.MDB"));
    return file;
  }
};

TEST_F(PresenceLockTest, AnotherProgramHoldingTheFileMakesTheExclusiveProbeFail) {
  const QString file = databaseFile();
  // The flag asks for an exclusive hold; false leaves room for other shared users, as the plain
  // open below shows.
  OtherProgram other(PresenceLock::lockFilePath(file), false);
  ASSERT_TRUE(other.holds());

  const auto probe = PresenceLock::acquire(file, PresenceLock::Mode::Exclusive);
  ASSERT_FALSE(probe.ok());
  EXPECT_EQ(probe.error().kind, DbErrorKind::ExclusiveByOther);
  EXPECT_EQ(probe.error().number, dberr::kExclusiveByOther);
  EXPECT_EQ(Database::open(file, {true, false}).error().kind, DbErrorKind::ExclusiveByOther);
  // Another path to the same file finds the same lock.
  const QString link = path(QStringLiteral("Verknuepfung.MDB"));
  ASSERT_TRUE(QFile::link(file, link));
  EXPECT_EQ(Database::open(link, {true, false}).error().kind, DbErrorKind::ExclusiveByOther);
  // The refusal comes before any work file is created.
  EXPECT_EQ(salvageDatabase(file, file, path(QStringLiteral("work.mdb"))).error().kind, DbErrorKind::ExclusiveByOther);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("work.mdb"))));
  must(Database::open(file));  // sharing is fine

  other.release();
  // The temporary opening ends with this statement, yet the lock file remains.
  must(Database::open(file, {true, false}));
  EXPECT_TRUE(QFile::exists(PresenceLock::lockFilePath(file)));  // lock files are never deleted
}

TEST_F(PresenceLockTest, AnotherProgramsExclusiveHoldRefusesEveryOpening) {
  const QString file = databaseFile();
  OtherProgram other(PresenceLock::lockFilePath(file), true);
  ASSERT_TRUE(other.holds());
  for (const OpenOptions options : {OpenOptions{false, false}, OpenOptions{false, true}, OpenOptions{true, false}})
    EXPECT_EQ(Database::open(file, options).error().kind, DbErrorKind::ExclusiveByOther);
}

TEST_F(PresenceLockTest, OneLockPerFileIsSharedWithinTheProgram) {
  const QString file = databaseFile();
  {
    auto first = must(Database::open(file));
    auto second = must(Database::open(file, {false, true}));
    const auto exclusive = Database::open(file, {true, false});
    ASSERT_FALSE(exclusive.ok());
    EXPECT_EQ(exclusive.error().kind, DbErrorKind::CannotBeExclusive);
    EXPECT_EQ(exclusive.error().number, dberr::kInUse);

    // The program's lock stays while any of its openings lasts.
    { Database closing = std::move(first); }
    // `first` was moved into `closing` and ended there, but `second` still holds the shared lock.
    EXPECT_EQ(PresenceLock::acquire(file, PresenceLock::Mode::Exclusive).error().kind, DbErrorKind::CannotBeExclusive);
  }
  {
    // The conflict also works the other way round: an exclusive opening keeps out a plain one from
    // the same program.
    auto alone = must(Database::open(file, {true, false}));
    EXPECT_EQ(Database::open(file).error().kind, DbErrorKind::CannotBeExclusive);
  }
  must(Database::open(file));
}

}  // namespace
