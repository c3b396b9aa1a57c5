// The Basel-Landschaft sheet routines on a copy of the open sheet's arrays, as tables of cases:
// EB 01 to EB 05, hidden equity, the participation deduction, the allocation, the segment
// accounts, EB 12, the extension request and the power of attorney.
#include "canton/bl/BlSheets.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "tests/canton/MainReturnFixture.h"
#include "tests/canton/SheetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using Routine = void (*)(canton::Sheet&);
using Fields = std::vector<std::pair<const char*, const char*>>;

// Fixture for the sheet routines: it supplies the company data that the header, extension request
// and power of attorney take over, and runs tables of cases. GoogleTest builds a new object for
// each test, so records and field values of one test do not reach the next.
class BlSheets : public SheetFixture {
 protected:
  BlSheets() {
    // The expectations below quote these values: RegisterNr returns in AVA001 after every case of
    // runCases, and NameSt and VornameSt come back joined as "Birsmatt Laborbedarf AG Handel" in
    // AVA000 of the segment accounts. A changed value has to be changed there too.
    master = {{"NameSt", "Birsmatt Laborbedarf AG"}, {"VornameSt", "Handel"}, {"RegisterNr", "CH-280.3.033.033-3"},
              {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"PID", "933"}, {"Strasse", "Ergolzstrasse 33"},
              {"Postfach", "Postfach 12"}, {"PLZ", "4416"}, {"Ort", "Birsmatt"}, {"Zustandig", "Claudia Tschopp"},
              {"TelGSt", "061 555 33 34"}, {"EmailSt", "info@birsmatt.example"}};
    address = {QStringLiteral("Firma"), QStringLiteral("Birsmatt Laborbedarf AG"), QStringLiteral("Ergolzstrasse 33"),
               QStringLiteral("4416 Birsmatt"), QString()};
    municipality = QStringLiteral("Birsmatt");
    place = QStringLiteral("Birsmatt");
  }
  // One run of a routine: the sheet to open, the fields set before it, the stored pages of other
  // sheets with their items in order, and the fields compared afterwards. An expected "" means the
  // field must end up empty; a field that is not listed is not compared.
  struct Case {
    const char* name;
    const char* group;
    const char* code;
    FieldValues given;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
  };
  void runCases(Routine routine, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      open(c.group, c.code);
      // This is the fixture's own list, not c.records; pages recorded for the previous case would
      // otherwise count in this one.
      records.clear();
      // Comes before the given values, so that a case can still clear a single flag, as AVD002 "0"
      // does.
      linkAll();
      set(c.given);
      for (const auto& [page, items] : c.records) record(page, items);
      run(routine);
      expect(c.expected, c.name);
      // Holds for every case, whatever it lists itself: even a routine with nothing to compute and
      // a continuation sheet must write the register number.
      expect({{"AVA001", "CH-280.3.033.033-3"}}, c.name);
    }
  }
};

// First case: 20 % of 10000 is 2000 (AVN006), the typed 3000 exceeds it by 1000 (AVN007), and
// 10000 less 3000 and less 2000 leaves 7000 and 8000. In the second the rate would give 2000 too,
// but the cleared flag keeps the typed 500, and the fields after it follow from that: 300 - 500 =
// -200 and 10000 - 500 = 9500.
TEST_F(BlSheets, DepreciationAndRevaluation) {
  runCases(canton::bl::KalkFormE1On,
           {{"a line with its rate", "E10", "E1", {{"AVN002", "10000"}, {"AVN005", "20"}, {"AVN004", "3000"}, {"AVN000", "10000"}}, {},
             {{"AVR001", "10000"}, {"AVN006", "2000"}, {"AVN007", "1000"}, {"AVN008", "7000"}, {"AVN009", "8000"},
              {"AVR002", "1000"}, {"AVR024", "1000"}, {"AVR025", "1000"}, {"AVA000", "Birsmatt Laborbedarf AG"},
              {"AVA002", "01.01.2014"}, {"AVA003", "31.12.2014"}}},
            {"a cleared line flag keeps the typed value", "V12", "V1",
             {{"AVN012", "10000"}, {"AVN015", "20"}, {"AVD002", "0"}, {"AVN016", "500"}, {"AVN014", "300"}},
             {},
             {{"AVN016", "500"}, {"AVN017", "-200"}, {"AVN019", "9500"}, {"AVR005", "9800"}, {"AVR024", "-200"}}},
            {"the header is written at every run", "E11", "E1", {{"AVA000", "von Hand"}}, {}, {}}});
}

