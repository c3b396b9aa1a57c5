/*
 * Exercises the form-data half of the schema upgrade on an old project database, together with the
 * mandate leader steps in the client database. The fixture builds both old files and marks the
 * version as changed; tests then reshape a file where they need to, call menuBuild() and read the
 * outcome back from SQLite's catalogue or the rows. The upgrade leaves its open project database
 * in core::gProjDB(), so proj() can be used only after menuBuild() or after a test has filled that
 * handle itself.
 */
#include "core/RecordCache.h"
#include "platform/RowSet.h"
#include "tests/core/SchemaUpgradeFixture.h"

namespace {

using platform::ColumnDef;
using platform::ColumnType;
using platform::Database;
using testing_support::must;

class SchemaUpgradeFormData : public testing_support::SchemaUpgradeFixture {
 protected:
  void SetUp() override {
    SchemaUpgradeFixture::SetUp();
    oldClientDb();
    oldFormDataDb();
    // Stands in for the version check at program start: without this flag, and outside internal
    // mode, menuBuild() would find nothing to upgrade.
    run().gVersionChanged = true;
  }

  // Dereferences the global handle without a check, so it must not be called while gProjDB is
  // empty.
  Database& proj() { return *core::gProjDB(); }

  // The unique index's columns, or nothing when the table lacks it.
  QStringList uniqueIndexColumns(const QString& index) {
    // The table name is the part of the index name before the first underscore, so "FRAGEN_PK" is
    // looked up in table FRAGEN. A missing index gives an empty list and a non-unique one gives
    // "0"; both differ from the single "1" and end in an empty result.
    if (values(proj(), QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
               {index.section(QLatin1Char('_'), 0, 0), index}) != QStringList{QStringLiteral("1")})
      return {};
    // Sorting by seqno returns the columns in key order, so callers check their order as well as
    // their names.
    return values(proj(), QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index});
  }

  // Replaces a table of the old form-data database by one made with the statement.
  void remake(const QString& table, const QString& createSql, const QString& indexSql = {}) {
    // Works through a connection of its own, because gProjDB is still empty before the first
    // menuBuild(). The old table has to go first: CREATE TABLE would fail on the existing name,
    // and the drop also removes the table's indexes.
    auto db = must(Database::open(gProjekt().Proj_DB));
    must(db.execute(QStringLiteral("DROP TABLE %1").arg(table)));
    must(db.execute(createSql));
    if (!indexSql.isEmpty()) must(db.execute(indexSql));
  }

  // The order matters: the first test pairs entry i with second[i], and the failure test compares
  // the keys it finds, collected in this order, with its expected lists.
  const QStringList pkIndexes{
      QStringLiteral("ASSISTENT_PK"), QStringLiteral("AUFSTELLUNG_PK"), QStringLiteral("FORMULARE_PK"),
      QStringLiteral("FRAGEN_PK"),    QStringLiteral("UEBERGABE_PK"),   QStringLiteral("ZUSTAND_PK"),
  };
};

