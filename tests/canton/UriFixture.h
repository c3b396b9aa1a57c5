#pragma once

#include "canton/ur/UrCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Uri build with its canton layer, the shipped language file (German) and empty menus and
// catalogue, in its program year 2015.
class UriFixture : public CantonBuildFixture<canton::ur::UrCantonLayer> {
 protected:
  UriFixture() : CantonBuildFixture("UR") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    // The shared count of continuation sheets of the participations, as the start-up sets it.
    core::runState().gMaxBeiblatt = 9;
  }
};

// The return kinds that change the Uri menu.
inline constexpr CaseFlags kUrCompany{.Kapital = true};
inline constexpr CaseFlags kUrAssociation{.Verein = true};
inline constexpr CaseFlags kUrPartnership{.Kollektiv = true};
inline constexpr CaseFlags kUrNone{.Ausser = true};

}  // namespace canton_testing
