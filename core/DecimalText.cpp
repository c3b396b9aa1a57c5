#include "core/DecimalText.h"

#include "core/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

QString decimalText(double value) {
  if (!std::isfinite(value)) throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  if (value == 0) return QStringLiteral("0");  // also for -0
  // The general format with 15 digits is that of "%.15g", without the C locale's help.
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::replace(buffer, result.ptr, 'e', 'E');
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace core
