/*
 * Runs the calculation of annex J, KalkEAOn, on value arrays in memory and checks the shares it
 * gives to the cantons. The tests start from a preset sheet for Geneva and Vaud, change some
 * entries and compare texts exactly but amounts by value. Entries and results share the same
 * arrays, so a second run without fresh works on what the first one left. Further input comes from
 * the main return, the hand-over records and a callback for schedule rows.
 */
#include "GeAllocationFixture.h"

#include "canton/ge/GeCantonalAllocation.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::record;

// The first sheet of annex J: Geneva and Vaud, turnover 300000 and 100000, the remainder by
// key 1 (600000 and 200000), the main return's capital 550000 and base 480000.
class GeCantonalAllocation : public canton_testing::GeAllocationFixture {
 protected:
  // Fills the empty hidden values with "1", as on a page that has been read. Index 14 of page B
  // lies outside the ranges because BVD014 is a result: the tests expect it empty, "1" or "2".
  void preset() override {
    presetBlank(pages.VD, 0, 0, 11);
    presetBlank(pages.VD, 1, 0, 13);
    presetBlank(pages.VD, 1, 41, 55);
    presetBlank(pages.VD, 1, 19, 19);
    set(pages, {{"AVA002", "GE"}, {"AVA003", "VD"}, {"AVA007", "ü"}, {"AVA074", "AL"},
                {"AVA057", "Chiffre d'affaires"}, {"AVN000", "300000"}, {"AVN001", "100000"}, {"BVA007", "ü"},
                {"BVN031", "600000"}, {"BVN032", "200000"}});
    set(gh, {{"CVR002", "550000"}, {"BVR008", "480000"}, {"AVA021", "ü"}});
  }
  canton::ge::AllocationResult run() override { return canton::ge::KalkEAOn(pages, gh, allocationInputs()); }
};

TEST_F(GeCantonalAllocation, TwoCantonsOnTheFirstSheet) {
  const canton::ge::AllocationResult result = run();
  // The form of a percentage tells how it arose: "25.000" was rounded to three decimals, "75" is
  // the rest up to 100. The rest falls to the first canton in AVR007 and to the last one in
  // AVR026.
  expectTexts(pages, {{"AVA012", "01.01.2014"}, {"AVA017", "31.12.2014"}, {"AVA013", ""}, {"AVD012", "0"},
                      {"AVD022", "400000"}, {"AVR007", "75"}, {"AVR008", "25.000"}, {"AVR025", "75.000"},
                      {"AVR026", "25"}, {"AVR006", "100"}, {"AVR024", "100"}, {"BVR012", "100"},
                      {"BVR013", "75.000"}, {"BVR014", "25"}, {"BVN076", "10.000"}, {"BVD014", ""},
                      {"BVA002", "GE"}, {"BVA003", "VD"}, {"AVA000", "Atelier Lumen SA"},
                      {"BVA001", "CH-660.1.234.567-8"}});
  // Turnover of 300000 out of 400000 is 75 percent, which gives Geneva 412500 of the capital of
  // 550000. From the base of 480000 ten percent, 48000, are taken first; 75 percent of the
  // remaining 432000 are 324000, and with the 48000 Geneva has 372000. Vaud keeps 108000.
  expectAmounts(pages, {{"AVN065", "400000"}, {"AVR001", "300000"}, {"AVR018", "400000"}, {"AVR019", "300000"},
                        {"AVR020", "100000"}, {"AVN077", "550000"}, {"AVN060", "412500"}, {"AVN061", "137500"},
                        {"BVN030", "800000"}, {"BVR007", "600000"}, {"BVR036", "480000"}, {"BVN077", "-48000"},
                        {"BVR037", "432000"}, {"BVN079", "324000"}, {"BVN080", "108000"}, {"BVN085", "48000"},
                        {"BVN086", ""}, {"BVN084", "48000"}, {"BVR039", "372000"}, {"BVR040", "108000"}});
  EXPECT_TRUE(result.changed);
  EXPECT_TRUE(result.filledIn);
}

