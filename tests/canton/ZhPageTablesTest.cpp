// The Zurich page tables: the value counts of the pages the build registers (federal ones
// included), the first and last fields of its pages beside the federal answer for others, and
// the line grids of its three list pages.
#include "Recorders.h"
#include "ZurichFixture.h"

#include "forms/Grids.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class ZhPageTables : public canton_testing::ZurichFixture {
 protected:
  void SetUp() override {
    ZurichFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }

  // The grid MakeGrids sets: lines, the VA and VN runs, the hidden and kind runs.
  static std::array<int, 9> grid() {
    const forms::Grids& g = forms::pageGrids();
    return {g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast};
  }

  RecordingFederalForms* federal = nullptr;
};

TEST_F(ZhPageTables, TheCountsOfTheBuildsAndTheFederalPages) {
  using Counts = std::optional<std::array<std::int16_t, 3>>;
  const std::pair<const char*, Counts> cases[] = {
      {"GHA", Counts{{46, -1, -1}}},   {"GHB", Counts{{5, 53, 7}}},    {"SAD", Counts{{-1, 15, -1}}},
      {"D2B", Counts{{255, 178, 2}}},  {"D3D", Counts{{28, -1, -1}}},  {"DXA", Counts{{155, 77, -1}}},
      {"HJA", Counts{{158, 50, -1}}},  {"SLA", Counts{{8, 67, 22}}},   {"VVA", Counts{{17, -1, -1}}},
      {"LAA", Counts{{37, 19, 1}}},    {"WJB", Counts{{43, 85, 2}}},   {"EPC", Counts{{0, -1, -1}}},
      {"M8A", Counts{{22, 4, -1}}},    {"ABB", Counts{{22, 62, 3}}},   {"XYZ", std::nullopt},
      {"BLB", std::nullopt},           {"GHE", std::nullopt},
  };
  for (const auto& [page, counts] : cases) EXPECT_EQ(core::cantonLayer().AnzahlFelder(QLatin1String(page)), counts) << page;
}

TEST_F(ZhPageTables, FirstAndLastFieldsOfTheBuildsPagesAndTheFederalAnswerForOthers) {
  struct Case {
    const char* page;
    const char* first;
    const char* last;
  };
  // GHD's first field comes after its last one in the page's order; the names stay as given.
  const Case cases[] = {
      {"GHA", "A002", "A039"}, {"GHD", "A021", "A020"}, {"VJD", "A000", "A025"}, {"D2B", "N000", "A155"},
      {"DAA", "A000", "A000"}, {"EAB", "N000", "A001"}, {"SAD", "N000", "N015"}, {"D3C", "A000", "A028"},
      {"BJB", "A000", "A004"}, {"DXA", "A000", "A000"},
  };
  forms::PageWindowState& state = forms::pageWindowState();
  for (const Case& c : cases) {
    EXPECT_EQ(core::cantonLayer().ErsteLetzteFelder(QLatin1String(c.page)), -1) << c.page;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.page;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.page;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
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
    EXPECT_EQ(grid(), c.grid);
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
