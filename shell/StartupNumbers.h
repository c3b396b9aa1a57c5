#pragma once

#include <QString>

#include <cstdint>

namespace shell {

// The numeric value of a setting as a 16-bit whole number, rounded half to even; beyond the
// range an overflow error.
std::int16_t wholeNumber(const QString& setting);

// The message of an unexpected error: its number, ": " and its description.
QString errorText(int number, const QString& description);

}  // namespace shell
