// The Basel-Stadt main return: the two columns of the profit, the losses of earlier years, the
// annualised profit, the capital, the participation deductions and the hand-over record.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsMainReturn.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

// Runs the main return's calculation on a form in memory and checks the fields it writes and the
// result it returns. Typed values, the records of other sheets and the master data go in; the
// sheet is changed in place, and the result carries the hand-over record and the place. Many
// fields have a flag: while it is on the calculation overwrites the field, and while it is off the
// typed value stays. Values remain in the sheet between calls, so loops either reset it to the
// blank main form or set every field they depend on.
class BsMainReturn : public BsSheetFixture {
 protected:
  // The base fixture has to be set up before a form can be opened on it.
  void SetUp() override {
    BsSheetFixture::SetUp();
    open("GHS", "GH");
  }
  // The inputs are gathered anew on each call, so records and master data changed by a test take
  // effect at the next one.
  canton::bs::BsMainReturnResult compute() { return canton::bs::KalkHauptformularOn(sheet, inputs()); }
  // Computes the sheet again before reading the record, so calling it also updates the fields.
  QStringList handedOver() {
    QStringList items = compute().record.split(QChar(0xFF));
    // Splitting leaves an empty piece after the closing separator; it is dropped so that the
    // indexes match the values handed over.
    items.removeLast();
    return items;
  }
};

// The years are summed from BVN062 to BVN068, and a running total above zero is reset to zero. In
// the second case -10000 and 25000 leave nothing, so the final -5000 stands alone; a plain sum
// would give a credit of 10000. The half in -100.5 rounds away from zero to -101.
TEST_F(BsMainReturn, TheLossesOfEarlierYearsNeverLeaveACredit) {
  const struct {
    const char* name;
    FieldValues losses;
    const char* flag;
    const char* offset;
  } cases[] = {
      {"a later profit reduces the earlier losses", {{"BVN062", "-50000"}, {"BVN063", "-20000"}, {"BVN064", "30000"}}, "1", "-40000"},
      {"a profit between two losses carries nothing over", {{"BVN062", "-10000"}, {"BVN063", "25000"}, {"BVN064", "-5000"}}, "1", "-5000"},
      {"only profits", {{"BVN062", "5000"}, {"BVN068", "7000"}}, "1", ""},
      {"the seventh year counts, rounded", {{"BVN068", "-100.5"}}, " 1 ", "-101"},
      {"a typed offset stays with the flag off", {{"BVN062", "-50000"}, {"BVN025", "-7"}}, "0", "-7"},
  };
  for (const auto& c : cases) {
    // Without a blank form, losses from the previous case would remain in years this case does not
    // set.
    sheet = core::ValueStore().mainForm;
    set(c.losses);
    set({{"BVD003", c.flag}});
    compute();
    expect({{"BVN025", c.offset}}, c.name);
  }

  // The federal column's seven years.
  sheet = core::ValueStore().mainForm;
  set({{"BVD004", "1"}, {"BVN070", "-50000"}, {"BVN071", "-20000"}, {"BVN072", "30000"}, {"BVN051", ""}, {"BVN032", "100000"}});
  // BVD004 and the fields from BVN070 serve the federal column. The offset of -40000 reduces the
  // starting 100000 to 60000.
  compute();
  expect({{"BVN053", "-40000"}, {"BVR006", "60000"}});
}

// The sign is forced rather than flipped, so a second run leaves -5000 as it is. A blank field
// stays blank and deducts nothing.
TEST_F(BsMainReturn, ATypedLossOfThisYearBecomesNegativeOnEveryRun) {
  set({{"BVN003", "20000"}, {"BVN026", "5000"}});
  compute();
  expect({{"BVN026", "-5000"}, {"BVR003", "15000"}});
  compute();
  expect({{"BVN026", "-5000"}});
  set({{"BVN026", ""}});
  compute();
  expect({{"BVN026", ""}, {"BVR003", "20000"}});
}

// BVN080 is 30000 less 25000. BVN081 deducts at most a fifth of BVN032: for 100000 that is 20000,
// which leaves 10000. A negative or blank start allows no deduction, so the full 30000 remains.
TEST_F(BsMainReturn, TheFederalColumnSubtractsAtMostAFifthOfItsStartingAmount) {
  const struct {
    const char* start;
    const char* stateAmount;
    const char* federalAmount;
  } cases[] = {
      {"100000", "5000", "10000"},  // a fifth of 100000 is less than 25000
      {"500000", "5000", "5000"},   // 25000 in full
      {"-100000", "5000", "30000"},  // nothing of it from a loss
      {"", "5000", "30000"},
  };
  for (const auto& c : cases) {
    set({{"BVD001", " 1"}, {"BVN032", c.start}, {"BVN058", "30000"}, {"BVN059", "25000"}});
    compute();
    expect({{"BVN080", c.stateAmount}, {"BVN081", c.federalAmount}}, c.start);
  }
  set({{"BVD001", "0"}, {"BVN080", "1"}, {"BVN081", "2"}});
  // With the flag off, both typed results survive although their inputs are still filled.
  compute();
  expect({{"BVN080", "1"}, {"BVN081", "2"}});
}

