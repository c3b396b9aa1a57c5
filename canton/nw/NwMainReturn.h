#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Nidwalden main return on its arrays, with what it reads besides handed in by the canton
// layer or a test.
namespace canton::nw {

// What the main return's calculation hands to the rest of the program.
struct NwMainReturnResult {
  QString record;         // the hand-over record of page A (5 items)
  QString stateProfit;    // the left profit column's result (GHB.R003)
  QString federalProfit;  // the right profit column's result (GHB.R008)
  QString place;          // the default place of empty place fields (GHD.A009)
};

// The main return GH: the head of page A from the master data, the loss offset of page D in
// its two columns, the profit of page B in the state (left) and federal (right) column with
// the participation deduction, the capital of page C and the record. Runs on a copy, stored
// at its end; an amount beyond the range is an error naming its field, and the arrays stay as
// they were.
NwMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::nw
