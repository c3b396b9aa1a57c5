#include "LiechtensteinFixture.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class FlPageTables : public canton_testing::LiechtensteinFixture {};

using Counts = std::array<std::int16_t, 3>;

TEST_F(FlPageTables, FieldCountsOfThePagesAndTheDerivedOnes) {
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* code;
    std::optional<Counts> counts;
  } cases[] = {
      {"GHA", Counts{52, -1, -1}},  {"GHB", Counts{1, 23, 4}},     {"GHC", Counts{0, 20, 4}},   {"GHD", Counts{40, 59, -1}},
      {"DFA", Counts{118, 77, 1}},  {"DFB", Counts{0, 50, 1}},     {"HBA", Counts{14, 84, 24}}, {"HDA", Counts{15, 77, 55}},
      {"HDB", Counts{15, 63, 45}},  {"HHA", Counts{17, 65, 99}},   {"HHB", Counts{35, 35, 92}}, {"HIA", Counts{5, 134, 104}},
      {"HIB", Counts{14, 35, 76}},  {"HAA", Counts{23, 129, 57}},  {"HCA", Counts{15, 127, 44}}, {"HEA", Counts{1, 44, 15}},
      {"HFA", Counts{1, -1, 8}},    {"HGA", Counts{1, -1, 8}},     {"HUA", Counts{24, 48, -1}}, {"AEA", Counts{10, -1, -1}},
      {"OPA", Counts{16, -1, -1}},  {"OPB", Counts{24, -1, -1}},   {"GPA", Counts{28, -1, -1}}, {"BGA", Counts{28, -1, -1}},
      {"GPB", Counts{15, -1, -1}},  {"GPC", Counts{15, -1, -1}},   {"BGB", Counts{15, -1, -1}}, {"BGC", Counts{13, -1, -1}},
      {"GPD", Counts{5, -1, -1}},   {"BGD", Counts{5, -1, -1}},    {"ASA", Counts{18, -1, -1}}, {"ASB", Counts{12, -1, -1}},
      {"ALA", Counts{5, -1, -1}},   {"MMA", Counts{6, -1, -1}},    {"WRA", Counts{3, -1, -1}},  {"BCA", Counts{11, -1, -1}},
      {"CSA", std::nullopt},        {"RVA", std::nullopt},         {"gha", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(c.code)), c.counts) << c.code;
}

TEST_F(FlPageTables, FirstAndLastFieldsAndTheFederalFallback) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const forms::PageWindowState& state = forms::pageWindowState();
  const struct {
    const char* code;
    const char* first;
    const char* last;
  } cases[] = {{"GHA", "A000", "A052"}, {"GHC", "A000", "N020"}, {"DFB", "A000", "N050"},
               {"HFA", "A000", "A001"}, {"BCA", "A000", "A011"}, {"HAA", "A000", "N129"}};
  for (const auto& c : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());
  for (std::int16_t status : {std::int16_t{0}, std::int16_t{-1}}) {
    federal.status = status;
    federal.calls.clear();
    EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("HFO")), status);
    EXPECT_EQ(federal.calls, QStringList{"ErsteLetzte(HFO)"});
  }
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

TEST_F(FlPageTables, PagesWithoutAnOriginalForm) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* code : {"NOA", "BBA", "BCA"}) EXPECT_TRUE(layer.NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"bca", "GHA", "HFO", ""}) EXPECT_FALSE(layer.NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
