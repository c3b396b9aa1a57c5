#pragma once

#include "canton/bl/BlCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::bl {

// What the main-return calculation hands to the rest of the program.
struct BlMainReturnResult {
  QString record;  // the hand-over record of page A (sixteen items)
  BlPlaceAndDate defaults;
};

// The calculation of the main return GH on its arrays: address and identity from the master
// data, the loss offset table of page D, the sheets' results and the profit of page B (a short
// year extended to a full one), the capital of page C and the hand-over record. Works on a
// copy and stores it at the end, so an error (an amount too large) leaves the arrays as they
// were.
BlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const BlCalcInputs& in);

// The associations' return VJ on the open page's arrays, the same way; answers the default
// place and date it sets.
BlPlaceAndDate KalkFormVJOn(core::ValueArrays& pages, const BlCalcInputs& in);

}  // namespace canton::bl
