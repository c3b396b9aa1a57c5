#include "canton/gr/GrHandOverRows.h"

#include "core/Error.h"
#include "core/NumericValue.h"

namespace canton::gr {

void HandOverRows::add(const QStringList& fields) {
  const QString row = fields.join(QLatin1Char('\t'));
  if (QString(row).remove(QLatin1Char('\t')).trimmed().isEmpty()) return;
  text_ += row + QStringLiteral("¦");
  ++count_;
}

void HandOverRows::append(const QString& rows, int count) {
  text_ += rows;
  count_ += count;
}

QString HandOverRows::content() const { return QString::number(count_) + QStringLiteral("¦¦") + text_; }

int rowCount(const QString& text) {
  double value = 0;
  try {
    value = core::numericValue(text);
  } catch (const core::Error&) {
    return 0;
  }
  // A count no list can hold (negative, or past any row list) reads as no rows.
  return value >= 1 && value < 1e9 ? static_cast<int>(value) : 0;
}

}  // namespace canton::gr
