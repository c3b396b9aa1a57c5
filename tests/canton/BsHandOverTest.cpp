// The Basel-Stadt hand-over writer: the records of each form that other forms and the tax
// computation read, and a writer failing half way.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Error.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

// Fills a form's arrays, lets the Basel-Stadt writer turn them into hand-over records and compares
// these with the expected text. Most cases sit in one table of form, group, field values and
// records; the page C record and the failing writer have tests of their own.
class BsHandOver : public canton_testing::HandOverFixture {
 protected:
  BsHandOver() : HandOverFixture("BS") {}
};

TEST_F(BsHandOver, TheRecordsOfEachForm) {
  // Amounts are rounded before they are subtracted: 1000.5 and 200.4 become 1001 and 200, hence
  // 801 and not 800. VV0 hands over the smaller of AVN051 and AVR004, cut to whole francs (5000.7
  // gives 5000), and nothing if AVR004 is empty. In VJS a typed "0" counts as an entry and beats
  // the 80000, whereas a blank falls back to the 6000.
  expectRecords({
      {"AB", "ABA",
       {{'R', 2, 18, "45.123"}, {'R', 2, 20, "40.5"}, {'N', 1, 26, "7"}, {'R', 1, 24, "1000.5"}, {'R', 1, 25, "200.4"},
        {'N', 1, 51, "9"}},
       rec({"45.123", "40.5"}), rec({"7", "801", "9"})},
      {"AB", "AB2", {}, rec({"", ""}), rec({"", "", ""})},
      {"GL", "GL1", {{'R', 0, 0, "125000"}, {'R', 0, 1, "1"}}, rec({"125000"}), QString()},
      {"HV", "HV0", {{'N', 0, 0, "100.5"}, {'N', 0, 1, "99"}, {'N', 0, 2, "200"}, {'N', 0, 4, "300.4"}, {'R', 0, 0, "450000"}},
       rec({"601", "450000"}), QString()},
      {"HJ", "HJA", {{'R', 0, 12, "36000"}, {'R', 0, 13, "450000"}}, rec({"36000", "450000"}), QString()},
      {"WJ", "WJ0",
       {{'R', 0, 0, "1"}, {'R', 0, 3, "2"}, {'R', 0, 6, "3.5"}, {'R', 0, 1, "10"}, {'R', 0, 7, "20"}, {'R', 0, 5, "5"},
        {'R', 1, 3, "x"}},
       rec({"7", "30", "5", "x", "", ""}), QString()},
      {"VV", "VV0", {{'R', 0, 0, "80000"}, {'N', 0, 51, "12000"}, {'R', 0, 4, "9000"}, {'R', 0, 1, "3"}},
       rec({"80000", "9000", "3"}), QString()},
      {"VV", "VV0", {{'N', 0, 51, "12000"}}, rec({"", "", ""}), QString()},
      {"VV", "VV0", {{'N', 0, 51, "5000.7"}, {'R', 0, 4, "9000"}}, rec({"", "5000", ""}), QString()},
      {"VA", "VAA", {{'R', 0, 0, "1000"}, {'R', 0, 1, "2000"}, {'R', 0, 2, "3000"}}, rec({"1000", "2000", "3000"}), QString()},
      {"VJ", "VJS",
       {{'N', 1, 30, "0"}, {'N', 1, 29, "80000"}, {'N', 1, 55, " "}, {'R', 1, 5, "6000"}, {'R', 2, 1, "200000"},
        {'N', 2, 19, "450000"}},
       rec({"0", "6000", "200000", "450000"}), QString()},
      {"VJ", "VJS", {{'N', 1, 30, "70000"}, {'N', 1, 29, "80000"}, {'N', 1, 55, "5500"}, {'R', 1, 5, "6000"}},
       rec({"70000", "5500", "", ""}), QString()},
  });
  // None of these forms may fall through to the federal writer.
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(BsHandOver, ThePageCRecordOfTheParticipations) {
  vr(2, 15) = "5000.5";
  vr(2, 16) = "1000";
  write("AB", "AB1");
  EXPECT_EQ(record(2), rec({"4001"}));
}

TEST_F(BsHandOver, AWriterFailingHalfWayLeavesItsRecordsEmpty) {
  auto& records = core::valueStore().gUebergabePages;
  // The old text proves that the writer itself empties the records; record 3 is not among them and
  // keeps it.
  for (QString& stale : records) stale = QStringLiteral("stale");
  vr(2, 18) = "45";
  // Page A's values are valid, so the failure comes from page B's amount, yet page A's record must
  // end up empty too.
  vr(1, 24) = "1e300";
  EXPECT_THROW(write("AB", "ABA"), core::Error);
  EXPECT_TRUE(record(0).isEmpty());
  EXPECT_TRUE(record(1).isEmpty());
  EXPECT_TRUE(record(2).isEmpty());
  EXPECT_EQ(record(3), "stale");
}

}  // namespace
