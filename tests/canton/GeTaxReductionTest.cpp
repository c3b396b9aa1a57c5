/*
 * Checks the calculation of page C alone, with the page A fields it reads put in by hand instead
 * of being calculated first. reset() builds that starting state, a test changes single fields or
 * inputs, and run() passes everything to KalkIBCOn, which writes its results into the same pages.
 * The profit figures of the seat company are shared as kProfit, while the other tests state only
 * what differs from it.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeTaxReduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using canton_testing::record;

// Page C of IB with its links following the calculation and the seat municipality 6691 at the
// sample multiplier 50.
class GeTaxReduction : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    // Stands outside reset() because the multipliers are an input and not a page value: it stays
    // in place for each of the variants.
    multipliers.insert(QStringLiteral("6691"), QStringLiteral("50"));
    reset();
  }
  void reset() {
    pages = core::ValueStore().pages;
    gh = core::ValueStore().mainForm;
    presetAlways(pages.VD, 2, 1, 9);
    set(pages, {{"AVA007", "6691"}, {"AVA008", "Valmont-sur-Rhône"}, {"AVN030", "360"}});
    set(gh, {{"BVR006", "100000"}, {"BVN051", "100000"}, {"CVN037", "500000"}});
  }
  void run(bool repartition = false) { canton::ge::KalkIBCOn(pages, gh, inputs(), repartition); }
};

// Traced from a profit of 100000: 10 % is 10000, 88.5 % of that is 8850, together 18850. Of the
// 10000, 80 % is 8000, and the multiplier 50 makes 4000 of it. With 870 the communal part is 4870,
// and the sum is 23720.
const FieldValues kProfit{{"CVN024", "10000.00"}, {"CVN025", "8850.00"}, {"CVR000", "18850"}, {"CVN006", "8000.00"},
                          {"CVN027", "4000.00"},  {"CVN007", "2000"},    {"CVN028", "870.00"}, {"CVR001", "4870"},
                          {"CVR002", "23720"}};

TEST_F(GeTaxReduction, CompanyProfitAndCapitalTaxesOfTheSeat) {
  run();
  expectTexts(pages, kProfit);
  expectTexts(pages, {{"CVA007", "6691"}, {"CVA010", "Valmont-sur-Rhône"}, {"CVN013", "360"}, {"CVN000", "100000"},
                      {"CVN014", "10"}, {"CVN019", "0.18"}, {"CVN020", "77.5"}, {"CVN021", "1"}, {"CVN029", "900.00"},
                      {"CVN030", "697.50"}, {"CVR003", "1597.5"}, {"CVN017", "50"}, {"CVN022", "50"},
                      {"CVN011", "720.00"}, {"CVN032", "360.00"}, {"CVN012", "180"}, {"CVN033", "78.30"},
                      {"CVR004", "438.3"}, {"CVR005", "2035.8"}, {"CVR006", "25755.8"}});
}

// Each case changes one condition of the capital tax. The profit taxes are checked after each of
// them, since none may move.
TEST_F(GeTaxReduction, VariantsOfTheCapitalTax) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    FieldValues expected;
  };
  const std::vector<Case> cases = {
      {"180 days", [this] { set(pages, {{"AVN030", "180"}}); },
       {{"CVN029", "450.00"}, {"CVN030", "348.75"}, {"CVR005", "1017.90"}}},
      {"no days", [this] { set(pages, {{"AVN030", ""}}); },
       {{"CVN029", ""}, {"CVN030", ""}, {"CVR003", ""}, {"CVN011", ""}}},
      {"recent company", [this] { set(gh, {{"AVA049", "ü"}}); },
       {{"CVN020", "0"}, {"CVN021", "0"}, {"CVN030", ""}, {"CVR003", "900"}}},
      {"figure cleared", [this] {
         // The "0" in the link keeps the typed CVN000. A blank there counts as no profit and
         // brings the rate 0.2, whereas a typed 0 in the next case keeps 0.18.
         pages.VD(2, 1) = QStringLiteral("0");
         set(pages, {{"CVN000", " "}, {"CVN001", "100000"}});
       },
       {{"CVN019", "0.2"}, {"CVN029", "1000.00"}}},
      {"figure zero", [this] {
         pages.VD(2, 1) = QStringLiteral("0");
         set(pages, {{"CVN000", "0"}, {"CVN001", "100000"}});
       },
       {{"CVN019", "0.18"}}},
      {"unknown municipality", [this] { set(pages, {{"AVA007", "9999"}}); },
       {{"CVN017", ""}, {"CVN027", ""}, {"CVN006", "8000.00"}, {"CVR001", "870"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Must come before prepare(): it clears pages and main form, so neither a case's own changes
    // nor the results of the previous run carry over.
    reset();
    k.prepare();
    run();
    expectAmounts(pages, k.expected);
    expectTexts(pages, {{"CVN024", "10000.00"}, {"CVN025", "8850.00"}});
  }
}

TEST_F(GeTaxReduction, TheAllocationTakesTheCommunalFiguresOfPageD) {
  set(pages, {{"DVR002", "7000"}, {"DVR003", "3100"}, {"DVR006", "700"}, {"DVR007", "300"}});
  // The communal amounts come from page D instead of a multiplier, and the remainders follow from
  // them: 10000 - 7000 = 3000 and 900 - 700 = 200.
  run(true);
  expectTexts(pages, {{"CVN017", ""}, {"CVN022", ""}, {"CVN006", "7000"}, {"CVN027", "3100"}, {"CVN007", "3000"},
                      {"CVN011", "700"}, {"CVN032", "300"}, {"CVN012", "200"}});
}

TEST_F(GeTaxReduction, AssociationsAreTaxedByTheScales) {
  kapital = false;
  records.insert(QStringLiteral("VES B"),
                 record({"50000", "", "", "", "", "", "", "", "", "", "", "50000", "100000", "", "", "", "", "", "",
                         "100000"}));
  set(pages, {{"AVN003", "100000"}, {"CVN014", "x"}, {"CVN019", "x"}});
  // The rates are derived backwards from the scale's tax and replace the "x" texts: 2725 on 50000
  // is 5.45 %, and 87.50 on 100000 is 0.0875 %, shown as 0.09.
  run();
  expectTexts(pages, {{"CVN000", "50000"}, {"CVN001", "50000"}, {"CVN002", "100000"}, {"CVN024", "2725.00"},
                      {"CVN014", "5.45"}, {"CVN025", "2411.65"}, {"CVR000", "5136.65"}, {"CVN029", "87.50"},
                      {"CVN019", "0.09"}, {"CVN030", "67.80"}, {"CVR003", "155.3"}});
}

}  // namespace