// The two roundings differ: a third of 1000 is 333 and of 1001 is 334 (333.67 goes up), while 5 %
// and 10 % of 999 are cut from 49.95 to 49 and from 99.9 to 99. AVN022 stays 7 although 50 - 10 is
// 40, because that line is typed, and AVR000 adds it: 7 + 7 = 14. A flag of " 0 " counts as
// cleared despite its blanks, and the remainder uses the kept value: 999 - 7 = 992.
TEST_F(BlSheets, ProvisionsAndValueAdjustments) {
  runCases(canton::bl::KalkFormE2On,
           {{"the thirds round half away from zero", "E20", "E2", {{"AVN060", "1000"}, {"AVN066", "1001"}}, {},
             {{"AVN062", "333"}, {"AVN068", "334"}, {"AVR002", "1000"}, {"AVN063", "667"}}},
            {"the percentages round down", "E20", "E2", {{"AVN072", "999"}, {"AVN099", "999"}}, {},
             {{"AVN074", "999"}, {"AVN077", "49"}, {"AVN101", "999"}, {"AVN104", "99"}, {"AVN078", "950"}}},
            {"the line differences of the first four lines only", "V20", "V2",
             {{"AVN000", "10"}, {"AVN001", "3"}, {"AVN003", "2"}, {"AVN020", "50"}, {"AVN021", "10"}, {"AVN022", "7"}}, {},
             {{"AVN002", "7"}, {"AVN004", "5"}, {"AVN022", "7"}, {"AVR000", "14"}, {"AVR001", "5"}}},
            {"cleared flags keep the typed values", "E20", "E2",
             {{"AVN060", "1000"}, {"AVD002", " 0 "}, {"AVN062", "12"}, {"AVN072", "999"}, {"AVD007", "0"}, {"AVN077", "7"}}, {},
             {{"AVN062", "12"}, {"AVN077", "7"}, {"AVN078", "992"}}}});
}

TEST_F(BlSheets, BenefitsAndAccruedLiabilities) {
  runCases(canton::bl::KalkFormE3On, {{"three sums", "E31", "E3", {{"AVN000", "1"}, {"AVN004", "2"}, {"AVN009", "3"}, {"AVN014", "4"}}, {},
                                       {{"AVR000", "3"}, {"AVR001", "3"}, {"AVR002", "4"}}}});
  runCases(canton::bl::KalkFormEEOn, {{"the header only", "EE0", "EE", {}, {}, {{"AVA003", "31.12.2014"}}}});
  // 1000 - 600 - 600 would be -200, so AVR002 stays empty rather than negative and takes nothing
  // from the total: AVR008 is just the 800 of 900 - 100.
  runCases(canton::bl::KalkFormE4On,
           {{"deductions above the first field give nothing", "E40", "E4",
             {{"AVN000", "100"}, {"AVN010", "5"}, {"AVN011", "7"}, {"AVN019", "1000"}, {"AVN020", "600"}, {"AVN023", "600"},
              {"AVN024", "900"}, {"AVN025", "100"}},
             {},
             {{"AVR000", "105"}, {"AVR001", "7"}, {"AVR002", ""}, {"AVR003", "800"}, {"AVR008", "800"}}}});
}

