#pragma once

#include "platform/Database.h"
#include "platform/DbError.h"

#include <optional>

// Reading every page of an open database (SQLite's quick check), for the databases the
// start-up opens: opening reads the first pages only, so damage further on would surface
// only when a table is read.
namespace platform {

// Nothing when every page reads; else the damage as an error of the database's file, Damaged
// and numbered as damage found at the opening.
std::optional<DbError> checkPages(Database& db);

}  // namespace platform
