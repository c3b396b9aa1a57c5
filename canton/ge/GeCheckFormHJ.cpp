#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"

namespace canton::ge {

using namespace handover;
using namespace checks;

// The totals of the hidden-equity form against the sums of their columns.
void GeCantonLayer::CheckFormHJ() {
  loadMessages("HJ");
  setLine(amt(vn(kA, 119)) != amt(vnSum(kA, 49, 70, 7)), 0);
  setLine(amt(vn(kA, 120)) != amt(vnSum(kA, 50, 71, 7)), 1);
  setLine(amt(vn(kA, 121)) != amt(vnSum(kA, 77, 91, 7)), 2);
  setLine(amt(vn(kA, 122)) != amt(vnSum(kA, 78, 92, 7)), 3);
  setLine(false, 0, kB);
}

}  // namespace canton::ge
