/*
 * Calculates the two collective-investment forms, the simplified HH and the full HI, on value
 * arrays in memory. A test sets input fields, runs hh() or hi() on the shared arrays and compares
 * the fields it left there. Field codes name page, array and item, so "AVN007" is item 7 of VN on
 * page A. Covered are the share by which a fund's category counts, the signs of outflows, the
 * averages over the year and the totals across funds.
 */
#include "FlAnnexFormFixture.h"

#include "canton/fl/FlFormHH.h"
#include "canton/fl/FlFormHI.h"

namespace {

using canton_testing::FieldValues;

// One of the two collective-investment forms in memory.
class FlCollectiveInvestments : public canton_testing::FlAnnexForm {
 public:
  // The prefix serves the tests of both forms, because hh() and hi() work on the arrays by page
  // and item.
  FlCollectiveInvestments() : FlAnnexForm("H00HH") {}
  // Drops inputs and results alike. Loops over cases call it first, as a value left from one case
  // would enter the next one's totals.
  void fresh() { form = core::ValueStore().pages; }
  void hh() { canton::fl::KalkFormHHOn(form); }
  void hi() { canton::fl::KalkFormHIOn(form); }
};

// The share comes from the category text: 35 % of 1'000 is 350, 65 % is 650 and 90 % is 900, and
// what is not counted goes to the rest, 1'000 less 350 being 650. The text must match exactly:
// "50%-80%" without blanks or in small letters counts nothing, and the whole amount lands in the
// rest. The real-estate average is quarterly, with empty quarters as zero: (500 + 1'000) / 4 =
// 375.
TEST_F(FlCollectiveInvestments, EachCategoryCountsItsShareIntoItsGroup) {
  const struct {
    const char* category;
    const char* start;  // A.N009
    const char* end;    // A.N010
    const char* average;
    const char* other;       // A.R094
    const char* realEstate;  // A.R096
    const char* rest;        // A.R098
  } cases[] = {
      {"Beteiligungspapiere < 20%", "", "", "", "", "", "1000"},
      {"Beteiligungspapiere 20% - 50%", "350", "700", "525", "350", "", "650"},
      {"Beteiligungspapiere 50% - 80%", "650", "1300", "975", "650", "", "350"},
      {"Beteiligungspapiere > 80%", "900", "1800", "1350", "900", "", "100"},
      // always quarterly, here with no values between start and end
      {"Immobilien > 80%", "1000", "2000", "375", "", "1000", ""},
      {"Beteiligungspapiere 50%-80%", "", "", "", "", "", "1000"},
      {"beteiligungspapiere 50% - 80%", "", "", "", "", "", "1000"},
  };
  for (const auto& c : cases) {
    fresh();
    set({{"AVA000", "Fonds A"}, {"AVA002", c.category}, {"AVN007", "1000"}, {"AVN008", "2000"}});
    hh();
    expect({{"AVN009", c.start},
            {"AVN010", c.end},
            {"BVR044", c.average},
            {"AVR094", c.other},
            {"AVR096", c.realEstate},
            {"AVR098", c.rest},
            {"AVA001", "Fonds A"},
            {"BVA000", "Fonds A"},
            {"BVA001", "Fonds A"},
            {"BVA002", c.category}},
           c.category);
  }
  // Shares are rounded before they are averaged: 65 % of 1'001 is 650.65 and becomes 651, so the
  // average is (650 + 651) / 2 = 650.5, where unrounded shares would give 650.325.
  fresh();
  set({{"AVA002", "Beteiligungspapiere 50% - 80%"}, {"AVN007", "1000"}, {"AVN008", "1001"}});
  hh();
  expect({{"AVN009", "650"}, {"AVN010", "651"}, {"BVR044", "650.5"}, {"BVR078", "650"}, {"BVR080", "651"}});
}

TEST_F(FlCollectiveInvestments, AFundBelow20PercentCountsInNeitherGroup) {
  set({{"AVA002", "Beteiligungspapiere < 20%"},
       {"AVN001", "100"},
       {"AVN002", "30"},
       {"AVN005", "50"},
       {"AVN006", "10"},
       {"AVN007", "1000"},
       {"AVN008", "2000"}});
  hh();
  expect({{"AVN002", "-30"}, {"AVR076", "100"}, {"AVR077", "-50"}, {"AVR078", "990"}, {"AVR079", "-40"},
          {"AVR088", "100"}, {"AVR089", "-50"}, {"AVR090", "990"}, {"AVR091", "-40"}, {"AVR092", "1000"},
          {"AVR093", "2000"}, {"AVR098", "1000"}, {"AVR099", "2000"}});
  // The group totals of page B must stay empty, not "0", when no fund counts in a group.
  for (int i = 78; i <= 92; ++i) EXPECT_EQ(form.VR(1, i), "") << "B.R0" << i;
}

// The second fund's fields lie 3 items further in VA and 11 further in VN, so AVN007 becomes
// AVN018. The second call runs on the results of the first: totals that were not reset would show
// 2'800 instead of 1'000 + 400 = 1'400.
TEST_F(FlCollectiveInvestments, TheTotalsOfTwoGroupsStartAfreshOnEveryCall) {
  set({{"AVA002", "Beteiligungspapiere 50% - 80%"}, {"AVN007", "1000"}, {"AVN008", "2000"},
       {"AVA005", "Immobilien > 80%"}, {"AVN018", "400"}, {"AVN019", "800"}});
  for (int call = 1; call <= 2; ++call) {
    hh();
    expect({{"AVR092", "1400"}, {"AVR094", "650"}, {"AVR096", "400"}, {"AVR098", "350"}, {"BVR036", "650"},
            {"BVR037", "400"}, {"BVR078", "650"}, {"BVR079", "1300"}, {"BVR081", "400"}, {"BVR082", "800"}},
           "call " + std::to_string(call));
  }
}

// Start and end weigh half, the values between weigh full, after the 65 % share. Yearly gives (650
// + 1'300) / 2 = 975. Half-yearly gives (325 + 1'300 + 650) / 2 = 1'137.5, stored as 1'138.
// Quarterly gives (325 + 1'300 + 975 + 1'170 + 650) / 4 = 1'105. Inputs the chosen box does not
// use are emptied, and a real-estate fund has its box moved to quarterly.
TEST_F(FlCollectiveInvestments, TheSimplifiedFormAveragesByItsBoxesAndRealEstateAlwaysByQuarter) {
  const struct {
    const char* name;
    FieldValues input;
    FieldValues expected;
  } cases[] = {
      {"yearly empties the values between",
       {{"BVA003", "ü"}, {"BVN000", "1200"}, {"BVN001", "1500"}, {"BVN002", "1800"}},
       {{"BVN000", ""}, {"BVN001", ""}, {"BVN002", ""}, {"BVN004", ""}, {"BVR044", "975"}}},
      {"half-yearly keeps the half-year",
       {{"BVA004", "ü"}, {"BVN000", "1200"}, {"BVN001", "2000"}, {"BVN002", "1800"}},
       {{"BVN000", ""}, {"BVN001", "2000"}, {"BVN002", ""}, {"BVN004", "1300"}, {"BVR044", "1138"}}},
      {"quarterly",
       {{"BVA005", "ü"}, {"BVN000", "2000"}, {"BVN001", "1500"}, {"BVN002", "1800"}},
       {{"BVN003", "1300"}, {"BVN004", "975"}, {"BVN005", "1170"}, {"BVR044", "1105"}, {"BVR087", "1300"},
        {"BVR088", "975"}, {"BVR089", "1170"}}},
      {"a real-estate fund ticked half-yearly",
       {{"AVA002", "Immobilien > 80%"}, {"BVA004", "ü"}, {"BVN001", "1500"}},
       {{"BVA003", ""}, {"BVA004", ""}, {"BVA005", "ü"}, {"BVN001", "1500"}, {"BVR090", ""}, {"BVR091", "1500"}}},
  };
  for (const auto& c : cases) {
    fresh();
    set({{"AVA002", "Beteiligungspapiere 50% - 80%"}, {"AVN007", "1000"}, {"AVN008", "2000"}});
    set(c.input);
    hh();
    expect(c.expected, c.name);
  }
  // With nothing entered, the calculation must leave the result fields empty and not fill them
  // with zeros.
  fresh();
  hh();
  for (int i = 0; i <= 99; ++i) EXPECT_EQ(form.VR(0, i), "") << i;
  for (int i = 0; i <= 92; ++i) EXPECT_EQ(form.VR(1, i), "") << i;
}

// The three funds of page A lie 45 items apart in VN. Offsets 22 and 31 sit among the outflows but
// keep their sign, so the list of offsets cannot be replaced by a range.
TEST_F(FlCollectiveInvestments, TheFullFormMakesItsOutflowsNegative) {
  for (const int base : {0, 45, 90}) {
    fresh();
    for (const int offset : {2, 6, 21, 22, 23, 30, 31, 32, 39, 40, 41}) form.VN(0, base + offset) = QStringLiteral("5");
    hi();
    for (const int offset : {2, 6, 21, 23, 30, 32, 39, 40, 41}) EXPECT_EQ(form.VN(0, base + offset), "-5") << base + offset;
    for (const int offset : {22, 31}) EXPECT_EQ(form.VN(0, base + offset), "5") << base + offset;
  }
}

// In contrast to the simplified form, boxes and unused inputs stay as entered. Quarterly gives
// (500 + 3 x 1'000 + 1'000) / 4 = 1'125. Half-yearly takes BVN004 as the middle value, (500 +
// 1'200 + 1'000) / 2 = 1'350, and ignores BVN003 without emptying it. If both boxes are ticked,
// quarterly wins.
TEST_F(FlCollectiveInvestments, TheFullFormAveragesByItsBoxesWithoutChangingThem) {
  const struct {
    const char* name;
    FieldValues input;
    FieldValues expected;
  } cases[] = {
      {"no box", {{"AVN019", "501"}}, {{"BVR026", "1000"}, {"BVR042", "1501"}, {"BVR057", "1250.5"}, {"BVR063", "1251"}}},
      {"quarterly",
       {{"AVN019", "1000"}, {"BVA004", "ü"}, {"BVN003", "1000"}, {"BVN004", "1000"}, {"BVN005", "1000"}},
       {{"BVR057", "1125"}, {"BVN000", "1000"}, {"BVA004", "ü"}, {"BVA003", ""}}},
      {"half-yearly",
       {{"AVN019", "1000"}, {"BVA003", "ü"}, {"BVN003", "1000"}, {"BVN004", "1200"}},
       {{"BVR057", "1350"}, {"BVN003", "1000"}, {"BVA003", "ü"}, {"BVA004", ""}}},
      {"both boxes: quarterly",
       {{"AVN019", "1000"}, {"BVA003", "ü"}, {"BVA004", "ü"}, {"BVN003", "1000"}, {"BVN004", "1000"}, {"BVN005", "1000"}},
       {{"BVR057", "1125"}, {"BVA003", "ü"}, {"BVA004", "ü"}}},
  };
  for (const auto& c : cases) {
    fresh();
    set({{"AVN018", "1000"}});
    set(c.input);
    hi();
    expect(c.expected, c.name);
  }
}

TEST_F(FlCollectiveInvestments, WithOneFundEveryCrossFundTotalIsItsOwn) {
  set({{"AVA000", "Fonds I"}, {"AVN000", "10"}, {"AVN003", "20"}, {"AVN018", "1000"}, {"AVN019", "501"}, {"AVN024", "7"}});
  hi();
  expect({{"AVA001", "Fonds I"}, {"BVA000", "Fonds I"}, {"BVA001", "Fonds I"}, {"AVR009", "10"}, {"AVR012", "20"},
          {"AVR018", "10"}, {"AVR019", "20"}, {"AVR020", "30"}, {"AVN009", "1000"}, {"AVN010", "501"},
          {"AVN015", "7"}, {"AVR021", "1501"}, {"AVR022", "7"}, {"AVR023", "1508"}, {"AVR026", "1508"},
          {"AVR057", "1000"}, {"AVR093", "1501"}, {"AVR095", "1508"}, {"AVR098", "1508"}, {"BVR000", "977"},
          {"BVR001", "1478"}, {"BVR002", "501"}, {"BVR004", "501"}, {"BVR015", "977"}, {"BVR019", "501"},
          {"BVR020", "501"}, {"BVR024", "501"}, {"BVR025", "1007"}, {"BVR026", "1007"}, {"BVR037", "1007"},
          {"BVR041", "1508"}, {"BVR053", "1508"}, {"BVR057", "1257.5"}, {"BVR063", "1258"}});
}

}  // namespace
