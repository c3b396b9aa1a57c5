/*
 * Converts the texts of definition files into values without throwing on bad input. readBoolean
 * and readInt16 return either a value or a fault, so callers must test the value first; the fault
 * keeps the untrimmed text for the message. The other functions take any text and fall back to
 * "0", 0 or empty parts.
 */
#include "schedules/DefinitionValues.h"

#include "core/Error.h"

namespace schedules {
namespace {

// Only the ASCII digits count, which groupHeaderType relies on when it subtracts '0'.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Trims the blanks (only blanks, as the old runtime's conversions do) around the text.
QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

// A sign and at least one digit, nothing else.
bool isWholeNumber(const QString& text) {
  qsizetype i = 0;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  // Catches both the empty text and a sign that stands alone.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!isDigit(text[i])) return false;
  return true;
}

// The digits without the sign and without leading zeros ("" for zero).
QString significantDigits(const QString& number) {
  // Reads the first character unchecked, so the text must have passed isWholeNumber. "-007" gives
  // "7".
  qsizetype i = number[0] == QLatin1Char('-') || number[0] == QLatin1Char('+') ? 1 : 0;
  while (i < number.size() && number[i] == QLatin1Char('0')) ++i;
  return number.mid(i);
}

}  // namespace

Converted<bool> readBoolean(const QString& text) {
  const QString value = trimBlanks(text);
  if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return {true, {}};
  if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return {false, {}};
  // Only the digits are looked at, so a number of any length converts and "-0" is false.
  if (isWholeNumber(value)) return {!significantDigits(value).isEmpty(), {}};
  return {std::nullopt, {core::errc::kTypeMismatch, text}};
}

Converted<std::int16_t> readInt16(const QString& text) {
  const QString value = trimBlanks(text);
  if (!isWholeNumber(value)) return {std::nullopt, {core::errc::kTypeMismatch, text}};
  const QString digits = significantDigits(value);
  const bool negative = value[0] == QLatin1Char('-');
  // Five digits at most fit; the range is checked on the value.
  if (digits.size() > 5) return {std::nullopt, {core::errc::kOverflow, text}};
  // At most 99999 here, so the conversion cannot overflow. Leading zeros were dropped before the
  // count, so "0000012" still gives 12.
  const int magnitude = digits.isEmpty() ? 0 : digits.toInt();
  const int number = negative ? -magnitude : magnitude;
  // The sign is applied before this test, so "-32768" passes while "32768" is fault 6.
  if (number < -32768 || number > 32767) return {std::nullopt, {core::errc::kOverflow, text}};
  return {static_cast<std::int16_t>(number), {}};
}

// " -007.50x" gives "-7.5": the zeros at both ends go and reading stops at the "x". ".5" gives
// "0.5" and "3." gives "3".
QString leadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) negative = text[i++] == QLatin1Char('-');
  QString whole;
  while (i < text.size() && isDigit(text[i])) whole += text[i++];
  QString fraction;
  if (i < text.size() && text[i] == QLatin1Char('.'))
    for (++i; i < text.size() && isDigit(text[i]);) fraction += text[i++];
  while (whole.size() > 1 && whole[0] == QLatin1Char('0')) whole.remove(0, 1);
  while (!fraction.isEmpty() && fraction.back() == QLatin1Char('0')) fraction.chop(1);
  if (whole.isEmpty()) whole = QStringLiteral("0");
  // Keeps a sign off zero, so "-0.00" gives "0".
  const bool zero = whole == QLatin1String("0") && fraction.isEmpty();
  QString out = negative && !zero ? QStringLiteral("-") : QString();
  out += whole;
  if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
  return out;
}

std::int16_t groupHeaderType(const QString& header) {
  return !header.isEmpty() && isDigit(header[0]) ? static_cast<std::int16_t>(header[0].unicode() - '0') : 0;
}

std::array<QString, 3> splitPrintTitles(const QString& text) {
  std::array<QString, 3> parts;
  qsizetype start = 0;
  for (QString& part : parts) {
    const qsizetype end = text.indexOf(QChar(0xFF), start);
    // With no separator left, this part and those after it stay empty, and the remaining text is
    // dropped.
    if (end < 0) break;
    qsizetype first = start;
    while (first < end && text[first] == QLatin1Char(' ')) ++first;
    // Blanks at the end of a part are kept.
    part = text.mid(first, end - first);
    start = end + 1;
  }
  return parts;
}

}  // namespace schedules
