/*
 * Holds the single PageGlobals object; a reset assigns defaults into it, so references stay valid.
 */
#include "forms/PageGlobals.h"

namespace forms {
namespace {

PageGlobals& instance() {
  static PageGlobals globals;
  return globals;
}

}  // namespace

PageGlobals& pageGlobals() { return instance(); }

void resetPageGlobals() { instance() = PageGlobals(); }

}  // namespace forms
