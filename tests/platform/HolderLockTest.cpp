/*
 * Checks a lock kept as a file of four lines: user, computer, process and time. acquire returns
 * the lock or fills in who holds it, and the file disappears with the lock object. A file left
 * behind is taken over only if it names this computer and its program has ended. For another
 * computer that cannot be seen, so such a file stays until remove is called.
 */
#include "platform/HolderLock.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::OtherProgram;

class HolderLockTest : public DatabaseFixture {
 protected:
  QString lockFile() const { return path(QStringLiteral("fiskaroJur.MDB.7.lock")); }

  // Process and time are fixed so that the file can be compared byte by byte; the computer is the
  // real one, as the host name decides which files count as local.
  static LockHolder me() {
    LockHolder holder;
    holder.user = QStringLiteral("beat");
    holder.computer = QSysInfo::machineHostName();
    holder.process = 4711;
    holder.since = QDateTime(QDate(2015, 3, 2), QTime(8, 30));
    return holder;
  }

  // A lock file as a program left it: its user, computer, process and time.
  void leave(const QString& user, const QString& computer) const {
    QFile file(lockFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((user + QStringLiteral("\n") + computer + QStringLiteral("\n99\n2015-03-01T17:45:00\n")).toUtf8());
  }

  QByteArray content() const {
    QFile file(lockFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(HolderLockTest, AFreeLockIsTakenNamingItsHolderAndGoesWithIt) {
  {
    std::optional<LockHolder> other;
    auto lock = HolderLock::acquire(lockFile(), me(), &other);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(other);
    // Every line ends with a line break, the last one too.
    EXPECT_EQ(content(), "beat\n" + QSysInfo::machineHostName().toUtf8() + "\n4711\n2015-03-02T08:30:00\n");
    // Another holder of this program is refused as another program would be.
    EXPECT_FALSE(HolderLock::acquire(lockFile(), me(), &other));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->user, "beat");
    EXPECT_EQ(other->since, QDateTime(QDate(2015, 3, 2), QTime(8, 30)));
  }
  EXPECT_FALSE(QFile::exists(lockFile()));
  // No draft is left beside it.
  EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList());
}

TEST_F(HolderLockTest, ALockLeftBehindIsTakenOverOnlyWhereItsEndIsSeen) {
  const struct {
    const char* name;
    bool otherComputer;
    bool running;
    bool taken;
  } cases[] = {
      {"a running program of this computer", false, true, false},
      {"an ended program of this computer", false, false, true},
      {"a program of another computer", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left its file, as the one with the running program does.
    QFile::remove(lockFile());
    leave(QStringLiteral("anna"), c.otherComputer ? QStringLiteral("pc-7") : QSysInfo::machineHostName());
    // Declared outside the if, so that the other program keeps its hold until the end of the case,
    // through the remove call.
    std::optional<OtherProgram> holder;
    if (c.running) {
      // The file left by leave() reads the same for a running and an ended program; only this hold
      // on it makes the difference.
      holder.emplace(lockFile(), true);
      ASSERT_TRUE(holder->holds());
    }
    std::optional<LockHolder> other;
    auto lock = HolderLock::acquire(lockFile(), me(), &other);
    EXPECT_EQ(lock.has_value(), c.taken);
    if (c.taken) {
      // The file now names the new holder, not anna.
      EXPECT_TRUE(content().startsWith("beat\n"));
      continue;
    }
    ASSERT_TRUE(other);
    EXPECT_EQ(other->user, "anna");
    EXPECT_EQ(other->computer, c.otherComputer ? "pc-7" : QSysInfo::machineHostName());
    EXPECT_EQ(other->since, QDateTime(QDate(2015, 3, 1), QTime(17, 45)));
    // The unlock command removes it, unless its program still runs here.
    EXPECT_EQ(HolderLock::remove(lockFile()), !c.running);
    EXPECT_EQ(QFile::exists(lockFile()), c.running);
    if (!c.running) {
      // Once removed, the lock of the other computer is free for anyone.
      EXPECT_TRUE(HolderLock::acquire(lockFile(), me()));
    }
  }
  // A file that is not there counts as removed.
  EXPECT_TRUE(HolderLock::remove(path(QStringLiteral("none.lock"))));
}

}  // namespace
