/*
 * Keeps the client database's version row for a canton and year in step with the running program
 * and reports through gVersionChanged in the run state whether it moved. CheckVersionsinfo reads
 * the stored version, picks one of three cases (no row, a row without four parts, a differing row)
 * and writes in one transaction. What the row held before goes into a static memory shared by the
 * functions here. RestoreVersionsinfo works from that memory alone, so it can undo a write only
 * within the same process and after CheckVersionsinfo.
 */
#include "core/CheckVersionsinfo.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaUpgradeSteps.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <optional>

namespace core {
namespace {

using platform::Database;
using platform::DbResult;

// The build's row as it was before CheckVersionsinfo wrote it.
struct RecordedRow {
  QString kanton;
  int jahr = 0;
  std::optional<QString> version;  // nothing: there was no row
};

// Filled only after a write has succeeded, so that a failed write leaves RestoreVersionsinfo
// nothing to undo.
std::optional<RecordedRow>& memory() {
  static std::optional<RecordedRow> row;
  return row;
}

// Empty parts count too: "15.2..A" has four parts, "15.2" has two.
qsizetype partCount(const QString& version) { return version.split(QLatin1Char('.')).size(); }

// Runs the statements in one transaction.
DbResult<void> write(Database& db, const std::vector<std::pair<QString, QVariantList>>& statements) {
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  // The first failing statement returns before the commit is reached.
  for (const auto& [sql, params] : statements)
    if (auto done = db.execute(sql, params); !done.ok()) return done.error();
  return transaction->commit();
}

const QString kInsert =
    QStringLiteral("INSERT INTO \"Versionsinfo\" (\"Kanton\", \"Jahr\", \"Version\") VALUES (?, ?, ?)");
const QString kDelete = QStringLiteral("DELETE FROM \"Versionsinfo\" WHERE \"Kanton\" = ? AND \"Jahr\" = ?");
const QString kUpdate =
    QStringLiteral("UPDATE \"Versionsinfo\" SET \"Version\" = ? WHERE \"Kanton\" = ? AND \"Jahr\" = ?");

}  // namespace

QString ProgramVersionString() {
  const Projekt& p = gProjekt();
  return p.Version + QLatin1Char('.') + p.VersionForms();
}

DbResult<void> CheckVersionsinfo() {
  RunState& run = runState();
  if (run.gInternalMode) return {};
  enterProc(QStringLiteral("CheckVersionsinfo"));
  // Emptied before anything can fail, so that a run that writes nothing does not leave an older
  // row to be restored.
  memory().reset();
  platform::dialogs().setBusy(false);
  auto kunde = upgrade::kundeDb();
  if (!kunde.ok()) return kunde.error();
  Database& db = *kunde.value();

  auto table = db.findTable(QStringLiteral("Versionsinfo"));
  if (!table.ok()) return table.error();
  // A table made here is empty, so the query below finds no row and the version counts as changed.
  if (!table.value())
    if (auto made = schema::createLayout(db, {schema::Versionsinfo()}); !made.ok()) return made;

  const QString program = ProgramVersionString();
  const Projekt& p = gProjekt();
  const QString kanton = p.Kanton();
  const int jahr = p.Year();
  // With several rows for the canton and year, the one with the lowest Index decides; the update
  // and the delete act on all of them.
  auto rows = db.select(
      QStringLiteral(
          "SELECT \"Version\" FROM \"Versionsinfo\" WHERE \"Kanton\" = ? AND \"Jahr\" = ? ORDER BY \"Index\""),
      {kanton, jahr});
  if (!rows.ok()) return rows.error();
  run.gVersionChanged = false;

  if (rows->rows.empty()) {
    if (auto inserted = write(db, {{kInsert, {kanton, jahr, program}}}); !inserted.ok()) return inserted;
    memory() = RecordedRow{kanton, jahr, std::nullopt};
    run.gVersionChanged = true;
  } else if (const QString stored = rows->rows.front().at(0).toString(); partCount(stored) != 4) {
    // Stored "15.2" against program "15.2.31.A" ends here: the old rows go and the new one comes
    // in together, and gVersionChanged stays false. A program version without four parts is not
    // inserted, which leaves no row.
    std::vector<std::pair<QString, QVariantList>> statements{{kDelete, {kanton, jahr}}};
    if (partCount(program) == 4) statements.push_back({kInsert, {kanton, jahr, program}});
    if (auto replaced = write(db, statements); !replaced.ok()) return replaced;
    memory() = RecordedRow{kanton, jahr, stored};
  } else if (partCount(program) == 4 && program != stored) {
    // A difference in the first part alone changes nothing.
    if (program.section(QLatin1Char('.'), 1) != stored.section(QLatin1Char('.'), 1)) {
      // Stored "15.2.30.A" against program "15.2.31.A" is written here; stored "14.2.31.A" is not,
      // because both read "2.31.A" from the second part on.
      if (auto updated = write(db, {{kUpdate, {program, kanton, jahr}}}); !updated.ok()) return updated;
      memory() = RecordedRow{kanton, jahr, stored};
      run.gVersionChanged = true;
    }
  }
  platform::dialogs().setBusy(true);
  return {};
}

DbResult<void> RestoreVersionsinfo() {
  // The memory stays filled after a restore, so a second call writes the same content again.
  const auto& recorded = memory();
  if (!recorded) return {};
  auto kunde = upgrade::kundeDb();
  if (!kunde.ok()) return kunde.error();
  Database& db = *kunde.value();
  if (!recorded->version) return write(db, {{kDelete, {recorded->kanton, recorded->jahr}}});
  // Not done through write(), because the number of updated rows decides whether a second
  // statement is needed.
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  auto updated = db.execute(kUpdate, {*recorded->version, recorded->kanton, recorded->jahr});
  if (!updated.ok()) return updated.error();
  // No row to update: CheckVersionsinfo deletes without inserting when the program version lacks
  // four parts, so the old row has to be inserted anew.
  if (updated.value() == 0) {
    auto inserted = db.execute(kInsert, {recorded->kanton, recorded->jahr, *recorded->version});
    if (!inserted.ok()) return inserted.error();
  }
  return transaction->commit();
}

void resetVersionsinfoMemory() { memory().reset(); }

}  // namespace core
