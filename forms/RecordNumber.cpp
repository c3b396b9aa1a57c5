/*
 * Parses numbers into sign, whole digits and fraction digits, and rounds or splits them on those
 * strings. read strips the outer zeros, and the other methods depend on that form: zero is two
 * empty strings, and a fraction of "5" is an exact half. Conversions that can leave their range
 * return nothing instead of a clipped value.
 */
#include "forms/RecordNumber.h"

#include <cfloat>
#include <cmath>

namespace forms {
namespace {

// QChar::isDigit would also accept decimal digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The magnitude `digits`.`rest` rounded half to even; nothing beyond 18 digits.
std::optional<std::int64_t> halfEven(const QString& digits, QStringView rest) {
  // Eighteen digits always fit 64 bits, even after the increment below.
  if (digits.size() > 18) return std::nullopt;
  std::int64_t value = digits.isEmpty() ? 0 : digits.toLongLong();
  if (!rest.isEmpty()) {
    const QChar first = rest.front();
    const bool more = rest.size() > 1;  // the rest has no trailing zeros
    // 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3 because a digit follows the 5.
    if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (more || value % 2 != 0))) ++value;
  }
  return value;
}

// Adds one to a string of decimal digits.
QString incremented(QString digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return digits;
    }
    digits[i] = QLatin1Char('0');
  }
  // Reached only when all digits were 9, or there were none: "99" gives "100".
  return QLatin1Char('1') + digits;
}

}  // namespace

RecordNumber RecordNumber::read(QStringView text) {
  RecordNumber number;
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    number.negative_ = text[i] == QLatin1Char('-');
    ++i;
  }
  bool point = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    // Blanks inside the number are skipped too, so "1 234" reads 1234. A second point ends it:
    // "1.2.3" reads 1.2.
    if (c == QLatin1Char(' ')) continue;
    if (isDigit(c)) {
      (point ? number.fraction_ : number.whole_).append(c);
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  qsizetype lead = 0;
  while (lead < number.whole_.size() && number.whole_[lead] == QLatin1Char('0')) ++lead;
  number.whole_.remove(0, lead);
  while (!number.fraction_.isEmpty() && number.fraction_.back() == QLatin1Char('0')) number.fraction_.chop(1);
  // Keeps "-0.00" from counting as negative.
  if (number.isZero()) number.negative_ = false;
  return number;
}

std::optional<std::int64_t> RecordNumber::rounded(std::int64_t min, std::int64_t max) const {
  const auto magnitude = halfEven(whole_, fraction_);
  if (!magnitude) return std::nullopt;
  const std::int64_t value = negative_ ? -*magnitude : *magnitude;
  // The range is tested after rounding, so 99.5 becomes 100 and fails a maximum of 99.
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<float> RecordNumber::toFloat() const {
  // The largest float has 39 whole digits, and whole_ has no leading zeros.
  if (whole_.size() > 39) return std::nullopt;
  const QString text = (negative_ ? QStringLiteral("-") : QString()) + (whole_.isEmpty() ? QStringLiteral("0") : whole_) +
                       QLatin1Char('.') + fraction_ + QLatin1Char('0');
  const double value = text.toDouble();
  // Tested as a double, since converting a value beyond float's range is undefined.
  if (std::fabs(value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<std::pair<std::int16_t, std::int16_t>> RecordNumber::places() const {
  const auto whole = halfEven(whole_, {});
  if (!whole) return std::nullopt;
  // Ten times the fraction of the magnitude, rounded: its first digit, then the others.
  const QString tenths = fraction_.left(1);
  const auto tenFraction = halfEven(tenths, QStringView(fraction_).mid(1));
  if (!tenFraction) return std::nullopt;
  std::int64_t integers = *whole;
  std::int64_t digits = *tenFraction;
  // Rounds down for negatives: -1.2 gives -2 and 8, as -2 plus 0.8 is -1.2. The second value can
  // reach 10 without a carry: 10.96 gives 10 and 10.
  if (negative_) {
    integers = fraction_.isEmpty() ? -*whole : -*whole - 1;
    digits = fraction_.isEmpty() ? 0 : 10 - *tenFraction;
  }
  if (integers < INT16_MIN || integers > INT16_MAX) return std::nullopt;
  return std::pair{static_cast<std::int16_t>(integers), static_cast<std::int16_t>(digits)};
}

std::pair<QString, QString> RecordNumber::roundedDigits(int decimals) const {
  // Padded or cut to one digit more than wanted; that digit alone decides the rounding. decimals
  // must not be negative.
  QString fraction = fraction_.leftJustified(decimals + 1, QLatin1Char('0'), true);
  const bool up = fraction[decimals] >= QLatin1Char('5');
  fraction.truncate(decimals);
  QString whole = whole_;
  if (up) {
    // Whole and fraction are joined so that a carry crosses the point: 9.996 at 2 places turns
    // "999" into "1000", then "10" and "00".
    const QString all = incremented((whole.isEmpty() ? QStringLiteral("0") : whole) + fraction);
    whole = all.left(all.size() - decimals);
    fraction = all.right(decimals);
  }
  qsizetype lead = 0;
  while (lead < whole.size() && whole[lead] == QLatin1Char('0')) ++lead;
  return {whole.mid(lead), fraction};
}

}  // namespace forms
