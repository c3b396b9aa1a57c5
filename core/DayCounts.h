#pragma once

#include <QString>
#include <cstdint>

#include "core/Currency.h"

// Days and months of a period of tax liability under the canton's day-count convention.
namespace core {

// The days from start to end, both counted, in a year of 12 months of yearLength / 12 days.
// Day and month without a year ("dd.mm") are read in the year before the build's. 1 for the
// same date, 0 when the end lies before the start or either is no date.
int FnAnzahlTage(const QString& start, const QString& end, Currency yearLength);

// The same count with months of their real length, scaled by yearLength over the days of the
// start's year.
int FnAnzahlTageSchaltjahr(const QString& start, const QString& end, Currency yearLength);

// The months from start to end, both counted, within the calendar year; 0 when either is no
// date or the end's month is before the start's.
std::int16_t FnAnzahlMonate(const QString& start, const QString& end);

}  // namespace core
