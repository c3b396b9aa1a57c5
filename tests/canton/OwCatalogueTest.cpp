// The Obwalden page tables: the tables of the list pages with the two of the debts page.
#include "ObwaldenFixture.h"
#include "Recorders.h"

#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class OwPageTables : public canton_testing::ObwaldenFixture {
 protected:
  void SetUp() override {
    ObwaldenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    ObwaldenFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The securities tables; on the debts page the active field's kind and index choose one of two
// tables, tested in order, and other fields (or none) choose none.
TEST_F(OwPageTables, TheLineTablesAndTheActiveFieldOnTheDebtsPage) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> first{8, 0, 46, 0, 15};
  const std::array<int, 5> second{8, 47, 86, 16, 31};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> securities{24, 0, 47, 0, 95};
  const Case cases[] = {
      {"WJB", "VA", 46, first},  {"WJB", "VA", 47, second}, {"WJB", "VA", 86, second}, {"WJB", "VA", 87, none},
      {"WJB", "VN", 15, first},  {"WJB", "VN", 16, second}, {"WJB", "VN", 20, second}, {"WJB", "VN", 31, second},
      {"WJB", "VN", 32, none},   {"WJB", "VN", 40, none},   {"WJB", "VR", 2, none},    {"WJB", "", 0, none},
      {"WJA", "", 0, securities}, {"BTA", "VN", 3, securities},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; other pages get the federal regions.
  forms::setCurrentField(nullptr);
  openSheet("BT1 BTA");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 24);
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

}  // namespace
