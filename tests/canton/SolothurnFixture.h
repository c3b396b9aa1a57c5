#pragma once

#include "canton/so/SoCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

using SoFlags = CaseFlags;

// The Solothurn build with its canton layer, the shipped language file (German) and empty
// menus and catalogue.
class SolothurnFixture : public CantonBuildFixture<canton::so::SoCantonLayer> {
 protected:
  SolothurnFixture() : CantonBuildFixture("SO") {}
};

}  // namespace canton_testing
