// The Obwalden securities and debts list and form 12 on their arrays with inputs of the test:
// the header, the DA-2 amounts cut down while linked, the column totals, the property sheets of
// each block of form 12 with the name's fall-back, and the links typed over.
#include "canton/ow/OwSheets.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <QStringList>

#include <array>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Runs KalkWJOn, KalkBLOn and KalkBTOn on pages held in memory and compares the cells they leave
// behind. A test names the sheet, puts the amounts of other forms into `records` and typed values
// into `pages()`, calls the calculation with `in` and reads the results from the same `pages()`.
// Since inputs and results share these arrays, a second call in a test starts from what the first
// one wrote, which is how the tests show that a value typed over stays. The fixture for the
// supplementary sheets further down builds on the master data set here.
class OwSheets : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    // An address line reads as its own number, so an expected "Zeile 4" shows which line went into
    // which field.
    addressLine = QStringLiteral("Zeile %1");
    master = {{"PID", "941"}, {"NameSt", "Sarnaheim Holzbau AG"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  }
};

TEST_F(OwSheets, TheSecuritiesAndDebtsListTotalsItsColumnsAndTakesTheDa2WhileLinked) {
  open("WJ0", "WJ");
  // Items 1, 2 and 4 go to A.VN99, A.VN100 and A.VN101, cut down to the next lower whole number:
  // 99.99 gives 99 and -0.5 gives -1, not 0.
  record("DA20", {"1234.60", "99.99", "x", "-0.5"});
  pages().VD(kA, 1) = QStringLiteral("1");
  // The first column is 1000 + 10.5 + 5 plus the 1234 taken over, 2249.5, and A.VR0 shows 2250:
  // entered decimals count in the sum and the rounding comes at the total.
  pages().VN(kA, 0) = QStringLiteral("1000");
  pages().VN(kA, 92) = QStringLiteral("10.5");
  pages().VN(kA, 96) = QStringLiteral("5");
  pages().VN(kA, 1) = QStringLiteral("777");  // a column without total
  pages().VN(kA, 2) = QStringLiteral("200");
  pages().VN(kA, 95) = QStringLiteral("30");
  // With each value equal to its index, a total tells which cells went into it; even and odd
  // indices are summed apart.
  for (int i = 0; i <= 29; ++i) pages().VN(kB, i) = QString::number(i);
  canton::ow::KalkWJOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 48), QStringLiteral("941"));
  EXPECT_EQ(pages().VA(kA, 49), QStringLiteral("Zeile 0"));
  EXPECT_EQ(pages().VA(kA, 53), QStringLiteral("Zeile 4"));
  EXPECT_EQ(pages().VN(kA, 99), QStringLiteral("1234"));
  EXPECT_EQ(pages().VN(kA, 100), QStringLiteral("99"));
  EXPECT_EQ(pages().VN(kA, 101), QStringLiteral("-1"));
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("2250"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("299"));
  EXPECT_EQ(pages().VR(kA, 2), QStringLiteral("29"));
  EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("20"));  // 0 2 4 6 8
  EXPECT_EQ(pages().VR(kB, 1), QStringLiteral("25"));  // 1 3 5 7 9
  EXPECT_EQ(pages().VR(kB, 5), QStringLiteral("125"));  // 21 23 25 27 29
  // Typed over, the DA-2 amounts stay.
  pages().VD(kA, 1) = QStringLiteral("0");
  // The record still holds 1234.60, so a 5 that survives the second call shows that the flag alone
  // stops the takeover.
  pages().VN(kA, 99) = QStringLiteral("5");
  canton::ow::KalkWJOn(pages(), in);
  EXPECT_EQ(pages().VN(kA, 99), QStringLiteral("5"));
}

