#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Valais main return GH on its arrays, with what it reads besides (master data, the
// intercantonal sheet's record) handed in by the canton layer or a test. An amount beyond the
// range is an error naming its field, raised before anything changes.
namespace canton::vs {

// What the main return's calculation hands to the rest of the program.
struct VsMainReturnResult {
  QString record;         // the six-item hand-over record
  QString federalProfit;  // B.VN023, read by the federal forms
  QString profit;         // B.VN025, the rate-determining profit
  QString place;          // the default place of empty place fields (D.VA008)
};

// The header, contact and bank data from the master data, the equity and seven-year loss
// offset of page D in two columns, the profit of page B, the capital of page C with the Valais
// shares of the intercantonal sheet, and the record.
VsMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::vs
