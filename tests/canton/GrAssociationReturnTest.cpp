/*
 * Runs the association calculation and the out-of-canton calculation directly on the value arrays.
 * The fixture supplies the arrays in form, the inputs and the records handed over by other forms;
 * a test types amounts, runs a calculation and compares the fields. A key such as CVN010 names
 * page C, array VN, index 10, which is form.VN(2, 10). Results stay in form from one run to the
 * next, so a test that needs a clean start restores a copy.
 */
#include "GrSubFormFixture.h"

#include "canton/gr/GrAssociationReturn.h"
#include "core/Error.h"

namespace {

using canton_testing::FieldValues;

class GrAssociationReturn : public canton_testing::GrSubFormFixture {
 protected:
  // Results are written into form; the returned string is the place, which the page B test expects
  // to be Chur. The one case that passes true also ticks DVA013 and gets its amounts from the GOS
  // records.
  QString runVE(bool corporation = false) { return canton::gr::KalkVEOn(form, inputs(), corporation); }
};

// A field missing from expected is not compared, while an empty string there demands an empty
// field.
struct Case {
  const char* name;
  bool corporation;
  FieldValues typed;
  FieldValues expected;
};

TEST_F(GrAssociationReturn, ProfitAndCapitalOfTheAssociationReturn) {
  records[QStringLiteral("GOS A")] = record({"45000"});
  records[QStringLiteral("GOS B")] = record({"300000"});
  // The first item is taken off the second: WJV A gives 50000 - 20000 = 30000 in CVN002, and HJ0
  // A, with 70000 appended behind the 10000, gives 60000 in CVN003. Together they make 90000 in
  // CVR000 and, less 43300, 46700 in CVR001.
  records[QStringLiteral("WJV A")] = record({"20000", "50000"});
  records[QStringLiteral("HJ0 A")] = recordWith(61, QStringLiteral("10000")).chopped(1) + QChar(0xFF) +
                                     QStringLiteral("70000") + QChar(0xFF);
  const Case cases[] = {
      {"a corporation: status 07 and its amounts from form GO", true, {{"DVA013", "ü"}},
       {{"AVD004", "07"}, {"BVN000", "45000"}, {"CVN000", "300000"}, {"CVN013", ""}, {"CVN015", ""},
        {"CVR000", "300000"}, {"CVR001", "256700"}}},
      {"an association: status by block 1, capital from WJ and HJ", false, {},
       {{"AVD004", "01"}, {"BVN000", ""}, {"CVN000", ""}, {"CVN013", "50000"}, {"CVN014", "20000"},
        {"CVN002", "30000"}, {"CVN015", "70000"}, {"CVN016", "10000"}, {"CVN003", "60000"},
        {"CVR000", "90000"}, {"CVR001", "46700"}}},
  };
  // Restarting from this copy keeps the tick in DVA013 and the corporation's amounts out of the
  // association case.
  const core::ValueArrays start = form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form = start;
    set(c.typed);
    runVE(c.corporation);
    expect(c.expected);
  }
}

// The fixed amount is 43300 and there is no floor at zero: 30000 - 43300 = -13300, less 1000 is
// -14300, less 700 is -15000. With nothing typed CVR000 stays empty, yet CVR001 still shows
// -43300.
TEST_F(GrAssociationReturn, TheCapitalLessTheFixedAmountMayBeNegative) {
  set({{"CVD002", "0"}, {"CVD003", "0"}});
  const Case cases[] = {
      {"100000 typed", false, {{"CVN010", "100000"}, {"CVN006", ""}},
       {{"CVN001", "100000"}, {"CVR000", "100000"}, {"CVR001", "56700"}, {"CVR002", "56700"}}},
      {"with a deduction", false, {{"CVN010", "100000"}, {"CVN006", "1000"}},
       {{"CVR001", "56700"}, {"CVR002", "55700"}}},
      {"below the fixed amount", false, {{"CVN010", "30000"}, {"CVN006", "1000"}, {"CVN007", "700"}},
       {{"CVR000", "30000"}, {"CVR001", "-13300"}, {"CVR002", "-14300"}, {"CVR003", "-15000"}}},
      {"nothing typed", false, {{"CVN010", ""}, {"CVN006", ""}, {"CVN007", ""}},
       {{"CVR000", ""}, {"CVR001", "-43300"}}},
  };
  // The form is not restored between these cases, so the last one has to blank all three amounts
  // itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set(c.typed);
    runVE();
    expect(c.expected);
  }
}

