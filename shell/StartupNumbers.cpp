/*
 * Turns setting texts into 16-bit numbers and formats error messages for the start-up.
 */
#include "shell/StartupNumbers.h"

#include "core/Error.h"
#include "core/NumericValue.h"

#include <cmath>
#include <limits>

namespace shell {

std::int16_t wholeNumber(const QString& setting) {
  const double rounded = std::nearbyint(core::numericValue(setting));
  // The range is tested after rounding and before the cast: 32767.4 becomes 32767 and passes,
  // 32767.5 becomes 32768 and throws.
  if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
    throw core::Error(core::errc::kOverflow, QStringLiteral("Overflow"));
  return static_cast<std::int16_t>(rounded);
}

QString errorText(int number, const QString& description) {
  return QString::number(number) + QStringLiteral(": ") + description;
}

}  // namespace shell
