#pragma once

#include "canton/ne/NeCantonLayer.h"
#include "core/Projekt.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Neuchâtel build with its canton layer, the shipped language file in French and empty menus
// and catalogue, in its program year 2015.
class NeuchatelFixture : public CantonBuildFixture<canton::ne::NeCantonLayer> {
 protected:
  NeuchatelFixture() : CantonBuildFixture("NE") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    core::gProjekt().Sprachwahl = 2;
  }
};

// The return kinds that change the Neuchâtel menu.
inline constexpr CaseFlags kNeCompany{.Kapital = true};
inline constexpr CaseFlags kNeAssociation{.Verein = true};
inline constexpr CaseFlags kNePartnership{.Kollektiv = true};
inline constexpr CaseFlags kNeNone{};

}  // namespace canton_testing
