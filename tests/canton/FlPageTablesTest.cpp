/*
 * Checks that MakeGrids gives Liechtenstein pages no table region, both for the open page and for
 * a page named by its key, and that it passes the federal page HFO on to the federal forms.
 */
#include "LiechtensteinFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class FlPageTables : public canton_testing::LiechtensteinFixture {};

TEST_F(FlPageTables, TheBuildsPagesHaveEmptyTableRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  core::TaxForm& open = core::gTaxForm();
  open.Name = QStringLiteral("HC");
  open.page = QStringLiteral("A");
  // A value left over from another page, so the 0 below proves that MakeGrids resets it.
  forms::pageGrids().NoOfLines = 12;
  layer.MakeGrids();
  const forms::Grids& grids = forms::pageGrids();
  EXPECT_EQ(grids.NoOfLines, 0);
  for (std::int16_t bound : {grids.VAsFirst, grids.VAsLast, grids.VNsFirst, grids.VNsLast, grids.VDsFirst, grids.ArtsFirst})
    EXPECT_EQ(bound, -1);
  layer.MakeGrids(QStringLiteral("HUA"));
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  EXPECT_TRUE(federal.calls.isEmpty());
  layer.MakeGrids(QStringLiteral("HFO"));
  EXPECT_EQ(federal.calls, QStringList{"SetFederalGridRegions(HFO)"});
}

}  // namespace
