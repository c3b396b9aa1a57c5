/*
 * Checks how table layouts become SQLite declarations and are read back from them. Each test
 * creates its own database from TableDef values, then looks up tables and columns, adds columns
 * and indexes, or writes rows through the same connection. Names are matched without regard to
 * case but reported as declared, and refusals are told apart by error kind and number. Some rules,
 * such as duplicates that differ only in case, come from the declared collation and are therefore
 * tested with real rows.
 */
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

class TableDefinition : public DatabaseFixture {};

// Uses each column type that the declaration test below lists. Only Text carries a size; the
// others have 0 and must read back as 0. The last name contains an umlaut to cover names beyond
// ASCII.
TableDef everyType() {
  return {QStringLiteral("A_SteuerPflV"),
          {{QStringLiteral("SteuerPfVlID"), ColumnType::AutoNumber, 0},
           {QStringLiteral("KurzBez"), ColumnType::Text, 100},
           {QStringLiteral("zubZusatz"), ColumnType::Memo, 0},
           {QStringLiteral("Gesperrt"), ColumnType::Boolean, 0},
           {QStringLiteral("LGmdID"), ColumnType::Integer, 0},
           {QStringLiteral("MandatID"), ColumnType::Long, 0},
           {QStringLiteral("Kurs"), ColumnType::Single, 0},
           {QStringLiteral("GradSt"), ColumnType::Double, 0},
           {QStringLiteral("Akonto"), ColumnType::Currency, 0},
           {QStringLiteral("Modified"), ColumnType::Date, 0},
           {QStringLiteral("BGruppe"), ColumnType::Long, 0},
           {QStringLiteral("Erwerbsunfähig"), ColumnType::Boolean, 0}},
          {}};
}

TEST_F(TableDefinition, EveryTypeReadsBackFromItsDeclaration) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {everyType()});
  // Type and size have to be recovered from the stored declaration alone: TEXT(100) must become
  // Text with size 100 again.
  EXPECT_EQ(must(db.tableDef(QStringLiteral("A_SteuerPflV"))), everyType());
  // SQLite reports the type here without its COLLATE clause, so this is shorter than the full
  // declaration.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT type FROM pragma_table_info('A_SteuerPflV') WHERE name = 'KurzBez'"))
                .toString(),
            QStringLiteral("TEXT(100)"));
}

TEST_F(TableDefinition, DeclaredTypesAreThoseSqliteReadsWithTheRightAffinity) {
  // SQLite derives a column's affinity from parts of the type name: TEXT inside LONGTEXT makes it
  // text, INT makes an integer, FLOA or DOUB a real, and names such as CURRENCY or DATETIME fall
  // back to numeric. Changing a spelling here can thus change how values are stored.
  const struct {
    ColumnDef column;
    const char* declared;
  } cases[] = {
      {{QStringLiteral("a"), ColumnType::Text, 100}, "TEXT(100) COLLATE NOCASE"},
      {{QStringLiteral("a"), ColumnType::Memo, 0}, "LONGTEXT COLLATE NOCASE"},
      {{QStringLiteral("a"), ColumnType::Boolean, 0}, "BOOLEAN"},
      {{QStringLiteral("a"), ColumnType::Integer, 0}, "SMALLINT"},
      {{QStringLiteral("a"), ColumnType::Long, 0}, "INTEGER"},
      {{QStringLiteral("a"), ColumnType::Single, 0}, "FLOAT"},
      {{QStringLiteral("a"), ColumnType::Double, 0}, "DOUBLE"},
      {{QStringLiteral("a"), ColumnType::Currency, 0}, "CURRENCY"},
      {{QStringLiteral("a"), ColumnType::Date, 0}, "DATETIME"},
      {{QStringLiteral("a"), ColumnType::AutoNumber, 0}, "INTEGER PRIMARY KEY AUTOINCREMENT"},
  };
  for (const auto& c : cases) EXPECT_EQ(declaredType(c.column), QLatin1String(c.declared));
  // Text keeps leading zeros; a memo is text, not a number.
  auto db =
      makeDatabase(QStringLiteral("a.mdb"),
                   {{QStringLiteral("T"),
                     {{QStringLiteral("Nr"), ColumnType::Text, 10}, {QStringLiteral("Memo"), ColumnType::Memo, 0}},
                     {}}});
  // Under numeric affinity these would be stored as 12 and 1000, losing the original text.
  must(db.execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {QStringLiteral("0012"), QStringLiteral("1e3")}));
  auto row = must(db.select(QStringLiteral("SELECT Nr, typeof(Memo), Memo FROM T"))).rows.front();
  EXPECT_EQ(row.at(0).toString(), QStringLiteral("0012"));
  EXPECT_EQ(row.at(1).toString(), QStringLiteral("text"));
  EXPECT_EQ(row.at(2).toString(), QStringLiteral("1e3"));
}

