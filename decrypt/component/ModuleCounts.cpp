/*
 * Holds the module's single set of counts, created on first use.
 */
#include "decrypt/component/ModuleCounts.h"

namespace importcrypto {

ModuleCounts& moduleCounts() {
  static ModuleCounts counts;
  return counts;
}

}  // namespace importcrypto
