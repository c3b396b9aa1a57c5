#pragma once

#include "core/ValueArrays.h"

// The full collective-investment form HI of the Liechtenstein build: up to three funds with
// their breakdown on page A; page B derives each fund's result, averages two of its balances
// over the year and totals everything across the funds.
namespace canton::fl {

// Runs pages A and B on a copy of the form's arrays and stores the copy at the end.
void KalkFormHIOn(core::ValueArrays& pages);

}  // namespace canton::fl
