/*
 * Counts days and months between two date texts. Both day counts take the calendar of the start's
 * year and return early for unusable or equal dates. They then add up whole months, take off the
 * days before the start, add the end month's days up to the end, and turn the sum into whole days
 * last.
 */
#include "core/DayCounts.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/Projekt.h"

#include <QDate>

#include <array>
#include <optional>

namespace core {
namespace {

Currency wholeAmount(double value) { return Currency::fromInt(static_cast<std::int64_t>(value)); }

double toDouble(Currency amount) { return static_cast<double>(amount.raw()) / Currency::kScale; }

int roundedDays(Currency total) { return static_cast<int>(AufRunden(toDouble(total))); }

// The month lengths of the count: February has 29 days when the start's year has 366.
struct Calendar {
  int daysOfYear = 365;
  std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  int length(int month) const { return lengths[static_cast<std::size_t>(month - 1)]; }
  bool isLastDay(const QDate& date) const { return date.day() == length(date.month()); }
};

// The calendar of the start date's year (a date read from the text, so its year is the one the
// text gives).
Calendar calendarOf(const std::optional<QDate>& start) {
  Calendar calendar;
  if (start && QDate::isLeapYear(start->year())) {
    calendar.daysOfYear = 366;
    calendar.lengths[1] = 29;
  }
  return calendar;
}

// Day and month alone are read in the year before the build's.
QString withYearBefore(const QString& text) {
  // Only five characters with a point in third place are completed: in a build for 2024 "31.12"
  // becomes "31.12.2023", while "1.3" goes on unchanged.
  if (text.size() == 5 && text[2] == QLatin1Char('.'))
    return text + QLatin1Char('.') + QString::number(gProjekt().Year() - 1);
  return text;
}

}  // namespace

int FnAnzahlTage(const QString& start, const QString& end, Currency yearLength) {
  const QString a = withYearBefore(start);
  const QString b = withYearBefore(end);
  const auto from = readDate(a);
  const auto to = readDate(b);
  const Calendar calendar = calendarOf(from);
  const Currency month = Currency::fromDouble(toDouble(yearLength) / 12);
  // The checks for a missing date come first because the comparison and the steps below
  // dereference both dates.
  if (!from || !to || *to < *from) return 0;
  if (*to == *from) return 1;

  const double perDay = toDouble(yearLength) / calendar.daysOfYear;
  // The month difference may be negative, and the years make up for it: with 360 days, November
  // 2022 to February 2023 gives 360 - 9 x 30 = 90.
  Currency total = yearLength * (to->year() - from->year()) + month * (to->month() - from->month());
  // A start on the last day leaves one day of its month, whatever its length: 31.01.2023 to
  // 31.12.2023 with 360 gives 330 - 29 + 30 = 331.
  if (calendar.isLastDay(*from))
    total -= month - Currency::fromInt(1);
  else
    total -= wholeAmount(AufRunden(perDay * from->day() - 1));
  if (calendar.isLastDay(*to))
    total += month;
  else
    total += wholeAmount(AufRunden(perDay * to->day()));
  return roundedDays(total);
}

int FnAnzahlTageSchaltjahr(const QString& start, const QString& end, Currency yearLength) {
  const auto from = readDate(start);
  const auto to = readDate(end);
  const Calendar calendar = calendarOf(from);
  if (!from || !to || *to < *from) return 0;
  if (*to == *from) return 1;

  const double factor = toDouble(yearLength) / calendar.daysOfYear;
  const auto scaled = [&](int days) { return Currency::fromDouble(factor * days); };
  // An empty range, such as months 1 to 0 for an end in January, adds nothing.
  const auto months = [&](int first, int last) {
    Currency sum;
    for (int m = first; m <= last; ++m) sum += scaled(calendar.length(m));
    return sum;
  };
  Currency total;
  if (to->year() == from->year()) {
    total = months(from->month(), to->month() - 1);
  } else {
    total = months(from->month(), 12) + months(1, to->month() - 1);
    // Whole years between the two are counted with the same months.
    total += months(1, 12) * (to->year() - from->year() - 1);
  }
  // With 365 days, 31.01.2023 to 31.03.2023 has 31 + 28 = 59 here; less 30 and plus 31 that makes
  // 60.
  if (calendar.isLastDay(*from))
    total -= scaled(calendar.length(from->month()) - 1);
  else
    total -= wholeAmount(AufRunden(factor * from->day() - 1));
  if (calendar.isLastDay(*to))
    total += scaled(calendar.length(to->month()));
  else
    total += wholeAmount(AufRunden(factor * to->day()));
  return roundedDays(total);
}

std::int16_t FnAnzahlMonate(const QString& start, const QString& end) {
  const auto from = readDate(start);
  const auto to = readDate(end);
  if (!from || !to) return 0;
  // Only the month numbers enter: 15.03 to 02.05 gives 5 - 3 + 1 = 3, and November to February
  // gives -8, returned as 0.
  const int months = to->month() - from->month() + 1;
  return static_cast<std::int16_t>(months > 0 ? months : 0);
}

}  // namespace core
