/*
 * Builds the SQL that declares tables, indexes and added columns, and reads a column's type back
 * from its declaration. declaredType and columnFromDeclared are the two directions of one mapping,
 * so a new column type has to be added to both or it reads back as Memo. Each name that goes into
 * a statement passes through quoteIdentifier first. The functions only return text or values;
 * running the statements is left to the caller.
 */
#include "platform/TableDef.h"

#include <QRegularExpression>

namespace platform {

QString quoteIdentifier(const QString& name) {
  QString inner = name;
  // Without the doubling the identifier would end at the inner quote: a"b becomes "a""b".
  inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString declaredType(const ColumnDef& column) {
  switch (column.type) {
    case ColumnType::Text: return QStringLiteral("TEXT(%1) COLLATE NOCASE").arg(column.size);
    case ColumnType::Memo: return QStringLiteral("LONGTEXT COLLATE NOCASE");
    case ColumnType::Boolean: return QStringLiteral("BOOLEAN");
    case ColumnType::Integer: return QStringLiteral("SMALLINT");
    case ColumnType::Long: return QStringLiteral("INTEGER");
    case ColumnType::Single: return QStringLiteral("FLOAT");
    case ColumnType::Double: return QStringLiteral("DOUBLE");
    case ColumnType::Currency: return QStringLiteral("CURRENCY");
    case ColumnType::Date: return QStringLiteral("DATETIME");
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so the key is declared as part
    // of the type.
    case ColumnType::AutoNumber: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
  }
  return {};
}

ColumnDef columnFromDeclared(const QString& name, const QString& declared, bool autoNumber) {
  static const QRegularExpression textWithSize(QStringLiteral("^TEXT\\s*\\(\\s*(\\d+)\\s*\\)$"));
  // The bare type is expected here: "text( 50 )" reads as Text 50, but with a COLLATE clause still
  // attached nothing below matches and the column reads as Memo.
  const QString type = declared.trimmed().toUpper();
  if (const auto match = textWithSize.match(type); match.hasMatch())
    return {name, ColumnType::Text, match.captured(1).toInt()};
  struct Named {
    const char* declared;
    ColumnType type;
  };
  static constexpr Named kTypes[] = {
      {"LONGTEXT", ColumnType::Memo},     {"BOOLEAN", ColumnType::Boolean}, {"SMALLINT", ColumnType::Integer},
      {"INTEGER", ColumnType::Long},      {"FLOAT", ColumnType::Single},    {"DOUBLE", ColumnType::Double},
      {"CURRENCY", ColumnType::Currency}, {"DATETIME", ColumnType::Date},
  };
  for (const auto& known : kTypes) {
    if (type == QLatin1String(known.declared)) {
      // Long and AutoNumber are both declared INTEGER, so only the caller's flag tells them apart;
      // for other types the flag has no effect.
      if (known.type == ColumnType::Long && autoNumber) return {name, ColumnType::AutoNumber, 0};
      return {name, known.type, 0};
    }
  }
  return {name, ColumnType::Memo, 0};
}

QString createTableSql(const TableDef& table) {
  QStringList parts;
  for (const auto& column : table.columns)
    parts << quoteIdentifier(column.name) + QLatin1Char(' ') + declaredType(column);
  for (const auto& key : table.foreignKeys) {
    // One arg call with three names fills the places in a single pass; chained calls would also
    // replace a "%2" that is part of a name.
    QString clause =
        QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)")
            .arg(quoteIdentifier(key.column), quoteIdentifier(key.parentTable), quoteIdentifier(key.parentColumn));
    if (key.cascadeDelete) clause += QStringLiteral(" ON DELETE CASCADE");
    parts << clause;
  }
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), parts.join(QStringLiteral(", ")));
}

QString createIndexSql(const QString& table, const IndexDef& index) {
  QStringList columns;
  for (const auto& column : index.columns) columns << quoteIdentifier(column);
  return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
      .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.name), quoteIdentifier(table),
           columns.join(QStringLiteral(", ")));
}

QString addColumnSql(const QString& table, const ColumnDef& column) {
  return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
      .arg(quoteIdentifier(table), quoteIdentifier(column.name), declaredType(column));
}

bool isTextType(ColumnType type) { return type == ColumnType::Text || type == ColumnType::Memo; }

}  // namespace platform
