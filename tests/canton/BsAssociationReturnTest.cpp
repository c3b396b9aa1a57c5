// The Basel-Stadt return of associations and foundations: the tax-free amount and the federal
// threshold, the donations, the annualised profit, the capital page with its takeovers, and the
// address lines the main return gets in memory.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsAssociationReturn.h"

#include <gtest/gtest.h>

namespace {

// Computes the association return from fields typed by key and compares the fields the calculation
// leaves. A test fills sheet with set(), and records or master data where needed, then calls
// compute() and expect(). Results and flags stay in sheet between two compute() calls, so a second
// set() changes just the fields it names. Call fresh() when a case must not see the one before.
class BsAssociationReturn : public BsSheetFixture {
 protected:
  void SetUp() override {
    BsSheetFixture::SetUp();
    open("VJS", "VJ");
    kapital = false;
    verein = true;
  }
  void compute() { canton::bs::KalkFormVJOn(sheet, inputs()); }
  // Swaps in the pages of a newly built store, which clears flags as well as amounts. Nothing but
  // sheet is replaced here.
  void fresh() { sheet = core::ValueStore().pages; }
};

TEST_F(BsAssociationReturn, TheFederalProfitIsHandedOnOnlyFrom5000) {
  for (const auto& [profit, handed] : {std::pair{"4000", ""}, std::pair{"5000", "5000"}, std::pair{"-3000", ""},
                                       std::pair{"4999.5", "5000"}}) {
    fresh();
    set({{"BVN053", profit}});
    compute();
    expect({{"BVR005", handed}}, profit);
  }
  // Both columns add up to the threshold.
  fresh();
  set({{"BVN053", "3000"}, {"BVD004", "1"}, {"BVN070", "-1000"}, {"BVN071", "3000"}});
  // 3000 − 1000 + 3000 makes 5000, but BVN054 and BVR005 are both expected empty.
  compute();
  expect({{"BVN054", ""}, {"BVR005", ""}});
}

// BVD008 fills in the amount of 10000 and BVD003 brings the profit into BVN024. The subtraction
// has no floor at zero: 8000 gives -2000, and an empty profit gives -10000.
TEST_F(BsAssociationReturn, TheStateColumnLeavesTheTaxFreeAmountOut) {
  const struct {
    const char* profit;
    const char* after;
  } cases[] = {{"25000", "15000"}, {"8000", "-2000"}, {"", "-10000"}};
  for (const auto& c : cases) {
    fresh();
    set({{"BVD008", "1"}, {"BVD003", "1"}, {"BVN002", c.profit}});
    compute();
    expect({{"BVN028", "10000"}, {"BVN024", c.profit}, {"BVR002", c.after}}, c.profit);
  }
  // The flag off: the typed profit and amount stay and count.
  fresh();
  set({{"BVD003", "0"}, {"BVN024", "25000"}, {"BVN053", "9000"}, {"BVN028", "2000"}, {"BVN027", "300"}});
  // BVN027 is typed as 300 and turned to -300, so BVR002 is 25000 − 2000 − 300 = 22700. The 9000
  // is above the federal threshold and goes to BVR005.
  compute();
  expect({{"BVN024", "25000"}, {"BVN053", "9000"}, {"BVN027", "-300"}, {"BVR002", "22700"}, {"BVR005", "9000"}});
}

// The three record items add up to 6000, of which the first, 1000, goes to BVN057 and the
// remaining 5000 to BVN006. BVN037 is the 6000 less the deduction, which is the smaller of that
// 1000 and a fifth of BVN032. With 10000 the fifth is 2000, so the 1000 counts and 5000 remains.
TEST_F(BsAssociationReturn, TheDonationsAreDeductedInTheFederalColumnUpToAFifth) {
  record("VAA A", {"1000", "2000", "3000"});
  set({{"BVD006", "1"}, {"BVD007", "1"}, {"BVD000", "1"}, {"BVN032", "10000"}});
  compute();
  expect({{"BVN056", "6000"}, {"BVN057", "1000"}, {"BVN006", "5000"}, {"BVN037", "5000"}});

  set({{"BVN032", "2000"}});
  // A fifth of 2000 is 400, below the 1000, so 6000 − 400 = 5600 remains.
  compute();
  expect({{"BVN037", "5600"}});
  set({{"BVN032", "-2000"}});
  // A loss allows no deduction, so the full 6000 remains.
  compute();
  expect({{"BVN037", "6000"}});
  // A record item that is no number reads as 0.
  record("VAA A", {"abc", "2000", "-"});
  compute();
  expect({{"BVN056", "2000"}, {"BVN057", ""}, {"BVN006", "2000"}});
}

// A set flag copies the state field into its federal partner, 7 from BVN000 to BVN031, but an
// empty source leaves the typed BVN037 alone. 500 − 100.5 gives 399, and 100 − 300 leaves BVN062
// empty instead of negative. The totals are 40000 + 399 = 40399, and less 2000 the profit is
// 38399.
TEST_F(BsAssociationReturn, TheFederalColumnFollowsTheStateColumnAndTheProfitIsTotalled) {
  set({{"BVD031", "1"}, {"BVN000", "7"}, {"BVD037", "1"}, {"BVN006", ""}, {"BVN037", "typed"},
       {"BVD033", "1"}, {"BVN002", "40000"}, {"BVD051", "1"}, {"BVN020", "2000"}, {"BVD001", "1"}, {"BVN058", "500"},
       {"BVN059", "100.5"}, {"BVD002", "1"}, {"BVN060", "100"}, {"BVN061", "300"}, {"BVN023", "9"},
       {"BVN017", "1"}, {"BVN048", "2"}, {"BVN025", "3"}, {"BVD003", "1"}, {"BVN001", "0.6"}, {"BVN032", "0.4"}});
  compute();
  expect({{"BVN031", "7"}, {"BVN037", "typed"}, {"BVN033", "40000"}, {"BVN051", "2000"}, {"BVN008", "399"},
          {"BVN039", "399"}, {"BVN062", ""}, {"BVN023", ""}, {"BVN052", ""}, {"BVN017", ""}, {"BVN048", ""},
          {"BVN025", ""}, {"BVR000", "40399"}, {"BVR003", "40399"}, {"BVR001", "2000"}, {"BVR004", "2000"},
          {"BVN024", "38399"}, {"BVN053", "38399"}});
}

// BVR002 is scaled to 360 days: 20000 × 360 / 90 = 80000. An empty day count is filled with 360,
// which leaves the profit as it is.
TEST_F(BsAssociationReturn, AShortYearIsAnnualisedFromTheProfitAfterTheTaxFreeAmount) {
  set({{"BVD003", "1"}, {"BVN002", "20000"}, {"BVA008", "90"}, {"BVD005", "1"}});
  compute();
  expect({{"BVR002", "20000"}, {"BVN029", "80000"}});
  set({{"BVA008", ""}});
  compute();
  expect({{"BVA008", "360"}, {"BVN029", "20000"}});
}

TEST_F(BsAssociationReturn, TheCapitalPageTakesTheSheetsAndTotalsItsColumns) {
  record("HJA A", {"36000", "450000"});
  // The items go in crosswise: the first, 80000, to CVN016 and the second, 9000, to CVN015. Hence
  // CVR002 is 9000 − 80000 = -71000. HV0 works alike, 300000 − 120000 = 180000.
  record("VV0 A", {"80000", "9000", "1"});
  record("HV0 A", {"120000", "300000"});
  set({{"CVD032", "1"}, {"CVD007", "1"}, {"CVD008", "1"}, {"CVD009", "1"}, {"CVD010", "1"}, {"CVD003", "1"},
       {"CVD004", "1"}, {"CVD000", "1"}, {"CVD005", "1"}, {"CVD020", "1"}, {"CVD031", "1"}, {"CVN000", "5000"},
       {"CVN010", "700"}, {"CVN011", "50"}, {"CVN053", "100"}, {"CVN056", "1"}, {"CVN086", "10"}, {"CVN091", "2"},
       {"CVN092", "4"}, {"CVN060", "3"}, {"CVD006", "1"}, {"CVN036", "0.5"}});
  // The federal total differs from the state one by 7 in place of 113, hence 114757. CVN036 is a
  // percentage: 0.5 % of 114863 is 574.3, shown as 574.
  compute();
  expect({{"CVN061", "36000"}, {"CVN019", "450000"}, {"CVN015", "9000"}, {"CVN032", "9000"}, {"CVN016", "80000"},
          {"CVN033", "80000"}, {"CVN017", "300000"}, {"CVN034", "300000"}, {"CVN018", "120000"}, {"CVN035", "120000"},
          {"CVN020", "5000"}, {"CVN031", "50"}, {"CVR002", "-71000"}, {"CVR006", "-71000"}, {"CVR003", "180000"},
          {"CVR007", "180000"}, {"CVR012", "113"}, {"CVR013", "7"}, {"CVN004", "113"}, {"CVN024", "7"},
          {"CVN008", "-71000"}, {"CVN028", "-71000"}, {"CVN009", "180000"}, {"CVN029", "180000"}, {"CVN030", "700"},
          // 5000 + 113 − 71000 + 180000 + 700 + 50
          {"CVR000", "5000"}, {"CVR001", "114863"}, {"CVR004", "5000"}, {"CVR005", "114757"}, {"CVN013", "574"}});

  // Without the takeover flags the total is the typed 200000 alone, and 0.5 % of it is 1000.
  fresh();
  set({{"CVD006", "1"}, {"CVN036", "0.5"}, {"CVN000", "200000"}});
  compute();
  expect({{"CVR001", "200000"}, {"CVN013", "1000"}});
}

TEST_F(BsAssociationReturn, TheAddressLinesReachTheMainReturnInMemory) {
  master["VerName"] = "Treuhand Birsmatt AG";
  master["VerPLZ"] = "4128";
  master["VerOrt"] = "Birsmatt";
  set({{"AVD000", "1"}, {"AVA006", "typed"}, {"AVA008", "typed"}});
  // Seeded to show that the main return's page is filled line by line and not replaced.
  at("GHAVA010") = "kept";
  // With AVD000 set, the master data overwrites the typed AVA006, while the typed AVA008 stays.
  // Postcode and town are joined with a blank, "4128 Birsmatt".
  compute();
  expect({{"AVA000", "Firma"}, {"AVA033", "Treuhand Birsmatt AG"}, {"AVA036", "4128 Birsmatt"}, {"AVA006", "Rheinhalden"},
          {"AVA008", "typed"}, {"GHAVA000", "Firma"}, {"GHAVA003", "4059 Rheinhalden"}, {"GHAVA033", "Treuhand Birsmatt AG"},
          {"GHAVA036", "4128 Birsmatt"}, {"GHAVA010", "kept"}});

  // Typed lines go too while the flag is off.
  set({{"AVD000", "0"}, {"AVA037", "typed"}});
  compute();
  expect({{"GHAVA037", "typed"}});
}

}  // namespace
