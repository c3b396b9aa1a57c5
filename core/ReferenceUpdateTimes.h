#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The times the reference-data update compares: a file's modification time and the time
// recorded in DB_Update<year> when the file was last imported, both local wall-clock times
// in whole seconds.
namespace core {

// The file's modification time, local, without its fraction of a second.
QDateTime ReferenceFileTime(const QString& path);

// A recorded "DD.MM.YYYY hh:mm:ss" (seconds may be missing); a text without ":" has "." as time separator in its last
// eight characters ("31.01.2015 10.22.33"). Nothing when the text is no date and time.
std::optional<QDateTime> ReadDBUpdateDatum(const QString& datum);
// "DD.MM.YYYY hh:mm:ss", with ":" whatever the regional settings.
QString FormatDBUpdateDatum(const QDateTime& moment);

// A file counts as newer when nothing is recorded, when it is at least 9 seconds later than
// the recorded time, or when the update is forced.
bool IsNewerReferenceFile(const QDateTime& fileTime, const std::optional<QDateTime>& recorded, bool force);

}  // namespace core
