// The entries window's rows: the table of the user's language, lengths cut with a message,
// emptied boxes kept as one blank, and a repeated key text refused.
#include "core/SchemaClientDb.h"
#include "office/InvoiceEntries.h"
#include "office/TextBlockRows.h"
#include "tests/shell/ClientWindowsFixture.h"

namespace office_tests {
namespace {

using testing_support::must;

// Adds the entry table of language 2 to the client database of the base fixture when it is not
// there yet. must() unwraps the results, so a database error shows up at the call that caused it.
class TextBlockRows : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    if (!must(kundeDb().findTable(QStringLiteral("Fakt_Vorgaben1"))))
      must(core::schema::createLayout(kundeDb(), core::schema::invoiceEntryTables()));
  }
  const QString table_ = QStringLiteral("Fakt_Vorgaben1");
};

TEST_F(TextBlockRows, EachLanguageHasItsTable) {
  // The table's suffix runs one behind the language number: language 1 has none, 2 has 1 and 3 has
  // 2.
  EXPECT_EQ(office::TextBlockTable(1), "Fakt_Vorgaben");
  EXPECT_EQ(office::TextBlockTable(2), "Fakt_Vorgaben1");
  EXPECT_EQ(office::TextBlockTable(3), "Fakt_Vorgaben2");
}

TEST_F(TextBlockRows, RowsSaveAndLoadInTableOrderAndARepeatedKeyIsRefused) {
  // Row id 0 marks a row not yet stored. Saving writes the new id back into the struct, so a later
  // save of the same struct changes that row.
  office::TextBlockRow first{0, {"Bilan", "Montant fixe", "forf.", "900", {" ", " ", " ", " "}, " "}};
  office::TextBlockRow second{0, {"Conseil", "Selon quantité", "h", "180", {" ", " ", " ", " "}, " "}};
  ASSERT_EQ(must(office::SaveTextBlockRow(kundeDb(), table_, first)), office::RowSaved::Saved);
  ASSERT_EQ(must(office::SaveTextBlockRow(kundeDb(), table_, second)), office::RowSaved::Saved);
  EXPECT_NE(first.rowId, 0);

  // Keys are compared without regard to case, so BILAN collides with Bilan.
  office::TextBlockRow again{0, {"BILAN", "Montant fixe", "", "1", {}, {}}};
  EXPECT_EQ(must(office::SaveTextBlockRow(kundeDb(), table_, again)), office::RowSaved::DuplicateKey);
  // Renaming a stored row to a taken key is refused too. The table keeps Conseil, as the load
  // below shows, although the struct has changed.
  second.block.Bezeichnung = QStringLiteral("bilan");
  EXPECT_EQ(must(office::SaveTextBlockRow(kundeDb(), table_, second)), office::RowSaved::DuplicateKey);
  first.block.Betrag = QStringLiteral("950");  // the row itself may keep its key
  EXPECT_EQ(must(office::SaveTextBlockRow(kundeDb(), table_, first)), office::RowSaved::Saved);

  const auto blocks = must(office::LoadTextBlocks(kundeDb(), table_));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].Bezeichnung, "Bilan");
  EXPECT_EQ(blocks[0].Betrag, "950");
  EXPECT_EQ(blocks[1].Bezeichnung, "Conseil");
  EXPECT_EQ(office::KindCode(blocks[1].Art), "2");

  const auto rows = must(office::LoadTextBlockRows(kundeDb(), table_));
  ASSERT_EQ(rows.size(), 2u);
  must(office::DeleteTextBlockRow(kundeDb(), table_, rows[0].rowId));
  EXPECT_EQ(must(office::LoadTextBlocks(kundeDb(), table_)).size(), 1u);
}

TEST_F(TextBlockRows, LongTextsAreCutWithTheMessageAndEmptiedBoxesKeepABlank) {
  // Column 0 holds 60 characters, so 61 are cut to 60 and the message names the limit. In column 2
  // six characters pass without a message; in column 3 seven are cut to six.
  const office::FittedText key = office::FitTextBlockCell(QString(61, QLatin1Char('x')), 0);
  EXPECT_EQ(key.text.size(), 60);
  ASSERT_TRUE(key.message);
  EXPECT_EQ(*key.message, text("Maximale Anzahl Zeichen, die eingeben werden können") + QStringLiteral(": 60"));
  EXPECT_FALSE(office::FitTextBlockCell(QString(6, QLatin1Char('x')), 2).message);
  EXPECT_EQ(office::FitTextBlockCell(QString(7, QLatin1Char('x')), 3).text.size(), 6);
  EXPECT_EQ(office::TextBlockBoxValue(QString()), " ");
  EXPECT_EQ(office::TextBlockBoxValue(QStringLiteral("Zeile")), "Zeile");
}

}  // namespace
}  // namespace office_tests
