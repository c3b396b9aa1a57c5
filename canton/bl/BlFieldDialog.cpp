// The options icons of the Basel-Landschaft fields: the first field of EB 02 and of EB 02.1
// opens the form's schedule; every other icon goes to the federal dialogs, which open a
// federal schedule or the overwrite confirmation.
#include "canton/bl/BlCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

namespace canton::bl {

void BlCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  QString schedule;
  if (name == QLatin1String("DLGE2VA004_0")) schedule = QStringLiteral("E20E2AVA015");
  else if (name == QLatin1String("DLGV2VA004_0")) schedule = QStringLiteral("V20V2AVA015");
  if (schedule.isEmpty()) {
    core::federalForms().OpenDialogSchedule(name);
    return;
  }
  bool first = false;
  bool second = false;
  bool third = false;
  forms::pageSchedules().OpenSchedule(schedule, first, second, third);
}

}  // namespace canton::bl
