#pragma once

#include "canton/common/Sheet.h"

// Allegato 8, the intercantonal allocation (form SA, sheets "SA0" to "SA6"), on the open
// sheet: the totals over all sheets from the other sheets' records, the amounts and texts the
// main sheet hands to the others, the distributions by time and by quota with each remainder
// on the main sheet's first qualifying column, and the loss offset between the cantons.
namespace canton::ti {

void KalkFormSAOn(Sheet& s);

}  // namespace canton::ti
