#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

struct TaxFormResult {
  bool repartition = false;  // the intercommunal allocation is chosen
  bool changed = false;      // the open form has changed
};

// The calculation of the tax forms IB (companies, `in.kapital`) and IV (associations) on
// the open form's arrays: headers, taxable profit and capital from the main return or the
// association return's record, profit, capital and real-estate taxes, the credit, the
// cantonal and municipal centimes and the bill's total. Works on a copy and stores it at
// the end, as the main return's calculation does.
TaxFormResult KalkIBOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in,
                       const GeTaxSteps& steps);

}  // namespace canton::ge
