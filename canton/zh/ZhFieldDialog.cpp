// The options icons of the Zurich fields: the first field of page 2 of each tax-credit form
// opens the form's schedule, DA-3's with a single "&OK" button; every other icon goes to the
// federal dialogs, which open a federal schedule or the overwrite confirmation.
#include "canton/zh/ZhCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

namespace canton::zh {

void ZhCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  const bool da2 = name == QLatin1String("DLGD2VA000_1");
  if (da2 || name == QLatin1String("DLGD3VA000_1")) {
    bool single = !da2;
    bool keepPage = false;
    bool sheet = false;
    forms::pageSchedules().OpenSchedule(da2 ? QStringLiteral("DA2D2BVN170") : QStringLiteral("D3AD3BVN072"), single, keepPage,
                                        sheet);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::zh
