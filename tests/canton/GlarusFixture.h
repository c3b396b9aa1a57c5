#pragma once

#include "canton/gl/GlCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Glarus build with its canton layer, the shipped language file (German) and empty menus and
// catalogue, in its program year 2015.
class GlarusFixture : public CantonBuildFixture<canton::gl::GlCantonLayer> {
 protected:
  GlarusFixture() : CantonBuildFixture("GL") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    // The shared count of continuation sheets of the participations, as the start-up sets it.
    core::runState().gMaxBeiblatt = 9;
  }
};

// The return kinds that change the Glarus menu.
inline constexpr CaseFlags kGlCompany{.Kapital = true};
inline constexpr CaseFlags kGlAssociation{.Verein = true};
inline constexpr CaseFlags kGlPartnership{.Kollektiv = true};
inline constexpr CaseFlags kGlNone{.Ausser = true};

}  // namespace canton_testing
