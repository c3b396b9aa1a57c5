/*
 * Runs the Lucerne calculations KalkVJOn and KalkKGOn on typed page values and compares the fields
 * they fill with expected texts. A test types values with `set`, gives address data in `master`
 * and debt lists through `record`, starts the calculation with `run` and checks the outcome with
 * `expect`. The form is shared state: what one run writes is input for the next. The two table
 * tests therefore begin each case with `fresh` and calculate twice, while the corporation's
 * address test changes `master` between runs on the same form.
 */
#include "tests/canton/LuSheetFixture.h"

namespace {

using canton_testing::FieldValues;
using canton::lu::KalkKGOn;
using canton::lu::KalkVJOn;

// The return of an association (VJS) or a corporation of public law (KGS), its switches as
// the reader sets them on a new return.
class LuAssociationReturns : public canton_testing::LuSheetFixture {
 protected:
  void SetUp() override {
    LuSheetFixture::SetUp();
    fresh();
  }
  // Replaces the whole form with the pages of a new value store and then sets the five switches to
  // "1". The order matters, since the assignment would wipe switches set before it. A case that
  // needs another switch value types it afterwards, as the one with BVD002 "0" does.
  void fresh() {
    form = core::ValueStore().pages;
    for (const char* code : {"AVD000", "AVD001", "AVD003", "BVD002", "BVD003"}) at(code) = QStringLiteral("1");
  }
};

TEST_F(LuAssociationReturns, AssociationProfitCapitalAndSignsTable) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  // The second case traces the main path: 900 less 400 gives the 500 of BVR006, 5150 less 500
  // gives 4650 in BVR003, and the page-D deduction of 50 leaves 4600. Rounding to hundreds goes
  // towards minus infinity, so a loss of 50 becomes 100 with "-" in the sign field, while 12399
  // becomes 12300. Only a positive capital is cut: 12345 gives 12000, but 200 less 1500 stays
  // -1300. In the last case the negative BVN001 raises the result: 10000 plus 2000, less 150.5
  // rounded to 151, is 11849.
  const Case cases[] = {
      {"without a result after deductions the net profit is taken",
       {{"BVN003", "10000"}, {"BVN001", "2000"}},
       {{"BVN005", "8000"}, {"BVR001", "8000"}, {"BVR003", ""}, {"BVR005", "8000"}, {"BVN017", "8000"},
        {"BVN030", "8000"}}},
      {"the result after deductions goes first, less the page-D deduction",
       {{"BVN003", "10000"}, {"BVN009", "5150"}, {"BVN018", "900"}, {"BVN019", "400"}, {"DVN001", "50"}},
       {{"BVR006", "500"}, {"BVN013", "500"}, {"BVR003", "4650"}, {"DVR001", "50"}, {"DVR003", "50"},
        {"BVN015", "50"}, {"BVR005", "4600"}, {"BVN017", "4600"}, {"BVN030", "4600"}}},
      {"a small loss goes down to minus 100",
       {{"BVN001", "50"}},
       {{"BVN005", "50"}, {"BVA012", "-"}, {"BVR001", "50"}, {"BVA018", "-"}, {"BVR005", "50"}, {"BVA027", "-"},
        {"BVN017", "100"}, {"BVA028", "-"}, {"BVN030", "-100"}}},
      {"a profit taken over by the user is rounded down all the same",
       {{"BVD002", "0"}, {"BVN017", "50"}, {"BVA028", "-"}},
       {{"BVN017", "50"}, {"BVA028", "-"}, {"BVN030", "-100"}}},
      {"taxable profit down to hundreds less the further deduction",
       {{"BVN003", "12399"}, {"BVN031", "1000"}},
       {{"BVN017", "12300"}, {"BVN030", "11300"}}},
      {"a positive capital is cut to thousands",
       {{"CVN001", "12345"}, {"CVN000", "2000"}, {"CVN026", "700"}},
       {{"CVR004", "12345"}, {"CVN045", "12345"}, {"CVN046", "12000"}, {"CVN053", "12000"}, {"CVR003", "2000"},
        {"CVN044", "1300"}, {"CVA018", ""}}},
      {"a negative capital difference is not rounded",
       {{"CVN001", "200"}, {"CVN027", "1500"}, {"CVN026", "2700"}},
       {{"CVN045", "-1300"}, {"CVN046", "-1300"}, {"CVN053", "-1300"}, {"CVN044", "2700"}, {"CVA018", "-"}}},
      {"a sign field makes its amount negative however it was typed, as a whole number",
       {{"BVN003", "10000"}, {"BVA010", "-"}, {"BVN001", "-2000"}, {"BVA013", "-"}, {"BVN020", "150.5"}},
       {{"BVN001", "2000"}, {"BVA010", "-"}, {"BVN005", "12000"}, {"BVN020", "151"}, {"BVA013", "-"},
        {"BVR001", "11849"}, {"BVA018", ""}}},
  };
  for (const Case& c : cases) {
    // Without the reset an amount from an earlier case, such as BVN001, would still stand in the
    // form and enter the next sums.
    fresh();
    set(c.typed);
    // A second run finds the amounts unsigned beside their sign fields and gives the same.
    run(KalkVJOn, 2);
    expect(c.expected, c.name);
  }
}

