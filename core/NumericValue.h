#pragma once

#include "core/Currency.h"

#include <QString>
#include <QStringView>

#include <optional>

// The numeric value of a text: the number the text begins with. Blanks, tabs and line feeds
// anywhere in the text are skipped; then an optional sign, digits, one decimal point "." and
// an optional exponent ("E" or "D", an optional sign and digits) are read up to the first
// character that does not fit; "&H" with hexadecimal and "&O" with octal digits are whole
// numbers. A text that does not start with a number is 0; the comma and the apostrophe end
// a number ("1'234" is 1, "1,5" is 1).
namespace core {

// The numeric value as a 64-bit float, correctly rounded. Beyond the float's range it is an
// overflow error.
double numericValue(const QString& text);

// The numeric value read exactly from its digits as an amount, rounded to four decimals
// half to even; no binary floating point on the way. Beyond the amount's range it is an
// overflow error.
Currency amountOf(const QString& text);

// True when the text, without blanks, tabs and line feeds at both ends, is exactly one
// number of that grammar (none inside); "" is not numeric.
bool isNumeric(const QString& text);

// The amount of a text that is exactly one number (isNumeric), read as amountOf reads it;
// nothing for any other text.
std::optional<Currency> numericAmount(QStringView text);

}  // namespace core
