#pragma once

#include "canton/ow/OwCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Obwalden build with its canton layer, the shipped language file (German) and empty menus
// and catalogue, in its program year 2015.
class ObwaldenFixture : public CantonBuildFixture<canton::ow::OwCantonLayer> {
 protected:
  ObwaldenFixture() : CantonBuildFixture("OW") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Obwalden menu.
inline constexpr CaseFlags kOwCompany{.Kapital = true};
inline constexpr CaseFlags kOwAssociation{.Verein = true};
inline constexpr CaseFlags kOwPartnership{.Kollektiv = true};

}  // namespace canton_testing
