/*
 * Runs core::RecordCache against a real database file. A cache is loaded with the rows of one
 * table that belong to one Kunde_Nr and are looked up by a key column; reads are answered from
 * memory, while a write goes to the database and changes the cache only after it has succeeded
 * there. The fixture builds a small database before each test, and each test loads its own cache,
 * so it can compare the cached value with a direct query or let the two drift apart on purpose.
 */
#include "core/RecordCache.h"
#include "core/SchemaFormData.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using core::RecordCache;
using testing_support::must;

// The shipped form-data layout with questions of the returns 12 and 112 and schedules of 12.
class RecordCacheTest : public testing_support::DatabaseFixture {
 protected:
  void SetUp() override {
    db_.emplace(must(core::schema::createFormDataDb(path(QStringLiteral("GE15J.MDB")))));
    // A page table without the shipped unique index, where two rows may share a key.
    using platform::ColumnType;
    must(db_->createTable({QStringLiteral("SEITEN"),
                           {{QStringLiteral("Kunde_Nr"), ColumnType::Text, 50},
                            {QStringLiteral("DBField"), ColumnType::Text, 50},
                            {QStringLiteral("GUI"), ColumnType::Text, 50}},
                           {}}));
    // The numbers are chosen so that 12 is contained in 112, and A12 resembles A112: a loose match
    // on the return would bring in foreign rows. "GHS" and "ghs" differ only in case and so form
    // the shared key.
    for (const char* sql : {"INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (12, 'Q1', 'G1', -1)",
                            "INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (112, 'Q1', 'G2', 0)",
                            "INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (12, 'Ärger', 'G3', 0)",
                            "INSERT INTO SEITEN VALUES ('A12', 'GHS', 'erste')", "INSERT INTO SEITEN VALUES ('A112', 'GHS', 'fremd')",
                            "INSERT INTO SEITEN VALUES ('A12', 'ghs', 'zweite')"})
      must(db_->execute(QString::fromUtf8(sql)));
  }

  platform::Database& db() { return *db_; }
  // Table and key column are passed in another case than the schema uses, so loading has to match
  // both names regardless of case.
  RecordCache fragen() {
    return must(RecordCache::load(db(), QStringLiteral("fragen"), QStringLiteral("Key"), QStringLiteral("Kunde_Nr"), 12));
  }
  // Shows a missing row as a text that no row contains, which keeps it apart from a stored empty
  // or NULL value.
  static QVariant valueOf(const RecordCache& cache, const QString& key, const QString& column) {
    return must(cache.value(key, column)).value_or(QVariant(QStringLiteral("<keine Zeile>")));
  }

 private:
  std::optional<platform::Database> db_;
};

TEST_F(RecordCacheTest, KeysAreFoundWithoutRegardToCaseAndTheFirstRowWins) {
  const RecordCache cache = fragen();
  EXPECT_EQ(cache.table(), "FRAGEN");
  // Three questions are stored, but the one of 112 does not belong to this cache.
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(valueOf(cache, QStringLiteral("q1"), QStringLiteral("GUI")), QVariant("G1"));
  // The stored -1 comes back as a boolean true.
  EXPECT_EQ(valueOf(cache, QStringLiteral("Q1"), QStringLiteral("value")), QVariant(true));
  EXPECT_EQ(valueOf(cache, QString::fromUtf8("äRGER"), QStringLiteral("GUI")), QVariant("G3"));
  EXPECT_FALSE(cache.contains(QStringLiteral("Q2")));
  EXPECT_EQ(valueOf(cache, QStringLiteral("Q2"), QStringLiteral("GUI")), QVariant("<keine Zeile>"));
  // An unknown column is an error, whereas the unknown key Q2 above is a normal answer without a
  // value.
  EXPECT_FALSE(cache.value(QStringLiteral("Q1"), QStringLiteral("Spalte")).ok());

  const RecordCache page = must(RecordCache::load(db(), QStringLiteral("SEITEN"), QStringLiteral("DBField"),
                                                  QStringLiteral("Kunde_Nr"), QStringLiteral("a12")));
  // The size counts both rows although they share a key; a lookup reaches only the first. The
  // return "a12" also matches the stored 'A12'.
  EXPECT_EQ(page.size(), 2u);
  EXPECT_EQ(valueOf(page, QStringLiteral("Ghs"), QStringLiteral("GUI")), QVariant("erste"));
}

