// The Valais main return headless on its arrays: the header, contact and bank data from the
// master data, the loss offset of page D in both columns, the profit and capital chains with
// the intercantonal sheet's shares and the record (an amount beyond the range is checked over
// the table of builds).
#include "canton/vs/VsMainReturn.h"

#include "SheetInputsFixture.h"

#include "canton/common/HandOverRecord.h"
#include "core/ValueStore.h"

#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::handOverRecord;

// A test fills the arrays, the master data and, where shares matter, the sheet's items, calls
// run() and reads the results from the same arrays. The hidden values VD decide whether a field is
// computed or keeps what it holds, so a chain is computed through only after linked().
class VsMainReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-621.3.072.072-2"}, {"UID", "CHE-123.456.789"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}, {"VerName", "Fiduciaire du Rhône"}, {"VerTel", "027 555 10 10"},
              {"VerEmail", "info@fidu.example"}, {"Zustandig", "Anne Favre"}, {"TelGSt", "027 555 20 20"},
              {"EmailSt", "anne@societe.example"}, {"Bank", "Banque Cantonale"}, {"Filiale", "Sion"},
              {"IBANNr", "CH93 0076 2011 6238 5295 7"}};
  }
  // Works on the arrays in place, so whatever a test puts there afterwards has no effect on that
  // run; the returned result adds the record and the two profits.
  canton::vs::VsMainReturnResult run() { return canton::vs::KalkHauptformularOn(arrays(), in); }
  // Every link of the main return on, as a new return reads them.
  void linked() {
    for (const int i : {1, 2}) arrays().VD(kA, i) = QStringLiteral("1");
    // Hidden value 24 stays off: N024 is an amount that a test types itself.
    for (const int i : {23, 25, 26, 27, 28}) arrays().VD(kB, i) = QStringLiteral("1");
    for (const int i : {1, 4, 6, 11, 12}) arrays().VD(kC, i) = QStringLiteral("1");
    // Only the offsets of the two columns are linked here. The row flags 0 to 6 stay off, so
    // column 0 of the loss table does not follow column 1 unless a test turns them on.
    for (const int i : {7, 8}) arrays().VD(kD, i) = QStringLiteral("1");
  }
  void allocationSheet() {
    // Same order as the sheet's hand-over record: Valais capital, Valais profit, then capital and
    // profit of the columns outside the canton.
    items = {{"SAA/0/1", "600000"}, {"SAA/0/2", "150000"}, {"SAA/0/3", "200000"}, {"SAA/0/4", "50000"}};
  }
};

