#pragma once

#include "core/Currency.h"

#include <QString>

#include <optional>

// Reading and dividing the amounts of the Geneva sheets exactly: whole numbers of row
// references and quotients of two amounts rounded once, on the exact quotient.
namespace canton::ge {

// The amount of a text, 0 for a text that is no number.
core::Currency amountIn(const QString& text);
// The whole part of the numeric value of a text (row numbers, property numbers); 0 for a
// text that is no number.
int wholeNumberIn(const QString& text);

enum class Halves { AwayFromZero, ToEven };
// numerator × factor / denominator, rounded once to `decimals` places (0 to 4); nothing for a
// zero denominator or a result beyond the amount's range.
std::optional<core::Currency> quotient(core::Currency numerator, core::Currency factor, core::Currency denominator,
                                       int decimals, Halves halves);

}  // namespace canton::ge
