#include "forms/DecimalValue.h"

#include <cstdint>

namespace forms {

double DecimalValue(const QString& text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const int start = i;
  const bool negative = i < n && text[i] == QLatin1Char('-');
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  // Up to 15 digits are an exact integer, and such an integer divided by a power of ten up to
  // 10^15 is the correctly rounded value that the full conversion gives too.
  std::int64_t digits = 0;
  int count = 0;
  const int integerStart = i;
  // Digits past the fifteenth leave the quick way anyway, and would overflow.
  const auto take = [&] {
    if (++count <= 15) digits = digits * 10 + (text[i].unicode() - u'0');
    ++i;
  };
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) take();
  const bool integerDigits = i > integerStart;
  int decimals = 0;
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
      take();
      ++decimals;
    }
    if (decimals == 0) count = 99;
  }
  if (integerDigits && count <= 15) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = static_cast<double>(digits) / kPowers[decimals];
    return negative ? -value : value;
  }
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace forms
