/*
 * Keeps the page window's shared values in one static object; a reset assigns defaults in place,
 * so references already taken stay valid.
 */
#include "forms/PageWindowState.h"

#include "core/Assistenten.h"

namespace forms {
namespace {

PageWindowState& instance() {
  static PageWindowState state;
  return state;
}

}  // namespace

PageWindowState& pageWindowState() { return instance(); }
void resetPageWindowState() { instance() = PageWindowState(); }

bool PageMayYield() { return !instance().gScheduleRecalc && !core::assistentState().gStepReload; }

}  // namespace forms