TEST_F(LuAssociationReturns, AssociationHeaderDatesAndPlace) {
  // No first name is given, so the address takes three lines, AVA005 to AVA007, with postcode and
  // place joined in the last, and AVA008 stays empty.
  master["VerName"] = "Treuhand Muster";
  master["VerAdresse"] = "Weg 1";
  master["VerPLZ"] = "6000";
  master["VerOrt"] = "Luzern";
  set({{"DVA012", "Seeweil"}, {"DVA016", "1.2.14"}, {"AVA021", "x"}});
  const auto result = run(KalkVJOn);
  // The default place is the text typed into DVA012 on page D, not the "Luzern" of the master
  // data.
  EXPECT_EQ(result.defaultPlace, QStringLiteral("Seeweil"));
  expect({{"AVA033", "CH-100.3.000.666-1"}, {"AVA034", "Unterbach-Seeweil"}, {"AVA035", "6"},
          {"AVA023", "01.01.2014"}, {"AVA024", "31.12.2014"}, {"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"},
          {"AVA005", "Treuhand Muster"}, {"AVA006", "Weg 1"}, {"AVA007", "6000 Luzern"}, {"AVA008", ""},
          {"DVA016", "01.02.2014"}, {"AVA021", "x"}});
  // An entry of `dates` joins the field's key, the text as typed and a format. The readable
  // "1.2.14" is rewritten as 01.02.2014, while "x" has an empty format and stays in its field
  // unchanged.
  EXPECT_TRUE(dates.contains(QStringLiteral("VJSVJDVA016|1.2.14|DD.MM.YYYY")));
  EXPECT_TRUE(dates.contains(QStringLiteral("VJSVJAVA021|x|")));
}

TEST_F(LuAssociationReturns, CorporationProfitIsNeverNegative) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  // Profit is cut to hundreds before the last deduction: 12345 gives 12300, less 300 is 12000. A
  // loss leaves BVN054 and BVN055 empty instead of negative. Without a result, 3000 less 450 gives
  // 2550 and so 2500. The capital has two columns: 1000 less 3000 is shown as 2000 with a "-" in
  // CVA022, whereas 1000 less 2500 is written with its own sign as -1500. A positive capital is
  // cut to thousands: 99999 less 1001 is 98998, which gives 98000.
  const Case cases[] = {
      {"profit down to hundreds", {{"BVN001", "12345"}, {"BVN056", "300"}},
       {{"BVR001", "12345"}, {"BVR003", "12345"}, {"BVN054", "12300"}, {"BVN055", "12000"}}},
      {"a loss gives no taxable profit", {{"BVN035", "500"}},
       {{"BVR001", "500"}, {"BVA025", "-"}, {"BVR003", "500"}, {"BVA026", "-"}, {"BVN054", ""}, {"BVN055", ""}}},
      {"without a result the other income counts", {{"BVN048", "3000"}, {"BVN051", "450"}},
       {{"BVR003", ""}, {"BVN053", "2550"}, {"BVN054", "2500"}}},
      {"page D reduces the profit", {{"BVN001", "10000"}, {"DVN001", "2000"}, {"DVN019", "500"}, {"BVN007", "9"}},
       {{"DVR003", "1500"}, {"BVN045", "1500"}, {"BVR003", "8500"}, {"BVN054", "8500"}, {"BVN007", ""}}},
      {"a negative equity keeps its sign field, the capital is not rounded",
       {{"CVN000", "1000"}, {"CVN001", "1000"}, {"CVN012", "3000"}, {"CVN013", "2500"}},
       {{"CVR004", "2000"}, {"CVA022", "-"}, {"CVR005", "-1500"}, {"CVN064", "-1500"}}},
      {"the first debts column adds 61 and 62, the second 60 and 63",
       {{"CVN001", "99999"}, {"CVN060", "1"}, {"CVN061", "10"}, {"CVN062", "100"}, {"CVN063", "1000"}},
       {{"CVR002", "110"}, {"CVR003", "1001"}, {"CVR005", "98000"}}},
      {"a loss typed with its sign beside the sign field stays a loss", {{"BVN047", "-500"}, {"BVA024", "-"}},
       {{"BVN047", "500"}, {"BVA024", "-"}, {"BVR001", "500"}, {"BVA025", "-"}, {"BVN054", ""}, {"BVN055", ""}}},
  };
  for (const Case& c : cases) {
    fresh();
    set(c.typed);
    run(KalkKGOn, 2);
    expect(c.expected, c.name);
  }
}

