/*
 * Forms percentages in a single ratio step and returns an empty text instead of dividing by zero.
 */
#include "canton/common/Percentage.h"

#include "core/NumberPattern.h"
#include "core/Numbers.h"

namespace canton {

QString Percentage(core::Currency part, core::Currency whole, QStringView pattern) {
  if (whole == core::Currency()) return {};
  const qsizetype point = pattern.indexOf(QLatin1Char('.'));
  // Counts the characters after the point: "0.000" gives 5 - 1 - 1 = 3 places, and "0" gives none.
  const int places = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
  return core::formatPattern(core::RatioRounded(part, core::Currency::fromInt(100), whole, places), pattern);
}

QString PlainPercentage(core::Currency part, core::Currency whole) {
  if (whole == core::Currency()) return {};
  return core::RatioRounded(part, core::Currency::fromInt(100), whole, 4).toString();
}

}  // namespace canton
