#pragma once

#include "canton/ge/GeAllocationInputs.h"

namespace canton::ge {

// One sheet of annex K (EB for companies, VB for the other legal entities, by the case flag)
// on its arrays: page A allocates the main return's amount by the factors of the
// municipalities of all sheets and splits it once more with the rows 40 to 64, page B
// allocates the second base after the share taken in advance. Never marks the page changed.
// Works on a copy and stores it at the end, as the intercantonal allocation does.
AllocationResult KalkEBOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in);

// Empties the rows of an intercommunal sheet that depend on amounts not above 0: rows 40 and 50
// with their totals without an amount to allocate, per column the rows 55 and 60 without a
// row-40 amount or a second split, and page B's rows 101 to 112 without a remainder (BVR038).
void EBFelderLeeren(core::ValueArrays& pages);

}  // namespace canton::ge
