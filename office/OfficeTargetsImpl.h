#pragma once

#include "shell/CommandTargets.h"

namespace office {

// The office tools behind the commands of the menus.
class OfficeTargetsImpl final : public shell::OfficeTargets {
};

}  // namespace office
