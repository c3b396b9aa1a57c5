#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <functional>

// The column positions of the master data (BuildEncolS) belong to the client layer; the
// schema upgrade of the client database rebuilds them through this hook, which the client
// layer installs.
namespace core {

using BuildEncolSFunction = std::function<platform::DbResult<void>(platform::Database& kundeDb)>;

// Installs the client layer's BuildEncolS; an empty function removes it.
void setBuildEncolSHook(BuildEncolSFunction hook);

// Rebuilds the column positions from the client database; nothing when no hook is installed.
platform::DbResult<void> callBuildEncolS(platform::Database& kundeDb);

}  // namespace core
