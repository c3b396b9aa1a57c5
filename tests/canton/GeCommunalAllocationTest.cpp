/*
 * Checks how annex K of the main return divides two amounts among municipalities, first by weights
 * and then by keys. The fixture fills a standard first sheet and a main form, a test changes
 * single values or adds records of other sheets, and run() applies KalkEBOn to both. Expected
 * values are addressed by page letter, array and index, so AVN035 is page A, VN, index 35. The
 * last test calls the emptying of dependent rows by itself.
 */
#include "GeAllocationFixture.h"

#include "canton/ge/GeCommunalAllocation.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using canton_testing::record;

// The first sheet of annex K: two municipalities, turnover 300000 and 100000, 200000 of the
// seat municipality's amount split off in row 40, the remainder by key 1.
class GeCommunalAllocation : public canton_testing::GeAllocationFixture {
 protected:
  // The common starting point. Weights are 300000 and 100000 on page A and 600000 and 200000 on
  // page B, so both pages divide 75 to 25.
  void preset() override {
    presetBlank(pages.VD, 0, 0, 7);
    presetBlank(pages.VD, 1, 0, 13);
    presetBlank(pages.VD, 1, 40, 44);
    set(pages, {{"AVA002", "Valmont-sur-Rhône"}, {"AVA003", "Bellerive-les-Bois"}, {"AVA007", "ü"},
                {"AVA065", "AL"}, {"AVA057", "Chiffre d'affaires"}, {"AVN000", "300000"}, {"AVN001", "100000"},
                {"AVN040", "200000"}, {"BVA007", "ü"}, {"BVN031", "600000"}, {"BVN032", "200000"}});
    set(gh, {{"CVR005", "550000"}, {"BVR011", "480000"}, {"AVA022", "ü"}, {"AVA024", "ü"}});
  }
  // The inputs are built anew at each run, so a test can still change records or flags right
  // before it.
  canton::ge::AllocationResult run() override { return canton::ge::KalkEBOn(pages, gh, allocationInputs()); }

  // Page A: 550000 splits into 412500 and 137500; taking the 200000 of row 40 from the first
  // leaves 212500, and 350000 for both. Page B: 10 % of 480000 is 48000, and the other 432000
  // splits into 324000 and 108000. The seat's 324000 plus 48000 gives 372000.
  const FieldValues allocationAmounts{
      {"AVN065", "400000"}, {"AVN072", "550000"}, {"AVN035", "412500"}, {"AVN036", "137500"},
      {"AVN045", "212500"}, {"AVN046", "137500"}, {"AVN073", "200000"}, {"AVN074", "350000"},
      {"BVN066", "480000"}, {"BVN070", "-48000"}, {"BVR037", "432000"}, {"BVN072", "324000"},
      {"BVN073", "108000"}, {"BVN078", "48000"}, {"BVN079", ""}, {"BVN077", "48000"}, {"BVR039", "372000"}};
  // The share that takes up the rounding rest comes without fixed decimals, here 75 beside 25.000.
  const FieldValues allocationTexts{{"AVR007", "75"},     {"AVR008", "25.000"}, {"AVR025", "75"},
                                    {"AVR026", "25.000"}, {"AVR024", "100"},    {"BVR013", "75.000"},
                                    {"BVR014", "25"},     {"BVN069", "10.000"}, {"BVA002", "Valmont-sur-Rhône"}};
};

TEST_F(GeCommunalAllocation, TwoMunicipalitiesOnTheFirstSheet) {
  set(pages, {{"BVN101", "10"}, {"BVN112", "20"}});
  // The two page B amounts set above must be emptied by the run.
  const canton::ge::AllocationResult result = run();
  expectAmounts(pages, allocationAmounts);
  expectTexts(pages, allocationTexts);
  expectTexts(pages, {{"AVD008", "0"}, {"AVD016", "400000"}});
  expectAmounts(pages, {{"BVR007", "600000"}, {"BVN101", ""}, {"BVN112", ""}});
  // The run writes many amounts and still reports no change, only that the sheet is filled in.
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(result.filledIn);
}

TEST_F(GeCommunalAllocation, RoundingRestsOfASingleSheet) {
  set(pages, {{"AVA004", "Cologny-Dessus"}, {"AVN000", "100"}, {"AVN001", "100"}, {"AVN002", "100"}});
  set(gh, {{"CVR005", "1000000"}});
  // Three equal shares of 33.333 add up to 99.999, and the first takes the missing 0.001. The
  // amounts come to 999999, and there the missing 1 goes to the last municipality.
  run();
  expectTexts(pages, {{"AVR007", "33.334"}, {"AVR025", "33.334"}, {"AVR027", "33.333"}});
  expectAmounts(pages, {{"AVN035", "333333"}, {"AVN036", "333333"}, {"AVN037", "333334"}});
}

