/*
 * Checks the page rules of the Geneva layer: which field comes first and last on a page, and which
 * runs of fields form the table around the active field. Results are not returned but land in
 * shared records, the page window state and the grid regions, and the tests read them there after
 * each call. The active field is shared as well, so a helper sets it for one call and withdraws
 * it. For pages without a canton rule, a recorder in place of the federal forms shows what was
 * passed on.
 */
#include "GenevaFixture.h"
#include "PageTableChecks.h"
#include "Recorders.h"

#include "forms/Eingaben.h"
#include "forms/FormHelpers.h"
#include "forms/PageCurrentField.h"

#include <gtest/gtest.h>

namespace {

class GePageTables : public canton_testing::GenevaFixture {
 protected:
  void TearDown() override {
    forms::setCurrentField(nullptr);
    GenevaFixture::TearDown();
  }
  // The region of the page with the active field ("" none).
  static forms::Grids grids(const char* page, const char* kind, std::int16_t index) {
    forms::Eingaben field;
    field.Name = QLatin1String(kind);
    field.Index = index;
    // An empty kind means no active field. The pointer refers to the local above, so it has to be
    // withdrawn before this function returns.
    forms::setCurrentField(*kind ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(page));
    forms::setCurrentField(nullptr);
    return forms::pageGrids();
  }
};

TEST_F(GePageTables, FirstAndLastFields) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const forms::PageWindowState& state = forms::pageWindowState();
  // For these two pages the canton layer answers -1 and writes the names itself; the federal
  // recorder stays empty.
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("TRA")), -1);
  EXPECT_EQ(state.gFirstField, QStringLiteral("N338"));
  EXPECT_EQ(state.gLastField, QStringLiteral("N321"));
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("VED")), -1);
  EXPECT_EQ(state.gFirstField, QStringLiteral("A000"));
  setKind(canton_testing::Kind::Steuerbefreit);
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("VED")), -1);
  EXPECT_EQ(state.gFirstField, QStringLiteral("A028"));
  EXPECT_EQ(state.gLastField, QStringLiteral("A032"));
  EXPECT_TRUE(federal.calls.isEmpty());

  // D3A goes to the federal forms, whose status comes back unchanged, be it 0 or -1.
  for (std::int16_t status : {std::int16_t{0}, std::int16_t{-1}}) {
    federal.status = status;
    EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("D3A")), status);
  }
  EXPECT_EQ(federal.calls, (QStringList{"ErsteLetzte(D3A)", "ErsteLetzte(D3A)"}));
  // The recorder writes no field names, so the ones from the last VED call still stand.
  EXPECT_EQ(state.gFirstField, QStringLiteral("A028"));
}

TEST_F(GePageTables, TableRegions) {
  struct Case {
    const char* page;
    const char* kind;
    std::int16_t index;
    std::array<std::int16_t, 7> expected;  // lines, VA, VN, VD runs
  };
  // With VN 30 active on WJA the region has 5 lines, VA 2 to 16 (3 per line) and VN 2 to 31 (6 per
  // line). A page or field without a table gives 0 for lines, VA and VN, but -1 for VD. SJA shows
  // the edge: VN 2 is outside, VN 3 is in.
  const Case cases[] = {
      {"WJA", "VN", 30, {5, 2, 16, 2, 31, -1, -1}},
      {"WJA", "VN", 45, {3, 17, 25, 27, 49, -1, -1}},
      {"WJA", "VA", 16, {5, 2, 16, 2, 31, -1, -1}},
      {"WJA", "VA", 30, {3, 26, 34, 42, 64, -1, -1}},
      {"WJA", "VN", 64, {3, 26, 34, 42, 64, -1, -1}},
      {"WJA", "VN", 90, {5, 35, 49, 65, 104, 101, 185}},
      {"WJA", "VN", 144, {5, 50, 64, 105, 144, -1, -1}},
      {"WJA", "VN", 150, {3, 65, 73, 145, 168, -1, -1}},
      {"WJA", "VR", 3, {3, 65, 73, 145, 168, -1, -1}},
      {"WJA", "", 0, {0, 0, 0, 0, 0, -1, -1}},
      {"SJA", "VA", 1, {0, 0, 0, 0, 0, -1, -1}},
      {"SJA", "VN", 2, {0, 0, 0, 0, 0, -1, -1}},
      {"SJA", "VN", 3, {5, 2, 31, 3, 17, -1, -1}},
      {"SJA", "VA", 61, {5, 32, 61, 18, 32, -1, -1}},
      {"SJA", "VN", 50, {5, 92, 96, 48, 57, -1, -1}},
      {"AAA", "VN", 143, {24, 2, 25, 0, 143, -1, -1}},
      {"AAA", "VA", 30, {5, 26, 30, 144, 173, -1, -1}},
      {"AAA", "VN", 200, {5, 31, 35, 174, 203, -1, -1}},
      {"AAA", "", 0, {0, 0, 0, 0, 0, -1, -1}},
      {"BLA", "", 0, {20, 2, 201, 0, 39, -1, -1}},
      {"VPA", "VN", 3, {20, 2, 121, 0, 39, -1, -1}},
      {"B3A", "VA", 40, {5, 2, 26, 0, 69, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + " " + std::to_string(c.index));
    const forms::Grids g = grids(c.page, c.kind, c.index);
    EXPECT_EQ((std::array<std::int16_t, 7>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.VDsFirst, g.VDsLast}),
              c.expected);
    EXPECT_EQ(g.ArtsFirst, -1);
    EXPECT_EQ(g.ArtsLast, -1);
  }
}

TEST_F(GePageTables, PagesWithoutRulesAskTheFederalFormsForTheOpenPage) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  open(QStringLiteral("GHS GHA"));
  // A leftover value is planted so that the 0 below proves a reset.
  forms::pageGrids().NoOfLines = 9;
  core::cantonLayer().MakeGrids(QStringLiteral("TRA"));
  EXPECT_EQ(federal.calls, QStringList{"SetFederalGridRegions(GHA)"});
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);

  // The empty code is the open page.
  federal.calls.clear();
  open(QStringLiteral("BLL BLA"));
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 20);
  EXPECT_TRUE(federal.calls.isEmpty());
}

}  // namespace
