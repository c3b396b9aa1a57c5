/*
 * Checks the table regions that the canton layer sets for a page, as first and last field and
 * fields per line. MakeGrids takes a page code, or builds it from the open form when called
 * without one; codes the canton does not cover are passed to the federal recorder.
 */
#include "GrisonsFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class GrPageTables : public canton_testing::GrisonsFixture {};

TEST_F(GrPageTables, TableRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  core::TaxForm& open = core::gTaxForm();
  open.Name = QStringLiteral("AB");
  open.page = QStringLiteral("B");
  const canton_testing::RegionCase openPage[] = {{"", 10, -1, -1, 0, 59}};
  canton_testing::expectRegions(openPage);

  // The code given wins over the open page, which is still AB, page B.
  layer.MakeGrids(QStringLiteral("HJA"));
  forms::Grids grids = forms::pageGrids();
  grids.PerLinesFind();
  // Fields 3 to 112 are 110 fields, at 11 per line ten lines, matching the ten entries 114 to 123.
  EXPECT_EQ(grids.VAsFirst, 3);
  EXPECT_EQ(grids.VAsLast, 112);
  EXPECT_EQ(grids.VAsPerLine, 11);
  EXPECT_EQ(grids.VNsPerLine, 2);
  EXPECT_EQ(grids.ArtsFirst, 114);
  EXPECT_EQ(grids.ArtsLast, 123);
  EXPECT_EQ(grids.ArtsPerLine, 1);

  const canton_testing::LinesCase tables[] = {{"ABB", 10, 0, 6}, {"SJB", 10, 6, 2}, {"WJA", 12, 5, 3}, {"WMA", 36, 5, 3}, {"D2A", 10, 10, 6},
                                             {"D3A", 28, 4, 3},  {"ARA", 12, 1, 6}, {"ABA", 10, 9, 10}, {"HJB", 10, 0, 5}};
  canton_testing::expectLines(tables);
  EXPECT_TRUE(federal.calls.isEmpty());

  // Another code goes to the federal regions as asked, not as the open page.
  open.Name = QStringLiteral("G2");
  open.page = QStringLiteral("A");
  layer.MakeGrids(QStringLiteral("G2B"));
  layer.MakeGrids();
  EXPECT_EQ(federal.calls, (QStringList{"SetFederalGridRegions(G2B)", "SetFederalGridRegions(G2A)"}));
  // No region of the earlier pages may survive; -1 stands for none.
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  EXPECT_EQ(forms::pageGrids().ArtsFirst, -1);
}

}  // namespace
