// The Basel-Landschaft main return's calculation on its arrays: the address block and the
// representative, the loss offset table, the sheets' results, the columns and totals of page B,
// a short year's profit extended to a full one, the capital of page C, the sixteen-item record
// and the default place and date; and the associations' return on its own pages.
#include "MainReturnFixture.h"

#include "canton/bl/BlMainReturn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using canton_testing::FieldValues;

// Runs the main return and the associations' return on in-memory arrays. A test fills fields,
// master data and sheet records, run() or runVJ() calculates, and the results are read back from
// the same arrays. A name such as BVN024 means N024 on page B. The calculation works in place, so
// a second run without fresh() starts from the results of the first. The D fields are flags: a
// cleared one ("0") keeps the typed value, a set one lets the computed value replace it.
class BlReturns : public canton_testing::MainReturnFixture {
 protected:
  // Gives every case the same start: the base fixture's reset, a complete set of master data for
  // the calendar year 2014, all flags on and a full year. Cases change only what they name, so
  // they call this first.
  void fresh() override {
    MainReturnFixture::fresh();
    master = {{"RegisterNr", "CH-280.3.033.033-3"}, {"PID", "933"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}, {"VerName", "Treuhand Ergolzau AG"}, {"VerVorname", "Marco Gysin"},
              {"VerAdresse", "Bahnhofweg 7"}, {"VerPLZ", "4415"}, {"VerOrt", "Ergolzau"}, {"VerTel", "061 555 43 43"},
              {"VerEmail", "kontakt@ergolzau.example"}};
    switchEverythingOn();
    days = 365;
  }
  // Built anew for each run, so changes a test makes to the master data or the records beforehand
  // are seen by the calculation.
  canton::bl::BlCalcInputs inputs() {
    canton::bl::BlCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.address = letterLine;
    // Captures the fixture and reads `days` when the calculation asks, whatever sheet arguments it
    // passes.
    in.liabilityDays = [this](const QString&, const QString&) { return days; };
    in.municipality = QStringLiteral("Birsmatt");
    in.yearDays = 365;
    return in;
  }
  canton::bl::BlMainReturnResult run() { return canton::bl::KalkHauptformularOn(gh, inputs()); }
  canton::bl::BlPlaceAndDate runVJ() { return canton::bl::KalkFormVJOn(gh, inputs()); }
  // Runs the whole calculation again on each call, so a field changed between two calls shows in
  // the second record. The record closes with its separator 0xFF, which leaves an empty last part
  // after the split; that part is removed to keep the true items.
  QStringList items() {
    QStringList all = run().record.split(QChar(0xFF));
    all.removeLast();
    return all;
  }

  int days = 365;
};

