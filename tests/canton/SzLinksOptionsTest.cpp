// The Schwyz helper dialog: its key.
#include "SchwyzFixture.h"
#include "LinkTableFixture.h"
#include "Recorders.h"
#include "canton/common/BusinessYearDaysDialog.h"
#include "tests/shell/ModalScript.h"

#include "core/CantonServices.h"
#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using SzLinksOptions = canton_testing::LinkTableFixture<canton_testing::SchwyzFixture>;

// The main return's dialog key, in any case, opens its helper dialog; every other key reaches
// the federal dialogs in upper case.
TEST_F(SzLinksOptions, TheHelperDialogKey) {
  auto& services = canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
  QStringList titles;
  {
    shell_tests::ModalScript script;
    for (int i = 0; i < 2; ++i)
      script.then<canton::DLGGJVN014_1>([&titles](canton::DLGGJVN014_1& dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
      });
    for (const char* key : {"DLGGHVN049_1", "dlgghvn049_1"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  }
  EXPECT_EQ(titles, (QStringList{"Satzbestimmender Reingewinn bzw. Verlust", "Satzbestimmender Reingewinn bzw. Verlust"}));
  EXPECT_TRUE(services.calls.isEmpty());
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"dlgghvn050_1", "DLGGHVN049_0", "DLGWJVN061_0"}) core::cantonLayer().ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN050_1)", "OpenDialogSchedule(DLGGHVN049_0)",
                                         "OpenDialogSchedule(DLGWJVN061_0)"}));
}

}  // namespace
