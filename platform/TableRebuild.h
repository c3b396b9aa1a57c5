#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/TableDef.h"

// Rebuilds a table to a new layout (a wider column, a column in another place): a new table
// is made from the layout, the rows are copied with their rowids by the columns both
// layouts share, the old table is dropped and the new one takes its name; its indexes and
// its auto-number counter are kept. It runs with foreign keys off, so that dropping the old
// table cascades nowhere, and checks them before it commits. It needs a database with no
// open transaction.
namespace platform {

DbResult<void> rebuildTable(Database& db, const TableDef& layout);

}  // namespace platform
