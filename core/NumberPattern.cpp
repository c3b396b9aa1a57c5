/*
 * Writes an amount by a pattern in integer arithmetic throughout. The pattern is checked first,
 * then the magnitude is rounded and split into whole and fraction, the whole digits are laid into
 * the placeholders from right to left, and the result is turned round with sign, grouping and
 * decimals added.
 */
#include "core/NumberPattern.h"

#include "core/Error.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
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
  // Negated as an unsigned number, because the most negative raw value has no positive counterpart
  // in 64 signed bits.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount.raw()) : static_cast<std::uint64_t>(amount.raw());
  const int kept = std::min(decimals, 4);
  std::uint64_t unit = 1;
  for (int i = kept; i < 4; ++i) unit *= 10;
  // 2.345 with two decimals: raw 23450, unit 100, remainder 50, so 234 becomes 235 and splits into
  // whole 2 and fraction 35.
  const std::uint64_t remainder = magnitude % unit;
  magnitude = magnitude / unit + (remainder * 2 >= unit && unit > 1 ? 1 : 0);
  std::uint64_t decimalScale = 1;
  for (int i = 0; i < kept; ++i) decimalScale *= 10;
  const std::uint64_t whole = magnitude / decimalScale;
  const std::uint64_t fraction = magnitude % decimalScale;

  // Whole digits fill the placeholders from the right; "#" without a digit shows nothing,
  // "0" a zero, blanks stand as they are and digits left over go in front. A "," anywhere
  // groups the thousands with "'". The text is built from the right.
  char digits[24];
  const char* const digitsBegin = digits;
  // A whole part of 0 counts as having no digits, so "#" stays empty and 0.5 with "#.00" gives
  // ".50".
  const char* next = whole == 0 ? digitsBegin : std::to_chars(digits, digits + sizeof digits, whole).ptr;
  QVarLengthArray<char16_t, 64> reversed;
  for (qsizetype i = wholePart.size() - 1; i >= 0; --i) {
    const QChar c = wholePart[i];
    if (c == QLatin1Char(',')) continue;
    if (c == QLatin1Char(' ')) {
      if (!grouped) reversed.append(u' ');
    } else if (next != digitsBegin) {
      // Taken from the last digit backwards; 12345 with "# # 0" gives "123 4 5", the surplus
      // digits standing in front without blanks.
      reversed.append(static_cast<char16_t>(*--next));
    } else if (c == QLatin1Char('0')) {
      reversed.append(u'0');
    }
  }
  while (next != digitsBegin) reversed.append(static_cast<char16_t>(*--next));

  const qsizetype groups = grouped && !reversed.isEmpty() ? (reversed.size() - 1) / 3 : 0;
  QVarLengthArray<char16_t, 96> out;
  out.reserve(1 + reversed.size() + groups + (point >= 0 ? 1 + decimals : 0));
  // Tested after rounding: -0.004 with "0.00" is written "0.00", without a sign.
  if (negative && magnitude != 0) out.append(u'-');
  for (qsizetype i = reversed.size() - 1; i >= 0; --i) {
    out.append(reversed[i]);
    // i is the number of characters still to come, so 1234567 gets its marks after the 1 and the
    // 4.
    if (grouped && i > 0 && i % 3 == 0) out.append(u'\'');
  }
  if (point >= 0) {
    out.append(u'.');
    if (kept > 0) {
      char fractionDigits[8];
      const char* fractionEnd = std::to_chars(fractionDigits, fractionDigits + sizeof fractionDigits, fraction).ptr;
      // Restores the leading zeros the number has lost: 1.05 has fraction 5, written "05".
      for (auto i = fractionEnd - fractionDigits; i < kept; ++i) out.append(u'0');
      for (const char* c = fractionDigits; c != fractionEnd; ++c) out.append(static_cast<char16_t>(*c));
    }
    // Amounts hold four decimals; places the pattern asks for beyond these are zeros.
    for (int i = kept; i < decimals; ++i) out.append(u'0');
  }
  return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

}  // namespace core
