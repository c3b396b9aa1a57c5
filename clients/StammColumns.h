#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QStringList>

// The columns of the master data in their fixed order: first those of the client query
// (A_SteuerPfl joined with A_SteuerPflV), then every column of A_SteuerPflV in table order
// but its SteuerPflID. Position n of gFelder and of gEncolS is the n-th column of this list.
namespace clients {

// The client columns of the query, in its order.
const QStringList& clientQueryColumns();

// The names as the client database spells them; a missing table or column is an error.
platform::DbResult<QStringList> StammColumnNames(platform::Database& kundeDb);

}  // namespace clients
