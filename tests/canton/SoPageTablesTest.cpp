#include "Recorders.h"
#include "SolothurnFixture.h"

#include "forms/Grids.h"

#include <gtest/gtest.h>

namespace {

class SoPageTables : public canton_testing::SolothurnFixture {};

using Counts = std::array<std::int16_t, 3>;

TEST_F(SoPageTables, FieldCountsIncludeTheFederalPagesAndNothingElse) {
  core::CantonLayer& layer = core::cantonLayer();
  const struct {
    const char* code;
    std::optional<Counts> counts;
  } cases[] = {{"SAA", Counts{23, 104, 68}}, {"VSA", Counts{46, 12, -1}}, {"GHD", Counts{41, 0, -1}},
               {"BKA", Counts{20, 98, 11}},  {"B1A", Counts{11, -1, 4}},  {"LAA", Counts{37, 19, 1}},
               {"EPC", Counts{0, -1, -1}},   {"gha", std::nullopt},       {"BLC", std::nullopt},
               {"E5C", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(c.code)), c.counts) << c.code;
}

TEST_F(SoPageTables, FirstAndLastFieldsAlwaysAnswerMinusOne) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const forms::PageWindowState& state = forms::pageWindowState();
  const struct {
    const char* code;
    const char* first;
    const char* last;
  } cases[] = {{"GHA", "A066", "A020"}, {"K1A", "N100", "N099"}, {"BKA", "A000", "N097"}, {"MAA", "A007", "A017"}};
  for (const auto& c : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(state.gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(state.gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());
  // The federal table answers for its pages, whatever status it gives.
  for (const std::int16_t status : {std::int16_t{0}, std::int16_t{-1}}) {
    federal.status = status;
    federal.calls.clear();
    EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("RVA")), -1);
    EXPECT_EQ(federal.calls, QStringList{"ErsteLetzte(RVA)"});
  }
}

TEST_F(SoPageTables, TableRegionsOfTheOpenOrNamedPage) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  openSheet("E32 E3B");
  layer.MakeGrids(QString());
  forms::Grids grids = forms::pageGrids();
  grids.PerLinesFind();
  EXPECT_EQ(grids.NoOfLines, 36);
  EXPECT_EQ(grids.VAsFirst, 2);
  EXPECT_EQ(grids.VAsLast, 109);
  EXPECT_EQ(grids.VNsFirst, 0);
  EXPECT_EQ(grids.VNsLast, 143);
  EXPECT_EQ(grids.VAsPerLine, 3);
  EXPECT_EQ(grids.VNsPerLine, 4);
  EXPECT_EQ(grids.VDsFirst, -1);
  EXPECT_EQ(grids.ArtsFirst, -1);
  const struct {
    const char* code;
    std::int16_t lines, vaPerLine, vnPerLine;
  } tables[] = {{"WKA", 22, 6, 4}, {"WKB", 20, 6, 4}};
  for (const auto& t : tables) {
    layer.MakeGrids(QLatin1String(t.code));
    grids = forms::pageGrids();
    grids.PerLinesFind();
    EXPECT_EQ(grids.NoOfLines, t.lines) << t.code;
    EXPECT_EQ(grids.VAsPerLine, t.vaPerLine) << t.code;
    EXPECT_EQ(grids.VNsPerLine, t.vnPerLine) << t.code;
  }
  EXPECT_TRUE(federal.calls.isEmpty());
  layer.MakeGrids(QStringLiteral("G2B"));
  openSheet("RVA RVA");
  layer.MakeGrids();
  EXPECT_EQ(federal.calls, (QStringList{"SetFederalGridRegions(G2B)", "SetFederalGridRegions(RVA)"}));
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  EXPECT_EQ(forms::pageGrids().ArtsLast, -1);
}

TEST_F(SoPageTables, PagesWithoutAnOriginalForm) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* code : {"NOA", "BBA", "BKA", "BCA", "VSC", "PGC"}) EXPECT_TRUE(layer.NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"bka", "G2C", "B1A", "GHA", ""}) EXPECT_FALSE(layer.NoOriginalForm(QLatin1String(code))) << code;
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
  for (const auto& c : cases)
    EXPECT_EQ(layer.FeldMaxLaenge(QLatin1String(c.page), QLatin1String(c.kind), c.index), c.length)
        << c.page << " " << c.kind << " " << c.index;
}

}  // namespace
