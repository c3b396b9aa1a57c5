// The Zurich page tables: the line grids of its three list pages and the federal regions of
// the shown page for others.
#include "FederalRecorderFixture.h"
#include "PageTableChecks.h"
#include "ProgramYearFixture.h"

#include "forms/Grids.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ZhPageTables = canton_testing::FederalRecorderFixture<canton_testing::ZurichFixture>;

TEST_F(ZhPageTables, TheListPagesGetTheirGridsAndOtherPagesTheFederalRegionsOfTheShownPage) {
  struct Case {
    const char* shown;
    const char* asked;  // "" the shown page
    std::array<int, 9> grid;
    int textsPerLine, numbersPerLine;
  };
  const Case cases[] = {
      {"D3A D3B", "", {24, 0, 95, 0, 71, -1, -1, -1, -1}, 4, 3},
      {"DA2 D2B", "", {24, 0, 143, 0, 119, -1, -1, -1, -1}, 6, 5},
      {"HJ2 HJA", "", {17, 4, 139, 0, 50, -1, -1, -1, -1}, 8, 3},
      {"GHS GHA", "D3B", {24, 0, 95, 0, 71, -1, -1, -1, -1}, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    openSheet(c.shown);
    core::cantonLayer().MakeGrids(QLatin1String(c.asked));
    EXPECT_EQ(canton_testing::currentGrid(), c.grid);
    forms::Grids& g = forms::pageGrids();
    g.PerLinesFind();
    EXPECT_EQ(g.VAsPerLine, c.textsPerLine);
    EXPECT_EQ(g.VNsPerLine, c.numbersPerLine);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // Any other page: the federal regions of the page shown, not of the code asked for.
  openSheet("WJ0 WJA");
  core::cantonLayer().MakeGrids(QString());
  core::cantonLayer().MakeGrids(QStringLiteral("GHB"));
  EXPECT_EQ(federal->calls, (QStringList{"SetFederalGridRegions(WJA)", "SetFederalGridRegions(WJA)"}));
}

}  // namespace
