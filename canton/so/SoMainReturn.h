#pragma once

#include "canton/so/SoCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::so {

// What the main-return calculation hands to the rest of the program.
struct SoMainReturnResult {
  QString record;        // the hand-over record of page A (six items)
  QString profit;        // B.VR001
  QString profitDBSt;    // B.VR003 when the federal column is in use, else B.VR001
  QString place;         // the default place of empty place fields
};

// The calculation of the main return GH on its arrays: identity, representative, business
// year and bank from the master data, the rate-determining profit of a short year, the loss
// years and offsets, profit and taxable profit (page B), capital (page C) and the hand-over
// record. Works on a copy and stores it at the end, so an error (an amount too large) leaves
// the arrays as they were.
SoMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SoCalcInputs& in);

}  // namespace canton::so
