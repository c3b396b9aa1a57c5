#include "LuzernFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::Counts;

class LuPageTables : public canton_testing::LuzernFixture {};

TEST_F(LuPageTables, FieldCountsOfTheLucerneAndFederalPages) {
  const canton_testing::CountCase cases[] = {
      {"GHA", Counts{46, -1, -1}}, {"GHB", Counts{17, 53, 7}},    {"KLC", Counts{16, 94, 14}}, {"D2B", Counts{155, 103, 2}},
      {"D3B", Counts{101, 129, 2}}, {"BLA", Counts{2, -1, -1}},   {"BCA", Counts{9, -1, 2}},   {"B1A", Counts{1, -1, -1}},
      {"RVA", Counts{81, 26, 0}},   {"BKA", Counts{15, 101, 14}}, {"SJB", Counts{52, 20, 3}},  {"G2C", Counts{1, 0, -1}},
  };
  canton_testing::expectCounts(cases);
}

// KGA and KLA start behind their last field.
TEST_F(LuPageTables, FirstAndLastFields) {
  const canton_testing::FirstLastCase cases[] = {{"KGA", "A031", "A030"}, {"KLA", "A050", "A049"}, {"GHC", "N000", "A014"},
                                                 {"D3B", "A000", "N129"}, {"B1A", "A000", "A000"}};
  canton_testing::expectFirstAndLast(cases);
}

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
  EXPECT_EQ(federal.calls, QStringList{"SetFederalGridRegions(GHB)"});
}

TEST_F(LuPageTables, PagesWithoutAnOriginalForm) {
  canton_testing::expectNoOriginalForm({"BCA", "VSC", "PGC", "G2C"}, {"bca", "BKA", "B1A"});
}

}  // namespace
