// The invoice's arithmetic: the locale-free cell reader, rounding to 0.05, row amounts,
// running subtotals, VAT and total, and the row tools.
#include "office/InvoiceCells.h"

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::Invoice;

// Assigns the cells directly, so nothing is recalculated: a test that uses this must call
// RecalcRowAmount or RecalcInvoiceTotals itself before it looks at amounts. The unit column is not
// touched, and a row without a kind argument gets an empty kind.
void row(Invoice& inv, int r, const QString& desc, const QString& qty, const QString& rate, const QString& amount,
         const QString& kind = {}) {
  inv.cell(r, office::colBezeichnung) = desc;
  inv.cell(r, office::colAnzahl) = qty;
  inv.cell(r, office::colTarif) = rate;
  inv.cell(r, office::colBetrag) = amount;
  inv.cell(r, office::colArt) = kind;
}

// Leading blanks, one sign, digits and one decimal point are taken, and reading stops at whatever
// comes next. So "1'000" gives 1 and "12,50" gives 12, because neither the apostrophe nor the
// comma belongs to a number here. In "--7" the second dash comes before any digit, which leaves 0.
TEST(InvoiceCells, CellsAreReadUpToTheFirstCharacterThatIsNoNumber) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {{"", "0"},        {"12.5abc", "12.5"}, {"  -3.2", "-3.2"}, {"1'000", "1"},
               {"abc", "0"},     {".5", "0.5"},       {"1.2.3", "1.2"},   {"--7", "0"},
               {"+4", "4"},      {"12,50", "12"}};
  for (const auto& c : cases)
    EXPECT_EQ(office::CellAmount(QString::fromUtf8(c.text)).toString(), QLatin1String(c.value)) << c.text;
}

// Ties go away from zero on both sides: 1.025 is 20.5 steps of 0.05 and becomes 21 steps, so
// -1.025 gives -1.05 and not -1.00. Below half a step the value drops, as 0.024 is 0.48 of a step
// and gives 0.00.
TEST(InvoiceCells, RoundingToFiveCentsWorksOnTheMagnitude) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"99.99", "100.00"}, {"10.02", "10.00"}, {"10.025", "10.05"}, {"-1.025", "-1.05"},
               {"0.024", "0.00"},  {"-0.03", "-0.05"}, {"183.6", "183.60"}};
  for (const auto& c : cases)
    EXPECT_EQ(office::Format2(office::Round05(office::CellAmount(QLatin1String(c.in)))), QLatin1String(c.out)) << c.in;
}

// An empty kind, "0" and "2" multiply quantity by rate; the rows of kind "5" and "-1" keep their
// amount although quantity and rate are filled. An amount that rounds to zero is stored as an
// empty cell, not as "0.00".
TEST(InvoiceCells, RowAmountFollowsTheRowKind) {
  const struct {
    const char* desc;
    const char* qty;
    const char* rate;
    const char* amount;
    const char* kind;
    const char* expected;
  } cases[] = {
      {"Beratung", "3", "33.33", "", "", "100.00"},    // 99.99 rounded
      {"Beratung", "1", "10.02", "", "0", "10.00"},
      {"Stunden", "2.5", "10", "", "2", "25.00"},      // the unrounded quantity is multiplied
      {"Pauschal", "", "120", "120.00", "1", "120.00"},  // no quantity: the amount stays
      {"--Hinweis", "3", "10", "7.77", "", "7.77"},    // protected description
      {"Zwischen", "3", "10", "150.00", "5", "150.00"},
      {"Zeile", "3", "10", "", "-1", ""},
      {"Gratis", "", "", "0.01", "", ""},              // rounds to nothing
  };
  for (const auto& c : cases) {
    Invoice inv;
    row(inv, 4, QLatin1String(c.desc), QLatin1String(c.qty), QLatin1String(c.rate), QLatin1String(c.amount),
        QLatin1String(c.kind));
    office::RecalcRowAmount(inv, 4);
    EXPECT_EQ(inv.cell(4, office::colBetrag), QLatin1String(c.expected)) << c.desc << " " << c.kind;
  }
}

TEST(InvoiceCells, SubtotalsRunFromTheFirstRowAndTheTotalAddsVat) {
  Invoice inv;
  inv.vatRate = QStringLiteral("8.0");
  row(inv, 0, "A", "", "", "100");
  row(inv, 1, "B", "", "", "50.00");
  row(inv, 2, "Subtotal", "", "", "", "5");
  row(inv, 3, "C", "", "", "20.02");
  row(inv, 4, "Subtotal", "", "", "999", "5");
  office::RecalcInvoiceTotals(inv);
  EXPECT_EQ(inv.cell(0, office::colBetrag), "100.00");
  EXPECT_EQ(inv.cell(2, office::colBetrag), "150.00");
  EXPECT_EQ(inv.cell(3, office::colBetrag), "20.00");
  EXPECT_EQ(inv.cell(4, office::colBetrag), "170.00");
  EXPECT_EQ(inv.vatAmount, "13.60");
  EXPECT_EQ(inv.cells[office::kTotalCell], "183.60");
}

// The rate may be a mixed fraction: "8 1/3" percent of 120 is 10.00. A rate that cannot be used,
// such as "abc", an empty text or a division by zero, leaves the VAT amount empty and the total
// equal to the sum. Without any amount the total is empty too, not "0.00".
TEST(InvoiceCells, VatFollowsTheRateText) {
  const struct {
    const char* rate;
    const char* sum;
    const char* vat;
    const char* total;
  } cases[] = {
      {"8.0", "170", "13.60", "183.60"},  {"7.7", "100", "7.70", "107.70"}, {"8.0", "-100", "-8.00", "-108.00"},
      {"abc", "100", "", "100.00"},       {"", "100", "", "100.00"},        {"8 1/3", "120", "10.00", "130.00"},
      {"1/0", "100", "", "100.00"},       {"8.0", "", "", ""},
  };
  for (const auto& c : cases) {
    Invoice inv;
    inv.vatRate = QLatin1String(c.rate);
    row(inv, 0, "A", "", "", QLatin1String(c.sum));
    office::RecalcInvoiceTotals(inv);
    EXPECT_EQ(inv.vatAmount, QLatin1String(c.vat)) << c.rate << " " << c.sum;
    EXPECT_EQ(inv.cells[office::kTotalCell], QLatin1String(c.total)) << c.rate << " " << c.sum;
  }
}

