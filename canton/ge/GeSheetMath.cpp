/*
 * Turns text into amounts and whole numbers and divides amounts without losing digits on the way.
 * Unreadable text yields 0 in both readers, while the division signals failure with an empty
 * optional, so a caller can tell it from a result of zero.
 */
#include "canton/ge/GeSheetMath.h"

#include "core/Error.h"
#include "core/NumericValue.h"

#include <cmath>
#include <limits>

namespace canton::ge {

core::Currency amountIn(const QString& text) {
  try {
    return core::amountOf(text);
  } catch (const core::Error&) {
    return {};
  }
}

int wholeNumberIn(const QString& text) {
  const std::int64_t whole = amountIn(text).trunc().raw() / core::Currency::kScale;
  if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min()) return 0;
  return static_cast<int>(whole);
}

std::optional<core::Currency> quotient(core::Currency numerator, core::Currency factor, core::Currency denominator,
                                       int decimals, Halves halves) {
  if (denominator.raw() == 0) return std::nullopt;
  // n × f / d counted in units of 10^-decimals, then scaled back to ten-thousandths.
  __int128 unit = 1;
  for (int i = decimals; i < 4; ++i) unit *= 10;
  __int128 num = static_cast<__int128>(numerator.raw()) * factor.raw();
  __int128 den = static_cast<__int128>(denominator.raw()) * unit;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  __int128 q = num / den;
  __int128 rest = num % den;
  if (rest < 0) rest = -rest;
  const bool negative = num < 0;
  const __int128 twice = rest * 2;
  bool up = twice > den;
  // On an exact half the mode decides: 0.125 to two places is 12.5 units, so ToEven keeps 12
  // (0.12) and AwayFromZero goes to 13 (0.13). The sign is applied afterwards, so -0.125 mirrors
  // this.
  if (twice == den) up = halves == Halves::AwayFromZero || (q % 2 != 0);
  if (up) q += negative ? -1 : 1;
  const __int128 raw = q * unit;
  if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  return core::Currency::fromRaw(static_cast<std::int64_t>(raw));
}

}  // namespace canton::ge
