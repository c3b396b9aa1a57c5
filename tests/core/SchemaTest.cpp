/*
 * Creates databases with the schema functions, in the directory the fixture provides, and reads
 * them back through SQLite's own catalogue and the Database interface. The layout checks share one
 * helper that compares a whole file with its list of table definitions. Other tests pin what such
 * a comparison cannot show: column positions, foreign keys, duplicate keys, the generated
 * identifier and the behaviour when creation fails. The last test deals with a process-wide hook,
 * which has to be removed again before the test ends.
 */
#include "core/BuildEncolSHook.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaReturnTables.h"
#include "core/SchemaUserDb.h"
#include "tests/platform/DatabaseFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;
using core::schema::TableSchema;
using testing_support::DatabaseFixture;
using testing_support::must;

class Schema : public DatabaseFixture {
 protected:
  // Reads only the first column of each row and turns it into text, so SQL NULL and an empty
  // string look the same in the result.
  static QStringList column(Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList values;
    for (const auto& row : must(db.select(sql, params)).rows) values << row.at(0).toString();
    return values;
  }

  // The file is sound, and every table, column type, key and index reads back as defined.
  static void expectLayout(Database& db, const std::vector<TableSchema>& layout) {
    // SQLite answers with the single row "ok" for a sound file and with one row per problem
    // otherwise, so the whole list is compared.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(must(db.select(QStringLiteral("PRAGMA foreign_key_check"))).rows.empty());
    QStringList names;
    for (const auto& schema : layout) {
      names << schema.table.name;
      EXPECT_EQ(must(db.tableDef(schema.table.name)), schema.table) << schema.table.name.toStdString();
      for (const auto& index : schema.indexes) {
        const auto rows = must(db.select(QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
                                         {schema.table.name, index.name}))
                              .rows;
        // Stops here if the index is missing, since the next check reads the first row. The ASSERT
        // leaves only this helper; the calling test carries on.
        ASSERT_EQ(rows.size(), 1u) << index.name.toStdString();
        EXPECT_EQ(rows.front().at(0).toInt(), index.unique ? 1 : 0);
        // The order by seqno matters, because an index on (a, b) is not the same as one on (b, a).
        // Both sides are lowered so that a difference in case alone does not count.
        EXPECT_EQ(column(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index.name})
                      .join(QLatin1Char(','))
                      .toLower(),
                  index.columns.join(QLatin1Char(',')).toLower());
      }
    }
    // Comparing complete lists also catches a surplus table and a different table order, which the
    // loop above would not notice.
    EXPECT_EQ(must(db.tableNames()), names);
  }
};

