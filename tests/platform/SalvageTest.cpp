/*
 * Salvages real database files on disk and checks what the original path holds afterwards. A test
 * builds or damages a file first and copies it as the backup second, so the backup carries the
 * same damage. salvageDatabase then gets the file, the backup, a free work path and, in some
 * tests, layouts of known tables. Success shows when the original path is reopened and its rows,
 * indexes and counters are compared with what makeClientDb put in; refusals are checked by error
 * kind or number and by unchanged bytes.
 */
#include "platform/Salvage.h"

#include "platform/Database.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/DamagedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::fileBytes;
using testing_support::must;

class Salvage : public DatabaseFixture {
 protected:
  // fiskaroJur.MDB with A_Frist (auto-numbered, indexed, 300 rows of 1000 characters, ids
  // above 250 deleted again) and a small table with a trigger; its copy as the backup.
  QString makeClientDb() {
    const QString file = path(QStringLiteral("fiskaroJur.MDB"));
    {
      // The block destroys the transaction and the connection before the path is returned, so
      // callers copy or patch a file that is no longer open here.
      auto db = makeDatabase(
          QStringLiteral("fiskaroJur.MDB"),
          {{QStringLiteral("A_Frist"),
            {{QStringLiteral("FristID"), ColumnType::AutoNumber, 0},
             {QStringLiteral("KundeID"), ColumnType::Long, 0},
             {QStringLiteral("Wert"), ColumnType::Memo, 0}},
            {}},
           {QStringLiteral("Notiz"), {{QStringLiteral("Text"), ColumnType::Text, 20}}, {}}});
      must(db.createIndex(QStringLiteral("A_Frist"), {QStringLiteral("KundeID"), {QStringLiteral("KundeID")}, false}));
      // Each insert into A_Frist now adds a row to Notiz as well. Those rows are deleted below and
      // a single one is put in, so a salvage that fired the trigger while copying would leave more
      // than one row.
      must(db.execute(QStringLiteral("CREATE TRIGGER Protokoll AFTER INSERT ON A_Frist BEGIN "
                                     "INSERT INTO Notiz (Text) VALUES ('neu'); END")));
      // Without an explicit transaction SQLite would commit each of the 300 inserts on its own,
      // which is slow.
      auto transaction = must(Transaction::begin(db));
      // Ids start at 1, so step i writes FristID i + 1 with the letter 'a' + (FristID - 1) % 26:
      // id 3 holds 'c', id 27 holds 'a' again. The long texts spread the table over many pages, so
      // one damaged leaf costs only part of the rows.
      for (int i = 0; i < 300; ++i)
        must(db.execute(QStringLiteral("INSERT INTO A_Frist (KundeID, Wert) VALUES (?, ?)"),
                        {i % 7, QString(1000, QLatin1Char('a' + i % 26))}));
      must(transaction.commit());
      // Leaves the highest id at 250 but the counter at 300. A salvage that copied rows without
      // the counter would hand out 251 next instead of 301.
      must(db.execute(QStringLiteral("DELETE FROM A_Frist WHERE FristID > 250")));
      must(db.execute(QStringLiteral("DELETE FROM Notiz")));
      must(db.execute(QStringLiteral("INSERT INTO Notiz (Text) VALUES ('Notiz')")));
    }
    return file;
  }

  // QFile::copy does not overwrite and the target name is fixed, so this works once per test, and
  // after any damage that the backup should share.
  QString backupOf(const QString& file) {
    const QString backup = path(QStringLiteral("backup.mdb"));
    EXPECT_TRUE(QFile::copy(file, backup));
    return backup;
  }

  // Gives just a path and creates nothing; salvageDatabase refuses a work path that already
  // exists.
  QString work() const { return path(QStringLiteral("fiskarojur_0123456789abcdef0123456789abcdef.mdb")); }

  // SQLite answers "ok" or a description of the problem, so a failed comparison prints what is
  // broken.
  static QString integrity(Database& db) { return scalar(db, QStringLiteral("PRAGMA integrity_check")).toString(); }
};