TEST_F(BlReturns, TheAddressBlockFollowsTheRepresentativeWhenAsked) {
  struct Case {
    const char* name;
    const char* a055;
    const char* vorname;
    FieldValues expected;
  };
  // A055 counts as soon as it holds any text, even one blank, whereas the first name is judged by
  // its content: two blanks count as no name, and the street and town each move up one line.
  const Case cases[] = {
      {"the client's letter address", "", "Marco Gysin",
       {{"AVA000", "Zeile 0"}, {"AVA001", "Zeile 1"}, {"AVA002", "Zeile 2"}, {"AVA003", "Zeile 3"}, {"AVA004", "Zeile 4"}}},
      {"the representative with first name", "x", "Marco Gysin",
       {{"AVA000", "Treuhand Ergolzau AG"}, {"AVA001", "Marco Gysin"}, {"AVA002", "Bahnhofweg 7"}, {"AVA003", "4415 Ergolzau"},
        {"AVA004", ""}}},
      {"any text asks for the representative", " ", "Marco Gysin", {{"AVA000", "Treuhand Ergolzau AG"}, {"AVA004", ""}}},
      {"without first name the block moves up", "ü", "  ",
       {{"AVA000", "Treuhand Ergolzau AG"}, {"AVA001", "Bahnhofweg 7"}, {"AVA002", "4415 Ergolzau"}, {"AVA003", ""},
        {"AVA004", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    master["VerVorname"] = c.vorname;
    set({{"AVA055", c.a055}, {"AVA003", "alt"}, {"AVA004", "alt"}});
    const canton::bl::BlMainReturnResult result = run();
    expect(c.expected, c.name);
    expect({{"AVA025", "01.01.2014"}, {"AVA026", "31.12.2014"}, {"AVA042", "CH-280.3.033.033-3"}, {"AVA044", "933"},
            {"AVA045", "Birsmatt"}},
           c.name);
  }
  // A055 is not set here: the representative's own fields are filled whichever address block is
  // chosen.
  fresh();
  run();
  expect({{"AVA034", "Treuhand Ergolzau AG, Marco Gysin"}, {"AVA036", "Bahnhofweg 7, 4415 Ergolzau"},
          {"AVA037", "061 555 43 43, kontakt@ergolzau.example"}});
  fresh();
  master["VerEmail"] = " ";
  master["VerVorname"] = "";
  set({{"AVD002", "0"}, {"AVA034", "von Hand"}});
  // D002 is the flag that A034, A036 and A037 share in the link table. With it cleared the typed
  // A034 stays, and A037, which nobody typed, ends empty.
  run();
  expect({{"AVA034", "von Hand"}, {"AVA037", ""}});
}

TEST_F(BlReturns, TheLossTableOffsetsLossesByLaterProfits) {
  struct Case {
    const char* name;
    FieldValues lines;  // column 0, lines 0 to 3
    FieldValues expected;
  };
  // Lines are worked through in order: -100 less the profit of 30 leaves -70, the loss of 20 makes
  // it -90, and the profit of 50 leaves -40. N033 holds the profits used, 30 + 50 = 80, and never
  // more than the losses open at that point: of 250 against a loss of 100 only 100 is used.
  const Case cases[] = {
      {"losses, then profits", {{"DVN017", "-100"}, {"DVN019", "30"}, {"DVN021", "-20"}, {"DVN023", "50"}},
       {{"DVR000", "-120"}, {"DVN033", "80"}, {"DVR002", "-40"}, {"DVR001", "-120"}, {"DVN034", "80"}, {"DVR003", "-40"},
        {"DVN018", "-100"}, {"DVN024", "50"}, {"BVN045", "-40"}, {"BVN021", "-40"}}},
      {"a profit before the first loss uses nothing", {{"DVN017", "50"}, {"DVN019", "-30"}},
       {{"DVR000", "-30"}, {"DVN033", ""}, {"DVR002", "-30"}, {"BVN045", "-30"}}},
      {"profits beyond the losses leave none", {{"DVN017", "-100"}, {"DVN019", "250"}},
       {{"DVR000", "-100"}, {"DVN033", "100"}, {"DVR002", ""}, {"BVN045", ""}}},
      {"no lines", {}, {{"DVR000", ""}, {"DVN033", ""}, {"DVR002", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arrays keep their contents between runs, so without this the lines of one case would add
    // to the next.
    fresh();
    set(c.lines);
    run();
    expect(c.expected, c.name);
  }
  // A line whose right value was overwritten keeps it; a used value overwritten counts as
  // typed; a cleared flag of page B keeps the user's remaining loss.
  fresh();
  set({{"DVN017", "-100"}, {"DVN019", "30"}, {"DVD001", "0"}, {"DVN018", "-60"}, {"DVD010", "0"}, {"DVN034", "10"},
       {"BVD022", "0"}, {"BVN045", "-5"}});
  // The left column still gives -100 + 30 = -70. On the right the typed -60 and the typed use of
  // 10 give -50, although the profit of 30 could have covered more. Page B's N021 takes that -50,
  // while the typed -5 in N045 stays.
  run();
  expect({{"DVN018", "-60"}, {"DVR001", "-60"}, {"DVN034", "10"}, {"DVR003", "-50"}, {"DVR002", "-70"}, {"BVN045", "-5"},
          {"BVN021", "-50"}});
}

TEST_F(BlReturns, TheSheetsResultsReachPageB) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
  };
  // The sign of the sum over the sheets chooses the line: -300 + 100 goes to N037 as 200 without
  // its sign, 300 + 100 goes to N025, and the other line stays empty. The second items are summed
  // separately for page C, 50 + 25 = 75.
  const Case cases[] = {
      {"EB 01 sheets summing to a negative amount", {{"E10 A", {"-300", "50"}}, {"E12 A", {"100", "25"}}},
       {{"BVN025", ""}, {"BVN037", "200"}, {"CVN028", "75"}, {"CVN029", "75"}}},
      {"EB 01 sheets summing to a positive amount", {{"E11 A", {"300"}}, {"E13 A", {"100"}}},
       {{"BVN025", "400"}, {"BVN037", ""}, {"BVN001", "400"}}},
      {"EB 02, EB 04 and the participations",
       {{"E20 A", {"7000", "-1500"}}, {"E40 A", {"2500", "1200"}}, {"BE0 A", {"13.5", "12.25"}}},
       {{"BVN026", ""}, {"BVN038", "1500"}, {"CVN030", "7000"}, {"BVN043", "2500"}, {"BVN050", "1200"}, {"BVN048", "13.5"},
        {"BVN049", "12.25"}}},
      {"hidden equity", {{"E6A A", {"400", "1000"}}, {"E6A B", {"-100", "500"}}}, {{"BVN030", "300"}, {"CVN040", "1500"}}},
      {"hidden equity below zero gives nothing", {{"E6A A", {"-400"}}}, {{"BVN030", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The records must be in place before the run, because the calculation fetches the sheets'
    // items from them.
    for (const auto& [page, items] : c.records) record(page, items);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(BlReturns, PageBTakesTheRightColumnAndTotalsIt) {
  set({{"BVN024", "150000"}, {"BVN025", "5000"}, {"BVN037", "2000"}, {"BVN044", "1000"}, {"BVN019", "7"}, {"BVN043", "300"},
       {"BVN036", "10.6"}, {"BVD020", "0"}});
  set({{"BVD026", "0"}, {"BVD029", "0"}, {"BVD031", "0"}});
  // Additions are 150000 + 5000 + 10.6, rounded to 155011 in the total while N012 keeps its 10.6.
  // Deductions are 2000 + 1000 = 3000 in one column and 3300 in the other, which also takes the
  // 300 of N043; this gives 152011 and 151711. The typed 7 in N019 is replaced by 0.
  run();
  expect({{"BVN000", "150000"}, {"BVN001", "5000"}, {"BVN013", "2000"}, {"BVN020", "1000"}, {"BVN019", "0"}, {"BVN012", "10.6"},
          {"BVR000", "155011"}, {"BVR001", "155011"}, {"BVR002", "3000"}, {"BVR003", "3300"}, {"BVR004", "152011"},
          {"BVR005", "151711"}, {"BVR006", "152011"}, {"BVR007", "151711"}, {"BVN051", "151711"}, {"BVN046", "151711"},
          {"BVN047", "151711"}, {"BVN023", "152011"}});
  // A cleared flag keeps the user's value; set again it takes the computed one.
  set({{"BVD001", "0"}, {"BVN000", "99"}});
  run();
  expect({{"BVN000", "99"}});
  set({{"BVD001", "1"}});
  run();
  expect({{"BVN000", "150000"}});
}

TEST_F(BlReturns, AShortYearsProfitIsExtendedToAFullYear) {
  struct Case {
    const char* name;
    int days;
    FieldValues given;
    const char* n046;
  };
  // Only the profit without N050 is extended: (50000 - 5000) × 365 / 181 = 90745.86, plus the
  // unchanged 5000 gives 95746. Zero days count as a full year, which also avoids a division by
  // zero, and an empty profit stays empty instead of becoming 0.
  const Case cases[] = {
      {"181 days without the part in N050", 181, {{"BVD036", "0"}, {"BVN051", "50000"}, {"BVD034", "0"}, {"BVN050", "5000"}}, "95746"},
      {"a full year keeps the profit", 365, {{"BVD036", "0"}, {"BVN051", "50000"}, {"BVD034", "0"}, {"BVN050", "5000"}}, "50000"},
      {"no days are taken as a full year", 0, {{"BVD036", "0"}, {"BVN051", "50000"}}, "50000"},
      {"no profit stays empty", 181, {}, ""},
      {"a cleared flag keeps the user's value", 181, {{"BVD032", "0"}, {"BVN046", "123"}}, "123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // Must follow fresh(), which sets the days back to 365.
    days = c.days;
    set(c.given);
    run();
    expect({{"BVN046", c.n046}}, c.name);
  }
}

TEST_F(BlReturns, TheAllocationAndTheSegmentsTakePrecedence) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
  };
  // Both sources may be present. The segments still decide N051 (800), but the allocation's second
  // item replaces N047, its third the capital and its fourth N023. Its items arrive trimmed,
  // whereas the segments' " -200 " is taken over with its blanks.
  const Case cases[] = {
      // The year's profit joins the capital on page C.
      {"no allocation, no segments", {}, {{"BVN051", "1000"}, {"BVN047", "1000"}, {"BVN023", "1000"}, {"CVN042", "51000"}}},
      {"the segments' result above 0", {{"SRA A", {"800"}}}, {{"BVN051", "800"}, {"BVN047", "800"}}},
      {"a segments' loss is no result, but is the allocated profit", {{"SRA A", {" -200 "}}},
       {{"BVN051", "1000"}, {"BVN047", " -200 "}}},
      {"the allocation", {{"SA0 A", {"", " 600 ", " 40000 ", "700"}}, {"SRA A", {"800"}}},
       {{"BVN051", "800"}, {"BVN047", "600"}, {"BVN023", "700"}, {"CVN042", "40000"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    set({{"BVN024", "1000"}, {"CVN010", "50000"}});
    for (const auto& [page, items] : c.records) record(page, items);
    run();
    expect(c.expected, c.name);
  }
  // The capital's flag is compared trimmed.
  fresh();
  set({{"CVN010", "50000"}, {"CVD020", " 1 "}});
  // No profit is given after the reset, so the capital is the bare 50000, without the 1000 that
  // joins it in the first case above.
  run();
  expect({{"CVN042", "50000"}});
  set({{"CVD020", "0"}, {"CVN042", "7"}});
  run();
  expect({{"CVN042", "7"}});
}

TEST_F(BlReturns, PageCCopiesItsLeftColumnToTheRightAndTotalsBoth) {
  set({{"BVN024", "4000"}, {"BVN039", "300"}, {"CVN000", "1000"}, {"CVN002", "250"}, {"CVN009", "50"}, {"CVN010", "1000000"},
       {"CVN012", "20000"}, {"CVD003", "0"}, {"CVN013", "15000"}, {"CVN041", "700"}, {"CVN040", "100"}, {"CVD019", "0"}});
  // Page B feeds page C: its profit of 4000 and its N039 of 300 give 1000 + 4000 less 250 + 50 +
  // 300 = 4400. The left total is 1000000 + 20000 + 4400 = 1024400, the right one uses the typed
  // 15000 and gives 1019400. Both then rise by the 100 of N040, since N041 follows N040 and the
  // typed 700 is lost.
  run();
  expect({{"CVA002", "31.12.2014"}, {"CVA003", "31.12.2014"}, {"CVA000", "0.03"}, {"CVN001", "4000"}, {"CVN006", "300"},
          {"CVR000", "5000"}, {"CVR001", "600"}, {"CVR002", "4400"}, {"CVN026", "4400"}, {"CVN027", "4400"}, {"CVN011", "1000000"},
          {"CVN013", "15000"}, {"CVN041", "100"}, {"CVR003", "1024400"}, {"CVR004", "1019400"}, {"CVR005", "1024500"},
          {"CVR006", "1019500"}, {"CVN042", "1024500"}});
  // Without a capital the percentage is empty; the capital is never below N010.
  fresh();
  set({{"CVN002", "250"}, {"CVN040", "-200"}, {"CVD019", "0"}});
  run();
  expect({{"CVA000", ""}});
  set({{"CVN010", "100"}});
  // 100 - 250 = -150, and with the -200 of N040 the capital would be -350; R005 is raised to the
  // 100 in N010.
  run();
  expect({{"CVR003", "-150"}, {"CVR005", "100"}});
}

TEST_F(BlReturns, TheRecordHoldsSixteenItemsAndItem4ComparesR000WithN064) {
  set({{"AVA025", " 01.01.2014 "}, {"BVN024", "150000"}, {"CVN010", "1000000"}, {"CVN018", " 77 "}, {"BVD001", "1"}, {"BVD002", "0"}});
  record("BE0 A", {" 5.5 ", "6.5"});
  record("SA0 A", {"", "120000", "", "130000"});
  // Items are numbered from 1, so item 4 stands at index 3. The last one is the capital of 1000000
  // + 77 with the profit of 150000 added.
  EXPECT_EQ(items(), (QStringList{"01.01.2014", "31.12.2014", "150000", "130000", "", "1", "0", "", "", "77", "5.5", "6.5",
                                  "120000", "130000", "150000", "1150077"}));
  // Item 4: N023 while R000 differs from N064, N047 when both are the same, empty included.
  at("BVN064") = QStringLiteral(" 150000 ");
  // The blanks around N064 do not count as a difference, so item 4 changes to the allocated
  // 120000.
  EXPECT_EQ(items().at(3), "120000");
  fresh();
  // N047 and N023 are both empty here, so this does not yet show which one was taken; the typed 9
  // and 8 below do.
  EXPECT_EQ(items().at(3), QString()) << "both empty";
  set({{"BVD033", "0"}, {"BVN047", "9"}, {"BVD035", "0"}, {"BVN023", "8"}});
  EXPECT_EQ(items().at(3), "9");
  at("BVN064") = QStringLiteral("1");
  EXPECT_EQ(items().at(3), "8");
}

TEST_F(BlReturns, ThePlaceAndDateOfPage4AreTheDefaults) {
  set({{"DVA016", "Birsmatt"}, {"DVA023", "15.04.2015"}});
  const canton::bl::BlMainReturnResult result = run();
  EXPECT_EQ(result.defaults.place, "Birsmatt");
  EXPECT_EQ(result.defaults.date, "15.04.2015");
}

// The associations' return on the open page's arrays.
TEST_F(BlReturns, TheAssociationsReturnComputesItsPages) {
  struct Case {
    const char* name;
    int days;
    FieldValues given;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
  };
  // The difference N032 - N033 is deducted only when positive: 600 - 100 = 500 lowers 1000 to 500,
  // while 100 - 500 = -400 is shown in R010 and otherwise ignored. The short year is extended as
  // in the main return and gives the same 95746. On page C the left total is 800 + (300 - 100) =
  // 1000, the right one 800 + 9 = 809, and N014 takes the left.
  const Case cases[] = {
      {"a loss of page B's own adds no deduction", 365, {{"BVN016", "1000"}, {"BVN032", "100"}, {"BVN033", "500"}}, {},
       {{"BVR010", "-400"}, {"BVR002", ""}, {"BVR003", ""}, {"BVR009", "1000"}, {"BVN030", "1000"}, {"BVN031", "1000"},
        {"BVN011", "0"}}},
      {"a positive one is deducted in both columns", 365, {{"BVN016", "1000"}, {"BVN032", "600"}, {"BVN033", "100"}}, {},
       {{"BVR010", "500"}, {"BVR002", "500"}, {"BVR003", "500"}, {"BVR004", "500"}, {"BVR005", "500"}, {"BVR007", "500"},
        {"BVR006", "500"}, {"BVR008", "500"}, {"BVR009", "500"}, {"BVN015", "500"}}},
      {"the left column follows the right one", 365, {{"BVN016", "700"}, {"BVN011", "5"}, {"BVD012", "0"}}, {},
       {{"BVN000", "700"}, {"BVN011", "0"}, {"BVN012", ""}, {"BVR000", "700"}}},
      {"an empty profit stays empty over a short year", 181, {}, {}, {{"BVR009", ""}, {"BVN030", ""}}},
      {"a short year is extended", 181, {{"BVN016", "50000"}, {"BVD024", "0"}, {"BVN036", "5000"}}, {},
       {{"BVN030", "95746"}}},
      {"the sheets and the allocation", 365, {{"BVN016", "1000"}, {"CVN000", "800"}},
       {{"V10 A", {"-300", "20"}}, {"V13 A", {"100", "30"}}, {"V20 A", {"900", "250"}}, {"V40 A", {"60", "70"}},
        {"SA0 A", {"", " 444 ", " 555 ", "666"}}},
       {{"BVN017", ""}, {"BVN024", "200"}, {"BVN018", "250"}, {"BVN025", ""}, {"BVN027", "60"}, {"BVN036", "70"}, {"CVN004", "50"},
        {"CVN006", "900"}, {"CVN005", "50"}, {"BVN031", "444"}, {"BVN015", "666"}, {"CVN014", "555"}}},
      {"page C without an allocation", 365, {{"CVN000", "800"}, {"CVN015", "300"}, {"CVN016", "100"}, {"CVD003", "0"}, {"CVN005", "9"}}, {},
       {{"CVN001", "800"}, {"CVN017", "200"}, {"CVR000", "200"}, {"CVR001", "1000"}, {"CVR002", "809"}, {"CVN014", "1000"},
        {"CVA000", "31.12.2014"}, {"CVA001", "31.12.2014"}}},
      {"the loss table on page D", 365, {{"DVN000", "-100"}, {"DVN002", "30"}, {"DVN004", "-20"}, {"DVN006", "50"}}, {},
       {{"DVR000", "-120"}, {"DVN016", "80"}, {"DVR002", "-40"}, {"DVR003", "-40"}, {"BVN013", "-40"}, {"BVN029", "-40"},
        {"DVN001", "-100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    days = c.days;
    set(c.given);
    // The V sheets play the part of the main return's E sheets: -300 + 100 over V10 and V13 puts
    // 200 in N024, and 20 + 30 = 50 goes to page C.
    for (const auto& [page, items] : c.records) record(page, items);
    runVJ();
    expect(c.expected, c.name);
  }
  fresh();
  set({{"AVA064", "x"}, {"DVA018", "20.04.2015"}, {"DVA019", "Ergolzau"}});
  // This return has its own field positions: A064 asks for the representative instead of A055, and
  // on page D the place is in A019 and the date in A018, against A016 and A023 in the main return.
  const canton::bl::BlPlaceAndDate defaults = runVJ();
  EXPECT_EQ(defaults.place, "Ergolzau");
  EXPECT_EQ(defaults.date, "20.04.2015");
  expect({{"AVA000", "Treuhand Ergolzau AG"}, {"AVA001", "Marco Gysin"}, {"AVA021", "01.01.2014"}, {"AVA033", "CH-280.3.033.033-3"},
          {"AVA035", "933"}, {"AVA036", "Birsmatt"}, {"AVA023", "Treuhand Ergolzau AG, Marco Gysin"}});
}

}  // namespace
