/*
 * Types values into the supplementary sheets E0, K1, E2 and E3, runs the sheet's Kalk function and
 * compares the fields it filled. Field names are made of the page letter, the array and the index,
 * so AVN003 is VN 3 on page A. Results stay in the open sheet, which is why a test opens it anew
 * before an independent case. The securities list also draws on records of other sheets, which the
 * test stores beforehand.
 */
#include "tests/canton/SoSheetFixture.h"

#include "core/Error.h"

namespace {

class SoDepreciationSheets : public SoSheetFixture {
 protected:
  void SetUp() override {
    SoSheetFixture::SetUp();
    open("E00", "E0");
  }
};

// A depreciation row: book values carried, the rate of depreciation, its differences.
TEST_F(SoDepreciationSheets, RowsComputeFromTheirBaseIndex) {
  struct Case {
    const char* name;
    FieldValues typed;
    // Holds just the fields worth checking. An empty text demands a blank field, which is also how
    // a computed zero appears; a typed 0 that is carried over stays 0.
    FieldValues expected;
  };
  // In a row with base b, the values b to b+2 are carried to b+3 to b+5 unless those are typed.
  // The rate comes from b+7 and not b+6: with 300 and 200 on 1'000 it is 20. The book values left
  // are 1'000 - 300 = 700 and 1'000 - 200 = 800, and their difference of 100 goes into the totals.
  // Rates are rounded in one step: 9'999 on 2'000'000 is 0.49995 %, which gives none, though
  // rounding it first to 0.5 would give 1.
  const std::vector<Case> cases = {
      {"first row of page A",
       {{"AVN000", "10000"}, {"AVN001", "2000"}, {"AVN002", "0"}, {"AVN006", "3000"}},
       {{"AVN003", "10000"}, {"AVN004", "2000"}, {"AVN005", "0"}, {"AVR000", "12000"}, {"AVR001", "12000"},
        {"AVN007", "3000"}, {"AVA005", "25"}, {"AVN008", ""}, {"AVN009", "9000"}, {"AVN010", "9000"},
        {"AVR002", ""}, {"AVR021", "3000"}, {"AVR022", "3000"}, {"BVR026", "3000"}, {"BVR027", "3000"}}},
      {"last row of page A (base 66)",
       {{"AVN066", "1000"}, {"AVN072", "300"}, {"AVN073", "200"}},
       {{"AVN069", "1000"}, {"AVR018", "1000"}, {"AVR019", "1000"}, {"AVA017", "20"}, {"AVN074", "100"},
        {"AVN075", "700"}, {"AVN076", "800"}, {"AVR020", "100"}, {"AVR023", "100"}, {"AVR024", "100"},
        {"BVR022", "100"}, {"BVR023", "100"}}},
      {"typed columns 3 to 5 and 7 are kept",
       {{"AVN011", "900"}, {"AVN014", "1000"}, {"AVN017", "600"}, {"AVN018", "150"}},
       {{"AVR003", "900"}, {"AVR004", "1000"}, {"AVA007", "15"}, {"AVN019", "450"}, {"AVN020", "300"},
        {"AVN021", "850"}, {"AVR005", "550"}}},
      {"a rate of one half rounds away from zero",
       {{"AVN000", "200"}, {"AVN006", "1"}, {"AVN007", "1"}},
       {{"AVA005", "1"}}},
      {"no base, no rate", {{"AVN006", "100"}}, {{"AVA005", ""}, {"AVN009", "-100"}}},
      {"a rate just below one half is rounded once, to none",
       {{"AVN000", "2000000"}, {"AVN006", "9999"}}, {{"AVR001", "2000000"}, {"AVA005", ""}}},
      {"minus one half becomes minus one", {{"AVN000", "-0.5"}}, {{"AVR000", "-1"}, {"AVR001", "-1"}}},
      {"page B row takes its rate through RmNull",
       {{"BVN000", "10000"}, {"BVN001", "2000"}, {"BVN006", "3000"}},
       {{"BVR000", "12000"}, {"BVA005", "25"}, {"BVN009", "9000"}, {"BVN010", "9000"}, {"BVR002", ""}}},
      {"page B revaluation row keeps its book values",
       {{"BVN033", "5000"}, {"BVN036", "4000"}, {"BVN039", "200"}, {"BVN040", "100"}},
       {{"BVR009", "5000"}, {"BVR010", "4000"}, {"BVN041", "100"}, {"BVN042", "5000"}, {"BVN043", "4000"},
        {"BVR011", "-1000"}, {"BVA011", ""}, {"BVR020", "100"}, {"BVR021", "-1000"}}},
      {"page B totals include page A's",
       {{"AVN006", "100"}, {"AVN007", "40"}, {"AVN000", "1000"}, {"BVN006", "20"}, {"BVN007", "10"},
        {"BVN000", "500"}},
       {{"BVR024", "120"}, {"BVR025", "50"}, {"AVR023", "60"}, {"BVR018", "70"}, {"AVR024", "60"},
        {"BVR019", "70"}}},
  };
  for (const Case& c : cases) {
    // Opening the sheet again clears the previous case's values; left in place, they would enter
    // the totals.
    open("E00", "E0");
    set(c.typed);
    run(canton::so::KalkE0On);
    expect(c.expected, c.name);
  }
}

TEST_F(SoDepreciationSheets, HeaderFieldsAndPlaceAreFilled) {
  set({{"BVA003", ""}});
  run(canton::so::KalkE0On);
  expect({{"AVA000", "01.01.2014"}, {"AVA001", "31.12.2014"}, {"BVA003", "Aarstetten"}, {"BVA014", "CHE-123.456.789"}});
  set({{"BVA003", "Olten"}});
  run(canton::so::KalkE0On);
  // The place is a default for an empty field, so a typed one survives the computation.
  expect({{"BVA003", "Olten"}});
}

TEST_F(SoDepreciationSheets, AnAmountTooLargeLeavesTheSheetAsItWas) {
  set({{"AVN000", "10000"}, {"AVN001", "1E+20"}});
  try {
    run(canton::so::KalkE0On);
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 6);
    // The description names the field by form, sheet and field name run together.
    EXPECT_TRUE(error.description().contains(QLatin1String("E00E0AVN001"))) << error.description().toStdString();
  }
  // AVN000 was valid and comes before the bad amount, yet nothing derived from it is written; the
  // computation must not leave a half-filled sheet.
  expect({{"AVN003", ""}, {"AVR000", ""}});
}