TEST_F(GeCommunalAllocation, PageACases) {
  // A case gives changes to the page, changes to the main form, expected amounts, expected texts
  // and a final flag. In the negative case both ticked municipalities show the full -10000, so the
  // amounts are not meant to add up.
  expectCases({
      {"no factors: nothing to allocate, the dependent rows emptied",
       {{"AVN000", ""}, {"AVN001", ""}, {"AVN040", "5"}, {"AVN050", "7"}}, {},
       {{"AVN072", ""}, {"AVN035", ""}, {"AVN040", ""}, {"AVN050", ""}, {"AVN073", ""}, {"AVN075", ""}},
       {{"AVR024", ""}}, true},
      {"a negative amount goes whole to every ticked municipality", {{"AVA008", "ü"}}, {{"CVR005", "-10000"}},
       {{"AVN035", "-10000"}, {"AVN036", "-10000"}, {"AVN037", ""}, {"AVN040", ""}}, {}, true},
      {"mandatory without a municipality: the return's", {{"AVA002", ""}}, {}, {}, {{"AVA002", "Valmont-sur-Rhône"}},
       true},
      {"not mandatory and no municipality", {{"AVA002", ""}, {"AVA003", ""}}, {{"AVA022", ""}}, {}, {{"AVA002", ""}},
       false},
      {"no row-40 amount: no second split", {{"AVN040", ""}}, {}, {{"AVN045", ""}, {"AVN073", ""}, {"AVN074", ""}},
       {}, true},
  });
}

TEST_F(GeCommunalAllocation, OtherSheetsCountInTheTotals) {
  QStringList a(48);
  a[25] = QStringLiteral("400000");  // item 26: its weights
  a[28] = QStringLiteral("1000");    // item 29: its row-40 total
  records.insert(QStringLiteral("EB1 A"), record(a));
  continuationSheets = true;
  // The weights now total 800000, so 550000 * 300000 / 800000 gives 206250 and the second
  // municipality gets 68750. The row-40 total becomes 200000 + 1000.
  run();
  // Half of the weights lie on sheet 1, and nobody takes a rounding rest.
  expectAmounts(pages, {{"AVN035", "206250"}, {"AVN036", "68750"}, {"AVN073", "201000"}});
  expectTexts(pages, {{"AVR007", "75.000"}});
}

TEST_F(GeCommunalAllocation, AssociationSheet) {
  // An association takes the same amounts and ticks from its VES records. The main form is emptied
  // so that the expected values can come from nowhere else.
  kapital = false;
  set(gh, {{"CVR005", ""}, {"BVR011", ""}, {"AVA022", ""}, {"AVA024", ""}});
  records.insert(QStringLiteral("VES A"), record({"", "", "ü", "550000", "", "", "", "ü"}));
  QStringList b(20);
  b[18] = QStringLiteral("480000");
  records.insert(QStringLiteral("VES B"), record(b));
  EXPECT_TRUE(run().filledIn);
  expectAmounts(pages, allocationAmounts);
  expectTexts(pages, allocationTexts);
  // These two page B totals stay empty here, whereas a company has 600000 in the second.
  expectAmounts(pages, {{"BVR006", ""}, {"BVR007", ""}});
}

TEST_F(GeCommunalAllocation, DependentRowsEmptied) {
  set(pages, {{"AVN072", "100"}, {"AVN040", "0"}, {"AVN041", "5"}, {"AVN055", "1"}, {"AVN056", "2"},
              {"AVN045", "-1"}, {"AVN046", "3"}, {"AVN060", "4"}, {"AVN061", "5"}, {"BVR038", "1"},
              {"BVN101", "6"}});
  // A row is emptied when the amount 15 rows above it is not positive: 40 holds 0 and clears 55,
  // 45 holds -1 and clears 60. Rows 41 and 46 are positive, so 56 and 61 keep their values.
  canton::ge::EBFelderLeeren(pages);
  expectAmounts(pages, {{"AVN041", "5"}, {"AVN055", ""}, {"AVN056", "2"}, {"AVN060", ""}, {"AVN061", "5"},
                        {"BVN101", "6"}});
}

}  // namespace
