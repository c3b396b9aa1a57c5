/*
 * Clears the record of page A and then stores it anew from computed values, with one item or
 * three.
 */
#include "canton/common/PageAHandOver.h"

#include "canton/common/HandOverRecord.h"

namespace canton {

using namespace handover;

void handOverComputedValue0() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0);
  storeRecords({{kA, &a}});
}

void UebergabeHauptformular() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  storeRecords({{kA, &a}});
}

}  // namespace canton
