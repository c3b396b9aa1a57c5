#pragma once

#include "office/InvoiceCells.h"

#include <QString>
#include <QStringList>

// The positions part of the printed and mailed invoice: table layouts in twips from the left
// margin, the rows that print, the VAT line, and the plain text of the e-mail.
namespace office {

// "<W|>1200|<1200|>1200|>1400;" with W = 6040 - left margin, so the table ends at the same
// place on the paper whatever the margin.
QString InvoiceTableFormat(int leftMarginTwips);
// "<W+3600|>1400;": the label over the first four columns and the amount.
QString InvoiceTotalsFormat(int leftMarginTwips);

// The last row whose description is not blank; 0 when every row is blank.
int LastPrintedRow(const Invoice& invoice);

// The VAT line prints whenever the VAT amount is not 0, a credit's negative one included.
bool PrintsVatLine(const Invoice& invoice);
// "<VAT text> <rate>%".
QString VatLineLabel(const Invoice& invoice);

// The five column headings' texts: "Bezeichnung", "Anzahl", "Einheit", "Tarif", "Betrag".
QStringList InvoiceHeadings();

// The e-mail's positions part: the headings, the rows, the VAT line and the total, laid out
// in columns of 60, 10, 10, 15 and 15 characters (CR LF line breaks).
QString InvoiceMailPositions(const Invoice& invoice);

// Head, three line breaks, positions, two line breaks, foot.
QString InvoiceMailBody(const QString& head, const QString& positions, const QString& foot);

}  // namespace office
