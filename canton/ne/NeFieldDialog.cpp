// The helper dialogs of the Neuchâtel main return: the profit and capital fields open the two
// dialogs (the names compared in upper case); every other name goes to the federal dialogs,
// which open a federal schedule or the overwrite confirmation.
#include "canton/ne/NeCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::ne {

NeCantonLayer::NeCantonLayer() : helperDialogs_(std::make_unique<NeHelperDialogs>()) {}

void NeCantonLayer::setHelperDialogs(std::unique_ptr<NeHelperDialogs> dialogs) { helperDialogs_ = std::move(dialogs); }

void NeCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVR003_1") || name == QLatin1String("DLGGJVN029_2")) helperDialogs_->ShowDLGGJVR003_1();
  else if (name == QLatin1String("DLGGHVR004_1") || name == QLatin1String("DLGGJVR008_1")) helperDialogs_->ShowDLGGJVR004_1();
  else core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::ne
