// The copy of an open database: it holds what the connection sees, the database stays usable,
// and a refused copy leaves an existing target as it was.
#include "platform/DatabaseCopy.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace {

using testing_support::must;

class DatabaseCopy : public testing_support::DatabaseFixture {};

TEST_F(DatabaseCopy, TheCopyHoldsTheRowsAndTheSourceStaysOpen) {
  auto db = makeDatabase(QStringLiteral("a.mdb"));
  must(db.execute(QStringLiteral("CREATE TABLE T (Wert TEXT(10))")));
  {
    auto t = must(platform::Transaction::begin(db));
    for (int i = 0; i < 500; ++i) must(db.execute(QStringLiteral("INSERT INTO T VALUES (?)"), {QString::number(i)}));
    must(t.commit());
  }
  const QString target = path(QStringLiteral("copy/b.mdb"));
  QDir().mkpath(path(QStringLiteral("copy")));
  must(platform::copyDatabase(db, target));
  // Only the copy lies in its folder: nothing half-written beside it.
  EXPECT_EQ(QDir(path(QStringLiteral("copy"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.mdb")});
  must(db.execute(QStringLiteral("INSERT INTO T VALUES ('after')")));
  auto copy = must(platform::Database::open(target, {false, true}));
  EXPECT_EQ(scalar(copy, QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 500);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 501);
}

TEST_F(DatabaseCopy, AWriteLockOfAnotherProgramRefusesTheCopyAndKeepsTheTarget) {
  auto db = makeDatabase(QStringLiteral("a.mdb"));
  must(db.execute(QStringLiteral("CREATE TABLE T (Wert TEXT(10))")));
  const QString target = path(QStringLiteral("b.mdb"));
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old copy");
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path(QStringLiteral("a.mdb"))).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const platform::DbResult<void> refused = platform::copyDatabase(db, target);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, platform::DbErrorKind::Locked);
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old copy"));
  EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".b.mdb")).size(), 0);
  // Once the lock is gone the copy replaces the old one.
  must(platform::copyDatabase(db, target));
  old.close();
  auto copy = must(platform::Database::open(target, {false, true}));
  EXPECT_EQ(scalar(copy, QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}

}  // namespace
