/*
 * Reads and writes the text-block rows of one table, whose quoted name is put into the SQL while
 * cell values are bound as parameters. The rowid identifies a row: loading fills it in, and a row
 * with id 0 is inserted on its first save and then carries the new id, so that its next save is an
 * update. Database errors go back to the caller unchanged, whereas a key text already in use is an
 * ordinary answer.
 */
#include "office/TextBlockRows.h"

#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/TableDef.h"

namespace office {
namespace {

// Indexed by column in table order; its length must agree with the bound 9 in TextBlockMaximum.
constexpr int kMaximum[] = {60, 15, 6, 6, 255, 255, 255, 255, 20};

// The order must match the question marks of both the INSERT and the UPDATE below.
QVariantList values(const InvoiceTextBlock& b) {
  return {b.Bezeichnung, b.Art, b.Einheit, b.Betrag, b.lines[0], b.lines[1], b.lines[2], b.lines[3], b.BST5};
}

}  // namespace

int TextBlockMaximum(int column) { return column >= 0 && column < 9 ? kMaximum[column] : 0; }

FittedText FitTextBlockCell(const QString& text, int column) {
  const int maximum = TextBlockMaximum(column);
  // A column outside 0 to 8 has maximum 0 and its text passes uncut. In column 2 (maximum 6)
  // "Stunden" becomes "Stunde" and the message is set.
  if (maximum == 0 || text.size() <= maximum) return {text, std::nullopt};
  return {text.left(maximum), LengthMessage(maximum)};
}

QString TextBlockBoxValue(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

platform::DbResult<std::vector<TextBlockRow>> LoadTextBlockRows(platform::Database& kunde, const QString& table) {
  // The rowid comes first, so table column n is found at position n + 1.
  auto rows = kunde.select(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(platform::quoteIdentifier(table)));
  if (!rows.ok()) return rows.error();
  std::vector<TextBlockRow> list;
  for (const QVariantList& r : rows.value().rows) {
    // A NULL or a missing trailing column is read as an empty string.
    auto at = [&](int n) { return n < r.size() && !r.at(n).isNull() ? r.at(n).toString() : QString(); };
    list.push_back({r.at(0).toLongLong(), {at(1), at(2), at(3), at(4), {at(5), at(6), at(7), at(8)}, at(9)}});
  }
  return list;
}

platform::DbResult<RowSaved> SaveTextBlockRow(platform::Database& kunde, const QString& table, TextBlockRow& row) {
  const QString name = platform::quoteIdentifier(table);
  // Leaving out the row's own id lets an unchanged row be saved again without counting as its own
  // duplicate.
  auto same = kunde.select(
      QStringLiteral("SELECT 1 FROM %1 WHERE \"Bezeichnung\" = ? COLLATE NOCASE AND rowid <> ? LIMIT 1").arg(name),
      {row.block.Bezeichnung, row.rowId});
  if (!same.ok()) return same.error();
  if (!same.value().rows.empty()) return RowSaved::DuplicateKey;
  QVariantList params = values(row.block);
  if (row.rowId == 0) {
    auto added = kunde.execute(QStringLiteral("INSERT INTO %1 (\"Bezeichnung\", \"Art\", \"Einheit\", \"Betrag\", \"BST1\","
                                              " \"BST2\", \"BST3\", \"BST4\", \"BST5\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                   .arg(name),
                               params);
    if (!added.ok()) return added.error();
    // SQLite keeps this id per connection, so it must be read through the same database object
    // before another insert.
    auto id = kunde.select(QStringLiteral("SELECT last_insert_rowid()"));
    if (!id.ok()) return id.error();
    row.rowId = id.value().rows.front().at(0).toLongLong();
    return RowSaved::Saved;
  }
  // The id is the tenth parameter, for the WHERE clause after the nine columns.
  params << row.rowId;
  auto updated = kunde.execute(QStringLiteral("UPDATE %1 SET \"Bezeichnung\" = ?, \"Art\" = ?, \"Einheit\" = ?, \"Betrag\" = ?,"
                                              " \"BST1\" = ?, \"BST2\" = ?, \"BST3\" = ?, \"BST4\" = ?, \"BST5\" = ?"
                                              " WHERE rowid = ?")
                                   .arg(name),
                               params);
  if (!updated.ok()) return updated.error();
  return RowSaved::Saved;
}

platform::DbResult<void> DeleteTextBlockRow(platform::Database& kunde, const QString& table, qint64 rowId) {
  auto deleted = kunde.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(platform::quoteIdentifier(table)), {rowId});
  if (!deleted.ok()) return deleted.error();
  return {};
}

QString LengthMessage(int maximum) {
  return core::GetSprachText(QStringLiteral("Maximale Anzahl Zeichen, die eingeben werden können")) +
         QStringLiteral(": ") + QString::number(maximum);
}

QString DuplicateKeyMessage() {
  return core::GetSprachText(
      QStringLiteral("Sie dürfen in zwei verschiedenen Zeilen dieser Spalte nicht denselben Text eintragen."));
}

}  // namespace office
