#pragma once

#include "canton/gr/GrCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

using GrFlags = CaseFlags;

// The Graubünden build with its canton layer, the shipped language file (German) and empty
// menus and catalogue.
class GrisonsFixture : public CantonBuildFixture<canton::gr::GrCantonLayer> {
 protected:
  GrisonsFixture() : CantonBuildFixture("GR") {}
};

}  // namespace canton_testing
