/*
 * Holds the one set of hooks through which the client layer reaches the windows above it, and
 * supplies a fallback where none is installed. ClearAll, AddFederalForms and Pau_se test their
 * hook at each call, so hooks can be installed or replaced at run time. Browser and page window
 * are created on first use and then kept in the hooks.
 */
#include "clients/ReturnHooks.h"

#include "clients/ReturnLock.h"

#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/ScheduleHooks.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QThread>

namespace clients {

std::int32_t& gHighestClientNo() {
  static std::int32_t number = 0;
  return number;
}

void PageWindow::LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t pageIndex,
                                     bool flag) {
  core::ValueArray& hidden = core::valueArrays(isGH).VD;
  // An index pair outside the array changes nothing. Otherwise "1" with bit 4 becomes "5".
  if (!hidden.contains(pageIndex, selVD)) return;
  QString& value = hidden(pageIndex, selVD);
  if (value.trimmed().isEmpty()) return;
  // The link state stored there ("1" linked) decides the bit; the flag forces it on.
  const int number = value.trimmed().toInt();
  value = QString::number(flag || number == 1 ? (number | bit) : (number & ~bit));
}

ReturnHooks& returnHooks() {
  static ReturnHooks hooks;
  return hooks;
}

// Drops the shared pointers as well, so references from browser() or pageWindow() must not be kept
// across this call.
void resetReturnHooks() {
  returnHooks() = ReturnHooks{};
  gHighestClientNo() = 0;
}

// The flag has no effect here; only an installed hook can use it.
void ClearReturn(bool) {
  unlockReturn();
  core::CloseFormRecordsets();
  core::gFragenRs().reset();
  ReturnContext& context = returnContext();
  context.gOpenReturnId.clear();
  core::resetValueStore();
  core::gUebergabeForms() = core::TaxForms{};
  core::scheduleHooks().ResetReturnContents();
}

void ClearAll(bool keepMenu) {
  if (returnHooks().ClearAll)
    returnHooks().ClearAll(keepMenu);
  else
    ClearReturn(keepMenu);
}

void AddFederalForms(std::int16_t mode) {
  if (returnHooks().AddFederalForms) returnHooks().AddFederalForms(mode);
}

void Pau_se() {
  if (returnHooks().pause) {
    returnHooks().pause();
    return;
  }
  // Blocks the calling thread.
  QThread::msleep(1000);
}

Browser& browser() {
  if (!returnHooks().browser) returnHooks().browser = std::make_shared<RecordingBrowser>();
  return *returnHooks().browser;
}

PageWindow& pageWindow() {
  if (!returnHooks().pageWindow) returnHooks().pageWindow = std::make_shared<PageWindow>();
  return *returnHooks().pageWindow;
}

}  // namespace clients
