// The Basel-Stadt trade and income-statement sheets, the small supplementary forms and the
// capitalisation sheets on the arrays of a form in memory.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsFormRoutines.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using namespace canton::bs;

// Runs one sheet routine at a time on arrays in memory and compares the fields it leaves behind.
// Each case goes through compute, which opens a fresh sheet, switches the automatic flags on,
// enters the case's values and runs the routine; expect then reads the result. Cases with a flag
// at "0" show which typed values a routine must leave alone. Besides the sheet, the routines draw
// on the saved records and the default place, which a test may change before it computes.
class BsFormRoutines : public BsSheetFixture {
 protected:
  void SetUp() override {
    BsSheetFixture::SetUp();
    // Set again before each test, because the run state is global and the small forms' test
    // changes the place to Bettingen.
    core::runState().gDefaultPlace = place;
  }
  // A fresh sheet of the form with every automatic flag on and the values set, the routine run.
  void compute(const char* group, const char* code, const FieldValues& values, const std::function<void(BsSheet&)>& routine) {
    open(group, code);
    // The flags go on before the values are set, so that a case can switch one off with a "0" of
    // its own.
    linkAll();
    set(values);
    run(routine);
  }
};

// Both sheets share one routine and differ only in this argument, so a change to tradeSheet
// reaches both.
const auto aw = [](BsSheet& s) { tradeSheet(s, ThirdReserve::Rounded); };
const auto vf = [](BsSheet& s) { tradeSheet(s, ThirdReserve::Cut); };

// The cases sit where the two ways part. A third of 101 is 33.67: rounded 34, cut 33. A third of
// -100 is -33.33: rounded -33, but cut -34, so the cut goes down and not towards zero. An empty
// stock gives an empty reserve, not a 0.
TEST_F(BsFormRoutines, TheTradeSheetsDifferOnlyInHowTheyTakeTheThirdReserve) {
  const struct {
    const char* stock;
    const char* aw;
    const char* vf;
  } cases[] = {{"100", "33", "33"}, {"101", "34", "33"}, {"-100", "-33", "-34"}, {"", "", ""}};
  for (const auto& c : cases) {
    compute("AWA", "AW", {{"AVN008", c.stock}}, aw);
    expect({{"AVN010", c.aw}}, std::string("AW ") + c.stock);
    compute("VFA", "VF", {{"AVN008", c.stock}}, vf);
    expect({{"AVN010", c.vf}}, std::string("VF ") + c.stock);
  }
  // With the flag off the typed reserve stays, and the block's changes are not written.
  compute("AWA", "AW", {{"AVD002", "0"}, {"AVN008", "900"}, {"AVN010", "50"}, {"AVN016", "7"}}, aw);
  // The results still follow the typed reserve: 900 less 50 is 850, where a computed third of 300
  // would have left 600.
  expect({{"AVN010", "50"}, {"AVR003", "900"}, {"AVR004", "850"}, {"AVN016", "7"}});
}

