#include "LiechtensteinFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::Counts;

class FlPageTables : public canton_testing::LiechtensteinFixture {};

// The coupon-tax form, which no entry registers, and the federal pages have no counts.
TEST_F(FlPageTables, FieldCountsOfThePagesAndTheDerivedOnes) {
  const canton_testing::CountCase cases[] = {
      {"GHA", Counts{52, -1, -1}},  {"GHB", Counts{1, 23, 4}},     {"GHC", Counts{0, 20, 4}},   {"GHD", Counts{40, 59, -1}},
      {"DFA", Counts{118, 77, 1}},  {"DFB", Counts{0, 50, 1}},     {"HBA", Counts{14, 84, 24}}, {"HDA", Counts{15, 77, 55}},
      {"HDB", Counts{15, 63, 45}},  {"HHA", Counts{17, 65, 99}},   {"HHB", Counts{35, 35, 92}}, {"HIA", Counts{5, 134, 104}},
      {"HIB", Counts{14, 35, 76}},  {"HAA", Counts{23, 129, 57}},  {"HCA", Counts{15, 127, 44}}, {"HEA", Counts{1, 44, 15}},
      {"HFA", Counts{1, -1, 8}},    {"HGA", Counts{1, -1, 8}},     {"HUA", Counts{24, 48, -1}}, {"AEA", Counts{10, -1, -1}},
      {"OPA", Counts{16, -1, -1}},  {"OPB", Counts{24, -1, -1}},   {"GPA", Counts{28, -1, -1}}, {"BGA", Counts{28, -1, -1}},
      {"GPB", Counts{15, -1, -1}},  {"GPC", Counts{15, -1, -1}},   {"BGB", Counts{15, -1, -1}}, {"BGC", Counts{13, -1, -1}},
      {"GPD", Counts{5, -1, -1}},   {"BGD", Counts{5, -1, -1}},    {"ASA", Counts{18, -1, -1}}, {"ASB", Counts{12, -1, -1}},
      {"ALA", Counts{5, -1, -1}},   {"MMA", Counts{6, -1, -1}},    {"WRA", Counts{3, -1, -1}},  {"BCA", Counts{11, -1, -1}},
      {"CSA", std::nullopt},        {"RVA", std::nullopt},
  };
  canton_testing::expectCounts(cases);
}

TEST_F(FlPageTables, FirstAndLastFields) {
  const canton_testing::FirstLastCase cases[] = {{"GHA", "A000", "A052"}, {"GHC", "A000", "N020"}, {"DFB", "A000", "N050"},
                                                 {"HFA", "A000", "A001"}, {"BCA", "A000", "A011"}, {"HAA", "A000", "N129"}};
  canton_testing::expectFirstAndLast(cases);
}

TEST_F(FlPageTables, TheBuildsPagesHaveEmptyTableRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  core::TaxForm& open = core::gTaxForm();
  open.Name = QStringLiteral("HC");
  open.page = QStringLiteral("A");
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

TEST_F(FlPageTables, PagesWithoutAnOriginalForm) { canton_testing::expectNoOriginalForm({"BCA"}, {"bca", "HFO"}); }

}  // namespace
