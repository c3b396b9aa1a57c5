// The Zurich options icons: the dialogs they open.
#include "OptionsFixture.h"
#include "ProgramYearFixture.h"

#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingSchedules;

using ZhOptions = canton_testing::OptionsFixture<canton_testing::ZurichFixture>;

// The first field of page 2 of each tax-credit form opens its schedule, DA-3's with the single
// "&OK" button, in any case of the name; every other name goes to the federal dialogs in upper
// case.
TEST_F(ZhOptions, TheTaxCreditIconsOpenTheirSchedulesAndOtherIconsTheFederalDialogs) {
  auto& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  for (const char* name : {"DLGD2VA000_1", "dlgd3va000_1", "dlgd2va000_0", "DLGGHVN007_1", "dlgbeVN063_0"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, (QStringList{"DA2D2BVN170 000", "D3AD3BVN072 100"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGD2VA000_0)", "OpenDialogSchedule(DLGGHVN007_1)",
                                         "OpenDialogSchedule(DLGBEVN063_0)"}));
}

}  // namespace
