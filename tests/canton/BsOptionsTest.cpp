// The Basel-Stadt options icons: the dialogs they open.
#include "ProgramYearFixture.h"
#include "OptionsFixture.h"

#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingSchedules;

using BsOptions = canton_testing::OptionsFixture<canton_testing::BaselFixture>;

// The three icons of the associations' securities list open its schedule, in any case of the
// name; every other name goes to the federal dialogs in upper case.
TEST_F(BsOptions, TheSecuritiesIconsOpenTheScheduleAndOtherIconsTheFederalDialogs) {
  auto& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  for (const char* name : {"dlgvvvn048_0", "DLGVVVA007_0", "DlgVvVa000_1", "dlgvvvn048_1", "DLGGHVN025_1", "dlgzivA017_0"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, (QStringList{"VV0VVBVD005 000", "VV0VVBVD005 000", "VV0VVBVD005 000"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGVVVN048_1)", "OpenDialogSchedule(DLGGHVN025_1)",
                                         "OpenDialogSchedule(DLGZIVA017_0)"}));
}

}  // namespace
