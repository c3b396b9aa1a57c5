/*
 * Keeps one shared RunState; a reset overwrites it in place, so held references stay valid.
 */
#include "core/Globals.h"

namespace core {

RunState& runState() {
  static RunState state;
  return state;
}

void resetRunState() { runState() = RunState{}; }

}  // namespace core