TEST_F(BlSheets, TheSecuritiesListCarriesItsContinuationSheetsIntoTheFirst) {
  // Items count by position: the first three of a WJ page go to page A of the first sheet and the
  // next three to page B. The "x" adds nothing, but the 7 after it does: 110 + 7 = 117. The blank
  // third item of DA2 keeps its place, so 60 is the fourth and lands in BVN062.
  const std::vector<std::pair<const char*, QStringList>> continuation = {
      {"WJ1 A", {"100", "110", "5", "1000", "1100", "50"}}, {"WJ3 A", {"x", "7"}}, {"DA2 A", {"30", "40", "", "60"}}};
  // The carried sums enter the totals: 10 + 20 + 100 = 130 in AVR003 and 5 + 1000 + 30 = 1035 in
  // BVR006. An empty AVN001 takes the 10 of AVN000, while the typed 25 in AVN004 stays. In the
  // last case the flag " 1" is not equal to "1", so the typed 8 is kept.
  runCases(canton::bl::KalkFormWJOn,
           {{"the first sheet", "WJ0", "WJ", {{"AVN000", "10"}, {"AVN003", "20"}, {"AVN004", "25"}, {"BVN000", "5"}, {"BVN054", "9"}},
             continuation,
             {{"AVN001", "10"}, {"AVN004", "25"}, {"AVN057", "100"}, {"AVN058", "117"}, {"AVN059", "5"}, {"AVR003", "130"},
              {"AVR004", "152"}, {"AVR005", "5"}, {"BVN057", "1000"}, {"BVN058", "1100"}, {"BVN059", "50"}, {"BVN060", "30"},
              {"BVN061", "40"}, {"BVN062", "60"}, {"BVN054", ""}, {"BVR006", "1035"}, {"BVR007", "1145"}, {"BVR008", "110"}}},
            {"a continuation sheet carries nothing", "WJ1", "WJ", {{"AVN000", "10"}, {"AVN057", "3"}, {"BVN060", "4"}}, continuation,
             {{"AVN057", "3"}, {"AVR003", "13"}, {"BVN060", "4"}, {"BVR006", "4"}}},
            {"flags compared as they stand", "WJ0", "WJ", {{"AVD001", " 1"}, {"AVN057", "8"}}, continuation, {{"AVN057", "8"}}}});
}

}  // namespace

