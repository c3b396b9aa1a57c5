/*
 * Holds the open page's print flags in one static object, reset in place.
 */
#include "forms/PrintFlags.h"

namespace forms {
namespace {

PrintFlags& instance() {
  static PrintFlags flags;
  return flags;
}

}  // namespace

PrintFlags& printFlags() { return instance(); }

void resetPrintFlags() { instance() = PrintFlags(); }

}  // namespace forms
