/*
 * Turns what a user types as a date or year into text of one form. Is_Datum first completes an
 * entry, then has readDate read it, and failing that cuts it up by position in fromDigits; the
 * outcome, the fallback or the entry itself is returned, in that order of preference. The project
 * settings supply the message language and the year from which a missing one is derived. DateFmt
 * and DateFmt2000 go another way: they accept any text with two points and push day and month into
 * range.
 */
#include "core/Dates.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>

#include "core/DateText.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Under this pattern four digits without points pass as day and month, and Is_Datum does not read
// the result back.
const QString kDdmm = QStringLiteral("DDMM");
constexpr int kWarningStyle = 48;

// Empty text counts as not numeric, so callers need no test of their own for it.
bool digitsOnly(QStringView text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A decimal number with optional sign and exponent, as the numeric test of a text reads it.
bool isNumeric(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[EeDd][+-]?[0-9]+)?$"));
  return number.match(text).hasMatch();
}

QString yearBefore() { return QString::number(gProjekt().Year() - 1); }

// A number typed as a date part, written with at least two digits; other text is kept.
QString twoDigitPart(const QString& part) {
  // "7" and "007" both become "07", and "0" becomes "00".
  QString digits = part.trimmed();
  if (!digitsOnly(digits)) return part;
  while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
  return digits.size() < 2 ? QLatin1Char('0') + digits : digits;
}

// The pattern shown in the refusal message.
QString messagePattern(const QString& pattern) {
  return DateFmtSprache(pattern.trimmed().isEmpty() ? QStringLiteral("DD.MM.YYYY") : pattern);
}

void showRefusal(const QString& entry, const QString& shownPattern, const QString& title) {
  QString first;
  QString second;
  switch (gProjekt().Sprachwahl) {
    case 1:
      first = QStringLiteral("Kein gültiges Datum ( ");
      second = QStringLiteral(" Korrektes Format = ");
      break;
    case 2:
      first = QStringLiteral("Introduction non valable ( ");
      second = QStringLiteral(" Format correct = ");
      break;
    case 3:
      first = QStringLiteral("Data non valida ( ");
      second = QStringLiteral(" Formato corretto = ");
      break;
    default:
      // For a language other than 1 to 3 no message appears.
      return;
  }
  platform::dialogs().msgBoxVLM(first + entry + QStringLiteral(" )") + kCrLf + second + shownPattern + kCrLf,
                                kWarningStyle, title);
}

QString result(const QString& r, const QString& fallback, const QString& entry) {
  // A refused entry without a fallback comes back as typed, so the return value alone does not
  // show a refusal. A fallback of blanks gives empty text.
  if (!r.trimmed().isEmpty()) return r;
  if (!fallback.isEmpty()) return fallback.trimmed();
  return entry;
}

// With the complete flag: day and month with two digits, the year before when none is given.
void completeEntry(QString& entry) {
  // Needs at least one point in the entry, which Is_Datum checks. With project year 2024, "3.4"
  // becomes "03.04.2023" and "3.4.22" becomes "03.04.22".
  const qsizetype first = entry.indexOf(QLatin1Char('.'));
  const qsizetype second = entry.indexOf(QLatin1Char('.'), first + 1);
  const QString day = entry.left(first);
  const QString month = second < 0 ? entry.mid(first + 1) : entry.mid(first + 1, second - first - 1);
  const QString rest = second < 0 ? QString() : entry.mid(second + 1);
  if (day.isEmpty() || month.isEmpty()) return;
  entry = twoDigitPart(day) + QLatin1Char('.') + twoDigitPart(month) + QLatin1Char('.') +
          (rest.isEmpty() ? yearBefore() : rest);
}

// 29 February without a year is judged in the year before, the year of the returns.
void leapDayInYearBefore(QString& entry) {
  // Without this step readDate would put the day in the current calendar year and refuse it when
  // that is no leap year. Project year 2025 turns "29.2." into "29.2.2024".
  const QStringList parts = entry.trimmed().split(QLatin1Char('.'));
  const bool noYear = parts.size() == 2 || (parts.size() == 3 && parts[2].isEmpty());
  if (!noYear || !digitsOnly(parts[0]) || !digitsOnly(parts[1])) return;
  if (parts[0].toInt() != 29 || parts[1].toInt() != 2) return;
  entry = parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + yearBefore();
}