namespace {

// The boxes AVA008 and AVA009 choose the case: none ticked is case 1, the first alone case 2, and
// both give case 3. The main return's 5000 goes to AVN004 in case 1 but to AVN010 in case 3. In
// case 1, 20000 in full and 85 % of 10000 make 28500; 100000 less that is 71500, and less the 5000
// it is 66500. A seventh of AVN006 is cut, not rounded: 6999 gives 999.
TEST_F(BlSheets, HiddenEquityByItsThreeCases) {
  runCases(canton::bl::KalkFormE6On,
           {{"case 1 with the main return's capital", "E6A", "E6",
             {{"GHCVR003", "5000"}, {"AVN000", "100000"}, {"AVN013", "20000"}, {"AVN015", "10000"}, {"AVN043", "999"},
              {"AVN044", "7"}, {"AVN006", "7000"}, {"BVN000", "60000"}, {"BVN001", "4000"}},
             {},
             {{"AVN004", "5000"}, {"AVR000", "100000"}, {"AVN014", "20000"}, {"AVN016", "8500"}, {"AVN044", ""}, {"AVN047", "28500"},
              {"AVN003", "71500"}, {"AVR001", "66500"}, {"AVN010", ""}, {"AVR002", "7000"}, {"AVN009", "1000"}, {"AVN011", "1000"},
              {"BVN020", "66500"}, {"BVR000", "60000"}, {"BVR002", ""}, {"BVR003", ""}, {"BVR004", "4000"}, {"AVN005", "60000"},
              {"AVN012", ""}}},
            {"case 3 when both boxes are ticked", "E6A", "E6",
             {{"AVA008", "ü"}, {"AVA009", "ü"}, {"GHCVR003", "5000"}, {"AVN006", "6999"}, {"BVN000", "100000"}, {"BVN043", "3000"}},
             {},
             {{"AVN004", ""}, {"AVN010", "5000"}, {"AVN009", "999"}, {"AVN011", ""}, {"BVN020", ""}, {"BVR002", "100000"},
              {"BVR003", "3750"}, {"BVR009", "2000"}, {"BVR010", "2000"}, {"BVR011", "2000"}, {"BVR012", "30"}, {"AVN005", ""},
              {"AVN012", ""}}},
            {"case 2", "E6A", "E6", {{"AVA008", "ü"}, {"GHCVR003", ""}, {"AVN000", "1000"}, {"BVN021", "800"}}, {},
             {{"BVN020", ""}, {"BVN041", "1000"}, {"BVR005", "800"}, {"BVR008", ""}, {"AVN005", "800"}}}});
}

TEST_F(BlSheets, TheParticipationDeduction) {
  bool changed = false;
  // The lambda captures the flag and so does not convert to the plain function pointer Routine;
  // this test therefore has its own case type and loop instead of runCases.
  auto routine = [&changed](canton::Sheet& s) { canton::bl::KalkFormBEOn(s, [&changed] { changed = true; }); };
  struct BeCase {
    const char* name;
    const char* group;
    FieldValues given;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
    bool changed;
  };
  // First case: 100 + 50 - 30 = 120 and 1000 - 120 = 880. Then 10000 + 880 - 500 = 10380; less 5 %
  // (519) and less 25 % of 20000 (5000) leaves 4861. With 700 - 35 = 665 that makes 5526, and the
  // fifth items of BE1 and BE3 bring it to 5526 + 1000 - 50 = 6476, which is 12.952 % of 50000 and
  // 16.190 % of 40000. A continuation sheet takes its capital from the third and fourth items of
  // BE0 and empties the final shares.
  const BeCase cases[] = {
      {"the first sheet over the four", "BE0",
       {{"BVN000", "100"}, {"BVN005", "50"}, {"BVN015", "30"}, {"BVN021", "200"}, {"BVN025", "1000"}, {"BVN026", "900"},
        {"AVN000", "600000"}, {"AVN001", "400000"}, {"AVN022", "250000"}, {"AVN002", "1000"}, {"AVN007", "250"},
        {"AVN027", "10000"}, {"AVN037", "500"}, {"AVN072", "20000"}, {"GHBVN051", "50000"}, {"GHBVR006", "40000"}},
       {{"BE1 A", {"", "", "", "", "1000"}}, {"BE3 A", {"", "", "", "", "-50"}}},
       {{"BVR000", "120"}, {"BVR001", "200"}, {"BVR005", "880"}, {"BVR006", "700"}, {"AVN032", "880"}, {"AVN033", "700"},
        {"AVR000", "1000000"}, {"AVR001", "25.000"}, {"AVR002", ""}, {"AVN012", "25.000"}, {"AVN047", "519"}, {"AVN048", "35"},
        {"AVN052", "5000"}, {"AVN053", ""}, {"AVN067", "4861"}, {"AVN068", "665"}, {"AVR006", "5526"}, {"BVN032", "6476"},
        {"BVN033", "6476"}, {"BVN030", "50000"}, {"BVN031", "40000"}, {"BVR011", "12.952"}, {"BVR013", "16.190"}},
       true},
      {"a continuation sheet", "BE2",
       {{"AVN022", "250000"}, {"BVN030", "9"}, {"BVR011", "9"}},
       {{"BE0 A", {"1", "2", "600000", "400000", "5"}}},
       {{"AVN000", "600000"}, {"AVN001", "400000"}, {"AVR001", "25.000"}, {"BVN030", ""}, {"BVR011", ""}, {"BVR013", ""}}, false},
      {"no capital empties the shares", "BE0",
       {{"AVN022", "250000"}, {"AVN027", "10000"}, {"AVN072", "20000"}, {"GHBVN051", ""}, {"GHBVR006", ""}}, {},
       {{"AVR000", ""}, {"AVR001", ""}, {"AVN052", ""}, {"BVR011", ""}, {"BVR013", ""}}, false},
  };
  for (const BeCase& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.group, "BE");
    records.clear();
    linkAll();
    // Reset for each case, or the first case's true would still stand when the later ones expect
    // false.
    changed = false;
    set(c.given);
    for (const auto& [page, items] : c.records) record(page, items);
    run(routine);
    expect(c.expected, c.name);
    EXPECT_EQ(changed, c.changed);
  }
}

