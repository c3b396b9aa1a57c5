/*
 * Runs KalkFormHDOn on value arrays in memory and compares the fields it leaves behind. A test
 * fills inputs with set(), through gh or with record(), calls run() and checks the results with
 * expect(); a key such as BVN061 names the page, the array and the index. The routine reads and
 * writes the same form, so the results of one run are input to the next. The tables therefore call
 * fresh() before each case, while one test runs twice on purpose to see page B's results reach
 * page A.
 */
#include "FlAnnexFormFixture.h"

#include "canton/fl/FlFormHD.h"

namespace {

using canton_testing::FieldValues;

// The tax allocation form in memory with the main return's arrays and the annex records, the
// switches on as the reader leaves a new form.
class FlTaxAllocation : public canton_testing::FlAnnexForm {
 public:
  FlTaxAllocation() : FlAnnexForm("HDLHD") {}

  void SetUp() override {
    FlAnnexForm::SetUp();
    fresh();
  }

  // Takes the arrays from new stores, so no value of an earlier case remains. The records go too:
  // a case that needs one must add it after this call.
  void fresh() {
    form = core::ValueStore().pages;
    gh = core::ValueStore().mainForm;
    records.clear();
    municipality = QStringLiteral("Schaan");
    set({{"AVD000", "1"}, {"AVD011", "1"}, {"AVD012", "1"}, {"AVD013", "1"}, {"AVD014", "1"}, {"AVD015", "1"},
         {"BVD000", "1"}, {"BVD011", "1"}});
  }

  void run() {
    canton::fl::FlHdInputs in;
    in.item = inputs().item;
    in.municipality = municipality;
    canton::fl::KalkFormHDOn(form, gh, in);
  }

