#pragma once

#include "canton/sz/SzCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Schwyz build with its canton layer, the shipped language file (German) and empty menus and
// catalogue, in its program year 2015.
class SchwyzFixture : public CantonBuildFixture<canton::sz::SzCantonLayer> {
 protected:
  SchwyzFixture() : CantonBuildFixture("SZ") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Schwyz menu.
inline constexpr CaseFlags kSzCompany{.Kapital = true};
inline constexpr CaseFlags kSzAssociation{.Verein = true};
inline constexpr CaseFlags kSzPartnership{.Kollektiv = true};

}  // namespace canton_testing
