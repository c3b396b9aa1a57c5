/*
 * Checks two lookups of the canton layer that go by page: the table regions and the text length of
 * a field. Regions are asked for the open page or a named one, and a recorder in place of the
 * federal forms shows which requests the canton hands on.
 */
#include "PageTableChecks.h"
#include "Recorders.h"
#include "SolothurnFixture.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class SoPageTables : public canton_testing::SolothurnFixture {};

TEST_F(SoPageTables, TableRegionsOfTheOpenOrNamedPage) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  openSheet("E32 E3B");
  // The empty name stands for the open page, here E3B.
  const canton_testing::RegionCase openPage[] = {{"", 36, 2, 109, 0, 143}};
  canton_testing::expectRegions(openPage);
  const canton_testing::LinesCase tables[] = {{"E3B", 36, 3, 4}, {"WKA", 22, 6, 4}, {"WKB", 20, 6, 4}};
  canton_testing::expectLines(tables);
  EXPECT_TRUE(federal.calls.isEmpty());
  // Neither page has a canton table, so the named and the open one both reach the federal
  // recorder, and the grids hold no lines and -1 as bounds instead of figures from the pages
  // before.
  layer.MakeGrids(QStringLiteral("G2B"));
  openSheet("RVA RVA");
  layer.MakeGrids();
  EXPECT_EQ(federal.calls, (QStringList{"SetFederalGridRegions(G2B)", "SetFederalGridRegions(RVA)"}));
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  EXPECT_EQ(forms::pageGrids().ArtsLast, -1);
}

TEST_F(SoPageTables, TextLengths) {
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* page;
    const char* kind;
    std::int16_t index;
    std::int16_t length;
  } cases[] = {{"GHB", "VA", 25, 40}, {"GHC", "VA", 7, 80}, {"GHA", "VA", 3, 50},  {"VJB", "VA", 13, 50},
               {"GHB", "VA", 4, 0},   {"GHB", "VN", 0, 0},  {"KKA", "VA", 99, 50}, {"VJC", "VA", 1, 0},
               {"GHC", "VA", 4, 0},   {"GHB", "VA", 24, 50}, {"GHA", "VN", 3, 0},  {"E0A", "VA", 3, 0}};
  // Page, kind and index decide together: GHA VA 3 gives 50, GHA VN 3 gives 0.
  for (const auto& c : cases)
    EXPECT_EQ(layer.FeldMaxLaenge(QLatin1String(c.page), QLatin1String(c.kind), c.index), c.length)
        << c.page << " " << c.kind << " " << c.index;
}

}  // namespace
