/*
 * Lays out the master-data value sets from the column names of the client database and copies the
 * current values into the snapshot. InitFelder has to run before SnapshotStammdaten, since the
 * copy goes by key and needs the same keys in both sets.
 */
#include "clients/StammFelder.h"

#include "clients/StammColumns.h"
#include "platform/TableDef.h"

namespace clients {

platform::DbResult<void> InitFelder(platform::Database& kundeDb) {
  auto columns = StammColumnNames(kundeDb);
  if (!columns.ok()) return columns.error();
  // The sets are built in locals and moved into the globals only after the last step that can
  // fail, so an early return leaves the old ones whole.
  core::Felder gemeinde;
  if (auto added = AddTableFelder(kundeDb, QStringLiteral("VGemeinde"), gemeinde); !added.ok()) return added;
  gemeinde.Add(QStringLiteral("GmdNrBE"), QString());

  core::Felder felder;
  core::Felder snapshot;
  for (const auto& column : columns.value()) {
    felder.Add(column, QString());
    snapshot.Add(column, QString());
  }
  core::gFelder() = std::move(felder);
  core::gFelderSnapshot() = std::move(snapshot);
  core::gGemeindeFelder() = std::move(gemeinde);
  return {};
}

platform::DbResult<void> AddTableFelder(platform::Database& kundeDb, const QString& source, core::Felder& set) {
  auto query = kundeDb.select(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(platform::quoteIdentifier(source)));
  if (!query.ok()) return query.error();
  for (const auto& column : query->columns) set.Add(column, QString());
  return {};
}

void SnapshotStammdaten() {
  for (const auto& feld : core::gFelder()) core::gFelderSnapshot().Item(feld.key).Wert = feld.Wert;
}

}  // namespace clients