TEST_F(SoDepreciationSheets, ProvisionsEmptyRowsOneToThreeAndAddPageAToPageB) {
  open("E10", "K1");
  set({{"AVN000", "100"}, {"AVN001", "50"}, {"AVN002", "80"}, {"AVN003", "30"},
       {"AVN007", "9"}, {"AVN008", "9"}, {"AVN009", "9"}, {"AVN012", "9"}, {"AVN014", "9"}, {"AVN017", "9"},
       {"AVN019", "9"}, {"AVN095", "10"}, {"AVN097", "20.4"},
       {"AVN106", "10.6"}, {"AVN107", "5.2"}, {"AVN109", "3"}, {"AVN110", "7"},
       {"BVN000", "1"}, {"BVN002", "5"}, {"BVN003", "2"}, {"BVN037", "1"}, {"BVN038", "4"},
       {"BVN040", "1.4"}, {"BVN042", "2.6"}, {"BVN048", "9"}, {"BVN049", "4"}, {"BVN057", "1"}, {"BVN059", "2"}});
  run(canton::so::KalkK1On);
  // Amounts are rounded before they are subtracted: 10.6 and 5.2 become 11 - 5 = 6, where the
  // exact 5.4 would give 5. Page A's totals carry on to page B, so BVR004 is 110 + 1 = 111 and
  // BVR006 is 100 + 5 + 1 = 106.
  expect({{"AVN004", "50"}, {"AVN007", ""}, {"AVN008", ""}, {"AVN009", ""}, {"AVN012", ""}, {"AVN014", ""},
          {"AVN017", ""}, {"AVN019", ""}, {"AVN099", "20"},
          {"AVN108", "6"}, {"AVN111", "-4"},
          {"AVR000", "110"}, {"AVR001", "50"}, {"AVR002", "100"}, {"AVR003", "70"},
          {"BVR000", "110"}, {"BVR003", "70"}, {"BVN004", "3"}, {"BVN039", "-3"},
          {"BVR004", "111"}, {"BVR005", "50"}, {"BVR006", "106"}, {"BVR007", "70"},
          {"BVN050", "5"}, {"BVR008", "4"}, {"BVR010", "10"}, {"BVR011", "7"},
          {"AVA000", "01.01.2014"}, {"BVA032", "CHE-123.456.789"}, {"BVA035", "Aarstetten"}});
}

