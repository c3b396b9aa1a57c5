/*
 * Checks the grid regions the Lucerne layer sets for its table pages and that another page goes on
 * to the federal forms. A recording double stands in for the federal side, so the test sees which
 * calls reach it.
 */
#include "LuzernFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class LuPageTables : public canton_testing::LuzernFixture {};

TEST_F(LuPageTables, TablePagesAndTheFederalRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const canton_testing::RegionCase cases[] = {
      {"D2A", 4, 0, 29, 0, 14}, {"D2B", 24, 0, 143, 0, 95}, {"D3A", 4, 22, 37, 0, 19}, {"D3B", 23, 0, 91, 0, 114}};
  canton_testing::expectRegions(cases);
  // The open page's code when none is given; any other page goes to the federal regions.
  openSheet("DA2 D2B");
  layer.MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 24);
  layer.MakeGrids(QStringLiteral("GHB"));
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  // The exact list shows that GHB alone was handed over, with none of the table pages before it.
  EXPECT_EQ(federal.calls, QStringList{"SetFederalGridRegions(GHB)"});
}

}  // namespace
