// The Basel-Landschaft option icons: the schedules and dialogs they open.
#include "BaselLandFixture.h"
#include "Recorders.h"

#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// Records what reaches the federal dialogs, so a test can tell the icons Basel-Landschaft handles
// itself from those it passes on.
class BlPageTables : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    // The schedules are global; clearing them here keeps a test's recorder from staying installed
    // for the next test.
    forms::setPageSchedules(nullptr);
    BaselLandFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList opened;
  // Notes only the key and leaves the three flags as the caller set them.
  void OpenSchedule(const QString& key, bool&, bool&, bool&) override { opened << key; }
};

TEST_F(BlPageTables, TheProvisionsIconsOpenTheirSchedulesAndAnyOtherGoesToTheFederalDialogs) {
  auto schedules = std::make_unique<RecordingSchedules>();
  // The reference is taken before the move, which empties the unique_ptr but leaves the object
  // where it is.
  RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  core::CantonLayer& layer = core::cantonLayer();
  // Case does not matter: "dlgE2VA004_0" opens E20E2AVA015, while the same field with "_1" goes to
  // the federal dialogs under its upper-case name.
  layer.ShowFieldDialog(QStringLiteral("dlgE2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGV2VA004_0"));
  layer.ShowFieldDialog(QStringLiteral("DLGE2VA004_1"));
  layer.ShowFieldDialog(QStringLiteral("dlgGHVA000_0"));
  EXPECT_EQ(opened.opened, (QStringList{"E20E2AVA015", "V20V2AVA015"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGE2VA004_1)", "OpenDialogSchedule(DLGGHVA000_0)"}));
}

}  // namespace
