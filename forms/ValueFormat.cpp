/*
 * Turns a number and a pattern into text: splits the pattern at its point, takes rounded digits
 * from RecordNumber, then trims, pads, groups and signs them.
 */
#include "forms/ValueFormat.h"

#include <algorithm>

namespace forms {

QString formatNumber(const RecordNumber& number, QStringView pattern) {
  const qsizetype point = pattern.indexOf(QLatin1Char('.'));
  const QStringView wholePattern = point < 0 ? pattern : pattern.left(point);
  const QStringView fractionPattern = point < 0 ? QStringView() : pattern.mid(point + 1);

  auto [whole, fraction] = number.roundedDigits(pattern.isEmpty() ? 28 : static_cast<int>(fractionPattern.size()));
  // Trailing zeros go only as far as the pattern's "0" count: with "0.0#", the fraction "50"
  // becomes "5".
  const qsizetype fixedFraction = pattern.isEmpty() ? 0 : fractionPattern.count(QLatin1Char('0'));
  while (fraction.size() > fixedFraction && fraction.back() == QLatin1Char('0')) fraction.chop(1);

  const qsizetype fixedWhole = pattern.isEmpty() ? 1 : wholePattern.count(QLatin1Char('0'));
  whole = whole.rightJustified(fixedWhole, QLatin1Char('0'));
  // Grouping runs from the right so that positions further left stay valid: "1234" becomes
  // "1'234", while "123" gets no mark.
  if (wholePattern.contains(QLatin1Char(',')))
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, QLatin1Char('\''));

  QString text = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
  const bool significant = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return c >= QLatin1Char('1') && c <= QLatin1Char('9');
  });
  // An amount rounded to nothing loses its sign, so "-0.00" is not written.
  if (number.isNegative() && significant) text.prepend(QLatin1Char('-'));
  return text;
}

}  // namespace forms