TEST_F(BsFormRoutines, TheTradeSheetComputesItsResultStockBlocksAndRateRows) {
  compute("AWA", "AW",
          {{"AVN000", "1000"}, {"AVN001", "500.5"}, {"AVN004", "5000"}, {"AVN007", "200"}, {"AVN005", "1000"},
           {"AVN008", "300"}, {"AVN009", "250"}, {"AVN011", "40"},
           {"AVN012", "1200"}, {"AVN013", "100"}, {"AVN015", "30"},
           {"AVN020", "10000"}, {"AVN021", "2000"}, {"AVN040", "300"},
           {"AVN030", "10000"}, {"AVN031", "2000"}, {"AVN042", "900"},
           {"AVR013", "-5"}, {"AVR017", "5"}, {"AVR021", "-1"},
           {"BVN000", "100"}, {"BVN018", "50"}, {"BVN006", "30"}, {"BVN008", "20"}, {"BVN013", "5"}},
          aw);
  // AVR001 is 5000 + 200 - 1000 = 4200, and AVR000 takes the 1500.5 off it in whole francs, giving
  // 2699. The reserve is a third of the stock itself (1200 gives 400), not of the 1100 left after
  // the deduction. From AVR009 to AVN019 the values are block 1 less block 0: 1100 - 50 = 1050,
  // 1200 - 300 = 900, 100 - 250 = -150, 400 - 100 = 300 and 30 - 40 = -10; the emptied AVR004
  // counts as zero, so AVR010 stays 700. In rate row 2, 900 less 800 leaves 100.
  expect({
      {"AVR000", "2699"}, {"AVR001", "4200"}, {"AVR002", "4200"},
      // Block 0: 300 − 250 = 50 less a reserve of 100 is below zero, so emptied; then −40.
      {"AVR003", "50"}, {"AVN010", "100"}, {"AVR004", ""}, {"AVR005", "-40"},
      // Block 1: 1100 less 400 = 700, less 30.
      {"AVR006", "1100"}, {"AVN014", "400"}, {"AVR007", "700"}, {"AVR008", "670"},
      {"AVR009", "1050"}, {"AVR010", "700"}, {"AVN016", "900"}, {"AVN017", "-150"}, {"AVN018", "300"}, {"AVN019", "-10"},
      // Row 0 at 5 %, row 2 at 10 % of 8000; the reduction never below 0.
      {"AVN022", "7700"}, {"AVN023", "400"}, {"AVN044", ""}, {"AVN024", ""},
      {"AVN032", "7100"}, {"AVN033", "800"}, {"AVN046", "100"}, {"AVN034", "100"},
      {"AVR013", ""}, {"AVR017", "5"}, {"AVR021", ""},
      {"BVR000", "150"}, {"BVR001", "30"}, {"BVR002", "120"}, {"BVR003", "20"}, {"BVR004", "5"}, {"BVR005", "95"},
  });

  // VF has no page B.
  compute("VFA", "VF", {{"BVN000", "100"}}, vf);
  expect({{"BVR000", ""}});
}

TEST_F(BsFormRoutines, TheIncomeStatementComputesItsRowsUnderItsFlagAndAlwaysItsTotals) {
  // A rate may be a percentage or a fraction: of 1500, "20" takes 300 and "1/4" takes 375. A word
  // or a division by zero takes nothing, so the part stays empty and the rest is the whole 1500.
  const struct {
    const char* rate;
    const char* part;
    const char* rest;
  } rates[] = {{"20", "300", "1200"}, {"1/4", "375", "1125"}, {"zwanzig", "", "1500"}, {"1/0", "", "1500"}};
  for (const auto& r : rates) {
    // The blanks around the 1 in AVD001 are deliberate: the flag must still count as on. The 9 in
    // AVN044 must be overwritten by the computed rest.
    compute("AEA", "AE", {{"AVD007", "0"}, {"AVD001", " 1 "}, {"AVN000", "1000"}, {"AVN011", "500"}, {"AVA008", r.rate}, {"AVN044", "9"}},
            incomeStatement);
    expect({{"AVN022", "1500"}, {"AVN033", r.part}, {"AVN044", r.rest}, {"AVR000", "1000"}, {"AVR001", "1500"},
            {"AVR002", r.part}, {"AVN051", r.rest}},
           r.rate);
  }

  // The rows off: the row values are kept in the hidden copies.
  compute("AVA", "AV", {{"AVD007", "0"}, {"AVD001", "0"}, {"AVN022", "1500"}, {"AVN033", "300"}, {"AVN044", "1200"}, {"AVN050", "7"}},
          incomeStatement);
  // Each column has its own run of copies: AVN022 goes to AVD008, AVN033 to AVD015 and AVN044 to
  // AVD022, with AVN050 six further on in AVD028. An empty row empties its copy, as AVD014 shows.
  // The total adds the typed values, 1200 + 7.
  expect({{"AVD008", "1500"}, {"AVD015", "300"}, {"AVD022", "1200"}, {"AVD028", "7"}, {"AVD014", ""}, {"AVN051", "1207"}});

  // A.D007 "1": no row value and no hidden copy changes; the totals are still computed.
  compute("AEA", "AE",
          {{"AVD007", "1"}, {"AVN000", "1000"}, {"AVN011", "500"}, {"AVA008", "20"}, {"AVN022", "5"}, {"AVN044", "6"},
           {"AVD008", "old"}, {"AVN052", "10"}, {"AVN060", "20"}, {"AVN061", "1"}, {"AVN068", "2"}},
          incomeStatement);
  // AVD022 keeps the "1" it had before the run instead of taking the 6 of AVN044, which shows that
  // nothing was copied.
  expect({{"AVN022", "5"}, {"AVN033", ""}, {"AVN044", "6"}, {"AVD008", "old"}, {"AVD022", "1"}, {"AVR001", "5"},
          {"AVN051", "6"}, {"AVR003", "30"}, {"AVR005", "1"}, {"AVR004", "2"}});
}

