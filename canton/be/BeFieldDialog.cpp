// The options icons of the Bern fields: the main return's B.VN13 and C.VN13 open the
// allocation-share dialog, its B.VN14 and the associations' return's B.VN16 the business-year
// days dialog; every other icon goes to the federal dialogs, which open a federal schedule or
// the overwrite confirmation.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/AllocationShareDialog.h"
#include "canton/common/BusinessYearDaysDialog.h"
#include "core/FederalForms.h"

#include <QApplication>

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

void BeCantonLayer::ShowHelperDialog(const QString& dialogName) {
  QWidget* parent = QApplication::activeWindow();
  if (dialogName.startsWith(QLatin1String("DLGGHVN013"))) {
    DLGGJVN013_1 dialog(parent);
    dialog.exec();
    return;
  }
  DLGGJVN014_1 dialog(dialogName == QLatin1String("DLGVJVN016_1") ? kVereinZiffer14 : kZiffer14, parent);
  dialog.exec();
}

}  // namespace canton::be
