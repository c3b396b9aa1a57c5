#pragma once

#include "platform/DbResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {
class Database;
}

// The address export for serial letters: the clients and returns of the tax year with their
// canton, deadline authority, first deadline row, case worker and mandate leader, one line per
// return, every value followed by ";", written in Windows-1252 with CR LF.
namespace office {

// "Serienbrief/Adressen.csv" of the data folder.
QString AdressenCsvPfad();

// The file's content: the heading line (when asked) and the line of every return the user may
// see whose id `markedIds` ("#12#40#") holds; an empty `markedIds` keeps every return.
// Nothing when no return of the tax year is visible.
platform::DbResult<std::optional<QByteArray>> AddressExportBytes(platform::Database& db, bool withHeadings,
                                                                 const QString& markedIds);

// The message for a failed write of the file in a language (1-3; nothing for another): the
// missing medium of error 71 names the data folder's drive, any other error gives its reason
// and number.
std::optional<QString> AddressExportErrorText(std::int16_t language, int number, const QString& reason);

// Writes the file from the client database, the marked returns of the serial-letter command
// only. A failed write leaves the previous file as it was and is shown; a missing medium
// offers Retry. True when the file was written.
bool Kopieren(bool withHeadings);

}  // namespace office
