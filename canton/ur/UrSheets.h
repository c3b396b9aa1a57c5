#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Uri sheet routines, each on the open sheet's arrays with what it reads besides handed in
// by the canton layer or a test. An amount beyond the range is an error naming its field, raised
// before anything changes.
namespace canton::ur {

// The taxable profits of the main return that the first participation sheet takes over.
struct UrProfits {
  QString cantonal;  // B.VN47
  QString federal;   // B.VN46
};

// The depreciation sheet AA: head, seven asset rows with their closing values.
void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in);
// The allocation sheet AS: head, the row and column totals of its two blocks.
void KalkFormASOn(core::ValueArrays& pages, const SheetInputs& in);
// A participation sheet AB: the shares, quotas and yields of its five rows, the book values over
// all sheets; on the first sheet the totals of all sheets and the deductions relative to the
// main return's profits.
void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, const UrProfits& profits);
// The proof of acquisition costs NG: the closing values and running sums of its five columns.
void KalkFormNGOn(core::ValueArrays& pages, const SheetInputs& in);
// The divisional accounts SR: the divisions' results and shares, the four columns of page B.
void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in);
// The reference year BJ: head, business year, representative and its two totals.
void KalkFormBJOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ur
