#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Jura declaration of capital companies on its arrays, with what it reads besides handed in
// by the canton layer or a test.
namespace canton::ju {

// What the main return's calculation hands to the rest of the program.
struct JuMainReturnResult {
  QString record;  // the hand-over record of page A (seven items)
  QString place;   // the default place of empty place fields (D.VA22)
  QString profit;        // the profit the federal forms take (B.VR6)
  QString secondProfit;  // the profit of the second column (B.VR7)
};

// The main return GH on its arrays: the master data of page A, the date defaults, the sums and
// differences of page D, the links of pages B and C, form 117's share of the capital, the loss
// carry-forward of page C in two columns, the totals of pages B and C and the hand-over record.
// An amount beyond the range is an error naming its field, raised before anything changes.
JuMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// A date entry written "dd.mm.yyyy" without a message; an entry that is no date becomes empty.
QString quietDate(QString entry);

}  // namespace canton::ju
