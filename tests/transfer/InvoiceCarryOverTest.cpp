/*
 * Carries an invoice stored as one text of 0xFF-separated cells from one tax return to another and
 * checks which cells survive. The fixture gives return 102 one invoice; UebernahmeFaktura copies
 * it to a return without one, and carriedFields splits the copy back into cells. The last test
 * calls CarriedInvoice directly, without a database.
 */
#include "tests/transfer/TransferFixture.h"
#include "transfer/InvoiceCarryOver.h"

#include <QStringList>

namespace {

using testing_support::must;
using testing_support::TransferFixture;

const QChar kSep(0x00FF);

// An invoice of the old return: cell texts, date, remark, number and VAT amount.
QString invoice() {
  QStringList fields;
  // Cells 1 to 296 land at indexes 0 to 295, so the four cells after them sit at 296 (date), 297
  // (remark), 298 (number) and 299 (VAT).
  for (int n = 1; n <= 296; ++n) fields << (n == 1 ? QStringLiteral("Buchhaltung") : n == 6 ? QStringLiteral("1200") : QString());
  fields << QStringLiteral("15.03.2014") << QStringLiteral("intern") << QStringLiteral("2014-17") << QStringLiteral("96");
  // The closing separator makes split return 301 entries for 300 cells; the last entry is empty.
  return fields.join(kSep) + kSep;
}

class InvoiceCarryOverTest : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, Folge, Faktura, GUI) VALUES (102, 1, ?, 'ALT')"), {invoice()}));
  }
  QStringList carriedFields(qint64 id) {
    return first(kundeDb(), QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = ?"), {id})
        .toString()
        .split(kSep);
  }
};

TEST_F(InvoiceCarryOverTest, WithoutNumberTheInvoiceLosesNumberAndDate) {
  must(transfer::UebernahmeFaktura(kundeDb(), 102, 112, true));
  const QStringList fields = carriedFields(112);
  ASSERT_EQ(fields.size(), 301);
  EXPECT_EQ(fields.at(0), QStringLiteral("Buchhaltung"));
  EXPECT_EQ(fields.at(5), QStringLiteral("1200"));
  EXPECT_EQ(fields.at(296), QString());
  EXPECT_EQ(fields.at(297), QStringLiteral("intern"));
  EXPECT_EQ(fields.at(298), QString());
  EXPECT_EQ(fields.at(299), QStringLiteral("96"));
  const QString gui = first(kundeDb(), QStringLiteral("SELECT GUI FROM A_Faktura WHERE SteuerPflVID = 112")).toString();
  // The old row's GUI is 'ALT', so a length of 32 shows that the copy got a GUI of its own.
  EXPECT_EQ(gui.size(), 32);
  EXPECT_EQ(first(kundeDb(), QStringLiteral("SELECT Folge FROM A_Faktura WHERE SteuerPflVID = 112")).toInt(), 1);
}

TEST_F(InvoiceCarryOverTest, WithNumberTheNumberStaysAndTheDateGoes) {
  must(transfer::UebernahmeFaktura(kundeDb(), 102, 112, false));
  const QStringList fields = carriedFields(112);
  EXPECT_EQ(fields.at(296), QString());
  EXPECT_EQ(fields.at(298), QStringLiteral("2014-17"));
}

TEST_F(InvoiceCarryOverTest, OnlyAReturnWithoutInvoiceGetsOneAndTwiceAddsNothing) {
  must(transfer::UebernahmeFaktura(kundeDb(), 102, 112, true));
  must(transfer::UebernahmeFaktura(kundeDb(), 102, 112, true));
  EXPECT_EQ(first(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Faktura WHERE SteuerPflVID = 112")).toInt(), 1);
  // Return 101 starts with its own invoice; group_concat would show a second row as well as a
  // changed one.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, Folge, Faktura) VALUES (101, 1, 'eigene')")));
  must(transfer::UebernahmeFaktura(kundeDb(), 102, 101, true));
  EXPECT_EQ(first(kundeDb(), QStringLiteral("SELECT group_concat(Faktura) FROM A_Faktura WHERE SteuerPflVID = 101")),
            QVariant(QStringLiteral("eigene")));
}

TEST(CarriedInvoice, AShortTextGetsAllItsFields) {
  const QString carried = transfer::CarriedInvoice(QStringLiteral("a"), false);
  // With 300 cells each closed by a separator, one given cell is filled up with 299 empty ones.
  EXPECT_EQ(carried.count(kSep), 300);
  EXPECT_TRUE(carried.startsWith(QStringLiteral("a") + kSep));
}

}  // namespace
