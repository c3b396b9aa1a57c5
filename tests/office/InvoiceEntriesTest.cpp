// Applying a predefined entry to an invoice row: fixed amounts, per-unit rates, subtotals and
// text blocks, and the kind texts of the three languages.
#include "office/InvoiceEntries.h"

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::Invoice;
using office::InvoiceTextBlock;

QString c(const Invoice& inv, int row, int column) { return inv.cell(row, column); }

// The tests pick an entry by its index in blocks: 0 is a fixed amount, 1 a rate per unit, 2 a
// subtotal, 3 and 4 are text blocks, and 5 has a kind text that is not recognised. GoogleTest
// builds a new fixture object for each test, so inv_ and shown_ start empty every time.
class InvoiceEntries : public ::testing::Test {
 protected:
  const std::vector<InvoiceTextBlock> blocks{
      {"Jahresabschluss ", "Fester Betrag", "Pausch", " 1200 ", {}, {}},
      {"Beratung", "Pro Einheit", "Std.", "12.50", {}, {}},
      {"Zwischentotal", "Subtotal", "", "", {}, {}},
      {"Steuererklärung", "Baustein", "Std", "", {" Steuererklärung 2015 ", "inkl. Beilagen", "", ""}, "150.50"},
      {"Lücke", "Baustein", "", "", {"Erste Zeile", "", "Dritte Zeile", ""}, "80"},
      {"Klein", "soustotal", "", "", {}, {}},
  };
  Invoice inv_;
  QString shown_;
  // The result tells whether the entry was applied; the description shown to the user comes back
  // through shown_, apart from the cell.
  bool apply(int row, int entry) { return office::Do_Vorgaben(inv_, row, entry, blocks, shown_); }
};

// Blanks around the description and the rate are trimmed, so " 1200 " becomes the rate "1200" and
// the amount "1200.00". The entry's own unit "Pausch" is not written, and the row keeps its "x".
TEST_F(InvoiceEntries, AFixedAmountFillsDescriptionRateAndAmountAndLeavesTheUnit) {
  inv_.cell(3, office::colEinheit) = QStringLiteral("x");
  ASSERT_TRUE(apply(3, 0));
  EXPECT_EQ(c(inv_, 3, office::colBezeichnung), "Jahresabschluss");
  EXPECT_EQ(shown_, "Jahresabschluss");
  EXPECT_EQ(c(inv_, 3, office::colEinheit), "x");
  EXPECT_EQ(c(inv_, 3, office::colTarif), "1200");
  EXPECT_EQ(c(inv_, 3, office::colBetrag), "1200.00");
  EXPECT_EQ(c(inv_, 3, office::colArt), "1");
  EXPECT_EQ(inv_.cells[office::kTotalCell], "1200.00");  // no VAT rate set
}

TEST_F(InvoiceEntries, APerUnitEntryUsesTheQuantity) {
  const struct {
    const char* qty;
    const char* amount;
  } cases[] = {{"3", "37.50"}, {"2.5", "31.25"}, {"", ""}};  // 2.5 x 12.50 after the row is recomputed
  // The invoice is reset on each pass, otherwise the 31.25 of the second case could still stand in
  // the row when the empty quantity is expected to give an empty amount.
  for (const auto& k : cases) {
    inv_ = Invoice{};
    inv_.cell(0, office::colAnzahl) = QLatin1String(k.qty);
    ASSERT_TRUE(apply(0, 1));
    EXPECT_EQ(c(inv_, 0, office::colEinheit), "Std.");
    EXPECT_EQ(c(inv_, 0, office::colTarif), "12.50");
    EXPECT_EQ(c(inv_, 0, office::colBetrag), QLatin1String(k.amount)) << k.qty;
    EXPECT_EQ(c(inv_, 0, office::colArt), "2");
  }
  // The row already took this entry with an empty quantity in the last pass, so the refusal can
  // only come from the quantity.
  inv_.cell(0, office::colAnzahl) = QStringLiteral("99999");
  EXPECT_FALSE(apply(0, 1));
}

