#pragma once

#include "canton/gr/GrCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

namespace canton::gr {

// The calculation of the association return VE on the form's arrays: status code, tax office,
// addresses, bank account, contact and loss carry-forward as on the main return, the profit
// of page B (with the figures of the holding form when page D asks for them) and the capital
// of page C less the fixed 43'300. A corporation takes its amounts from form GO, every other
// association from the securities and real-estate forms. Works on a copy and stores it at the
// end; answers the default place of empty place fields (D.VA039).
QString KalkVEOn(core::ValueArrays& form, const GrCalcInputs& in, bool corporation);

// The calculation of the returns of a seat outside the canton (G3, GJ): tax office, address,
// bank account and contact, the business year (an unreadable date is cleared) and the heading
// of page B. Works on a copy and stores it at the end.
void KalkG3On(core::ValueArrays& form, const GrCalcInputs& in);

}  // namespace canton::gr
