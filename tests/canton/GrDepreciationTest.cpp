/*
 * Runs the calculation canton::gr::KalkAAOn on typed values and compares the fields it fills. One
 * test computes the same entries as form AA and as supplementary sheet AR, the other with two
 * switches off. Each pass chooses the sheet, sets the entries, calls run() and checks last.
 */
#include "tests/canton/GrSheetFormsFixture.h"

namespace {

class GrDepreciation : public GrSheetForms {
 protected:
  void fillBothPages() {
    set({{"AVN005", "100000"}, {"AVN006", "10000"}, {"AVN007", "15000"}, {"AVN031", "4000"}, {"AVN037", "1000"},
         {"AVN043", "500"}, {"AVN067", "2000"},
         {"BVN000", "8000"}, {"BVN002", "6000"}, {"BVN008", "100"}, {"BVN012", "50"}, {"BVN013", "3000"},
         {"BVN019", "500"}, {"BVN025", "1500"}, {"BVR000", "77"}});
  }
  void run() { canton::gr::KalkAAOn(form, inputs(), cx); }
};

TEST_F(GrDepreciation, TheFormComputesBothPagesAndASupplementarySheetOnlyPageA) {
  // The figures chain: 100000 - 10000 - 15000 = 75000 in AVN009; 4500 - 90000 = -85500; less 2000
  // gives -87500; plus 75000 gives -12500.
  const FieldValues pageA{{"AVA003", "01.01.2014"}, {"AVA004", "31.12.2014"}, {"AVN008", "25.00"},
                          {"AVN009", "75000"}, {"AVN049", "4500"}, {"AVN055", "90000"}, {"AVN061", "-85500"},
                          {"AVN073", "-2.34"}, {"AVN079", "-87500"}, {"AVN085", "75000"}, {"AVN091", "-12500"}};
  master["BeginnGJahr"] = "01.01.2014";
  master["EndeGJahr"] = "31.12.2014";
  sheet("AA", "AAA");
  fillBothPages();
  run();
  expect(pageA);
  expect({{"BVN004", "2000"}, {"BVN006", "25.000"}, {"BVR000", "150"}, {"BVR002", "2000"}, {"BVR001", "2000"}});

  // Empties the fields, so that no page B result of the first pass is left for the checks below.
  form = core::ValueStore().pages;
  SetUp();
  sheet("AR", "A00");
  fillBothPages();
  run();
  expect(pageA);
  // The typed 77 stays in BVR000, where the AA pass put 100 + 50 = 150.
  expect({{"BVN004", ""}, {"BVN006", ""}, {"BVR000", "77"}, {"BVR002", ""}, {"BVR001", ""}});
}

TEST_F(GrDepreciation, SwitchedOffColumnsKeepTheirTypedValues) {
  sheet("AA", "AAA");
  fillBothPages();
  set({{"AVD001", "0"}, {"AVD003", "0"}, {"AVN008", "12.5"}, {"AVN009", "1"}, {"AVN055", "2"}, {"AVN085", "3"}});
  run();
  // AVN061 is still computed, from the typed AVN055: 4500 - 2 = 4498.
  expect({{"AVN008", "12.5"}, {"AVN009", "1"}, {"AVN055", "2"}, {"AVN085", "3"}, {"AVN061", "4498"}});
}

}  // namespace
