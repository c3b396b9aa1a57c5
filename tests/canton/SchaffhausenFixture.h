#pragma once

#include "canton/sh/ShCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Schaffhausen build with its canton layer, the shipped language file (German) and empty
// menus and catalogue, in its program year 2015.
class SchaffhausenFixture : public CantonBuildFixture<canton::sh::ShCantonLayer> {
 protected:
  SchaffhausenFixture() : CantonBuildFixture("SH") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Schaffhausen menu.
inline constexpr CaseFlags kShCompany{.Kapital = true};
inline constexpr CaseFlags kShAssociation{.Verein = true};
inline constexpr CaseFlags kShPartnership{.Kollektiv = true};
inline constexpr CaseFlags kShNeither{.Korporation = true};

}  // namespace canton_testing