TEST_F(LuAssociationReturns, CorporationAddressWithAndWithoutFirstName) {
  master["VerName"] = "Treuhand Muster";
  master["VerAdresse"] = "Weg 1";
  master["VerPLZ"] = "6000";
  // AVA009 is filled beforehand to show that a run clears address lines it doesn't need.
  master["VerOrt"] = "Luzern";
  set({{"AVA009", "alt"}, {"DVA020", "Seeweil"}});
  EXPECT_EQ(run(KalkKGOn).defaultPlace, QStringLiteral("Seeweil"));
  expect({{"AVA005", "Treuhand Muster"}, {"AVA006", "Weg 1"}, {"AVA007", "6000 Luzern"}, {"AVA008", ""},
          {"AVA009", ""}, {"AVA000", "Zeile 0"}, {"AVA031", "CH-100.3.000.666-1"}, {"AVA032", "Unterbach-Seeweil"},
          {"AVA033", "6"}, {"AVA021", "01.01.2014"}, {"AVA022", "31.12.2014"}});
  // A first name takes a line of its own, so street and place each move down by one, the place
  // into AVA008.
  master["VerVorname"] = "Hans";
  run(KalkKGOn);
  expect({{"AVA006", "Hans"}, {"AVA007", "Weg 1"}, {"AVA008", "6000 Luzern"}});
  // Without a name in the master data the lines that stood in AVA000 to AVA004 move to AVA005 to
  // AVA009, and their old fields are emptied.
  master.erase("VerName");
  run(KalkKGOn);
  expect({{"AVA000", ""}, {"AVA004", ""}, {"AVA005", "Zeile 0"}, {"AVA009", "Zeile 4"}});
}

TEST_F(LuAssociationReturns, CorporationDebtsFollowTheDebtListsWhileSwitchesAreSet) {
  // Amounts with cents are added as they stand and cut once: 1000.6 + 2000.6 gives 3001.
  record(QStringLiteral("SJ0"), {QStringLiteral("1000.6"), QString(), QStringLiteral("50")});
  // Cutting each amount first would give 3000 and rounding each would give 3002, so the expected
  // 3001 pins the order of adding and cutting.
  record(QStringLiteral("SJ2"), {QStringLiteral("2000.6"), QString(), QStringLiteral("25")});
  record(QStringLiteral("SJ1"), {QStringLiteral("400"), QString(), QString(), QString(), QStringLiteral("7")}, 1);
  record(QStringLiteral("SJ3"), {QString(), QString(), QString(), QString(), QStringLiteral("8")}, 1);
  set({{"CVD042", "1"}, {"CVD044", "0"}, {"CVN044", "777"}, {"CVD046", "2"}, {"CVD048", ""}, {"CVN048", "9"},
       {"CVN049", "1"}});
  run(KalkKGOn);
  // CVD042 "1" and CVD046 "2" both count as set and take the list totals, 3001 and 400. With "0"
  // or nothing in the switch the typed 777 and 9 stay. The second column repeats the first, so the
  // 1 typed into CVN049 gives way to 9. Both sums are 3001 + 777 + 400 + 9 = 4187.
  expect({{"CVN042", "3001"}, {"CVN043", "3001"}, {"CVN044", "777"}, {"CVN045", "777"}, {"CVN046", "400"},
          {"CVN047", "400"}, {"CVN048", "9"}, {"CVN049", "9"}, {"CVR002", "4187"}, {"CVR003", "4187"}});
}

}  // namespace
