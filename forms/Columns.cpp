#include "forms/Columns.h"

#include "forms/RecordNumber.h"

#include <limits>

namespace forms {
namespace {

template <typename T>
T whole(QStringView column, int number) {
  const auto value = RecordNumber::read(column).rounded(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  if (!value) throw ColumnError{QStringLiteral("column %1 is out of range").arg(number)};
  return static_cast<T>(*value);
}

}  // namespace

QStringView Columns::next(int number) {
  const qsizetype end = list_.indexOf(QLatin1Char('|'), pos_);
  if (end < 0) throw ColumnError{QStringLiteral("column %1 is missing").arg(number)};
  const QStringView column = list_.mid(pos_, end - pos_);
  pos_ = end + 1;
  return column;
}

QStringView Columns::afterSeparator(int n) const {
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) {
    at = list_.indexOf(QLatin1Char('|'), at + 1);
    if (at < 0) return {};
  }
  return list_.mid(at + 1);
}

float columnNumber(QStringView column, int number) {
  const auto value = RecordNumber::read(column).toFloat();
  if (!value) throw ColumnError{QStringLiteral("column %1 is out of range").arg(number)};
  return *value;
}

std::int16_t columnWhole16(QStringView column, int number) { return whole<std::int16_t>(column, number); }

std::int32_t columnWhole32(QStringView column, int number) { return whole<std::int32_t>(column, number); }

bool columnFlag(QStringView column) { return !RecordNumber::read(column).isZero(); }

}  // namespace forms
