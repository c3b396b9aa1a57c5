/*
 * Checks the E4, E5, GL, NG and HI calculations by typing amounts into a sheet, running it and
 * reading the fields back. linkAll turns on the switches that let a calculation overwrite linked
 * lines, and a switch set to 0 afterwards keeps the typed value. Blocks within a test reopen their
 * group to get blank fields, while a flag such as mitarbeit has to be reset by hand.
 */
#include "tests/canton/SoSheetFixture.h"

#include "core/Error.h"

namespace {

using SoHoldingSheets = SoSheetFixture;

TEST_F(SoHoldingSheets, DomicileSheetLeavesOutTheEighthLineAndKeepsSharesWithoutBase) {
  open("E4A", "E4");
  linkAll();
  set({{"AVN001", "1000"}, {"AVN004", "500"}, {"AVN007", "200"}, {"AVN010", "100"}, {"AVN034", "100"},
       {"AVN062", "50"}, {"AVN074", "10"}, {"AVN107", "-300"}, {"AVN079", "50"}, {"AVN081", "-100"}});
  run(canton::so::KalkE4On);
  // R000 is 1000 + 500 - 200 = 1300. N009 adds 100 and N033 takes 100 off again, so R007 is 1300,
  // with the 50 of N061 not counted. N074 applies 10% to that, giving 130. Further down, 10% of 50
  // is 5, 5 - 100 is -95 in R021, and R016 is 130 - 95 = 35.
  expect({{"AVN000", "1000"}, {"AVN003", "500"}, {"AVN006", "200"}, {"AVR000", "1300"}, {"AVR001", "1300"},
          {"AVR002", ""}, {"AVN009", "100"}, {"AVR003", "1400"}, {"AVR004", "1400"}, {"AVR005", ""},
          {"AVN033", "100"}, {"AVN061", "50"}, {"AVR007", "1300"}, {"AVR008", "1300"}, {"AVR009", ""},
          {"AVN065", "100.000"}, {"AVN066", "0.000"}, {"AVR011", "1300"}, {"AVR012", "1300"},
          {"AVN075", "130"}, {"AVN076", "10"}, {"AVN106", "10"}, {"AVR015", "130"},
          {"AVA007", "2007"}, {"AVA010", "2010"}, {"AVA013", "2013"}, {"AVN078", "-350"}, {"AVR017", "-350"},
          {"AVR018", "50"}, {"AVR020", "-100"}, {"AVR024", "-300"}, {"AVR022", "5"}, {"AVR023", "-100"},
          {"AVR021", "-95"}, {"AVN077", "-95"}, {"AVR016", "35"},
          {"AVA014", "CHE-123.456.789"}, {"AVA003", "Aarstetten"}});

  // No amounts are typed, so R007 stays empty and there is no base for a share: N065, N066 and
  // N075 keep their typed values and do not become zero, and R015 still takes over the 3.
  open("E4A", "E4");
  set({{"AVN065", "7"}, {"AVN066", "8"}, {"AVN074", "10"}, {"AVN075", "3"}});
  run(canton::so::KalkE4On);
  expect({{"AVR007", ""}, {"AVN065", "7"}, {"AVN066", "8"}, {"AVN075", "3"}, {"AVR015", "3"}});
}

class SoParticipationSheet : public SoSheetFixture {
 protected:
  // The tests start from these figures. Changes to fields must follow the call, since it reopens
  // the group and turns on all links. The two main profits feed N037 and N063.
  void fill(const char* group) {
    open(group, "E5");
    linkAll();
    set({{"BVN000", "200"}, {"BVN001", "50"}, {"BVN004", "10000"}, {"BVN009", "2000"}, {"BVN010", "3"},
         {"BVN011", "1"}, {"BVN025", "10000"}, {"BVN035", "40000"}, {"BVN036", "8000"}});
    mainProfit = QStringLiteral("200000");
    mainProfitDBSt = QStringLiteral("200000");
  }
};

TEST_F(SoParticipationSheet, FirstSheetComputesLinesAndTheShareOfTheMainProfit) {
  fill("E50");
  run(canton::so::KalkE5On);
  // N002 is 50 / 200 = 25% and A003 is 10000 / 40000. From the 10000 of N038 come off 5%, or 500,
  // and a quarter of the 8000 in N036, or 2000. The remaining 7500 is 3.750% of the main profit of
  // 200000. A007 is padded on the left to the width of a two-digit share.
  expect({{"BVN002", "25"}, {"BVN012", "33.3333"}, {"BVA003", "25.000"}, {"BVA007", " 5.000"},
          {"BVA011", ""}, {"BVN038", "10000"}, {"BVN039", "500"}, {"BVN040", "2000"}, {"BVN041", "7500"},
          {"BVN042", ""}, {"BVN045", "400"}, {"BVN046", ""}, {"BVN047", "400"}, {"BVR000", "7500"},
          {"BVR001", "400"}, {"BVN037", "200000"}, {"BVN063", "200000"}, {"BVR002", "7500"},
          {"BVR004", "7500"}, {"BVR003", "3.750"}, {"BVR005", "3.750"},
          {"BVA022", "01.01.2014"}, {"BVA023", "31.12.2014"}, {"BVA021", "Aarstetten"}, {"BVA025", "CHE-123.456.789"}});
  EXPECT_EQ(gridRebuilds, 0);

  fill("E50");
  // The third items of the later sheets' records join the first sheet's own result: 7500 + 1000 +
  // 500 = 9000. N037 keeps the typed 85000, so R003 is 9000 / 85000 = 10.588%.
  record("E51 A", {"", "", "1000"});
  record("E53 A", {"", "", "500"});
  set({{"BVD000", "0"}, {"BVN037", "85000"}, {"BVN063", ""}});
  // With both flags on, the run rebuilds the grid once; the run above made no rebuild.
  pageB = inGrid = true;
  run(canton::so::KalkE5On);
  expect({{"BVR002", "9000"}, {"BVN037", "85000"}, {"BVR003", "10.588"}, {"BVN063", ""}, {"BVR005", ""}});
  EXPECT_EQ(gridRebuilds, 1);
}

TEST_F(SoParticipationSheet, LaterSheetsTakeTheFirstSheetsTotals) {
  fill("E51");
  // The first two items replace the typed 40000 and 8000, so the share becomes 10000 / 20000 = 50%
  // and N040 half of 6000. The totals R002 to R005 are emptied on a later sheet, even when
  // something was typed there.
  record("E50 A", {"20000", "6000", "7500"});
  set({{"BVR002", "1"}, {"BVR003", "1"}, {"BVR004", "1"}, {"BVR005", "1"}});
  run(canton::so::KalkE5On);
  expect({{"BVN035", "20000"}, {"BVN036", "6000"}, {"BVA003", "50.000"}, {"BVN040", "3000"}, {"BVN041", "6500"},
          {"BVR000", "6500"}, {"BVR002", ""}, {"BVR003", ""}, {"BVR004", ""}, {"BVR005", ""}, {"BVN037", ""},
          {"BVN063", ""}});
}

TEST_F(SoParticipationSheet, WithoutTotalAssetsSharesAndFinancingCostStayEmpty) {
  fill("E50");
  set({{"BVN035", ""}, {"BVA003", "x"}, {"BVA019", "y"}, {"BVN040", "12"}, {"BVN000", "0"}});
  // Without N035 there is nothing to divide by: the shares are emptied, including the typed x and
  // y, while N040 keeps its 12 and N041 becomes 10000 - 500 - 12 = 9488. A zero in N000 leaves
  // N002 empty in the same way.
  run(canton::so::KalkE5On);
  expect({{"BVA003", ""}, {"BVA007", ""}, {"BVA019", ""}, {"BVN002", ""}, {"BVN040", "12"}, {"BVN041", "9488"}});
}

TEST_F(SoHoldingSheets, ManagerSheetAddsItsLines) {
  open("E80", "GL");
  set({{"BVN000", "100"}, {"BVN007", "200"}, {"BVN001", "10"}, {"BVN002", "20"}, {"BVN003", "30"},
       {"BVN083", "5"}, {"BVN084", "1"}, {"BVN085", "2"}, {"BVN086", "3"}, {"BVN030", "1"}, {"BVN031", "2"},
       {"BVN032", "3"}, {"BVN033", "4"}, {"BVN072", "10"}, {"BVN073", "20"}, {"BVN074", "30"}, {"BVN075", "40"}});
  run(canton::so::KalkGLOn);
  // R000 adds 100, 200 and 5, and R001 the subtotals 60 and 6. N034 is 7 and not the 10 that N030
  // to N033 would give together. R004 to R007 pair the two blocks line by line, as in 1 + 10 = 11,
  // and R008 pairs their subtotals, 7 + 70 = 77.
  expect({{"BVN004", "60"}, {"BVN087", "6"}, {"BVR000", "305"}, {"BVR001", "66"}, {"BVN034", "7"},
          {"BVN076", "70"}, {"BVR004", "11"}, {"BVR005", "22"}, {"BVR006", "33"}, {"BVR007", "44"},
          {"BVR008", "77"}, {"AVA024", "01.01.2014"}, {"AVA025", "31.12.2014"}, {"AVA033", "CHE-123.456.789"},
          {"AVA001", "Aarstetten"}, {"BVA000", "01.01.2014"}, {"BVA001", "31.12.2014"}});
}

TEST_F(SoHoldingSheets, CostChangesChainTheirColumns) {
  open("N00", "NG");
  linkAll();
  const FieldValues typed = {{"AVA003", "Alpha"}, {"AVA005", "Gamma"}, {"AVN010", "1000"}, {"AVN015", "200"},
                             {"AVN055", "50"}, {"AVN080", "300"}, {"AVN095", "100"}, {"AVN085", "40"},
                             {"AVN016", "10"}, {"AVN091", "6"}, {"AVR001", "6"}, {"AVN017", "5"},
                             {"AVN087", "7"}, {"AVN082", "9"}, {"AVN076", "77"}, {"AVN100", "88"}};
  set(typed);
  run(canton::so::KalkNGOn);
  // First column: 1000 + 200 - 50 = 1150, less 300 - 100 = 200, gives 950. The second column,
  // whose A004 is blank, loses its typed 77 and 6 but still hands on 950 + 10 = 960. The third
  // then gives 960 + 5 - 9 = 956.
  expect({{"AVN075", "1150"}, {"AVN090", "40"}, {"AVR000", "200"}, {"AVN100", "950"},
          {"AVN076", ""}, {"AVN091", ""}, {"AVR001", ""}, {"AVN101", "960"},
          {"AVN077", "5"}, {"AVN092", "7"}, {"AVR002", "9"}, {"AVN102", "956"},
          {"AVA011", "CHE-123.456.789"}, {"AVA009", "Aarstetten"}, {"AVA000", "01.01.2014"}});

  // Hidden value 2 is the flag of both the second column's line 75 and the first's line 100.
  open("N00", "NG");
  linkAll();
  set(typed);
  set({{"AVD002", "0"}});
  run(canton::so::KalkNGOn);
  // Kept values run on through the chain: N077 is 77 + 5 = 82 and N101 is 88 + 10 = 98.
  expect({{"AVN076", "77"}, {"AVN100", "88"}, {"AVN077", "82"}, {"AVN101", "98"}, {"AVN075", "1150"}});
}

TEST_F(SoHoldingSheets, RealEstateSheetDividesOnlyByTypedDivisors) {
  open("HIA", "HI");
  linkAll();
  set({{"AVN000", "1000"}, {"AVN001", "500"}, {"AVN002", "100"}, {"AVN003", "50"}, {"AVN004", "200"},
       {"AVN010", "10"}, {"AVN011", "20"}, {"AVN018", "5"}, {"AVN022", "1000"}, {"AVN023", "30"},
       {"AVN026", "200"}, {"AVN030", "9"}});
  run(canton::so::KalkHIOn);
  // R002 is 1000 - 100 - 200 - 10 - 5 = 685 and R003 is 500 - 50 - 20 = 430, together 1115 in
  // R016. N029 is 1000 * 30 / 200 = 150, and the 9 typed in N030 is cleared.
  expect({{"AVR004", "1500"}, {"AVR005", "150"}, {"AVR006", "200"}, {"AVR009", "1150"}, {"AVR000", "700"},
          {"AVR001", "450"}, {"AVR010", "30"}, {"AVR013", "30"}, {"AVN016", "10"}, {"AVN017", "20"},
          {"AVR014", "5"}, {"AVR002", "685"}, {"AVR003", "430"}, {"AVR016", "1115"}, {"AVN029", "150"},
          {"AVN030", ""}, {"AVN028", "150"}, {"AVA007", "CHE-123.456.789"}, {"AVA005", "Aarstetten"}});
  EXPECT_TRUE(mitarbeit);

  open("HIA", "HI");
  linkAll();
  mitarbeit = false;
  set({{"AVN000", "1000"}, {"AVN022", "1000"}, {"AVN023", "30"}, {"AVN026", "0"}, {"AVN029", "5"}, {"AVN028", "5"}});
  // A typed 0 in N026 counts as a divisor and raises error 11, division by zero, before R004 or
  // R000 is written. The inner catch checks the number and throws again, because EXPECT_THROW
  // looks only at the type.
  EXPECT_THROW(
      try { run(canton::so::KalkHIOn); } catch (const core::Error& error) {
        EXPECT_EQ(error.number(), 11);
        throw;
      },
      core::Error);
  expect({{"AVR004", ""}, {"AVR000", ""}, {"AVN029", "5"}, {"AVN028", "5"}});
  EXPECT_FALSE(mitarbeit);

  // An empty divisor, unlike a 0, skips the division: nothing is thrown and the typed 5 stays.
  open("HIA", "HI");
  set({{"AVN029", "5"}});
  run(canton::so::KalkHIOn);
  expect({{"AVN029", "5"}, {"AVR016", ""}});
  EXPECT_FALSE(mitarbeit);
}

}  // namespace
