#pragma once

#include "canton/ge/GeCalcInputs.h"

#include <QString>

namespace canton::ge {

// The calculation of the main return GH on its arrays: fields from the master data and the
// sub-forms' records, dates and bank account, taxable profit (page B) and capital (page C).
// Works on a copy and stores it at the end, so an error (a field too large for an amount)
// leaves the arrays as they were. Shows at most the messages of a refused declaration code
// and IBAN. Returns the main return's hand-over record.
QString KalkHauptformularOn(core::ValueArrays& mainForm, const GeCalcInputs& in, const GeTaxSteps& steps);

}  // namespace canton::ge
