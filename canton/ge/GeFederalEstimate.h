#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

// Page A of the federal tax estimate (IFS IFA, IFS VIA) on the open form's arrays: the
// figures taken from the main return (from the associations' return), the taxable profit
// down to the hundred, the tax at the federal rate and its reduction. A loss owes no tax.
// Works on a copy and stores it at the end.
void KalkIFOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in);

}  // namespace canton::ge
