#pragma once

#include "canton/be/BeCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Bern build with its canton layer, the shipped language file (German) and empty menus and
// catalogue, in its program year 2015.
class BernFixture : public CantonBuildFixture<canton::be::BeCantonLayer> {
 protected:
  BernFixture() : CantonBuildFixture("BE") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Bern menu.
inline constexpr CaseFlags kBeCompany{.Kapital = true};
inline constexpr CaseFlags kBeAssociation{.Verein = true};
inline constexpr CaseFlags kBeNeither{};

}  // namespace canton_testing
