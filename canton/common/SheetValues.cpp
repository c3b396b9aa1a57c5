/*
 * Sums one page's row of numeric or computed values through the shared adder, whose last argument
 * chooses exact terms (true) or terms rounded to whole units first (false).
 */
#include "canton/common/SheetValues.h"

#include "core/RangeSums.h"

namespace canton {

QString SheetValues::sumN(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
}

QString SheetValues::sumR(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VR.row(page), from, to, step, false);
}

QString SheetValues::exactSumN(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, true);
}

}  // namespace canton
