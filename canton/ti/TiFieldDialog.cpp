// The options icons of the Ticino fields that open something of the build's own: the profit
// allocation of Modulo A and Modulo B and, on Allegato 1, the schedule of the third block of
// securities. Every other icon goes, upper-cased, to the federal dialogs, which open a federal
// schedule or the overwrite confirmation.
#include "canton/ti/TiCantonLayer.h"

#include "canton/ti/TiProfitAllocationDialog.h"
#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

#include <QApplication>

namespace canton::ti {

void TiCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN038_2") || name == QLatin1String("DLGGMVN038_2")) {
    ShowProfitAllocationDialog(name);
    return;
  }
  if (name == QLatin1String("DLGWJVA017_0")) {
    bool first = false;
    bool second = false;
    bool third = false;
    forms::pageSchedules().OpenSchedule(QStringLiteral("WJVWJAVN072"), first, second, third);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

void TiCantonLayer::ShowProfitAllocationDialog(const QString&) {
  DLGGJVN038_2 dialog(QApplication::activeWindow());
  dialog.exec();
}

}  // namespace canton::ti
