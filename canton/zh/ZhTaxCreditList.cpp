#include "canton/zh/ZhTaxCreditList.h"

#include "core/Error.h"
#include "core/NumericValue.h"

#include <QRegularExpression>

#include <cmath>

namespace canton::zh {
namespace {

const QChar kSep(0xA6);
// A count is a 16-bit whole number, as the lists keep it.
constexpr double kMaxCount = 32767;

// The item as a count, or -1 when it is none (a number beyond any range included).
int countIn(const QString& item) {
  if (!core::isNumeric(item)) return -1;
  double value = 0;
  try {
    value = core::numericValue(item);
  } catch (const core::Error&) {
    return -1;
  }
  if (value < 0 || value > kMaxCount || value != std::floor(value)) return -1;
  return static_cast<int>(value);
}

}  // namespace

TaxCreditList TaxCreditList::read(const QString& layout, const QString& content) {
  TaxCreditList list;
  const int columns = countIn(layout.section(kSep, 1, 1));
  const int rows = countIn(content.section(kSep, 0, 0));
  if (columns <= 0 || rows <= 0) return list;
  list.columns_ = columns;
  list.rows_ = rows;
  const qsizetype first = content.indexOf(kSep);
  const qsizetype cells = first < 0 ? -1 : content.indexOf(kSep, first + 1);
  if (cells < 0) return list;
  static const QRegularExpression separators(QStringLiteral("[\\x{00A6}\\t]"));
  list.cells_ = content.mid(cells + 1).split(separators);
  return list;
}

QString TaxCreditList::cell(int row, int c) const {
  if (row < 1 || row > rows_ || c < 1 || c > columns_) return {};
  const qsizetype at = static_cast<qsizetype>(row - 1) * columns_ + (c - 1);
  return at < cells_.size() ? cells_.at(at).trimmed() : QString();
}

}  // namespace canton::zh
