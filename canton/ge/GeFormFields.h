#pragma once

#include "canton/common/FormFields.h"
#include "core/Currency.h"

#include <QString>

namespace canton::ge {

using canton::FormFields;

// Texts of amounts as the form routines write them; "" for 0 throughout.
// The number with its decimals.
QString plain(core::Currency value);
// Rounded to 0.05 with two decimals.
QString rund(core::Currency value);
// The number with its decimals, "0" for 0.
QString zeroText(core::Currency value);
// rate percent of the amount: amount x rate / 100, exact to four decimals.
core::Currency percentOf(core::Currency amount, core::Currency rate);

}  // namespace canton::ge
