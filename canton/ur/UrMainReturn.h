#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The Uri main return on its arrays, with what it reads besides handed in by the canton layer
// or a test.
namespace canton::ur {

// What the main return's calculation hands to the rest of the program.
struct UrMainReturnResult {
  QString record;         // the hand-over record of page A (eight items)
  QString place;          // the default place of empty place fields (D.VA23)
  QString profit;         // the cantonal taxable profit (B.VN47)
  QString federalProfit;  // the federal taxable profit (B.VN46)
};

// The main return GH on its arrays: the head, address, representative and "Betrifft" block from
// the master data (a blank PID takes the register number, handed to `pid`, which the layer keeps
// in the master data), the loss table of page D, the profit pairs of page B with the results of
// the profit, business-year and participation links, the equity of page C and the hand-over
// record. An amount beyond the range is an error naming its field, raised before anything
// changes.
UrMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in,
                                       const std::function<void(const QString&)>& pid);

}  // namespace canton::ur
