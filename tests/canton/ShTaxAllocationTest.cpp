// The tax allocation sheets: totals over all sheets, the remainder column of the first sheet
// that makes percentages and allocations add up exactly, and the values copied from it.
#include "tests/canton/ShSheetFixture.h"

#include <gtest/gtest.h>

namespace {

class ShTaxAllocation : public ShSheetFixture {
 protected:
  // Opening S00 comes after the base set-up because it replaces the sheet with empty arrays and
  // fixes the group and form code that every field name is resolved with.
  void SetUp() override {
    ShSheetFixture::SetUp();
    open("S00", "SS");
  }
  void run() { canton::sh::KalkFormSSOn(sheet, inputs(), QStringLiteral("Munotblick Feinmechanik AG")); }
};

// Three equal columns give 33.333 each, 99.999 together, so the missing 0.001 goes to the first
// and makes it 33.334. The parts of 1000 work alike: 333 three times is 999, and the first column
// gets the last 1.
TEST_F(ShTaxAllocation, TheFirstSheetAloneAddsUpToExactlyItsTotals) {
  set({{"AVN000", "1"}, {"AVN001", "1"}, {"AVN002", "1"}, {"AVN101", "1000"}});
  run();
  expect({{"AVR000", "3"}, {"AVR006", "3"}, {"AVR007", "1"}, {"AVR085", "100"}});
  expect({{"AVR011", "33.334"}, {"AVR012", "33.333"}, {"AVR013", "33.333"}});
  expect({{"AVR016", "334"}, {"AVR017", "333"}, {"AVR018", "333"}});
  expect({{"AVA013", "SH"}, {"AVA011", "Munotblick Feinmechanik AG"}, {"AVA012", "CHE-222.333.444"}});
  expect({{"AVA000", "01.01.2014"}, {"AVA001", "31.12.2014"}, {"BVA005", "Schaffhausen"}});

  set({{"AVA013", "ZH"}, {"AVN000", ""}, {"AVN001", ""}, {"AVN002", ""}});
  // This second run works on the sheet the first one filled, so it shows that emptied columns also
  // clear their old results, while a typed canton is not put back to SH.
  run();
  expect({{"AVA013", "ZH"}, {"AVR006", ""}, {"AVR011", ""}, {"AVR016", ""}, {"AVR017", ""}});
}

// The total is 1 + 1 here plus 2 from the other sheet. Two shares of 25.000 and the recorded
// 49.999 make 99.999, and 250 + 250 + 499 makes 999. Both remainders land in the second column,
// since the first is empty.
TEST_F(ShTaxAllocation, TheRemainderGoesToTheFirstPositiveColumnAndCountsTheOtherSheets) {
  // The other sheets hold half of the total; their rounded parts are 49.999 % and 499.
  QStringList items(35);
  // Items are read counting from 1, so index 4 of this list is item 5 of the record; the same
  // shift holds for every index below.
  items[4] = QStringLiteral("2");
  items[24] = QStringLiteral("49.999");
  items[32] = QStringLiteral("499");
  record("S01 A", items);
  set({{"AVN001", "1"}, {"AVN002", "1"}, {"AVN101", "1000"}});
  run();
  expect({{"AVR000", "4"}, {"AVR006", "4"}, {"AVR011", ""}, {"AVR012", "25.001"}, {"AVR013", "25.000"}});
  expect({{"AVR016", ""}, {"AVR017", "251"}, {"AVR018", "250"}});
}

// Three thirds stay at 33.333 and 333 here, so this sheet adds up to 99.999 and 999. The amounts
// and ticks come from the record of S00, and the typed 7 in AVN110 is emptied.
TEST_F(ShTaxAllocation, TheOtherSheetsTakeTheFirstSheetsValuesAndApplyNoRemainder) {
  open("S01", "SS");
  QStringList items(35);
  items[28] = QStringLiteral("600");
  items[29] = QStringLiteral("ü");
  items[30] = QStringLiteral("ü");
  items[31] = QStringLiteral("12");
  items[33] = QStringLiteral("1000");
  items[34] = QStringLiteral("5000");
  record("S00 A", items);
  set({{"AVN000", "1"}, {"AVN001", "1"}, {"AVN002", "1"}, {"AVN110", "7"}});
  run();
  expect({{"AVN101", "1000"}, {"AVN096", "5000"}, {"AVN100", "600"}, {"AVN099", "12"}});
  expect({{"AVA009", "ü"}, {"AVA010", "ü"}, {"AVA013", ""}, {"AVR086", "100"}, {"AVR087", "100"}});
  expect({{"AVR011", "33.333"}, {"AVR012", "33.333"}, {"AVR013", "33.333"}});
  expect({{"AVR016", "333"}, {"AVR017", "333"}, {"AVR018", "333"}, {"AVN110", ""}});
}

// The ticked block copies the columns 2, 1 and 1, whose total of 4 gives 50, 25 and 25 percent,
// and splits the 10000 into 5000, 2500 and 2500. The 9 in AVN079 is kept but not counted in that
// total.
TEST_F(ShTaxAllocation, TheTickOfTheThirdBlockTakesTheFirstBlocksColumnsAndPercentages) {
  set({{"AVN000", "2"}, {"AVN001", "1"}, {"AVN002", "1"}, {"AVN096", "10000"}, {"AVN079", "9"}});
  set({{"AVA009", "ü"}, {"AVD007", "1"}, {"AVD009", "1"}});
  run();
  expect({{"AVN076", "2"}, {"AVN077", "1"}, {"AVN078", "1"}, {"AVN079", "9"}, {"AVR054", "4"}, {"AVR086", "100"}});
  expect({{"AVR059", "50.000"}, {"AVR060", "25.000"}, {"AVR061", "25.000"}, {"AVR073", "10000"}});
  expect({{"AVN088", "5000"}, {"AVN089", "2500"}, {"AVN090", "2500"}, {"AVR080", "5000"}, {"AVR079", "10000"}});

  // Without the tick the block is cleared and the shares (none here) give the parts.
  set({{"AVA009", ""}});
  run();
  expect({{"AVN076", ""}, {"AVN079", ""}, {"AVR086", ""}, {"AVN088", ""}, {"AVN089", ""}, {"AVR079", ""}});
}

TEST_F(ShTaxAllocation, TheBaseAmountsComeFromTheMainReturnOrTheAssociationReturn) {
  set({{"AVD001", "1"}, {"AVD002", "1"}, {"GHCVR004", "70000"}, {"GHBVR003", "8000"}});
  record("VJS A", {"1", "2", "3", "40000", "9000"});
  run();
  expect({{"AVN101", "70000"}, {"AVN096", "8000"}});

  // The inputs are built anew on each run, so changing these two members is enough to switch the
  // source. The amounts then come from items 4 and 5 of the VJS record and replace those of the
  // first run.
  kapital = false;
  verein = true;
  run();
  expect({{"AVN101", "40000"}, {"AVN096", "9000"}});
}

// The flat rates are 5 % of each column: 300 gives 15 and 100 gives 5. The 1000 in AVN100 is split
// in thirds, with its remainder in the first column.
TEST_F(ShTaxAllocation, TheFlatRatesAndTheSharesOfTheSecondBlock) {
  set({{"AVD005", "1"}, {"AVD006", "1"}, {"AVD008", "1"}, {"AVD011", "1"}});
  set({{"AVN000", "1"}, {"AVN001", "1"}, {"AVN002", "1"}, {"AVN101", "900"}, {"AVN100", "1000"}});
  set({{"AVN036", "300"}, {"AVN037", "100"}, {"AVN038", "100"}, {"AVN096", "2000"}});
  set({{"AVN106", "1"}, {"AVN107", "1"}, {"AVN108", "1"}});
  run();
  expect({{"AVN052", "15"}, {"AVN053", "5"}, {"AVN054", "5"}});
  expect({{"AVN056", "334"}, {"AVN057", "333"}, {"AVN058", "333"}});
  expect({{"AVR063", "33.334"}, {"AVR064", "33.333"}, {"AVR065", "33.333"}, {"AVR066", ""}, {"AVR084", "3"}});
  // The second block's net is 500 less the flat rates (25) and 1000; 2000 less it is 2525, of
  // which 10 % (252.5, rounded up) is taken first.
  expect({{"AVR036", "500"}, {"AVR040", "25"}, {"AVR046", "-525"}, {"AVR072", "2525"}, {"AVN099", "10"}});
  // What is left after the first tenth is 2525 - 253 = 2272.
  expect({{"AVN097", "253"}, {"AVR073", "2272"}, {"AVN110", "253"}});
}

}  // namespace
