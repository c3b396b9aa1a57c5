// The Appenzell Ausserrhoden helper-dialog dispatch: the dialog keys by their case.
#include "AppenzellFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

// The layer with the helper dialogs recorded instead of shown.
class RecordingAppenzell final : public canton::ar::ArCantonLayer {
 public:
  QStringList dialogs;

 protected:
  // Opens no window; the name arrives here as the dispatch passes it on, so the list also shows
  // the spelling it was turned into.
  void ShowHelperDialog(const QString& name) override { dialogs << name; }
};

class ArFieldDialogs : public canton_testing::FederalRecorderFixture<canton_testing::AppenzellFixture> {
 protected:
  void SetUp() override {
    FederalRecorderFixture::SetUp();
    // Keeps the pointer that install returns, so the tests call and inspect the very layer they
    // installed.
    layer = &canton_testing::install<RecordingAppenzell>(core::setCantonLayer);
  }
  RecordingAppenzell* layer = nullptr;
};

TEST_F(ArFieldDialogs, TheThreeKeysOpenTheirDialogsInEitherCaseAndTheOthersTheFederalOnes) {
  // A lower-case key must arrive in capitals: "dlgghvn049_1" is recorded as "DLGGHVN049_1".
  for (const char* key : {"DLGGHVN046_1", "dlgghvn049_1", "DlgGhVn045_2"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(layer->dialogs, (QStringList{"DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2"}));
  // DLGGHVN047_1 shares its prefix with the three keys above, so a dispatch that matched on the
  // prefix alone would fail here.
  for (const char* key : {"DLGGHVN047_1", "DLGABVN065_0"}) layer->ShowFieldDialog(QLatin1String(key));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN047_1)", "OpenDialogSchedule(DLGABVN065_0)"}));
}

}  // namespace