// The dashed text counts as zero in the sum but must survive the pass that rewrites other amounts
// to two decimals, as it does with "40".
TEST(InvoiceCells, AnAmountMarkedWithDashesKeepsItsTextAndCountsNothing) {
  Invoice inv;
  row(inv, 0, "A", "", "", "--auf Anfrage");
  row(inv, 1, "B", "", "", "40");
  office::RecalcInvoiceTotals(inv);
  EXPECT_EQ(inv.cell(0, office::colBetrag), "--auf Anfrage");
  EXPECT_EQ(inv.cells[office::kTotalCell], "40.00");
}

TEST(InvoiceCells, RowToolsMoveCopyAndClearRows) {
  Invoice inv;
  // Every description holds its own row index, so after a shift the text tells which row it came
  // from.
  for (int r = 0; r < office::kInvoiceRows; ++r) row(inv, r, QString::number(r), "", "", "");
  office::RowClipboard clip;
  office::EditRowCommand(inv, 2, 0, clip);  // delete row 0
  EXPECT_EQ(clip[0], "0");
  for (int r = 0; r < office::kInvoiceRows - 1; ++r) EXPECT_EQ(inv.cell(r, 0), QString::number(r + 1));
  EXPECT_EQ(inv.cell(48, 0), "");

  // After the deletion row 47 holds "48" and row 48 is empty, so the text pushed down by the
  // insertion has a free row to land in.
  office::EditRowCommand(inv, 3, 47, clip);  // insert at 47: row 47 moves to 48
  EXPECT_EQ(inv.cell(47, 0), "");
  EXPECT_EQ(inv.cell(48, 0), "48");
  office::EditRowCommand(inv, 3, 48, clip);  // insert at the last row empties it
  EXPECT_EQ(inv.cell(48, 0), "");

  // Command 0 copies row 5 into the clipboard and command 1 writes the clipboard over row 10. The
  // text is "6" because the deletion of row 0 moved each later row up by one, and the source row
  // keeps it.
  office::EditRowCommand(inv, 0, 5, clip);
  office::EditRowCommand(inv, 1, 10, clip);
  EXPECT_EQ(inv.cell(10, 0), "6");
  EXPECT_EQ(inv.cell(5, 0), "6");
}

// Each accepted edit brings the row and the totals up to date with no further call: 3 x 33.33 is
// 99.99, rounded to 100.00, and 8 percent VAT makes 108.00.
TEST(InvoiceCells, TypedCellsAreRewrittenAndRecomputed) {
  Invoice inv;
  inv.vatRate = QStringLiteral("8.0");
  ASSERT_TRUE(office::EditCell(inv, 0, office::colAnzahl, QStringLiteral("3")));
  ASSERT_TRUE(office::EditCell(inv, 0, office::colTarif, QStringLiteral("33.333")));
  EXPECT_EQ(inv.cell(0, office::colTarif), "33.33");
  EXPECT_EQ(inv.cell(0, office::colBetrag), "100.00");
  EXPECT_EQ(inv.cells[office::kTotalCell], "108.00");

  // Quantity 3 and rate 33.33 are still in the row and would give 100.00, so an edit of the amount
  // column must not multiply them again.
  ASSERT_TRUE(office::EditCell(inv, 0, office::colBetrag, QStringLiteral("95")));  // typed amount stays
  EXPECT_EQ(inv.cell(0, office::colBetrag), "95.00");
  ASSERT_TRUE(office::EditCell(inv, 0, office::colTarif, QStringLiteral("--nach Aufwand")));
  EXPECT_EQ(inv.cell(0, office::colTarif), "--nach Aufwand");
  ASSERT_TRUE(office::EditCell(inv, 0, office::colTarif, QStringLiteral("0")));
  EXPECT_EQ(inv.cell(0, office::colTarif), "");
  ASSERT_TRUE(office::EditCell(inv, 0, office::colBezeichnung, QStringLiteral("\r\n")));  // keeps the old text
  EXPECT_EQ(inv.cell(0, office::colBezeichnung), "");

  // Both refusals are compared with this copy, since a refused edit must leave every cell alone.
  // The kind column takes no typed text, and U+00FF would break the stored string, where it ends
  // each value.
  const Invoice before = inv;
  EXPECT_FALSE(office::EditCell(inv, 0, office::colArt, QStringLiteral("5")));
  EXPECT_FALSE(office::EditCell(inv, 0, office::colBezeichnung, QStringLiteral("a\u00FFb")));
  EXPECT_EQ(inv.cells, before.cells);
}

// U+00FF does exist in Windows-1252 and is refused only as the separator, while the euro sign
// passes because that code page has it.
TEST(InvoiceCells, CellsRefuseTheSeparatorAndTextOutsideWindows1252) {
  EXPECT_TRUE(office::IsStorableCellText(QStringLiteral("Honorar € 100, Änderung")));
  EXPECT_FALSE(office::IsStorableCellText(QStringLiteral("Trenn\u00FFzeichen")));
  EXPECT_FALSE(office::IsStorableCellText(QStringLiteral("税")));
}

}  // namespace
}  // namespace office_tests
