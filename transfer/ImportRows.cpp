/*
 * Copies the rows that hang on one source return into the target, rewriting the return key on the
 * way. Both import routines read the two table definitions and the source rows first, turn each
 * row into target values with copyColumns, set the key, look for a row already there and write
 * through updateRow or insertRow. The detail routine may first clear the target return's rows; the
 * form routine may first widen the target table. A failed database call leaves as an exception, so
 * earlier writes stand until the caller rolls back.
 */
#include "transfer/ImportRows.h"

#include "clients/DbAccess.h"
#include "core/ActionLog.h"
#include "core/Error.h"
#include "core/Guid.h"
#include "platform/Database.h"
#include "transfer/StoredValue.h"

#include <set>

namespace transfer {
namespace {

using clients::take;
using platform::ColumnDef;
using platform::Database;
using platform::SqlRows;

QString q(const QString& name) { return platform::quoteIdentifier(name); }

qsizetype indexOf(const QStringList& columns, const QString& name) {
  for (qsizetype i = 0; i < columns.size(); ++i)
    if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// One row's values for the target table, column by column in the source's order.
struct TargetValues {
  QStringList columns;
  QVariantList values;
  // Names compare without case, so setting SteuerPflVID over steuerpflvid replaces the value
  // instead of naming one column twice in a statement. The two lists grow together and keep the
  // same length, which the ? marks below depend on.
  void set(const QString& column, const QVariant& value) {
    const qsizetype at = indexOf(columns, column);
    if (at >= 0) {
      values[at] = value;
    } else {
      columns << column;
      values << value;
    }
  }
};

void insertRow(Database& db, const QString& table, const TargetValues& row) {
  QStringList names;
  QString marks;
  for (const QString& column : row.columns) {
    marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    names << q(column);
  }
  take(db.execute(QStringLiteral("INSERT INTO ") + q(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + marks + QLatin1Char(')'),
                  row.values));
}

void updateRow(Database& db, const QString& table, const TargetValues& row, const QVariant& rowid) {
  // With nothing to set, the statement would have an empty SET list, which is not valid SQL.
  if (row.columns.isEmpty()) return;
  QStringList sets;
  for (const QString& column : row.columns) sets << q(column) + QStringLiteral(" = ?");
  QVariantList params = row.values;
  params << rowid;
  take(db.execute(QStringLiteral("UPDATE ") + q(table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE rowid = ?"),
                  params));
}

// The target values of a source row: every column the target has, converted to its type,
// except the skipped ones.
TargetValues copyColumns(const SqlRows& rows, const QVariantList& row, const ColumnsByName& sourceColumns,
                         const ColumnsByName& targetColumns, const std::set<QString>& skipped) {
  TargetValues values;
  for (qsizetype i = 0; i < rows.columns.size(); ++i) {
    const QString& name = rows.columns.at(i);
    if (skipped.contains(name.toLower())) continue;
    const ColumnDef* to = findIn(targetColumns, name);
    const ColumnDef* from = findIn(sourceColumns, name);
    if (!to || !from) continue;
    // A value for which convertStored gives no result is left out altogether: an insert then takes
    // the column's default and an update keeps what the target row holds.
    if (std::optional<QVariant> value = convertStored(*from, *to, row.at(i))) values.set(to->name, *value);
  }
  return values;
}

bool hasTable(Database& db, const QString& table) { return take(db.findTable(table)).has_value(); }

// Letters beyond ASCII pass, so Beträge_2 is plain, while an empty name or one with a space,
// hyphen or quote is not.
bool plainIdentifier(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return false;
  return true;
}

// The type a source column is declared with, when this layer declares it that way.
std::optional<ColumnDef> layerColumn(Database& source, const QString& table, const ColumnDef& column) {
  // The declared text is read from the source database and compared with the text declaredType
  // gives for the column; a column that is not found or is declared otherwise yields nothing.
  const SqlRows declared =
      take(source.select(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}));
  for (const QVariantList& row : declared.rows) {
    if (row.at(0).toString().compare(column.name, Qt::CaseInsensitive) != 0) continue;
    // The type as declared, without the collation that SQLite keeps apart.
    const QString raw = row.at(1).toString().simplified();
    QString layer = platform::declaredType(column);
    layer.remove(QStringLiteral(" COLLATE NOCASE"));
    if (layer.compare(raw, Qt::CaseInsensitive) == 0) return column;
  }
  return std::nullopt;
}

}  // namespace

void DeleteRecords(Database& db, const QString& table, const QString& where, const QVariantList& params) {
  take(db.execute(QStringLiteral("DELETE FROM ") + q(table) + QStringLiteral(" WHERE ") + where, params));
}

void ImportDetailTabelle(const QString& table, Database& source, Database& target, qint64 sourceKey, qint64 targetKey) {
  if (!hasTable(source, table) || !hasTable(target, table)) return;
  const platform::TableDef sourceDef = take(source.tableDef(table));
  const platform::TableDef targetDef = take(target.tableDef(table));
  if (sourceDef.columns.empty()) return;
  const SqlRows rows = take(source.select(
      QStringLiteral("SELECT * FROM ") + q(sourceDef.name) + QStringLiteral(" WHERE \"SteuerPflVID\" = ?"), {sourceKey}));
  // Without source rows the routine ends before the delete below, so the target return keeps the
  // rows it has.
  if (rows.rows.empty()) return;
  const ColumnsByName sourceColumns = columnsByName(sourceDef);
  const ColumnsByName targetColumns = columnsByName(targetDef);
  // The first column is left out whatever its name, so that an update keeps the target row's own
  // value and an insert leaves it to the database.
  const std::set<QString> skipped = {sourceDef.columns.front().name.toLower(), QStringLiteral("steuerpflvid")};
  const qsizetype guiAt = indexOf(rows.columns, QStringLiteral("GUI"));
  const bool targetHasGui = findIn(targetColumns, QStringLiteral("GUI")) != nullptr;
  // The first source row decides for the whole table whether rows are merged by GUI or replaced.
  const bool byGui = guiAt >= 0 && !isEmptyValue(rows.rows.front().at(guiAt));
  const QString name = targetDef.name;

  // This has to run before the loop, since it would otherwise remove the rows just inserted.
  if (!byGui)
    DeleteRecords(target, name, QStringLiteral("\"SteuerPflVID\" = ?"), {targetKey});
  for (const QVariantList& row : rows.rows) {
    TargetValues values = copyColumns(rows, row, sourceColumns, targetColumns, skipped);
    values.set(QStringLiteral("SteuerPflVID"), targetKey);
    // Done after copyColumns so that a blank GUI copied from the source is overwritten. A row that
    // arrives without one is added under a new GUI.
    if (targetHasGui && (guiAt < 0 || isEmptyValue(row.at(guiAt)))) values.set(QStringLiteral("GUI"), core::NewGUID());
    std::optional<QVariant> existing;
    // byGui implies guiAt >= 0, so row.at is valid here. The search asks for the GUI alone; a
    // match is updated with the new SteuerPflVID and so comes to belong to the target return.
    if (byGui && !isEmptyValue(row.at(guiAt)) && targetHasGui) {
      const SqlRows found = take(target.select(
          QStringLiteral("SELECT rowid FROM ") + q(name) + QStringLiteral(" WHERE \"GUI\" = ? ORDER BY rowid LIMIT 1"),
          {row.at(guiAt)}));
      if (!found.rows.empty()) existing = found.rows.front().at(0);
    }
    if (existing)
      updateRow(target, name, values, *existing);
    else
      insertRow(target, name, values);
  }
}

void ImportFormTabelle(const QString& sourceTable, const QString& targetTable, Database& source, Database& target,
                       qint64 sourceKey, qint64 targetKey, bool keyedByReturn, std::set<QString>& reported) {
  if (!hasTable(source, sourceTable) || !hasTable(target, targetTable)) return;
  const platform::TableDef sourceDef = take(source.tableDef(sourceTable));
  platform::TableDef targetDef = take(target.tableDef(targetTable));
  // For key 123 the lettered form asks for length 4 and the text 123 from the second character on,
  // so A123 matches and A1123 does not.
  const QString sourceKeyText = QString::number(sourceKey);
  const SqlRows rows =
      keyedByReturn
          ? take(source.select(QStringLiteral("SELECT * FROM ") + q(sourceDef.name) + QStringLiteral(" WHERE \"Kunde_Nr\" = ?"),
                               {sourceKey}))
          : take(source.select(QStringLiteral("SELECT * FROM ") + q(sourceDef.name) +
                                   QStringLiteral(" WHERE length(\"Kunde_Nr\") = ? AND substr(\"Kunde_Nr\", 2) = ?"),
                               {sourceKeyText.size() + 1, sourceKeyText}));
  if (rows.rows.empty()) return;
  const ColumnsByName sourceColumns = columnsByName(sourceDef);

  // The target table gains the source columns it lacks, where they can be declared safely.
  for (const ColumnDef& column : sourceDef.columns) {
    const QString lower = column.name.toLower();
    if (lower == QLatin1String("kunde_nr") || lower == QLatin1String("customerid")) continue;
    if (findIn(columnsByName(targetDef), column.name)) continue;
    const std::optional<ColumnDef> plain =
        plainIdentifier(column.name) ? layerColumn(source, sourceDef.name, column) : std::nullopt;
    if (plain) {
      clients::check(target.addColumn(targetDef.name, *plain));
      // The local definition follows the altered table, so that targetColumns below includes the
      // new column and its values are copied.
      targetDef.columns.push_back(*plain);
    } else if (reported.insert(targetDef.name + QLatin1Char('.') + column.name).second) {
      // The log is a record only: a log that cannot be written does not stop the import.
      try {
        core::LogAction(QStringLiteral("ImportFormTabelle: ") + targetDef.name + QStringLiteral(" ") + column.name,
                        QString::number(platform::dberr::kItemNotFound), QStringLiteral("Spalte nicht übernommen"));
      } catch (const core::Error&) {
      }
    }
  }
  const ColumnsByName targetColumns = columnsByName(targetDef);
  const std::set<QString> skipped = {QStringLiteral("kunde_nr"), QStringLiteral("customerid")};
  const QString identity = keyedByReturn ? QStringLiteral("key") : QStringLiteral("DBField");
  const qsizetype kundeAt = indexOf(rows.columns, QStringLiteral("Kunde_Nr"));
  const qsizetype identityAt = indexOf(rows.columns, identity);
  for (const QVariantList& row : rows.rows) {
    TargetValues values = copyColumns(rows, row, sourceColumns, targetColumns, skipped);
    // The page letter stays and the key behind it changes: A123 with target key 45 becomes A45.
    const QVariant kunde = keyedByReturn ? QVariant(targetKey)
                                         : QVariant(row.at(kundeAt).toString().left(1) + QString::number(targetKey));
    values.set(QStringLiteral("Kunde_Nr"), kunde);
    std::optional<QVariant> existing;
    // The search runs for each row after the earlier writes, so a second source row with the same
    // identity updates the row the first one wrote. Without an identity column, or with a NULL in
    // it, which equals nothing in SQL, the row is inserted. Target rows that no source row matches
    // stay as they are.
    if (identityAt >= 0) {
      const SqlRows found = take(target.select(QStringLiteral("SELECT rowid FROM ") + q(targetDef.name) +
                                                   QStringLiteral(" WHERE \"Kunde_Nr\" = ? AND ") + q(identity) +
                                                   QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                                               {kunde, row.at(identityAt)}));
      if (!found.rows.empty()) existing = found.rows.front().at(0);
    }
    if (existing)
      updateRow(target, targetDef.name, values, *existing);
    else
      insertRow(target, targetDef.name, values);
  }
}

}  // namespace transfer
