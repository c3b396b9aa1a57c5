/*
 * Runs the computing routines of the partnership sheets on arrays in memory. A test opens a sheet,
 * types fields, adds records of other sheets where needed, runs the routine and compares the
 * fields it wrote. The order matters, since a routine sees just what was typed, linked and
 * recorded before it runs.
 */
#include "tests/canton/SoSheetFixture.h"

namespace {

using SoPartnershipForms = SoSheetFixture;

// The account block: the balance lands on the lighter side.
TEST_F(SoPartnershipForms, AccountBlocksBalanceTheirSides) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  // With 5000 against 8000 the difference of 3000 goes to AVN009 and both totals read 8000. The
  // "1" typed into a balance field is a leftover that has to vanish when the balance moves to the
  // other side or is zero. A typed label such as "12" survives, while its blank neighbours are
  // filled.
  const std::vector<Case> cases = {
      {"right side heavier", {{"AVN000", "5000"}, {"AVN010", "8000"}},
       {{"AVN009", "3000"}, {"AVN017", ""}, {"AVR000", "8000"}, {"AVR001", "8000"}}},
      {"left side heavier", {{"AVN000", "8000"}, {"AVN010", "5000"}, {"AVN009", "1"}},
       {{"AVN009", ""}, {"AVN017", "3000"}, {"AVR000", "8000"}, {"AVR001", "8000"}}},
      {"equal sides", {{"AVN000", "5000"}, {"AVN010", "5000"}, {"AVN017", "1"}},
       {{"AVN009", ""}, {"AVN017", ""}, {"AVR000", "5000"}, {"AVR001", "5000"}}},
      {"third block and its second part", {{"AVN036", "1"}, {"AVN046", "2"}, {"AVN084", "100"}, {"AVN091", "300"}},
       {{"AVN045", "1"}, {"AVR004", "2"}, {"AVR005", "2"}, {"AVN090", "200"}, {"AVR010", "300"}, {"AVR011", "300"}}},
      {"year labels only where blank", {{"AVA004", "12"}},
       {{"AVA003", "14"}, {"AVA004", "12"}, {"AVA005", "14"}, {"AVA009", "14"}, {"AVA010", "13"}, {"AVA011", "14"}}},
  };
  for (const Case& c : cases) {
    open("BK1", "BK");
    set(c.typed);
    run(canton::so::KalkBKOn);
    expect(c.expected, c.name);
  }
}

TEST_F(SoPartnershipForms, InsertSheetAddsFiveLinesAndLinksSix) {
  open("BUA", "BU");
  linkAll();
  set({{"AVN009", "100"}, {"AVN010", "200"}, {"AVN011", "10"}, {"AVN016", "1000"}, {"AVN000", "500"},
       {"AVN018", "250"}, {"BVN000", "5000"}, {"BVN010", "8000"}});
  run(canton::so::KalkBUOn);
  // The sums trace as 100 + 200 = 300, plus 10 = 310; then 500 + 310 = 810 and 1000 + 310 = 1310.
  // 1000 - 250 leaves 750, which is 75.000 percent of 1000. The "Zeile" texts come from the
  // fixture's address function, and "Aarstetten" is its value for both municipality and place.
  expect({{"AVR000", "300"}, {"AVR002", "310"}, {"AVN008", "810"}, {"AVR001", "1310"}, {"AVR003", "750"},
          {"AVN020", "75.000"}, {"AVR004", ""}, {"AVN021", ""}, {"AVA005", "14"}, {"AVA006", "13"},
          {"AVA007", "14"}, {"AVA012", "13"}, {"AVA013", "14"}, {"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"},
          {"AVA016", "Aarstetten"}, {"AVA011", "Aarstetten"}, {"BVN009", "3000"}, {"BVN017", ""},
          {"BVA003", "14"}});
}