  core::ValueArrays gh = core::ValueStore().mainForm;
  QString municipality;
};

TEST_F(FlTaxAllocation, KeyPercentagesAndTheAllocationPercentage) {
  // The percentage is N026 over R031: 100 / (300 + 100) = 25, leaving 75. N035 reduces it, 30 x
  // 0.80 = 24; N036 reduces it the same way and is then added, 25 x 0.80 + 20 = 40. With both keys
  // ticked the first counts: 25 x 0.80 = 20. Amounts and keys exclude each other, so the fields of
  // the way not chosen are emptied.
  const struct {
    const char* name;
    FieldValues input;
    FieldValues expected;
  } cases[] = {
      {"no divisor", {{"AVN026", ""}}, {{"AVR031", ""}, {"AVR035", ""}, {"AVR034", ""}}},
      {"a quarter", {{"BVR000", "300"}, {"AVN026", "100"}}, {{"AVR031", "400"}, {"AVR035", "25.000"}, {"AVR034", "75"}}},
      {"N035 with the second key",
       {{"BVA008", "ü"}, {"BVR003", "70"}, {"AVN032", "30"}, {"AVN035", "20"}},
       {{"AVA012", "ü"}, {"AVR037", "30.000"}, {"AVR036", "70"}, {"AVN037", "24"}}},
      {"N036 with the first key",
       {{"BVA007", "ü"}, {"BVR000", "300"}, {"AVN026", "100"}, {"AVN036", "20"}},
       {{"AVA011", "ü"}, {"AVR034", "75"}, {"AVN037", "40"}}},
      {"the first ticked key wins",
       {{"BVA007", "ü"}, {"BVA008", "ü"}, {"BVR000", "300"}, {"AVN026", "100"}, {"BVR003", "70"}, {"AVN032", "30"},
        {"AVN035", "20"}},
       {{"AVN037", "20"}}},
      {"no key keeps N037", {{"AVN037", "12.5"}, {"AVN035", "20"}}, {{"AVN037", "12.5"}}},
      {"by amounts",
       {{"AVA015", "ü"}, {"BVA007", "ü"}, {"AVN037", "12.5"}, {"AVN026", "100"}, {"AVN038", "1000"}, {"AVN039", "500"}},
       {{"AVN037", ""}, {"AVN026", ""}, {"AVA011", ""}, {"AVN038", "1000"}, {"AVR040", "1500"}, {"BVN057", "1500"},
        {"BVN051", "-1500"}}},
      {"by keys empties the amounts",
       {{"AVN038", "1000"}, {"AVN039", "500"}, {"AVN040", "7"}},
       {{"AVN038", ""}, {"AVN039", ""}, {"AVN040", ""}, {"AVR040", ""}}},
  };
  for (const auto& c : cases) {
    fresh();
    set(c.input);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(FlTaxAllocation, PageAReadsPageBsKeysAsThePreviousCallLeftThem) {
  set({{"BVA007", "ü"}, {"BVN000", "300"}, {"BVN001", "100"}, {"AVN026", "100"}});
  // Page A is worked out before page B. This run finds no BVR000 yet and totals only N026, 100;
  // the second finds the 400 stored here, so 100 / 500 = 20.000 and the rest is 80.
  run();
  expect({{"BVR000", "400"}, {"AVN025", ""}, {"AVA011", "ü"}, {"AVR031", "100"}});
  run();
  expect({{"AVN025", "400"}, {"AVR031", "500"}, {"AVR035", "20.000"}, {"AVR034", "80"}});
}

TEST_F(FlTaxAllocation, TheTaxableAmountAndItsShare) {
  gh.VR(1, 0) = QStringLiteral("10000");
  gh.VN(1, 11) = QStringLiteral("-2000");
  record("H00 B", {{11, "300"}});
  record("I00 B", {{11, "200"}});
  set({{"BVA007", "ü"}, {"BVR000", "300"}, {"AVN026", "100"}, {"AVN036", "20"}, {"BVN053", "100"}, {"BVN054", "50"}});
  // N055 is 10000 - 2000 - 500 + 100 + 50 = 7650, of which 40 % is 3060. R045 is then 3060 + 500 -
  // 100 - 50 = 3410.
  run();
  expect({{"AVN037", "40"},
          {"BVN049", "10000"},
          {"BVN050", "-2000"},
          {"BVN063", "40"},
          {"BVN058", "500"},
          {"BVN052", "-500"},
          {"BVN059", "-100"},
          {"BVN055", "7650"},
          {"BVN061", "3060"},
          {"BVN056", "-3060"},
          {"BVN060", "-50"},
          {"BVR045", "3410"}});

  // Allocation by amounts has no percentage, so the 40 and the 99 left from an earlier calculation
  // have to go.
  fresh();
  gh.VR(1, 0) = QStringLiteral("10000");
  set({{"AVA015", "ü"}, {"BVN061", "99"}, {"BVN063", "40"}});
  run();
  expect({{"AVN037", ""}, {"BVN063", ""}, {"BVN061", ""}, {"BVN056", ""}, {"BVN055", "10000"}});
}

TEST_F(FlTaxAllocation, TheSwitchOfPageBIsReadAsANumber) {
  record("H00 B", {{7, "1000"}});  // R044 1000: R050 = 4 % of (1000 - 6 % of 1000) = 38
  // 1 and 2 switch the page on, while 0, a blank and text that is no number leave the entered 77
  // alone.
  const struct {
    const char* sw;
    const char* n062;
  } cases[] = {{"1", "-38"}, {"2", "-38"}, {"0", "77"}, {"", "77"}, {"ja", "77"}};
  for (const auto& c : cases) {
    fresh();
    record("H00 B", {{7, "1000"}});
    set({{"BVD011", c.sw}, {"BVN062", "77"}});
    run();
    expect({{"AVR044", "1000"}, {"AVR049", "1000"}, {"AVR050", "38"}, {"BVN062", c.n062}}, c.sw);
  }
  fresh();
  set({{"AVN048", "-1000"}});
  run();
  expect({{"AVN049", "-750"}, {"AVR043", "-500"}, {"AVR049", "-500"}, {"AVR050", "0"}});
}

TEST_F(FlTaxAllocation, QuarterlyRowsAreInterpolatedUnderTheirSwitchesAndAveraged) {
  record("DFL B", {{2, "1000"}});
  set({{"AVN073", "400"}, {"AVN077", "800"}, {"AVN074", "1"}});
  // Amounts are turned negative and the quarters between filled in equal steps: from 0 to -1000 by
  // 250, from -400 to -800 by 100. The 1 entered in N074 is overwritten.
  run();
  expect({{"AVN047", "-1000"},
          {"AVN044", "-250"},
          {"AVN045", "-500"},
          {"AVN046", "-750"},
          {"AVR042", "-500"},
          {"AVN073", "-400"},
          {"AVN074", "-500"},
          {"AVN076", "-700"},
          {"AVN077", "-800"},
          {"AVR048", "-600"},
          {"AVR055", "-800"}});

  fresh();
  record("DFL B", {{2, "1000"}});
  set({{"AVD011", "0"}, {"AVN044", "100"}, {"AVN045", "7"}, {"AVN069", "5"}});
  run();
  expect({{"AVN044", "-100"}, {"AVN045", "-7"}, {"AVN046", ""}, {"AVN069", "5"}, {"AVN070", ""}});
}

TEST_F(FlTaxAllocation, EachPercentageRowTotalsExactly100) {
  // Rounded to three places, three thirds make 99.999; the missing 0.001 goes to the first column
  // that has a value, which need not be the first column. The sevenths already total 14.286 +
  // 85.714 = 100.
  const struct {
    const char* name;
    FieldValues input;
    FieldValues expected;
  } cases[] = {
      {"three thirds",
       {{"BVN000", "1"}, {"BVN001", "1"}, {"BVN002", "1"}},
       {{"BVR016", "33.334"}, {"BVR017", "33.333"}, {"BVR018", "33.333"}, {"BVR019", ""}}},
      {"the first value blank",
       {{"BVN001", "1"}, {"BVN002", "1"}, {"BVN003", "1"}},
       {{"BVR016", ""}, {"BVR017", "33.334"}, {"BVR018", "33.333"}, {"BVR019", "33.333"}}},
      {"key 2 in sevenths",
       {{"BVA008", "ü"}, {"BVN015", "1"}, {"BVN016", "6"}},
       {{"BVR021", "14.286"}, {"BVR022", "85.714"}, {"BVR026", ""}}},
  };
  for (const auto& c : cases) {
    fresh();
    set({{"BVA007", "ü"}});
    set(c.input);
    run();
    expect(c.expected, c.name);
  }
  fresh();
  set({{"BVN000", "1"}, {"BVN015", "2"}, {"BVN032", "3"}, {"BVN020", "4"}});
  run();
  expect({{"BVN000", ""}, {"BVN015", ""}, {"BVN032", ""}, {"BVN020", ""}, {"BVR016", ""}});
}

TEST_F(FlTaxAllocation, AMunicipalityOutsideThePrincipalityIsEmptiedWithItsNumber) {
  set({{"BVA003", " vaduz "}, {"BVA004", "Zürich"}, {"BVA006", "Zürich"}, {"AVD010", "3"}});
  // The lookup ignores case and outer spaces but leaves the text as typed. D010 starts with 3 to
  // show that a number left from an earlier name is emptied too.
  run();
  expect({{"BVA002", "Schaan"},
          {"AVD005", "0"},
          {"AVD006", "5"},
          {"BVA003", " vaduz "},
          {"AVD007", "1"},
          {"BVA004", ""},
          {"AVD008", ""},
          {"BVA006", ""},
          {"AVD010", ""}});
  fresh();
  municipality = QStringLiteral("Chur");
  run();
  expect({{"BVA002", ""}, {"AVD006", ""}});
}

TEST_F(FlTaxAllocation, TheAmountChain) {
  // The sums run backwards from N048: 100 - 20 = 80 in N043, then 80 - 30 = 50 in N041. A loss
  // entered as 300 is stored as -300 and appears as 300 in R041.
  const struct {
    const char* name;
    FieldValues input;
    FieldValues expected;
  } cases[] = {
      {"from N048",
       {{"BVN048", "100"}, {"BVN046", "-20"}, {"BVN044", "-30"}, {"BVN042", "500"}},
       {{"BVN045", "100"}, {"BVN043", "80"}, {"BVN041", "50"}, {"BVR044", "100"}, {"BVR041", ""}}},
      {"a loss",
       {{"BVN041", "300"}, {"BVN042", "500"}, {"BVN044", "-40"}, {"BVN046", "200"}},
       {{"BVN041", "-300"}, {"BVR041", "300"}, {"BVR042", "-40"}, {"BVR043", ""}}},
  };
  for (const auto& c : cases) {
    fresh();
    set(c.input);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(FlTaxAllocation, AnAmountTooLargeLeavesTheFormAsItWas) {
  set({{"BVN000", "1e30"}, {"AVN038", "5"}});
  // A completed run by keys would empty N038 and fill in BVA002, so both fields show that nothing
  // is written to the form when the calculation throws.
  EXPECT_ANY_THROW(run());
  expect({{"AVN038", "5"}, {"BVA002", ""}});
}

}  // namespace