TEST_F(BlSheets, TheSegmentAccounts) {
  // The base adds up to 40000, so 5 % of it is 2000. The parts stand as 30000 (the first two
  // fields) to 6000 to 4000, that is 75, 15 and 10 %.
  const FieldValues base = {{"AVN006", "20000"}, {"AVN009", "10000"}, {"AVN016", "6000"}, {"AVN017", "4000"}};
  auto with = [&base](FieldValues more) {
    FieldValues all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // 1000 is below the 2000 and is split whole into 750, 150 and 100. Of 5000 only 2000 is split,
  // into 1500, 300 and 200, and 3000 remains in AVN044. Without a base nothing can be split: the
  // typed 5 is emptied and the whole 1000 remains. In the offset the second segment's loss of 1000
  // is taken from the first and added back to the second, which ends at zero and so shows empty.
  runCases(canton::bl::KalkFormSROn,
           {{"a flat part below 5 % of its base", "SRA", "SR", with({{"AVN036", "1000"}}), {},
             {{"AVA000", "Birsmatt Laborbedarf AG Handel"}, {"AVN041", "750"}, {"AVN042", "150"}, {"AVN043", "100"}, {"AVN046", ""},
              {"AVN047", ""}}},
            {"a flat part above 5 % of its base", "SRA", "SR", with({{"AVN036", "5000"}}), {},
             {{"AVN041", "1500"}, {"AVN042", "300"}, {"AVN043", "200"}, {"AVN040", "2000"}, {"AVN044", "3000"}}},
            {"no base", "SRA", "SR", {{"AVN036", "1000"}, {"AVN041", "5"}}, {}, {{"AVN041", ""}, {"AVN042", ""}, {"AVN043", ""}, {"AVN044", "1000"}}},
            {"the loss offset between the segments", "SRA", "SR", {{"AVN000", "3000"}, {"AVN001", "-1000"}, {"AVN071", "100"}}, {},
             {{"AVN064", "3000"}, {"AVN065", "-1000"}, {"AVN066", "-1000"}, {"AVN067", "1000"}, {"AVR034", ""}, {"AVR027", "100"},
              {"AVR028", ""}}}});
}

TEST_F(BlSheets, SalaryCertificatesExtensionRequestAndPowerOfAttorney) {
  bool changed = false;
  auto list = [&changed](canton::Sheet& s) {
    canton::bl::KalkFormBLOn(s, [] { return QStringLiteral("Birsmatt Laborbedarf AG"); }, [&changed] { changed = true; });
  };
  open("BLA", "BL");
  linkAll();
  record("L00 A", {"85000", " Muster Hans ", "", "Dorfweg 1", "", "4416 Birsmatt"});
  record("L20 A", {"1000", "Keller Eva"});
  set({{"BVD001", "0"}, {"BVA001", "von Hand"}});
  run(list);
  expect({{"AVA000", "Firma"}, {"AVA005", "Birsmatt Laborbedarf AG"}, {"AVA006", "CH-280.3.033.033-3"},
          {"BVA000", "Muster Hans, Dorfweg 1, 4416 Birsmatt"}, {"BVN000", "85000"}, {"BVA001", "von Hand"}, {"BVA020", "Keller Eva"},
          {"BVN020", "1000"}, {"BVA002", ""}});
  EXPECT_TRUE(changed);
  // Lines 16 to 25 do not count for the changed flag.
  open("BLA", "BL");
  linkAll();
  records.clear();
  record("L20 A", {"1000", "Keller Eva"});
  changed = false;
  run(list);
  expect({{"BVN020", "1000"}});
  EXPECT_FALSE(changed);

  // With the flag at "1" the master data replaces the typed street; at "0" the street stays and
  // AVA003 is not filled. The year in AVA031 is written either way.
  for (const char* link : {"1", "0"}) {
    SCOPED_TRACE(link);
    open("FRA", "FR");
    set({{"AVD000", link}, {"AVA021", "Alte Strasse 1"}});
    run(canton::bl::KalkFormFROn);
    expect({{"AVA031", "2014"}});
    if (QLatin1String(link) == QLatin1String("1"))
      expect({{"AVA003", "933"}, {"AVA028", "Birsmatt Laborbedarf AG"}, {"AVA029", "Handel"}, {"AVA021", "Ergolzstrasse 33"},
              {"AVA030", "Postfach 12"}, {"AVA022", "4416 Birsmatt"}});
    else
      expect({{"AVA021", "Alte Strasse 1"}, {"AVA003", ""}});
  }

  core::runState().gDefaultDate = QStringLiteral("15.04.2015");
  core::runState().gDefaultPlace = QStringLiteral("Birsmatt");
  open("VVA", "VV");
  set({{"AVD000", "1"}});
  run(canton::bl::KalkFormVVOn);
  expect({{"AVA018", "15.04.2015"}, {"AVA019", "Birsmatt"}, {"AVA000", "933"}, {"AVA003", "Claudia Tschopp"}, {"AVA008", "info@birsmatt.example"}});
  set({{"AVD000", "0"}, {"AVA019", "Liestal"}, {"AVA000", "x"}});
  // Second run on the same open sheet. "Liestal" and "x" differ from what the first run wrote, so
  // a routine that ignored the cleared flag would show here.
  run(canton::bl::KalkFormVVOn);
  expect({{"AVA019", "Liestal"}, {"AVA000", "x"}});
}

}  // namespace

