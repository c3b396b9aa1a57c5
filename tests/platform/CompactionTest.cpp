/*
 * Checks that compacting shrinks a database file while keeping its rows and its id counter, and
 * that a refused attempt leaves the existing files as they were. compactDatabase gets the file and
 * a second path to work in, which must not exist yet and is gone again after success. It also
 * needs the database closed, so the tests keep their connections in inner blocks or move them away
 * first.
 */
#include "platform/Compaction.h"
#include "platform/Database.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

class Compaction : public DatabaseFixture {
 protected:
  // An unreadable or missing file gives no bytes, so comparing with a known content also proves
  // that the file is there.
  static QByteArray bytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
};

TEST_F(Compaction, KeepsTheDataAndReplacesTheFile) {
  const QString file = path(QStringLiteral("fiskaroJur.MDB"));
  const QString work = path(QStringLiteral("fiskarojur_0123456789abcdef0123456789abcdef.mdb"));
  {
    auto db = makeDatabase(
        QStringLiteral("fiskaroJur.MDB"),
        {{QStringLiteral("A_Frist"),
          {{QStringLiteral("FristID"), ColumnType::AutoNumber, 0}, {QStringLiteral("Wert"), ColumnType::Memo, 0}},
          {}}});
    // One transaction around the 200 inserts avoids a separate commit for each.
    auto transaction = must(Transaction::begin(db));
    // The letter tells the rows apart: the row with id 3 is written at i = 2 and holds 1000 times
    // 'c'.
    for (int i = 0; i < 200; ++i)
      must(db.execute(QStringLiteral("INSERT INTO A_Frist (Wert) VALUES (?)"),
                      {QString(1000, QLatin1Char('a' + i % 26))}));
    must(transaction.commit());
    // Leaves 10 of 200 rows. SQLite normally keeps the freed pages in the file, which gives the
    // compaction something to remove.
    must(db.execute(QStringLiteral("DELETE FROM A_Frist WHERE FristID > 10")));
  }
  const qint64 sizeBefore = QFileInfo(file).size();
  // Through a link the file itself is replaced and the link stays.
  const QString link = path(QStringLiteral("Verknuepfung.MDB"));
  ASSERT_TRUE(QFile::link(file, link));
  must(compactDatabase(link, work));
  EXPECT_TRUE(QFileInfo(link).isSymLink());

  EXPECT_FALSE(QFile::exists(work));
  EXPECT_LT(QFileInfo(file).size(), sizeBefore);
  auto db = must(Database::open(file));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_Frist")).toInt(), 10);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT Wert FROM A_Frist WHERE FristID = 3")).toString(),
            QString(1000, QLatin1Char('c')));
  must(db.execute(QStringLiteral("INSERT INTO A_Frist (Wert) VALUES ('neu')")));
  // The highest id left is 10, yet the next one is 201, so the counter was carried into the new
  // file.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT max(FristID) FROM A_Frist")).toInt(), 201);
}

TEST_F(Compaction, ADamagedFileStaysAsItWas) {
  const QString file = path(QStringLiteral("GE15J.MDB"));
  const QString work = path(QStringLiteral("ge15j_work.mdb"));
  // A run of one repeated byte has no database header, so it cannot be opened as one.
  const QByteArray garbage(2048, '\x17');
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(garbage);
  }
  EXPECT_EQ(compactDatabase(file, work).error().kind, DbErrorKind::Damaged);
  EXPECT_EQ(bytes(file), garbage);
  EXPECT_FALSE(QFile::exists(work));
}

TEST_F(Compaction, NeverWritesOntoAnExistingFileOrAnOpenDatabase) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  // Taken now, because db is moved from further down.
  const QString file = db.path();
  EXPECT_EQ(compactDatabase(file, file).error().number, dberr::kDatabaseExists);
  // The connection in db is still open at this point, which alone must refuse the call.
  EXPECT_EQ(compactDatabase(file, path(QStringLiteral("work.mdb"))).error().kind, DbErrorKind::CannotBeExclusive);
  { Database closed = std::move(db); }

  // The block above has closed the database, so from here on only the foreign file at the work
  // path stands in the way.
  const QString work = path(QStringLiteral("work.mdb"));
  {
    QFile other(work);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone's file");
  }
  EXPECT_EQ(compactDatabase(file, work).error().number, dberr::kDatabaseExists);
  EXPECT_EQ(bytes(work), QByteArray("someone's file"));
  must(Database::open(file));
}

}  // namespace