// Each flagged row copies its state amount to the federal column, such as 1000 from BVN005 to
// BVN034. BVN033 keeps its text even with BVD104 on, and BVN049 keeps its 8 because BVD120 is off.
// In BVN078 the deduction of 500.5 from 2000 leaves 1499, not 1500.
TEST_F(BsMainReturn, TheFederalColumnFollowsTheStateColumnExceptRowFour) {
  set({{"BVD103", "1"}, {"BVN003", "185000"}, {"BVD104", "1"}, {"BVN004", "9"}, {"BVN033", "typed"},
       {"BVD105", "1"}, {"BVN005", "1000"}, {"BVD121", "1"}, {"BVN021", "300"}, {"BVD120", "0"}, {"BVN020", "7"},
       {"BVN049", "8"}, {"BVD101", "1"}, {"BVN000", "600000"}, {"BVD002", "1"}, {"BVN060", "2000"}, {"BVN061", "500.5"},
       {"BVN018", "11"}, {"BVN047", "12"}});
  compute();
  expect({{"BVN032", "185000"}, {"BVN033", "typed"}, {"BVN034", "1000"}, {"BVN050", "300"}, {"BVN049", "8"},
          {"BVN001", "600000"}, {"BVN078", "1499"}, {"BVN079", "1499"}, {"BVN018", ""}, {"BVN047", ""},
          // 185000 + 1000 + 1499 less 7 and 300 in the state column, less 8 and 300 in the federal.
          {"BVR001", "2499"}, {"BVR002", "307"}, {"BVN024", "187192"}, {"BVN051", "187191"}});
}

// The 0.4 vanishes in the row total, but the start keeps its decimals, so 1000.6 is cut to 1000;
// rounding the start first would give 1001. The cut goes downwards, which turns -0.5 into -1.
TEST_F(BsMainReturn, TheStartingAmountIsNotRoundedBeforeTheProfitIsCut) {
  set({{"BVN003", "1000.6"}, {"BVN005", "0.4"}, {"BVN032", "-0.5"}});
  compute();
  expect({{"BVN024", "1000"}, {"BVN051", "-1"}});
}

TEST_F(BsMainReturn, AShortYearIsAnnualisedFromTheProfitAfterLosses) {
  const struct {
    const char* days;
    const char* profit;
    const char* shownDays;
    const char* annual;
  } cases[] = {
      {"", "50000", "360", "50000"},
      {"180", "50000", "180", "100000"},
      {"180", "-10000", "180", "-10000"},
      {"360", "50000", "360", "50000"},
      {"0", "50000", "0", "50000"},
      {"7", "100", "7", "5142"},
  };
  for (const auto& c : cases) {
    set({{"BVA010", c.days}, {"BVN003", c.profit}, {"BVD027", "1"}});
    compute();
    expect({{"BVA010", c.shownDays}, {"BVN027", c.annual}, {"BVR003", c.profit}}, c.days);
  }
  set({{"BVD027", "0"}, {"BVN027", "typed"}});
  // BVN027 follows its own flag, so a typed annual profit is kept once that is off.
  compute();
  expect({{"BVN027", "typed"}});
}

// The capital is the larger of the equity and the total, and is left blank when both are negative.
// In the last case the equity is 300000 less 100000 plus 20000, that is 220000, which exceeds the
// total of 219000.
TEST_F(BsMainReturn, TheTaxableCapitalIsNeverBelowTheEquityNorNegative) {
  const struct {
    const char* name;
    FieldValues values;
    const char* total;
    const char* capital;
  } cases[] = {
      {"the equity above the total", {{"CVN017", "200000"}, {"CVN034", "-50000"}}, "150000", "200000"},
      {"the total above the equity", {{"CVN017", "200000"}, {"CVN034", "50000"}}, "250000", "250000"},
      {"both negative", {{"CVN017", "-10000"}, {"CVN034", "-5000"}}, "-15000", ""},
      {"the equity less N012 plus N013", {{"CVN017", "300000"}, {"CVN012", "100000"}, {"CVN013", "20000"}, {"CVN034", "-1000"}},
       "219000", "220000"},
  };
  for (const auto& c : cases) {
    // The last case's deductions and the amounts before it must not mix, so the form starts blank
    // and the flag is set again each time.
    sheet = core::ValueStore().mainForm;
    set(c.values);
    set({{"CVD004", "1"}});
    compute();
    expect({{"CVR004", c.total}, {"CVN130", c.capital}}, c.name);
  }
}

