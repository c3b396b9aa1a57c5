/*
 * Checks the real-estate yields (HJ) and the sheet for the sale of a property (HV). The yield
 * tests type amounts for three properties and compare the net results and their split by canton.
 * The sale tests take the property from a tab-separated list through the sheet's number, and the
 * code in that list decides which column receives the result.
 */
#include "tests/canton/GrSheetFormsFixture.h"

namespace {

using canton::gr::KalkHJOn;
using canton::gr::KalkHVOn;

class GrRealEstate : public GrSheetForms {
 protected:
  // Properties "GR", "ZH" and "AU" with their yields and costs on page B.
  void threeProperties() {
    // The blanks around "GR" are intended: the property must still count as lying in the canton.
    sheet("HJ", "HJ0");
    set({{"AVA003", " GR "}, {"AVA014", "ZH"}, {"AVA025", "AU"},
         {"BVN000", "20000"}, {"BVN001", "5000"}, {"BVN002", "1000"}, {"BVN003", "500"},
         {"BVN005", "10000"}, {"BVN006", "2000"},
         {"BVN010", "6000"}, {"BVN011", "1000"}});
  }
  void runHJ() { KalkHJOn(form, inputs(), cx); }
  void runHV() { KalkHVOn(form, inputs(), cx); }
};

// The results are 20000 - 5000 - 1000 - 500 = 13500, 8000 and 5000. A cooperative gets the split,
// where "AU" belongs to neither part, and a corporation gets the total of 26500 with "AU"
// included. The typed 1 and 2 show that the split is emptied when it does not apply.
TEST_F(GrRealEstate, EachPropertyResultAndTheCantonSplits) {
  struct Case {
    bool corporation;
    bool cooperation;
    const char* inGrisons;
    const char* otherCantons;
    const char* total;
  };
  for (const Case& c : {Case{true, true, "13500", "8000", "26500"}, Case{false, true, "13500", "8000", ""},
                        Case{true, false, "", "", "26500"}}) {
    threeProperties();
    set({{"BVN050", "1"}, {"BVN051", "2"}});
    cx.corporation = c.corporation;
    cx.cooperation = c.cooperation;
    runHJ();
    expect({{"BVN004", "13500"}, {"BVN009", "8000"}, {"BVN014", "5000"}, {"BVN050", c.inGrisons},
            {"BVN051", c.otherCantons}, {"BVN052", c.total}});
  }
}

TEST_F(GrRealEstate, SwitchedOffFieldsKeepWhatTheUserTyped) {
  threeProperties();
  cx.cooperation = true;
  set({{"BVD001", "0"}, {"BVD002", "0"}, {"BVD003", "0"}, {"BVN050", "1"}, {"BVN051", "2"}, {"BVN052", "3"}});
  runHJ();
  expect({{"BVN050", "1"}, {"BVN051", "2"}, {"BVN052", "3"}});
}

// Even fields go to AVR000 and odd ones to AVR001. 100 + 200 + 0.6 = 300.6 is rounded to 301, and
// "abc" counts as 0.
TEST_F(GrRealEstate, PageASumsEveryOtherField) {
  threeProperties();
  set({{"AVN000", "100"}, {"AVN001", "10"}, {"AVN002", "200"}, {"AVN018", "0.6"}, {"AVN019", "abc"}});
  runHJ();
  expect({{"AVR000", "301"}, {"AVR001", "10"}});
}

class GrPropertySale : public GrRealEstate {
 protected:
  void SetUp() override {
    GrRealEstate::SetUp();
    for (int line = 1; line <= 5; ++line)
      properties << QStringLiteral("%1\tPlot %1\tStreet %1\tKind %1\tPlace %1\tx\tUse %1\tx\tx\tx\t01").arg(line);
    sheet("HV", "H03");
    set({{"AVN000", "300000"}, {"AVN001", "20000"}, {"AVN002", "200000"}, {"AVN004", "10000"}, {"AVN005", "5000"},
         {"AVA012", "15.6.2014"}});
  }
};

// 300000 + 20000 - 200000 = 120000. With code 01 the result is 110000 and the deduction of 2400
// leaves 107600.
TEST_F(GrPropertySale, TheSheetShowsItsPropertyAndTheGainWithTheDefaultDeduction) {
  runHV();
  expect({{"AVA003", "4"}, {"AVA004", "Use 4"}, {"AVA005", "01"}, {"AVA006", "Place 4"}, {"AVA007", "Kind 4"},
          {"AVA008", "Street 4"}, {"AVA014", "Plot 4"}, {"AVA012", "15.06.2014"}, {"AVA010", "ü"},
          {"AVN003", "120000"}, {"AVN006", "15000"}, {"AVN007", "110000"}, {"AVN008", ""}, {"AVN009", "2400"},
          {"AVN010", "107600"}, {"AVN011", ""}});
}

TEST_F(GrPropertySale, CodeZeroZeroMovesTheResultsToTheSecondColumn) {
  // Index 3 is the line that sheet H03 shows. With code 00 the whole 15000 of AVN006 comes off, so
  // 120000 becomes 105000, and less 2400 it is 102600. The typed 9s prove that the first column is
  // emptied.
  properties[3].replace(QStringLiteral("\t01"), QStringLiteral("\t00"));
  set({{"AVN007", "9"}, {"AVN010", "9"}});
  runHV();
  expect({{"AVA005", "00"}, {"AVN007", ""}, {"AVN008", "105000"}, {"AVN010", ""}, {"AVN011", "102600"}});
}

TEST_F(GrPropertySale, TheOtherOptionSwitchesTheDeductionOff) {
  set({{"AVA009", "ü"}, {"AVN009", "5"}});
  runHV();
  expect({{"AVA010", ""}, {"AVN009", ""}, {"AVN010", "110000"}});
}

// The first run fills the property cells, so that the second has something to clear. The sheet
// number stays, the default option is not ticked again, and without a code the result stays in the
// first column.
TEST_F(GrPropertySale, AnUnreadableSaleDateClearsItAndThePropertyCells) {
  runHV();
  set({{"AVA012", "31.02.2014"}, {"AVA010", ""}});
  runHV();
  expect({{"AVA012", ""}, {"AVA003", "4"}, {"AVA004", ""}, {"AVA005", ""}, {"AVA014", ""}, {"AVA010", ""},
          {"AVN009", ""}, {"AVN007", "110000"}});
}

// H19 asks for property 20 while the list has five lines; the missing line gives empty cells and
// no error.
TEST_F(GrPropertySale, APropertyWithoutAnEntryGetsEmptyCells) {
  sheet("HV", "H19");
  runHV();
  expect({{"AVA003", "20"}, {"AVA004", ""}, {"AVA014", ""}});
}

// A successful run would write both cells compared here, so their old values show that the error
// comes before these results reach the form.
TEST_F(GrPropertySale, AnAmountTooLargeLeavesTheSheetAsItWas) {
  set({{"AVN001", "99999999999999999999999"}});
  const core::ValueArrays before = form;
  EXPECT_ANY_THROW(runHV());
  EXPECT_EQ(form.VA(0, 3), before.VA(0, 3));
  EXPECT_EQ(form.VN(0, 3), before.VN(0, 3));
}

}  // namespace