// The number in a record's key selects the row: L07 fills AVA013 and AVN007. A record holds the
// amount first and then the parts of name and address, of which blank ones are dropped before the
// rest are joined with commas. L07 and L13 stop after the name, so short records must work too.
// Row 2 has its flag AVD005 off and keeps what was typed.
TEST_F(BsFormRoutines, Form12aBuildsItsRowsFromTheSavedSalaryCertificates) {
  record("L00 A", {"85000", "Anna Muster", " ", "Rheinweg 3", "", "4058 Basel"});
  record("L01 A", {"62000.50", "  ", "Peter Beispiel", "", "Hauptstrasse 1", ""});
  record("L07 A", {"1000", "Seven"});
  record("L13 A", {"1300", "Thirteen"});
  compute("BLA", "BL", {{"AVA025", "typed place"}, {"AVD005", "0"}, {"AVA008", "typed"}, {"AVN002", "12"}}, form12a);
  expect({
      {"AVA000", "Firma"}, {"AVA001", "Rheinbord Apparatebau AG"}, {"AVA003", "4059 Rheinhalden"}, {"AVA004", ""},
      {"AVA005", "CH-270/3012345-6"}, {"AVA027", "CHE-111.222.333"},
      {"AVA006", "Anna Muster, Rheinweg 3, 4058 Basel"}, {"AVN000", "85000"},
      {"AVA007", "Peter Beispiel, Hauptstrasse 1"}, {"AVN001", "62000.50"},
      {"AVA008", "typed"}, {"AVN002", "12"},
      {"AVA013", "Seven"}, {"AVN007", "1000"}, {"AVA012", ""},
      // Row 13's flag lies beyond the page; in memory the row is still taken.
      {"AVA019", "Thirteen"},
      {"AVA025", "typed place"},
  });
  // With no certificates left the rows stay empty, and the empty place is filled from the default
  // place.
  records.clear();
  compute("BLA", "BL", {}, form12a);
  expect({{"AVA025", "Rheinhalden"}, {"AVA006", ""}, {"AVN000", ""}});
}

