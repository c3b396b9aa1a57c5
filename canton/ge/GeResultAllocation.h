#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

// Pages A and B of annex M (TRL TRA, TRB) on the open form's arrays: the result split by
// sources in the two grids of page A, the table of page B, the loss offset between the six
// sources, their reductions and the result B-N234 that the main return takes over, and the
// share block of page B. Page C is computed by its own routine. Works on a copy and stores it
// at the end; a text too large for an amount is an error naming the field, nothing written.
void KalkTRKernOn(core::ValueArrays& pages, const GeCalcInputs& in);

}  // namespace canton::ge