TEST_F(SoPartnershipForms, QuestionnaireSplitsProfitAndCapital) {
  open("KKA", "KK");
  linkAll();
  set({{"AVA017", "Muster"}, {"CVN005", "30"}, {"CVN010", "20"}, {"CVN015", "10"}, {"BVN000", "100000"},
       {"CVN036", "500000"}, {"DVA012", "Olten"}});
  record("WK0 A", {"1000", "2000"});
  record("WK0 B", {"300", "400"});
  // Called directly because run() drops the return value, here the place typed into DVA012.
  const QString place = canton::so::KalkKKOn(sheet, inputs());
  EXPECT_EQ(place, QStringLiteral("Olten"));
  // The first partner gets the rest of the shares, 100 - 30 - 20 - 10 = 40, and so 40000 of the
  // 100000 profit. Capital is 500000 plus the second items of both WK0 records, 2000 + 400, which
  // makes 502400; 40 percent of it is 200960 and 30 percent 150720.
  expect({{"CVN000", "40"}, {"BVR000", "100000"}, {"BVR002", "100000"}, {"BVR004", "100000"},
          {"BVR005", "100000"}, {"CVN001", "40000"}, {"CVN004", "40000"}, {"CVN006", "30000"},
          {"CVN016", "10000"}, {"CVR000", "100000"}, {"CVN047", "1000"}, {"CVN048", "2000"},
          {"CVN049", "300"}, {"CVN050", "400"}, {"CVR003", "502400"}, {"CVR006", "502400"},
          {"DVR004", "502400"}, {"DVN004", "40"}, {"DVN005", "200960"}, {"DVN008", "200960"},
          {"DVN010", "30"}, {"DVN014", "150720"}, {"DVR003", "502400"}, {"AVA000", "Aarstetten"},
          {"AVA002", "Zeile 0"}, {"AVA006", "Zeile 4"}});

  struct Case {
    const char* name;
    FieldValues typed;
    const char* first;
  };
  // A remainder of 100 - 50 - 50 is written as an empty field, not as "0". Without a name in
  // AVA017 the remainder is not computed at all: 25 stays, although 100 - 30 would give 70.
  for (const Case& c : std::vector<Case>{
           {"shares of 100 leave the first partner empty", {{"AVA017", "Muster"}, {"CVN005", "50"}, {"CVN010", "50"}}, ""},
           {"no partner named keeps the typed share", {{"CVN000", "25"}, {"CVN005", "30"}}, "25"}}) {
    open("KKA", "KK");
    linkAll();
    set(c.typed);
    run(canton::so::KalkKKOn);
    expect({{"CVN000", c.first}}, c.name);
  }
}

TEST_F(SoPartnershipForms, SecuritiesListCarriesOverFromLaterSheets) {
  master["PLZ"] = "4500";
  master["Ort"] = "Solothurn";
  open("WK1", "WK");
  linkAll();
  set({{"AVN088", "5"}, {"BVN080", "6"}, {"AVN000", "10"}});
  run(canton::so::KalkWKOn);
  expect({{"AVN088", ""}, {"BVN080", ""}, {"AVN002", "10"}, {"AVR000", "10"}, {"AVR001", "10"}});

  open("WK0", "WK");
  linkAll();
  record("WK1 A", {"100", "200", "300"});
  record("WK2 A", {"10", "20", "30"});
  record("WK3 B", {"1", "2", "3"});
  set({{"AVN000", "1000"}, {"AVN003", "50"}, {"AVN004", "7"}, {"AVN006", "8"}});
  run(canton::so::KalkWKOn);
  // Records of the same page add up item by item, 100 + 10 = 110 in AVN088, while WK3 B goes to
  // page B alone. The totals include the carry-over: 1000 + 7 + 110 = 1117, 1000 + 8 + 220 = 1228
  // and 50 + 330 = 380.
  expect({{"AVN088", "110"}, {"AVN089", "220"}, {"AVN090", "330"}, {"BVN080", "1"}, {"BVN082", "3"},
          {"AVN002", "1000"}, {"AVN006", "8"}, {"AVR000", "1117"}, {"AVR001", "1228"}, {"AVR002", "380"},
          {"BVR000", "1"}, {"AVA135", "2014"}, {"AVA136", "31.12.2014"}, {"AVA132", "Muster Hans"},
          {"AVA133", "Aareweg 3"}, {"AVA134", "4500 Solothurn"}, {"BVA121", "Aarstetten"}});

  // With AVD001 at "0" and no linkAll() the typed carry-over and year stay, and the total takes
  // the typed 9.
  open("WK0", "WK");
  set({{"AVD001", "0"}, {"AVN088", "9"}, {"AVA135", "2013"}});
  run(canton::so::KalkWKOn);
  expect({{"AVN088", "9"}, {"AVR000", "9"}, {"AVA135", "2013"}});
}

}  // namespace
