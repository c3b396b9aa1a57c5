/*
 * Runs KalkTRKernOn on pages held in memory and compares the fields it writes with amounts worked
 * out by hand. A test sets its inputs by field code, runs the calculation and reads results back
 * from the same pages. Because those pages carry over from run to run, a case that must not see
 * earlier results needs fresh first, while two tests run twice on purpose.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeResultAllocation.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;

// Annex M with its flags as the reader leaves them and the previous year's reduced share 60.
class GeResultAllocation : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    fresh();
  }
  // Clearing comes first, since replacing the pages would also drop the presets and the 60 in
  // AVN338.
  void fresh() {
    pages = core::ValueStore().pages;
    presetAlways(pages.VD, 0, 0, 9);
    presetBlank(pages.VD, 0, 11, 14);
    presetAlways(pages.VD, 1, 0, 11);
    // Field 7 lies inside the range 0 to 9 preset above, so its 0 has to be written afterwards.
    pages.VD(0, 7) = QStringLiteral("0");
    set(pages, {{"AVN338", "60"}});
  }
  // The switch is copied at each run, so a test can change internal between two runs on the same
  // pages.
  void run() {
    canton::ge::GeCalcInputs in = inputs();
    in.internal = internal;
    canton::ge::KalkTRKernOn(pages, in);
  }
  bool internal = false;
};

// The positive sources make 220000 and the negative ones -30000. The loss is spread by share:
// 100000 of 220000 is 45.455 percent, so BVN148 is -13636 and 86364 remains. Of the reduced
// sources, 43182 loses 85 percent (36705) and 34545 loses 40 percent (13818), the 40 being 100
// less AVN338. With the 10000 of BVN219 that makes 60523, and 200000 less 60523 is 139477.
TEST_F(GeResultAllocation, LossOffsetReductionsAndResult) {
  set(pages, {{"BVN003", "10000"}, {"BVN004", "100000"}, {"BVN005", "50000"}, {"BVN006", "-20000"},
              {"BVN007", "30000"}, {"BVN008", "-10000"}, {"BVN009", "40000"}});
  run();
  expectAmounts(pages, {{"BVN110", "140000"}, {"BVN111", "10000"}, {"BVN112", "100000"}, {"BVN113", "50000"},
                        {"BVN114", "-20000"}, {"BVN115", "30000"}, {"BVN116", "-10000"}, {"BVN117", "40000"},
                        {"BVN202", "190000"}, {"BVN203", "-30000"}, {"BVN204", "220000"},
                        {"BVN142", ""}, {"BVN143", ""}, {"BVN144", "20000"}, {"BVN145", ""}, {"BVN146", "10000"},
                        {"BVN147", ""}, {"BVN148", "-13636"}, {"BVN149", "-6818"}, {"BVN150", ""},
                        {"BVN151", "-4091"}, {"BVN152", ""}, {"BVN153", "-5455"}, {"BVN207", "-30000"},
                        {"BVN211", "86364"}, {"BVN212", "43182"}, {"BVN213", ""}, {"BVN214", "25909"},
                        {"BVN215", ""}, {"BVN216", "34545"}, {"BVN209", "139546"}, {"BVN217", "60454"},
                        {"BVN280", "40"}, {"BVN219", "-10000"}, {"BVN221", "-36705"}, {"BVN222", ""},
                        {"BVN224", ""}, {"BVN225", "-13818"}, {"BVN218", "-46705"}, {"BVN234", "-60523"},
                        {"BVN226", "92841"}, {"BVN229", "6477"}, {"BVN233", "20727"}, {"BVN237", "46636"},
                        {"BVN235", "139477"}});
  expectTexts(pages, {{"BVN136", "45.455"}, {"BVN137", "22.727"}, {"BVN138", ""}, {"BVN139", "13.636"},
                      {"BVN140", ""}, {"BVN141", "18.182"}, {"BVN205", "100"},
                      {"AVA000", "Atelier Lumen SA"}, {"BVA001", "CH-660.1.234.567-8"}});
}

// Three shares of 33.333 would add up to 99.999, so the first source shows 33.334 and the column
// still makes 100.
TEST_F(GeResultAllocation, SharesAndNetResultCases) {
  struct Case {
    const char* name;
    FieldValues inputs;
    FieldValues amounts;
    FieldValues texts;
  };
  const Case cases[] = {
      {"three equal sources: the first takes the rounding rest",
       {{"BVN004", "100000"}, {"BVN005", "100000"}, {"BVN006", "100000"}},
       {{"BVN219", ""}, {"BVN221", "-85000"}, {"BVN222", "-97500"}, {"BVN234", "-182500"}, {"BVN235", "117500"}},
       {{"BVN136", "33.334"}, {"BVN137", "33.333"}, {"BVN138", "33.333"}}},
      {"a net loss: no offset, no reductions, the positive part of B-N111 taken off",
       {{"BVN003", "5000"}, {"BVN004", "-50000"}, {"BVN005", "20000"}, {"BVN220", "777"}, {"BVN223", "888"}},
       {{"BVN202", "-30000"}, {"BVN142", ""}, {"BVN148", ""}, {"BVN221", ""}, {"BVN219", "-5000"},
        {"BVN234", "-5000"}, {"BVN235", "-30000"}, {"BVN220", ""}, {"BVN223", ""}},
       {}},
      {"a net profit keeps B-N220 and empties B-N223",
       {{"BVN005", "100000"}, {"BVN220", "777"}, {"BVN223", "888"}},
       {{"BVN220", "777"}, {"BVN223", ""}, {"BVN221", "-85000"}, {"BVN218", "-84223"}},
       {{"BVN136", ""}, {"BVN137", "100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without new pages, fields filled by the previous case would still stand where this one
    // expects blanks.
    fresh();
    set(pages, c.inputs);
    run();
    expectAmounts(pages, c.amounts);
    expectTexts(pages, c.texts);
  }
}

// 1000000 of 1200000 shows as 83.333 with three decimals, whereas 800000 of 1200000 in BVN254
// keeps its long fraction.
TEST_F(GeResultAllocation, ShareBlockOfPageB) {
  set(pages, {{"BVN239", "600000"}, {"BVN240", "400000"}, {"BVN244", "200000"}});
  run();
  expectAmounts(pages, {{"BVN238", "1000000"}, {"BVN268", "1000000"}, {"BVN269", "200000"}, {"BVN248", "1200000"},
                        {"BVN249", "800000"}, {"BVN250", "400000"}, {"BVN270", "1200000"}});
  expectTexts(pages, {{"BVN281", "83.333"}, {"BVN282", "16.667"}, {"BVN253", "100"},
                      {"BVN254", "66.6666666666667"}, {"BVN255", "33.3333333333333"}, {"BVN283", "100"}});
}

// Typed 20000 and 5000 come back negative. The 7250 in AVN282 is 5 percent of 145000, made of 5000
// and 2250.
TEST_F(GeResultAllocation, GridsOfPageAIntoPageB) {
  set(pages, {{"AVN000", "500000"}, {"AVN007", "10000"}, {"AVN010", "20000"}, {"AVN033", "100000"},
              {"AVN034", "50000"}, {"AVN104", "5000"}});
  run();
  expectAmounts(pages, {{"AVN010", "-20000"}, {"AVN020", "480000"}, {"AVN032", "150000"}, {"AVN102", "-5000"},
                        {"AVN288", "145000"}, {"AVN290", "45000"}, {"AVN296", "635000"}, {"AVN297", "155000"},
                        {"AVN183", "5000"}, {"AVN184", "2250"}, {"AVN282", "-7250"}, {"AVN187", ""},
                        {"AVN327", "137750"}, {"AVN329", "42750"}, {"AVN332", "10000"}, {"AVN337", "17250"},
                        {"BVN111", "95000"}, {"BVN112", "42750"}, {"BVN115", "10000"}, {"BVN234", "-95000"},
                        {"BVN235", "52750"}});
  expectTexts(pages, {{"AVN117", "100.000"}, {"AVN275", "100"}, {"BVN136", "81.043"}, {"BVN139", "18.957"}});
  // The second run distributes the row-6 total of the first over the columns 7 to 9.
  run();
  // The 7250 moves into AVN332, 10000 becoming 17250, and raises BVN235 from 52750 to 60000.
  expectAmounts(pages, {{"AVN187", "-7250"}, {"AVN332", "17250"}, {"BVN115", "17250"}, {"BVN235", "60000"}});
}

// AVN192 is 2+3+4+5 = 14 and AVN283 is 6+7+8 = 21; the 99 of CVN165 enters neither sum.
TEST_F(GeResultAllocation, FlagsAndSwitches) {
  set(pages, {{"CVN160", "1"}, {"CVN161", "2"}, {"CVN162", "3"}, {"CVN163", "4"}, {"CVN164", "5"},
              {"CVN165", "99"}, {"CVN166", "6"}, {"CVN167", "7"}, {"CVN168", "8"}, {"AVN315", "1000"},
              {"AVN320", "50"}, {"BVN219", "11"}, {"BVN221", "12"}, {"BVN225", "13"}, {"BVN004", "100000"},
              {"AVD007", "1"}, {"AVD013", "5"}, {"BVD008", "0"}});
  run();
  // Row 7 of grid 2 takes page C's allocation; its column 2 is the sum of columns 3 to 6 again.
  expectAmounts(pages, {{"AVN192", "14"}, {"AVN193", "2"}, {"AVN196", "5"}, {"AVN283", "21"}, {"AVN197", "6"}, {"AVN199", "8"}, {"AVN314", ""},
                        {"AVN315", ""}, {"AVN320", ""}, {"AVN324", ""}, {"BVN219", "11"}, {"BVN221", "12"},
                        {"BVN225", "13"}});
  expectTexts(pages, {{"AVD013", "5"}});
  // The same pages run again: the typed 5 in AVD013 survived while internal was off and gives way
  // to 1 once it is on.
  internal = true;
  run();
  expectTexts(pages, {{"AVD013", "1"}});
}

// The 1000 is split in the ratio 30000 to 10000, hence -750 and -250.
TEST_F(GeResultAllocation, CorrectionRowWhenTicked) {
  set(pages, {{"AVA010", "ü"}, {"AVN007", "30000"}, {"AVN008", "10000"}, {"AVN315", "1000"}});
  run();
  expectAmounts(pages, {{"AVN324", "-1000"}, {"AVN314", "1000"}, {"AVN319", "-750"}, {"AVN320", "-250"},
                        {"AVN323", ""}});
}

TEST_F(GeResultAllocation, AmountTooLargeIsAnErrorAndWritesNothing) {
  set(pages, {{"BVN004", "1E+30"}});
  try {
    run();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("TRLTRBVN004"))) << error.description().toStdString();
  }
  // A successful run fills AVA000, as the first test shows, so a blank here means the error came
  // before that write.
  EXPECT_TRUE(get(pages, "AVA000").isEmpty());
}

}  // namespace
