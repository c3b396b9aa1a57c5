/*
 * Collects three computed values per page into two local records and stores both in one call.
 */
#include "canton/common/TwoPageHandOver.h"

#include "canton/common/HandOverRecord.h"

namespace canton {

using namespace handover;

void handOverComputedValues0To2OfPagesAB() {
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  Record b;
  b << vr(kB, 0) << vr(kB, 1) << vr(kB, 2);
  storeRecords({{kA, &a}, {kB, &b}});
}

}  // namespace canton
