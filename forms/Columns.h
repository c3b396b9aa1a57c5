#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Reading the column list of a page-description record: columns end at each "|", the last
// column runs to the end of the text, and each column is converted by the descriptions' own
// number rule. A conversion error is thrown as ColumnError; each element record decides how
// far it recovers.
namespace forms {

struct ColumnError {
  QString reason;
};

class Columns {
 public:
  explicit Columns(QStringView list) : list_(list) {}

  // Column `number` (counted from 1, for the error text), which must end with a "|".
  QStringView next(int number);
  // The next column is followed by another "|", so an optional column comes after it.
  bool separatorFollows() const { return list_.indexOf(QLatin1Char('|'), pos_) >= 0; }
  // The text from here to the end: the last column.
  QStringView rest() const { return list_.mid(pos_); }
  // The text after the n-th "|" (counted from 1), or nothing when there are fewer.
  QStringView afterSeparator(int n) const;
  // The number of columns of the whole list.
  qsizetype count() const { return list_.count(QLatin1Char('|')) + 1; }

 private:
  QStringView list_;
  qsizetype pos_ = 0;
};

float columnNumber(QStringView column, int number);
std::int16_t columnWhole16(QStringView column, int number);
std::int32_t columnWhole32(QStringView column, int number);
bool columnFlag(QStringView column);

}  // namespace forms
