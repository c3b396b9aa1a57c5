#pragma once

#include "core/Currency.h"

// Amounts times rates and multipliers without losing the factor's decimals.
namespace core {

// The amount times a rate or multiplier, the factor taken at its decimal text of 15
// significant digits as Currency::fromDouble reads it, multiplied exactly and rounded once,
// half to even, to four decimals: 12'345.65 x 0.09125 is 1'126.5406, where the factor made an
// amount first (0.0912) would give 1'125.9233. Beyond the range: an overflow error.
Currency timesFactor(Currency amount, double factor);
// The amount divided by such a factor, rounded once likewise; a factor of 0 is an error.
Currency dividedByFactor(Currency amount, double factor);

}  // namespace core
