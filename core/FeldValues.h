#pragma once

#include "core/Currency.h"

#include <QString>

#include <optional>

// The open client's master-data values (gFelder) read by column as the address and name
// routines use them. A column that gFelder does not hold is an error (core::Error).
namespace core {

class Felder;

// The value as text: a text as stored, a number in its decimal text; "" for Null and for
// the kinds that no text column holds.
QString feldText(const QString& column);
// The value of a column of any set as text, the column found without regard to case; "" when
// the set lacks the column.
QString feldTextIn(const Felder& felder, const QString& column);
// The value as a number: a number, or a text holding one (blanks around it allowed);
// nothing for anything else.
std::optional<Currency> feldNumber(const QString& column);
// The value is true: a set flag, a number other than 0, or a text "True" or holding such a number.
bool feldIsTrue(const QString& column);

}  // namespace core
