#include "clients/Hooks.h"

#include "clients/clsEncolS.h"
#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "core/BuildEncolSHook.h"
#include "core/FileDialogs.h"
#include "core/HasSpouse.h"

namespace clients {

void installHooks() {
  core::setBuildEncolSHook(BuildEncolS);
  core::setHasSpouse(HasSpouse);
  core::setMigrateBriefEinzelKeys(MigrateBriefEinzelKeys);
}

}  // namespace clients
