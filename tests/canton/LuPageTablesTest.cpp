#include "LuzernFixture.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

using Counts = std::array<std::int16_t, 3>;

class LuPageTables : public canton_testing::LuzernFixture {};

TEST_F(LuPageTables, FieldCountsOfTheLucerneAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* code;
    std::optional<Counts> counts;
  } cases[] = {
      {"GHA", Counts{46, -1, -1}}, {"GHB", Counts{17, 53, 7}},  {"KLC", Counts{16, 94, 14}}, {"D2B", Counts{155, 103, 2}},
      {"D3B", Counts{101, 129, 2}}, {"BLA", Counts{2, -1, -1}}, {"BCA", Counts{9, -1, 2}},   {"B1A", Counts{1, -1, -1}},
      {"RVA", Counts{81, 26, 0}},   {"BKA", Counts{15, 101, 14}}, {"SJB", Counts{52, 20, 3}}, {"G2C", Counts{1, 0, -1}},
      {"XYZ", std::nullopt},        {"ghb", std::nullopt},        {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(c.code)), c.counts) << c.code;
}

TEST_F(LuPageTables, FirstAndLastFieldsOrTheFederalAnswer) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  forms::PageWindowState& state = forms::pageWindowState();
  const struct {
    const char* code;
    const char* first;
    const char* last;
  } cases[] = {{"KGA", "A031", "A030"}, {"KLA", "A050", "A049"}, {"GHC", "N000", "A014"}, {"D3B", "A000", "N129"},
               {"B1A", "A000", "A000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());
  federal.status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("LAA")), 7);
  EXPECT_EQ(federal.calls, QStringList{"ErsteLetzte(LAA)"});
}

TEST_F(LuPageTables, TablePagesAndTheFederalRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* code;
    std::int16_t lines, vaFirst, vaLast, vnFirst, vnLast;
  } cases[] = {{"D2A", 4, 0, 29, 0, 14}, {"D2B", 24, 0, 143, 0, 95}, {"D3A", 4, 22, 37, 0, 19}, {"D3B", 23, 0, 91, 0, 114}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    layer.MakeGrids(QLatin1String(c.code));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ(g.NoOfLines, c.lines);
    EXPECT_EQ(g.VAsFirst, c.vaFirst);
    EXPECT_EQ(g.VAsLast, c.vaLast);
    EXPECT_EQ(g.VNsFirst, c.vnFirst);
    EXPECT_EQ(g.VNsLast, c.vnLast);
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.ArtsLast, -1);
  }
  EXPECT_TRUE(federal.calls.isEmpty());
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
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* code : {"NOA", "BBA", "BCA", "VSC", "PGC", "G2C"}) EXPECT_TRUE(layer.NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"bca", "BKA", "B1A", "GHA", ""}) EXPECT_FALSE(layer.NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
