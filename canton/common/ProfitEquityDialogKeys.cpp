/*
 * Routes a dialog key, whatever its case, either to the caller's own opener or to the federal
 * dialogs; exactly one of the two is asked.
 */
#include "canton/common/ProfitEquityDialogKeys.h"

#include "core/FederalForms.h"

namespace canton {

bool IsProfitEquityDialogKey(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  // The whole key must match; a longer key with the same beginning goes on to the federal dialogs.
  for (const char* key : {"DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2"})
    if (name == QLatin1String(key)) return true;
  return false;
}

void ShowProfitEquityFieldDialog(const QString& dialogName, const std::function<void(const QString&)>& open) {
  const QString name = dialogName.toUpper();
  if (IsProfitEquityDialogKey(name)) {
    open(name);
    return;
  }
  core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton
