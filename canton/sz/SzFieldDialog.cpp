// The option icons of the Schwyz fields: GHB.N049 opens the main return's helper dialog
// "Satzbestimmender Reingewinn bzw. Verlust", every other icon goes to the federal dialogs,
// which open a federal schedule or the overwrite confirmation.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/BusinessYearDaysDialog.h"
#include "core/FederalForms.h"

#include <QApplication>

namespace canton::sz {

void SzCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN049_1")) {
    ShowHelperDialog();
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

void SzCantonLayer::ShowHelperDialog() {
  DLGGJVN014_1 dialog(kWorkingDays49, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace canton::sz
