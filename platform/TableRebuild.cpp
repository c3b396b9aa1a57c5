/*
 * Replaces a table by a copy with another layout, inside one transaction. What the drop would
 * destroy, the index statements and the auto-number counter, is read first. Then foreign keys go
 * off, the transaction starts, the rows are copied, the new table takes the old name, and indexes
 * and counter are put back. An error after that start leaves through the destructors, which roll
 * back and then turn foreign keys on again.
 */
#include "platform/TableRebuild.h"

#include "platform/Connection.h"
#include "platform/Transaction.h"

namespace platform {

namespace {

// Turns foreign keys back on however the rebuild ends.
class ForeignKeysOff {
 public:
  explicit ForeignKeysOff(detail::Connection& connection) : connection_(connection) {}
  ForeignKeysOff(const ForeignKeysOff&) = delete;
  ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;
  ~ForeignKeysOff() { (void)connection_.execute(QStringLiteral("PRAGMA foreign_keys=ON"), {}); }

 private:
  detail::Connection& connection_;
};

// The table's auto-number counter; nothing when it has none.
DbResult<std::optional<qint64>> counterOf(detail::Connection& connection, const QString& table) {
  // sqlite_sequence exists only once some table has an auto-number.
  auto exists = connection.select(
      QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"), {});
  if (!exists.ok()) return exists.error();
  if (exists->rows.empty()) return std::optional<qint64>();
  auto rows = connection.select(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table});
  if (!rows.ok()) return rows.error();
  if (rows->rows.empty()) return std::optional<qint64>();
  return std::optional<qint64>(rows->rows.front().at(0).toLongLong());
}

}  // namespace

DbResult<void> rebuildTable(Database& db, const TableDef& layout) {
  auto c = db.connection();
  if (!c.ok()) return c.error();
  detail::Connection& connection = *c.value();
  if (connection.inTransaction)
    return dbError(DbErrorKind::Other, QStringLiteral("Eine Tabelle kann nicht in einer Transaktion umgebaut werden."));
  auto current = db.tableDef(layout.name);
  if (!current.ok()) return current.error();
  // The name tableDef reports is used from here on, not the layout's, because the comparisons with
  // sqlite_master and sqlite_sequence are case-sensitive.
  const QString name = current->name;

  // Dropping the table drops its indexes, so their statements are fetched beforehand. Indexes
  // SQLite makes itself for a constraint have no sql and come back with the new table's
  // declaration.
  auto indexes = connection.select(
      QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
      {name});
  if (!indexes.ok()) return indexes.error();
  auto counter = counterOf(connection, name);
  if (!counter.ok()) return counter.error();

  // The columns both layouts share, in the new layout's order; the rowids go along, which an
  // auto-number column carries itself.
  QStringList sources;
  // Runs parallel to sources: the same position names the same column in the old and the new
  // spelling. A column only in the old table loses its data.
  QStringList targets;
  bool copyRowid = true;
  for (const auto& column : layout.columns) {
    // An INTEGER PRIMARY KEY is the rowid under another name, so copying both would set it twice.
    if (column.type == ColumnType::AutoNumber) copyRowid = false;
    for (const auto& old : current->columns) {
      if (old.name.compare(column.name, Qt::CaseInsensitive) == 0) {
        sources << quoteIdentifier(old.name);
        targets << quoteIdentifier(column.name);
        break;
      }
    }
  }
  if (copyRowid) {
    sources.prepend(QStringLiteral("rowid"));
    targets.prepend(QStringLiteral("rowid"));
  }

  auto run = [&connection](const QString& sql, const QVariantList& params = {}) -> DbResult<qint64> {
    return connection.execute(sql, params, SqlContext::Schema);
  };
  if (auto off = run(QStringLiteral("PRAGMA foreign_keys=OFF")); !off.ok()) return off.error();
  const ForeignKeysOff restore(connection);
  auto transaction = Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();

  TableDef rebuilt = layout;
  rebuilt.name = name + QStringLiteral("_umbau");
  if (auto made = db.createTable(rebuilt); !made.ok()) return made;
  // The order matters: the rows must be out before the drop, and the old name is free only after
  // it. For a table Kunden the copy is made as Kunden_umbau.
  const QStringList steps{
      QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
          .arg(quoteIdentifier(rebuilt.name), targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
               quoteIdentifier(name)),
      QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(name)),
      QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(rebuilt.name), quoteIdentifier(name)),
  };
  for (const auto& sql : steps)
    if (auto step = run(sql); !step.ok()) return step.error();
  // These statements name the table by its old name, so they can run only after the rename.
  for (const auto& index : indexes->rows)
    if (auto step = run(index.at(0).toString()); !step.ok()) return step.error();

  if (const auto& kept = counter.value()) {
    // The copy raises the counter only to the highest number copied. With a kept counter of 120
    // and a highest row of 95, max restores 120, so the numbers of deleted rows are not given out
    // again.
    auto raised = run(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), {*kept, name});
    if (!raised.ok()) return raised.error();
    if (raised.value() == 0) {
      auto inserted = run(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {name, *kept});
      if (!inserted.ok()) return inserted.error();
    }
  }

  // Turning enforcement back on does not check existing rows, so this does. It covers the whole
  // database, and the first column of a result row is the table holding the broken reference.
  auto violations = connection.select(QStringLiteral("PRAGMA foreign_key_check"), {});
  if (!violations.ok()) return violations.error();
  if (!violations->rows.empty())
    return dbError(DbErrorKind::Other,
                   QStringLiteral("Nach dem Umbau der Tabelle '%1' fehlen verknüpfte Datensätze in '%2'.")
                       .arg(name, violations->rows.front().at(0).toString()),
                   dberr::kRelatedRecordRequired);
  return transaction->commit();
}

}  // namespace platform
