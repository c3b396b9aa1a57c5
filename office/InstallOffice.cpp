/*
 * Gives the shell a new OfficeTargetsImpl and passes on its ownership.
 */
#include "office/InstallOffice.h"

#include "office/OfficeTargetsImpl.h"

#include <memory>

namespace office {

void installOffice() { shell::setOfficeTargets(std::make_unique<OfficeTargetsImpl>()); }

}  // namespace office
