#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>

// The fee invoice of a return in memory: 49 rows of six cells (description, quantity, unit,
// rate, amount, row kind), the total and its text, and the values stored beside them.
namespace office {

inline constexpr int kInvoiceRows = 49;
inline constexpr int kInvoiceColumns = 6;
inline constexpr int kTotalCell = 294;
inline constexpr int kTotalTextCell = 295;
inline constexpr int kInvoiceCells = 296;

enum InvoiceColumn { colBezeichnung = 0, colAnzahl, colEinheit, colTarif, colBetrag, colArt };

// Row kinds as stored in the kind cell; a blank kind counts as free.
inline const QString kKindFree = QStringLiteral("0");
inline const QString kKindFixed = QStringLiteral("1");
inline const QString kKindPerUnit = QStringLiteral("2");
inline const QString kKindSubtotal = QStringLiteral("5");
inline const QString kKindContinuation = QStringLiteral("-1");

using InvoiceCellArray = std::array<QString, kInvoiceCells>;
using RowClipboard = std::array<QString, kInvoiceColumns>;

struct Invoice {
  InvoiceCellArray cells;
  QString date;       // "DD.MM.YYYY"
  QString remark;     // txtBemerkung
  QString number;     // txtFakNr
  QString vatAmount;  // stxMWSTBetrag
  // Per-user settings, not stored with the invoice.
  QString vatText;
  QString vatRate;
  QString fontName;
  QString fontSize;
  bool printHeading = true;

  QString& cell(int row, int column) { return cells[static_cast<std::size_t>(row * kInvoiceColumns + column)]; }
  const QString& cell(int row, int column) const {
    return cells[static_cast<std::size_t>(row * kInvoiceColumns + column)];
  }
  // The row's kind with a blank counted as free.
  QString kind(int row) const;
};

// The number at the start of a cell, locale-free: leading blanks, a sign, digits and one
// "." ; reading stops at the first other character, and a cell without digits reads 0.
core::Currency CellAmount(const QString& text);

// Rounded to 0.05 (magnitude x 20 + 0.5, cut, x 0.05, sign restored).
core::Currency Round05(core::Currency amount);

// Two decimals, no grouping, rounded half away from zero ("#####0.00").
QString Format2(core::Currency amount);
// The same, "" for 0.
QString Format2OrBlank(core::Currency amount);

// The amount of row `row` from its quantity and rate, rounded to 0.05 (free, fixed and per-
// unit rows only; a description beginning "--" keeps its amount).
void RecalcRowAmount(Invoice& invoice, int row);

// The amounts rounded, the subtotals, the VAT amount at the invoice's rate and the total.
// Runs once at a time: a call made while it runs (from the change events it causes) returns.
void RecalcInvoiceTotals(Invoice& invoice);

// Stores text typed into a cell of the position columns (the kind column takes none) and
// recomputes: a rate or amount not beginning "--" is rewritten with two decimals (cleared for
// 0), the row's amount is recomputed unless the unit or amount was typed, then the totals.
// A text of exactly CR LF keeps the old value. False when the text is refused (the kind
// column, or a character the stored invoice cannot carry); nothing changes then.
bool EditCell(Invoice& invoice, int row, int column, const QString& text);

// The row tools: 0 copy, 1 paste, 2 delete (the rows below move up), 3 insert.
void EditRowCommand(Invoice& invoice, int tool, int row, RowClipboard& clipboard);

// A VAT rate the invoice computes with: a number ("8.0", "7.7") or a fraction ("1/3",
// "8 1/3"); any other text gives no VAT.
bool IsVatRate(const QString& rate);

// The text a typed or pasted cell value may hold: no U+00FF (the stored separator) and no
// character outside Windows-1252.
bool IsStorableCellText(const QString& text);

}  // namespace office
