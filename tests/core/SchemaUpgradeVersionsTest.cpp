/*
 * Checks when the client database is upgraded and what is left behind when it is not. Tests either
 * go through startUp(), which includes the version check, or set the run flags by hand and call
 * WriteDBField() directly. The GUI column of A_Frist serves as the sign that the client half ran,
 * the counter mapBuilds shows whether the column positions were rebuilt, and equal schema dumps
 * show that the layout was left alone.
 */
#include "core/SchemaFormData.h"
#include "platform/Transaction.h"
#include "tests/core/SchemaUpgradeFixture.h"

#include <QCoreApplication>

namespace {

using core::WriteDBField;
using platform::Database;
using testing_support::must;

class SchemaUpgradeVersions : public testing_support::SchemaUpgradeFixture {
 protected:
  // The client half has run: A_Frist has its GUI column.
  bool upgraded() { return column(kunde(), QStringLiteral("A_Frist"), QStringLiteral("GUI")).has_value(); }

  // Every case in a folder of its own, with the flags of a new program run.
  void newCase(int number) {
    // Flags, both database handles and the memory of the version check are global and would carry
    // over from the previous case. The handles are emptied before the path changes, so that the
    // next access opens the new file; number 3, for example, works in case3/fiskaroJur.MDB.
    core::resetRunState();
    core::gKundeDB().reset();
    core::gProjDB().reset();
    core::resetVersionsinfoMemory();
    mapBuilds = 0;
    const QString folder = dir() + QStringLiteral("case%1/").arg(number);
    ASSERT_TRUE(QDir().mkpath(folder));
    gProjekt().kunde_DB = folder + QStringLiteral("fiskaroJur.MDB");
  }
};

TEST_F(SchemaUpgradeVersions, TheRecordedVersionDecidesWhetherTheUpgradeRuns) {
  // With the same first part, any difference in the later parts starts the upgrade, even a stored
  // letter that is higher, as in 15.2.31.B. A different first part, 14 against 15, leaves both
  // version and layout alone. A text without four parts is replaced by the current version but
  // starts no upgrade, whereas a missing table does start one.
  const struct {
    const char* stored;  // nullptr: no Versionsinfo table at all
    const char* after;
    bool upgrade;
  } cases[] = {
      {nullptr, "15.2.31.A", true},     {"15.2.30.A", "15.2.31.A", true},  {"15.1.31.A", "15.2.31.A", true},
      {"15.2.31.B", "15.2.31.A", true}, {"14.2.31.A", "14.2.31.A", false},  // only the first part differs
      {"15.2", "15.2.31.A", false},                                         // not four parts: replaced
      {"", "15.2.31.A", false},         {"15.2.31.A", "15.2.31.A", false},  // a second start with the same version
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no table");
    newCase(++number);
    oldClientDb();
    if (c.stored) {
      recordVersion(QString::fromUtf8(c.stored));
      // Rows of another canton and another year, which must neither be taken for the recorded
      // version nor be changed by the check.
      must(
          kunde().execute(QStringLiteral("INSERT INTO Versionsinfo (Kanton, Jahr, Version) VALUES "
                                         "('ZH', 2015, '1.0.0.A'), ('GE', 2014, '14.1.0.A')")));
    }
    // Taken after recordVersion(), so that the Versionsinfo table is already part of the dump.
    const QStringList before = schemaDump(kunde());

    startUp();

    EXPECT_EQ(must(recordedVersion()), QString::fromUtf8(c.after));
    EXPECT_EQ(run().gVersionChanged, c.upgrade);
    EXPECT_EQ(upgraded(), c.upgrade);
    // The column positions are built once at every start, with or without an upgrade.
    EXPECT_EQ(mapBuilds, 1);
    EXPECT_EQ(values(kunde(), QStringLiteral("SELECT count(*) FROM Versionsinfo WHERE Kanton = 'GE' AND Jahr = 2015")),
              QStringList{QStringLiteral("1")});
    if (c.stored) {
      // The three columns are joined without a separator: GE, 2014 and 14.1.0.A give
      // "GE201414.1.0.A".
      EXPECT_EQ(values(kunde(), QStringLiteral("SELECT Kanton || Jahr || Version FROM Versionsinfo WHERE NOT "
                                               "(Kanton = 'GE' AND Jahr = 2015) ORDER BY Kanton")),
                (QStringList{QStringLiteral("GE201414.1.0.A"), QStringLiteral("ZH20151.0.0.A")}));
    } else {
      EXPECT_EQ(indexNames(kunde(), QStringLiteral("Versionsinfo")), QStringList{QStringLiteral("PrimaryKey")});
    }
    if (!c.upgrade && c.stored) {
      // Also holds for the stored "15.2", whose version text is replaced: the dump covers the
      // layout, not that row.
      EXPECT_EQ(schemaDump(kunde()), before);
    }
    EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{false, true}));
    // newCase() does not touch the dialogs, so the list would otherwise grow from case to case.
    dialogs().busyChanges.clear();
  }
}

