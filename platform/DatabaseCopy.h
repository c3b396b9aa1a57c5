#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

namespace platform {

// Writes a consistent copy of the open database into a new file through SQLite's online
// backup; the database stays open and usable. The copy is made beside the target and renamed
// over it only when complete, so a failed copy leaves no partial file. A database that another
// connection holds locked for writing gives Locked (3186) and may be tried again.
DbResult<void> copyDatabase(Database& source, const QString& targetPath);

}  // namespace platform
