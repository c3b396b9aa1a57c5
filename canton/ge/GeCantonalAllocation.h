#pragma once

#include "canton/ge/GeAllocationInputs.h"

namespace canton::ge {

// One sheet of annex J (EA for companies, VA for the other legal entities, by the case flag)
// on its arrays: page A allocates the main return's amount by the factors of the cantons of
// all sheets, page B the second base by the chosen key after the share taken in advance.
// Works on a copy and stores it at the end; a text too large for an amount, or a factor
// schedule without definition, is an error and nothing is written.
AllocationResult KalkEAOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in);

}  // namespace canton::ge
