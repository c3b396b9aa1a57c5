#pragma once

#include "canton/lu/LuCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::lu {

// What the main-return calculation hands to the rest of the program.
struct LuMainReturnResult {
  QString record;  // the hand-over record of page A (seven items)
  QString profit;  // B.VR003, signed
  QString place;   // the default place of empty place fields
};

// The calculation of the main return GH on its arrays: master data and addresses (page A),
// dates, page D, profit (page B) and capital (page C) with the figures of the hidden-equity
// and participation forms, and the hand-over record. Works on a copy and stores it at the
// end, so an error (an amount too large) leaves the arrays as they were.
LuMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const LuCalcInputs& in);

}  // namespace canton::lu