TEST_F(SchemaUpgradeVersions, TheFlagsDecideWhatACallDoes) {
  // gDBUpgrade comes first: without it the call does nothing, not even the map build. Menus that
  // are already built stop it in the same way. An unchanged version still leads to the map build
  // but not to the upgrade, and internal mode takes the place of a changed version.
  const struct {
    const char* name;
    bool dbUpgrade, versionChanged, internal, menusBuilt;
    int mapBuilds;
    bool upgrade;
  } cases[] = {
      {"not allowed now", false, true, false, false, 0, false},
      {"version unchanged", true, false, false, false, 1, false},
      {"menus built", true, true, false, true, 0, false},
      {"version changed", true, true, false, false, 1, true},
      {"internal mode", true, false, true, false, 1, true},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newCase(++number);
    oldClientDb();
    const QStringList before = schemaDump(kunde());
    run().gDBUpgrade = c.dbUpgrade;
    run().gVersionChanged = c.versionChanged;
    run().gInternalMode = c.internal;
    run().gMenusBuilt = c.menusBuilt;

    WriteDBField(QString(), 1);

    EXPECT_EQ(mapBuilds, c.mapBuilds);
    EXPECT_EQ(upgraded(), c.upgrade);
    if (!c.upgrade) {
      EXPECT_EQ(schemaDump(kunde()), before);
    }
  }
}

TEST_F(SchemaUpgradeVersions, InInternalModeTheCheckIsSkippedAndTheUpgradeAlwaysRuns) {
  oldClientDb();
  run().gInternalMode = true;
  must(core::CheckVersionsinfo());
  // The skipped check neither creates its table nor sets the flag, so the upgrade below runs on
  // internal mode alone.
  EXPECT_FALSE(must(kunde().findTable(QStringLiteral("Versionsinfo"))).has_value());
  EXPECT_FALSE(run().gVersionChanged);
  EXPECT_TRUE(dialogs().busyChanges.empty());

  run().gDBUpgrade = true;
  WriteDBField(QString(), 1);
  EXPECT_TRUE(upgraded());
}

