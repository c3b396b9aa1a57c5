// The Zurich page tables: the value counts of the pages the build registers (federal ones
// included), the first and last fields of its pages beside the federal answer for others, and
// the line grids of its three list pages.
#include "FederalRecorderFixture.h"
#include "PageTableChecks.h"
#include "ZurichFixture.h"

#include "forms/Grids.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ZhPageTables = canton_testing::FederalRecorderFixture<canton_testing::ZurichFixture>;

TEST_F(ZhPageTables, TheCountsOfTheBuildsAndTheFederalPages) {
  using canton_testing::Counts;
  const canton_testing::CountCase cases[] = {
      {"GHA", Counts{{46, -1, -1}}},   {"GHB", Counts{{5, 53, 7}}},    {"SAD", Counts{{-1, 15, -1}}},
      {"D2B", Counts{{255, 178, 2}}},  {"D3D", Counts{{28, -1, -1}}},  {"DXA", Counts{{155, 77, -1}}},
      {"HJA", Counts{{158, 50, -1}}},  {"SLA", Counts{{8, 67, 22}}},   {"VVA", Counts{{17, -1, -1}}},
      {"LAA", Counts{{37, 19, 1}}},    {"WJB", Counts{{43, 85, 2}}},   {"EPC", Counts{{0, -1, -1}}},
      {"M8A", Counts{{22, 4, -1}}},    {"ABB", Counts{{22, 62, 3}}},   {"XYZ", std::nullopt},
      {"GHE", std::nullopt},
  };
  canton_testing::expectCounts(cases);
}

TEST_F(ZhPageTables, FirstAndLastFieldsOfTheBuildsPagesAndTheFederalAnswerForOthers) {
  // GHD's first field comes after its last one in the page's order; the names stay as given.
  const canton_testing::FirstLastCase cases[] = {
      {"GHA", "A002", "A039"}, {"GHD", "A021", "A020"}, {"VJD", "A000", "A025"}, {"D2B", "N000", "A155"},
      {"DAA", "A000", "A000"}, {"EAB", "N000", "A001"}, {"SAD", "N000", "N015"}, {"D3C", "A000", "A028"},
      {"BJB", "A000", "A004"}, {"DXA", "A000", "A000"},
  };
  canton_testing::expectFirstAndLast(cases);
  // A federal page gets what the federal routine answers, whatever it is.
  for (const std::int16_t status : {std::int16_t{0}, std::int16_t{-1}}) {
    federal->status = status;
    EXPECT_EQ(core::cantonLayer().ErsteLetzteFelder(QStringLiteral("LAA")), status);
  }
  EXPECT_EQ(federal->calls, (QStringList{"ErsteLetzte(LAA)", "ErsteLetzte(LAA)"}));
}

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
