#pragma once

#include "core/SchemaTypes.h"

// The client table and the return table of the client database.
namespace core::schema {

// One row per client.
TableSchema A_SteuerPfl();
// One row per return; deleting a client deletes its returns. Case worker and mandate leader
// must exist as rows of their tables.
TableSchema A_SteuerPflV();

}  // namespace core::schema
