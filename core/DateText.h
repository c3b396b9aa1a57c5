#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The one date form the program reads and writes, whatever the machine's locale: day, ".",
// month, and an optional year.
namespace core {

// The date a text holds: blanks around, a day of 1-2 digits, ".", a month of 1-2 digits, then
// nothing, "." (both: the current calendar year), or "." and a year of 1, 2 or 4 digits (1-2
// digits completed as 1930-1999 and 2000-2029). Nothing when the text is no such date or the
// day does not exist in that month and year.
std::optional<QDate> readDate(const QString& text);

// The date written with a pattern: "YYYY", "YY", "DD" and "MM" are replaced by the year, the
// two-digit year, the day and the month, every other character is kept. A blank pattern writes
// "dd.mm.yyyy".
QString formatDate(const QDate& date, const QString& pattern);

}  // namespace core
