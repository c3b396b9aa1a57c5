#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <optional>

// The routines every part of the program opens its databases with. A damaged file is
// repaired (DBRepair) and opened again; a failure that cannot be mended is shown and ends
// the program.
namespace core {

// Opens the database. A damaged file is repaired and opened once more; the error of that
// second opening is the result. A failed repair shows "msgReperatur" with " DBOeffnen :" and
// the path, any other error its description, number, " DBOeffnen :" and the path, both under
// the title "DBOeffnen"; then the program ends.
platform::DbResult<platform::Database> DBOeffnen(const QString& path, bool exclusive, bool readOnly);

// Opens a writable copy of the file in the program's temporary folder, refreshed from the
// file when the file was changed later; for databases in a folder that may be
// write-protected or shared. A copy that cannot be made or opened shows ReadOnlyFileText of
// its path and gives nothing. A damaged copy has the file itself repaired and opened instead;
// the rest as DBOeffnen, under "DBOeffnenFNTmp".
platform::DbResult<std::optional<platform::Database>> DBOeffnenFNTmp(const QString& path, bool exclusive,
                                                                     bool readOnly);

// The message shown when a file is write-protected.
QString ReadOnlyFileText(const QString& path);

}  // namespace core
