#pragma once

#include <QString>
#include <cstdint>

// Checking, completing and normalising the dates users type into fields, grids and master
// data, with a message in the user's language when an entry is no date.
namespace core {

// Checks a date entry and writes it with the pattern ("DD.MM.YYYY", "DD.MM", "DDMM"). With the
// complete flag set, day and month are written with two digits and a missing year becomes the
// year before the build's; 29.2 without a year is judged in the year before as well; digits
// typed without points are read as day, month and year. The entry receives these completions.
// A refused entry shows a message unless quiet. Result: the date, else the fall-back trimmed
// when it is not empty, else the entry.
QString Is_Datum(QString& entry, bool quiet, const QString& fallback, const QString& pattern,
                 std::int16_t complete = 0);

// A year (two or four digits, completed to four) or a date (six or eight digits without points,
// or a date text), written with the pattern; result as Is_Datum's. The entry is handed back
// trimmed when it is read as a year.
QString Is_JahrOderDatum(QString& entry, bool quiet, const QString& fallback, const QString& pattern);

// The four-digit year of a numeric text (of its last four characters when it is longer than
// two and not four), or the empty text.
QString Is_Jahr(const QString& text);

// A year of four digits, or of one or two digits completed as 1930-1999 and 2000-2029; empty
// for any other length. The text is handed back trimmed, and cleared when it holds anything
// but digits.
QString Jahr1900(QString& text);

// The pattern with the letters of the user's language: "DD" becomes "TT", "JJ" or "GG", "YY"
// becomes "JJ" or "AA" (German, French, Italian).
QString DateFmtSprache(const QString& pattern);

// A loose text day.month.year written as "dd.mm.yyyy": day and month 0 become 1, a month above
// 12 becomes 12, a day beyond the month becomes its last day; a year below 100 is read as 19yy
// (DateFmt) or 20yy (DateFmt2000). A text without two points throws core::Error.
QString DateFmt(const QString& text);
QString DateFmt2000(const QString& text);

}  // namespace core
