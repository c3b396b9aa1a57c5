#pragma once

#include <QString>

#include <cstdint>

// The hand-over records of the open return's pages: the values a form passes to the main
// form, each followed by gFieldSep, kept unscrambled in the hand-over cache gUebergabeForms
// under group + " " + page letter ("GHS A") and stored in UEBERGABE.
namespace core {

// Puts a record into the cache, making the entry when it is missing.
void setCachedUebergabe(const QString& group, const QString& pageLetter, const QString& record);

// The record of page index 0..3 of the group: from the cache, or from UEBERGABE when the
// cache has no entry. Any other error is reported and gives "".
QString Ueb_Read(std::int16_t pageIndex, const QString& group);

// The record read from UEBERGABE; "" while no form-data database is open. An error is
// reported, except a missing object outside the internal mode.
QString Ueb_Read_FromForm(std::int16_t pageIndex, const QString& group);

// Field n of the hand-over record of the group's page, read from the start.
QString POD(const QString& group, std::int16_t pageIndex, std::int16_t fieldNumber);

}  // namespace core
