#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::zh {

// What the main-return calculation hands to the rest of the program.
struct ZhMainReturnResult {
  QString record;         // the hand-over record of page A (nine items)
  QString netProfit;      // the federal taxable profit B.N018, for the federal participations
  QString place;          // the default place of empty place fields (D.A020)
  QString hauptErgebnis;  // the profit the participations sheet works on
};

// The calculation of the main return GH on its arrays: master data into page A, the federal
// column of page B from the state column unless B.A005 is ticked, both profit columns, the
// taxable profits from the tax allocation or the domicile supplement, the participation
// deductions, the capital of page C and the hand-over record. Amounts are checked first and
// the steps run on a copy stored at the end, so an error leaves the arrays as they were.
ZhMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::zh
