/*
 * Turns texts of the export into checked dates and a sex, keeping no state between calls. What
 * does not fit comes back as an empty optional or a flag, so the caller decides what to report.
 * Digits are tested before a text becomes a number, and QDate decides whether the day exists.
 */
#include "import/FieldConversions.h"

#include <QDate>
#include <QStringList>

namespace clientimport {
namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool allDigits(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

std::optional<QString> rewriteDate(const QString& value) {
  const QStringView text(value);
  if (text.size() < 10) return std::nullopt;
  const QStringView year = text.mid(0, 4), month = text.mid(5, 2), day = text.mid(8, 2);
  if (!allDigits(year) || !allDigits(month) || !allDigits(day)) return std::nullopt;
  if (!QDate(year.toInt(), month.toInt(), day.toInt()).isValid()) return std::nullopt;
  // "1998-03-07 00:00" gives "07.03.1998"; what follows the tenth character is ignored.
  return day.toString() + QLatin1Char('.') + month.toString() + QLatin1Char('.') + year.toString();
}

AhvDerivation deriveAhv(const QString& number) {
  AhvDerivation result;
  const QStringList groups = number.trimmed().split(QLatin1Char('.'));
  if (groups.size() < 3) return result;
  result.enoughGroups = true;
  const QString& code = groups[2];
  // allDigits refuses an empty group, so front() has a character to read, and six digits at most
  // cannot overflow an int.
  if (!allDigits(code) || code.size() > 6) return result;
  result.female = code.front() > QLatin1Char('4');
  int c = code.toInt();
  if (c > 500) c -= 400;
  int day = c;
  int month = 0;
  if (c >= 401) {
    day = c - 400, month = 10;
  } else if (c >= 301) {
    day = c - 300, month = 7;
  } else if (c >= 201) {
    day = c - 200, month = 4;
  } else if (c >= 101) {
    day = c - 100, month = 1;
  }
  // A quarter is counted as three months of 31 days. Group "665" is female and becomes 265: day 65
  // from month 4, then 34 in month 5, then 3 in month 6. With year "58" that is "03.06.1958".
  for (int pass = 0; pass < 2; ++pass) {
    if (day > 31) {
      day -= 31;
      ++month;
    }
  }
  const QString& year = groups[1];
  if (!allDigits(year)) return result;
  if (year.size() != 2 || !QDate(1900 + year.toInt(), month, day).isValid()) {
    result.birthDateImpossible = true;
    return result;
  }
  result.birthDate = twoDigits(day) + QLatin1Char('.') + twoDigits(month) + QStringLiteral(".19") + year;
  return result;
}

}  // namespace clientimport
