#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

#include <QString>

#include <vector>

// The building blocks of the program's database layouts: a table with its indexes, short
// column makers in the engine's types, and the creation of a whole layout in one transaction.
namespace core::schema {

struct TableSchema {
  platform::TableDef table;
  std::vector<platform::IndexDef> indexes;
};

// Columns; names are UTF-8.
platform::ColumnDef text(const char* name, int size);
platform::ColumnDef memo(const char* name);
platform::ColumnDef boolean(const char* name);
platform::ColumnDef integer(const char* name);  // 16 bits
platform::ColumnDef longInt(const char* name);  // 32 bits
platform::ColumnDef single(const char* name);
platform::ColumnDef dbl(const char* name);
platform::ColumnDef currency(const char* name);
platform::ColumnDef date(const char* name);
platform::ColumnDef autoNumber(const char* name);

// The layout whose table has that name, compared without regard to case; nothing when the
// list holds none.
const TableSchema* findTable(const std::vector<TableSchema>& tables, const QString& name);

// Makes the tables with their indexes, in the order given, and runs the seed statements
// (bound values), all in one transaction: either everything is made or nothing.
struct SeedRow {
  QString sql;
  QVariantList params;
};
platform::DbResult<void> createLayout(platform::Database& db, const std::vector<TableSchema>& tables,
                                      const std::vector<SeedRow>& seeds = {});

// A new database file at the path with the layout. When anything fails the new file is
// removed again, so that no half-made database remains.
platform::DbResult<platform::Database> createDatabase(const QString& path, const std::vector<TableSchema>& tables,
                                                      const std::vector<SeedRow>& seeds = {});

}  // namespace core::schema
