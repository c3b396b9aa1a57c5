#include "forms/PrintRun.h"

#include "platform/CupsPrinter.h"

namespace forms {
namespace {

PrintRun& instance() {
  static PrintRun run;
  return run;
}

}  // namespace

PrintRun& printRun() { return instance(); }

void resetPrintRun() {
  instance() = PrintRun();
  // A new run tells again of a paper bin a printer lacks.
  platform::resetMissingBinNotices();
}

void KeepMaxCurrentY(double bottomMillimetres) {
  if (bottomMillimetres > instance().gMaxCurrentY) instance().gMaxCurrentY = bottomMillimetres;
}

}  // namespace forms
