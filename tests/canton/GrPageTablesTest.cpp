#include "GrisonsFixture.h"
#include "Recorders.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class GrPageTables : public canton_testing::GrisonsFixture {};

using Counts = std::array<std::int16_t, 3>;

TEST_F(GrPageTables, FieldCountsIncludeTheFederalPagesAndNothingElse) {
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* code;
    std::optional<Counts> counts;
  } cases[] = {{"GHB", Counts{17, 43, 8}}, {"BSB", Counts{0, -1, -1}}, {"RVA", Counts{81, 26, 0}},
               {"WMA", Counts{184, 107, 2}}, {"KJD", Counts{3, 159, 18}}, {"EPC", Counts{0, -1, -1}},
               {"G2C", Counts{1, 0, -1}},   {"BKA", Counts{14, 5, -1}},  {"XYZ", std::nullopt},
               {"ghb", std::nullopt},       {"VLA", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(c.code)), c.counts) << c.code;
}

TEST_F(GrPageTables, FirstAndLastFieldsAndTheFederalFallback) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const forms::PageWindowState& state = forms::pageWindowState();
  const struct {
    const char* code;
    const char* first;
    const char* last;
  } cases[] = {{"HBB", "N091", "N090"}, {"D2B", "A009", "A008"}, {"GHA", "A000", "A041"}, {"WMA", "A000", "N107"},
               {"BVA", "A010", "A011"}, {"K5A", "A004", "A028"}};
  for (const auto& c : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());

  for (std::int16_t status : {std::int16_t{0}, std::int16_t{-1}}) {
    federal.status = status;
    federal.calls.clear();
    EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("RVA")), status);
    EXPECT_EQ(federal.calls, QStringList{"ErsteLetzte(RVA)"});
  }
}

TEST_F(GrPageTables, TableRegions) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  core::TaxForm& open = core::gTaxForm();
  open.Name = QStringLiteral("AB");
  open.page = QStringLiteral("B");
  layer.MakeGrids();
  forms::Grids grids = forms::pageGrids();
  grids.PerLinesFind();
  EXPECT_EQ(grids.NoOfLines, 10);
  EXPECT_EQ(grids.VAsFirst, -1);
  EXPECT_EQ(grids.VAsLast, -1);
  EXPECT_EQ(grids.VNsFirst, 0);
  EXPECT_EQ(grids.VNsLast, 59);
  EXPECT_EQ(grids.VNsPerLine, 6);
  EXPECT_EQ(grids.VAsPerLine, 0);
  EXPECT_EQ(grids.VDsFirst, -1);
  EXPECT_EQ(grids.ArtsFirst, -1);

  layer.MakeGrids(QStringLiteral("HJA"));
  grids = forms::pageGrids();
  grids.PerLinesFind();
  EXPECT_EQ(grids.VAsFirst, 3);
  EXPECT_EQ(grids.VAsLast, 112);
  EXPECT_EQ(grids.VAsPerLine, 11);
  EXPECT_EQ(grids.VNsPerLine, 2);
  EXPECT_EQ(grids.ArtsFirst, 114);
  EXPECT_EQ(grids.ArtsLast, 123);
  EXPECT_EQ(grids.ArtsPerLine, 1);

  const struct {
    const char* code;
    std::int16_t lines, vaPerLine, vnPerLine;
  } tables[] = {{"SJB", 10, 6, 2}, {"WJA", 12, 5, 3}, {"WMA", 36, 5, 3}, {"D2A", 10, 10, 6},
                {"D3A", 28, 4, 3}, {"ARA", 12, 1, 6}, {"ABA", 10, 9, 10}, {"HJB", 10, 0, 5}};
  for (const auto& t : tables) {
    layer.MakeGrids(QLatin1String(t.code));
    grids = forms::pageGrids();
    grids.PerLinesFind();
    EXPECT_EQ(grids.NoOfLines, t.lines) << t.code;
    EXPECT_EQ(grids.VAsPerLine, t.vaPerLine) << t.code;
    EXPECT_EQ(grids.VNsPerLine, t.vnPerLine) << t.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());

  // Another code goes to the federal regions as asked, not as the open page.
  open.Name = QStringLiteral("G2");
  open.page = QStringLiteral("A");
  layer.MakeGrids(QStringLiteral("G2B"));
  layer.MakeGrids();
  EXPECT_EQ(federal.calls, (QStringList{"SetFederalGridRegions(G2B)", "SetFederalGridRegions(G2A)"}));
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  EXPECT_EQ(forms::pageGrids().ArtsFirst, -1);
}

TEST_F(GrPageTables, PagesWithoutAnOriginalForm) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* code : {"NOA", "BBA", "VSC", "PGC", "G2C"}) EXPECT_TRUE(layer.NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"g2c", "GHA", "BCA", "TRC", "B1A", ""})
    EXPECT_FALSE(layer.NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
