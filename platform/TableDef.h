#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Table, column and index definitions in the engine's own types, and the SQL they are
// declared with. Every column's type can be read back from its declaration.
namespace platform {

enum class ColumnType { Text, Memo, Boolean, Integer, Long, Single, Double, Currency, Date, AutoNumber };

struct ColumnDef {
  QString name;
  ColumnType type = ColumnType::Text;
  int size = 0;  // the width of a Text column; 0 for every other type

  bool operator==(const ColumnDef&) const = default;
};

// A single-column reference to another table's column.
struct ForeignKeyDef {
  QString column;
  QString parentTable;
  QString parentColumn;
  bool cascadeDelete = false;

  bool operator==(const ForeignKeyDef&) const = default;
};

struct TableDef {
  QString name;
  std::vector<ColumnDef> columns;
  std::vector<ForeignKeyDef> foreignKeys;

  bool operator==(const TableDef&) const = default;
};

struct IndexDef {
  QString name;
  QStringList columns;
  bool unique = false;
};

// "Name" in double quotes, inner quotes doubled.
QString quoteIdentifier(const QString& name);

// The declaration of a column's type: "TEXT(100) COLLATE NOCASE", "BOOLEAN", ...
QString declaredType(const ColumnDef& column);

// A column's type read back from its declared type ("TEXT(100)" is Text 100); an INTEGER
// primary key of a table declared with AUTOINCREMENT is the auto-number. A type this layer
// does not declare reads as Memo.
ColumnDef columnFromDeclared(const QString& name, const QString& declared, bool autoNumber);

QString createTableSql(const TableDef& table);
QString createIndexSql(const QString& table, const IndexDef& index);
QString addColumnSql(const QString& table, const ColumnDef& column);

// True for the text types (Text, Memo).
bool isTextType(ColumnType type);

}  // namespace platform