TEST_F(Salvage, KeepsEveryRowTheLayoutAndTheCountersOfASoundFile) {
  const QString file = makeClientDb();
  const QString backup = backupOf(file);
  // Through a link the file itself is replaced and the link stays.
  const QString link = path(QStringLiteral("Verknuepfung.MDB"));
  ASSERT_TRUE(QFile::link(file, link));

  const auto report = must(salvageDatabase(link, backup, work()));

  EXPECT_TRUE(report.lost.empty());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_FALSE(QFile::exists(work()));
  auto db = must(Database::open(file));
  EXPECT_EQ(integrity(db), QStringLiteral("ok"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_Frist")).toInt(), 250);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT Wert FROM A_Frist WHERE FristID = 3")).toString(),
            QString(1000, QLatin1Char('c')));
  EXPECT_TRUE(must(db.hasIndex(QStringLiteral("A_Frist"))));
  // The copy did not fire the trigger; it is there for new rows. The counter went on from 300.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Notiz")).toInt(), 1);
  must(db.execute(QStringLiteral("INSERT INTO A_Frist (KundeID, Wert) VALUES (1, 'neu')")));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT max(FristID) FROM A_Frist")).toInt(), 301);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Notiz")).toInt(), 2);
}

TEST_F(Salvage, MendsADamagedHeaderString) {
  const QString file = makeClientDb();
  testing_support::damageHeaderString(file);
  const QString backup = backupOf(file);
  const QByteArray damagedBackup = fileBytes(backup);
  // Proves that the damage really stops a normal open; otherwise the test could pass without
  // anything being mended.
  EXPECT_EQ(Database::open(file).error().kind, DbErrorKind::Damaged);

  const auto report = must(salvageDatabase(file, backup, work()));

  EXPECT_TRUE(report.lost.empty());
  EXPECT_EQ(fileBytes(backup), damagedBackup);  // the kept copy stays as it was
  auto db = must(Database::open(file));
  EXPECT_EQ(integrity(db), QStringLiteral("ok"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_Frist")).toInt(), 250);
}

TEST_F(Salvage, KeepsEveryRowAroundADamagedLeafPageAndCountsTheRest) {
  const QString file = makeClientDb();
  // Holds the first and last FristID on the destroyed page, both inclusive, or nothing if no page
  // could be damaged.
  const auto lostRange = testing_support::damageMiddleLeaf(file, QStringLiteral("A_Frist"));
  ASSERT_TRUE(lostRange);
  {
    auto damaged = must(Database::open(file));
    // The file still opens, and the damage appears only when the page is read. Selecting Wert
    // forces that, whereas SQLite may answer a count(*) from the KundeID index without touching
    // the page.
    const auto read = damaged.select(QStringLiteral("SELECT Wert FROM A_Frist ORDER BY FristID"));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().number, dberr::kDamaged);
  }
  const QString backup = backupOf(file);

  const auto report = must(salvageDatabase(file, backup, work()));

  // Both ends count, hence the + 1: ids 101 to 103 would be 3 lost rows.
  const qint64 lost = lostRange->second - lostRange->first + 1;
  ASSERT_EQ(report.lost.size(), 1u);
  EXPECT_EQ(report.lost[0].table, QStringLiteral("A_Frist"));
  EXPECT_EQ(report.lost[0].rows, lost);
  auto db = must(Database::open(file));
  EXPECT_EQ(integrity(db), QStringLiteral("ok"));
  const auto rows = must(db.select(QStringLiteral("SELECT FristID, Wert FROM A_Frist ORDER BY FristID")));
  // The loop below checks only rows that exist, so this size check is what catches rows missing at
  // the end.
  ASSERT_EQ(qint64(rows.rows.size()), 250 - lost);
  qint64 expected = 1;
  for (const auto& row : rows.rows) {
    // Jumps over the gap: with 101 to 103 lost, the ids run 100, 104. Testing before the
    // comparison also covers a gap that starts at id 1.
    if (expected == lostRange->first) expected = lostRange->second + 1;
    const qint64 id = row.at(0).toLongLong();
    EXPECT_EQ(id, expected);
    EXPECT_EQ(row.at(1).toString(), QString(1000, QLatin1Char('a' + (id - 1) % 26)));
    ++expected;
  }
}

TEST_F(Salvage, AFileWithNothingToSalvageStaysAsItWas) {
  const QString file = path(QStringLiteral("GE15J.MDB"));
  const QByteArray garbage(4096, '\x17');
  testing_support::writeBytes(file, 0, garbage);
  const QString backup = backupOf(file);

  const auto salvaged = salvageDatabase(file, backup, work());

  ASSERT_FALSE(salvaged.ok());
  EXPECT_EQ(salvaged.error().kind, DbErrorKind::Damaged);
  // A failed salvage must leave the original byte for byte and remove its work file, or a second
  // attempt with the same path would be refused.
  EXPECT_EQ(fileBytes(file), garbage);
  EXPECT_FALSE(QFile::exists(work()));
}

TEST_F(Salvage, MakesTheKnownTablesThatTheSchemaLacks) {
  const QString file = makeClientDb();
  const QString backup = backupOf(file);
  // The first entry differs from the existing A_Frist only in case and must be skipped, since
  // SQLite treats both names as the same table. The second is missing and must be made with its
  // index.
  const std::vector<KnownTable> known{
      {QStringLiteral("a_frist"), {QStringLiteral("CREATE TABLE a_frist (x TEXT)")}},
      {QStringLiteral("Versionsinfo"),
       {QStringLiteral("CREATE TABLE Versionsinfo (Kanton TEXT(2))"),
        QStringLiteral("CREATE INDEX Kanton ON Versionsinfo (Kanton)")}}};

  must(salvageDatabase(file, backup, work(), known));

  auto db = must(Database::open(file));
  EXPECT_EQ(must(db.tableNames()),
            QStringList({QStringLiteral("A_Frist"), QStringLiteral("Notiz"), QStringLiteral("Versionsinfo")}));
  EXPECT_TRUE(must(db.hasIndex(QStringLiteral("Versionsinfo"))));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_Frist")).toInt(), 250);
}

TEST_F(Salvage, ATableWhoseSchemaRowIsDamagedComesFromTheKnownLayout) {
  const QString file = makeClientDb();
  {
    // The schema row of Notiz no longer parses; the other rows of the schema still do.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("salvage-test-raw"));
    raw.setDatabaseName(file);
    ASSERT_TRUE(raw.open());
    QSqlQuery query(raw);
    // SQLite rejects changes to sqlite_master unless this is on.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA writable_schema=ON")));
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE Notiz (' WHERE name = 'Notiz'")));
    query.finish();
    raw.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("salvage-test-raw"));
  EXPECT_FALSE(Database::open(file).ok());
  const QString backup = backupOf(file);
  const std::vector<KnownTable> known{{QStringLiteral("Notiz"), {QStringLiteral("CREATE TABLE Notiz (Text TEXT(20))")}}};

  const auto report = must(salvageDatabase(file, backup, work(), known));

  ASSERT_EQ(report.lost.size(), 1u);
  EXPECT_EQ(report.lost[0].table, QStringLiteral("Notiz"));
  // Here -1 stands for an unknown number of rows. The table itself comes back empty from the known
  // layout, so its one row is gone.
  EXPECT_EQ(report.lost[0].rows, -1);
  auto db = must(Database::open(file));
  EXPECT_EQ(integrity(db), QStringLiteral("ok"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_Frist")).toInt(), 250);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Notiz")).toInt(), 0);
}

TEST_F(Salvage, NeverWritesOntoAnExistingFileOrAnOpenDatabase) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
  const QString file = db.path();
  // The existing work path is reported first, although the database is also open at this point.
  EXPECT_EQ(salvageDatabase(file, file, file).error().number, dberr::kDatabaseExists);
  // With a free work path, the connection held by db is what causes the refusal. Moving it into a
  // block-local object afterwards closes it, so the next refusal can only come from the foreign
  // file.
  EXPECT_EQ(salvageDatabase(file, file, work()).error().kind, DbErrorKind::CannotBeExclusive);
  { Database closed = std::move(db); }

  {
    QFile other(work());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone's file");
  }
  EXPECT_EQ(salvageDatabase(file, file, work()).error().number, dberr::kDatabaseExists);
  EXPECT_EQ(fileBytes(work()), QByteArray("someone's file"));
  must(Database::open(file));
}

}  // namespace