TEST_F(SchemaUpgradeFormData, TablesWithoutAnyIndexGetTheirUniqueKey) {
  menuBuild();

  ASSERT_TRUE(core::gProjDB());
  EXPECT_EQ(QFileInfo(proj().path()).canonicalFilePath(), QFileInfo(gProjekt().Proj_DB).canonicalFilePath());
  // The second key column, parallel to pkIndexes. For i = 2 the pair is FORMULARE_PK and DBField,
  // so the expected key is "kunde_nr,dbfield". Both sides are lowered because the old tables spell
  // their column names in different cases.
  const QStringList second{QStringLiteral("Key"), QStringLiteral("Key"),     QStringLiteral("DBField"),
                           QStringLiteral("Key"), QStringLiteral("DBField"), QStringLiteral("DBField")};
  for (int i = 0; i < pkIndexes.size(); ++i) {
    SCOPED_TRACE(pkIndexes[i].toStdString());
    EXPECT_EQ(uniqueIndexColumns(pkIndexes[i]).join(QLatin1Char(',')).toLower(),
              (QStringLiteral("kunde_nr,") + second[i]).toLower());
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// One index of any kind on a table is enough to keep the upgrade from adding its key, even when
// that index is not unique or covers a different column.
TEST_F(SchemaUpgradeFormData, ATableWithAnotherIndexKeepsItAndGetsNoKey) {
  remake(QStringLiteral("UEBERGABE"), QStringLiteral("CREATE TABLE UEBERGABE (Kunde_Nr TEXT(50), DBField TEXT(50))"),
         QStringLiteral("CREATE INDEX UEBERGABE_Feld ON UEBERGABE (DBField)"));
  // SQLite's own index of a UNIQUE constraint counts too.
  remake(QStringLiteral("ZUSTAND"),
         QStringLiteral("CREATE TABLE ZUSTAND (Kunde_Nr TEXT(50), DBField TEXT(50), UNIQUE (Kunde_Nr, DBField))"));

  menuBuild();

  EXPECT_EQ(indexNames(proj(), QStringLiteral("UEBERGABE")), QStringList{QStringLiteral("UEBERGABE_Feld")});
  EXPECT_EQ(indexNames(proj(), QStringLiteral("ZUSTAND")), QStringList{QStringLiteral("sqlite_autoindex_ZUSTAND_1")});
  // FORMULARE was not remade, so its new key proves that the key step really ran and passed over
  // the other two tables.
  EXPECT_EQ(indexNames(proj(), QStringLiteral("FORMULARE")), QStringList{QStringLiteral("FORMULARE_PK")});
}

TEST_F(SchemaUpgradeFormData, UebernahmeIsMadeWithOneRowOfTenBlanks) {
  menuBuild();
  EXPECT_EQ(column(proj(), QStringLiteral("UEBERNAHME"), QStringLiteral("Datum")),
            (ColumnDef{QStringLiteral("Datum"), ColumnType::Text, 12}));
  auto rows = must(platform::RowSet::open(proj(), QStringLiteral("UEBERNAHME")));
  EXPECT_EQ(must(rows.value(QStringLiteral("Datum"))).toString(), QString(10, QLatin1Char(' ')));
  // Stepping past the first row must reach the end, which shows that there is exactly one row.
  must(rows.moveNext());
  EXPECT_TRUE(rows.eof());

  menuBuild();  // present: left alone
  EXPECT_EQ(values(proj(), QStringLiteral("SELECT count(*) FROM UEBERNAHME")), QStringList{QStringLiteral("1")});
}

TEST_F(SchemaUpgradeFormData, FragenGetsChangedOnlyWhileNoReturnsQuestionsAreOpen) {
  {
    // Filling gProjDB and gFragenRs before menuBuild() imitates a return whose questions are open.
    // A filled gFragenRs is what holds the new column back.
    auto open = must(Database::open(gProjekt().Proj_DB));
    core::gProjDB() = std::move(open);
    core::gFragenRs() = must(core::RecordCache::load(proj(), QStringLiteral("FRAGEN"), QStringLiteral("Key"),
                                                     QStringLiteral("KUNDE_NR"), 1));
  }
  menuBuild();
  EXPECT_FALSE(column(proj(), QStringLiteral("FRAGEN"), QStringLiteral("Changed")).has_value());
  // The open database and its recordset are kept.
  EXPECT_TRUE(core::gFragenRs()->contains(QStringLiteral("Q1")));

  // With the recordset gone the same call adds the column. The old row must then hold 0 and not
  // NULL, as a NULL would not be counted by "Changed = 0".
  core::gFragenRs().reset();
  menuBuild();
  EXPECT_EQ(column(proj(), QStringLiteral("FRAGEN"), QStringLiteral("Changed")),
            (ColumnDef{QStringLiteral("Changed"), ColumnType::Boolean, 0}));
  EXPECT_EQ(values(proj(), QStringLiteral("SELECT count(*) FROM FRAGEN WHERE Changed = 0")),
            QStringList{QStringLiteral("1")});
}

TEST_F(SchemaUpgradeFormData, MandateLeadersAreMadeWithRowOneAndEveryReturnGetsIt) {
  startUp();  // adds MandatID to the returns
  // Needs the column that startUp() has just added. The 7 is there to be overwritten: when the
  // upgrade creates A_Mandatsleiter itself, every return is set to 1, whatever it held before.
  must(kunde().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = 7 WHERE SteuerPfVlID = 2")));

  menuBuild();

  EXPECT_EQ(columnNames(kunde(), QStringLiteral("A_Mandatsleiter")),
            QStringLiteral("SachbID SachbName SachbVorname SachbTel SachbEmail GUI").split(QLatin1Char(' ')));
  EXPECT_EQ(must(kunde().tableDef(QStringLiteral("A_Mandatsleiter"))).columns.front().type, ColumnType::AutoNumber);
  // ifnull is needed because joining a NULL with || makes the whole result NULL. "1|" therefore
  // means number 1 with all the other columns empty or NULL.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT SachbID || '|' || ifnull(SachbName, '') || ifnull(SachbVorname, '') "
                                           "|| ifnull(SachbTel, '') || ifnull(SachbEmail, '') || ifnull(GUI, '') "
                                           "FROM A_Mandatsleiter")),
            QStringList{QStringLiteral("1|")});
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT MandatID FROM A_SteuerPflV ORDER BY SteuerPfVlID")),
            (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));

  // With the table present only returns without a mandate leader get number 1.
  must(
      kunde().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = CASE SteuerPfVlID WHEN 1 THEN NULL "
                                     "WHEN 2 THEN 7 ELSE 3 END")));
  menuBuild();
  // Return 1 had NULL and gets 1, while 7 and 3 stay. The leader table also keeps its single row.
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT MandatID FROM A_SteuerPflV ORDER BY SteuerPfVlID")),
            (QStringList{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("3")}));
  EXPECT_EQ(values(kunde(), QStringLiteral("SELECT count(*) FROM A_Mandatsleiter")), QStringList{QStringLiteral("1")});
}

