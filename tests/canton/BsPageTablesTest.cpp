// The Basel-Stadt page tables: the table regions of the list pages, which the field the user is
// in chooses, and the federal regions of a page without.
#include "BaselFixture.h"
#include "FederalRecorderFixture.h"
#include "PageTableChecks.h"

#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using BsPageTables = canton_testing::FederalRecorderFixture<canton_testing::BaselFixture>;
using canton_testing::currentRegion;

constexpr std::array<int, 5> kNoRegion{0, 0, 0, 0, 0};

TEST_F(BsPageTables, TheFieldTheUserIsInChoosesTheRegionOfAListPage) {
  const canton_testing::FieldRegionCase cases[] = {
      {"WJA", "VA", 6, kNoRegion},
      {"WJA", "VA", 7, {8, 7, 38, 0, 23}},
      {"WJA", "VA", 38, {8, 7, 38, 0, 23}},
      {"WJA", "VN", 23, {8, 7, 38, 0, 23}},
      {"WJA", "VA", 39, {5, 39, 58, 24, 38}},
      {"WJA", "VN", 38, {5, 39, 58, 24, 38}},
      {"WJA", "VA", 59, {5, 59, 78, 39, 53}},
      {"WJA", "VN", 39, {5, 59, 78, 39, 53}},
      {"WJA", "VR", 2, {5, 59, 78, 39, 53}},
      {"WJA", "", 0, kNoRegion},
      {"WJB", "VA", 57, {14, 0, 55, 0, 41}},
      {"WJB", "", 0, {14, 0, 55, 0, 41}},
      {"SJA", "VA", 8, kNoRegion},
      {"SJA", "VN", 1, kNoRegion},
      {"SJA", "VA", 9, {4, 9, 28, 2, 9}},
      {"SJA", "VA", 28, {4, 9, 28, 2, 9}},
      {"SJA", "VN", 2, {4, 9, 28, 2, 9}},
      {"SJA", "VN", 9, {4, 9, 28, 2, 9}},
      {"SJA", "VA", 29, {3, 29, 43, 10, 15}},
      {"SJA", "VR", 0, {3, 29, 43, 10, 15}},
      {"SSA", "VN", 10, {3, 29, 43, 10, 15}},
      {"SJB", "VA", 19, {4, 0, 19, 0, 7}},
      {"SJB", "VN", 8, {7, 20, 26, 8, 14}},
      {"SSB", "VA", 33, {7, 27, 33, 15, 35}},
      {"SJB", "VN", 35, {7, 27, 33, 15, 35}},
      {"SJB", "VA", 34, kNoRegion},
      {"SJB", "VR", 5, kNoRegion},
      {"VVA", "VN", 52, {15, 7, 66, 0, 44}},
      {"VVB", "VA", 63, {16, 0, 63, 0, 47}},
      {"VVB", "VN", 47, {16, 0, 63, 0, 47}},
      {"VVB", "VA", 64, {9, 68, 85, 51, 59}},
      {"VVB", "VA", 67, {9, 68, 85, 51, 59}},
      {"VVB", "VN", 48, {9, 68, 85, 51, 59}},
      {"VVB", "VN", 50, {9, 68, 85, 51, 59}},
      {"WGA", "VN", 20, {3, 3, 8, 0, 8}},
  };
  canton_testing::expectFieldRegions(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A page without regions of its own gets the federal regions of the open page, also when the
// code asked for is another page's.
TEST_F(BsPageTables, APageWithoutRegionsGetsTheFederalRegionsOfTheOpenPage) {
  openSheet("RVA RVA");
  core::cantonLayer().MakeGrids(QString());
  core::cantonLayer().MakeGrids(QStringLiteral("GHB"));
  openSheet("WJ0 WJB");
  core::cantonLayer().MakeGrids(QString());
  EXPECT_EQ(currentRegion(), (std::array<int, 5>{14, 0, 55, 0, 41}));
  EXPECT_EQ(federal->calls, (QStringList{"SetFederalGridRegions(RVA)", "SetFederalGridRegions(RVA)"}));
}

}  // namespace