// The two filled lines take rows 10 and 11. Row 10 gets kind "-1", which keeps it out of the row
// calculation, and row 11 carries the amount. The rate cell shows 150.50 rounded to 151 while the
// amount keeps its 150.50. The shown text keeps the blanks that the cell loses.
TEST_F(InvoiceEntries, ATextBlockWritesItsLinesAndPutsTheAmountOnItsLastLine) {
  ASSERT_TRUE(apply(10, 3));
  EXPECT_EQ(shown_, " Steuererklärung 2015 ");
  EXPECT_EQ(c(inv_, 10, office::colBezeichnung), "Steuererklärung 2015");
  EXPECT_EQ(c(inv_, 10, office::colArt), "-1");
  EXPECT_EQ(c(inv_, 10, office::colBetrag), "");
  EXPECT_EQ(c(inv_, 11, office::colBezeichnung), "inkl. Beilagen");
  EXPECT_EQ(c(inv_, 11, office::colEinheit), "Std");
  EXPECT_EQ(c(inv_, 11, office::colTarif), "151");
  EXPECT_EQ(c(inv_, 11, office::colBetrag), "150.50");
  EXPECT_EQ(c(inv_, 11, office::colArt), "0");
  EXPECT_EQ(c(inv_, 12, office::colBezeichnung), "");

  Invoice low;
  inv_ = low;
  // Both lines would fit in rows 45 and 46, yet the amount is left out, so row 46 stays a plain
  // text row with kind "-1" and the total stays empty.
  ASSERT_TRUE(apply(45, 3));  // too near the end: the lines only
  EXPECT_EQ(c(inv_, 45, office::colBezeichnung), "Steuererklärung 2015");
  EXPECT_EQ(c(inv_, 46, office::colArt), "-1");
  EXPECT_EQ(c(inv_, 46, office::colBetrag), "");
  EXPECT_EQ(inv_.cells[office::kTotalCell], "");
}

// Two lines are filled, so the amount goes to row 20 + 2 - 1 = 21. That is the row of the blank
// line, not row 22 where the last text stands.
TEST_F(InvoiceEntries, WithABlankLineTheAmountGoesToTheRowCountedByFilledLines) {
  inv_.cell(21, office::colBezeichnung) = QStringLiteral("bleibt");
  ASSERT_TRUE(apply(20, 4));
  EXPECT_EQ(c(inv_, 20, office::colBezeichnung), "Erste Zeile");
  EXPECT_EQ(c(inv_, 21, office::colBezeichnung), "bleibt");  // the blank line leaves its row
  EXPECT_EQ(c(inv_, 21, office::colBetrag), "80.00");       // r + j - 1
  EXPECT_EQ(c(inv_, 22, office::colBezeichnung), "Dritte Zeile");
  EXPECT_EQ(c(inv_, 22, office::colBetrag), "");
}

// A subtotal with no amounts above it stays empty instead of showing "0.00", but the row still
// gets kind "5".
TEST_F(InvoiceEntries, SubtotalsAndKindTexts) {
  ASSERT_TRUE(apply(0, 2));
  EXPECT_EQ(c(inv_, 0, office::colBetrag), "");
  EXPECT_EQ(c(inv_, 0, office::colArt), "5");

  inv_ = Invoice{};
  inv_.cell(0, office::colBetrag) = QStringLiteral("100.00");
  inv_.cell(1, office::colBetrag) = QStringLiteral("50.00");
  // The first subtotal is 100 + 50 = 150 and the second adds only the 20 below it. Counting the
  // 150 again as an amount would give the 320 that the total check rules out.
  ASSERT_TRUE(apply(2, 2));
  inv_.cell(3, office::colBetrag) = QStringLiteral("20.00");
  ASSERT_TRUE(apply(4, 2));
  EXPECT_EQ(c(inv_, 2, office::colBetrag), "150.00");
  EXPECT_EQ(c(inv_, 4, office::colBetrag), "170.00");
  EXPECT_EQ(inv_.cells[office::kTotalCell], "170.00");  // not 320.00

  ASSERT_TRUE(apply(6, 5));
  EXPECT_EQ(c(inv_, 6, office::colArt), "0");

  // The match is exact in case and accents: "Fester Betrag" gives "1" but "fester betrag" falls
  // back to "0", as does any text in the table that is not a known kind.
  const struct {
    const char* art;
    const char* code;
  } kinds[] = {{"Fester Betrag", "1"}, {"Montant fixe", "1"}, {"Importo fisso", "1"}, {"Pro Einheit", "2"},
               {"Selon quantité", "2"}, {"per unità", "2"},  {"Subtotal", "5"},     {"Soustotal", "5"},
               {"Sous-total", "5"},    {"Totale interm.", "5"}, {"Baustein", "0"},  {"fester betrag", "0"},
               {"Selon quantite", "0"}, {"", "0"}};
  // The accented kind texts are UTF-8 in the table; read as Latin-1, each accented letter would
  // become two characters and "Selon quantité" would no longer match.
  for (const auto& k : kinds) EXPECT_EQ(office::KindCode(QString::fromUtf8(k.art)), QLatin1String(k.code)) << k.art;
}

// One index lies below the list and one beyond its six entries; both return false before the typed
// description is touched.
TEST_F(InvoiceEntries, NoEntryChosenChangesNothing) {
  inv_.cell(0, office::colBezeichnung) = QStringLiteral("getippt");
  EXPECT_FALSE(apply(0, -1));
  EXPECT_FALSE(apply(0, 99));
  EXPECT_EQ(c(inv_, 0, office::colBezeichnung), "getippt");
}

}  // namespace
}  // namespace office_tests
