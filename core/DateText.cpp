#include "core/DateText.h"

#include "platform/Clock.h"

namespace core {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<QDate> readDate(const QString& text) {
  const QStringView t(text);
  qsizetype i = 0;
  qsizetype end = t.size();
  while (i < end && t[i] == QLatin1Char(' ')) ++i;
  while (end > i && t[end - 1] == QLatin1Char(' ')) --end;
  // The run of digits from i on read as a number: its length, -1 when longer than `most`.
  const auto number = [&](int most, int& value) {
    value = 0;
    int count = 0;
    for (; i < end && t[i].unicode() >= u'0' && t[i].unicode() <= u'9'; ++i, ++count)
      if (count < most) value = value * 10 + (t[i].unicode() - u'0');
    return count <= most ? count : -1;
  };
  int day = 0;
  int month = 0;
  if (number(2, day) <= 0 || i >= end || t[i] != QLatin1Char('.')) return std::nullopt;
  ++i;
  if (number(2, month) <= 0) return std::nullopt;
  int year = 0;
  int yearDigits = 0;
  if (i < end) {
    if (t[i] != QLatin1Char('.')) return std::nullopt;
    ++i;
    yearDigits = number(4, year);
    if (i < end || yearDigits < 0 || yearDigits == 3) return std::nullopt;
  }
  // The clock is asked only for a date without a year: it is slow to read.
  if (yearDigits == 0) year = platform::clock::today().year();
  else if (yearDigits <= 2) year = year < 30 ? 2000 + year : 1900 + year;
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
