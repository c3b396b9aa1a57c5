/*
 * Checks the calculations of forms HB and GO against records of other forms that the fixture
 * supplies from memory. A test changes records or the main form's boxes, sets cells, runs the
 * calculation and compares the cells named in expect. Cell names give the page, the array and the
 * index, so BVN047 is amount 47 of page B. The form stays filled between runs within one test, so
 * a second run also shows which old results are cleared.
 */
#include "GrSubFormFixture.h"

#include "canton/gr/GrHoldingForms.h"

namespace {

using canton_testing::FieldValues;

// Form HB and GO beside a real-estate form with three properties in Graubünden, Zurich and
// abroad and their sale gains on sheets H00 to H02.
class GrHoldingForms : public canton_testing::GrSubFormFixture {
 protected:
  void SetUp() override {
    GrSubFormFixture::SetUp();
    QStringList hjA;
    // A property takes six items with its canton code first. The blanks around AU check that the
    // code is recognised without them.
    for (const char* code : {"GR", "ZH", " AU "}) hjA << QLatin1String(code) << QString() << QString() << QString()
                                                       << QString() << QString();
    // Sale sheet H00 belongs to the first property, H01 to the second and H02 to the third, so the
    // gains of 10000, 20000 and 5000 fall to Graubünden, Zurich and abroad.
    records[QStringLiteral("HJ0 A")] = record(hjA);
    records[QStringLiteral("H00 A")] = record({"10000"});
    records[QStringLiteral("H01 A")] = record({"20000"});
    records[QStringLiteral("H02 A")] = record({"5000"});
    records[QStringLiteral("HJ0 B")] = record({"1", "200", "300", "400"});
  }
  void runHB() { canton::gr::KalkHBOn(form, gh, inputs()); }