TEST_F(OwSheets, EachBlockOfFormTwelveReadsItsPropertySheet) {
  open("BL2", "BL");
  // Item 8 is the preferred name, item 7 the fall-back and item 10 the amount. The three records
  // cover an empty item 8, one of blanks, which counts as empty too, and a filled one that wins
  // over item 7.
  record("L060", {"", "", "", "", "", "", "Haus Seeweg", "", "", "450000"});
  record("L070", {"", "", "", "", "", "", "Lagerhalle", "  ", "", "120000"});
  record("L080", {"", "", "", "", "", "", "alt", "Werkstatt Au", "", "80000.40"});
  for (int i = 0; i <= 2; ++i) pages().VD(kA, i) = QStringLiteral("1");
  // An own entry beside the linked amount of the second block: 120000 + 500 gives the 120500 in
  // A.VR1.
  pages().VN(kA, 20) = QStringLiteral("500");
  canton::ow::KalkBLOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("Sarnaheim Holzbau AG"));
  EXPECT_EQ(pages().VA(kA, 1), QStringLiteral("941"));
  EXPECT_EQ(pages().VA(kA, 3), QStringLiteral("31.12.2014"));
  EXPECT_EQ(pages().VA(kA, 4), QStringLiteral("Haus Seeweg"));
  EXPECT_EQ(pages().VA(kA, 25), QStringLiteral("Lagerhalle")) << "an empty name takes item 7";
  EXPECT_EQ(pages().VA(kA, 46), QStringLiteral("Werkstatt Au"));
  EXPECT_EQ(pages().VN(kA, 19), QStringLiteral("120000"));
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("450000"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("120500"));
  EXPECT_EQ(pages().VR(kA, 2), QStringLiteral("80000"));
  // A block typed over keeps its values.
  pages().VD(kA, 1) = QStringLiteral("0");
  pages().VA(kA, 25) = QStringLiteral("eigene");
  // The total is still computed for a block typed over, now from the typed 1 + 500 = 501.
  pages().VN(kA, 19) = QStringLiteral("1");
  canton::ow::KalkBLOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 25), QStringLiteral("eigene"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("501"));
}

}  // namespace