// 80000 - 30000 puts 50000 into BVR009, BVN012 and BVN013. A difference of -20000 is shown in
// BVR009 only. With BVD007 at 0 the typed 5 and 7 must survive the run.
TEST_F(GrAssociationReturn, PageBCopiesColumnsAndFillsTheDifferenceFromItsOwnSwitch) {
  const Case cases[] = {
      {"a positive difference fills the first column only from B.VD007", false,
       {{"BVN030", "80000"}, {"BVN032", "30000"}},
       {{"BVR009", "50000"}, {"BVN012", "50000"}, {"BVN031", "80000"}, {"BVN033", "30000"}, {"BVR010", "50000"},
        {"BVN013", "50000"}, {"BVR004", "50000"}}},
      {"a negative difference leaves B.VN012 empty", false, {{"BVN030", "10000"}, {"BVN032", "30000"}},
       {{"BVR009", "-20000"}, {"BVN012", ""}, {"BVN013", ""}}},
      {"B.VD007 off copies nothing", false,
       {{"BVD007", "0"}, {"BVN030", "80000"}, {"BVN032", "30000"}, {"BVN012", "5"}, {"BVN013", "7"}},
       {{"BVN012", "5"}, {"BVN013", "7"}}},
  };
  const core::ValueArrays start = form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form = start;
    set(c.typed);
    runVE();
    expect(c.expected);
  }
  // The profit: income rows, the typed amount of row 2 cleared, the result with the holding figures.
  form = start;
  set({{"BVN000", "100000"}, {"BVN002", "999"}, {"BVN004", "20000"}, {"BVN010", "5000"}, {"BVN016", "300"},
       {"BVN017", "200"}, {"AVA044", "01.07.2014"}, {"AVA045", "31.12.2014"}, {"DVA039", "Chur"}});
  // Income is 100000 + 20000 = 120000; 5000 plus the holding figures 300 + 200 gives 5500 to take
  // off, leaving 114500 in BVR006. BVN029 is 180 for July to December: six months of 30 days, not
  // the 184 calendar days.
  const QString place = runVE();
  expect({{"BVN001", "100000"}, {"BVN002", ""}, {"BVN005", "20000"}, {"BVN014", "500"}, {"BVR000", "20000"},
          {"BVR002", "120000"}, {"BVN015", "500"}, {"BVR004", "5500"}, {"BVR006", "114500"},
          {"BVR007", "114500"}, {"BVN021", "114500"}, {"BVN020", "114500"}, {"BVR008", "114500"}, {"BVN025", "114500"},
          {"BVN029", "180"}, {"BVN028", ""}, {"BVA008", "Loestrasse 3, 7000 Chur"}, {"CVA013", "Loestrasse 3, 7000 Chur"},
          {"DVA040", "Loestrasse 3, 7000 Chur"}});
  EXPECT_EQ(place, QStringLiteral("Chur"));

  // The typed amounts behind 114500 stay in form from here on. A tick in DVA012 replaces the
  // computed figures by items 1 and 5 of HBL A, a tick in DVA013 by items 1 and 2 of HBL B, and
  // BVN026 must be emptied when the tick moves.
  records[QStringLiteral("HBL A")] = record({"70000", "", "", "", "90000"});
  records[QStringLiteral("HBL B")] = record({"30000", "40000"});
  set({{"DVA012", "ü"}});
  runVE();
  expect({{"AVD004", "03"}, {"BVN020", "70000"}, {"BVR006", "90000"}, {"BVN025", ""}, {"BVN026", "70000"}});
  set({{"DVA012", ""}, {"DVA013", "ü"}});
  runVE();
  expect({{"BVN020", "30000"}, {"BVR006", "40000"}, {"BVN026", ""}, {"BVN027", "30000"}});
  // A status field that is neither blank nor ticked takes nothing from either page of HB.
  set({{"DVA012", "x"}, {"DVA013", ""}});
  runVE();
  // The result is the computed 114500 again, but BVN025 stays empty, although it held that amount
  // while both status fields were blank.
  expect({{"BVR006", "114500"}, {"BVN025", ""}, {"BVN026", ""}, {"BVN027", ""}});
}

TEST_F(GrAssociationReturn, AnUnreadableDateStaysOnTheAssociationReturnAndIsClearedOnTheOutOfCantonReturn) {
  set({{"AVA044", "Anfang Juli"}, {"AVA045", "31122014"}});
  runVE();
  expect({{"AVA044", "Anfang Juli"}, {"AVA045", "31.12.2014"}});

  // Blank arrays keep the association run's values out of the second calculation.
  form = core::ValueStore().pages;
  for (int i = 0; i <= form.VD.lastIndex(); ++i) form.VD(0, i) = QStringLiteral("1");
  set({{"AVA011", "Anfang Juli"}, {"AVA012", "1.1.14"}});
  canton::gr::KalkG3On(form, inputs());
  expect({{"AVA011", ""}, {"AVA012", "01.01.2014"}});
}

TEST_F(GrAssociationReturn, TheOutOfCantonBlocksUseTheirOwnIndexes) {
  canton::gr::KalkG3On(form, inputs());
  expect({{"AVA050", "Steueramt der Stadt Chur"}, {"AVA051", "7001 Chur"}, {"AVA001", "Verein"},
          {"AVA003", "Loestrasse 3"}, {"AVA052", ""}, {"AVA046", "70-1234-5"}, {"AVA047", "Verein Alpenrose"},
          {"AVA048", "GKB Chur"}, {"AVA013", "Treuhand Rhein Anna"}, {"AVA014", "Quaderstrasse 5"},
          {"AVA015", "7001 Chur"}, {"AVA017", "081 250 10 10"}, {"AVA016", "anna@rhein.ch"},
          {"BVA000", "Chur"}, {"BVA001", "CH-350"}, {"BVA030", "Loestrasse 3, 7000 Chur"}});
  // With the test field filled the return goes to the representative.
  set({{"AVA055", "x"}});
  // The second run works on the same form, so it must replace Verein in AVA001 and fill AVA052,
  // which the first run left empty.
  canton::gr::KalkG3On(form, inputs());
  expect({{"AVA001", "Treuhand Rhein"}, {"AVA052", "Verein Verein Alpenrose"}, {"AVA053", "Loestrasse 3"},
          {"AVA054", "7000 Chur"}});
}

// The typed amount exceeds even a signed 64-bit integer, about 9.2e18. The valid 100 in CVN010 is
// the probe: had page C been written before the error, CVR000 would no longer be empty.
TEST_F(GrAssociationReturn, AnAmountTooLargeLeavesTheArraysAsTheyWere) {
  set({{"BVN000", "99999999999999999999"}, {"CVN010", "100"}});
  const core::ValueArrays before = form;
  EXPECT_THROW(runVE(), core::Error);
  EXPECT_EQ(form.VN(2, 10), before.VN(2, 10));
  EXPECT_TRUE(form.VR(2, 0).isEmpty());
}

}  // namespace
