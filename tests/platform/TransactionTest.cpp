#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

const TableDef kJahr{
    QStringLiteral("Jahr"),
    {{QStringLiteral("JahrID"), ColumnType::AutoNumber, 0}, {QStringLiteral("Steuerjahr"), ColumnType::Integer, 0}},
    {}};

class TransactionTest : public DatabaseFixture {
 protected:
  static int count(Database& db) { return scalar(db, QStringLiteral("SELECT count(*) FROM Jahr")).toInt(); }
  static void insert(Database& db, int year) {
    must(db.execute(QStringLiteral("INSERT INTO Jahr (Steuerjahr) VALUES (?)"), {year}));
  }
};

TEST_F(TransactionTest, OnlyACommitKeepsTheChanges) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {kJahr});
  {
    auto transaction = must(Transaction::begin(db));
    EXPECT_TRUE(db.inTransaction());
    insert(db, 2012);
    insert(db, 2013);
  }
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(count(db), 0);
  {
    auto transaction = must(Transaction::begin(db));
    insert(db, 2014);
    insert(db, 2015);
    must(transaction.commit());
    EXPECT_FALSE(transaction.commit().ok());
  }
  EXPECT_EQ(count(db), 2);
}

TEST_F(TransactionTest, ASecondTransactionOnTheSameDatabaseIsRefused) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {kJahr});
  auto outer = must(Transaction::begin(db));
  EXPECT_FALSE(Transaction::begin(db).ok());
  insert(db, 2014);
  must(outer.commit());
  EXPECT_EQ(count(db), 1);
}

TEST_F(TransactionTest, AnotherConnectionsWriteTransactionLocksTheData) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {kJahr});
  auto other = must(Database::open(db.path()));
  auto writing = must(Transaction::begin(other));
  insert(other, 2014);

  // Reading goes on; writing waits out the busy timeout and fails.
  EXPECT_EQ(count(db), 0);
  const auto blocked = db.execute(QStringLiteral("INSERT INTO Jahr (Steuerjahr) VALUES (?)"), {2015});
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error().kind, DbErrorKind::Locked);
  EXPECT_EQ(blocked.error().number, dberr::kLocked);
  EXPECT_EQ(blocked.error().sqliteCode & 0xFF, 5);

  must(writing.commit());
  insert(db, 2015);
  EXPECT_EQ(count(db), 2);
}

TEST_F(TransactionTest, ALayoutChangeMeetingAnotherConnectionsWriteFindsTheTableInUse) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {kJahr});
  auto other = must(Database::open(db.path()));
  auto writing = must(Transaction::begin(other));
  insert(other, 2014);
  const auto blocked = db.addColumn(QStringLiteral("Jahr"), {QStringLiteral("Bez"), ColumnType::Text, 50});
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error().kind, DbErrorKind::TableInUse);
  EXPECT_EQ(blocked.error().number, dberr::kTableInUse);
}

}  // namespace
