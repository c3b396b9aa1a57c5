#pragma once

#include "core/Felder.h"
#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

// The master-data value sets and their layout.
namespace clients {

// Makes gFelder and gFelderSnapshot anew with one empty value per master-data column, in
// the order of the positions (StammColumns.h), and gGemeindeFelder with one per column of
// VGemeinde plus GmdNrBE. Only the column names are read. On an error the sets stay as
// they were.
platform::DbResult<void> InitFelder(platform::Database& kundeDb);

// Adds to the set one value "" for every column of the table or view `source`.
platform::DbResult<void> AddTableFelder(platform::Database& kundeDb, const QString& source, core::Felder& set);

// Copies every value of gFelder into the value of the same key in gFelderSnapshot.
void SnapshotStammdaten();

}  // namespace clients
