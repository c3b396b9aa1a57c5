#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Glarus main return and divisional accounts on their arrays, with what they read besides
// handed in by the canton layer or a test.
namespace canton::gl {

// What the main return's calculation hands to the rest of the program.
struct GlMainReturnResult {
  QString record;         // the hand-over record of page A (eight items, the last empty)
  QString place;          // the default place of empty place fields (D.VA21)
  QString federalProfit;  // the federal taxable profit (B.VN52), which the participation form takes
};

// The main return GH on its arrays: the master data on page A (every run, whatever the links),
// the loss offset of the seven business years of page D in both columns, the profit of page B
// with the sources of the profit and business-year dialogs, the equity of page C (the taxable
// equity from C.VR6 as the run before left it), the ratios of page D and the record. An amount
// beyond the range is an error naming its field, raised before anything changes.
GlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// The divisional accounts SR on the open sheet's page A: head and place, the main return's
// profit after loss offset (in.mainForm), the 5 % and 20 % deductions and the results. Runs on
// a copy, stored at its end.
void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::gl
