/*
 * Upgrades the client or the form-data database as a chain of steps. WriteDBField decides whether
 * to run and picks one of the two Upgrade routines; both send their work through step(), which
 * sorts errors into those to pass over and those that end the run. When step() returns false, the
 * closing work is already done, so the routines just return. They work on the shared connections
 * and the run flags, and since events are let run between steps, a flag keeps a second run from
 * starting inside the first.
 */
#include "core/WriteDBField.h"

#include "core/BuildEncolSHook.h"
#include "core/CheckMandatsleiter.h"
#include "core/CheckVersionsinfo.h"
#include "core/CheckWaehrung.h"
#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/FieldSize.h"
#include "core/Globals.h"
#include "core/MergeNameVorname.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaReferenceTables.h"
#include "core/SchemaTypes.h"
#include "core/SchemaUpgradeColumns.h"
#include "core/SchemaUpgradeSteps.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"

#include <QFileInfo>

#include <cstdlib>
#include <functional>

namespace core {
namespace {

using platform::Database;
using platform::DbErrorKind;
using platform::DbResult;

const QString kTitle = QStringLiteral("Sub WriteDBField");

bool& running() {
  static bool flag = false;
  return flag;
}

// Clears the flag on every way out of WriteDBField, exceptions included. Copying is deleted
// because a copy's destructor would clear the flag while the upgrade still runs.
class RunningGuard {
 public:
  RunningGuard() { running() = true; }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;
  ~RunningGuard() { running() = false; }
};

// Rebuilds the column positions of the master data; a failure is shown.
void rebuildColumnPositions() {
  auto& db = gKundeDB();
  if (!db) return;
  if (auto built = callBuildEncolS(*db); !built.ok()) upgrade::showUpgradeError(built.error(), kTitle);
}

// Canonical paths resolve links and relative parts, so two spellings of one file count as the
// same.
bool sameFile(const QString& a, const QString& b) {
  return QFileInfo(a).canonicalFilePath() == QFileInfo(platform::resolvePath(b)).canonicalFilePath();
}

class Upgrade {
 public:
  void clientDb();
  void formDataDb();

