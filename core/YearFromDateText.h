#pragma once

#include <QString>

// The year of a date text, for the routines that need only the year of a date.
namespace core {

// The text read quietly as a year or a date: the year of a date, a four-digit year itself;
// 0 for anything else. Never fails.
int YearFromDateText(const QString& text);

}  // namespace core
