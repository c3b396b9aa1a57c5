#include "core/Drucker.h"

namespace core {

Drucker& gDrucker() {
  static Drucker drucker;
  return drucker;
}

void resetDrucker() { gDrucker() = Drucker{}; }

}  // namespace core
