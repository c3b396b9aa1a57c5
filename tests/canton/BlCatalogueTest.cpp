// The Basel-Landschaft page tables: the three tables of EB 04 and the option icons' dialogs.
#include "BaselLandFixture.h"
#include "Recorders.h"

#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class BlPageTables : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(nullptr);
    BaselLandFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The list pages' tables; on EB 04 the active field's kind and index choose one of three
// tables, tested in order, and fields between them (or none) choose none.
TEST_F(BlPageTables, TheLineTablesAndTheActiveFieldOnEb04) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> accruals{11, 4, 14, 0, 10};
  const std::array<int, 5> further{6, 15, 20, 11, 16};
  const std::array<int, 5> taxes{6, 23, 28, 19, 48};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const Case cases[] = {
      {"E4A", "VA", 14, accruals}, {"E4A", "VA", 15, further}, {"V4A", "VA", 20, further}, {"E4A", "VA", 21, none},
      {"E4A", "VA", 22, none},     {"E4A", "VA", 23, taxes},   {"E4A", "VN", 10, accruals}, {"E4A", "VN", 16, further},
      {"E4A", "VN", 17, none},     {"E4A", "VN", 18, none},    {"V4A", "VN", 19, taxes},    {"E4A", "VR", 2, none},
      {"E4A", "", 0, none},        {"E1A", "VA", 0, {8, 4, 11, 0, 79}}, {"V2A", "", 0, {11, 4, 14, 0, 54}},
      {"WJA", "", 0, {19, 4, 60, 0, 56}}, {"WJB", "", 0, {18, 0, 53, 0, 53}},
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
    EXPECT_EQ(g.VDsLast, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
    EXPECT_EQ(g.ArtsLast, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; any other page gets the federal regions of the open one.
  forms::setCurrentField(nullptr);
  openSheet("E40 E4A");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().NoOfLines, 0);
  openSheet("DA2 D2A");
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList opened;
  void OpenSchedule(const QString& key, bool&, bool&, bool&) override { opened << key; }
};

TEST_F(BlPageTables, TheProvisionsIconsOpenTheirSchedulesAndAnyOtherGoesToTheFederalDialogs) {
  auto schedules = std::make_unique<RecordingSchedules>();
  RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  core::CantonLayer& layer = core::cantonLayer();
  layer.ShowFieldDialog(QStringLiteral("dlgE2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGV2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGE2VA004_1"));
  layer.ShowFieldDialog(QStringLiteral("dlgGHVA000_0"));
  EXPECT_EQ(opened.opened, (QStringList{"E20E2AVA015", "V20V2AVA015"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGE2VA004_1)", "OpenDialogSchedule(DLGGHVA000_0)"}));
}

}  // namespace
