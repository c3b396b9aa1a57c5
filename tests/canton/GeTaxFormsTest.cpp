/*
 * Runs the whole tax form calculation on hand-filled value arrays and checks the fields it leaves
 * behind. A test writes the main form's inputs into gh, may put in steps of its own for page B's
 * allocation, page C's reduction or the association scales, and calls run(), which hands all of it
 * to KalkIBOn. The results stay in pages, so a second run() in the same test works over the values
 * of the first. Field codes name page row, array and index: CVN024 is VN(2, 24), and BVR006 is
 * VR(1, 6).
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeCommunalTaxes.h"
#include "canton/ge/GeTaxForms.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using core::Currency;

using canton_testing::record;

// The tax form of a company (IB) or an association (IV) with its flags as the reader sets them.
class GeTaxForms : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    set(gh, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}});
    // Switches on the links of pages A to D, so that the calculation fills their fields. A test
    // that wants a typed value kept puts "0" into the link concerned.
    presetAlways(pages.VD, 0, 0, 19);
    presetAlways(pages.VD, 1, 0, 20);
    presetAlways(pages.VD, 2, 0, 9);
    presetAlways(pages.VD, 3, 0, 15);
  }
  // inputs() is taken anew on each call, so changes a test makes to records, master or kapital
  // after the set-up count from the next run on.
  canton::ge::TaxFormResult run() { return canton::ge::KalkIBOn(pages, gh, inputs(), steps); }

  canton::ge::GeTaxSteps steps;
};

TEST_F(GeTaxForms, CompanyWithProfitAndCapital) {
  set(gh, {{"BVR006", "200000"}, {"BVR011", "200000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"}});
  const canton::ge::TaxFormResult result = run();
  EXPECT_TRUE(result.changed);
  EXPECT_FALSE(result.repartition);
  expectTexts(pages, {{"AVN002", "0"}, {"AVN031", "0.18"}, {"AVN064", "0"}, {"AVA002", "01.01.2014 - 31.12.2014"},
                      {"AVA007", "6691"}, {"AVA008", "Valmont-sur-Rhône"}, {"AVN018", "20000.00"},
                      {"AVN020", "17700.00"}, {"AVN036", "1800.00"}, {"AVN022", "7156.80"}, {"AVN012", "10"},
                      {"AVN055", "0.2"}, {"BVA001", "Atelier Lumen SA"}, {"DVA002", "01.01.2014 - 31.12.2014"}});
  // The capital tax of 1800 is set off in full against the larger profit tax, which leaves AVR016
  // empty. The communal shares still start from the whole 1800: 80 % of it at 44.73 % is 644.1.
  // The total is 46596.8 + 800.7 = 47397.5.
  expectAmounts(pages, {{"AVN063", "-1800"}, {"AVR016", ""}, {"AVN016", "44.73"}, {"AVN023", "1740"},
                        {"AVR004", "46596.8"}, {"AVN039", "644.1"}, {"AVR008", "800.7"}, {"AVR015", "47397.5"}});
}

TEST_F(GeTaxForms, CreditTaxOnA042AndRealEstate) {
  set(gh, {{"BVR006", "5000"}, {"BVR011", "5000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"},
           {"CVN035", "300000"}, {"CVN036", "700000"}});
  records = {{"H00 A", record({"", "", "2000000", "-1000", "500000"})}};
  run();
  // Here the profit tax of 500 is smaller than the capital tax of 1260, so only 500 is set off.
  // The remaining 760 bears the 77.5 % addition: 760 + 589 = 1349. The tax on A-N042 gets no such
  // set-off: 90 + 69.75 = 159.75. Communal amounts are expected in steps of 0.05, so 90 × 8.7 % =
  // 7.83 appears as 7.85. The total adds up as 1164.9 + 1909.5 + 199.8 + 3500 = 6774.2.
  expectAmounts(pages, {{"AVN018", "500"}, {"AVN020", "442.5"}, {"AVN025", "700000"}, {"AVN042", "300000"},
                        {"AVN036", "1260"}, {"AVN063", "-500"}, {"AVR016", "760"}, {"AVN037", "589"},
                        {"AVR005", "1349"}, {"AVN022", "178.9"}, {"AVR004", "1164.9"}, {"AVN028", "1008"},
                        {"AVN039", "450.9"}, {"AVN040", "109.6"}, {"AVR008", "1909.5"}, {"AVN057", "90"},
                        {"AVN058", "69.75"}, {"AVR009", "159.75"}, {"AVN045", "72"}, {"AVN060", "32.2"},
                        {"AVN061", "7.85"}, {"AVR011", "199.8"}, {"AVR012", "4000"}, {"AVR013", "500"},
                        {"AVR014", "3500"}, {"AVR015", "6774.2"}});
  expectTexts(pages, {{"AVN064", "0"}, {"AVN030", "360"}});

  // Half a business year halves the capital tax and the tax on A-N042, not the profit tax.
  master.insert(QStringLiteral("EndeGJahr"), QStringLiteral("30.06.2014"));
  // Recalculates over the filled pages: the linked fields must follow the new end date, with 180
  // of 360 days turning 1260 into 630 and 90 into 45.
  run();
  expectAmounts(pages, {{"AVN030", "180"}, {"AVN036", "630"}, {"AVN057", "45"}, {"AVN018", "500"},
                        {"AVR015", "5275.8"}});
}

// The tax on A-N042 is page B's third base: with the intercommunal allocation page B spreads
// it on the first calculation, over one municipality that takes it whole.
TEST_F(GeTaxForms, TheTaxOnA042ReachesPageBOnTheFirstCalculation) {
  // The same 44.73 that the seat yields without an allocation, so both passes of the loop must
  // reach identical amounts.
  namedMultipliers = {{QStringLiteral("Valmont-sur-Rhône"), QStringLiteral("44.73")}};
  QStringList sheet(20);
  sheet[5] = QStringLiteral("Valmont-sur-Rhône");
  sheet[15] = QStringLiteral("100");
  records = {{"EBL A", record(sheet)}};
  steps.gemeinden = [this](core::ValueArrays& arrays, core::ValueArrays&, bool repartition) {
    canton::ge::RepartitionOn(arrays, inputs(), 0, canton::ge::CommunalBases::Taxes, repartition);
  };
  for (const char* allocation : {"", "ü"}) {
    SCOPED_TRACE(allocation);
    // Each pass needs empty pages. With the values of the previous pass still there, a base that
    // reaches page B one calculation late would go unnoticed.
    pages = core::ValueStore().pages;
    presetAlways(pages.VD, 0, 0, 19);
    presetAlways(pages.VD, 1, 0, 20);
    presetAlways(pages.VD, 2, 0, 9);
    presetAlways(pages.VD, 3, 0, 15);
    set(gh, {{"BVR006", "5000"}, {"BVR011", "5000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"},
             {"CVN035", "300000"}, {"CVN036", "700000"}, {"AVA024", allocation}});
    run();
    expectAmounts(pages, {{"AVN057", "90"}, {"AVN045", "72"}, {"AVN060", "32.2"}, {"AVN046", "18"},
                          {"AVN061", "7.85"}, {"AVR011", "199.8"}});
  }
}

// Without a profit the rate is 0.2 instead of 0.18, so 1000000 gives 2000. No profit tax is there
// to set it off against, and the 77.5 % addition falls on all of it: 2000 + 1550 = 3550.
TEST_F(GeTaxForms, NoProfitGivesTheHigherCapitalRate) {
  set(gh, {{"CVN047", "1000000"}, {"CVR005", "1000000"}});
  run();
  expectTexts(pages, {{"AVN000", "0"}, {"AVN031", "0.2"}});
  expectAmounts(pages, {{"AVN036", "2000"}, {"AVR005", "3550"}, {"AVR015", "4439.7"}});
}

TEST_F(GeTaxForms, IntercommunalAllocationTakesPageB) {
  set(gh, {{"BVR006", "200000"}, {"BVR011", "200000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"},
           {"AVA024", "ü"}});
  bool seen = false;
  steps.gemeinden = [&](core::ValueArrays& arrays, core::ValueArrays&, bool repartition) {
    // Keeps the flag the step receives, which has to agree with the one in the result. The six
    // round amounts set next are easy to tell apart, so a swapped field on page A shows at once.
    seen = repartition;
    set(arrays, {{"BVR002", "100"}, {"BVR003", "200"}, {"BVR006", "300"}, {"BVR007", "400"}, {"BVR010", "500"},
                 {"BVR011", "600"}});
  };
  EXPECT_TRUE(run().repartition);
  EXPECT_TRUE(seen);
  // With the allocation there is no single municipality, so page A's number, name and multipliers
  // have to be blank.
  expectTexts(pages, {{"AVA007", ""}, {"AVA008", ""}, {"AVN016", ""}, {"AVN034", ""}, {"AVN053", ""}});
  expectAmounts(pages, {{"AVN010", "100"}, {"AVN022", "200"}, {"AVN028", "300"}, {"AVN039", "400"},
                        {"AVN045", "500"}, {"AVN060", "600"}});
}

TEST_F(GeTaxForms, AFieldTypedOverKeepsItsValueAndTheTotalsUseIt) {
  set(gh, {{"BVR006", "200000"}, {"BVR011", "200000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"}});
  set(pages, {{"AVD007", "0"}, {"AVN022", "1000"}, {"AVD001", "0"}, {"AVN000", "5"}, {"AVN001", "200000"}});
  run();
  // The typed 1000 replaces the computed 7156.80 in both sums: 1000 + 1740 = 2740, and 20000 +
  // 17700 + 2740 = 40440. The typed 5 in AVN000 does not change the profit tax, which follows the
  // 200000 in AVN001.
  expectAmounts(pages, {{"AVN022", "1000"}, {"AVR002", "2740"}, {"AVR004", "40440"}});
  expectTexts(pages, {{"AVN000", "5"}});
}

TEST_F(GeTaxForms, PageCsReductionIsTakenFromBothTaxes) {
  set(gh, {{"BVR006", "200000"}, {"BVR011", "200000"}, {"CVN047", "1000000"}, {"CVR005", "1000000"}});
  // A reduction on page C is taken from both taxes.
  steps.entlastung = [](core::ValueArrays& p, core::ValueArrays&) {
    set(p, {{"CVR002", "1000"}, {"CVR005", "100"}, {"CVN029", "1000"}});
  };
  run();
  // CVR002 lowers the profit side from 46596.8 to 45596.8. CVN029 also limits the set-off: only
  // 1800 - 1000 = 800 of the capital tax can still be credited, which leaves 1000 in AVR016.
  expectAmounts(pages, {{"AVN024", "1000"}, {"AVR004", "45596.8"}, {"AVN063", "-800"}, {"AVR016", "1000"},
                        {"AVN041", "100"}});
}

TEST_F(GeTaxForms, AssociationFromItsReturnsRecordAndTheScales) {
  kapital = false;
  records = {{"VES B", record({"50000", "50000", "", "400000", "200000", "", "", "", "", "", "", "", "", "", "", "",
                               "", "", "", "100000"})}};
  // Answers for one pair of arguments only and gives zero otherwise, so the expected tax also
  // proves which record entries arrive and in which order: the taxed amount first, the amount that
  // sets the rate second.
  steps.gewinnsteuer = [](Currency a, Currency b) {
    return a == Currency::fromInt(50000) && b == Currency::fromInt(100000) ? Currency::fromInt(2725) : Currency();
  };
  steps.kapitalsteuer = [](Currency a, Currency b) {
    // fromRaw counts in ten-thousandths, so 2375000 is 237.50. On 200000 that is 0.11875 %, shown
    // in AVN031 as 0.12.
    return a == Currency::fromInt(200000) && b == Currency::fromInt(400000) ? Currency::fromRaw(2375000) : Currency();
  };
  run();
  expectTexts(pages, {{"AVN065", "100000"}, {"AVN012", "5.45"}, {"AVN031", "0.12"}, {"AVN055", "0.15"},
                      {"AVN020", "2411.65"}, {"AVN036", "237.50"}});
  expectAmounts(pages, {{"AVN063", "-237.5"}, {"AVN022", "975.1"}, {"AVN023", "237.1"}, {"AVR004", "6348.85"},
                        {"AVN039", "85"}, {"AVN040", "20.65"}, {"AVR008", "105.65"}, {"AVR015", "6454.5"}});
}

// Page C's capital scale reads AVN003: on a first calculation it already holds the capital.
TEST_F(GeTaxForms, PageCSeesPageAsCapitalFiguresOnTheFirstCalculation) {
  kapital = false;
  records = {{"VES B", record({"50000", "50000", "", "400000", "200000"})}};
  // The starting text tells a step that was never called from one that found the field empty.
  QString seen = QStringLiteral("not called");
  steps.entlastung = [&](core::ValueArrays& p, core::ValueArrays&) { seen = p.VN(0, 3); };
  run();
  EXPECT_EQ(seen, QStringLiteral("400000"));
}

// The error must name the field that holds the amount, and nothing of page A may be written by
// then.
TEST_F(GeTaxForms, AnAmountTooLargeLeavesTheArraysAsTheyWere) {
  gh.VR(1, 6) = QStringLiteral("99999999999999999999");
  try {
    run();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.description(), QStringLiteral("GHSGHBVR006: Overflow"));
  }
  EXPECT_TRUE(pages.VN(0, 12).isEmpty());
}

// A lookup that fails half way (here in page B's spreading, after pages A and C were written)
// leaves the form's values as they were.
TEST_F(GeTaxForms, AFailureHalfWayLeavesTheFormAsItWas) {
  set(gh, {{"BVR006", "100000"}, {"BVR011", "100000"}});
  set(pages, {{"AVN012", "typed"}, {"CVN024", "1.00"}});
  // A copy by value, taken before the run, so that writes to pages cannot reach it.
  const core::ValueArrays before = pages;
  steps.entlastung = [](core::ValueArrays& arrays, core::ValueArrays&) { arrays.VN(2, 24) = QStringLiteral("5.00"); };
  steps.gemeinden = [](core::ValueArrays& arrays, core::ValueArrays&, bool) {
    // Writes a value before throwing, so the test fails if what a step has already written stays
    // in the form.
    arrays.VR(1, 3) = QStringLiteral("7");
    throw core::Error(core::errc::kInvalidArgument, QStringLiteral("no database"));
  };
  EXPECT_THROW(run(), core::Error);
  // Compares all indexes of the four arrays on each page row, not just the fields the steps
  // touched. lastIndex() is itself a valid index, hence the <=.
  for (int page = 0; page < core::kPageRows; ++page)
    for (const auto& [array, saved] : {std::pair{&pages.VA, &before.VA}, std::pair{&pages.VN, &before.VN},
                                      std::pair{&pages.VR, &before.VR}, std::pair{&pages.VD, &before.VD}})
      for (int i = 0; i <= array->lastIndex(); ++i) EXPECT_EQ((*array)(page, i), (*saved)(page, i)) << page << " " << i;
}

}  // namespace