TEST_F(SoDepreciationSheets, ShareholderSheetCopiesItsTexts) {
  open("E20", "E2");
  set({{"AVA005", "a"}, {"AVA006", "b"}, {"AVA010", "f"}, {"BVA002", "old"}});
  run(canton::so::KalkE2On);
  // Texts move from AVA005 onwards to BVA002 onwards, and the copy replaces what stood there, such
  // as "old".
  expect({{"BVA002", "a"}, {"BVA003", "b"}, {"BVA007", "f"}, {"BVA021", "CHE-123.456.789"},
          {"AVA000", "01.01.2014"}, {"BVA001", "Aarstetten"}});
}

// The securities list: the carry-over line from the continuation sheets and DA-2.
TEST_F(SoDepreciationSheets, SecuritiesListCarriesOverOnTheFirstSheetOnly) {
  // Stored again after each open, so the three runs start from the same values and differ in the
  // sheet and in what is typed on top.
  const auto fill = [this] {
    linkAll();
    set({{"BVN000", "5"}, {"BVN140", "7"}, {"BVN145", "999"}});
    record("E31 B", {"100", "200", "300", "400"});
    record("DA2 A", {"10", "20", "30"});
  };
  open("E30", "E3");
  fill();
  run(canton::so::KalkE3On);
  // The four amounts of E31 go to BVN144 to BVN147, and DA-2's three are added from the second on:
  // 200 + 10 = 210. The typed 999 is overwritten. BVR000 is 5 + 7 + 100 = 112.
  expect({{"BVN144", "100"}, {"BVN145", "210"}, {"BVN146", "320"}, {"BVN147", "430"},
          {"BVR000", "112"}, {"BVR001", "210"}, {"BVR002", "320"}, {"BVR003", "430"},
          {"BVA000", "01.01.2014"}, {"BVA001", "31.12.2014"}, {"AVA034", "CHE-123.456.789"},
          {"BVA113", "CHE-123.456.789"}, {"AVA003", "Aarstetten"}, {"BVA111", "Aarstetten"}});

  open("E30", "E3");
  fill();
  set({{"BVD101", "0"}});
  run(canton::so::KalkE3On);
  // With BVD101 at 0 the typed 999 stays and enters the total, while BVN144 is still carried over.
  expect({{"BVN144", "100"}, {"BVN145", "999"}, {"BVR001", "999"}});

  open("E31", "E3");
  fill();
  set({{"BVN144", "1"}, {"BVN146", "3"}});
  run(canton::so::KalkE3On);
  // A continuation sheet takes no carry-over, so even typed values are cleared and its total is
  // just 5 + 7 = 12. The first sheet already collects its amounts; keeping them here would count
  // them twice.
  expect({{"BVN144", ""}, {"BVN145", ""}, {"BVN146", ""}, {"BVN147", ""}, {"BVR000", "12"}, {"BVR001", ""}});
}

}  // namespace
