// The options icons of the Obwalden fields: the main return's field 23 on page 2 opens the
// business-years dialog, the first field of the associations' securities list its schedule;
// every other icon goes to the federal dialogs.
#include "canton/ow/OwCantonLayer.h"
#include "canton/ow/OwBusinessYearDialog.h"

#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

#include <QApplication>

namespace canton::ow {

void OwCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVN023_1")) {
    DLGGJVN023_1 dialog(QApplication::activeWindow());
    dialog.exec();
    return;
  }
  if (name == QLatin1String("DLGWJVA000_0")) {
    bool first = false;
    bool second = false;
    bool third = false;
    forms::pageSchedules().OpenSchedule(QStringLiteral("WJ0WJAVN096"), first, second, third);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::ow
