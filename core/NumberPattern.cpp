#include "core/NumberPattern.h"

#include "core/Error.h"

#include <algorithm>
#include <cstdint>

namespace core {
namespace {

[[noreturn]] void invalidPattern(QStringView pattern) {
  throw Error(errc::kInvalidArgument, QStringLiteral("Invalid number pattern: ") + pattern.toString());
}

}  // namespace

QString formatPattern(Currency amount, QStringView pattern) {
  const qsizetype point = pattern.indexOf(QLatin1Char('.'));
  const QStringView wholePart = point < 0 ? pattern : pattern.left(point);
  const QStringView decimalPart = point < 0 ? QStringView() : pattern.mid(point + 1);
  bool grouped = false;
  for (QChar c : wholePart) {
    if (c == QLatin1Char(',')) grouped = true;
    else if (c != QLatin1Char('0') && c != QLatin1Char('#') && c != QLatin1Char(' ')) invalidPattern(pattern);
  }
  for (QChar c : decimalPart)
    if (c != QLatin1Char('0')) invalidPattern(pattern);
  const auto decimals = static_cast<int>(decimalPart.size());

  // Rounded magnitude in units of the last shown decimal (at most four are stored).
  const bool negative = amount.raw() < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount.raw()) : static_cast<std::uint64_t>(amount.raw());
  const int kept = std::min(decimals, 4);
  std::uint64_t unit = 1;
  for (int i = kept; i < 4; ++i) unit *= 10;
  const std::uint64_t remainder = magnitude % unit;
  magnitude = magnitude / unit + (remainder * 2 >= unit && unit > 1 ? 1 : 0);
  std::uint64_t decimalScale = 1;
  for (int i = 0; i < kept; ++i) decimalScale *= 10;
  const std::uint64_t whole = magnitude / decimalScale;
  const std::uint64_t fraction = magnitude % decimalScale;

  // Whole digits fill the placeholders from the right; "#" without a digit shows nothing,
  // "0" a zero, blanks stand as they are and digits left over go in front. A "," anywhere
  // groups the thousands with "'".
  const QString digits = whole == 0 ? QString() : QString::number(whole);
  QString wholeText;
  qsizetype next = digits.size();
  for (qsizetype i = wholePart.size() - 1; i >= 0; --i) {
    const QChar c = wholePart[i];
    if (c == QLatin1Char(',')) continue;
    if (c == QLatin1Char(' ')) {
      wholeText.prepend(c);
    } else if (next > 0) {
      wholeText.prepend(digits[--next]);
    } else if (c == QLatin1Char('0')) {
      wholeText.prepend(QLatin1Char('0'));
    }
  }
  wholeText.prepend(digits.left(next));
  if (grouped) {
    QString plain = wholeText;
    plain.remove(QLatin1Char(' '));
    wholeText.clear();
    for (qsizetype i = 0; i < plain.size(); ++i) {
      if (i > 0 && (plain.size() - i) % 3 == 0) wholeText += QLatin1Char('\'');
      wholeText += plain[i];
    }
  }

  QString out;
  if (negative && magnitude != 0) out += QLatin1Char('-');
  out += wholeText;
  if (point >= 0) {
    out += QLatin1Char('.');
    if (kept > 0) out += QString::number(fraction).rightJustified(kept, QLatin1Char('0'));
    out += QString(decimals - kept, QLatin1Char('0'));
  }
  return out;
}

}  // namespace core
