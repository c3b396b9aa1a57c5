/*
 * Rebuilds filled tables under a changed layout and compares them with their state before. SetUp
 * prepares what a rebuild could lose: a unique and a plain index, an id counter ahead of the
 * highest id, gaps in the row numbers and child rows with a cascading relation. The tests pass an
 * altered copy of a layout to rebuildTable and then write new rows to see that the rules still
 * apply. The refusals cover a broken relation, an open transaction and an unknown table.
 */
#include "platform/TableRebuild.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

// Tests widen SachbName through columns[1], so the order of the columns matters.
const TableDef kSachbearbeiter{QStringLiteral("A_Sachbearbeiter"),
                               {{QStringLiteral("SachbID"), ColumnType::AutoNumber, 0},
                                {QStringLiteral("SachbName"), ColumnType::Text, 20},
                                {QStringLiteral("SachbOrt"), ColumnType::Text, 50},
                                {QStringLiteral("Satz"), ColumnType::Currency, 0}},
                               {}};
// The relation cascades, so dropping the parent table with foreign keys enforced would delete
// these rows too.
const TableDef kReturn{
    QStringLiteral("A_SteuerPflV"),
    {{QStringLiteral("SteuerPfVlID"), ColumnType::AutoNumber, 0}, {QStringLiteral("SachbeID"), ColumnType::Long, 0}},
    {{QStringLiteral("SachbeID"), QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbID"), true}}};
// Has no AutoNumber column, so the order of its rows rests on SQLite's hidden rowid alone.
const TableDef kNotes{QStringLiteral("Notizen"), {{QStringLiteral("Text"), ColumnType::Text, 10}}, {}};

class TableRebuild : public DatabaseFixture {
 protected:
  void SetUp() override {
    db_.emplace(makeDatabase(QStringLiteral("fiskaroJur.MDB"), {kSachbearbeiter, kReturn, kNotes}));
    must(db().createIndex(QStringLiteral("A_Sachbearbeiter"),
                          {QStringLiteral("Name_UK"), {QStringLiteral("SachbName")}, true}));
    must(db().createIndex(QStringLiteral("A_Sachbearbeiter"),
                          {QStringLiteral("Ort_IX"), {QStringLiteral("SachbOrt")}, false}));
    // Ids 1 to 4 in this order. The first name is an empty text, which must also survive the copy.
    for (const char* name : {"", "Muster", "Beispiel", "Weg"})
      must(db().execute(QStringLiteral("INSERT INTO A_Sachbearbeiter (SachbName, SachbOrt, Satz) VALUES (?, ?, ?)"),
                        {QLatin1String(name), QStringLiteral("Genève"), 1234567}));
    // The highest id is now 3 while the counter stays at 4, so the next row must get 5.
    must(db().execute(QStringLiteral("DELETE FROM A_Sachbearbeiter WHERE SachbID = 4")));
    // Worker 2 has two child rows, so deleting that worker must take the count from 4 to 2.
    for (int worker : {1, 2, 2, 3})
      must(db().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SachbeID) VALUES (?)"), {worker}));
    for (const char* note : {"a", "b", "c"})
      must(db().execute(QStringLiteral("INSERT INTO Notizen VALUES (?)"), {QLatin1String(note)}));
    // Leaves rowids 1 and 3; a copy that numbered the rows afresh would give 1 and 2.
    must(db().execute(QStringLiteral("DELETE FROM Notizen WHERE Text = 'b'")));
  }

  Database& db() { return *db_; }
  // Compares tbl_name exactly, so the table must be given in its declared spelling. Sorting makes
  // the list independent of the order of creation.
  QStringList indexes(const QString& table) {
    QStringList names;
    for (const auto& row :
         must(db().select(
                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY name"),
                  {table}))
             .rows)
      names << row.at(0).toString();
    return names;
  }
  // Joins values with '|' and rows with line breaks, so Notizen with its rowids gives "1|a" and
  // "3|c". Null and empty text look the same here.
  QString contents(const QString& sql) {
    QStringList lines;
    for (const auto& row : must(db().select(sql)).rows) {
      QStringList values;
      for (const auto& value : row) values << value.toString();
      lines << values.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\n'));
  }

 private:
  // Empty until SetUp fills it, so db() must not be called earlier.
  std::optional<Database> db_;
};

TEST_F(TableRebuild, AWidenedColumnKeepsOrderIndexesCounterRowsAndChildren) {
  const QString rows = contents(QStringLiteral("SELECT * FROM A_Sachbearbeiter ORDER BY SachbID"));
  TableDef wider = kSachbearbeiter;
  wider.columns[1].size = 255;
  must(rebuildTable(db(), wider));

  EXPECT_EQ(must(db().tableDef(QStringLiteral("A_Sachbearbeiter"))), wider);
  EXPECT_EQ(indexes(QStringLiteral("A_Sachbearbeiter")),
            (QStringList{QStringLiteral("Name_UK"), QStringLiteral("Ort_IX")}));
  EXPECT_EQ(contents(QStringLiteral("SELECT * FROM A_Sachbearbeiter ORDER BY SachbID")), rows);
  // Dropping the old table cascaded nowhere.
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV")).toInt(), 4);
  // Enforcement must be on after the rebuild, or later deletes would leave orphans.
  EXPECT_EQ(scalar(db(), QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
  EXPECT_TRUE(must(db().select(QStringLiteral("PRAGMA foreign_key_check"))).rows.empty());
  EXPECT_EQ(scalar(db(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

  // The unique index still works, the counter still skips the deleted id 4, the relation holds.
  EXPECT_EQ(db().execute(QStringLiteral("INSERT INTO A_Sachbearbeiter (SachbName) VALUES ('MUSTER')")).error().kind,
            DbErrorKind::DuplicateKey);
  // The 200 characters exceed the old size of 20. The duplicate refused before used up no number,
  // so this row gets id 5.
  must(db().execute(QStringLiteral("INSERT INTO A_Sachbearbeiter (SachbName) VALUES (?)"),
                    {QString(200, QLatin1Char('x'))}));
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT max(SachbID) FROM A_Sachbearbeiter")).toInt(), 5);
  must(db().execute(QStringLiteral("DELETE FROM A_Sachbearbeiter WHERE SachbID = 2")));
  EXPECT_EQ(scalar(db(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV")).toInt(), 2);
}

TEST_F(TableRebuild, ATableWithoutAutoNumberKeepsItsRowOrder) {
  const QString before = contents(QStringLiteral("SELECT rowid, Text FROM Notizen ORDER BY rowid"));
  TableDef layout = kNotes;
  // Put in front on purpose: a copy by position would move the old texts into Nr, so values have
  // to follow their column names.
  layout.columns.insert(layout.columns.begin(), {QStringLiteral("Nr"), ColumnType::Long, 0});
  must(rebuildTable(db(), layout));
  EXPECT_EQ(must(db().tableDef(QStringLiteral("notizen"))), layout);
  EXPECT_EQ(contents(QStringLiteral("SELECT rowid, Text FROM Notizen ORDER BY rowid")), before);
}

TEST_F(TableRebuild, AViolatedRelationRollsTheRebuildBack) {
  // With enforcement on, SQLite would refuse a child of the missing worker 99. It is switched on
  // again because the test also checks that the failed rebuild leaves it on.
  must(db().execute(QStringLiteral("PRAGMA foreign_keys=OFF")));
  must(db().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SachbeID) VALUES (?)"), {99}));
  must(db().execute(QStringLiteral("PRAGMA foreign_keys=ON")));
  TableDef wider = kSachbearbeiter;
  wider.columns[1].size = 255;
  const auto rebuilt = rebuildTable(db(), wider);
  ASSERT_FALSE(rebuilt.ok());
  EXPECT_EQ(rebuilt.error().number, dberr::kRelatedRecordRequired);
  EXPECT_EQ(must(db().tableDef(QStringLiteral("A_Sachbearbeiter"))), kSachbearbeiter);
  // Still the three tables from SetUp, so no half-built copy remains.
  EXPECT_EQ(must(db().tableNames()).size(), 3);
  EXPECT_EQ(scalar(db(), QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
}

TEST_F(TableRebuild, IsRefusedInsideATransaction) {
  auto transaction = must(Transaction::begin(db()));
  EXPECT_FALSE(rebuildTable(db(), kNotes).ok());
  // The open transaction is reported before the missing table; after the commit the same call
  // yields NotFound.
  EXPECT_EQ(rebuildTable(db(), {QStringLiteral("Fehlt"), {}, {}}).error().kind, DbErrorKind::Other);
  must(transaction.commit());
  EXPECT_EQ(rebuildTable(db(), {QStringLiteral("Fehlt"), {}, {}}).error().kind, DbErrorKind::NotFound);
}

}  // namespace
