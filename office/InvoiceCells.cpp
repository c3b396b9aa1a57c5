/*
 * Computes the fee invoice in memory, from cell text to amounts and back to cell text. An edit or
 * row command changes cells, then recomputes the amount of the row and last the totals; this order
 * matters because the totals read the amount cells. Amounts are fixed-point values in
 * ten-thousandths, so the rounding is done in whole numbers. A leading "--" protects a text from
 * being rewritten.
 */
#include "office/InvoiceCells.h"

#include "core/Numbers.h"
#include "platform/Win1252.h"

#include <QRegularExpression>

#include <string>
#include <utility>

namespace office {
namespace {

using core::Currency;

// Shared by all invoices, so a nested call for a different invoice returns as well.
bool gTotalsRunning = false;

Currency rowAmount(const Invoice& invoice, int row) { return CellAmount(invoice.cell(row, colBetrag)); }

bool isProtectedText(const QString& text) { return text.startsWith(QStringLiteral("--")); }

// The VAT amount of the sum at the rate text ("8.0", "7.7" or a fraction such as "8 1/3");
// a rate that is no number gives none.
Currency vatOf(Currency sum, const QString& rate) {
  // Filters out texts the percentage function should not be asked to read; they count as no VAT.
  if (!IsVatRate(rate)) return {};
  QString text;
  try {
    text = core::FN_Prozent_Von(sum.toString(), rate.trimmed(), 1, 2);
  } catch (const std::exception&) {
    return {};
  }
  return Round05(CellAmount(text));
}

}  // namespace

QString Invoice::kind(int row) const {
  const QString& k = cell(row, colArt);
  return k.isEmpty() ? kKindFree : k;
}

// " -12.50 Fr." gives the digits 1250 with exponent -2, read as -12.50. A number outside the
// currency range reads 0.
Currency CellAmount(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
    negative = text.at(i) == QLatin1Char('-');
    ++i;
  }
  std::string digits;
  std::int64_t exponent = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      // After 30 digits further decimals are dropped, as they cannot matter, but a further digit
      // before the point ends the reading with 0.
      if (digits.size() < 30) {
        digits.push_back(static_cast<char>(ch.unicode()));
        if (point) --exponent;
      } else if (!point) {
        return {};  // beyond any amount the invoice can hold
      }
    } else if (ch == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return {};
  return Currency::fromDecimal(negative, digits, exponent).value_or(Currency{});
}

Currency Round05(Currency amount) {
  // Rounds the magnitude and restores the sign, so -0.025 gives -0.05 just as 0.025 gives 0.05.
  // For 12.33: 123300 x 20 + 5000 is 2471000, cut to 247 twentieths, which is 12.35.
  const bool negative = amount.raw() < 0;
  const std::int64_t magnitude = negative ? -amount.raw() : amount.raw();
  // magnitude x 20 + 0.5, cut to a whole number, in ten-thousandths.
  const std::int64_t twentieths = (magnitude * 20 + Currency::kScale / 2) / Currency::kScale;
  const std::int64_t raw = twentieths * (Currency::kScale / 20);
  return Currency::fromRaw(negative ? -raw : raw);
}

QString Format2(Currency amount) {
  const bool negative = amount.raw() < 0;
  const std::int64_t magnitude = negative ? -amount.raw() : amount.raw();
  // 1.235 is 12350 in raw units; adding 50 and dividing by 100 gives 124 cents, "1.24".
  const std::int64_t cents = (magnitude + 50) / 100;
  const QString text = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
  // The minus is dropped when the amount rounds to zero, so -0.004 reads "0.00"; Format2OrBlank
  // relies on that to blank it.
  return negative && cents != 0 ? QLatin1Char('-') + text : text;
}

QString Format2OrBlank(Currency amount) {
  const QString text = Format2(amount);
  return text == QStringLiteral("0.00") ? QString() : text;
}

void RecalcRowAmount(Invoice& invoice, int row) {
  if (row < 0 || row >= kInvoiceRows) return;
  const QString kind = invoice.kind(row);
  if (kind != kKindFree && kind != kKindFixed && kind != kKindPerUnit) return;
  Currency amount = rowAmount(invoice, row);
  const Currency quantity = CellAmount(invoice.cell(row, colAnzahl));
  const Currency rate = CellAmount(invoice.cell(row, colTarif));
  // With quantity or rate missing or 0 the amount in the cell stands and is merely rounded. With 3
  // and 12.33 the product 36.99 replaces it and becomes 37.00.
  if (quantity != Currency{} && rate != Currency{}) {
    try {
      amount = rate * quantity;
    } catch (const std::exception&) {
      return;  // an amount beyond the currency range leaves the cell as it is
    }
  }
  if (isProtectedText(invoice.cell(row, colBezeichnung))) return;
  invoice.cell(row, colBetrag) = Format2OrBlank(Round05(amount));
}

