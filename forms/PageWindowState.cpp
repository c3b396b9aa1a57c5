#include "forms/PageWindowState.h"

namespace forms {
namespace {

PageWindowState& instance() {
  static PageWindowState state;
  return state;
}

}  // namespace

PageWindowState& pageWindowState() { return instance(); }
void resetPageWindowState() { instance() = PageWindowState(); }

}  // namespace forms
