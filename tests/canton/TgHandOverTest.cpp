// The Thurgau hand-over writers: the participation form's percentage on page C, the out-of-canton
// return's seven items and the profit left for the participation forms, the hidden equity's two
// amounts.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Globals.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

class TgHandOver : public canton_testing::HandOverFixture {
 protected:
  TgHandOver() : HandOverFixture("TG") {}
};

TEST_F(TgHandOver, TheRecordsOfTheOutOfCantonReturnAndTheHiddenEquity) {
  core::runState().gNetProfit = QStringLiteral("185000");
  expectRecords({
      // Seven items whatever the page holds; the third and fifth always empty.
      {"GA", "GAS", {}, rec({"", "", "", "", "", "", ""}), rec({"185000"})},
      {"GA", "GAS",
       {{'N', 1, 23, " 23 "}, {'N', 1, 19, "12.500"}, {'R', 1, 4, "180000"}, {'R', 1, 3, "-2000"}, {'N', 2, 23, "600000"},
        {'N', 1, 20, "not handed over"}, {'R', 1, 5, "not handed over"}},
       rec({" 23 ", "12.500", "", "180000", "", "-2000", "600000"}), rec({"185000"})},
      {"BV", "BVA", {{'N', 0, 48, "120000"}, {'N', 0, 47, "30000 "}, {'N', 0, 46, "not handed over"}},
       rec({"120000", "30000 "}), QString()},
      {"BV", "BVA", {}, rec({"", ""}), QString()},
  });
  // Item 6 is read by its place although items 3 and 5 are empty.
  fresh();
  vr(1, 3) = QStringLiteral("-2000");
  write("GA", "GAS");
  EXPECT_EQ(item(0, 6), "-2000");
  EXPECT_EQ(items(0).size(), 7);
}

// The participation form stores page C only, its two items trimmed; the other pages keep what
// the loader left.
TEST_F(TgHandOver, TheParticipationFormStoresPageCOnly) {
  fresh();
  vr(2, 20) = QStringLiteral(" 12.345 ");
  vr(2, 19) = QStringLiteral("  ");
  vn(2, 20) = QStringLiteral("not handed over");
  write("AB", "ABA");
  EXPECT_EQ(record(2), rec({"12.345", ""}));
  for (const int page : {0, 1, 3}) EXPECT_EQ(record(page), QString()) << page;
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
