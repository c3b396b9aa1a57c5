/*
 * Turns date text into a QDate and back without the locale. readDate walks one index through the
 * trimmed text and gives up at the first part that does not fit, leaving the check against the
 * calendar to QDate. formatDate scans its pattern from the left and replaces the known letter
 * groups.
 */
#include "core/DateText.h"

#include "platform/Clock.h"

namespace core {
namespace {

// The last `count` digits of a non-negative number, with leading zeros.
void appendDigits(QString& out, int value, int count) {
  // Filled from the right, so short values get zeros and long ones lose their leading digits: 2024
  // with count 2 gives "24".
  const qsizetype end = out.size() + count;
  out.resize(end);
  for (qsizetype i = end - 1; i >= end - count; --i, value /= 10) out[i] = QChar(u'0' + value % 10);
}

}  // namespace

std::optional<QDate> readDate(const QString& text) {
  const QStringView t(text);
  qsizetype i = 0;
  qsizetype end = t.size();
  while (i < end && t[i] == QLatin1Char(' ')) ++i;
  while (end > i && t[end - 1] == QLatin1Char(' ')) --end;
  // The run of digits from i on read as a number: its length, -1 when longer than `most`.
  const auto number = [&](int most, int& value) {
    // Digits beyond `most` are counted but not added, so a long run cannot overflow value.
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
  // Stays 0 for both "5.3" and "5.3.", which then take the current year.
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
  // QDate refuses days such as 31.4. and the year 0000; "1.1.0" has become 2000 by now.
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString formatDate(const QDate& date, const QString& pattern) {
  const QString p = pattern.trimmed().isEmpty() ? QStringLiteral("DD.MM.YYYY") : pattern;
  QString out;
  out.reserve(p.size() + 2);
  for (qsizetype i = 0; i < p.size();) {
    const QStringView rest = QStringView(p).mid(i);
    // "YYYY" must be tested before "YY", or 2024 would come out as "2424".
    if (rest.startsWith(QLatin1String("YYYY"))) {
      const int year = date.year();
      if (year >= 0 && year <= 9999) appendDigits(out, year, 4);
      else out += QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
      i += 4;
    } else if (rest.startsWith(QLatin1String("YY"))) {
      const int year = date.year();
      if (year >= 0) appendDigits(out, year % 100, 2);
      else out += QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
      i += 2;
    } else if (rest.startsWith(QLatin1String("DD"))) {
      appendDigits(out, date.day(), 2);
      i += 2;
    } else if (rest.startsWith(QLatin1String("MM"))) {
      appendDigits(out, date.month(), 2);
      i += 2;
    } else {
      out += p[i];
      ++i;
    }
  }
  return out;
}

}  // namespace core
