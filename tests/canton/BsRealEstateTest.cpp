// The Basel-Stadt real-estate sheets: the later sheets' totals carried into the first sheet,
// the first sheet's shares and amounts, and the gain blocks of the gains sheets.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsSheetForms.h"

#include <gtest/gtest.h>

namespace {

// Checks the Basel-Stadt real-estate computations by typing cells, running one sheet function over
// them and comparing the cells it leaves. Each test begins with start(), which opens and links a
// form; its group makes the form the first sheet (GL0, HV0) or a later one (GL2, HV2). Stored
// records supply what other sheets hand over. Cells last from one run to the next within a test,
// so a second step sets only what differs.
const char* const kCarried = "Übertrag gemäss Beiblätter";

class BsRealEstate : public BsSheetFixture {
 protected:
  void start(const char* group, const char* code) {
    open(group, code);
    linkAll();
  }
};

// The 9s and x's are values left in cells a later sheet does not use; A010 shows that only certain
// cells are emptied. R000 is N000 + N004.
TEST_F(BsRealEstate, LaterSheetsTotalTheirValuesAndEmptyTheRest) {
  start("GL2", "GL");
  set({{"AVN000", "100000"}, {"AVN004", "50000"}, {"AVN005", "9"}, {"AVN024", "9"}, {"AVA012", "x"}, {"AVA014", "x"},
       {"AVR003", "9"}, {"AVA010", "kept"}});
  run(canton::bs::realEstate);
  expect({{"AVR000", "150000"}, {"AVN005", ""}, {"AVN024", ""}, {"AVA012", ""}, {"AVA014", ""}, {"AVR003", ""},
          {"AVA010", "kept"}, {"AVA000", "Rheinbord Apparatebau AG"}});
}

TEST_F(BsRealEstate, TheFirstSheetCarriesTheLaterSheetsExactSum) {
  // 0.6 twice makes 1.2, cut to 1; cutting each amount first would give 0. The sum 100 - 300 =
  // -200 empties both cells, just as having no records does, so the typed values go in either
  // case.
  const struct {
    const char* name;
    QStringList records[3];
    const char* carried;
    const char* text;
  } cases[] = {
      {"three sheets", {{"150000"}, {"150000"}, {"150000"}}, "450000", kCarried},
      {"decimals added before the cut", {{"0.6"}, {"0.6"}, {}}, "1", kCarried},
      {"no records", {{}, {}, {}}, "", ""},
      {"a negative sum", {{"100"}, {"-300"}, {}}, "", ""},
  };
  for (const auto& c : cases) {
    start("GL0", "GL");
    set({{"AVN003", "typed"}, {"AVA010", "typed"}});
    // The cases after the first write no GL3 A, so a record left from the first would add its
    // 150000 to their sums.
    records.clear();
    for (int i = 0; i < 3; ++i)
      if (!c.records[i].isEmpty()) record(QStringLiteral("GL%1 A").arg(i + 1).toLatin1().constData(), c.records[i]);
    run(canton::bs::realEstate);
    expect({{"AVN003", c.carried}, {"AVA010", c.text}}, c.name);
  }
  // The flag is tested after trimming; off, the typed values stay.
  set({{"AVD001", " 1"}, {"AVN003", "typed"}});
  // The last case's records, 100 and -300, still apply: a flag read as on replaces "typed" with an
  // empty amount.
  run(canton::bs::realEstate);
  expect({{"AVN003", ""}});
  set({{"AVD001", "0"}, {"AVN003", "7"}, {"AVA010", "typed"}});
  run(canton::bs::realEstate);
  expect({{"AVN003", "7"}, {"AVA010", "typed"}, {"AVR000", "7"}});
}

// N010 is 300000 of 1200000, and N008 is that 25 % of the 80000 taken from GHC. N019 and N020 are
// 5 % and 2 % of N012. R001 is 9000.5 - 1000, cut to 8000; R002 adds 2500, 1000 and 100 to it;
// R003 is 50000 - 11600 - 2000.
TEST_F(BsRealEstate, TheFirstSheetsSharesAndAmounts) {
  start("GL0", "GL");
  set({{"AVD001", "0"}, {"AVN000", "300000"}, {"AVN005", "1200000"}, {"GHCVA005", "31.12.2014"}, {"GHCVR004", "80000"},
       {"AVN012", "50000"}, {"AVN013", "9000.5"}, {"AVN014", "1000"}, {"AVN015", "100"}, {"AVN021", "4000"},
       {"AVN022", "4000"}});
  run(canton::bs::realEstate);
  expect({{"AVN006", "300000"}, {"AVN010", "25.000"}, {"AVN011", "25.000"}, {"AVN024", "25.000"}, {"AVA012", "31.12.2014"},
          {"AVN007", "80000"}, {"AVN008", "20000"}, {"AVN019", "2500"}, {"AVN020", "1000"}, {"AVR001", "8000"},
          {"AVR002", "11600"}, {"AVN023", "2000"}, {"AVR003", "36400"}});

  // Cut, not rounded; an empty total value leaves the share and what follows from it empty.
  set({{"AVN012", "49999"}, {"AVN005", ""}});
  // 5 % of 49999 is 2499.95 and 2 % is 999.98, so rounding would show here as 2500 and 1000.
  run(canton::bs::realEstate);
  expect({{"AVN019", "2499"}, {"AVN020", "999"}, {"AVN010", ""}, {"AVN008", ""}, {"AVN023", ""}});
}

// HV2 has no record and the sum passes over the gap: 1000.4 twice is 2000.8, cut to 2000. The
// share, 75500 of 300000, is rounded to 25.167 before it is used: 400000 then gives 100668, not
// the 100666 of the unrounded share. N016 is the share of N025 + N026, 503.34 cut to 503, and R003
// is 50000 - 6000 - 503.
TEST_F(BsRealEstate, AssociationSheetsCarryTwoTotalsAndTheReturnsAmount) {
  start("HV0", "HV");
  record("HV1 A", {"1000.4", "200"});
  record("HV3 A", {"1000.4", "300"});
  record("VJS A", {"", "", "400000"});
  set({{"AVN001", "50000"}, {"AVN003", "25000"}, {"AVN006", "300000"}, {"AVN015", "50000"}, {"AVN017", "3000"},
       {"AVN018", "500"}, {"AVN025", "1000"}, {"AVN026", "1000"}});
  run(canton::bs::associationRealEstate);
  expect({{"AVN004", "2000"}, {"AVN005", "500"}, {"AVA009", kCarried}, {"AVR000", "75500"}, {"AVN007", "75500"},
          {"AVN012", "25.167"}, {"AVN014", "25.167"}, {"AVN008", "400000"}, {"AVN009", "100668"}, {"AVR001", "2500"},
          {"AVN023", "2500"}, {"AVN024", "1000"}, {"AVR002", "6000"}, {"AVN027", "25.167"}, {"AVN016", "503"},
          {"AVR003", "43497"}});

  // Later sheets compute only their total; what was typed stays.
  start("HV2", "HV");
  set({{"AVN001", "1"}, {"AVN004", "typed"}, {"AVN005", "2"}, {"AVN012", "typed"}, {"AVA009", "typed"}});
  run(canton::bs::associationRealEstate);
  expect({{"AVR000", "3"}, {"AVN004", "typed"}, {"AVN005", "2"}, {"AVN012", "typed"}, {"AVA009", "typed"}, {"AVR001", ""}});
}

// R000 is 100000 - 70000 - 50000 and keeps its minus sign, unlike a negative carried sum, which is
// left empty. R003 is 5000.9 - 0.4, cut to 5000. The 99 in N032 enters none of the totals checked
// here.
TEST_F(BsRealEstate, GainBlocksMayBeNegative) {
  for (const char* code : {"GW", "HS"}) {
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    start(code == std::string("GW") ? "GW1" : "HS0", code);
    set({{"AVN000", "100000"}, {"AVN001", "70000"}, {"AVN005", "50000"}, {"AVN018", "5000.9"}, {"AVN023", "0.4"},
         {"AVN028", "10"}, {"AVN031", "5"}, {"AVN032", "99"}, {"AVN046", "7"}});
    run(canton::bs::realEstateGains);
    expect({{"AVR000", "-20000"}, {"AVR003", "5000"}, {"AVR004", "15"}, {"AVR007", "7"}, {"AVR005", ""},
            {"AVA002", "Rheinbord Apparatebau AG"}, {"AVA000", "3012345-6"}},
           code);
  }
}

}  // namespace
