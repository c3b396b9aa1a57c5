// The tax allocation and its supplementary sheets: the canton's quotas over the rows of all
// seven, the two methods of the factors, the allocated capital and the taxable profits.
#include "tests/canton/ZhTaxSheetsFixture.h"

#include <gtest/gtest.h>

namespace {

class ZhTaxAllocation : public ZhTaxSheetsFixture {
 protected:
  void SetUp() override {
    ZhTaxSheetsFixture::SetUp();
    open("SAA", "SA");
    linkAll();
    set({{"GHCVN046", "200000"}, {"GHBVN053", "50000"}});
  }

  // Each call works on the sheet as the previous one left it, so a test that calculates twice also
  // checks that outdated results are replaced or emptied.
  void calculate() { run(canton::zh::taxAllocation); }
};

TEST_F(ZhTaxAllocation, FiguresOfTheCantonAloneGiveItEverything) {
  set({{"BVN000", "1000"}, {"BVN007", "500"}, {"BVA000", "Zürich"}, {"DVN000", "900"}, {"DVN003", "100.4"},
       {"DVN008", "800"}});
  calculate();
  // With 1000 of 1000 and 1500 of 1500 the canton's quotas are 100.000, and the capital of 200000
  // and the profit of 50000 from the set-up stay whole. DVN007 is 900 less 100.4, so 799.6 rounded
  // to 800.
  expect({{"AVA002", "Firma"},
          {"AVA006", ""},
          {"AVA000", "CH-020.3.045.678-9"},
          {"AVA001", "Opfikon"},
          {"AVA041", "2014"},
          {"CVA000", "Zürich"},
          {"BVN048", "1000"},
          {"BVR000", "1000"},
          {"BVR001", "100.000"},
          {"BVR020", "1000"},
          {"BVR002", "500"},
          {"BVR003", "1500"},
          {"BVR004", "100.000"},
          {"BVN055", "500"},
          {"BVR021", "500"},
          {"BVR022", "1500"},
          {"BVR023", "1500"},
          {"BVN060", "200000"},
          {"BVN061", "100.000"},
          {"BVN062", "200000"},
          {"CVA004", "ü"},
          {"CVN000", "1500"},
          {"CVN004", "1500"},
          {"CVN024", "1500"},
          {"CVN025", "100.000"},
          {"CVN029", "100"},
          {"CVN039", "100"},
          {"CVN040", "50000"},
          {"CVN042", "50000"},
          {"CVN045", "50000"},
          {"CVN048", "50000"},
          {"DVN007", "800"},
          {"DVN015", "800"}});
}

TEST_F(ZhTaxAllocation, TheMethodChosenGivesTheCantonsPartAndTheFederalShare) {
  // Rows: the canton 3000, the fourth place 1000; the second method's line 600, 200, -, 200.
  set({{"BVN000", "3000"}, {"BVN036", "1000"}, {"CVN030", "600"}, {"CVN031", "200"}, {"CVN033", "200"},
       {"CVN049", "10"}, {"CVN044", "100"}, {"GHBVN053", "10000"}});
  // First method: 3000 of 4000 is 75.000. From the profit of 10000 go 10 percent, leaving 9000; 75
  // percent of that is 6750, and with the 100 of CVN044 it is 6850. Second method: 600 of 1000 is
  // 60.000, giving 5400 and 5500. Its federal share is 100 less the fourth place's 20, so 80
  // percent of 9000, or 7200.
  const struct {
    const char* name;
    const char* first;
    // Goes into CVA005. The single blank of the first case counts as not ticked, so the first
    // method applies and gets its tick in CVA004.
    const char* second;
    canton_testing::SheetArraysFixture::FieldValues expected;
  } cases[] = {
      {"neither ticked",
       "",
       " ",
       {{"CVA004", "ü"}, {"CVN000", "3000"}, {"CVN003", "1000"}, {"CVN025", "75.000"}, {"CVN028", "25.000"},
        {"CVN029", "75"}, {"CVN050", "75.000"}, {"CVN051", "75"}, {"CVN041", "1000"}, {"CVN042", "9000"},
        {"CVN043", "6750"}, {"CVN045", "6850"}, {"CVN046", "6750"}, {"CVN048", "6750"}}},
      {"second method",
       "",
       "ü",
       {{"CVA004", ""}, {"CVN000", ""}, {"CVN003", ""}, {"CVN025", ""}, {"CVN029", ""}, {"CVN035", "60.000"},
        {"CVN036", "20.000"}, {"CVN038", "20.000"}, {"CVN039", "80"}, {"CVN050", "60.000"}, {"CVN051", "80"},
        {"CVN043", "5400"}, {"CVN045", "5500"}, {"CVN046", "7200"}}},
  };
  // The cases share one sheet, and their order matters: the second finds the first method's
  // figures filled in and has to empty them.
  for (const auto& c : cases) {
    set({{"CVA004", c.first}, {"CVA005", c.second}});
    calculate();
    expect(c.expected, c.name);
  }

  // Without its fourth place the second method gives the whole rest to the federal tax.
  set({{"CVN033", ""}});
  // 100 percent of the 9000 in CVN042 now goes to CVN046, since no quota of a fourth place is left
  // to take off.
  calculate();
  expect({{"CVN038", ""}, {"CVN039", "100"}, {"CVN046", "9000"}});
}

TEST_F(ZhTaxAllocation, TheFederalShareOfTheFirstMethodNeedsAQuotaOfTheFirstTwoPlaces) {
  set({{"BVN036", "1000"}});
  // The fourth place alone has figures and gets 100.000; the federal share stays empty, not "0".
  calculate();
  expect({{"CVN025", ""}, {"CVN028", "100.000"}, {"CVN029", ""}});

  set({{"BVN012", "1000"}});
  // The second place now holds 1000 of 2000. Its 50.000 is enough for a share of 50, though the
  // canton itself still has no quota.
  calculate();
  expect({{"CVN025", ""}, {"CVN026", "50.000"}, {"CVN029", "50"}});
}

TEST_F(ZhTaxAllocation, ZeroTotalsEmptyTheQuotasWithoutADivision) {
  set({{"BVR001", "9"}, {"BVR004", "9"}, {"CVN025", "9"}, {"CVN035", "9"}, {"BVN060", "1000"}, {"BVD060", "0"},
       {"CVD040", "0"}, {"CVN040", ""}});
  // The nines were put into the quota fields beforehand, so an empty field afterwards shows that
  // it was cleared and not just left alone. CVN039 still becomes 100, because nothing is taken off
  // for a fourth place.
  calculate();
  expect({{"BVR001", ""}, {"BVR004", ""}, {"BVR009", ""}, {"BVN061", ""}, {"BVN062", ""}, {"CVN025", ""},
          {"CVN028", ""}, {"CVN029", ""}, {"CVN035", ""}, {"CVN039", "100"}, {"CVN045", ""}, {"CVN048", ""}});
}

TEST_F(ZhTaxAllocation, AnAssociationAllocatesWhatItsReturnHandedOver) {
  kapital = false;
  verein = true;
  // The fourth item, 80000, becomes the capital and the fifth, 12000, the profit; the 200000 and
  // 50000 of the set-up are not used for an association.
  record("VJA A", {"500", "400", "70000", "80000", "12000"});
  set({{"BVN000", "1"}});
  calculate();
  expect({{"BVN060", "80000"}, {"BVN062", "80000"}, {"CVN040", "12000"}, {"CVN045", "12000"}});
}

// The rows of a saved sheet's record: items 1 to 12 its column totals, 13 to 16 its factor
// lines, 17 its second method's line, 20 its further values.
QStringList sheetRecord(const char* column0, const char* column7, const char* line0, const char* further) {
  // The list counts from 0, so item 13 is index 12 and item 20 index 19. Items not filled here
  // stay empty and add nothing.
  QStringList items(20);
  items[0] = QString::fromUtf8(column0);
  items[7] = QString::fromUtf8(column7);
  items[12] = QString::fromUtf8(line0);
  items[19] = QString::fromUtf8(further);
  return items;
}

TEST_F(ZhTaxAllocation, TheSavedSheetsAddToTheAllocationsTotals) {
  set({{"BVN000", "1000"}, {"BVN007", "500"}});
  record("SL0 A", sheetRecord("200", "100", "300", "30"));
  calculate();
  // The total of 1200 is 1000 and the sheet's 200; with its further 30 the base is 1230, and 1000
  // of 1230 gives 81.301. The factors follow with 1500 of 1830, or 81.967. The further 30 does not
  // enter the second base: 1500 of 1800 gives 83.333.
  expect({{"BVN048", "1200"}, {"BVN067", "30"}, {"BVN055", "600"}, {"BVR020", "1230"}, {"BVR001", "81.301"},
          {"BVR022", "1830"}, {"BVR004", "81.967"}, {"CVN004", "1800"}, {"CVN024", "1800"}, {"CVN025", "83.333"}});

  // A sheet never saved adds nothing.
  records.remove(QStringLiteral("SL0 A"));
  calculate();
  expect({{"BVN048", "1000"}, {"BVR020", "1000"}, {"BVR001", "100.000"}});
}

class ZhAllocationSheet : public ZhTaxSheetsFixture {
 protected:
  void SetUp() override {
    ZhTaxSheetsFixture::SetUp();
    linkAll();
  }
};

TEST_F(ZhAllocationSheet, ASheetAddsTheOthersRecordsAndItsOwnCurrentValues) {
  open("SL2", "SL");
  linkAll();
  set({{"AVN000", "100"}, {"AVA000", "Winterthur"}, {"AVA006", "Bemerkung"}});
  QStringList allocation(18);
  allocation[0] = QStringLiteral("1000");
  allocation[7] = QStringLiteral("500");
  allocation[12] = QStringLiteral("1500");
  // The allocation keeps its further value at index 17, the supplementary sheets at index 19; 5
  // and 30 together give the 35 in AVN067.
  allocation[17] = QStringLiteral("5");
  record("SAA A", allocation);
  record("SL0 A", sheetRecord("200", "", "", "30"));
  // Its own saved record is an earlier state of the same values and counts no more.
  record("SL2 A", sheetRecord("9999", "9999", "9999", "9999"));
  run(canton::zh::allocationSheet);
  // The total of 1300 is 1000 from SAA, 200 from SL0 and the sheet's own 100. With the further 35
  // the base is 1335, so 100 gives 7.491. Of the factors it has 100 of 1600, written "6.25"
  // without a third decimal. A place without figures shows "0.000" as long as the base is not
  // zero.
  expect({{"BVA000", "Winterthur"},
          {"BVA004", "Bemerkung"},
          {"AVN048", "1300"},
          {"AVN067", "35"},
          {"AVN055", "500"},
          {"AVR000", "100"},
          {"AVR020", "1335"},
          {"AVR001", "7.491"},
          {"AVR006", "0.000"},
          {"AVR022", "1835"},
          {"AVR004", "5.450"},
          {"BVN000", "100"},
          {"BVN004", "1600"},
          {"BVN024", "1600"},
          {"BVN025", "6.25"},
          {"BVN026", ""}});

  // Without figures every quota is emptied.
  set({{"AVN000", ""}});
  // The other records have to go too: their totals would keep the bases above zero, and the quotas
  // would not be emptied.
  records.clear();
  run(canton::zh::allocationSheet);
  expect({{"AVR001", ""}, {"AVR004", ""}, {"BVN025", ""}, {"BVN035", ""}});
}

TEST_F(ZhAllocationSheet, TheFirstSheetSkipsOnlyItsOwnRecord) {
  open("SL0", "SL");
  linkAll();
  record("SL0 A", sheetRecord("9999", "", "", ""));
  // SL5 is the last of the six sheets, so this covers both ends of the series: 40 from its record
  // and the sheet's own 60 make 100, and the skipped 9999 appears nowhere.
  record("SL5 A", sheetRecord("40", "", "", ""));
  set({{"AVN012", "60"}});
  run(canton::zh::allocationSheet);
  expect({{"AVN048", "100"}, {"AVR005", "60"}, {"AVR020", "100"}, {"AVR006", "60.000"}});
}

}  // namespace
