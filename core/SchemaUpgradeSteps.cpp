#include "core/SchemaUpgradeSteps.h"

#include "core/DbState.h"
#include "platform/Dialogs.h"
#include "platform/TableRebuild.h"
#include "platform/Transaction.h"

#include <QCoreApplication>

namespace core::upgrade {

using platform::ColumnDef;
using platform::ColumnType;
using platform::Database;
using platform::DbErrorKind;
using platform::DbResult;

DbResult<Database*> kundeDb() {
  auto& db = gKundeDB();
  if (!db) {
    return platform::dbError(DbErrorKind::Other, QStringLiteral("Die Kundendatenbank ist nicht geöffnet."),
                             platform::dberr::kObjectClosed);
  }
  return &*db;
}

DbResult<bool> ensureColumn(Database& db, const QString& table, const ColumnDef& column) {
  auto present = db.findColumn(table, column.name);
  if (!present.ok()) return present.error();
  if (present.value()) return false;
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  if (column.type == ColumnType::Boolean) {
    // Looked at again under the write lock: the layer's own check is bypassed here.
    auto again = db.findColumn(table, column.name);
    if (!again.ok()) return again.error();
    if (again.value()) return false;
    auto added = db.execute(platform::addColumnSql(table, column) + QStringLiteral(" DEFAULT 0"));
    if (!added.ok()) return added.error();
  } else if (auto added = db.addColumn(table, column); !added.ok()) {
    return added.error();
  }
  if (auto committed = transaction->commit(); !committed.ok()) return committed.error();
  return true;
}

DbResult<bool> widenColumn(Database& db, const QString& table, const QString& column, int size) {
  auto layout = db.tableDef(table);
  if (!layout.ok()) return layout.error();
  for (auto& stored : layout->columns) {
    if (stored.name.compare(column, Qt::CaseInsensitive) != 0) continue;
    if (stored.type != ColumnType::Text || stored.size >= size) return false;
    stored.size = size;
    if (auto rebuilt = platform::rebuildTable(db, layout.value()); !rebuilt.ok()) return rebuilt.error();
    return true;
  }
  return platform::dbError(DbErrorKind::NotFound,
                           QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(column, layout->name));
}

void showUpgradeError(const platform::DbError& error, const QString& title) {
  platform::dialogs().msgBoxVLM(QString::number(error.number) + QStringLiteral(": ") + error.description(), 16, title);
}

void letEventsRun() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace core::upgrade
