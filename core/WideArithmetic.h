#pragma once

#include "core/Currency.h"
#include "core/Error.h"

#include <cstdint>
#include <limits>

// The 128-bit arithmetic behind exact amounts: products and quotients of ten-thousandths that
// round once, half to even, and an overflow error for a result no amount holds.
namespace core::wide {

using Wide = __int128;
using UWide = unsigned __int128;

[[noreturn]] inline void overflow() { throw Error(errc::kOverflow, QStringLiteral("Overflow")); }

inline Currency checked(Wide raw) {
  if (raw < std::numeric_limits<std::int64_t>::min() || raw > std::numeric_limits<std::int64_t>::max()) overflow();
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

// numerator / denominator rounded half to even.
inline Wide divideHalfEven(Wide numerator, Wide denominator) {
  Wide quotient = numerator / denominator;
  const Wide remainder = numerator % denominator;
  const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
  const Wide magnitude = denominator < 0 ? -denominator : denominator;
  if (twice > magnitude || (twice == magnitude && quotient % 2 != 0))
    quotient += ((numerator < 0) != (denominator < 0)) ? -1 : 1;
  return quotient;
}

}  // namespace core::wide
