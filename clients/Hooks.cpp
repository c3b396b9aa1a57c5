#include "clients/Hooks.h"

#include "clients/clsEncolS.h"
#include "core/BuildEncolSHook.h"

namespace clients {

void installHooks() { core::setBuildEncolSHook(BuildEncolS); }

}  // namespace clients
