// The Basel-Stadt securities and debts lists: column 1's default, the DA-2 and schedule
// totals taken over, the exact and rounded column totals and the debts' differences.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsSheetForms.h"

#include <gtest/gtest.h>

namespace {

// Runs the securities, association securities and debts calculations on a form held in memory and
// compares the fields they write. Each test opens a form, turns its links on, types values,
// optionally stores the record of another sheet, runs the routine and reads the results. The sheet
// keeps its values between runs, so later steps in a test build on earlier ones. That is how
// defaults that apply once and totals that arrive one run late become visible.
class BsLists : public BsSheetFixture {
 protected:
  // The links are turned on before any values are typed, so a test can still switch one off
  // afterwards by setting its field to 0.
  void start(const char* group, const char* code) {
    open(group, code);
    linkAll();
  }
};

// Only a blank column 1 takes column 0: AVN001 becomes 1500.50, while the 0 typed in AVN004 stays
// although AVN003 holds 100. The totals are therefore 1600.5 and 1500.5.
TEST_F(BsLists, SecuritiesColumnOneDefaultsToColumnZeroAndTotalsKeepDecimals) {
  start("WJ0", "WJ");
  set({{"AVN000", "1500.50"}, {"AVN003", "100"}, {"AVN004", "0"}, {"AVN024", "7"}, {"AVN039", "9"}, {"AVN053", "2"},
       {"BVN039", "5"}, {"BVN042", "stale"}});
  // No DA-2 record exists yet, so the old text in BVN042 is cleared.
  run(canton::bs::securities);
  expect({{"AVN001", "1500.50"}, {"AVN004", "0"}, {"AVR000", "1600.5"}, {"AVR001", "1500.5"}, {"AVR003", "7"},
          {"AVN025", "7"}, {"AVR006", "9"}, {"AVR008", "2"}, {"BVN040", "5"}, {"BVN042", ""}, {"BVN043", ""},
          {"AVA005", "3012345-6"}, {"AVA000", "Rheinbord Apparatebau AG"}});

  // Once column 1 holds a value it is no longer taken; DA-2's totals go into row 14 of page B.
  set({{"AVN000", "2000"}, {"BVD002", " 1 "}});
  record("DA2 A", {"300", "200.25", "100"});
  // The switch counts as on despite its blanks. The record's 300 joins the 5 of the row above to
  // give 305.
  run(canton::bs::securities);
  expect({{"AVN001", "1500.50"}, {"AVR000", "2100"}, {"BVN042", "300"}, {"BVN043", "200.25"}, {"BVN044", "100"},
          {"BVR000", "305"}, {"BVR001", "205.25"}, {"BVR002", "100"}});

  set({{"BVD002", "0"}, {"BVN042", "typed"}});
  record("DA2 A", {"1"});
  // With the switch at 0 the record is ignored and the typed text stays.
  run(canton::bs::securities);
  expect({{"BVN042", "typed"}});
}

TEST_F(BsLists, AssociationSecuritiesTakeTheScheduleAndPageBTotals) {
  start("VV0", "VV");
  set({{"AVN002", "10"}, {"AVD004", "0"}, {"AVN051", "2000"}, {"BVD005", ""}, {"BVD006", ""}, {"BVD007", ""}});
  // AVR003 adds AVN051 and AVN052: 2000 and 960 give 2960.
  run(canton::bs::associationSecurities);
  expect({{"AVR001", "10"}, {"AVN052", "960"}, {"AVR003", "2960"}, {"AVR004", "1480"}});

  // Row 16 takes the schedule's hidden totals plus DA-2's; row 15 page B's totals as they
  // stood, which arrive with the following calculation.
  set({{"BVD005", "1000.4"}, {"BVD006", "20"}, {"BVD007", "5"}, {"AVN002", ""}, {"BVN000", "700"}, {"BVN050", "3"},
       {"BVN051", "1"}, {"BVN059", "2"}, {"AVD004", "1"}, {"AVN001", "0.5"}});
  // The record has only two values, so the third column keeps the schedule's 5. In the first,
  // 1000.4 and 0.4 show as 1000, not the 1001 that rounding their exact sum would give.
  record("DA2 A", {"0.4", "30"});
  run(canton::bs::associationSecurities);
  expect({{"AVN048", "1000"}, {"AVN049", "50"}, {"AVN050", "5"}, {"AVN045", ""}, {"BVR000", "700"}, {"BVR002", "3"},
          {"BVR003", "3"}, {"AVR000", "1000"}, {"AVR001", "5"}, {"AVN051", "50.5"}, {"AVN052", "480"},
          {"AVR003", "530.5"}, {"AVR004", "50.5"}});
  // Nothing is typed in between: the 700 that the last run wrote to BVR000 is now read into
  // AVN045, lifting AVR000 from 1000 to 1700.
  run(canton::bs::associationSecurities);
  expect({{"AVN045", "700"}, {"AVN047", "3"}, {"AVR000", "1700"}, {"AVR001", "8"}});
}

// The difference is the later amount less the earlier one. Two equal amounts show 0, but two zeros
// show nothing, just like two blanks.
TEST_F(BsLists, DebtsShowADifferenceOfZeroWhenBothAmountsArePresent) {
  const struct {
    const char* before;
    const char* after;
    const char* shown;
  } cases[] = {{"1000", "1000", "0"}, {"", "", ""}, {"1000", "1500", "500"}, {"1500", "1000", "-500"}, {"0", "0", ""}};
  for (const auto& c : cases) {
    // The form is opened anew for each pair, and the label below names the pair that failed.
    start("SJ0", "SJ");
    set({{"BVN015", c.before}, {"BVN016", c.after}});
    run(canton::bs::debts);
    expect({{"BVR005", c.shown}}, std::string(c.before) + "/" + c.after);
  }
}

// Totals are whole numbers: 1.5 and 1 show as 3. The differences agree across the page: 150 less
// 100 and 5 less 10 give 45, which is also 155 less 110.
TEST_F(BsLists, DebtsTotals) {
  start("SS0", "SS");
  set({{"AVN002", "1.5"}, {"AVN008", "1"}, {"AVN009", "4"}, {"AVN010", "10"}, {"AVN015", "3"}, {"BVN000", "5"},
       {"BVN007", "6"}, {"BVN008", "1"}, {"BVN014", "2"}, {"BVN015", "100"}, {"BVN016", "150"}, {"BVN017", "9"},
       {"BVN033", "10"}, {"BVN034", "5"}, {"BVN035", "1"}});
  run(canton::bs::debts);
  expect({{"AVR000", "3"}, {"AVR001", "4"}, {"AVR002", "10"}, {"AVR003", "3"}, {"BVR000", "5"}, {"BVR001", "6"},
          {"BVR002", "3"}, {"BVR011", "-5"}, {"BVR003", "45"}, {"BVR012", "110"}, {"BVR013", "155"}, {"BVR004", "10"}});
}

}  // namespace
