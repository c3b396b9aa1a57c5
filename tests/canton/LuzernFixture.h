#pragma once

#include "canton/lu/LuCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

using LuFlags = CaseFlags;

// The Lucerne build with its canton layer, the shipped language file (German) and empty
// menus and catalogue.
class LuzernFixture : public CantonBuildFixture<canton::lu::LuCantonLayer> {
 protected:
  LuzernFixture() : CantonBuildFixture("LU") {}
};

}  // namespace canton_testing
