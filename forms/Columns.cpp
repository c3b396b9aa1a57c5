/*
 * Splits the "|"-separated column lists of page records and converts single columns to numbers and
 * flags. Columns hands out the pieces in order, and the converters throw ColumnError with the
 * column number when a value does not fit, which lets a caller keep what it has read so far.
 */
#include "forms/Columns.h"

#include "forms/RecordNumber.h"

#include <array>
#include <limits>
#include <optional>

namespace forms {
namespace {

// A short decimal read straight into a float, or nothing to leave it to the general reader.
// With at most 15 significant digits and 22 decimals, digits / 10^decimals in double
// precision is the correctly rounded value, as the general reader's text conversion gives it.
std::optional<float> shortDecimal(QStringView column) {
  constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  qsizetype i = 0;
  while (i < column.size() && column[i] == u' ') ++i;
  bool negative = false;
  if (i < column.size() && (column[i] == u'-' || column[i] == u'+')) negative = column[i++] == u'-';
  std::uint64_t digits = 0;
  int significant = 0;
  std::size_t decimals = 0;
  bool point = false;
  for (; i < column.size(); ++i) {
    const char16_t c = column[i].unicode();
    // Spaces between digits are skipped, so "1 250.5" reads as 1250.5.
    if (c == u' ') continue;
    if (c == u'.' && !point) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      // Leading zeros are not significant: "0.05" counts one digit, with digits = 5 and decimals =
      // 2.
      if (digits != 0 || c != u'0') ++significant;
      if (significant > 15) return std::nullopt;
      digits = digits * 10 + (c - u'0');
      if (point && ++decimals >= kPowers.size()) return std::nullopt;
    } else {
      // The number ends at the first other character or a second point; "12x" reads as 12.
      break;
    }
  }
  // A column without digits, even an empty one, is 0, and "-0" loses its sign.
  if (digits == 0) return 0.0f;
  const double value = static_cast<double>(digits) / kPowers[decimals];
  return static_cast<float>(negative ? -value : value);
}

template <typename T>
T whole(QStringView column, int number) {
  const auto value = RecordNumber::read(column).rounded(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  if (!value) throw ColumnError{QStringLiteral("column %1 is out of range").arg(number)};
  return static_cast<T>(*value);
}

}  // namespace

QStringView Columns::next(int number) {
  const qsizetype end = list_.indexOf(QLatin1Char('|'), pos_);
  // A column must be closed by a separator; the last, open one is read with rest() instead.
  if (end < 0) throw ColumnError{QStringLiteral("column %1 is missing").arg(number)};
  const QStringView column = list_.mid(pos_, end - pos_);
  pos_ = end + 1;
  return column;
}

// Counts from the start of the list and leaves the reading position alone. For "a|b|c" and n = 2
// the result is "c"; with n = 0 it is the whole list, with too few separators an empty view.
QStringView Columns::afterSeparator(int n) const {
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) {
    at = list_.indexOf(QLatin1Char('|'), at + 1);
    if (at < 0) return {};
  }
  return list_.mid(at + 1);
}

float columnNumber(QStringView column, int number) {
  // Tries the quick reader first; it declines only numbers with too many digits or decimals.
  if (const auto quick = shortDecimal(column)) return *quick;
  const auto value = RecordNumber::read(column).toFloat();
  if (!value) throw ColumnError{QStringLiteral("column %1 is out of range").arg(number)};
  return *value;
}

std::int16_t columnWhole16(QStringView column, int number) { return whole<std::int16_t>(column, number); }

std::int32_t columnWhole32(QStringView column, int number) { return whole<std::int32_t>(column, number); }

bool columnFlag(QStringView column) { return !RecordNumber::read(column).isZero(); }

}  // namespace forms
