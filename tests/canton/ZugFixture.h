#pragma once

#include "canton/zg/ZgCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Zug build with its canton layer, the shipped language file (German) and empty menus
// and catalogue, in its program year 2015.
class ZugFixture : public CantonBuildFixture<canton::zg::ZgCantonLayer> {
 protected:
  ZugFixture() : CantonBuildFixture("ZG") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Zug menu.
inline constexpr CaseFlags kZgCompany{.Kapital = true};
inline constexpr CaseFlags kZgAssociation{.Verein = true};
inline constexpr CaseFlags kZgPartnership{.Kollektiv = true};

}  // namespace canton_testing