TEST_F(VsMainReturn, TheHeaderContactAndBankFromTheMasterDataWhileLinked) {
  struct Case {
    const char* link;
    const char* verName;
    QStringList contact;
    QStringList bank;
  };
  const Case cases[] = {
      {"1", "Fiduciaire du Rhône", {"Fiduciaire du Rhône", "027 555 10 10", "info@fidu.example"},
       {"Banque Cantonale", "Sion", "CH93 0076 2011 6238 5295 7"}},
      // Without a representative the company's own contact.
      {"1", "  ", {"Anne Favre", "027 555 20 20", "anne@societe.example"}, {"Banque Cantonale", "Sion", "CH93 0076 2011 6238 5295 7"}},
      {"0", "Fiduciaire du Rhône", {"typed", "typed", "typed"}, {"typed", "typed", "typed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    arrays().clear();
    // Set anew in each case because the master data outlives arrays().clear().
    master[QStringLiteral("VerName")] = QString::fromUtf8(c.verName);
    arrays().VD(kA, 1) = QLatin1String(c.link);
    arrays().VD(kA, 2) = QLatin1String(c.link);
    // Marks the contact and bank fields: a linked run must replace the mark, an unlinked one must
    // leave it standing.
    for (const int i : {19, 20, 34, 21, 23, 31}) arrays().VA(kA, i) = QStringLiteral("typed");
    run();
    QStringList head;
    for (const int i : {0, 1, 5, 6, 32, 33}) head << arrays().VA(kA, i);
    // The header is expected alike in all three cases, so it does not depend on the two links. The
    // UID loses its country prefix: CHE-123.456.789 becomes 123.456.789.
    EXPECT_EQ(head, (QStringList{"CH-621.3.072.072-2", "Adr0", "Adr4", "123.456.789", "01.01.2014", "31.12.2014"}));
    EXPECT_EQ((QStringList{arrays().VA(kA, 19), arrays().VA(kA, 20), arrays().VA(kA, 34)}), c.contact);
    EXPECT_EQ((QStringList{arrays().VA(kA, 21), arrays().VA(kA, 23), arrays().VA(kA, 31)}), c.bank);
    EXPECT_EQ(arrays().VA(kC, 0), QStringLiteral("31.12.2014"));
  }
}

// The seven years of a column, the offset field's value, and what the column gives: losses,
// offsets used and the loss still to carry. Column 0 follows column 1 in the rows whose flag is on.
TEST_F(VsMainReturn, TheLossOffsetInBothColumns) {
  struct Case {
    const char* name;
    QStringList years;
    bool linkedOffset;
    const char* typedOffset;
    QStringList expected;  // losses, offset, remaining
  };
  const Case cases[] = {
      {"no losses", {"10000", "", "5000"}, true, "", {"", "", ""}},
      {"loss then profits", {"-50000", "20000", "40000"}, true, "", {"-50000", "50000", ""}},
      {"profit short of the loss", {"-50000", "20000"}, true, "", {"-50000", "20000", "-30000"}},
      {"two losses", {"-10000", "-5000", "3000", "", "", "", "20000"}, true, "", {"-15000", "15000", ""}},
      // An unlinked offset keeps what was typed and is taken into the remaining loss.
      {"typed offset", {"-50000", "20000", "40000"}, false, "10000", {"-50000", "10000", "-40000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    // Has to follow clear(), which would wipe the flags, and precede the next line, which may turn
    // the offset's link off again.
    linked();
    arrays().VD(kD, 8) = c.linkedOffset ? QStringLiteral("1") : QStringLiteral("0");
    arrays().VN(kD, 26) = QLatin1String(c.typedOffset);
    for (int i = 0; i < c.years.size(); ++i) arrays().VN(kD, 19 + i) = c.years[i];
    run();
    // The offset is the sum of the profits, capped at the losses: 20000 + 40000 against 50000
    // gives 50000, while 20000 alone leaves -30000 to carry. A zero result is written as an empty
    // string, not as "0".
    EXPECT_EQ((QStringList{arrays().VR(kD, 4), arrays().VN(kD, 26), arrays().VR(kD, 5)}), c.expected);
    // The loss still to carry from column 1 moves on to page B, where it reduces the profit.
    EXPECT_EQ(arrays().VN(kB, 22), c.expected[2]);
    // Column 0 holds nothing: no row flag is on.
    EXPECT_EQ((QStringList{arrays().VR(kD, 2), arrays().VN(kD, 18), arrays().VR(kD, 3)}), (QStringList{"", "", ""}));
  }
}

TEST_F(VsMainReturn, ColumnZeroFollowsColumnOneInTheFlaggedRowsOnly) {
  linked();
  const QStringList years = {"-40000", "10000", "5000", "", "", "", "-1000"};
  for (int i = 0; i < years.size(); ++i) arrays().VN(kD, 19 + i) = years[i];
  // A value that occurs nowhere in column 1, so a row that was wrongly copied or cleared shows up.
  for (int i = 0; i < 7; ++i) arrays().VN(kD, 11 + i) = QStringLiteral("7");
  for (const int i : {0, 1, 6}) arrays().VD(kD, i) = QStringLiteral("1");
  // Hidden values beyond the loss table are not touched.
  arrays().VD(kD, 9) = QStringLiteral("kept");
  run();
  QStringList column0;
  for (int i = 0; i < 7; ++i) column0 << arrays().VN(kD, 11 + i);
  EXPECT_EQ(column0, (QStringList{"-40000", "10000", "7", "7", "7", "7", "-1000"}));
  // The sums take the rows as they stand after copying: losses -40000 - 1000 = -41000, profits
  // 10000 + 4 × 7 = 10028, and -41000 + 10028 = -30972 remains.
  EXPECT_EQ((QStringList{arrays().VR(kD, 2), arrays().VN(kD, 18), arrays().VR(kD, 3)}), (QStringList{"-41000", "10028", "-30972"}));
  EXPECT_EQ(arrays().VD(kD, 9), QStringLiteral("kept"));
}

// One set of inputs followed through pages D, B and C into the record. The amounts differ enough
// for each sum to be traced to its parts.
TEST_F(VsMainReturn, TheProfitAndCapitalChainsWithTheAllocationSheetsShares) {
  linked();
  allocationSheet();
  arrays().VN(kB, 0) = QStringLiteral("210000");
  arrays().VN(kB, 1) = QStringLiteral("250000");
  // The centimes show the rounding to whole units: this amount appears below as 30000.
  arrays().VN(kB, 5) = QStringLiteral("30000.40");
  arrays().VN(kB, 16) = QStringLiteral("20000");
  arrays().VN(kB, 17) = QStringLiteral("10000");
  arrays().VN(kB, 24) = QStringLiteral("5000");
  arrays().VN(kD, 19) = QStringLiteral("-20000");
  arrays().VN(kC, 0) = QStringLiteral("500000");
  arrays().VN(kC, 15) = QStringLiteral("100000");
  arrays().VN(kD, 0) = QStringLiteral("500000");
  arrays().VN(kD, 3) = QStringLiteral("50000");
  arrays().VN(kD, 5) = QStringLiteral("1000");
  const canton::vs::VsMainReturnResult result = run();
  // Page D: equity and the reserves.
  EXPECT_EQ(arrays().VN(kD, 27), QStringLiteral("500000"));
  // Equity 500000 plus the year's profit 250000 from page B.
  EXPECT_EQ(arrays().VN(kD, 2), QStringLiteral("750000"));
  EXPECT_EQ(arrays().VA(kD, 0).trimmed(), QStringLiteral("10.00"));
  // 50000 + 1000 typed here plus the 30000 of page B; 750000 - 81000 then leaves the balance of
  // 669000.
  EXPECT_EQ(arrays().VR(kD, 0), QStringLiteral("81000"));
  EXPECT_EQ(arrays().VR(kD, 1), QStringLiteral("669000"));
  // Page B: 280000 − 30000 = 250000, the loss of column 1 not offset.
  EXPECT_EQ(arrays().VR(kB, 0), QStringLiteral("280000"));
  EXPECT_EQ(arrays().VR(kB, 1), QStringLiteral("30000"));
  EXPECT_EQ(arrays().VR(kB, 2), QStringLiteral("250000"));
  EXPECT_EQ(arrays().VN(kB, 22), QStringLiteral("-20000"));
  EXPECT_EQ(arrays().VR(kB, 3), QStringLiteral("230000"));
  EXPECT_EQ(arrays().VN(kB, 23), QStringLiteral("250000"));
  EXPECT_EQ(arrays().VN(kB, 28), QStringLiteral("50000"));
  // 250000 less the 50000 that the sheet allots outside the canton.
  EXPECT_EQ(arrays().VN(kB, 27), QStringLiteral("200000"));
  // 230000 after the loss plus the typed 5000. The percentage below is the Valais share of it:
  // 150000 / 235000 = 63.83.
  EXPECT_EQ(arrays().VN(kB, 25), QStringLiteral("235000"));
  EXPECT_EQ(arrays().VN(kB, 26), QStringLiteral("150000"));
  EXPECT_EQ(arrays().VA(kB, 7).trimmed(), QStringLiteral("63.83"));
  // Page C: the balance is a profit, so it is capital and no loss.
  EXPECT_EQ(arrays().VN(kC, 1), QStringLiteral("101000"));
  EXPECT_EQ(arrays().VN(kC, 7), QStringLiteral("669000"));
  EXPECT_EQ(arrays().VN(kC, 11), QString());
  // 500000 + 101000 + 669000; the Valais share is then 600000 / 1270000 = 47.24 percent.
  EXPECT_EQ(arrays().VR(kC, 0), QStringLiteral("1270000"));
  EXPECT_EQ(arrays().VR(kC, 1), QStringLiteral("1270000"));
  EXPECT_EQ(arrays().VN(kC, 12), QStringLiteral("600000"));
  EXPECT_EQ(arrays().VA(kC, 4).trimmed(), QStringLiteral("47.24"));
  EXPECT_EQ(result.record, handOverRecord({"210000", "150000", "250000", "235000", "600000", "1270000"}));
  EXPECT_EQ(result.federalProfit, QStringLiteral("250000"));
  EXPECT_EQ(result.profit, QStringLiteral("235000"));
}

TEST_F(VsMainReturn, WithoutAnAllocationSheetTheRecordFallsBackToTheWholeAmounts) {
  linked();
  arrays().VN(kB, 1) = QStringLiteral("80000");
  arrays().VN(kC, 0) = QStringLiteral("100000");
  // Left over from an earlier calculation: a linked share must be emptied when the sheet gives
  // none, or the record would hand the old amount on.
  arrays().VN(kB, 26) = QStringLiteral("stale");
  const canton::vs::VsMainReturnResult result = run();
  for (const auto& [page, i] : {std::pair{kB, 26}, {kB, 28}, {kC, 12}}) EXPECT_EQ(arrays().VN(page, i), QString()) << page << ' ' << i;
  EXPECT_EQ(arrays().VA(kB, 7), QString());
  EXPECT_EQ(arrays().VA(kC, 4), QString());
  // The share fields on the pages stay empty, but the record puts the whole amounts in their
  // place: 80000 for the profit and 100000 + 80000 = 180000 for the capital. The first item has no
  // fallback and stays empty.
  EXPECT_EQ(result.record, handOverRecord({"", "80000", "80000", "80000", "180000", "180000"}));
}

TEST_F(VsMainReturn, ALossInTheBalanceIsNoCapitalAndTheCapitalNeverFallsBelowTheShareCapital) {
  linked();
  arrays().VN(kD, 0) = QStringLiteral("100000");
  arrays().VN(kD, 3) = QStringLiteral("250000");
  arrays().VN(kC, 0) = QStringLiteral("100000");
  arrays().VN(kC, 2) = QStringLiteral("20000");
  arrays().VN(kC, 7) = QStringLiteral("stale");
  run();
  // 100000 - 250000, with no profit on page B to add.
  EXPECT_EQ(arrays().VR(kD, 1), QStringLiteral("-150000"));
  EXPECT_EQ(arrays().VN(kC, 7), QString());
  // The loss is entered without its sign, in a field of its own, and the profit field is emptied.
  EXPECT_EQ(arrays().VN(kC, 11), QStringLiteral("150000"));
  EXPECT_EQ(arrays().VR(kC, 0), QStringLiteral("120000"));
  // 120000 - 150000 would be -30000, so the share capital of 100000 is taken as the lower limit.
  EXPECT_EQ(arrays().VR(kC, 1), QStringLiteral("100000"));
}

}  // namespace
