#pragma once

#include <QString>

namespace core {

// The decimal text of a number: correctly rounded to 15 significant digits, "." as decimal
// point, "-" when negative, no thousands separators and no trailing zeros; exponent form
// below 0.0001 and from 10^15 ("1E-05", "1E+15"). 1/3 gives "0.333333333333333". Never
// follows the machine's locale. A value that is not finite is an overflow error.
QString decimalText(double value);

}  // namespace core