TEST_F(GeCantonalAllocation, RoundingRestsOnTheFirstSheetAlone) {
  set(pages, {{"AVA004", "ZH"}, {"AVN000", "100"}, {"AVN001", "100"}, {"AVN002", "100"}});
  set(gh, {{"CVR002", "1000000"}});
  run();
  // Three equal turnovers round to 33.333 each and make 99.999, so one canton takes the missing
  // 0.001: the first in AVR007, the last in AVR027. Of 1000000 the first canton then gets 333334.
  expectTexts(pages, {{"AVR007", "33.334"}, {"AVR008", "33.333"}, {"AVR009", "33.333"}, {"AVR025", "33.333"},
                      {"AVR026", "33.333"}, {"AVR027", "33.334"}});
  expectAmounts(pages, {{"AVN060", "333334"}, {"AVN061", "333333"}, {"AVN062", "333333"}});
  // With a saved continuation sheet nothing takes a rest.
  continuationSheets = true;
  // The shares of one sheet need not add up to 100 once there are further sheets, so all three
  // stay at 33.333 and the amounts at 333333.
  run();
  expectTexts(pages, {{"AVR007", "33.333"}, {"AVR025", "33.333"}, {"AVR027", "33.333"}});
  expectAmounts(pages, {{"AVN060", "333333"}, {"AVN061", "333333"}, {"AVN062", "333333"}});
}

TEST_F(GeCantonalAllocation, PageACases) {
  // The period from 01.07. to 31.12.2014 counts as half a year, so 1000 gives 500; 184 of 365
  // calendar days would give 504. An invalid date is cleared and leaves the share empty. A missing
  // first canton becomes GE only while AVA021 of the main return is ticked.
  expectCases({
      // A loss goes whole to every ticked canton, so two ticked columns hand it over twice.
      {"negative amount", {{"AVA008", "ü"}}, {{"CVR002", "-10000"}},
       {{"AVN060", "-10000"}, {"AVN061", "-10000"}, {"AVN062", ""}}, {}, true},
      {"time share of an AS row", {{"AVA075", "AS"}, {"AVN066", "1000"}, {"AVD001", "0"}, {"AVA012", "01.07.2014"},
       {"AVA017", "31.12.2014"}}, {}, {{"AVN005", "500"}, {"AVN006", ""}}, {{"AVD013", "1"}}, true},
      {"invalid period date", {{"AVA075", "AS"}, {"AVN066", "1000"}, {"AVD001", "0"}, {"AVA012", "32.13.2014"},
       {"AVA017", "31.12.2014"}}, {}, {{"AVN005", ""}}, {{"AVA012", ""}}, true},
      {"mandatory and no canton", {{"AVA002", ""}}, {}, {}, {{"AVA002", "GE"}}, true},
      {"not mandatory and no canton", {{"AVA002", ""}, {"AVA003", ""}}, {{"AVA021", ""}}, {}, {{"AVA002", ""}},
       false},
  });
}

TEST_F(GeCantonalAllocation, PageBKeysAndMethod) {
  set(pages, {{"BVA008", "ü"}});
  run();
  expectTexts(pages, {{"BVN076", "10.000"}});
  expectAmounts(pages, {{"BVN079", "324000"}});

  // Goes back to the preset sheet, so that the tick and the results of the first run do not reach
  // the second case.
  fresh();
  set(pages, {{"AVN000", ""}, {"AVN001", ""}});
  run();
  // With no turnover in either column there is nothing to derive a ratio from, and the sheet falls
  // back to this method text with the code 1.
  expectTexts(pages, {{"BVA010", "Par appréciation"}, {"BVD014", "1"}});
}

