/*
 * Keeps one flag, initially false, that callers share by reference.
 */
#include "schedules/PrintListState.h"

namespace schedules {

bool& gPrintLanguageChanged() {
  static bool changed = false;
  return changed;
}

}  // namespace schedules
