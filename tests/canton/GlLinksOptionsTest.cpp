// The Glarus helper-dialog dispatch: the dialog keys by their case.
#include "GlarusFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingGlarus final : public canton::gl::GlCantonLayer {
 public:
  QStringList dialogs;

 protected:
  // Takes the place of opening a dialog, so a test reads the requested names from the list and no
  // modal window has to be closed.
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class GlFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::GlarusFixture> {
 protected:
  // The base SetUp comes first; the recording layer is then installed for the program, and the
  // pointer lets the tests call the very instance that does the recording.
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    layer = &canton_testing::install<RecordingGlarus>(core::setCantonLayer);
  }
  RecordingGlarus* layer = nullptr;
};

TEST_F(GlFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  for (const char* key : {"DLGGHVN049_1", "dlgghvn049_1", "DlgGhVn050_1", "DLGGHVN011_2"}) layer->ShowFieldDialog(QLatin1String(key));
  // Names arrive in upper case however the key was written: DlgGhVn050_1 is recorded as
  // DLGGHVN050_1.
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN049_1", "DLGGHVN049_1", "DLGGHVN050_1", "DLGGHVN011_2"}));
  // DLGGHVN011_1 differs from a Glarus key in its last digit alone, so the whole key decides.
  for (const char* key : {"DLGGHVN046_1", "dlgghvn045_2", "DLGGHVN011_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN046_1)", "OpenDialogSchedule(DLGGHVN045_2)",
                                         "OpenDialogSchedule(DLGGHVN011_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
  EXPECT_EQ(layer->dialogs.size(), 4);
}

}  // namespace
