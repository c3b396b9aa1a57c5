// The smaller forms: the edge cases of the split of profit, the depreciation and value
// adjustments, the lists' totals and the summary of the salary certificates.
#include "tests/canton/ShSheetFixture.h"

#include <gtest/gtest.h>

namespace {

using Routine = void (*)(core::ValueArrays&, const canton::SheetInputs&);

class ShSmallSheets : public ShSheetFixture {};

TEST_F(ShSmallSheets, TheEdgeCasesOfEachForm) {
  // Expected values are compared as text, so they fix each form's decimals as well: 33.333 in the
  // split, 33.3 in the depreciation, 75.00 in the value adjustments. A result of zero is expected
  // as an empty field: 400 less 400 leaves AVR000 of AR empty. In the case with flags the shares
  // are 1 and 3 of 4, so the difference of 800 - 1000 = -200 splits into -50 and -150.
  const struct {
    const char* name;
    const char* group;
    const char* code;
    Routine routine;
    // Only the fields named in a case are checked. A value given here and expected empty, such as
    // the two percentages without a total, shows that the routine clears a stale entry instead of
    // leaving it.
    FieldValues given;
    FieldValues expected;
  } cases[] = {
      {"split without total", "MVA", "MV", canton::sh::KalkFormMVOn, {{"AVN012", "1"}, {"AVN013", "1"}},
       {{"AVN009", ""}, {"AVN012", ""}, {"AVN013", ""}, {"AVA000", "CHE-222.333.444"}}},
      {"split all in the first part", "MVA", "MV", canton::sh::KalkFormMVOn, {{"AVN001", "50"}, {"AVN011", "9"}},
       {{"AVN009", "50"}, {"AVN010", "50"}, {"AVN012", "100.000"}, {"AVN013", ""}}},
      {"split in thirds", "MVA", "MV", canton::sh::KalkFormMVOn, {{"AVN001", "1"}, {"AVN002", "2"}},
       {{"AVN009", "3"}, {"AVN012", "33.333"}, {"AVN013", "66.667"}}},
      {"split of a loss", "MVA", "MV", canton::sh::KalkFormMVOn,
       {{"AVN014", "100"}, {"AVN016", "300"}, {"AVD003", "0"}, {"AVN041", "typed"}},
       {{"AVN021", "-200"}, {"AVN023", "-200"}, {"AVN030", ""}, {"AVN041", "typed"}}},
      {"split with its flags", "MVA", "MV", canton::sh::KalkFormMVOn,
       {{"AVN001", "1"}, {"AVN002", "3"}, {"AVN014", "1000"}, {"AVN031", "800"}, {"AVN044", "5"}, {"AVN037", "10"},
        {"AVD001", "1"}, {"AVD002", "1"}, {"AVD003", "1"}, {"AVD005", "1"}, {"AVD006", "1"}, {"AVD007", "1"}},
       {{"AVN030", "1000"}, {"AVN033", "1000"}, {"AVN034", "-200"}, {"AVN035", "-50"}, {"AVN036", "-150"},
        {"AVN039", "-5"}, {"AVN040", "845"}, {"AVN041", "850"}}},
      {"depreciation of a third", "AA0", "AA", canton::sh::KalkFormAAOn,
       {{"AVN000", "1000"}, {"AVN003", "333"}, {"AVN004", "500"}, {"AVN005", "500"}, {"AVN006", "1000"}},
       {{"AVR000", "1000"}, {"AVR001", "1000"}, {"AVR002", "33.3"}, {"AVR003", "667"}, {"AVR005", ""}, {"AVR006", ""},
        {"AVR007", ""}, {"AVA024", "01.01.2014"}}},
      {"value adjustments", "AR1", "AR", canton::sh::KalkFormAROn,
       {{"AVN000", "400"}, {"AVN001", "400"}, {"AVN024", "800"}, {"AVN025", "200"}},
       {{"AVR000", ""}, {"AVR004", ""}, {"AVR008", "600"}, {"AVR012", "75.00"}, {"AVA035", "31.12.2014"}}},
      {"debts", "SJV", "SJ", canton::sh::KalkFormSJOn,
       {{"AVN000", "1"}, {"AVN018", "2"}, {"AVN019", "3"}, {"BVN002", "4"}},
       {{"AVR000", "3"}, {"AVR001", "3"}, {"BVR000", "4"}, {"AVA061", "Munotblick Feinmechanik AG"}}},
      {"securities", "WJV", "WJ", canton::sh::KalkFormWJOn,
       {{"AVN000", "1"}, {"AVN001", "7"}, {"AVN088", "2"}, {"AVN091", "3"}},
       {{"AVR000", "3"}, {"AVR001", ""}, {"AVR002", "3"}, {"AVA047", "CHE-222.333.444"}}},
  };
  for (const auto& c : cases) {
    // The form is opened before the values are set, so that no case sees the fields of the one
    // before it.
    open(c.group, c.code);
    set(c.given);
    c.routine(sheet, inputs());
    // The case name is the only hint to the failing row of the table, since the loop sets no
    // trace.
    expect(c.expected, c.name);
  }
}

TEST_F(ShSmallSheets, TheSummaryJoinsTheCertificatesLines) {
  open("BLA", "BL");
  // The items are the amount, three name parts and two address parts. Empty parts drop out of the
  // joined text and the others are trimmed, but the amount keeps its leading blank.
  record("L00 A", {" 1200", "", " Verwaltungsrat ", "Rheinquai 7", "", "8200 Schaffhausen"});
  record("L01 A", {"", "Meier", "Eva", "", "", ""});
  set({{"AVD000", "1"}, {"AVD001", "1"}, {"AVA004", "typed"}, {"AVN002", "9"}});
  // Rows 0 and 1 have their flag on and are filled from L00 and L01. Row 2 has none, so its typed
  // text and amount stay.
  EXPECT_TRUE(canton::sh::KalkFormBLOn(sheet, inputs()));
  expect({{"AVA000", "Verwaltungsrat"}, {"AVA001", "Rheinquai 7, 8200 Schaffhausen"}, {"AVN000", " 1200"}});
  expect({{"AVA002", "Meier, Eva"}, {"AVA003", ""}, {"AVN001", ""}, {"AVA004", "typed"}, {"AVN002", "9"}});
  expect({{"AVA036", "Schaffhausen"}, {"AVA038", "Munotblick Feinmechanik AG"}});

  set({{"AVN000", ""}, {"AVN002", ""}, {"AVD000", "0"}});
  // The result is true only while some row has an amount: the names still on the form do not
  // count. Row 0's flag had to go off as well, or L00 would have brought its 1200 back.
  EXPECT_FALSE(canton::sh::KalkFormBLOn(sheet, inputs()));
}

}  // namespace
