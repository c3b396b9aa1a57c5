#pragma once

#include "core/ValueArrays.h"
#include "federal/CalcContext.h"

// The intercantonal tax allocation: days, quotas and shares of up to 28 cantons on the sheets
// SS0 … SS6, totals over all sheets from the other sheets' saved records; SS0 closes every
// quota at 100 and every amount at its total.
namespace federal {

void CalcAllocationSheet(core::ValueArrays& sheet, const core::ValueArrays& mainForm, const CalcContext& context);

}  // namespace federal
