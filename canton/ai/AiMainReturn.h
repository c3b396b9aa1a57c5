#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Appenzell Innerrhoden main return on its arrays, with what it reads besides handed in by
// the canton layer or a test.
namespace canton::ai {

// What the main return's calculation hands to the rest of the program.
struct AiMainReturnResult {
  QString record;          // the eight-item hand-over record of page A
  QString place;           // the default place of empty place fields (D.VA023)
  QString cantonalProfit;  // B.VN047
  QString federalProfit;   // B.VN046
};

// The main return GH: page A from the master data with the representative's block, the loss
// offset of eight years in both columns of page D, the profit of page B with the helper
// dialogs' sources and the profit over 360 days, the capital of page C and the record. Runs on
// a copy, stored at its end; an amount beyond the range is an error naming its field, and the
// arrays stay as they were.
AiMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

}  // namespace canton::ai
