/*
 * Lays out the positions of an invoice twice: as column formats in twips for the printed table,
 * and as padded plain text for the e-mail. Both descriptions of the table share a fixed right
 * edge, and the mail text decides by LastPrintedRow and PrintsVatLine which lines appear.
 * InvoiceMailBody then joins the finished positions with head and foot.
 */
#include "office/InvoiceLayout.h"

#include "core/Strings.h"
#include "core/Texts.h"

namespace office {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The other columns add up to 5000, so margin and table together give 11040: with a margin of 1000
// the description takes 5040, the table 10040.
int descriptionWidth(int leftMarginTwips) { return 6040 - leftMarginTwips; }

QString mailRow(const QString& description, const QString& quantity, const QString& unit, const QString& rate,
                const QString& amount) {
  const QChar blank(QLatin1Char(' '));
  return core::Rpad(description, 60) + blank + core::LPad(quantity, 10) + blank + core::LPad(unit, 10) + blank +
         core::LPad(rate, 15) + blank + core::LPad(amount, 15) + kCrLf;
}

}  // namespace

QString InvoiceTableFormat(int leftMarginTwips) {
  return QStringLiteral("<%1|>1200|<1200|>1200|>1400;").arg(descriptionWidth(leftMarginTwips));
}

QString InvoiceTotalsFormat(int leftMarginTwips) {
  // 3600 is the three columns of 1200 between description and amount, which keeps the amounts in
  // one line with the table above.
  return QStringLiteral("<%1|>1400;").arg(descriptionWidth(leftMarginTwips) + 3600);
}

int LastPrintedRow(const Invoice& invoice) {
  // Row 0 needs no test, as it is the answer either way; blank rows between filled ones still
  // print.
  for (int row = kInvoiceRows - 1; row > 0; --row)
    if (!invoice.cell(row, colBezeichnung).trimmed().isEmpty()) return row;
  return 0;
}

bool PrintsVatLine(const Invoice& invoice) { return CellAmount(invoice.vatAmount) != core::Currency{}; }

QString VatLineLabel(const Invoice& invoice) {
  return invoice.vatText + QLatin1Char(' ') + invoice.vatRate + QLatin1Char('%');
}

QStringList InvoiceHeadings() {
  QStringList texts;
  for (const char* key : {"Bezeichnung", "Anzahl", "Einheit", "Tarif", "Betrag"})
    texts << core::GetSprachText(QString::fromLatin1(key));
  return texts;
}

QString InvoiceMailPositions(const Invoice& invoice) {
  const QStringList h = InvoiceHeadings();
  QString text = mailRow(h.at(0), h.at(1), h.at(2), h.at(3), h.at(4)) + kCrLf;
  for (int row = 0; row <= LastPrintedRow(invoice); ++row)
    text += mailRow(invoice.cell(row, colBezeichnung), invoice.cell(row, colAnzahl), invoice.cell(row, colEinheit),
                    invoice.cell(row, colTarif), invoice.cell(row, colBetrag));
  // 98 is the width before the amount column: 60 + 10 + 10 + 15 and three blanks between them. VAT
  // and total amounts thus stand under the row amounts.
  if (PrintsVatLine(invoice))
    text += core::Rpad(VatLineLabel(invoice), 98) + QLatin1Char(' ') + core::LPad(invoice.vatAmount, 15) + kCrLf + kCrLf;
  else
    text += kCrLf;
  text += core::Rpad(invoice.cells[kTotalTextCell], 98) + QLatin1Char(' ') + core::LPad(invoice.cells[kTotalCell], 15);
  return text;
}

QString InvoiceMailBody(const QString& head, const QString& positions, const QString& foot) {
  return head + kCrLf + kCrLf + kCrLf + positions + kCrLf + kCrLf + foot;
}

}  // namespace office
