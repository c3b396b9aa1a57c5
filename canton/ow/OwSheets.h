#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

// The Obwalden list forms on their arrays, with what they read besides handed in by the canton
// layer or a test.
namespace canton::ow {

// The associations' securities and debts list WJ: the header, the DA-2 amounts while linked,
// the securities' three column totals and the debts' six.
void KalkWJOn(core::ValueArrays& pages, const SheetInputs& in);

// A supplementary sheet (group "BT0" to "BT3"): the securities with the DA-2 amounts while
// linked, the debts, the balance-sheet items, the depreciation blocks and the share table with
// its totals over the whole series, the first sheet rounding its shares off to exactly 100.
void KalkBTOn(core::ValueArrays& pages, const SheetInputs& in);

// A sheet of form 12 (group "BL0" to "BL4"): the header, its three blocks from the property
// sheets 3n to 3n + 2 while linked, and the blocks' sums.
void KalkBLOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ow