void RecalcInvoiceTotals(Invoice& invoice) {
  if (gTotalsRunning) return;
  gTotalsRunning = true;
  // The destructor resets the flag on every way out, including an exception; otherwise no later
  // call would compute anything.
  struct Running {
    ~Running() { gTotalsRunning = false; }
  } running;
  Currency sum;
  for (int row = 0; row < kInvoiceRows; ++row) {
    QString& amount = invoice.cell(row, colBetrag);
    // A subtotal shows the sum of all amounts above it and is not added itself: 100, 50, subtotal,
    // 20 shows 150 and leaves a sum of 170.
    if (invoice.kind(row) == kKindSubtotal) {
      amount = Format2OrBlank(sum);
      continue;
    }
    if (amount.isEmpty()) continue;
    // An amount beginning "--" reads 0, because CellAmount stops at the second minus.
    const Currency rounded = Round05(CellAmount(amount));
    // A cell the user marked with "--" keeps its text and counts as what it reads.
    if (!isProtectedText(amount)) amount = Format2OrBlank(rounded);
    try {
      sum += rounded;
    } catch (const std::exception&) {
    }
  }
  sum = Round05(sum);
  // Taken from the rounded sum and rounded to 0.05 itself before it enters the total.
  const Currency vat = vatOf(sum, invoice.vatRate);
  invoice.vatAmount = Format2OrBlank(vat);
  invoice.cells[kTotalCell] = sum == Currency{} ? QString() : Format2(Round05(sum + vat));
}

bool EditCell(Invoice& invoice, int row, int column, const QString& text) {
  if (row < 0 || row >= kInvoiceRows || column < colBezeichnung || column >= colArt) return false;
  if (!IsStorableCellText(text)) return false;
  QString& cell = invoice.cell(row, column);
  if (text != QStringLiteral("\r\n")) cell = text;
  if ((column == colTarif || column == colBetrag) && !isProtectedText(cell)) cell = Format2OrBlank(CellAmount(cell));
  // A typed amount must not be replaced by quantity times rate, and the unit plays no part in the
  // calculation.
  if (column != colEinheit && column != colBetrag) RecalcRowAmount(invoice, row);
  RecalcInvoiceTotals(invoice);
  return true;
}

// All tools work on the 49 rows only; the total cells lie behind them (49 x 6 = 294) and change
// through the recalculation.
void EditRowCommand(Invoice& invoice, int tool, int row, RowClipboard& clipboard) {
  if (row < 0 || row >= kInvoiceRows) return;
  auto copyRow = [&](int from, int to) {
    for (int c = 0; c < kInvoiceColumns; ++c) invoice.cell(to, c) = invoice.cell(from, c);
  };
  auto clearRow = [&](int r) {
    for (int c = 0; c < kInvoiceColumns; ++c) invoice.cell(r, c).clear();
  };
  switch (tool) {
    case 0:
      for (int c = 0; c < kInvoiceColumns; ++c) clipboard[static_cast<std::size_t>(c)] = invoice.cell(row, c);
      break;
    case 1:
      for (int c = 0; c < kInvoiceColumns; ++c) invoice.cell(row, c) = clipboard[static_cast<std::size_t>(c)];
      break;
    case 2:
      // Delete also fills the clipboard, so the removed row can be pasted elsewhere.
      for (int c = 0; c < kInvoiceColumns; ++c) clipboard[static_cast<std::size_t>(c)] = invoice.cell(row, c);
      // Moves from the top down, so each row is copied before it is overwritten.
      for (int r = row; r < kInvoiceRows - 1; ++r) copyRow(r + 1, r);
      clearRow(kInvoiceRows - 1);
      break;
    case 3:
      // Moves from the bottom up for the same reason; the content of the last row is lost.
      for (int r = kInvoiceRows - 1; r > row; --r) copyRow(r - 1, r);
      clearRow(row);
      break;
    default:
      return;
  }
  RecalcRowAmount(invoice, row);
  RecalcInvoiceTotals(invoice);
}

bool IsVatRate(const QString& rate) {
  // Anchored at both ends, so "8.0%" is refused; a mixed fraction needs exactly one space between
  // its parts.
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*([+-]?(\d+(\.\d*)?|\.\d+)|\d+/\d+|\d+ \d+/\d+)\s*$)"));
  return pattern.match(rate).hasMatch();
}

bool IsStorableCellText(const QString& text) {
  return !text.contains(QChar(0x00FF)) && platform::win1252::canEncode(text);
}

}  // namespace office
