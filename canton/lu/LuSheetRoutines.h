#pragma once

#include "canton/lu/LuSheetInputs.h"
#include "core/ValueArrays.h"

// The calculations of the Lucerne forms other than the main return, each on the arrays of its
// open form. Each works on a copy and stores it at its end, so an error (an amount too large)
// leaves the arrays as they were.
namespace canton::lu {

// The return of associations and foundations (VJS) and of corporations of public law (KGS):
// header, dates, profit, capital, page D and the sign fields.
LuSheetResult KalkVJOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkKGOn(core::ValueArrays& form, const LuSheetInputs& in);
// The partnership questionnaire (KLS): result, partners' shares, equity and ratios.
LuSheetResult KalkKLOn(core::ValueArrays& form, const LuSheetInputs& in);
// Participations (ABA and its supplements AB1 to AB3), hidden equity (BVA) and the domicile
// company (DVA).
LuSheetResult KalkABOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkBVOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkDVOn(core::ValueArrays& form, const LuSheetInputs& in);
// The depreciation sheets (A00 to A09), the allocation sheets (S00 to S09), form 12a, DA-2
// and DA-3.
LuSheetResult KalkAAOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkASOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkBLOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkD2On(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkD3On(core::ValueArrays& form, const LuSheetInputs& in);
// The supplement for cooperatives, the data sheet and form B1.
LuSheetResult KalkB6On(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkBCOn(core::ValueArrays& form, const LuSheetInputs& in);
LuSheetResult KalkB1On(core::ValueArrays& form, const LuSheetInputs& in);

}  // namespace canton::lu
