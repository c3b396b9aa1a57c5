/*
 * Turns table descriptions into a database file. The column makers produce the definitions,
 * createLayout writes them inside one transaction, and createDatabase wraps that with the making
 * and, on failure, the removal of the file.
 */
#include "core/SchemaTypes.h"

#include "platform/Transaction.h"

#include <QFile>

namespace core::schema {

using platform::ColumnDef;
using platform::ColumnType;

namespace {

// Size 0 is passed for every type but Text, the only maker that takes a length.
ColumnDef column(const char* name, ColumnType type, int size = 0) { return {QString::fromUtf8(name), type, size}; }

}  // namespace

ColumnDef text(const char* name, int size) { return column(name, ColumnType::Text, size); }
ColumnDef memo(const char* name) { return column(name, ColumnType::Memo); }
ColumnDef boolean(const char* name) { return column(name, ColumnType::Boolean); }
ColumnDef integer(const char* name) { return column(name, ColumnType::Integer); }
ColumnDef longInt(const char* name) { return column(name, ColumnType::Long); }
ColumnDef single(const char* name) { return column(name, ColumnType::Single); }
ColumnDef dbl(const char* name) { return column(name, ColumnType::Double); }
ColumnDef currency(const char* name) { return column(name, ColumnType::Currency); }
ColumnDef date(const char* name) { return column(name, ColumnType::Date); }
ColumnDef autoNumber(const char* name) { return column(name, ColumnType::AutoNumber); }

// The pointer leads into the caller's vector: it is valid only while that vector lives unchanged,
// so do not pass a temporary and keep the result.
const TableSchema* findTable(const std::vector<TableSchema>& tables, const QString& name) {
  for (const auto& schema : tables)
    if (schema.table.name.compare(name, Qt::CaseInsensitive) == 0) return &schema;
  return nullptr;
}

platform::DbResult<void> createLayout(platform::Database& db, const std::vector<TableSchema>& tables,
                                      const std::vector<SeedRow>& seeds) {
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  // Indexes follow their own table at once, since they need it to exist. Each early return skips
  // the commit.
  for (const auto& schema : tables) {
    if (auto made = db.createTable(schema.table); !made.ok()) return made;
    for (const auto& index : schema.indexes)
      if (auto indexed = db.createIndex(schema.table.name, index); !indexed.ok()) return indexed;
  }
  // Seeds run last, when every table they might fill is there.
  for (const auto& seed : seeds)
    if (auto inserted = db.execute(seed.sql, seed.params); !inserted.ok()) return inserted.error();
  return transaction->commit();
}

platform::DbResult<platform::Database> createDatabase(const QString& path, const std::vector<TableSchema>& tables,
                                                      const std::vector<SeedRow>& seeds) {
  platform::DbError failure;
  {
    // If the file cannot be created, the function returns before the removal below and deletes
    // nothing.
    auto db = platform::Database::create(path);
    if (!db.ok()) return db.error();
    auto made = createLayout(db.value(), tables, seeds);
    if (made.ok()) return std::move(db).value();
    // The error is copied out because the result holding it ends with this block.
    failure = made.error();
  }  // closed before it is removed
  QFile::remove(path);
  return failure;
}

}  // namespace core::schema