// An entry that is no date read as digits with or without points; empty when refused.
QString fromDigits(const QString& t, const QString& pattern) {
  QString digits = t;
  digits.remove(QLatin1Char('.'));
  if (!digitsOnly(digits)) return {};
  const QString dot = QStringLiteral(".");
  if (t.size() > 5) {
    switch (t.size()) {
      case 6: {
        // "030422" gives "03.04.2022". A point among the last two characters leaves the year
        // empty, and the text is then cut as day, point, month.
        const QString year = Is_Jahr(t.right(2));
        if (!year.isEmpty()) return t.mid(0, 2) + dot + t.mid(2, 2) + dot + year;
        return t.mid(0, 2) + dot + t.mid(3, 2);
      }
      case 8:
        // Eight characters are either "dd.mm.yy" or, without points at these two places,
        // "ddmmyyyy": "03042022" gives "03.04.2022".
        if (t[2] == QLatin1Char('.') && t[5] == QLatin1Char('.'))
          return t.mid(0, 2) + dot + t.mid(3, 2) + dot + t.right(2);
        return t.mid(0, 2) + dot + t.mid(2, 2) + dot + t.right(4);
      case 10:
        return t.mid(0, 2) + dot + t.mid(3, 2) + dot + t.right(4);
      default:
        return {};
    }
  }
  const bool ddmm = pattern == kDdmm;
  const qsizetype points = t.count(QLatin1Char('.'));
  // Four digits are day and month already; any other digit string is no date.
  if (points == 0) return ddmm && t.size() == 4 ? t : QString();
  QString r = t;
  if (points == 2) {
    const qsizetype first = t.indexOf(QLatin1Char('.'));
    const qsizetype second = t.indexOf(QLatin1Char('.'), first + 1);
    r = t.left(first) + dot + t.mid(first + 1, second - first - 1);
  }
  if (ddmm)
    if (const auto date = readDate(r)) r = formatDate(*date, pattern);
  return r;
}

// The leading digits of a text after blanks, as a number; 0 when there are none.
long long leadingNumber(const QString& text) {
  // Reading stops after nine digits, so the conversion cannot overflow; "12abc" gives 12.
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  qsizetype end = i;
  while (end < text.size() && text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('9') && end - i < 9) ++end;
  return end > i ? text.mid(i, end - i).toLongLong() : 0;
}

bool isGregorianLeapYear(long long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

QString looseDate(const QString& text, int century) {
  const qsizetype first = text.indexOf(QLatin1Char('.'));
  const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('.'), first + 1);
  if (second < 0)
    throw Error(errc::kSubscriptOutOfRange,
                QStringLiteral("The date text \"%1\" lacks day, month and year.").arg(text));
  long long day = leadingNumber(text.left(first));
  long long month = leadingNumber(text.mid(first + 1, second - first - 1));
  long long year = leadingNumber(text.mid(second + 1));
  if (day == 0) day = 1;
  if (month == 0) month = 1;
  // Limited before the lookup below, since the month indexes kLengths.
  if (month > 12) month = 12;
  // The century is added before the leap-year test: "29.2.0" gives "28.02.1900" with 1900 and
  // "29.02.2000" with 2000.
  if (year < 100) year += century;
  static constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int length = month == 2 && isGregorianLeapYear(year) ? 29 : kLengths[static_cast<std::size_t>(month - 1)];
  day = std::min<long long>(day, length);
  return QStringLiteral("%1.%2.%3")
      .arg(day, 2, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(year, 4, 10, QLatin1Char('0'));
}

}  // namespace

