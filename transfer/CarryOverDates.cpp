#include "transfer/CarryOverDates.h"

#include <QDate>

namespace transfer {

QString NextYear(const QString& date) {
  const QDate day = QDate::fromString(date.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return day.isValid() ? day.addYears(1).toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace transfer
