#pragma once

#include "canton/bs/BsSheet.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::bs {

// The return of associations and foundations VJ on its arrays: master data into page A, the
// state and federal columns of page B with the donations, the losses of earlier years, the
// tax-free amount and the federal threshold, the annualised profit, and the capital of page C
// with the takeovers of the securities, real-estate and minimum-tax sheets. Amounts are checked
// first and the steps run on a copy stored at the end; then the ten address lines of page A
// go into the main return's arrays in memory.
void KalkFormVJOn(core::ValueArrays& form, const BsInputs& in);

}  // namespace canton::bs
