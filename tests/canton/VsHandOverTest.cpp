// The Valais hand-over writers: the association return's six items, the intercantonal sheet's
// Valais shares and the sums over its columns outside the canton.
// The printed schedule heading is checked over the table of builds (EveryBuildScheduleHeadingTest.cpp).
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

class VsHandOver : public canton_testing::HandOverFixture {
 protected:
  VsHandOver() : HandOverFixture("VS") {}
};

TEST_F(VsHandOver, TheAssociationReturnsSixItems) {
  expectRecords({
      {"VJ", "VJS", {}, rec({"", "", "", "", "", ""}), QString()},
      // The Valais shares where the sheet gave them, values as they stand.
      {"VJ", "VJS",
       {{'N', 1, 26, " 8000 "}, {'N', 1, 25, "12000"}, {'N', 2, 14, "90000"}, {'N', 2, 13, "140000"}, {'N', 2, 11, "150000"},
        {'N', 1, 24, "not handed over"}},
       rec({" 8000 ", "12000", "90000", "150000", " 8000 ", "12000"}), QString()},
      // A blank share falls back to the whole amount; item 5 stays the blank share.
      {"VJ", "VJS", {{'N', 1, 26, "  "}, {'N', 1, 25, "12000"}, {'N', 2, 13, "140000"}},
       rec({"12000", "12000", "140000", "", "  ", "12000"}), QString()},
      {"VJ", "VJS", {{'N', 1, 25, "12000"}}, rec({"12000", "12000", "", "", "", "12000"}), QString()},
  });
}

TEST_F(VsHandOver, TheIntercantonalSheetSumsOnlyTheColumnsOutsideTheCanton) {
  // Column j's capital share is N034 + 22 j, its profit R017 + 9 j.
  const std::vector<canton_testing::Put> columns = {
      {'N', 0, 34, "600000"}, {'R', 0, 17, "150000"}, {'N', 0, 56, "200000"}, {'R', 0, 26, "50000"},
      {'N', 0, 78, "100000.40"}, {'R', 0, 35, "25000"}, {'N', 0, 100, "30000"}, {'R', 0, 44, "7000"}};
  const auto with = [&](std::vector<canton_testing::Put> codes) {
    codes.insert(codes.end(), columns.begin(), columns.end());
    return codes;
  };
  expectRecords({
      // No column outside the canton: the sums are written empty.
      {"SA", "SAA", with({{'A', 0, 0, "VS"}, {'A', 0, 1, "VD"}, {'A', 0, 2, "GE"}}), rec({"600000", "150000", "", ""}), QString()},
      {"SA", "SAA", with({{'A', 0, 1, "AU"}}), rec({"600000", "150000", "200000", "50000"}), QString()},
      // Codes are trimmed and upper-cased; amounts are rounded to whole units.
      {"SA", "SAA", with({{'A', 0, 1, " au "}, {'A', 0, 2, "Au"}, {'A', 0, 3, "AU"}}),
       rec({"600000", "150000", "330000", "82000"}), QString()},
      // A code of more than two characters is no "AU".
      {"SA", "SAA", with({{'A', 0, 1, "AUS"}, {'A', 0, 2, "AUX"}, {'A', 0, 3, "AU"}}),
       rec({"600000", "150000", "30000", "7000"}), QString()},
      // Column 0 is Valais whatever its code says.
      {"SA", "SAA", with({{'A', 0, 0, "AU"}}), rec({"600000", "150000", "", ""}), QString()},
      {"SA", "SAA", {}, rec({"", "", "", ""}), QString()},
  });
}

}  // namespace
