/*
 * Brings the client database to the state where A_Mandatsleiter exists and, if the returns have a
 * MandatID column, empty values in it are set to 1. A missing table is created with one row; an
 * existing one is left alone. Running it again changes nothing once no MandatID is null. Database
 * errors are returned to the caller at the step where they occur.
 */
#include "core/CheckMandatsleiter.h"

#include "core/SchemaTypes.h"
#include "core/SchemaUpgradeSteps.h"
#include "platform/Transaction.h"

namespace core {
namespace {

using namespace core::schema;
using platform::DbResult;

const QString kReturns = QStringLiteral("A_SteuerPflV");

TableSchema mandatsleiter() {
  return {{QStringLiteral("A_Mandatsleiter"),
           {autoNumber("SachbID"), text("SachbName", 100), text("SachbVorname", 100), text("SachbTel", 100),
            text("SachbEmail", 100), text("GUI", 255)},
           {}},
          {}};
}

// True when the returns have a MandatID column; a missing return table has none.
DbResult<bool> returnsHaveMandat(platform::Database& db) {
  auto found = db.findTable(kReturns);
  if (!found.ok()) return found.error();
  if (!found.value()) return false;
  auto column = db.findColumn(kReturns, QStringLiteral("MandatID"));
  if (!column.ok()) return column.error();
  return column.value().has_value();
}

}  // namespace

DbResult<void> CheckMandatsleiter() {
  auto kunde = upgrade::kundeDb();
  if (!kunde.ok()) return kunde.error();
  platform::Database& db = *kunde.value();
  const TableSchema layout = mandatsleiter();
  auto found = db.findTable(layout.table.name);
  if (!found.ok()) return found.error();
  // Asked before anything is written, because both paths below depend on it.
  auto hasMandat = returnsHaveMandat(db);
  if (!hasMandat.ok()) return hasMandat.error();

  if (!found.value()) {
    std::vector<SeedRow> seeds{{QStringLiteral("INSERT INTO \"A_Mandatsleiter\" DEFAULT VALUES"), {}}};
    // Follows the insert, so the default row exists before the returns refer to number 1. With the
    // table new, every return gets 1, whatever its MandatID held.
    if (hasMandat.value()) seeds.push_back({QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"MandatID\" = 1"), {}});
    return createLayout(db, {layout}, seeds);
  }
  if (!hasMandat.value()) return {};
  auto empty = db.select(QStringLiteral("SELECT count(*) FROM \"A_SteuerPflV\" WHERE \"MandatID\" IS NULL"));
  if (!empty.ok()) return empty.error();
  // count(*) without grouping yields exactly one row, so front() has a row to read. With nothing
  // to fill, no transaction is opened.
  if (empty->rows.front().at(0).toLongLong() == 0) return {};
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  auto filled = db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"MandatID\" = 1 WHERE \"MandatID\" IS NULL"));
  if (!filled.ok()) return filled.error();
  return transaction->commit();
}

}  // namespace core
