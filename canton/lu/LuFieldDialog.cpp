// The options icons of the Lucerne pages: the three program-filled DA-3 fields open the DA-3
// schedule in its reduced mode; every other icon opens the federal helper of its name.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

namespace canton::lu {

void LuCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (IsOneOf(name, {"DLGD3VA022_0", "DLGD3VN020_0", "DLGD3VA000_1"})) {
    bool reduced = true;
    bool second = false;
    bool third = false;
    forms::pageSchedules().OpenSchedule(QStringLiteral("D3LD3BVN125"), reduced, second, third);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::lu
