#include "canton/nw/NwReturnSteps.h"

#include "canton/common/ReaderSteps.h"
#include "canton/common/SheetCalcContext.h"
#include "federal/SharedSteps.h"

namespace canton::nw {

// Register number, PID, letter address and business year of both returns' header.
void returnHeader(Sheet& s) {
  s.a(kA, 0) = s.master("RegisterNr");
  s.a(kA, 1) = s.master("PID");
  federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("NW")), 2, -1, -1, kA);
  s.a(kB, 0) = s.master("BeginnGJahr");
  s.a(kB, 1) = s.master("EndeGJahr");
}

// A link state of a pair of amounts becomes "1" when blank and both amounts agree once trimmed
// (two empty amounts agree too).
void switchOnAgreeing(core::ValueArrays& pages, int state, int first, int second) {
  QString& flag = pages.VD(kB, state);
  if (flag.trimmed().isEmpty() && pages.VN(kB, first).trimmed() == pages.VN(kB, second).trimmed())
    flag = QStringLiteral("1");
}

void switchOnEmptyAt(core::ValueArrays& pages, int page, std::initializer_list<int> indices) {
  for (const int i : indices) SwitchOnEmpty(pages.VD, page, i, i);
}

}  // namespace canton::nw