TEST_F(TableDefinition, TablesAndColumnsAreFoundWithoutCaseUnderTheirDeclaredNames) {
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {everyType()});
  EXPECT_EQ(must(db.findTable(QStringLiteral("a_steuerpflv"))), QStringLiteral("A_SteuerPflV"));
  // The start of a table name is not a match.
  EXPECT_EQ(must(db.findTable(QStringLiteral("A_SteuerPfl"))), std::nullopt);
  // SQLite creates this table because of the AUTOINCREMENT column, so it exists in the file, but
  // lookups must not show it.
  EXPECT_EQ(must(db.findTable(QStringLiteral("sqlite_sequence"))), std::nullopt);

  // SQLite's own NOCASE folds only ASCII letters and would keep Ä and ä apart, so this lookup
  // needs wider case folding.
  const auto column = must(db.findColumn(QStringLiteral("A_STEUERPFLV"), QStringLiteral("erwerbsUNFÄHIG")));
  ASSERT_TRUE(column.has_value());
  EXPECT_EQ(column->name, QStringLiteral("Erwerbsunfähig"));

  // A column asked for as "BGRuppe" is found; its declared spelling "BGruppe" is what tells
  // a caller that needs the exact name apart.
  const auto group = must(db.findColumn(QStringLiteral("A_SteuerPflV"), QStringLiteral("BGRuppe")));
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(group->name, QStringLiteral("BGruppe"));
  EXPECT_NE(group->name, QStringLiteral("BGRuppe"));

  // A missing column in an existing table is a successful answer without a value; a missing table,
  // as in the next call, is an error.
  EXPECT_EQ(must(db.findColumn(QStringLiteral("A_SteuerPflV"), QStringLiteral("Foo"))), std::nullopt);
  auto missing = db.findColumn(QStringLiteral("A_Frist"), QStringLiteral("Folge"));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, DbErrorKind::NotFound);
  EXPECT_EQ(missing.error().number, dberr::kItemNotFound);
}

TEST_F(TableDefinition, ColumnsAreAddedOnlyWhenMissing) {
  auto db =
      makeDatabase(QStringLiteral("FORMULAR.DTX"),
                   {{QStringLiteral("FRAGEN"),
                     {{QStringLiteral("KUNDE_NR"), ColumnType::Long, 0}, {QStringLiteral("Key"), ColumnType::Text, 50}},
                     {}}});
  // Has to come before the new column: the insert supplies exactly two values, and its row is the
  // one that later shows what existing rows get.
  must(db.execute(QStringLiteral("INSERT INTO FRAGEN VALUES (?, ?)"), {7, QStringLiteral("F1")}));
  must(db.addColumn(QStringLiteral("fragen"), {QStringLiteral("Changed"), ColumnType::Boolean, 0}));

  // The name alone decides, without regard to case; a different type and size do not make it a new
  // column.
  auto twice = db.addColumn(QStringLiteral("FRAGEN"), {QStringLiteral("CHANGED"), ColumnType::Text, 10});
  ASSERT_FALSE(twice.ok());
  EXPECT_EQ(twice.error().kind, DbErrorKind::ColumnExists);
  EXPECT_EQ(twice.error().number, dberr::kColumnExists);

  auto noTable = db.addColumn(QStringLiteral("UEBERNAHME"), {QStringLiteral("Datum"), ColumnType::Text, 12});
  ASSERT_FALSE(noTable.ok());
  EXPECT_EQ(noTable.error().kind, DbErrorKind::NotFound);

  const auto def = must(db.tableDef(QStringLiteral("FRAGEN")));
  // Two original columns plus one: the refused second attempt left nothing behind.
  ASSERT_EQ(def.columns.size(), 3u);
  EXPECT_EQ(def.columns[2], (ColumnDef{QStringLiteral("Changed"), ColumnType::Boolean, 0}));
  // Rows that existed before get null, not false, so readers of an added Boolean must expect three
  // states.
  EXPECT_TRUE(scalar(db, QStringLiteral("SELECT Changed FROM FRAGEN")).isNull());
}