// A unique key over duplicate rows, and a refused fill of the mandate leaders.
TEST_F(SchemaUpgradeFormData, AFailingStepEndsTheUpgradeAndPutsTheVersionBackOutsideInternalMode) {
  {
    auto db = must(Database::open(gProjekt().Proj_DB));
    // Two rows with the same KUNDE_NR and Key make the unique key on AUFSTELLUNG impossible. They
    // stay for all four cases, so AUFSTELLUNG_PK is in none of the expected lists.
    must(db.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key) VALUES (1, 'S1'), (1, 'S1')")));
  }
  // Outside internal mode the first failure ends the upgrade: the duplicate rows leave only
  // ASSISTENT_PK, which comes before AUFSTELLUNG, and a refused fill leaves no key at all because
  // the fill runs before the keys. In internal mode the upgrade goes on, and the other five keys
  // are made in both cases.
  const struct {
    const char* name;
    bool internal;
    bool refusedFill;
    const char* message;  // the start of the message shown, or nullptr
    QStringList indexes;  // the keys made
  } cases[] = {
      {"duplicate key", false, false, nullptr, {QStringLiteral("ASSISTENT_PK")}},
      {"duplicate key, internal mode",
       true,
       false,
       nullptr,
       {QStringLiteral("ASSISTENT_PK"), QStringLiteral("FORMULARE_PK"), QStringLiteral("FRAGEN_PK"),
        QStringLiteral("UEBERGABE_PK"), QStringLiteral("ZUSTAND_PK")}},
      {"other error", false, true, "3146: gesperrt", {}},
      {"other error, internal mode",
       true,
       true,
       "3146: gesperrt",
       {QStringLiteral("ASSISTENT_PK"), QStringLiteral("FORMULARE_PK"), QStringLiteral("FRAGEN_PK"),
        QStringLiteral("UEBERGABE_PK"), QStringLiteral("ZUSTAND_PK")}},
  };
  // startUp() is not called here, so the column and the leader table are made by hand. With the
  // table present, the upgrade fills only returns whose MandatID is NULL.
  must(kunde().execute(QStringLiteral("ALTER TABLE A_SteuerPflV ADD COLUMN MandatID INTEGER")));
  must(kunde().execute(QStringLiteral("CREATE TABLE A_Mandatsleiter (SachbID INTEGER)")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::gProjDB().reset();
    {
      auto db = must(Database::open(gProjekt().Proj_DB));
      // IF EXISTS is needed because each case leaves a different set of keys behind.
      for (const QString& index : pkIndexes) must(db.execute(QStringLiteral("DROP INDEX IF EXISTS ") + index));
    }
    // The trigger has to go before the UPDATE below, which it would otherwise abort. The NULLs
    // then give the upgrade something to fill, so that a new trigger can refuse it.
    must(kunde().execute(QStringLiteral("DROP TRIGGER IF EXISTS Nein")));
    must(kunde().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = NULL")));
    if (c.refusedFill)
      must(
          kunde().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE UPDATE ON A_SteuerPflV "
                                         "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
    must(kunde().execute(QStringLiteral("DROP TABLE IF EXISTS Versionsinfo")));
    // Also clears the flag set in SetUp(), so a case outside internal mode has to earn it again
    // through CheckVersionsinfo().
    run() = {};
    run().gInternalMode = c.internal;
    if (!c.internal) {
      // The check replaces this older version with the current one. Finding 15.2.30.A again at the
      // end therefore proves that the failed upgrade put it back.
      recordVersion(QStringLiteral("15.2.30.A"));
      must(core::CheckVersionsinfo());
      ASSERT_TRUE(run().gVersionChanged);
    }
    dialogs().msgBoxes.clear();
    if (c.message) dialogs().msgBoxAnswers = {1};
    mapBuilds = 0;

    menuBuild();

    if (c.message) {
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QString::fromUtf8(c.message)));
      EXPECT_EQ(dialogs().msgBoxes[0].style, 16);
      EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Sub WriteDBField"));
    } else {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    }
    QStringList made;
    for (const QString& index : pkIndexes)
      if (!uniqueIndexColumns(index).isEmpty()) made << index;
    EXPECT_EQ(made, c.indexes);
    // Holds after the early ends too: the first case adds the column before its key step fails,
    // and the file is kept for the later cases.
    EXPECT_TRUE(column(proj(), QStringLiteral("FRAGEN"), QStringLiteral("Changed")).has_value());
    EXPECT_EQ(mapBuilds, c.internal ? 0 : 1);  // an early end rebuilds the column positions
    if (!c.internal) {
      EXPECT_EQ(must(recordedVersion()), QStringLiteral("15.2.30.A"));
    }
  }
}

}  // namespace
