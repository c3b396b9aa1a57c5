#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace core {

// The ordinary text form of a value: a text as it is, a whole number in decimal, a float as
// its decimal text, an amount with up to four decimals, a date as "dd.mm.yyyy", a null or
// empty value as "". Nothing for a value that has no text form.
std::optional<QString> valueText(const QVariant& value);

// True for the number types above (not for texts).
bool isNumberValue(const QVariant& value);

}  // namespace core
