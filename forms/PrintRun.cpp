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

}  // namespace forms
