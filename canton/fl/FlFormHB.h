#pragma once

#include "canton/fl/FlMainReturn.h"
#include "core/ValueArrays.h"

// The modified equity HB: movements and balances averaged over the business year by quarter,
// half-year or year, and the 6 % and 4 % results that the data-capture form and the main
// return take over.
namespace canton::fl {

// Runs the calculation on a copy of the form's arrays and stores the copy at the end; reads
// the hand-over records through `in.item`. The header is written by the caller.
void KalkFormHBOn(core::ValueArrays& form, const FlCalcInputs& in);

// The calculation on the open form: the header, then the routine.
void KalkFormHB();

}  // namespace canton::fl