TEST_F(SchemaUpgradeVersions, AWriteTransactionOfAnotherConnectionStopsTheUpgradeUntilTheNextStart) {
  oldClientDb();
  recordVersion(QStringLiteral("15.2.30.A"));
  must(kunde().select(QStringLiteral("PRAGMA busy_timeout = 100")));  // wait briefly for the lock
  // Records the new version before the lock is taken. Only then does the old version at the end
  // show that it was put back.
  must(core::CheckVersionsinfo());
  ASSERT_EQ(must(recordedVersion()), QStringLiteral("15.2.31.A"));

  auto other = must(Database::open(gProjekt().kunde_DB));
  // Held in an optional so that the callback can end the transaction early: reset() destroys it
  // and frees the lock. Writing the old version back needs that lock to be gone.
  std::optional<platform::Transaction> writing;
  writing.emplace(must(platform::Transaction::begin(other)));
  // The other user finishes while the upgrade ends.
  onMapBuild = [&] { writing.reset(); };
  run().gDBUpgrade = true;
  WriteDBField(QString(), 1);

  // The upgrade gives up without a message and clears its own permission, so that later calls in
  // this run do not try again.
  EXPECT_FALSE(run().gDBUpgrade);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(mapBuilds, 1);
  EXPECT_FALSE(upgraded());
  EXPECT_FALSE(must(kunde().findTable(QStringLiteral("WAEHRUNGNEU"))).has_value());
  EXPECT_FALSE(column(kunde(), QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbKurzBez")).has_value());
  EXPECT_EQ(must(recordedVersion()), QStringLiteral("15.2.30.A"));

  // Imitates the next program start. The version put back above differs from the current one,
  // which is why the upgrade is tried again and now succeeds.
  core::resetRunState();
  onMapBuild = {};
  startUp();
  EXPECT_EQ(must(recordedVersion()), QStringLiteral("15.2.31.A"));
  EXPECT_TRUE(upgraded());
  EXPECT_TRUE(column(kunde(), QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbKurzBez")).has_value());
}

TEST_F(SchemaUpgradeVersions, AMissingClientDatabaseShowsNoDbAndEndsTheProgram) {
  run().gDBUpgrade = true;
  run().gVersionChanged = true;
  // No client database was created. If the exception left the upgrade marked as running, the
  // second call would return at once and not throw. Messages are not cleared between the calls, so
  // their number equals the call number.
  for (int call = 1; call <= 2; ++call) {  // the ended call does not block the next one
    dialogs().rtfAnswers.push_back(0);
    EXPECT_THROW(WriteDBField(QString(), 1), platform::ProgramEnded);
    ASSERT_EQ(dialogs().rtfMessages.size(), static_cast<std::size_t>(call));
    const auto& message = dialogs().rtfMessages.back();
    EXPECT_EQ(message.fileName, QStringLiteral("NoDB.RTF"));
    EXPECT_EQ(message.style, 0);
    EXPECT_TRUE(message.caption.isEmpty());
    EXPECT_FALSE(message.ownWindow);
    EXPECT_EQ(dialogs().exitCode, 0);
  }
}

TEST_F(SchemaUpgradeVersions, TheCurrentLayoutIsLeftAsItIs) {
  core::gKundeDB() = must(core::schema::createClientDb(gProjekt().kunde_DB, 2015));
  // Declared outside the block so that the dump outlives the connection, which is gone before the
  // upgrade opens the same file.
  QStringList formDataBefore;
  {
    auto formData = must(core::schema::createFormDataDb(gProjekt().Proj_DB));
    formDataBefore = schemaDump(formData);
  }
  const QStringList clientBefore = schemaDump(kunde());

  startUp();
  menuBuild();

  // Shows that the upgrade was due, so the equal dumps below do not come from skipping it.
  EXPECT_TRUE(run().gVersionChanged);
  EXPECT_EQ(schemaDump(kunde()), clientBefore);
  ASSERT_TRUE(core::gProjDB());
  EXPECT_EQ(schemaDump(*core::gProjDB()), formDataBefore);
  EXPECT_EQ(values(*core::gProjDB(), QStringLiteral("SELECT count(*) FROM UEBERNAHME")),
            QStringList{QStringLiteral("1")});
}

TEST_F(SchemaUpgradeVersions, ACallWhileTheUpgradeRunsReturnsAtOnce) {
  oldClientDb();
  // Stays at -1 if the queued call never runs, so the expected 0 proves both that it ran and that
  // it built nothing.
  int nestedMapBuilds = -1;
  // Runs while the upgrade lets events run between its steps.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        // Counts only the builds made inside the nested call, whatever the outer call has done by
        // then.
        const int before = mapBuilds;
        WriteDBField(QString(), 1);
        nestedMapBuilds = mapBuilds - before;
      },
      Qt::QueuedConnection);
  run().gDBUpgrade = true;
  run().gVersionChanged = true;
  WriteDBField(QString(), 1);

  EXPECT_EQ(nestedMapBuilds, 0);
  EXPECT_EQ(mapBuilds, 1);
  EXPECT_TRUE(upgraded());
}

}  // namespace