QString Is_Datum(QString& entry, bool quiet, const QString& fallback, const QString& pattern, std::int16_t complete) {
  // The completed text is written back to the caller's entry, even when the date is refused later.
  if (complete != 0 && entry.contains(QLatin1Char('.'))) completeEntry(entry);
  const QString shown = messagePattern(pattern);
  // A blank entry gives empty text, without a message and without the fallback.
  if (entry.trimmed().isEmpty()) return {};
  leapDayInYearBefore(entry);

  QString r;
  if (const auto date = readDate(entry))
    r = formatDate(*date, pattern);
  else
    r = fromDigits(entry.trimmed(), pattern);
  // Digits cut up by position need not form a real date: "310222" arrives as "31.02.2022" and is
  // refused here. The pattern must therefore write text that readDate can read.
  if (pattern != kDdmm) {
    const auto date = readDate(r);
    r = date ? formatDate(*date, pattern) : QString();
  }
  if (r.isEmpty() && !quiet) showRefusal(entry, shown, gProjekt().Caption);
  return result(r, fallback, entry);
}

QString Is_JahrOderDatum(QString& entry, bool quiet, const QString& fallback, const QString& pattern) {
  const QString shown = messagePattern(pattern);
  const QString t = entry.trimmed();
  QString r;
  if (digitsOnly(t)) {
    const QString dot = QStringLiteral(".");
    QString date;
    switch (t.size()) {
      case 2:
      case 4:
        r = Jahr1900(entry);
        break;
      case 6:
        // The date is put together in a local text, so entry keeps what was typed; Is_Datum shows
        // a refusal and applies the fallback itself.
        date = t.mid(0, 2) + dot + t.mid(2, 2) + dot + Is_Jahr(t.right(2));
        r = Is_Datum(date, quiet, fallback, pattern);
        break;
      case 8:
        date = t.mid(0, 2) + dot + t.mid(2, 2) + dot + t.right(4);
        r = Is_Datum(date, quiet, fallback, pattern);
        break;
      default:
        // An empty title: the message box puts the program's caption.
        if (!quiet) showRefusal(t, shown, QString());
    }
  } else if (const auto date = readDate(entry)) {
    r = formatDate(*date, pattern);
  }
  return result(r, fallback, entry);
}

QString Is_Jahr(const QString& text) {
  const QString t = text.trimmed();
  if (!isNumeric(t)) return {};
  // Longer numbers keep their last four characters, "12022" giving "2022"; one of three digits
  // stays whole and is refused by Jahr1900.
  QString year = t.size() == 1 || t.size() == 2 || t.size() == 4 ? t : t.right(4);
  return Jahr1900(year);
}

QString Jahr1900(QString& text) {
  // The argument changes too: it is trimmed, and cleared when it holds anything but digits. The
  // completed year is only in the return value: "29" gives "2029" and "30" gives "1930", while
  // text keeps its two digits.
  text = text.trimmed();
  if (!text.isEmpty() && !digitsOnly(text)) {
    text.clear();
    return {};
  }
  if (text.size() == 4) return text;
  if (text.size() == 1 || text.size() == 2) {
    const int year = text.toInt();
    return QString::number(year >= 30 ? 1900 + year : 2000 + year);
  }
  return {};
}

QString DateFmtSprache(const QString& pattern) {
  // For display only, as formatDate does not know the translated letters. Language 1 turns
  // "DD.MM.YYYY" into "TT.MM.JJJJ"; replacing "YY" covers both year lengths.
  QString out = pattern;
  switch (gProjekt().Sprachwahl) {
    case 1:
      return out.replace(QStringLiteral("DD"), QStringLiteral("TT"))
          .replace(QStringLiteral("YY"), QStringLiteral("JJ"));
    case 2:
      return out.replace(QStringLiteral("DD"), QStringLiteral("JJ"))
          .replace(QStringLiteral("YY"), QStringLiteral("AA"));
    case 3:
      return out.replace(QStringLiteral("DD"), QStringLiteral("GG"))
          .replace(QStringLiteral("YY"), QStringLiteral("AA"));
    default:
      return out;
  }
}

// Years below 100 count from 1900: "1.2.5" gives "01.02.1905".
QString DateFmt(const QString& text) { return looseDate(text, 1900); }

// Here the same "1.2.5" gives "01.02.2005".
QString DateFmt2000(const QString& text) { return looseDate(text, 2000); }

}  // namespace core
