// The option icons of the Glarus fields: GHB.N049, GHB.N050 and GHC.N011 open the helper
// dialogs of the main return; every other icon, also another one of the main return, goes to
// the federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/gl/GlCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"

namespace canton::gl {

void GlCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  for (const char* key : {"DLGGHVN049_1", "DLGGHVN050_1", "DLGGHVN011_2"}) {
    if (name == QLatin1String(key)) {
      ShowHelperDialog(name);
      return;
    }
  }
  core::federalForms().OpenDialogSchedule(name);
}

// Stand-in until the helper dialogs are built: the overwrite confirmation.
void GlCantonLayer::ShowHelperDialog(const QString&) { core::cantonServices().ShowFrmOverwrite(); }

}  // namespace canton::gl
