// The options icons of the Solothurn fields: the two profit fields of the main form open their
// helper dialogs; every other icon goes to the federal dialogs, which open a federal schedule
// or the overwrite confirmation.
#include "canton/so/SoCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"

namespace canton::so {

void SoCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN013_1") || name == QLatin1String("DLGGHVN024_1")) {
    ShowProfitSourceDialog(name);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

void SoCantonLayer::ShowProfitSourceDialog(const QString&) { core::cantonServices().ShowFrmOverwrite(); }

}  // namespace canton::so
