/*
 * Runs the calculations KalkABOn, KalkBVOn and KalkDVOn on pages filled with typed values and
 * compares the resulting fields. Inputs come from the page itself, from fields of the main return,
 * from stored records of sibling sheets and from fixture values such as the main profit or the
 * multiplier. The tests set these, run one calculation and check its output, including fields that
 * must be cleared or left alone. Values persist on the page between runs, so loops over
 * independent cases start from an empty page.
 */
#include "core/Error.h"
#include "tests/canton/LuSheetFixture.h"

namespace {

using canton_testing::FieldValues;
using canton::lu::KalkABOn;
using canton::lu::KalkBVOn;
using canton::lu::KalkDVOn;

class LuParticipations : public canton_testing::LuSheetFixture {
 protected:
  void SetUp() override {
    LuSheetFixture::SetUp();
    // The main sheet is the default group; the supplement's test replaces it before its first run.
    group = QStringLiteral("ABA");
  }
};

TEST_F(LuParticipations, MainSheetRowsAndPercentagesTable) {
  struct Case {
    const char* name;
    FieldValues typed;
    const char* mainProfit;
    FieldValues expected;
  };
  // In the first case 5 percent of 1000 is 50 and the interest is 10000 * 200000 / 1000000 = 2000.
  // The result 1000 - 50 - 2000 is a loss, shown as 1050 without a sign, and the typed 7 in the
  // profit field is cleared. The capital percentage is half the asset share: 20.00 gives 10.000.
  // Rounding goes half away from zero: 5 percent of 10 is 0.5 and becomes 1, of -10 becomes -1,
  // while 0.45 leaves the field empty.
  const Case cases[] = {
      {"a participation's deduction, interest and loss",
       {{"AVD002", "1"}, {"AVD003", "1"}, {"AVD004", "1"}, {"AVD005", "1"}, {"AVD006", "1"}, {"AVN040", "1000"},
        {"AVN020", "200000"}, {"AVN025", "1000000"}, {"AVN026", "10000"}, {"AVN055", "7"}},
       "",
       {{"AVN045", "50"}, {"AVN050", "2000"}, {"AVN055", ""}, {"AVN060", "1050"}, {"AVN065", "20.00"},
        {"AVR020", ""}, {"AVR021", "1050"}, {"AVN038", "200000"}, {"AVN039", "1000000"}, {"AVR029", "10.000"}}},
      {"five percent rounded half away from zero",
       {{"AVD002", "1"}, {"AVN040", "10"}, {"AVN041", "9"}, {"AVN042", "-10"}},
       "",
       {{"AVN045", "1"}, {"AVN046", ""}, {"AVN047", "-1"}}},
      {"the result from proceeds less costs, and the profit percentage",
       {{"AVD000", "1"}, {"AVD001", "1"}, {"AVD004", "1"}, {"AVN027", "12845"}, {"AVN032", "500"}},
       "100000",
       {{"AVN040", "12345"}, {"AVN055", "12345"}, {"AVR020", "12345"}, {"AVR022", "12345"}, {"AVN037", "100000"},
        {"AVR023", "12.345"}}},
      {"without a profit no percentage", {{"AVD000", "1"}, {"AVD004", "1"}, {"AVN040", "12345"}}, "",
       {{"AVR022", "12345"}, {"AVN037", ""}, {"AVR023", ""}}},
      {"the capital percentage on half the total assets",
       {{"AVD006", "1"}, {"AVN020", "50000"}, {"AVN025", "1000000"}},
       "",
       {{"AVN038", "50000"}, {"AVN039", "1000000"}, {"AVR029", "2.500"}, {"AVN065", "5.00"}}},
      {"a share below one percent without leading zero",
       {{"AVN020", "5000"}, {"AVN025", "1000000"}, {"AVN021", "x"}, {"AVN066", "9"}},
       "",
       {{"AVN065", ".50"}, {"AVN066", ""}}},
      {"without total assets the shares keep their values", {{"AVN020", "5000"}, {"AVN065", "typed"}}, "",
       {{"AVN065", "typed"}, {"AVR029", ""}}},
      {"the share of the capital to four decimals", {{"AVN000", "3"}, {"AVN005", "1"}, {"AVN011", "4"}}, "",
       {{"AVN010", "33.3333"}, {"AVN011", ""}}},
      {"the profit percentage rounded once, half away from zero",
       {{"AVD000", "1"}, {"AVD004", "1"}, {"AVN040", "24691"}}, "200000", {{"AVR023", "12.346"}}},
      {"a share of an eighth of a percent rounds up", {{"AVN020", "1"}, {"AVN025", "800"}}, "", {{"AVN065", ".13"}}},
      {"the net result from amounts rounded to whole units first",
       {{"AVD002", "1"}, {"AVD004", "1"}, {"AVN040", "1000.60"}}, "", {{"AVN045", "50"}, {"AVN055", "951"}}},
  };
  for (const Case& c : cases) {
    // An empty page for each case, because the sheet keeps some values it cannot compute, such as
    // a share without total assets, and those would leak into the next case.
    form = core::ValueStore().pages;
    set(c.typed);
    mainProfit = QLatin1String(c.mainProfit);
    run(KalkABOn, 2);
    expect(c.expected, c.name);
  }
}

// The sixth and seventh values of the supplements' records are added to the main sheet's own: 500
// + 300 + 200 = 1000, which is 10.000 percent of 10000, and 50000 + 40000 + 10000 = 100000, which
// is 10 percent of the assets and halves to 5.000.
TEST_F(LuParticipations, MainSheetAddsTheSupplementsRecords) {
  record(QStringLiteral("AB1"), {"", "", "", "", "", "300", "40000"});
  record(QStringLiteral("AB3"), {"", "", "", "", "", "200", "10000"});
  set({{"AVD004", "1"}, {"AVD006", "1"}, {"AVN040", "500"}, {"AVN020", "50000"}, {"AVN025", "1000000"},
       {"AVN037", "10000"}});
  run(KalkABOn);
  expect({{"AVR020", "500"}, {"AVR022", "1000"}, {"AVR023", "10.000"}, {"AVN038", "100000"}, {"AVR029", "5.000"}});
}

TEST_F(LuParticipations, SupplementTakesTheMainSheetsAssetsAndStopsEarly) {
  group = QStringLiteral("AB2");
  // The 9s and the 5 are planted so that the checks prove these fields are cleared and not merely
  // left untouched.
  const FieldValues typed = {{"AVD003", "1"}, {"AVD000", "1"}, {"AVN020", "200000"}, {"AVR022", "9"}, {"AVR023", "9"},
                             {"AVR029", "9"}, {"AVN037", "9"}, {"AVN038", "9"}, {"AVN039", "9"}, {"AVN025", "5"}};
  // Saved before the main sheet: no total assets and no interest.
  set(typed);
  run(KalkABOn);
  expect({{"AVN025", ""}, {"AVN026", ""}, {"AVN050", ""}, {"AVR022", ""}, {"AVR023", ""}, {"AVR029", ""},
          {"AVN037", ""}, {"AVN038", ""}, {"AVN039", ""}});
  // The fourth and fifth values are the main sheet's total assets and interest. They replace the
  // typed 5, so the interest share becomes 10000 * 200000 / 1000000 = 2000.
  record(QStringLiteral("ABA"), {"12.345", "", "", "1000000", "10000"});
  // Even with a profit at hand, the supplement leaves the profit and percentage fields empty; they
  // belong to the main sheet.
  mainProfit = QStringLiteral("100000");
  set(typed);
  run(KalkABOn);
  expect({{"AVN025", "1000000"}, {"AVN026", "10000"}, {"AVN050", "2000"}, {"AVN065", "20.00"}, {"AVR022", ""},
          {"AVN037", ""}});
}

TEST_F(LuParticipations, HeaderPlaceAndDate) {
  set({{"AVD007", "1.0"}, {"AVA022", "1.2.14"}});
  run(KalkABOn);
  expect({{"AVA025", "Seeblick"}, {"AVA023", "Unterbach-Seeweil"}, {"AVA024", "CH-100.3.000.666-1"},
          {"AVA016", "Unterbach"}, {"AVA022", "01.02.2014"}});
  // The date check must receive the text as typed, before the field is rewritten to 01.02.2014.
  EXPECT_TRUE(dates.contains(QStringLiteral("ABAABAVA022|1.2.14|DD.MM.YYYY")));
}

TEST_F(LuParticipations, HiddenEquityWeightsAndRates) {
  set({{"AVN001", "1000"}, {"AVN003", "1000"}, {"AVN011", "1000"}, {"AVN013", "1000"}, {"AVN015", "1000"},
       {"AVN017", "1000"}, {"AVN000", "2000"}});
  run(KalkBVOn);
  // Six amounts of 1000 are weighted at 100, 85, 50, 70, 80 and 70 percent, giving 4550 in total.
  // The last rate comes from AVN049, which is filled with 70 when empty. The unweighted 6000 less
  // 2000 gives 4000.
  expect({{"AVN049", "70"}, {"AVR000", "1000"}, {"AVR001", "850"}, {"AVR005", "500"}, {"AVR006", "700"},
          {"AVR007", "800"}, {"AVR008", "700"}, {"AVR009", "4550"}, {"AVR011", "2000"}, {"AVR012", "6000"},
          {"AVN032", "4000"}, {"AVN035", "2013"}, {"AVN038", "2014"}});
  set({{"AVN049", "60"}, {"AVN018", "10000"}, {"AVN021", "3000"}});
  // A typed rate of 60 survives the run and lowers the last row to 600, so the admissible total
  // falls from 4550 to 4450.
  run(KalkBVOn);
  // Debt above the admissible: 10000 - 4450 = 5550, less what the lenders' own capital covers.
  expect({{"AVN049", "60"}, {"AVR008", "600"}, {"AVR009", "4450"}, {"AVN022", "5550"}, {"AVN019", "5550"},
          {"AVN023", "-2550"}, {"AVR010", "3000"}, {"AVN028", "3000"}, {"AVN029", "3000"}});
}

TEST_F(LuParticipations, AnErrorHalfWayLeavesThePageAsItWas) {
  // The last row's rate "1/0" fails after the other rows are weighted; an amount beyond range
  // fails before anything is computed.
  for (const auto& typed : FieldValues{{"AVN049", "1/0"}, {"AVN020", "99999999999999999999"}}) {
    // Both inputs start from an empty page, so the second failure is not mixed with what the first
    // left.
    form = core::ValueStore().pages;
    set({{"AVN001", "1000"}, {"AVN017", "1000"}, {"AVD001", "1"}, {"AVA099", "frei"}});
    // A mark in FPF makes that array non-empty; otherwise losing its contents would go unnoticed
    // in the comparison below.
    form.FPF(0, 3) = QStringLiteral("platziert");
    set({typed});
    // The copy is taken after the failing value is typed, as that text too must still be there
    // after the error.
    const core::ValueArrays before = form;
    EXPECT_THROW(run(KalkBVOn), core::Error) << typed.first;
    // All cells of the five arrays are compared, so a single weighted row written before the error
    // would fail the test. A calculation that can throw must not leave partial results on the
    // page.
    for (auto kind : {&core::ValueArrays::VA, &core::ValueArrays::VN, &core::ValueArrays::VR, &core::ValueArrays::VD,
                      &core::ValueArrays::FPF})
      for (int page = 0; page < core::kPageRows; ++page)
        for (int i = 0; i <= (form.*kind).lastIndex(); ++i)
          ASSERT_EQ((form.*kind)(page, i), (before.*kind)(page, i)) << typed.first << " " << page << " " << i;
  }
}

TEST_F(LuParticipations, HiddenEquityReadsTheMainReturnWithoutChangingIt) {
  // These switches are on for the first run, in which the values come from the main return; AVD001
  // and AVD002 are turned off later.
  for (const char* code : {"AVD001", "AVD002", "AVD003", "AVD004", "AVD005"}) at(code) = QStringLiteral("1");
  main("CVN036") = QStringLiteral("5000");
  main("CVA020") = QStringLiteral("-");
  main("CVN029") = QStringLiteral("20000");
  main("CVN030") = QStringLiteral("100");
  main("CVN034") = QStringLiteral("200");
  set({{"AVN020", "200000"}, {"AVN044", "10000"}});
  run(KalkBVOn);
  // The 5000 with "-" in CVA020 arrives as -5000, and -5000 + 20000 + (100 + 200) gives 15300.
  // Interest at 4.5 percent on 100000 for 360 days is 4500, which leaves 5500 of the 10000
  // entered.
  expect({{"AVN026", "-5000"}, {"AVN030", "5000"}, {"AVN024", "20000"}, {"AVN025", "300"}, {"AVR013", "15300"},
          {"AVN027", "20000"}, {"AVN042", "100000"}, {"AVN047", "100000"}, {"AVN046", "4.5"}, {"AVN048", "360"},
          {"AVN043", "4500"}, {"AVN045", "5500"}});
  // The sign may be applied only to the value taken over; the main return's own fields have to
  // stay as they were.
  EXPECT_EQ(main("CVN036"), QStringLiteral("5000"));
  EXPECT_EQ(main("CVA020"), QStringLiteral("-"));
  // Taken over by the user, rate and days stay as typed: half a year at 3 percent.
  set({{"AVD001", "0"}, {"AVD002", "0"}, {"AVN046", "3"}, {"AVN048", "180"}});
  run(KalkBVOn);
  // 100000 * 3 percent * 180 / 360 = 1500, and 10000 - 1500 = 8500.
  expect({{"AVN043", "1500"}, {"AVN045", "8500"}});
}

TEST_F(LuParticipations, DomicileCompanyGridsAndTaxesTable) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  // For the profit tax, 12345 is cut to 12300 and taxed at 664.2, which is stored as 664. In the
  // last case 1000 and 2000 add up to 3000, of which the first is 33.333 percent. Taking off 300
  // and 65 leaves 2635, and the federal tax of 221 is 8.5 percent of that result cut to 2600. A
  // capital of 0 stays at 0, whereas a small tax on real capital is lifted to 500.
  const Case cases[] = {
      {"the third column above 100 million",
       {{"AVN002", "150000000"}, {"AVN058", "5"}},
       {{"AVR021", "150000000"}, {"AVR027", "150000000"}, {"AVR028", "5000000"}, {"AVR029", "5000000"},
        {"AVR032", "10000000"}, {"AVN018", "100.000"}, {"AVR037", "10000000"}}},
      {"the profit tax times the total multiplier",
       {{"AVN052", "12345"}},
       {{"AVR036", "12300"}, {"AVR037", "0"}, {"AVR035", "12300"}, {"AVR038", "664.2"}, {"AVR041", "664"}}},
      {"a small capital tax is raised to 500",
       {{"AVN050", "1000000"}},
       {{"AVR039", "500"}, {"AVR038", ""}, {"AVR036", "0"}}},
      {"no minimum without capital", {{"AVN050", "0"}}, {{"AVR039", "0"}}},
      {"a large company's capital tax with its reduction and multiplier",
       {{"AVN019", "800000"}, {"AVN001", "1000"}, {"AVN050", "2000000"}, {"AVN051", "50"}},
       {{"AVR011", "800000"}, {"AVN018", ""}, {"AVR039", "1800"}, {"AVR020", "1000"}, {"AVR023", ""}}},
      {"grids, column results and the federal tax",
       {{"AVN000", "1000"}, {"AVN004", "2000"}, {"AVN020", "300"}, {"AVN035", "50"}, {"AVN059", "10"},
        {"AVN061", "5"}, {"AVD056", "1"}},
       {{"AVR000", "1000"}, {"AVR001", "2000"}, {"AVR006", "3000"}, {"AVR019", "1000"}, {"AVR020", "2000"},
        {"AVN018", "33.333"}, {"AVR007", "300"}, {"AVR023", "300"}, {"AVR011", "300"}, {"AVR013", "50"},
        {"AVR042", "15"}, {"AVR017", "65"}, {"AVN047", "60"}, {"AVN049", "5"}, {"AVR018", "2635"},
        {"AVR025", "940"}, {"AVR026", "1700"}, {"AVN056", "2635"}, {"AVR040", "221"}}},
  };
  for (const Case& c : cases) {
    // Without an empty page, amounts typed for one case would enter the sums of the next.
    form = core::ValueStore().pages;
    set(c.typed);
    run(KalkDVOn, 2);
    expect(c.expected, c.name);
  }
}

TEST_F(LuParticipations, DomicileCompanyTakesTheMainReturnsCapital) {
  set({{"AVD000", "1"}, {"AVD001", "1"}, {"AVD002", "1"}, {"AVN052", "12345"}});
  main("CVR004") = QStringLiteral("3000000");
  // The reduction is put together from two fields, the whole part 12 here and the decimals 345
  // from CVA014, and reaches the sheet as 12.345.
  main("CVN068") = QStringLiteral("12");
  main("CVA014") = QStringLiteral("345");
  // A multiplier that is no number counts 0: no profit tax, the capital tax at its minimum.
  steuerfuss = QStringLiteral("kein");
  run(KalkDVOn);
  expect({{"AVN050", "3000000"}, {"AVN051", "12.345"}, {"AVR036", "12300"}, {"AVR038", ""}, {"AVR039", "500"},
          {"AVA000", "Seeblick"},
          {"AVA002", "Unterbach-Seeweil"}, {"AVA004", "Unterbach"}});
}

}  // namespace
