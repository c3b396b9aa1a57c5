#pragma once

#include "office/InvoiceEntries.h"
#include "platform/DbResult.h"

#include <QString>

#include <optional>

namespace platform {
class Database;
}

// The rows of the entries window: each entry of the language's table saved on its own when
// the user leaves it, its key text unique without regard to case.
namespace office {

// The longest text each column takes: key text 60, kind 15, unit 6, amount 6, the four lines
// 255 and the block's amount 20 (columns in table order).
int TextBlockMaximum(int column);

// The text cut to the column's maximum, and the message when it had to be cut.
struct FittedText {
  QString text;
  std::optional<QString> message;
};
FittedText FitTextBlockCell(const QString& text, int column);

// A line or amount box the user emptied stores one blank, so that no field of a saved block
// is empty.
QString TextBlockBoxValue(const QString& text);

struct TextBlockRow {
  qint64 rowId = 0;  // 0: not saved yet
  InvoiceTextBlock block;
};

platform::DbResult<std::vector<TextBlockRow>> LoadTextBlockRows(platform::Database& kunde, const QString& table);

enum class RowSaved { Saved, DuplicateKey };

// Adds or updates the row (its id set after adding). A key text another row holds saves
// nothing and answers DuplicateKey.
platform::DbResult<RowSaved> SaveTextBlockRow(platform::Database& kunde, const QString& table, TextBlockRow& row);

platform::DbResult<void> DeleteTextBlockRow(platform::Database& kunde, const QString& table, qint64 rowId);

// "Maximale Anzahl Zeichen, die eingeben werden können: <maximum>".
QString LengthMessage(int maximum);
// "Sie dürfen in zwei verschiedenen Zeilen dieser Spalte nicht denselben Text eintragen."
QString DuplicateKeyMessage();

}  // namespace office
