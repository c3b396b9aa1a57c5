/*
 * Loads the predefined invoice texts of a language and puts a chosen one into the invoice. A block
 * with text lines fills several rows with the amount on the last of them, while one without lines
 * fills a single row according to its kind. Both ways end in the recalculation of the invoice
 * cells, which has the final word on amounts and totals. A block is chosen by its index in the
 * loaded list, so the list must keep its loaded order.
 */
#include "office/InvoiceEntries.h"

#include "platform/Database.h"
#include "platform/TableDef.h"

namespace office {
namespace {

using core::Currency;

// A whole number rounded half away from zero, "" for 0 ("######").
QString formatWhole(Currency amount) {
  const bool negative = amount.raw() < 0;
  const std::int64_t magnitude = negative ? -amount.raw() : amount.raw();
  // 12.50 gives (125000 + 5000) / 10000 = 13; 0.40 gives 0 and so a blank.
  const std::int64_t whole = (magnitude + Currency::kScale / 2) / Currency::kScale;
  if (whole == 0) return {};
  return (negative ? QStringLiteral("-") : QString()) + QString::number(whole);
}

// The quantity rounded to a whole number, halves to the even one; nothing beyond 16 bits.
std::optional<std::int64_t> roundHalfEven(Currency quantity) {
  const std::int64_t raw = quantity.raw();
  std::int64_t whole = raw / Currency::kScale;
  const std::int64_t rest = raw % Currency::kScale;
  const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
  // The remainder is doubled to compare it with one half exactly. An exact half moves away from
  // zero only when the whole part is odd: 2.5 stays 2, 3.5 becomes 4 and -3.5 becomes -4.
  if (twice > Currency::kScale || (twice == Currency::kScale && whole % 2 != 0)) whole += raw < 0 ? -1 : 1;
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return whole;
}

}  // namespace

QString TextBlockTable(std::int16_t sprachwahl) {
  const QString base = QStringLiteral("Fakt_Vorgaben");
  return sprachwahl == 2 ? base + QLatin1Char('1') : sprachwahl == 3 ? base + QLatin1Char('2') : base;
}

platform::DbResult<std::vector<InvoiceTextBlock>> LoadTextBlocks(platform::Database& kunde, const QString& table) {
  // The columns are read by position, so their order in the table is part of the contract. The
  // rowid order makes the list the same on each load as long as the table is unchanged.
  auto rows = kunde.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(platform::quoteIdentifier(table)));
  if (!rows.ok()) return rows.error();
  std::vector<InvoiceTextBlock> blocks;
  for (const QVariantList& row : rows.value().rows) {
    // A NULL or a column the table does not have reads as empty text.
    auto at = [&](int n) { return n < row.size() && !row.at(n).isNull() ? row.at(n).toString() : QString(); };
    blocks.push_back({at(0), at(1), at(2), at(3), {at(4), at(5), at(6), at(7)}, at(8)});
  }
  return blocks;
}

// The comparison is exact in case and accents, so the caller trims first; a text in none of the
// lists counts as free.
QString KindCode(const QString& art) {
  static const QStringList fixed{QStringLiteral("Fester Betrag"), QStringLiteral("Montant fixe"),
                                 QStringLiteral("Importo fisso")};
  static const QStringList perUnit{QStringLiteral("Pro Einheit"), QStringLiteral("Selon quantité"),
                                   QStringLiteral("per unità")};
  static const QStringList subtotal{QStringLiteral("Subtotal"), QStringLiteral("Soustotal"), QStringLiteral("Sous-total"),
                                    QStringLiteral("Totale interm.")};
  if (fixed.contains(art, Qt::CaseSensitive)) return kKindFixed;
  if (perUnit.contains(art, Qt::CaseSensitive)) return kKindPerUnit;
  if (subtotal.contains(art, Qt::CaseSensitive)) return kKindSubtotal;
  return kKindFree;
}

bool Do_Vorgaben(Invoice& invoice, int row, int entry, const std::vector<InvoiceTextBlock>& blocks, QString& shownText) {
  // A row or entry out of range changes nothing, not even the shown text.
  if (row < 0 || row >= kInvoiceRows || entry < 0 || entry >= static_cast<int>(blocks.size())) return false;
  const InvoiceTextBlock& block = blocks[static_cast<std::size_t>(entry)];
  shownText = block.lines[0];
  int filled = 0;
  for (const QString& line : block.lines)
    if (!line.trimmed().isEmpty()) ++filled;
  const QString kind = KindCode(block.Art.trimmed());

  if (filled > 0) {
    for (int i = 0; i < 4; ++i) {
      const QString& line = block.lines[static_cast<std::size_t>(i)];
      // Lines that would fall below the last row are dropped.
      if (row + i >= kInvoiceRows || line.trimmed().isEmpty()) continue;
      invoice.cell(row + i, colBezeichnung) = line.trimmed();
      // The row may have held another position, whose quantity, rate and amount would otherwise
      // stay beside the new text.
      for (int c = colAnzahl; c <= colBetrag; ++c) invoice.cell(row + i, c).clear();
      // RecalcRowAmount leaves rows of this kind alone.
      invoice.cell(row + i, colArt) = kKindContinuation;
    }
    if (row + 4 < kInvoiceRows) {
      // Three lines placed from row 10 fill rows 10 to 12, and row 12 takes the amount.
      const int last = row + filled - 1;
      const Currency amount = CellAmount(block.BST5);
      invoice.cell(last, colEinheit) = block.Einheit.trimmed();
      // The rate is shown as a whole number and the amount with decimals: 12.50 gives "13" and
      // "12.50".
      invoice.cell(last, colTarif) = formatWhole(amount);
      invoice.cell(last, colBetrag) = Format2(amount);
      invoice.cell(last, colArt) = kind;
    }
  } else {
    invoice.cell(row, colBezeichnung) = block.Bezeichnung.trimmed();
    shownText = invoice.cell(row, colBezeichnung);
    invoice.cell(row, colArt) = kind;
    if (kind == kKindPerUnit) {
      invoice.cell(row, colEinheit) = block.Einheit.trimmed();
      invoice.cell(row, colTarif) = block.Betrag.trimmed();
      const auto quantity = roundHalfEven(CellAmount(invoice.cell(row, colAnzahl)));
      if (!quantity) return false;
      try {
        invoice.cell(row, colBetrag) = Format2(CellAmount(invoice.cell(row, colTarif)) * *quantity);
      } catch (const std::exception&) {
        return false;
      }
    } else if (kind == kKindFixed) {
      invoice.cell(row, colTarif) = block.Betrag.trimmed();
      invoice.cell(row, colBetrag) = Format2(CellAmount(invoice.cell(row, colTarif)));
    } else if (kind == kKindSubtotal) {
      // Other subtotals above are skipped, since their rows are already in the sum.
      Currency sum;
      for (int r = row - 1; r >= 0; --r)
        if (invoice.cell(r, colArt) != kKindSubtotal) sum += CellAmount(invoice.cell(r, colBetrag));
      invoice.cell(row, colBetrag) = Format2OrBlank(Round05(sum));
    }
  }
  // Multiplies again with the quantity as it stands in the cell: a per-unit row with quantity 2.5
  // and rate 10 ends at 25.00, and a fixed row that still has quantity 3 gets three times its
  // rate. A description beginning "--" prevents this.
  RecalcRowAmount(invoice, row);
  RecalcInvoiceTotals(invoice);
  return true;
}

}  // namespace office