TEST_F(RecordCacheTest, WritesReachTheDatabaseAndThenTheCache) {
  RecordCache cache = fragen();
  // The key column among the values is ignored: the row stays Q1, and only Value changes.
  must(cache.write(db(), QStringLiteral("q1"), {{QStringLiteral("Value"), false}, {QStringLiteral("Key"), "anders"}}));
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Value FROM FRAGEN WHERE GUI = 'G1'")).toInt(), 0);
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT key FROM FRAGEN WHERE GUI = 'G1'")), QVariant("Q1"));
  EXPECT_EQ(valueOf(cache, QStringLiteral("Q1"), QStringLiteral("Value")), QVariant(false));

  // Q9 has no row yet, so this write inserts one. The key comes from the argument, Kunde_Nr from
  // the cache's own 12, and GUI from the extra list of values.
  must(cache.write(db(), QStringLiteral("Q9"), {{QStringLiteral("Value"), true}}, {{QStringLiteral("GUI"), "G9"}}));
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Kunde_Nr FROM FRAGEN WHERE key = 'Q9'")).toInt(), 12);
  EXPECT_EQ(valueOf(cache, QStringLiteral("q9"), QStringLiteral("GUI")), QVariant("G9"));
  EXPECT_EQ(valueOf(cache, QStringLiteral("q9"), QStringLiteral("Kunde_Nr")), QVariant(12));
  EXPECT_EQ(valueOf(cache, QStringLiteral("q9"), QStringLiteral("ValueEG")), QVariant(QString()));  // NULL, as stored
  EXPECT_EQ(cache.size(), 3u);
  // Three rows from the setup plus Q9; the earlier write to q1 updated its row and added none.
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM FRAGEN")).toInt(), 4);
}

TEST_F(RecordCacheTest, AFailedWriteLeavesTheCacheAsTheDatabaseIs) {
  RecordCache cache = fragen();
  // A value the column cannot take, and a row refused by the database.
  EXPECT_FALSE(cache.write(db(), QStringLiteral("Q1"), {{QStringLiteral("Value"), "vielleicht"}}).ok());
  // The trigger aborts every insert, so this failure comes from the database itself and not from
  // converting a value.
  must(db().execute(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON FRAGEN BEGIN SELECT RAISE(ABORT, 'nein'); END")));
  EXPECT_FALSE(cache.write(db(), QStringLiteral("Q5"), {{QStringLiteral("Value"), true}}).ok());
  EXPECT_FALSE(cache.contains(QStringLiteral("Q5")));
  EXPECT_EQ(valueOf(cache, QStringLiteral("Q1"), QStringLiteral("Value")), QVariant(true));

  // A row another connection deleted leaves the cache with it.
  auto other = must(platform::Database::open(path(QStringLiteral("GE15J.MDB"))));
  must(other.execute(QStringLiteral("DELETE FROM FRAGEN WHERE GUI = 'G1'")));
  // The cache is not told about changes made through other connections, so it still holds the row.
  EXPECT_TRUE(cache.contains(QStringLiteral("Q1")));
  // The write discovers that the row is gone. It reports the deletion, does not insert the row
  // again, and drops the stale entry.
  const auto deleted = cache.write(db(), QStringLiteral("Q1"), {{QStringLiteral("Value"), false}});
  ASSERT_FALSE(deleted.ok());
  EXPECT_EQ(deleted.error().number, platform::dberr::kRecordDeleted);
  EXPECT_FALSE(cache.contains(QStringLiteral("Q1")));
  // Removing one entry must leave the lookup of the remaining rows intact.
  EXPECT_EQ(valueOf(cache, QString::fromUtf8("Ärger"), QStringLiteral("GUI")), QVariant("G3"));
}

}  // namespace