  // The main form is handed to KalkHBOn separately from the form being calculated, so a test can
  // tick its boxes without touching the cells of HB.
  core::ValueArrays gh = core::ValueStore().mainForm;
};

TEST_F(GrHoldingForms, TheMainReturnsBoxesChooseThePageThatTakesTheRealEstate) {
  gh.VA(3, 12) = QStringLiteral("ü");
  runHB();
  // Page A adds gain and income by canton: 10000 + 200 = 10200 and 20000 + 300 = 20300. The
  // foreign amounts 5000 and 400 do not appear on page B in this case.
  expect({{"AVN001", "10000"}, {"AVN012", "20000"}, {"AVN000", "200"}, {"AVN011", "300"}, {"AVN024", "10200"},
          {"AVN025", "20300"}, {"AVN008", "10200"}, {"AVA020", ""}, {"BVN047", ""}, {"BVN069", ""}, {"BVN003", ""},
          {"BVN046", ""}, {"BVN002", ""}});

  gh.VA(3, 12).clear();
  gh.VA(3, 13) = QStringLiteral("ü");
  runHB();
  // The same form now moves to page B, and the page A cells filled by the first run must be
  // emptied, or the real estate would stand on both pages.
  expect({{"AVN001", ""}, {"AVN012", ""}, {"AVN000", ""}, {"AVA020", "ü"}, {"BVN047", "10000"}, {"BVN069", "20000"},
          {"BVN003", "5000"}, {"BVN046", "200"}, {"BVN068", "300"}, {"BVN002", "400"}});
  // A ticked second option keeps the first unticked.
  set({{"AVA020", ""}, {"AVA021", "ü"}});
  runHB();
  expect({{"AVA020", ""}});
}

TEST_F(GrHoldingForms, PageBColumnsRowTotalsAndShares) {
  set({{"BVN000", "1000"}, {"BVN001", "-200"}, {"BVN022", "77"}, {"BVN023", "500"}, {"BVN024", "3000"},
       {"BVN044", "2000"}, {"BVN066", "1000"}, {"BVN076", "200"}, {"BVN086", "50"}, {"BVR032", "9"},
       {"BVN095", "10"}, {"BVN088", "5"}, {"BVN090", "1"}, {"BVR049", "1"}});
  runHB();
  // The total runs 1000 + 77 + 2000 + 1000 = 4077, less 300 is 3777, plus 3000 is 6777, less 200
  // is 6577. That last figure is the base of the shares: 800 / 6577 gives 12.164 and 3009 / 6577
  // gives 45.750. The 1 entered in BVN090 and BVR049 is cleared by the run.
  expect({{"BVR027", "800"}, {"BVR028", "800"}, {"BVR029", "800"}, {"BVR032", "9"}, {"BVR033", "3009"},
          {"BVR034", "3009"}, {"BVR037", "2000"}, {"BVR039", "2000"}, {"BVR042", "1000"}, {"BVR043", "1000"},
          {"BVR044", "800"}, {"BVR046", "750"}, {"BVR000", "4077"}, {"BVR001", "300"}, {"BVR002", "3777"},
          {"BVR003", "3000"}, {"BVR011", "6777"}, {"BVR012", "200"}, {"BVR022", "6577"}, {"BVR024", "50"},
          {"BVR026", "6527"}, {"BVR030", "12.164"}, {"BVR035", "45.750"}, {"BVR040", "30.409"},
          {"BVR045", "12.164"}, {"BVR041", "2000"}, {"BVR047", "80"}, {"BVN096", "2080"}, {"BVR048", "2075"}, {"BVN097", "750"},
          {"BVN090", ""}, {"BVR049", ""}});
  // Without a result the shares stay empty.
  set({{"BVN000", ""}, {"BVN001", ""}, {"BVN022", ""}, {"BVN023", ""}, {"BVN024", ""}, {"BVN044", ""},
       {"BVN066", ""}, {"BVN076", ""}, {"BVN086", ""}});
  runHB();
  // An empty base must not be divided by; the shares are emptied, so those of the run before do
  // not remain.
  expect({{"BVR022", ""}, {"BVR030", ""}, {"BVR035", ""}, {"BVR040", ""}, {"BVR045", ""}});
  // A share is rounded once to three decimals: 12.34549 % gives 12.345.
  set({{"BVN000", "1234549"}, {"BVN022", "8765451"}});
  runHB();
  // Rounding first to four decimals would give 12.3455 and then 12.346, so 12.345 proves the
  // single step.
  expect({{"BVR029", "1234549"}, {"BVR022", "10000000"}, {"BVR030", "12.345"}});
}

TEST_F(GrHoldingForms, PercentagesOfPageAHaveThreeDecimals) {
  set({{"AVN019", "3"}, {"AVN020", "1"}, {"AVN022", "2"}});
  runHB();
  expect({{"AVN021", "33.333"}, {"AVN023", "66.667"}});
  set({{"AVN019", ""}});
  runHB();
  // AVN019 is the base of both percentages; once it is empty they are emptied too.
  expect({{"AVN021", ""}, {"AVN023", ""}});
}

TEST_F(GrHoldingForms, TheAuxiliaryFormSumsTheFirstTenSaleSheetsOnly) {
  // Sheet H12 lies beyond the first ten, so its 99999 must be missing from AVN010: 10000 + 20000 +
  // 5000 = 35000.
  records[QStringLiteral("H12 A")] = record({"99999"});
  records[QStringLiteral("HJ0 A")] = recordWith(62, QStringLiteral("400000"));
  records[QStringLiteral("WJV A")] = record({"", "70000", "1500"});
  records[QStringLiteral("SJV A")] = record({"50000", "800"});
  records[QStringLiteral("SJV B")] = record({"20000", "200", "3000"});
  set({{"AVN000", "10000"}, {"AVN015", "2000"}, {"BVN013", "1000"}});
  canton::gr::KalkGOOn(form, inputs());
  // Income is 10000 + 1 + 35000 + 1500 = 46501; the interest of 800 + 200 and the entered 2000
  // make 3000, which leaves 43501. Assets of 400000 + 70000 less debts of 50000 + 20000 + 3000 +
  // 1000 leave 396000.
  expect({{"AVN009", "1"}, {"AVN010", "35000"}, {"AVN011", "1500"}, {"AVN024", "1000"}, {"AVR000", "46501"},
          {"AVN027", "3000"}, {"AVR001", "43501"}, {"BVN000", "400000"}, {"BVN004", "70000"}, {"BVN009", "50000"},
          {"BVN010", "20000"}, {"BVN011", "3000"}, {"BVR000", "470000"}, {"BVN016", "74000"}, {"BVR001", "396000"},
          {"AVA008", "Chur"}, {"AVA009", "CH-350"}, {"AVA011", "Loestrasse 3, 7000 Chur"}});
}

}  // namespace
