// The options icons of the Bern fields: the main return's B.VN13, C.VN13 and B.VN14 and the
// associations' return's B.VN16 open the Bern helper dialogs; every other icon goes to the
// federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/be/BeCantonLayer.h"

#include "core/CantonServices.h"
#include "core/FederalForms.h"

namespace canton::be {

void BeCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  for (const char* helper : {"DLGGHVN013_1", "DLGGHVN013_2", "DLGGHVN014_1", "DLGVJVN016_1"}) {
    if (name == QLatin1String(helper)) {
      ShowHelperDialog(name);
      return;
    }
  }
  core::federalForms().OpenDialogSchedule(name);
}

// Stand-in until the helper dialogs are built: the overwrite confirmation.
void BeCantonLayer::ShowHelperDialog(const QString&) { core::cantonServices().ShowFrmOverwrite(); }

}  // namespace canton::be