namespace {

// Column codes "BL" in columns 0 to 2 and another canton's in column 3.
const Fields kColumns = {
    {"AVA008", "BL"}, {"AVA009", " BL "}, {"AVA010", "BL"}, {"AVA011", "SO"}};

// Columns 0 to 3 take their canton from AVA008 to AVA011 and a mark from AVA004 onwards. A move is
// a pair of entries that cancel out, +150000 in AVN066 and -150000 in AVN067, so the total over
// the columns is unchanged. In the first case 250000 is too large to move, and the 100000 of
// column 3 stays because its code is not "BL".
TEST_F(BlSheets, TheAllocationMovesSmallBaselLandAmountsToTheMainColumn) {
  auto with = [](Fields more) {
    Fields all = kColumns;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  runCases(canton::bl::KalkFormSAOn,
           {{"a small BL column goes to the marked main column", "SA0", "SA",
             with({{"AVA004", "x"}, {"AVN062", "500000"}, {"AVN063", "150000"}, {"AVN064", "250000"}, {"AVN065", "100000"}}), {},
             {{"AVN066", "150000"}, {"AVN067", "-150000"}, {"AVN068", ""}, {"AVN069", ""}, {"AVR076", "650000"}, {"AVR077", ""},
              {"AVR078", "250000"}, {"AVR079", "100000"}, {"BVA000", "BL"}, {"BVA011", "SO"}}},
            {"a negative BL amount is moved back", "SA0", "SA", with({{"AVA004", "x"}, {"AVN063", "-5000"}}), {},
             {{"AVN066", "-5000"}, {"AVN067", "5000"}}},
            {"without a marked column the first sheet's column 0 is the main one", "SA0", "SA",
             {{"AVA008", "SO"}, {"AVA009", "BL"}, {"AVA010", "BL"}, {"AVN064", "100"}},
             {{"SA1 A", []() {
                // The list starts with 38 empty strings, so the appended "1" is the item at index
                // 38.
                QStringList items(38);
                items << "1";
                return items;
              }()}},
             {{"AVN066", "100"}, {"AVN068", "-100"}, {"AVN069", ""}}},
            {"the higher marked column is the main column", "SA0", "SA",
             with({{"AVA004", "x"}, {"AVA006", "x"}, {"AVN062", "100"}}), {}, {{"AVN066", "-100"}, {"AVN068", "100"}}},
            {"losses of any column go to the main column on page B", "SA0", "SA", with({{"AVA004", "x"}, {"BVN001", "-3000"}}), {},
             {{"BVR055", ""}, {"BVR056", "-3000"}, {"BVN041", "-3000"}, {"BVN077", "3000"}, {"BVN076", "-3000"}}},
            {"without a BL column line 22 is emptied", "SA0", "SA",
             {{"AVA008", "SO"}, {"AVA009", "ZH"}, {"BVN088", "7"}, {"BVN089", "8"}, {"AVN066", "9"}}, {},
             {{"BVN088", ""}, {"BVN089", ""}, {"AVN066", ""}}},
            {"a later sheet takes the first sheet's amounts and texts", "SA2", "SA", {{"BVA032", "von Hand"}},
             {{"SA0 A", []() {
                QStringList items(38);
                // These take the indexes 38 to 44: 800000 at 39 goes to AVN070, 120000 at 40 to
                // BVN097, and the text at 41 replaces the typed "von Hand" in BVA032.
                items << "1" << "800000" << "120000" << "ü" << "Bemerkung" << "40" << "500";
                return items;
              }()}},
             {{"AVN070", "800000"}, {"BVN097", "120000"}, {"BVA032", "ü"}, {"BVA033", "Bemerkung"}, {"BVN098", "40"},
              {"BVN096", "500"}}},
            {"the other sheets' lines count in the totals", "SA0", "SA", with({{"AVN006", "100"}, {"AVN009", "50"}}),
             {{"SA1 A", []() {
                QStringList items(5);
                // Indexes 5 and 6. Both count in AVR005, 100 + 50 + 30 + 20 = 200, but only the 30
                // in AVR025, 100 + 30 = 130.
                items << "30" << "20";
                return items;
              }()}},
             {{"AVR005", "200"}, {"AVR025", "130"}}}});
}

}  // namespace

namespace {

// An amount beyond range stops the routine before it changes anything: the error names the field.
TEST_F(BlSheets, AnAmountBeyondRangeNamesItsFieldAndChangesNothing) {
  for (const auto& [group, code, routine] : {std::tuple<const char*, const char*, Routine>{"E10", "E1", canton::bl::KalkFormE1On},
                                             {"SA0", "SA", canton::bl::KalkFormSAOn},
                                             {"SRA", "SR", canton::bl::KalkFormSROn}}) {
    SCOPED_TRACE(group);
    open(group, code);
    set({{"AVN002", "1E300"}, {"AVA000", "alt"}});
    // Copied after the values are set and before the run. A routine that wrote its header before
    // reading the amounts would replace "alt" in AVA000 and fail the comparison below.
    const core::ValueArrays before = sheet;
    try {
      run(routine);
      ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
      EXPECT_EQ(error.number(), core::errc::kOverflow);
      // The text is made of group, code and field, for example "E10E1AVN002: Overflow".
      EXPECT_EQ(error.description(), QLatin1String(group) + QLatin1String(code) + QStringLiteral("AVN002: Overflow"));
    }
    EXPECT_EQ(canton_testing::allValues(sheet), canton_testing::allValues(before));
  }
}

}  // namespace
