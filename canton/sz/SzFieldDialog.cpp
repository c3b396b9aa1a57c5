// The option icons of the Schwyz fields: GHB.N049 opens the main return's helper dialog, every
// other icon goes to the federal dialogs, which open a federal schedule or the overwrite
// confirmation.
#include "canton/sz/SzCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"

namespace canton::sz {

void SzCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN049_1")) {
    ShowHelperDialog(name);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

void SzCantonLayer::ShowHelperDialog(const QString&) { core::cantonServices().ShowFrmOverwrite(); }

}  // namespace canton::sz