 private:
  // Runs one step and lets events run after it; false when the upgrade has ended.
  bool step(const std::function<DbResult<void>()>& body);
  // A failure outside a step's body, handled as a step's.
  bool fail(const platform::DbError& error) {
    // The body does nothing but hand the error back, so it meets the same sorting as a failed
    // step. True means the error was passed over and the caller may carry on.
    return step([&] { return DbResult<void>(error); });
  }
  void endEarly();
};

// ColumnExists and NotFound are passed over, so a step that finds its work done or its object
// missing does not stop the rest. Locked ends the run in both modes. DuplicateKey and TableInUse
// end it without a message, other errors after one; in internal mode both groups go on to the next
// step instead.
bool Upgrade::step(const std::function<DbResult<void>()>& body) {
  const DbResult<void> done = body();
  if (!done.ok()) {
    const platform::DbError& error = done.error();
    const bool internal = runState().gInternalMode;
    switch (error.kind) {
      case DbErrorKind::ColumnExists:
      case DbErrorKind::NotFound: break;
      case DbErrorKind::Locked:
        // Later WriteDBField calls now return before doing any work, for as long as the flag stays
        // cleared.
        runState().gDBUpgrade = false;
        endEarly();
        return false;
      case DbErrorKind::DuplicateKey:
      case DbErrorKind::TableInUse:
        // This break leaves only the switch, so events are still let run and the step counts as
        // passed.
        if (internal) break;
        endEarly();
        return false;
      default:
        upgrade::showUpgradeError(error, kTitle);
        if (internal) break;
        endEarly();
        return false;
    }
  }
  upgrade::letEventsRun();
  return true;
}

void Upgrade::endEarly() {
  // Earlier steps may already have added columns, so the positions are rebuilt even for an upgrade
  // that stops halfway.
  rebuildColumnPositions();
  if (runState().gInternalMode) return;
  // A database still locked keeps the new version: the lock ended the upgrade silently.
  if (auto restored = RestoreVersionsinfo(); !restored.ok() && restored.error().kind != DbErrorKind::Locked)
    upgrade::showUpgradeError(restored.error(), kTitle);
}

// Adds the column; a present one is no error.
DbResult<void> addColumn(Database& db, const QString& table, const platform::ColumnDef& column) {
  auto added = upgrade::ensureColumn(db, table, column);
  if (!added.ok()) return added.error();
  return {};
}

// The order counts: existing columns are brought up to date first, then missing tables are made,
// then the GUI column is added across the client tables. The column positions are rebuilt last,
// when the layout no longer changes.
void Upgrade::clientDb() {
  const Projekt& p = gProjekt();
  if (!QFileInfo::exists(platform::resolvePath(p.kunde_DB))) {
    platform::RtfMessage message;
    message.fileName = QStringLiteral("NoDB.RTF");
    platform::dialogs().showRtfMessage(message);
    platform::dialogs().exitProgram(0);
    std::abort();  // the exit never returns; the compiler cannot see that through the interface
  }
  auto kunde = upgrade::kundeDb();
  if (!kunde.ok()) {
    // The result is not needed: without a connection there is nothing to upgrade, even when the
    // error is one that step() passes over.
    fail(kunde.error());
    return;
  }
  Database& db = *kunde.value();

  for (const QString& table : {QStringLiteral("A_Sachbearbeiter"), QStringLiteral("A_Mandatsleiter")}) {
    MergeNameVorname(db, table);
    upgrade::letEventsRun();
  }
  if (!step(CheckWaehrung)) return;

  for (const auto& column : upgrade::clientColumnSteps()) {
    const bool going = step([&]() -> DbResult<void> {
      if (column.kind == upgrade::ColumnStep::Kind::Widen) {
        Field_Size(db, column.table, column.column.name, column.column.size);
        return {};
      }
      return addColumn(db, column.table, column.column);
    });
    if (!going) return;
  }

  const bool going = step([&]() -> DbResult<void> {
    auto datei = db.findColumn(QStringLiteral("ImportData"), QStringLiteral("Datei"));
    if (!datei.ok()) return datei.error();
    // A missing column is left alone, and only a size of 20 or less is widened: 20 becomes 255,
    // while 50 stays 50.
    if (!datei.value() || datei.value()->size > 20) return {};
    auto widened = upgrade::widenColumn(db, QStringLiteral("ImportData"), QStringLiteral("Datei"), 255);
    if (!widened.ok()) return widened.error();
    return {};
  });
  if (!going) return;

  // The multiplier and deadline-authority tables came with later versions: a missing one is
  // made, one of an older layout gets the columns it lacks, and the reference update then
  // fills them.
  const std::vector<schema::TableSchema> reference = schema::referenceTables();
  for (const char* name : {"Fuss_Kt", "Fuss_VGmd", "Fuss_KGmd", "Fuss_SGmd", "FristBehoerde"}) {
    // A name added to this list also needs its layout in referenceTables(), because the result of
    // the lookup is dereferenced directly.
    const schema::TableSchema* fuss = schema::findTable(reference, QString::fromUtf8(name));
    const bool multipliers = step([&]() -> DbResult<void> {
      auto found = db.findTable(fuss->table.name);
      if (!found.ok()) return found.error();
      // A table made here has its full layout at once, so the column loop below is only for tables
      // that already exist.
      if (!found.value()) return schema::createLayout(db, {*fuss});
      for (const auto& column : fuss->table.columns)
        if (auto added = addColumn(db, fuss->table.name, column); !added.ok()) return added;
      return {};
    });
    if (!multipliers) return;
  }

  // The invoice table came with a later version.
  const bool invoices = step([&]() -> DbResult<void> {
    const schema::TableSchema faktura = schema::A_Faktura();
    auto found = db.findTable(faktura.table.name);
    if (!found.ok()) return found.error();
    if (found.value()) return {};
    return schema::createLayout(db, {faktura});
  });
  if (!invoices) return;

  // The invoice's predefined entries came later still: the missing tables are made together.
  const bool entries = step([&]() -> DbResult<void> {
    // Only the missing tables are collected, so existing ones and their rows are not touched.
    std::vector<schema::TableSchema> missing;
    for (auto& table : schema::invoiceEntryTables()) {
      auto found = db.findTable(table.table.name);
      if (!found.ok()) return found.error();
      if (!found.value()) missing.push_back(std::move(table));
    }
    if (missing.empty()) return {};
    return schema::createLayout(db, missing);
  });
  if (!entries) return;

  // The names are read only now, so that the tables created by the steps above are in the list
  // too.
  auto tables = db.tableNames();
  if (!tables.ok() && !fail(tables.error())) return;
  // A listing error that was passed over gives an empty list here; the loop is skipped and the
  // rebuild below still runs.
  for (const QString& table : tables.ok() ? tables.value() : QStringList()) {
    if (!table.startsWith(QLatin1String("A_"), Qt::CaseInsensitive) ||
        upgrade::tablesWithoutGui().contains(table, Qt::CaseInsensitive))
      continue;
    if (!step([&] { return addColumn(db, table, schema::text("GUI", 255)); })) return;
  }

  rebuildColumnPositions();
  upgrade::letEventsRun();
}

void Upgrade::formDataDb() {
  const QString path = gProjekt().Proj_DB;
  auto& proj = gProjDB();
  // An open form-data database is kept: its recordsets belong to the open return.
  if (!proj || !sameFile(proj->path(), path)) {
    const bool opened = step([&]() -> DbResult<void> {
      auto db = DBOeffnen(path, false, false);
      if (!db.ok()) return db.error();
      // The shared connection is replaced only after the new database has opened, so a failed open
      // does not drop the one already held.
      proj = std::move(db).value();
      return {};
    });
    // An open error that step() passes over still yields true, hence the separate test for a
    // connection.
    if (!opened || !proj) return;
  }
  Database& db = *proj;

  if (!gFragenRs()) {
    if (!step([&] { return addColumn(db, QStringLiteral("FRAGEN"), schema::boolean("Changed")); })) return;
  }

  const bool going = step([&]() -> DbResult<void> {
    const schema::TableSchema uebernahme = schema::UEBERNAHME();
    auto found = db.findTable(uebernahme.table.name);
    if (!found.ok()) return found.error();
    if (found.value()) return {};
    // The first row goes in together with the new table. An existing table returns above, so the
    // row is not inserted a second time.
    return schema::createLayout(
        db, {uebernahme},
        {{QStringLiteral("INSERT INTO \"UEBERNAHME\" (\"Datum\") VALUES (?)"), {schema::uebernahmeDatum()}}});
  });
  // CheckMandatsleiter runs only if the step before it let the upgrade go on.
  if (!going || !step(CheckMandatsleiter)) return;

  for (const auto& table : {schema::ASSISTENT(), schema::AUFSTELLUNG(), schema::FORMULARE(), schema::FRAGEN(),
                            schema::UEBERGABE(), schema::ZUSTAND()}) {
    const bool indexed = step([&]() -> DbResult<void> {
      // One index of any kind is enough for the table to be left as it is. Otherwise only the
      // first index of its layout is made, so each layout listed here must define at least one.
      auto any = db.hasIndex(table.table.name);
      if (!any.ok()) return any.error();
      if (any.value()) return {};
      auto transaction = platform::Transaction::begin(db);
      if (!transaction.ok()) return transaction.error();
      if (auto made = db.createIndex(table.table.name, table.indexes.front()); !made.ok()) return made;
      return transaction->commit();
    });
    if (!indexed) return;
  }
}

}  // namespace

void WriteDBField(const QString& /*name*/, std::int16_t mode) {
  // This test must come before the guard: a nested call that built its own guard would clear the
  // outer call's flag on returning.
  if (running()) return;
  const RunningGuard guard;
  RunState& run = runState();
  if (!run.gDBUpgrade) return;
  enterProc(QStringLiteral("WriteDBField"));
  if (!run.gInternalMode && !run.gVersionChanged) {
    rebuildColumnPositions();
    upgrade::letEventsRun();
    return;
  }
  // Checked after the short path above, so with an unchanged version the column positions are
  // rebuilt even when the menus exist.
  if (run.gMenusBuilt) return;
  Upgrade upgrade;
  if (mode == 1)
    upgrade.clientDb();
  else if (mode == -1)
    upgrade.formDataDb();
}

}  // namespace core