TEST_F(BsMainReturn, TheCapitalPageTotalsItsColumnsAndTakesTheRealEstateSheet) {
  // The record must be stored before the calculation, which copies its two values into CVN135 and
  // CVN045.
  record("HJA A", {"36000", "450000"});
  set({{"CVD130", "1"}, {"CVN000", "1000.4"}, {"CVN005", "20"}, {"CVN132", "0.7"}, {"CVN006", "5"}, {"CVN007", "6"},
       {"CVN047", "100"}, {"CVN051", "1"}, {"CVN052", "999"}, {"CVN136", "10"}, {"CVN141", "2"},
       {"CVN112", "700"}, {"CVN171", "70"}, {"CVN099", "50"}, {"CVD000", "1"},
       {"CVD021", "1"}, {"CVN012", "4000"}, {"CVD029", "1"}, {"CVN020", "300"}, {"CVD127", "1"}, {"CVN133", "12"},
       {"CVD039", "1"}, {"CVN034", "900"}});
  compute();
  // The final totals build on the differences: -3688 plus 50 plus 900 is -2738, and -3688 plus 770
  // plus 900 is -2018.
  expect({{"CVN135", "36000"}, {"CVN045", "450000"}, {"CVR000", "1020"}, {"CVR001", "11"}, {"CVR012", "113"},
          {"CVR016", "50"}, {"CVR017", "770"}, {"CVN030", "50"}, {"CVN035", "770"},
          {"CVN021", "4000"}, {"CVN029", "300"}, {"CVN127", "12"}, {"CVN039", "900"},
          // 300 + 12 − 4000 in the first column; 300 + 12 − 4000 in the second.
          {"CVR002", "-3688"}, {"CVR003", "-3688"}, {"CVR004", "-2738"}, {"CVR005", "-2018"}});

  set({{"CVD130", "0"}, {"CVN045", "typed"}});
  // With the flag off and the record gone, neither field is cleared: the typed text stays, and so
  // does the 36000 from the earlier run.
  records.clear();
  compute();
  expect({{"CVN045", "typed"}, {"CVN135", "36000"}});
}

// The exact product is kept: 12.5 percent of 1000001 is 125000.125. Blanks around the number and
// the percent sign are tolerated, and a blank or unreadable rate leaves the field empty instead of
// showing 0.
TEST_F(BsMainReturn, TheCapitalAtARateKeepsItsDecimals) {
  const struct {
    const char* rate;
    const char* capital;
    const char* atRate;
  } cases[] = {
      {"12.5%", "1000001", "125000.125"},
      {" 50 % ", "1000", "500"},
      {"", "1000", ""},
      {"abc", "1000", ""},
  };
  for (const auto& c : cases) {
    set({{"CVD001", "1"}, {"CVA021", c.rate}, {"CVN130", c.capital}});
    compute();
    expect({{"CVN131", c.atRate}}, c.rate);
  }
}

// One filled field among DVN001, DVN012 and DVN024 is enough to take both percentages from the
// participations' record. With none filled, a flagged field is cleared even if something was
// typed.
TEST_F(BsMainReturn, TheParticipationDeductionsNeedAParticipationOnPageD) {
  record("ABA A", {"45.123", "40.5"});
  set({{"DVD001", "1"}, {"DVD002", "1"}, {"DVN003", "typed"}, {"DVN004", "typed"}});
  compute();
  expect({{"DVN003", ""}, {"DVN004", ""}});

  for (const char* named : {"DVN001", "DVN012", "DVN024"}) {
    // A blank form for each name shows that this field alone is sufficient.
    sheet = core::ValueStore().mainForm;
    set({{"DVD001", "1"}, {"DVD002", "1"}, {named, "100000"}});
    compute();
    expect({{"DVN003", "45.123"}, {"DVN004", "40.5"}}, named);
  }

  set({{"DVD001", "0"}, {"DVN003", "typed"}, {"DVD002", "1"}, {"DVN002", "not one of them"}, {"DVN024", " "}});
  set({{"DVN001", ""}, {"DVN012", ""}});
  // DVN002 does not count as a participation and neither does a blank in DVN024, so DVN004 loses
  // the 40.5 left by the loop. DVN003 keeps its text because its flag is now off.
  compute();
  expect({{"DVN003", "typed"}, {"DVN004", ""}});
}