TEST_F(Schema, EveryGeneratedFileHoldsItsLayoutAndIsSound) {
  const struct {
    const char* file;
    std::function<DbResult<Database>(const QString&)> make;
    std::vector<TableSchema> layout;
  } cases[] = {
      {"fiskaroJur.MDB", [](const QString& p) { return core::schema::createClientDb(p, 2015); },
       core::schema::clientDbTables(2015)},
      {"FORMULAR.DTX", core::schema::createFormDataDb, core::schema::formDataTables()},
      {"BKTO.fisk", core::schema::createUserDb, core::schema::userDbTables()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto db = must(c.make(path(QLatin1String(c.file))));
    expectLayout(db, c.layout);
  }
}

TEST_F(Schema, TheShippedFormDataTemplateIsTheLayout) {
  // The macro has to expand to a string literal, as it is joined with the relative path at compile
  // time.
  const QString shipped = QStringLiteral(FISKARO_PGMS_DIR "/../FORMULAR.DTX");
  ASSERT_TRUE(QFile::exists(shipped));
  // A copy, so that no lock file appears in the program folder.
  ASSERT_TRUE(QFile::copy(shipped, path(QStringLiteral("FORMULAR.DTX"))));
  auto db = must(Database::open(path(QStringLiteral("FORMULAR.DTX")), {.readOnly = true}));
  expectLayout(db, core::schema::formDataTables());
  // The template carries exactly one row here, and its date is a run of blanks rather than an
  // empty string.
  EXPECT_EQ(column(db, QStringLiteral("SELECT Datum FROM UEBERNAHME")), QStringList{QStringLiteral("          ")});
}

TEST_F(Schema, ReturnColumnsKeepTheirPlaceSpellingAndType) {
  auto db = must(core::schema::createClientDb(path(QStringLiteral("fiskaroJur.MDB")), 2015));
  const QStringList names =
      column(db, QStringLiteral("SELECT name FROM pragma_table_info('A_SteuerPflV') ORDER BY cid"));
  // Checked first because the position checks below depend on the length, and last() must not be
  // called on an empty list.
  ASSERT_EQ(names.size(), 209);
  EXPECT_EQ(names.mid(0, 5),
            (QStringList{QStringLiteral("ActivIDEG"), QStringLiteral("ActivIDSt"), QStringLiteral("SteuerPfVlID"),
                         QStringLiteral("SteuerPflID"), QStringLiteral("SteTypID")}));
  // Positions count from zero, so these are the 20th to 22nd columns. Inserting a column anywhere
  // before them shifts the three names and fails the test.
  EXPECT_EQ(names.mid(19, 3), (QStringList{QStringLiteral("Adr1"), QStringLiteral("Adr2"), QStringLiteral("Adr3")}));
  EXPECT_EQ(names.last(), QStringLiteral("KontaktTel"));
  // The spellings are part of the layout and are compared exactly, odd ones included. The list
  // needs UTF-8 decoding because of the umlaut in one name; Latin-1 would turn that letter into
  // two characters.
  for (const char* spelled : {"SVEinagbe", "KontaktNotIndentical", "Zustandig", "Erwerbsunfähig", "BankkontoNr",
                              "KonfStID", "SteuerpflVonSt", "SteuerpflVonEG", "SteuerpflBisSt", "SteuerpflBisEG"})
    EXPECT_TRUE(names.contains(QString::fromUtf8(spelled))) << spelled;

  const TableDef returns = must(db.tableDef(QStringLiteral("A_SteuerPflV")));
  // Compares names with case and yields an empty optional for an unknown column, so that a
  // misspelt name is reported instead of being read as some other type.
  auto typeOf = [&](const QString& name) -> std::optional<ColumnDef> {
    for (const auto& c : returns.columns)
      if (c.name == name) return c;
    return std::nullopt;
  };
  // One row per type and size. The size is a length for Text columns and 0 for the other types
  // listed.
  const struct {
    ColumnType type;
    int size;
    std::vector<const char*> columns;
  } decisions[] = {
      {ColumnType::AutoNumber, 0, {"SteuerPfVlID"}},
      {ColumnType::Date, 0, {"Modified", "FormErhalten", "Termin", "Erledigt", "DefVeranlagt", "Importiert"}},
      {ColumnType::Boolean, 0, {"SelbstSt", "Erwerbsunfähig", "VStVorjahr", "Feuerwehr", "SVEinagbe", "RollstuhlEG"}},
      {ColumnType::Long,
       0,
       {"SteuerPflID", "ZivilstandID", "KonfStID", "TypGesellID", "AnzahlLiegID", "Zeit", "BGRuppe"}},
      {ColumnType::Integer, 0, {"LGmdID", "OldSteuerPfVlID", "GrossUpID"}},
      {ColumnType::Double, 0, {"S3aSt", "S3aEG", "GradSt", "GradEG"}},
      {ColumnType::Currency, 0, {"S3aWertSt", "S3aWertEG", "Akonto", "Schulden"}},
      {ColumnType::Memo, 0, {"zubZusatz", "WerteStbGE"}},
      {ColumnType::Text, 255, {"Password", "Kommentar", "GUI", "KundeID", "Adr1", "GeburtsDEG"}},
      {ColumnType::Text, 100, {"VerName", "KurzBez"}},
      {ColumnType::Text, 25, {"UID"}},
      {ColumnType::Text, 10, {"DatumAnkunft"}},
  };
  for (const auto& decision : decisions)
    for (const char* name : decision.columns) {
      const auto found = typeOf(QString::fromUtf8(name));
      ASSERT_TRUE(found) << name;
      EXPECT_EQ(found->type, decision.type) << name;
      EXPECT_EQ(found->size, decision.size) << name;
    }
}

TEST_F(Schema, ReturnsBelongToTheirClientAndPointToExistingStaff) {
  auto db = must(core::schema::createClientDb(path(QStringLiteral("fiskaroJur.MDB")), 2015));
  // Each staff table gets one row, which receives the number 1. The returns below refer to that
  // number, so these inserts have to come first.
  for (const char* staff : {"A_Sachbearbeiter", "A_Mandatsleiter"})
    must(db.execute(QStringLiteral("INSERT INTO %1 (SachbName) VALUES ('')").arg(QLatin1String(staff))));
  must(db.execute(QStringLiteral("INSERT INTO A_SteuerPfl (STEID) VALUES (0)")));
  must(db.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, SachbeID, MandatID) VALUES (1, 1, 1)")));
  // A NULL reference is not checked by a foreign key, so a return without a mandate leader is
  // accepted.
  must(db.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, SachbeID, MandatID) VALUES (1, 1, NULL)")));

  // Every statement breaks one reference: client 7 and staff number 2 do not exist, and the case
  // worker with number 1 is still used by both returns, so deleting that row must be refused.
  for (const char* orphan : {"INSERT INTO A_SteuerPflV (SteuerPflID) VALUES (7)",
                             "INSERT INTO A_SteuerPflV (SteuerPflID, SachbeID) VALUES (1, 2)",
                             "INSERT INTO A_SteuerPflV (SteuerPflID, MandatID) VALUES (1, 2)",
                             "DELETE FROM A_Sachbearbeiter WHERE SachbID = 1"})
    EXPECT_FALSE(db.execute(QLatin1String(orphan)).ok()) << orphan;

  // Deleting the client takes its returns along, in contrast to the staff row above: the count
  // drops from two to zero.
  must(db.execute(QStringLiteral("DELETE FROM A_SteuerPfl WHERE SteuerPflID = 1")));
  EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM A_SteuerPflV")), QStringList{QStringLiteral("0")});
}

TEST_F(Schema, FormDataRowsAreUniquePerReturnAndGroupOrKey) {
  auto db = must(core::schema::createFormDataDb(path(QStringLiteral("FORMULAR.DTX"))));
  // The second set of values must collide with the first, the third must not. In FORMULARE,
  // a1234/ghs collides with A1234/GHS, so the key ignores case; in ZUSTAND the third set differs
  // only in DBField, which shows that the field belongs to the key.
  const struct {
    const char* table;
    const char* insert;
    QVariantList first, sameKey, otherReturn;
  } cases[] = {
      {"FORMULARE", "(Kunde_Nr, DBField) VALUES (?, ?)", {"A1234", "GHS"}, {"a1234", "ghs"}, {"B1234", "GHS"}},
      {"UEBERGABE", "(Kunde_Nr, DBField) VALUES (?, ?)", {"A1234", "GHS"}, {"A1234", "GHS"}, {"A1235", "GHS"}},
      {"ZUSTAND", "(Kunde_Nr, DBField) VALUES (?, ?)", {"A1234", "BCA"}, {"A1234", "BCA"}, {"A1234", "GHS"}},
      {"AUFSTELLUNG", "(KUNDE_NR, Key) VALUES (?, ?)", {1234, "GH_A_A_1"}, {1234, "gh_a_a_1"}, {1235, "GH_A_A_1"}},
      {"FRAGEN", "(Kunde_Nr, key) VALUES (?, ?)", {1234, "F1"}, {1234, "F1"}, {1235, "F1"}},
      {"ASSISTENT",
       "(Kunde_Nr, key) VALUES (?, ?)",
       {1234, "S|KUNDENSTAMM"},
       {1234, "S|KUNDENSTAMM"},
       {7, "S|KUNDENSTAMM"}},
  };
  for (const auto& c : cases) {
    const QString sql = QStringLiteral("INSERT INTO %1 %2").arg(QLatin1String(c.table), QLatin1String(c.insert));
    must(db.execute(sql, c.first));
    const auto twice = db.execute(sql, c.sameKey);
    ASSERT_FALSE(twice.ok()) << c.table;
    // The kind of error is checked as well, because a wrong column name would also make the insert
    // fail.
    EXPECT_EQ(twice.error().kind, DbErrorKind::DuplicateKey) << c.table;
    EXPECT_TRUE(db.execute(sql, c.otherReturn).ok()) << c.table;
  }
}

TEST_F(Schema, TheUserDatabaseCarriesANewIdentifier) {
  QStringList identifiers;
  for (const char* file : {"a.fisk", "b.fisk"}) {
    auto db = must(core::schema::createUserDb(path(QLatin1String(file))));
    const QStringList rows = column(db, QStringLiteral("SELECT GUI FROM GUI"));
    // Leaves the test on a wrong count, so neither front() here nor at(1) after the loop can reach
    // past the end of a list.
    ASSERT_EQ(rows.size(), 1);
    // The pattern covers the whole value: 32 upper-case hexadecimal digits without braces or
    // hyphens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(rows.front()).hasMatch())
        << rows.front().toStdString();
    identifiers << rows.front();
  }
  EXPECT_NE(identifiers.at(0), identifiers.at(1));
}

TEST_F(Schema, AFailedCreationLeavesNoFileAndAnExistingFileAlone) {
  const QString failed = path(QStringLiteral("half.MDB"));
  const TableSchema table = core::schema::A_Frist();
  // Listing the same table twice forces the creation to fail, although each definition is valid on
  // its own.
  const auto twice = core::schema::createDatabase(failed, {table, table});
  ASSERT_FALSE(twice.ok());
  EXPECT_FALSE(QFile::exists(failed));

  const QString existing = path(QStringLiteral("fiskaroJur.MDB"));
  {
    auto db = must(core::schema::createClientDb(existing, 2015));
    // This row marks the file. If the second creation replaced the database, the row would be gone
    // when it is read at the end.
    must(db.execute(QStringLiteral("INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (5, 2014)")));
  }
  EXPECT_FALSE(core::schema::createClientDb(existing, 2015).ok());
  auto db = must(Database::open(existing));
  EXPECT_EQ(column(db, QStringLiteral("SELECT Steuerjahr FROM Jahr")), QStringList{QStringLiteral("2014")});
}

TEST_F(Schema, TheColumnPositionsAreRebuiltThroughTheInstalledHook) {
  auto db = must(core::schema::createClientDb(path(QStringLiteral("fiskaroJur.MDB")), 2015));
  EXPECT_TRUE(core::callBuildEncolS(db).ok());
  int calls = 0;
  // The hook holds references to local variables of this test, so it must not stay installed after
  // the test returns.
  core::setBuildEncolSHook([&](Database& kundeDb) -> DbResult<void> {
    EXPECT_EQ(kundeDb.path(), db.path());
    ++calls;
    // An error is returned on purpose: seeing the same kind in the caller's result proves that the
    // hook's outcome is passed on.
    return dbError(DbErrorKind::NotFound, QStringLiteral("A_SteuerPflV"));
  });
  const auto result = core::callBuildEncolS(db);
  // Removed before the ASSERT below, which could otherwise leave the test with the hook still
  // installed.
  core::setBuildEncolSHook({});
  EXPECT_EQ(calls, 1);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, DbErrorKind::NotFound);
}

}  // namespace
