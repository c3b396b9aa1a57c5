#include "core/DateText.h"

#include <QRegularExpression>

#include "platform/Clock.h"

namespace core {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<QDate> readDate(const QString& text) {
  static const QRegularExpression form(
      QStringLiteral("^ *([0-9]{1,2})\\.([0-9]{1,2})(?:\\.([0-9]{4}|[0-9]{1,2})?)? *$"));
  const auto match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const int day = match.captured(1).toInt();
  const int month = match.captured(2).toInt();
  const QString yearText = match.captured(3);
  // The clock is asked only for a date without a year: it is slow to read.
  int year = 0;
  if (yearText.size() == 4) {
    year = yearText.toInt();
  } else if (!yearText.isEmpty()) {
    const int shortYear = yearText.toInt();
    year = shortYear < 30 ? 2000 + shortYear : 1900 + shortYear;
  } else {
    year = platform::clock::today().year();
  }
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString formatDate(const QDate& date, const QString& pattern) {
  const QString p = pattern.trimmed().isEmpty() ? QStringLiteral("DD.MM.YYYY") : pattern;
  QString out;
  for (qsizetype i = 0; i < p.size();) {
    const QStringView rest = QStringView(p).mid(i);
    if (rest.startsWith(QLatin1String("YYYY"))) {
      out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
      i += 4;
    } else if (rest.startsWith(QLatin1String("YY"))) {
      out += twoDigits(date.year() % 100);
      i += 2;
    } else if (rest.startsWith(QLatin1String("DD"))) {
      out += twoDigits(date.day());
      i += 2;
    } else if (rest.startsWith(QLatin1String("MM"))) {
      out += twoDigits(date.month());
      i += 2;
    } else {
      out += p[i];
      ++i;
    }
  }
  return out;
}

}  // namespace core