// With a representative in the master data, AVA033 to AVA037 show that address; otherwise they
// show the taxpayer's own.
TEST_F(BsMainReturn, TheAddressesComeFromTheMasterDataWhileTheirFlagsAreOn) {
  master["VerName"] = "Treuhand Birsmatt AG";
  master["VerVorname"] = "Sandra Iselin";
  master["VerAdresse"] = "Schlossgasse 3";
  master["VerPLZ"] = "4128";
  master["VerOrt"] = "Birsmatt";
  master["VerTel"] = "061 555 30 30";
  master["Vollmacht"] = "True";
  set({{"AVD000", "1"}, {"AVD001", "1"}});
  compute();
  expect({{"AVA000", "Firma"}, {"AVA001", "Rheinbord Apparatebau AG"}, {"AVA003", "4059 Rheinhalden"},
          {"AVA033", "Treuhand Birsmatt AG"}, {"AVA034", "Sandra Iselin"}, {"AVA035", "Schlossgasse 3"},
          {"AVA036", "4128 Birsmatt"}, {"AVA037", "061 555 30 30"}, {"AVA005", "CHE-111.222.333"},
          {"AVA008", "Rheinhalden"}, {"AVA027", "Treuhand Birsmatt AG"}, {"AVA031", "Schlossgasse 3"},
          {"AVA032", "4128 Birsmatt 061 555 30 30"}});

  // A name of blanks counts as no representative, although the street and town are still filled.
  // The address fields switch to the taxpayer, and the telephone, which came from the
  // representative, is emptied.
  master["VerName"] = " ";
  master["Vollmacht"] = "False";
  compute();
  expect({{"AVA000", ""}, {"AVA004", ""}, {"AVA033", "Firma"}, {"AVA036", "4059 Rheinhalden"}, {"AVA037", ""},
          {"AVA027", ""}, {"AVA031", ""}, {"AVA032", ""}});

  set({{"AVD000", "0"}, {"AVD001", "0"}, {"AVA033", "typed"}, {"AVA027", "typed"}, {"AVA008", "typed"}});
  // With both flags off, typed text is left alone even though the master data would supply other
  // values.
  compute();
  expect({{"AVA033", "typed"}, {"AVA027", "typed"}, {"AVA008", "typed"}});
}

// A field holding only blanks counts as empty and gets the default, while the typed end of the
// year is not replaced.
TEST_F(BsMainReturn, TheBusinessYearFillsOnlyBlankFields) {
  set({{"BVA013", " "}, {"BVA014", "30.06.2014"}});
  compute();
  expect({{"BVA013", "01.01.2014"}, {"BVA014", "30.06.2014"}, {"CVA005", "31.12.2014"}});
}

// Items 4, 5, 6 and 10 each prefer a typed field and otherwise take a computed amount. Zero, 0.00,
// blanks and unreadable text all count as not typed, so BVN031 at 0 hands over the profit of
// 185000.
TEST_F(BsMainReturn, TheHandOverRecordFallsBackWhereATypedValueIsZero) {
  set({{"CVA005", " 31.12.2014 "}, {"BVN003", "185000"}, {"BVN032", "185000"}, {"BVN000", "600000"},
       {"CVN017", "500000"}, {"CVD004", "1"}, {"CVN045", "450000"}, {"DVA037", "Rheinhalden"}});
  const canton::bs::BsMainReturnResult result = compute();
  // The list comes from a second calculation, which must give the same values as the first; the
  // place below is read from the first result.
  EXPECT_EQ(handedOver(), (QStringList{"31.12.2014", "500000", "", "185000", "185000", "185000", "500000", "500000",
                                       "450000", "600000", "185000"}));
  EXPECT_EQ(result.place, "Rheinhalden");

  set({{"BVN031", "80000"}, {"BVN057", "70000"}, {"CVN131", "400000.5"}, {"BVN027", "90000"}});
  QStringList items = handedOver();
  // Three items starting at index 4, taken from BVN031, BVN057 and CVN131; the last keeps its
  // decimals.
  EXPECT_EQ(items.mid(4, 3), (QStringList{"80000", "70000", "400000.5"}));
  EXPECT_EQ(items.at(10), "90000");

  set({{"BVN031", "0"}, {"BVN057", "0.00"}, {"CVN131", "abc"}, {"BVN027", " "}});
  items = handedOver();
  EXPECT_EQ(items.mid(4, 3), (QStringList{"185000", "185000", "500000"}));
  EXPECT_EQ(items.at(10), "185000");
}

// The error must come before anything is written to the sheet. BVR003 would otherwise show 100 and
// BVA010 its default of 360, so both being blank shows that no partial result was left behind.
TEST_F(BsMainReturn, AnAmountTooLargeNamesItsFieldAndChangesNothing) {
  set({{"BVN003", "100"}, {"BVN062", "1e40"}});
  try {
    compute();
    // Ends the test here if the calculation returns normally, so a missing error is reported as
    // such.
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 6);
    // The text starts with the form, page and field, so the user can find the amount that is too
    // large.
    EXPECT_EQ(error.description(), QStringLiteral("GHSGHBVN062: Overflow"));
  }
  expect({{"BVR003", ""}, {"BVA010", ""}});
}

}  // namespace
