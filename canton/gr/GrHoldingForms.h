#pragma once

#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

namespace canton::gr {

// The calculation of the holding and domicile form HB on its arrays: page A with the real
// estate of form HJ and the sale gains of its HV sheets when the main return's holding box
// (GH:D.VA012) is ticked, page B with them when its domicile box (GH:D.VA013) is, the four
// columns of page B, their row totals and each column's share of the result. Works on a copy
// and stores it at the end.
void KalkHBOn(core::ValueArrays& form, const core::ValueArrays& mainForm, const GrCalcInputs& in);

// The auxiliary form GO for bodies of cantonal private law: the amounts of the real-estate,
// securities and debts forms (the HV sheets H00 to H09 only) and the totals of both pages.
void KalkGOOn(core::ValueArrays& form, const GrCalcInputs& in);

}  // namespace canton::gr
