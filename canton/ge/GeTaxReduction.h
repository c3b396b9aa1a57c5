#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

// Page C of the Geneva tax simulation (IBS IBC, IBS IVC) on the open form's arrays: the base
// taxes on profit and capital, the cantonal centimes, the communal part of the seat
// municipality (or, with the intercommunal allocation, the totals of page D) and the
// totals. Reads page A and the main return (the associations' return for others).
void KalkIBCOn(core::ValueArrays& pages, core::ValueArrays& mainForm, const GeCalcInputs& in, bool repartition);

// Whether the return chose the intercommunal allocation: main-form AVA024 for a company,
// the associations' return (VES/A item 3) for others.
bool repartitionChosen(core::ValueArrays& mainForm, const GeCalcInputs& in);

}  // namespace canton::ge