TEST_F(GeCantonalAllocation, FactorScheduleRowsOfOtherSheets) {
  // Stands in for the rows of the other sheets. Without it AVN065 is 400000, the turnover of this
  // sheet alone.
  scheduleRows = [](std::array<QString, 6>& sums, std::array<QString, 6>& values, const QString& key, int sheet) {
    EXPECT_EQ(sheet, 0);
    if (key == QLatin1String("EALEAAVA074")) {
      sums[0] = QStringLiteral("400000");
      values[0] = QStringLiteral("800000");
    }
  };
  run();
  expectAmounts(pages, {{"AVN065", "800000"}});

  scheduleRows = [](std::array<QString, 6>&, std::array<QString, 6>&, const QString& key, int) {
    throw core::Error(5, QStringLiteral("Aufstellung %1 nicht gefunden").arg(key));
  };
  // The callback is set before this call and has to survive it, as the error is expected from
  // there.
  fresh();
  EXPECT_THROW(run(), core::Error);
  // The error passes through to the caller before the calculation has written this field.
  EXPECT_TRUE(get(pages, "AVR000").isEmpty());
}

TEST_F(GeCantonalAllocation, ContinuationSheetTakesTheFirstSheetsChoices) {
  // Items are numbered from 1, so item n stands at index n - 1; the other entries stay empty.
  QStringList items(43);
  items[24] = QStringLiteral("ü");                          // item 25: BVA007
  items[27] = QStringLiteral("Selon le total des actifs");  // item 28: BVA010
  items[30] = QStringLiteral("-900");                       // item 31: BVN074
  items[31] = QStringLiteral("700");                        // item 32: BVN075
  items[32] = QStringLiteral("20");                         // item 33: BVN076
  items[34] = QStringLiteral("-800");                       // item 35: BVN042
  items[38] = QStringLiteral("5000");                       // item 39: BVN024
  // This item must not get through: BVA004 is expected empty, as the sheet's own canton codes
  // decide it.
  items[21] = QStringLiteral("XX");                         // item 22: BVA004 before its own codes
  records.insert(QStringLiteral("EAL B"), record(items));
  sheet = 2;
  run();
  // The method text taken over brings the code 2, and the 20 comes out with three decimals. Both
  // shares are plainly rounded here, "75.000" and "25.000", since a continuation sheet gives no
  // canton the rest.
  expectTexts(pages, {{"BVA007", "ü"}, {"BVA010", "Selon le total des actifs"}, {"BVD014", "2"}, {"BVN076", "20.000"},
                      {"BVA002", "GE"}, {"BVA004", ""}, {"AVR007", "75.000"}, {"AVR026", "25.000"}});
  expectAmounts(pages, {{"BVN042", "-800"}, {"BVN074", "-900"}, {"BVN075", "700"}, {"BVN024", "5000"},
                        {"AVN060", "412500"}, {"AVN061", "137500"}});
}

TEST_F(GeCantonalAllocation, AssociationSheet) {
  kapital = false;
  set(gh, {{"CVR002", ""}, {"BVR008", ""}, {"AVA021", ""}});
  set(pages, {{"BVN075", "5000"}});
  // The main return's amounts were cleared above, so capital and base can come only from items 1
  // and 2 of this record. They equal the company's, and so do the shares; the 5000 entered in
  // BVN075 must disappear.
  records.insert(QStringLiteral("VES A"), record({"550000", "480000", "", "", "", "", "ü"}));
  EXPECT_TRUE(run().filledIn);
  expectAmounts(pages, {{"BVR006", ""}, {"BVR007", ""}, {"BVN075", ""}, {"BVR037", "432000"}, {"BVN080", "108000"},
                        {"AVN061", "137500"}});
  expectTexts(pages, {{"BVR014", "25"}});
}

TEST_F(GeCantonalAllocation, AmountTooLargeIsAnErrorNamingTheField) {
  set(pages, {{"AVN001", "1E+30"}});
  try {
    run();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    // The description has to begin with the field's name, so that the user can find the entry that
    // is too large.
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("EALEAAVN001"))) << error.description().toStdString();
  }
  // The error comes before the results are written, so this field is still empty.
  EXPECT_TRUE(get(pages, "AVR000").isEmpty());
}

}  // namespace
