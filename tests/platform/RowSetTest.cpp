/*
 * Exercises RowSet, a cursor over the filtered rows of one table, for searching, walking, editing
 * and adding. Changes follow a fixed order: edit or addNew, then setValue, then update, which
 * writes to the table. Most tests open the rows of customer A1234 and use the GUI column to tell
 * which row is current. Failures come back as error results, and the tests check their number or
 * kind.
 */
#include "platform/RowSet.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

// The inserts in SetUp leave out Seite, so it starts as NULL in every row.
const TableDef kFormulare{QStringLiteral("FORMULARE"),
                          {{QStringLiteral("Kunde_Nr"), ColumnType::Text, 50},
                           {QStringLiteral("DBField"), ColumnType::Text, 3},
                           {QStringLiteral("GUI"), ColumnType::Text, 255},
                           {QStringLiteral("Wert"), ColumnType::Memo, 0},
                           {QStringLiteral("Seite"), ColumnType::Long, 0}},
                          {}};

class RowSetTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    db_.emplace(makeDatabase(QStringLiteral("GE15J.MDB"), {kFormulare}));
    // The unique key covers both columns together: GHS may occur once per customer, and the data
    // has it for three.
    must(db().createIndex(
        QStringLiteral("FORMULARE"),
        {QStringLiteral("FORMULARE_PK"), {QStringLiteral("Kunde_Nr"), QStringLiteral("DBField")}, true}));
    const char* rows[][4] = {{"B1234", "GHS", "g1", "B GHS"},   {"A1234", "GHA", "g2", "A GHA"},
                             {"A999", "GHS", "g3", "A999 GHS"}, {"A1234", "GHS", "g4", "A GHS"},
                             {"A1234", "ÄBC", "g5", "A ÄBC"},   {"A1234", "\u212AGS", "g6", "A KGS (Kelvin sign)"},
                             {"A1234", "\u017FHB", "g7", "A SHB (long s)"}};
    for (const auto& row : rows)
      must(db().execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                        {QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2]),
                         QString::fromUtf8(row[3])}));
  }

  Database& db() { return *db_; }
  // Table and column names are deliberately written in another case than in the definition, so
  // every test using this also relies on names being matched without case.
  RowSet page(const QString& kundeNr) {
    return must(RowSet::open(db(), QStringLiteral("formulare"), {{QStringLiteral("KUNDE_NR"), kundeNr}}));
  }
  static QString text(const RowSet& rows, const QString& column) { return must(rows.value(column)).toString(); }

 private:
  std::optional<Database> db_;
};

TEST_F(RowSetTest, FindFirstFindsTheGroupWithoutCaseWithinTheFilter) {
  auto rows = page(QStringLiteral("A1234"));
  ASSERT_FALSE(rows.eof());
  EXPECT_EQ(text(rows, QStringLiteral("DBField")), QStringLiteral("GHA"));  // the first row is current

  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("ghs"))));
  EXPECT_EQ(text(rows, QStringLiteral("DBField")), QStringLiteral("GHS"));
  EXPECT_EQ(text(rows, QStringLiteral("Kunde_Nr")), QStringLiteral("A1234"));
  EXPECT_EQ(text(rows, QStringLiteral("wert")), QStringLiteral("A GHS"));

  // Letters beyond ASCII compare without case too, whichever side they are on.
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("äbc"))));
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g5"));
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("kgs"))));
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g6"));
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("SHB"))));
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g7"));
  // The current row is g7, behind the match, so the search must start again from the first row.
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("gha"))));
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g2"));

  EXPECT_FALSE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("XYZ"))));
  EXPECT_TRUE(rows.eof());
  // A failed search leaves no current row, so reading reports an error instead of a value from the
  // row found before.
  EXPECT_EQ(rows.value(QStringLiteral("Wert")).error().number, dberr::kNoCurrentRecord);
}

TEST_F(RowSetTest, FindFirstOnANumberColumnMatchesTheStoredValue) {
  must(db().execute(QStringLiteral("UPDATE FORMULARE SET Seite = ? WHERE GUI = ?"), {2, QStringLiteral("g4")}));
  auto rows = page(QStringLiteral("A1234"));
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("Seite"), QStringLiteral("2"))));
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g4"));
  // Only g4 has a number by now, so the first row with NULL is g2.
  EXPECT_TRUE(must(rows.findFirst(QStringLiteral("Seite"), QStringLiteral(""))));  // "" is NULL
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g2"));
  // Text that is no number is an error, not merely a search without a match.
  EXPECT_EQ(rows.findFirst(QStringLiteral("Seite"), QStringLiteral("zwei")).error().number, dberr::kTypeConversion);
}

