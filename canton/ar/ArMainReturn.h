#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Appenzell Ausserrhoden main return and sheets on their arrays, with what they read besides
// handed in by the canton layer or a test. An amount beyond the range is an error naming its
// field, raised before anything changes.
namespace canton::ar {

// What the main return's calculation hands to the rest of the program.
struct ArMainReturnResult {
  QString record;          // the eight-item hand-over record
  QString place;           // the default place of empty place fields (D.VA23)
  QString cantonalProfit;  // B.VN47
  QString federalProfit;   // B.VN46
};

// The main return GH: page A from the master data, the IBAN grouped when valid, the loss offset
// of eight years in both columns of page D, the profit of page B with the sources of the helper
// dialogs and the rate-determining profit, the capital of page C and the record.
ArMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// A benefits sheet AA on its page A: head from the master data, the sums of the two columns.
void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);
// A depreciation sheet AR: head, six asset rows with their closing values and rates; on the
// first sheet also page B.
void KalkFormAROn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ar
