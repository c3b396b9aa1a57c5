#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

// The Valais form routines besides the main return, on the open form's arrays, with what they
// read besides handed in by the canton layer or a test. An amount beyond the range is an error
// naming its field, raised before anything changes.
namespace canton::vs {

// The association return VJ: header, contact and bank from the master data, the loss offset of
// page D in two columns, the profit of page B and the capital of page C with the Valais shares
// of the intercantonal sheet.
void KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in);

// Form A1: nine asset lines with closing value, depreciation rate and net value, the
// differences below them, and the row totals of page 2.
void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);

// The intercommunal sheet IS and the intercantonal sheet SA (in.formCode): the capital and
// the profit to allocate from the main return (a company) or the association return's record,
// the three quotas of the four columns, the capital and profit split with the advance share
// of column 0, and the allocation of a column's loss to the columns with a profit. The first
// column that takes part gets the remainder, so quotas add up to 100 and shares to the total.
void KalkAllocationOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::vs
