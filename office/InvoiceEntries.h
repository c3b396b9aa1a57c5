#pragma once

#include "office/InvoiceCells.h"
#include "platform/DbResult.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Database;
}

// The predefined entries of the invoice: fixed amounts, per-unit rates, subtotals and text
// blocks of up to four lines, one table per language, applied to a row of the invoice.
namespace office {

struct InvoiceTextBlock {
  QString Bezeichnung;
  QString Art;
  QString Einheit;
  QString Betrag;
  std::array<QString, 4> lines;  // BST1 to BST4
  QString BST5;                  // the amount of a text block
};

// "Fakt_Vorgaben" for language 1 (German), with "1" or "2" appended for 2 and 3.
QString TextBlockTable(std::int16_t sprachwahl);

// Every entry of the table in table order, its columns read by position; Null reads empty.
platform::DbResult<std::vector<InvoiceTextBlock>> LoadTextBlocks(platform::Database& kunde, const QString& table);

// The row kind an entry's kind text gives: "1", "2", "5", else "0". Texts compare exactly.
QString KindCode(const QString& art);

// Applies entry `entry` to row `row` and recomputes the row and the totals. `shownText` is
// the text the description cell shows. False (the caller beeps) when no entry is chosen or
// the quantity cannot be rounded; cells written before that stay.
bool Do_Vorgaben(Invoice& invoice, int row, int entry, const std::vector<InvoiceTextBlock>& blocks, QString& shownText);

}  // namespace office