TEST_F(BsFormRoutines, TheSmallFormsWriteTheirHeadersAndTotals) {
  compute("ANA", "AN", {{"AVN000", "1"}, {"AVN002", "2.5"}, {"AVN006", "4"}, {"AVN001", "10"}, {"AVN007", "20"}}, relatedParties);
  // Two interleaved columns are totalled: 1 + 2.5 + 4 = 7.5 becomes 8, and 10 + 20 = 30.
  expect({{"AVA002", "Rheinbord Apparatebau AG"}, {"AVA003", "01.01.2014"}, {"AVA004", "31.12.2014"}, {"AVA000", "3012345-6"},
          {"AVN008", "8"}, {"AVN009", "30"}});

  compute("VAA", "VA", {{"AVN000", "100"}, {"AVN005", "5"}, {"AVN006", "60"}, {"AVN017", "7"}, {"AVN018", "99"}}, donations);
  // AVN018 lies behind the last summed row, so its 99 appears in none of these totals.
  expect({{"AVA000", "Rheinbord Apparatebau AG"}, {"AVA006", "CHE-111.222.333"}, {"AVR000", "105"}, {"AVR001", "60"},
          {"AVR002", "7"}});

  compute("LQA", "LQ", {{"AVN000", "5000"}, {"AVN001", "7500"}, {"AVN012", "100"}, {"AVN016", "3"}, {"AVN040", "4"},
                        {"BVN004", "5"}, {"BVN015", "6"}, {"BVN019", "1"}},
          liquidation);
  // 7500 - 5000 = 2500, less 100 gives 2400.
  expect({{"AVN002", "2500"}, {"AVN014", "-100"}, {"AVR000", "2400"}, {"AVR001", "3"}, {"AVR003", "4"}, {"BVR000", "5"},
          {"BVR003", "7"}, {"AVA002", "Rheinbord Apparatebau AG"}});
  compute("LQA", "LQ", {{"AVD000", "0"}, {"AVD001", "0"}, {"AVA000", "typed"}, {"AVA002", "typed"}, {"AVN002", "9"}}, liquidation);
  // The typed 9 is kept and carried into the total AVR000.
  expect({{"AVA000", "typed"}, {"AVA002", "typed"}, {"AVN002", "9"}, {"AVR000", "9"}});

  compute("FRA", "FR", {{"AVA021", "Riehen"}}, extensionRequest);
  expect({{"AVA000", "CHE-111.222.333"}, {"AVA004", "Rheinbord Apparatebau AG"}, {"AVA021", "Riehen"}});
  core::runState().gDefaultPlace = QStringLiteral("Bettingen");
  compute("FRA", "FR", {{"AVD001", "0"}, {"AVA000", "typed"}, {"AVA021", "  "}}, extensionRequest);
  // A place of blanks only counts as empty and gets the default, while the typed Riehen above
  // stayed.
  expect({{"AVA000", "typed"}, {"AVA021", "Bettingen"}});
}

// The value is the total divided by 0.065: 13000 gives 200000, and 1000 gives 15384.6, rounded to
// 15385. The sign is kept, and an empty total gives an empty value.
TEST_F(BsFormRoutines, TheCapitalisationSheetsCapitaliseAtSixAndAHalfPercent) {
  const struct {
    const char* income;
    const char* extra;
    const char* total;
    const char* value;
  } cases[] = {
      {"13000", "", "13000", "200000"},
      {"1000", "", "1000", "15385"},
      {"-1000", "", "-1000", "-15385"},
      {"500", "500", "1000", "15385"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    compute("HJA", "HJ", {{"AVN010", c.income}, {"AVN045", c.extra}}, minimumTaxSheet);
    expect({{"AVR012", c.total}, {"AVR013", c.value}}, c.income);
  }
  // A row whose deduction exceeds its income reduces the total.
  compute("HJA", "HJ", {{"AVN010", "5000"}, {"AVN021", "2000"}, {"AVN000", "1"}, {"AVN009", "2"}, {"AVN030", "3"},
                        {"AVN033", "4"}, {"BVN004", "8"}},
          minimumTaxSheet);
  // The row without income gives -2000, so the total is 5000 - 2000 = 3000.
  expect({{"AVR001", "-2000"}, {"AVR010", "3000"}, {"AVR014", "3"}, {"AVR015", "3"}, {"AVR016", "4"}, {"BVR000", "8"},
          {"AVA002", "Rheinbord Apparatebau AG"}, {"AVA000", "3012345-6"}});

  compute("WGA", "WG", {{"AVN001", "7000"}, {"AVN002", "500"}, {"AVN017", "10"}, {"AVN019", "4"}}, housingValuation);
  // 7000 - 500 = 6500, which capitalised at 6.5 % is 100000.
  expect({{"AVR003", "6500"}, {"AVR004", "6500"}, {"AVN010", "100000"}, {"AVR005", "6"}, {"AVA000", "CHE-111.222.333"},
          {"AVA001", "3012345-6"}});
  compute("WGA", "WG",
          {{"AVD000", "0"}, {"AVD001", "0"}, {"AVN001", "6500"}, {"AVN010", "42"}, {"AVA000", "t0"}, {"AVA001", "t1"},
           {"AVA002", "t2"}},
          housingValuation);
  // The income is again 6500, yet the typed 42 stays because the flags are off.
  expect({{"AVN010", "42"}, {"AVA000", "t0"}, {"AVA001", "t1"}, {"AVA002", "t2"}});
}

}  // namespace
