#pragma once

#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::gr {

// What the main-return calculation hands to the rest of the program.
struct GrMainReturnResult {
  QString record;   // the hand-over record of page A
  QString profit;   // B.VR008, the profit the participation form reads
  QString place;    // the default place of empty place fields
};

// The calculation of the main return GH on its arrays: addresses, bank account and contact
// from the master data, status code and tax office, the loss carry-forward, profit (page B)
// and capital (page C), with the figures of the holding and participation forms. Cuts the
// register number of the master data to six characters first. Works on a copy and stores it
// at the end, so an error (a field too large for an amount) leaves the arrays as they were.
GrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const GrCalcInputs& in);

}  // namespace canton::gr
