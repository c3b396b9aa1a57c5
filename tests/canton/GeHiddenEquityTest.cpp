/*
 * Checks the computation of Annex G: assets weighted with rates give the admitted debt, debt above
 * it is hidden equity, and the interest paid is split between the two. SetUp prepares a company
 * with known totals; a test changes the arrays, cached records or master data and runs KalkHJOn,
 * which writes its results into the same arrays. Records and dates must be in place before
 * inputs() is called.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeHiddenEquity.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;

using canton_testing::record;

// Annex G of a company with assets, one debt and the annexes' records, its flags as the reader
// sets them.
class GeHiddenEquity : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    set(gh, {{"CVN002", "50000"}});
    set(pages, {{"AVN000", "100000"}, {"AVN014", "200000"}, {"AVN098", "400000"}, {"AVN123", "500000"}});
    records = {{"WJV A", record({"120000", "200000", "", "", "", "", "", ""})},
               {"AAL A", record({"600000", "", "", ""})},
               {"SJV A", record({"550000", "", "", "", "30000", "", ""})}};
    // The ranges leave out VD(0, 41) to VD(0, 57), because these remember typed rates and are no
    // flags.
    presetBlank(pages.VD, 0, 0, 40);
    presetBlank(pages.VD, 0, 58, 74);
    presetAlways(pages.VD, 1, 0, 15);
    presetBlank(pages.VD, 1, 16, 20);
    presetAlways(pages.VD, 1, 21, 43);
    presetAlways(pages.VD, 2, 0, 31);
    presetBlank(pages.VD, 2, 32, 38);
    presetAlways(pages.VD, 3, 0, 16);
  }
  void run() { canton::ge::KalkHJOn(pages, gh, inputs()); }
  void businessYear(const char* begin, const char* end) {
    master.insert(QStringLiteral("BeginnGJahr"), QLatin1String(begin));
    master.insert(QStringLiteral("EndeGJahr"), QLatin1String(end));
  }
};

TEST_F(GeHiddenEquity, AdmittedDebtHiddenEquityAndInterest) {
  run();
  // At the start 100000, 200000 and 400000 count at 100, 85 and 50 percent, which admits 470000; a
  // debt of 500000 leaves 30000 hidden. At the end it is 600000 - 590000 = 10000, and on the
  // averages 550000 - 530000 = 20000.
  expectAmounts(pages, {{"AVN001", "120000"}, {"AVN099", "600000"}, {"AVN124", "600000"}, {"AVN006", "110000"},
                        {"AVN002", "110000"}, {"AVN003", "100000"}, {"AVN004", "120000"}, {"AVN005", "110000"},
                        {"AVN017", "170000"}, {"AVN018", "170000"}, {"AVN019", "170000"}, {"AVN101", "200000"},
                        {"AVN102", "300000"}, {"AVN103", "250000"}, {"AVR000", "700000"}, {"AVR001", "920000"},
                        {"AVR002", "810000"}, {"AVR003", "470000"}, {"AVR004", "590000"}, {"AVR005", "530000"},
                        {"AVR006", "810000"}, {"AVN137", "-530000"}, {"AVN138", "-530000"}, {"AVR011", "30000"},
                        {"AVR012", "10000"}, {"AVR013", "20000"}, {"AVR014", "20000"}, {"BVN027", "20625"},
                        {"BVN029", "20625"}, {"BVN031", "550000"}, {"BVN034", "20000"}, {"CVN000", "28909"},
                        {"CVN041", "530000"}, {"CVN024", "11909"}, {"DVN001", "-1091"}, {"DVN002", "-10909"},
                        {"DVN003", "18000"}, {"DVN005", "-750"}, {"DVN006", "-7500"}, {"DVN008", "5625"},
                        {"DVN013", "6716"}, {"DVN015", "6716"}, {"DVN009", "10000"}, {"DVN010", "11909"}});
  // Of the 30000 interest paid, the share 20000 / 550000 falls on the hidden equity: 1090.909. The
  // remaining 28909 on 530000 is the rate of 5.4545 percent.
  expectTexts(pages, {{"BVN015", "1.500"}, {"BVN016", "2.250"}, {"BVN017", "2"}, {"BVN018", "2.75"},
                      {"BVN019", "3.750"}, {"BVN035", "1090.90909090909"}, {"CVN042", "5.45452830188679"},
                      {"CVN031", "5.95452830188679"}, {"AVA000", "Atelier Lumen SA"},
                      {"DVA001", "CH-660.1.234.567-8"}});
  // No rate was typed over, so none may be remembered.
  for (int i = 41; i <= 57; ++i) EXPECT_TRUE(pages.VD(0, i).isEmpty()) << i;
}

TEST_F(GeHiddenEquity, BusinessYearFactors) {
  struct Case {
    const char* begin;
    const char* end;
    FieldValues texts;
    FieldValues amounts;
  };
  const Case cases[] = {
      // Half in each of the two years before the tax year.
      {"01.07.2013", "30.06.2014", {{"BVN015", "1.500"}, {"BVN017", "2"}}, {{"BVN027", "20625"}}},
      // Six months: the interest halves and the rate paid doubles.
      {"01.01.2014", "30.06.2014", {{"CVN042", "10.9090566037736"}}, {{"BVN027", "10313"}}},
      // Wholly in the earlier year: its rates once, not twice.
      {"01.01.2013", "31.12.2013", {{"BVN015", "1.500"}, {"BVN019", "3.750"}}, {{"BVN027", "20625"}}},
      // Neither year, or no dates: a whole year at the later rates.
      {"01.01.2012", "31.12.2012", {{"BVN015", "1.500"}}, {{"BVN027", "20625"}}},
      {"", "", {{"BVN016", "2.250"}}, {{"BVN027", "20625"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin);
    // A run writes into the arrays, so each case works on its own copy and sees no results of the
    // case before.
    core::ValueArrays arrays = pages;
    businessYear(c.begin, c.end);
    canton::ge::KalkHJOn(arrays, gh, inputs());
    expectTexts(arrays, c.texts);
    // 550000 at 3.75 percent is 20625 for a whole year; six months give 10312.50, which rounds up
    // to 10313.
    expectAmounts(arrays, c.amounts);
  }
}

TEST_F(GeHiddenEquity, ARateTypedOverStaysAndIsRemembered) {
  set(pages, {{"AVD058", "0"}, {"AVN143", "90"}});
  run();
  EXPECT_EQ(pages.VD(0, 41), QStringLiteral("90"));
  // 90 percent of the 100000 at the start, in place of the full amount.
  expectAmounts(pages, {{"AVN003", "90000"}});
  // Back at the usual rate there is nothing to remember, so the slot must be emptied again.
  pages.VN(0, 143) = QStringLiteral("100");
  run();
  EXPECT_TRUE(pages.VD(0, 41).isEmpty());
}

TEST_F(GeHiddenEquity, GroupRowsDebtFromTheMainReturnAndTheFirstTier) {
  // Row 2's average typed over: page C's capital is bounded by the debt.
  set(pages, {{"AVN119", "50000"}, {"AVN056", "10000"}, {"AVN063", "5000"}, {"AVD003", "0"}, {"AVN016", "20000000"}});
  set(gh, {{"CVN013", "-30000"}, {"CVN015", "10000"}});
  records.insert(QStringLiteral("WJV A"), record({"120000", "200000", "", "", "", "80000", "", "1000"}));
  run();
  // AVN049 is 50000 - 10000 - 5000. AVN140 is -30000 + 10000 and is kept because it is negative;
  // the 30000 + 10000 below goes blank. Of the capital of 20000000 the debt uses 550000 in the
  // first tier, which leaves 19450000 in CVN009.
  expectAmounts(pages, {{"AVN120", "80000"}, {"AVN049", "35000"}, {"AVN050", "80000"}, {"AVN140", "-20000"},
                        {"CVN004", "20000000"}, {"AVR014", ""}, {"CVN041", "550000"}, {"CVN005", "550000"},
                        {"CVN006", "550000"}, {"CVN007", ""}, {"CVN009", "19450000"}, {"CVN023", "-1000"}});
  set(gh, {{"CVN013", "30000"}});
  run();
  expectAmounts(pages, {{"AVN140", ""}});
}

TEST_F(GeHiddenEquity, HiddenEquityIsBoundByTheFirstDebtRowAndNeverNegative) {
  struct Case {
    const char* debt;
    const char* equity;
  };
  // Row 0 at the start against the start's total of 500000 + debt - 470000.
  for (const Case& c : {Case{"500000", "30000"}, Case{"10000", "10000"}, Case{"-480000", ""}}) {
    SCOPED_TRACE(c.debt);
    core::ValueArrays arrays = pages;
    arrays.VN(0, 123) = QLatin1String(c.debt);
    // The second debt of 500000 goes with the 10000 case alone: 510000 - 470000 = 40000 is held to
    // the 10000 of row 0. With -480000 the difference is negative and the result blank.
    arrays.VN(0, 127) = QLatin1String(c.debt[0] == '1' ? "500000" : "");
    canton::ge::KalkHJOn(arrays, gh, inputs());
    expectAmounts(arrays, {{"AVR011", c.equity}});
  }
}

TEST_F(GeHiddenEquity, AnAmountTooLargeLeavesTheArraysAsTheyWere) {
  pages.VN(1, 30) = QStringLiteral("1E20");
  EXPECT_THROW(run(), core::Error);
  // The total of the first page would be 700000. It must still be blank, since results may reach
  // the arrays only once the whole computation has succeeded.
  EXPECT_TRUE(pages.VR(0, 0).isEmpty());
}

}  // namespace
