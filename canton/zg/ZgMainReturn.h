#pragma once

#include "canton/zg/ZgCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::zg {

// What the main return's calculation hands to the rest of the program.
struct ZgMainReturnResult {
  QString record;       // the hand-over record of page A (eleven items)
  QString place;        // the default place of empty place fields (GHD A024)
  QString profitKanton; // the taxable profit of the canton (GHB N048)
  QString profitBund;   // the taxable profit of the federal tax (GHB R006)
  int gradSt = 0;       // the kind of taxation: 0 ordinary, 1 holding, 2 mixed, 3 domicile
};

// The calculation of the main return GH on its arrays: the kind of taxation and its code,
// page A from the master data and the representative, the two loss chains of page D, the
// profit columns of page B with the results of form BL, the capital of page C and the
// hand-over record with the rate-determining profit on a year of 360 days. An amount beyond the
// range is an error naming its field, raised before anything changes.
ZgMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const ZgCalcInputs& in);

// The representative's address line: street, ", ", postcode, " ", place; without any comma
// when the street is blank.
QString representativeAddress(const ZgCalcInputs& in);

}  // namespace canton::zg