namespace {

class OwSupplementarySheets : public OwSheets {
 protected:
  void SetUp() override {
    OwSheets::SetUp();
    // The group is left to the tests, because the cases below switch between first and later
    // sheets.
    in.formCode = QStringLiteral("BT");
  }
  // The own column totals of the share table, one amount per column on its first row.
  void columns(const std::array<const char*, 4>& totals) {
    for (int i = 0; i < 4; ++i) pages().VN(3, 64 + i) = QLatin1String(totals[static_cast<std::size_t>(i)]);
  }
  QStringList shares() {
    QStringList out;
    for (int i = 0; i < 4; ++i) out << pages().VR(3, 26 + i);
    return out;
  }
};

// The first sheet marks its first column above 0 and gives it what the others leave of 100; the
// later sheets give plain percentages; the other sheets' totals count in the grand total.
TEST_F(OwSupplementarySheets, TheSharesOfTheFirstSheetRoundOffToExactly100) {
  struct Case {
    const char* name;
    const char* group;
    std::array<const char*, 4> columns;
    QStringList otherSheet;  // items 1 to 15 of BT1's page D record
    QStringList shares;
    const char* total;
  };
  // The other sheet's 300 raises the grand total to 600. Each 150 is then 25.000 percent and the
  // other sheet takes 50, so the marked first column gets 100 - 25 - 50 = 25, not the 75 it would
  // get without that sheet.
  QStringList other(15, QString());
  other[0] = QStringLiteral("300");
  other[14] = QStringLiteral("300");
  // The marked share is a plain remainder without padded decimals ("50"), the others carry three
  // ("50.000"). For thirds the first column gets 100 - 2 x 33.333 = 33.334, while on BT2 all three
  // stay at 33.333 and add up to 99.999.
  const Case cases[] = {
      {"two of four columns", "BT0", {"0", "300", "0", "300"}, {}, {"", "50", "", "50.000"}, "600"},
      {"thirds", "BT0", {"100", "100", "100", ""}, {}, {"33.334", "33.333", "33.333", ""}, "300"},
      {"with a later sheet", "BT0", {"150", "150", "", ""}, other, {"25", "25.000", "", ""}, "600"},
      {"a later sheet", "BT2", {"100", "100", "100", ""}, {}, {"33.333", "33.333", "33.333", ""}, "300"},
      {"nothing", "BT0", {"", "", "", ""}, {}, {"", "", "", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both must be emptied for each case: a share or the other sheet's record left from the case
    // before would change the totals.
    pages().clear();
    records.clear();
    if (!c.otherSheet.isEmpty()) record("BT13", c.otherSheet);
    in.group = QLatin1String(c.group);
    columns(c.columns);
    canton::ow::KalkBTOn(pages(), in);
    EXPECT_EQ(shares(), c.shares);
    EXPECT_EQ(pages().VR(3, 25), QLatin1String(c.total));
  }
}

TEST_F(OwSupplementarySheets, TheOtherPagesOfASheet) {
  in.group = QStringLiteral("BT1");
  record("DA20", {"1234.60", "", "", "20"});
  pages().VD(kA, 1) = QStringLiteral("1");
  pages().VN(kA, 0) = QStringLiteral("100");
  pages().VN(kA, 96) = QStringLiteral("50");
  pages().VN(kB, 4) = QStringLiteral("4");
  pages().VN(kB, 46) = QStringLiteral("46");
  // 4000 - 1001 = 2999 is 74.975 percent of 4000, and the expected 74 shows that this percentage
  // is cut down, not rounded to 75.
  pages().VN(2, 27) = QStringLiteral("4000");
  pages().VN(2, 28) = QStringLiteral("1001");
  // These four run through a chain of subtotals: 10000 - 2000 = 8000, + 500 = 8500, - 300 = 8200.
  pages().VN(3, 0) = QStringLiteral("10000");
  pages().VN(3, 1) = QStringLiteral("2000");
  pages().VN(3, 2) = QStringLiteral("500");
  pages().VN(3, 5) = QStringLiteral("300");
  // The open sheet is BT1, so this record of BT0 counts as another sheet: its item 6 joins the 3
  // typed below (7 + 3 = 10) and its item 9 the 1 (9 + 1 = 10).
  record("BT03", {"", "", "", "", "", "7", "", "", "9"});
  pages().VN(3, 44) = QStringLiteral("3");
  pages().VN(3, 88) = QStringLiteral("1");
  canton::ow::KalkBTOn(pages(), in);
  EXPECT_EQ(pages().VD(kA, 0), QStringLiteral("1"));
  EXPECT_EQ(pages().VA(kA, 53), QStringLiteral("941"));
  EXPECT_EQ(pages().VN(kA, 99), QStringLiteral("1234"));
  EXPECT_EQ(pages().VN(kA, 101), QStringLiteral("20"));
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("1384"));
  EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("4"));
  EXPECT_EQ(pages().VR(kB, 2), QStringLiteral("46"));
  EXPECT_EQ(pages().VR(2, 5), QStringLiteral("2999"));
  EXPECT_EQ(pages().VR(2, 7), QStringLiteral("74"));
  EXPECT_EQ(pages().VR(2, 8), QString()) << "a base of 0";
  EXPECT_EQ(pages().VR(3, 0), QStringLiteral("8000"));
  EXPECT_EQ(pages().VR(3, 4), QStringLiteral("8500"));
  EXPECT_EQ(pages().VR(3, 8), QStringLiteral("8200"));
  EXPECT_EQ(pages().VR(3, 12), QStringLiteral("10")) << "with the other sheet's item 6";
  EXPECT_EQ(pages().VR(3, 30), QStringLiteral("10")) << "with the other sheet's item 9";
}

}  // namespace
