#include "forms/PrintRun.h"

namespace forms {
namespace {

PrintRun& instance() {
  static PrintRun run;
  return run;
}

}  // namespace

PrintRun& printRun() { return instance(); }

void resetPrintRun() { instance() = PrintRun(); }

void KeepMaxCurrentY(double bottomMillimetres) {
  if (bottomMillimetres > instance().gMaxCurrentY) instance().gMaxCurrentY = bottomMillimetres;
}

}  // namespace forms
