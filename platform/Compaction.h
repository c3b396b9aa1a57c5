#pragma once

#include "platform/DbResult.h"

#include <QString>

// Compacts a database into a working file (VACUUM INTO), checks the copy (integrity_check)
// and puts it in the database's place with one atomic rename. It holds the database
// exclusively throughout (the presence lock), so another program holding it gives
// ExclusiveByOther and nothing changes. The working file must not exist and must lie in
// the database's folder; on failure it is removed and the database stays as it was.
// SQLite's journal files are never touched.
namespace platform {

DbResult<void> compactDatabase(const QString& path, const QString& workingPath);

}  // namespace platform
