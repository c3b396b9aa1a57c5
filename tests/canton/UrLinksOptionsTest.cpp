// The Uri helper-dialog dispatch: the dialog keys by their case.
#include "UriFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingUri final : public canton::ur::UrCantonLayer {
 public:
  QStringList dialogs;

 protected:
  // ShowFieldDialog ends up here for a key the layer handles itself, so the list holds the name as
  // passed on: "dlgghvn049_1" arrives as "DLGGHVN049_1".
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class UrFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::UriFixture> {
 protected:
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    // The pointer is null until this runs; it refers to the installed layer without owning it.
    layer = &canton_testing::install<RecordingUri>(core::setCantonLayer);
  }
  RecordingUri* layer = nullptr;
};

TEST_F(UrFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  for (const char* key : {"DLGGHVN046_1", "dlgghvn049_1", "DlgGhVn045_2"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2"}));
  // DLGGHVN045_1 differs from a key of the first loop only in its suffix, so the field number
  // alone must not decide.
  for (const char* key : {"DLGGHVN047_1", "dlgghvn042_1", "DLGGHVN045_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  // The calls are not cleared after the first loop, so exactly four entries also show that the
  // first three keys stayed out of the federal list.
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN047_1)", "OpenDialogSchedule(DLGGHVN042_1)",
                                         "OpenDialogSchedule(DLGGHVN045_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
  EXPECT_EQ(layer->dialogs.size(), 3);
}

}  // namespace
