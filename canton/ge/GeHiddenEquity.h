#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

// The calculation of the hidden-equity annex HJ on the open form's arrays: admitted debt of
// each class of assets, the hidden equity and the interest that belongs to it, from the
// annexes' records, the main return's page C and the business year. Works on a copy and
// stores it at the end, as the main return's calculation does.
void KalkHJOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeCalcInputs& in);

}  // namespace canton::ge
