/*
 * Runs a calculation and then refreshes the open page, turning a core::Error from either step into
 * a message box. Exceptions of other types still reach the caller.
 */
#include "canton/common/CalculationShowingErrors.h"

#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "platform/Dialogs.h"

namespace canton {

void calculateShowingErrors(const std::function<void(const QString&)>& kalk, bool drawOnlyFields, bool refresh,
                            bool noRedraw, const QString& formCode, AfterError afterError) {
  const QString code = formCode.isEmpty() ? core::gTaxForm().Name : formCode;
  bool failed = false;
  try {
    kalk(code);
  } catch (const core::Error& error) {
    failed = true;
    platform::dialogs().systemBox(error.description(), QString());
  }
  // With noRedraw set, a failed calculation still redraws under RedrawAnyway, while a successful
  // one does not.
  const bool skip = noRedraw && (!failed || afterError == AfterError::KeepNoRedraw);
  // Form styles from 2 upwards are not refreshed, even after an error.
  if (skip || core::gTaxForm().FormStyle >= 2) return;
  try {
    core::cantonServices().RefreshOpenPage(refresh, drawOnlyFields);
  } catch (const core::Error& error) {
    platform::dialogs().systemBox(error.description(), QString());
  }
}

}  // namespace canton
