#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>

// The Neuchâtel form routines on their arrays, with what they read besides handed in by the
// canton layer or a test. Each works on a copy of the arrays and stores it at its end, so that an
// amount beyond the range (an error naming its field) leaves the form as it was.
namespace canton::ne {

// What the main return's calculation hands to the rest of the program.
struct NeMainReturnResult {
  QString record;        // the hand-over record of page A (seven items, the first empty)
  QString place;         // the default place of empty place fields (D.VA10)
  QString profit;        // the taxable profit of the canton column (B.VR4)
  QString secondProfit;  // the taxable profit of the federal column (B.VR8)
};

// The main return GH: page A from the master data, the loss table of page D in two columns, the
// profit of page B in both columns with the 360-day conversion, the participation deduction of
// form AB, the capital of page C and the hand-over record.
NeMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in);

// The association return VJ; returns the default place (D.VA16).
QString KalkFormVJOn(core::ValueArrays& arrays, const SheetInputs& in);
// The supplementary information AR.
void KalkFormAROn(core::ValueArrays& arrays, const SheetInputs& in);
// The hidden equity CP with its debt-financing rates and interest.
void KalkFormCPOn(core::ValueArrays& arrays, const SheetInputs& in);

// The average profit-tax rate of an association as a fraction, by the program year.
double SteuersatzVerein(core::Currency amount, std::int16_t year);

}  // namespace canton::ne