TEST_F(TableDefinition, HasNoIndexCountsSqlitesOwnIndexes) {
  auto db = makeDatabase(
      QStringLiteral("FORMULAR.DTX"),
      {{QStringLiteral("FORMULARE"),
        {{QStringLiteral("Kunde_Nr"), ColumnType::Text, 50}, {QStringLiteral("DBField"), ColumnType::Text, 3}},
        {}},
       {QStringLiteral("ZUSTAND"),
        {{QStringLiteral("Kunde_Nr"), ColumnType::Text, 50}, {QStringLiteral("DBField"), ColumnType::Text, 3}},
        {}}});
  // Written as raw SQL because the UNIQUE constraint makes SQLite create an index by itself,
  // without any CREATE INDEX.
  must(db.execute(QStringLiteral("CREATE TABLE Fremd (Code TEXT UNIQUE)")));
  EXPECT_FALSE(must(db.hasIndex(QStringLiteral("formulare"))));
  EXPECT_TRUE(must(db.hasIndex(QStringLiteral("Fremd"))));

  must(db.createIndex(QStringLiteral("formulare"),
                      {QStringLiteral("FORMULARE_PK"), {QStringLiteral("KUNDE_Nr"), QStringLiteral("DBField")}, true}));
  EXPECT_TRUE(must(db.hasIndex(QStringLiteral("FORMULARE"))));
  // ZUSTAND has the same columns as FORMULARE, so this shows that the new index is counted for its
  // own table only.
  EXPECT_FALSE(must(db.hasIndex(QStringLiteral("ZUSTAND"))));

  must(
      db.execute(QStringLiteral("INSERT INTO FORMULARE VALUES (?, ?)"), {QStringLiteral("A1"), QStringLiteral("GHS")}));
  // Both key columns are text and compare without case, so ('a1', 'ghs') collides with ('A1',
  // 'GHS').
  auto duplicate =
      db.execute(QStringLiteral("INSERT INTO FORMULARE VALUES (?, ?)"), {QStringLiteral("a1"), QStringLiteral("ghs")});
  ASSERT_FALSE(duplicate.ok());
  EXPECT_EQ(duplicate.error().kind, DbErrorKind::DuplicateKey);
  EXPECT_EQ(duplicate.error().number, dberr::kDuplicateKey);

  EXPECT_EQ(db.hasIndex(QStringLiteral("UEBERNAHME")).error().kind, DbErrorKind::NotFound);
}

TEST_F(TableDefinition, ForeignKeysReadBackAndCascade) {
  const TableDef parent{
      QStringLiteral("A_SteuerPfl"), {{QStringLiteral("SteuerPflID"), ColumnType::AutoNumber, 0}}, {}};
  // The final true in the relation asks for cascading deletes, which the end of this test relies
  // on.
  const TableDef child{
      QStringLiteral("A_SteuerPflV"),
      {{QStringLiteral("SteuerPfVlID"), ColumnType::AutoNumber, 0},
       {QStringLiteral("SteuerPflID"), ColumnType::Long, 0}},
      {{QStringLiteral("SteuerPflID"), QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), true}}};
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {parent, child});
  EXPECT_EQ(must(db.tableDef(QStringLiteral("A_SteuerPflV"))), child);

  must(db.execute(QStringLiteral("INSERT INTO A_SteuerPfl DEFAULT VALUES")));
  // The only parent row got id 1, so 1 is accepted here while 2 below has no parent and is
  // refused.
  must(db.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID) VALUES (?)"), {1}));
  auto orphan = db.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID) VALUES (?)"), {2});
  ASSERT_FALSE(orphan.ok());
  EXPECT_EQ(orphan.error().number, dberr::kRelatedRecordRequired);
  // Deletes the parent only; the child row must disappear through the cascade, leaving a count of
  // 0.
  must(db.execute(QStringLiteral("DELETE FROM A_SteuerPfl")));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM A_SteuerPflV")).toInt(), 0);
}

TEST_F(TableDefinition, CreatingAnExistingTableIsRefused) {
  auto db = makeDatabase(QStringLiteral("a.mdb"),
                         {{QStringLiteral("Jahr"), {{QStringLiteral("JahrID"), ColumnType::Long, 0}}, {}}});
  // Differs from the existing table in case and columns, and is still refused because the names
  // match.
  auto again = db.createTable({QStringLiteral("JAHR"), {{QStringLiteral("X"), ColumnType::Long, 0}}, {}});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().number, dberr::kTableExists);
}

}  // namespace
