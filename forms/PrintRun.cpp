#include "forms/PrintRun.h"

#include "platform/CupsPrinter.h"
#include "platform/Printer.h"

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

void resetRunNotices() {
  instance().namedMissingPictures.clear();
  instance().stateFailureShown = false;
}

void KeepMaxCurrentY(double bottomMillimetres) {
  if (bottomMillimetres == 0) bottomMillimetres = platform::currentPrinter().CurrentY;
  if (bottomMillimetres > instance().gMaxCurrentY) instance().gMaxCurrentY = bottomMillimetres;
}

}  // namespace forms
