// The options icons of the Basel-Stadt fields: the three fields of the associations'
// securities list open its schedule; every other icon goes to the federal dialogs, which open
// a federal schedule or the overwrite confirmation.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

namespace canton::bs {

void BsCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (IsOneOf(name, {"DLGVVVA000_1", "DLGVVVA007_0", "DLGVVVN048_0"})) {
    bool single = false;
    bool keepPage = false;
    bool sheet = false;
    forms::pageSchedules().OpenSchedule(QStringLiteral("VV0VVBVD005"), single, keepPage, sheet);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::bs
