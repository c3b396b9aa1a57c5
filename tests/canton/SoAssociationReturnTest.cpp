/*
 * Runs the association return's routine on sheets held in memory and compares the fields it fills.
 * One test goes through a table of typed values and expected results for profit, short years and
 * capital. The other feeds in records of other sheets and master data, and also checks the place
 * the routine returns. Fields a case does not list are not compared.
 */
#include "tests/canton/SoSheetFixture.h"

namespace {

class SoAssociationReturn : public SoSheetFixture {
 protected:
  // Opening replaces the sheet, so the link flags have to be set afterwards or they would be lost.
  void fresh() {
    open("VJS", "VJ");
    linkAll();
  }
};

TEST_F(SoAssociationReturn, ProfitShortYearAndCapital) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  // The annual profit is the profit times 360 over the days: 50000 over 180 days gives 100000, and
  // 7700 over 77 days gives 36000. In the second case 10000 - 300 - 300 gives 9400, and less 1200
  // of carry-forwards 8200.
  const std::vector<Case> cases = {
      {"a short year is converted to twelve months",
       {{"BVA010", "01.07.2014"}, {"BVA011", "31.12.2014"}, {"BVN000", "50000"}},
       {{"BVA012", "180"}, {"BVR000", "50000"}, {"BVR001", "50000"}, {"BVN011", "50000"}, {"BVN012", "100000"},
        {"BVN013", ""}, {"BVA009", "2013"}, {"BVA003", "2007"}, {"BVA020", "2013"}, {"BVA014", "2007"},
        {"AVA070", "CHE-123.456.789"}, {"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"}, {"AVA005", "Aarstetten"},
        {"AVA022", "01.01.2014"}, {"AVA023", "31.12.2014"}}},
      {"deductions and carry-forwards end negative",
       {{"BVN000", "10000"}, {"BVN021", "500"}, {"BVN020", "800"}, {"BVN022", "1000"}, {"BVN028", "-200"}},
       {{"BVN008", "-300"}, {"BVN021", "-500"}, {"BVR004", "300"}, {"BVN009", "-300"}, {"BVR000", "9400"},
        {"BVN022", "-1000"}, {"BVN028", "-200"}, {"BVN010", "-1200"}, {"BVR001", "8200"}, {"BVN011", "8200"},
        {"BVN012", ""}, {"CVN002", "200"}, {"CVN003", "-100"}, {"CVR000", "100"}, {"CVN010", "100"},
        {"CVN013", "-200"}, {"CVN014", "100"}, {"CVN011", "100"}, {"CVR001", ""}}},
      {"an amount in the federal column proposes the cantonal carry-forwards",
       {{"BVN000", "20000"}, {"BVN014", "500"}, {"BVN022", "300"}, {"BVN024", "100"}, {"BVN030", "7"}},
       {{"BVR001", "19600"}, {"BVN013", "20000"}, {"BVR002", "20500"}, {"BVN029", "-300"}, {"BVN030", "-7"},
        {"BVN031", "-100"}, {"BVN032", ""}, {"BVN018", "-407"}, {"BVR003", "20093"}, {"BVN019", "20093"},
        {"CVN012", "500"}, {"CVN011", ""}, {"CVR001", "500"}}},
      {"capital without corrections leaves its last lines empty",
       {{"CVN000", "300000"}, {"CVN011", "5"}},
       {{"CVR000", "300000"}, {"CVN010", "300000"}, {"CVN011", ""}, {"CVR001", ""}}},
      {"invalid dates keep the day count",
       {{"BVA010", "31.02.2014"}, {"BVA011", "31.12.2014"}, {"BVA012", "77"}, {"BVN000", "7700"}},
       {{"BVA012", "77"}, {"BVN012", "36000"}}},
  };
  for (const Case& c : cases) {
    fresh();
    records.clear();
    // The record is tied to the start of the case's name, so renaming that case would take its
    // record away.
    if (std::string(c.name).starts_with("deductions")) record("E80 B", {"100", "200", "", "", "300"});
    set(c.typed);
    run(canton::so::KalkVJOn);
    expect(c.expected, c.name);
  }
}

// Several fields add items of two sheets: 1000 + 40 gives 1040, 2 + 20 gives 22, and 400 + 10 + 20
// + 30 gives 460. Profit and capital come from items 2 and 3 of S00.
TEST_F(SoAssociationReturn, TakesTheSheetTotalsAndAnswersThePlace) {
  fresh();
  record("E00 A", {"1000", "400"});
  record("E01 B", {"10", "20", "30", "40"});
  record("E10 A", {"1", "2", "3", "4"});
  record("E12 A", {"10", "20", "30", "40"});
  record("S00 A", {"", "12345", "67890"});
  set({{"DVA023", "Olten"}, {"AVA069", "ü"}, {"BVD150", "2"}, {"BVD154", "2"}, {"CVD150", "2"}});
  master["VerName"] = "Treuhand Aare";
  master["VerVorname"] = "Urs";
  master["VerAdresse"] = "Hauptgasse 1";
  master["VerPLZ"] = "4500";
  master["VerOrt"] = "Solothurn";
  // Called directly because the returned place is needed: Olten from the sheet, not Solothurn from
  // the master data.
  const QString place = canton::so::KalkVJOn(sheet, inputs());
  EXPECT_EQ(place, QStringLiteral("Olten"));
  expect({{"BVN001", "1040"}, {"BVN003", "22"}, {"BVN004", "44"}, {"CVN006", "460"}, {"CVN007", "11"},
          {"CVN009", "33"}, {"BVN011", "12345"}, {"BVN019", "12345"}, {"CVN010", "67890"},
          {"AVA063", "Treuhand Aare"}, {"AVA064", "Urs"}, {"AVA066", "4500 Solothurn"},
          {"DVA020", "Treuhand Aare"}, {"DVA021", "Hauptgasse 1 4500 Solothurn"}});
}

}  // namespace
