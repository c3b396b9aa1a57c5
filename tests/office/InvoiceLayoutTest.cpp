// The invoice's table layouts, the rows that print, the VAT line and the e-mail text.
#include "office/InvoiceLayout.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::Invoice;

// The description column absorbs the margin. At 2000 the widths add up to 4040 + 3 x 1200 + 1400 =
// 9040, and at 1440 to 9600, so the right edge is 11040 in both. The first totals column is 4040 +
// 3600 = 7640 wide, which puts the total under the amounts.
TEST(InvoiceLayout, TheTableEndsAtTheSamePlaceWhateverTheMargin) {
  EXPECT_EQ(office::InvoiceTableFormat(2000), "<4040|>1200|<1200|>1200|>1400;");
  EXPECT_EQ(office::InvoiceTotalsFormat(2000), "<7640|>1400;");
  EXPECT_EQ(office::InvoiceTableFormat(1440), "<4600|>1200|<1200|>1200|>1400;");
}

// The result is a row index, not a count, so an empty invoice gives 0 just like one with only its
// first row filled. A description of blanks counts as empty, even beside an amount.
TEST(InvoiceLayout, TheRowsUpToTheLastDescriptionPrint) {
  Invoice inv;
  EXPECT_EQ(office::LastPrintedRow(inv), 0);
  inv.cell(7, office::colBezeichnung) = QStringLiteral("Beratung");
  inv.cell(9, office::colBezeichnung) = QStringLiteral("   ");
  inv.cell(9, office::colBetrag) = QStringLiteral("5.00");  // no description: not printed
  EXPECT_EQ(office::LastPrintedRow(inv), 7);
}

// A negative VAT amount, as on a credit, still prints; both "0.00" and the empty text left by an
// unusable rate suppress the line.
TEST(InvoiceLayout, TheVatLinePrintsForAnyAmountButZero) {
  const struct {
    const char* vat;
    bool prints;
  } cases[] = {{"13.60", true}, {"-8.00", true}, {"0.00", false}, {"", false}};
  for (const auto& c : cases) {
    Invoice inv;
    inv.vatAmount = QLatin1String(c.vat);
    EXPECT_EQ(office::PrintsVatLine(inv), c.prints) << c.vat;
  }
  Invoice inv;
  inv.vatText = QStringLiteral("MwSt");
  inv.vatRate = QStringLiteral("7.7");
  EXPECT_EQ(office::VatLineLabel(inv), "MwSt 7.7%");
}

TEST(InvoiceLayout, TheMailTextLaysOutColumnsAndCutsLongCells) {
  Invoice inv;
  inv.vatText = QStringLiteral("MwSt");
  inv.vatRate = QStringLiteral("8.0");
  inv.cell(0, office::colBezeichnung) = QString(61, QLatin1Char('D'));
  inv.cell(0, office::colAnzahl) = QStringLiteral("12345678901");
  inv.cell(0, office::colEinheit) = QStringLiteral("Std");
  inv.cell(0, office::colTarif) = QStringLiteral("100.00");
  inv.cell(0, office::colBetrag) = QStringLiteral("100.00");
  inv.vatAmount = QStringLiteral("8.00");
  inv.cells[office::kTotalTextCell] = QStringLiteral("Total");
  inv.cells[office::kTotalCell] = QStringLiteral("108.00");

  const QStringList lines = office::InvoiceMailPositions(inv).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 6);  // headings, gap, row, VAT, gap, total
  EXPECT_EQ(lines.at(1), "");
  const QString row = lines.at(2);
  // The widths 60, 10, 10, 15 and 15 with four blanks between them make 114 characters. Longer
  // cells are cut at the right, shorter ones are padded, the description on its right and the
  // others on their left.
  EXPECT_EQ(row.size(), 60 + 1 + 10 + 1 + 10 + 1 + 15 + 1 + 15);
  EXPECT_EQ(row.left(61), QString(60, QLatin1Char('D')) + QLatin1Char(' '));
  EXPECT_EQ(row.mid(61, 10), "1234567890");
  EXPECT_EQ(row.mid(72, 10), "       Std");
  EXPECT_EQ(row.right(15), "         100.00");
  // The label fills the 98 characters before the last blank, 60 + 10 + 10 + 15 and three blanks,
  // so the 16 that follow put the amount under the amount column.
  EXPECT_EQ(lines.at(3), QStringLiteral("MwSt 8.0%").leftJustified(98) + QStringLiteral("            8.00"));
  EXPECT_EQ(lines.at(4), "");
  EXPECT_EQ(lines.at(5), QStringLiteral("Total").leftJustified(98) + QStringLiteral("          108.00"));

  // Without VAT the whole line goes, not just its amount, which leaves headings, gap, row, gap and
  // total.
  inv.vatAmount.clear();
  const QStringList noVat = office::InvoiceMailPositions(inv).split(QStringLiteral("\r\n"));
  ASSERT_EQ(noVat.size(), 5);
  EXPECT_EQ(noVat.at(3), "");

  // Two blank lines separate the covering text from the positions, but only one separates the
  // positions from the closing text.
  EXPECT_EQ(office::InvoiceMailBody("K", "P", "F"), "K\r\n\r\n\r\nP\r\n\r\nF");
}

}  // namespace
}  // namespace office_tests
