/*
 * Writes the hand-over records of two sheets, clearing the old records of their pages first.
 */
#include "canton/common/SheetHandOver.h"

#include "canton/common/HandOverRecord.h"

namespace canton {

using namespace handover;

void UebergabeFormKB() {
  clearRecords({kA});
  Record a;
  // Order sets the item numbers: texts 3 and 4 become items 2 and 3, the MenuSeries defaults.
  a << vr(kA, 8) << va(kA, 3) << va(kA, 4);
  storeRecords({{kA, &a}});
}

void UebergabeFormSJ() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kA, 0) << vr(kA, 1);
  Record b;
  b << vr(kB, 0) << vr(kB, 1) << vn(kB, 20);
  storeRecords({{kA, &a}, {kB, &b}});
}

}  // namespace canton