TEST_F(RowSetTest, EditAndAddNewWriteThroughUpdate) {
  auto rows = page(QStringLiteral("A1234"));
  ASSERT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("GHS"))));
  must(rows.edit());
  must(rows.setValue(QStringLiteral("Wert"), QStringLiteral("neu")));
  EXPECT_EQ(text(rows, QStringLiteral("Wert")), QStringLiteral("neu"));  // the edited value
  must(rows.update());
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT Wert FROM FORMULARE WHERE GUI = 'g4'")).toString(),
            QStringLiteral("neu"));
  // Rows g1 and g3 share the DBField value GHS; a count of 1 shows that the update reached only
  // the current row.
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT count(*) FROM FORMULARE WHERE Wert = 'neu'")).toInt(), 1);

  must(rows.addNew());
  must(rows.setValue(QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")));
  must(rows.setValue(QStringLiteral("DBField"), QStringLiteral("GHB")));
  // GUI isn't part of the unique key, so repeating g6 is allowed; A1234 with GHB is the new
  // combination.
  must(rows.setValue(QStringLiteral("GUI"), QStringLiteral("g6")));
  must(rows.setValue(QStringLiteral("Wert"), QStringLiteral("B-Wert")));
  must(rows.update());
  EXPECT_EQ(text(rows, QStringLiteral("GUI")), QStringLiteral("g6"));  // the added row is current

  // A newly opened row set shows that the added row is in the table, not just in the state of
  // `rows`.
  auto fresh = page(QStringLiteral("A1234"));
  ASSERT_TRUE(must(fresh.findFirst(QStringLiteral("DBField"), QStringLiteral("ghb"))));
  EXPECT_EQ(text(fresh, QStringLiteral("Wert")), QStringLiteral("B-Wert"));
}

TEST_F(RowSetTest, MoveNextWalksTheFilteredRowsInTableOrder) {
  auto rows = page(QStringLiteral("A1234"));
  QStringList seen;
  while (!rows.eof()) {
    seen << text(rows, QStringLiteral("GUI"));
    must(rows.moveNext());
  }
  // Insertion order without the other customers: g1 and g3 are skipped, leaving five of the seven
  // rows.
  EXPECT_EQ(seen,
            (QStringList{QStringLiteral("g2"), QStringLiteral("g4"), QStringLiteral("g5"), QStringLiteral("g6"),
                         QStringLiteral("g7")}));
  // Moving on from the end is an error, so loops have to test eof() first.
  EXPECT_EQ(rows.moveNext().error().number, dberr::kNoCurrentRecord);
  EXPECT_TRUE(page(QStringLiteral("C1")).eof());
}

TEST_F(RowSetTest, NothingIsLockedBetweenCallsAndUpdateWritesOnlyTheChangedColumns) {
  auto rows = page(QStringLiteral("A1234"));
  ASSERT_TRUE(must(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("GHS"))));
  must(rows.edit());
  // Seite is only pending here; the other connection changes Wert in the same row before update()
  // runs.
  must(rows.setValue(QStringLiteral("Seite"), 1));

  // Another connection writes at once: no statement of the row set holds the file.
  auto other = must(Database::open(db().path()));
  {
    auto transaction = must(Transaction::begin(other));
    must(other.execute(QStringLiteral("UPDATE FORMULARE SET Wert = ? WHERE GUI = ?"),
                       {QStringLiteral("anders"), QStringLiteral("g4")}));
    // The commit has to come before rows.update(), which writes to the same file through the first
    // connection.
    must(transaction.commit());
  }
  must(rows.update());
  // Writing back all columns would have restored "A GHS". Reading "anders" shows that Wert was
  // left alone and that the row set shows the stored row after the update.
  EXPECT_EQ(text(rows, QStringLiteral("Wert")), QStringLiteral("anders"));
  EXPECT_EQ(must(rows.value(QStringLiteral("Seite"))), 1);
}

TEST_F(RowSetTest, RefusedChangesAreReported) {
  auto rows = page(QStringLiteral("A1234"));
  EXPECT_EQ(rows.setValue(QStringLiteral("Wert"), QStringLiteral("x")).error().number, dberr::kUpdateWithoutEdit);
  EXPECT_EQ(rows.update().error().number, dberr::kUpdateWithoutEdit);
  EXPECT_EQ(rows.value(QStringLiteral("Feld")).error().kind, DbErrorKind::NotFound);
  EXPECT_EQ(RowSet::open(db(), QStringLiteral("ZUSTAND")).error().kind, DbErrorKind::NotFound);
  // An unknown filter column is refused on opening, before there is a row set to read.
  EXPECT_EQ(RowSet::open(db(), QStringLiteral("FORMULARE"), {{QStringLiteral("Nr"), 1}}).error().kind,
            DbErrorKind::NotFound);

  // A duplicate key leaves the edit pending, to be mended and stored.
  must(rows.edit());
  // The first row, g2, is current. Its new key A1234/ghs collides with g4's A1234/GHS because the
  // unique index compares without case.
  must(rows.setValue(QStringLiteral("DBField"), QStringLiteral("ghs")));
  const auto duplicate = rows.update();
  ASSERT_FALSE(duplicate.ok());
  EXPECT_EQ(duplicate.error().kind, DbErrorKind::DuplicateKey);
  // No second edit() is needed, since the refused update kept the edit open; only the clashing
  // value is replaced.
  must(rows.setValue(QStringLiteral("DBField"), QStringLiteral("GHT")));
  must(rows.update());
  EXPECT_EQ(text(rows, QStringLiteral("DBField")), QStringLiteral("GHT"));

  // The row vanished under the edit.
  must(rows.edit());
  must(rows.setValue(QStringLiteral("Wert"), QStringLiteral("weg")));
  // g2 is still the current row: its DBField changed above, its GUI did not. The delete goes past
  // the row set, which learns of it only in update().
  must(db().execute(QStringLiteral("DELETE FROM FORMULARE WHERE GUI = ?"), {QStringLiteral("g2")}));
  EXPECT_EQ(rows.update().error().number, dberr::kRecordDeleted);
}

TEST_F(RowSetTest, ARowSetOfAClosedDatabaseReportsIt) {
  auto rows = page(QStringLiteral("A1234"));
  { Database gone = std::move(db()); }
  // The Database was moved into a block-local object and closed at the end of that block, while
  // `rows` lives on. Both searching and editing must report the closed database as an error.
  EXPECT_EQ(rows.findFirst(QStringLiteral("DBField"), QStringLiteral("GHS")).error().number, dberr::kObjectClosed);
  EXPECT_EQ(rows.edit().error().number, dberr::kObjectClosed);
}

}  // namespace
