#pragma once

#include "canton/bl/BlCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Basel-Landschaft build with its canton layer, the shipped language file (German) and
// empty menus and catalogue, in its program year 2015.
class BaselLandFixture : public CantonBuildFixture<canton::bl::BlCantonLayer> {
 protected:
  BaselLandFixture() : CantonBuildFixture("BL") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Basel-Landschaft menu.
inline constexpr CaseFlags kBlCompany{.Kapital = true};
inline constexpr CaseFlags kBlAssociation{.Verein = true};
inline constexpr CaseFlags kBlPartnership{.Kollektiv = true};

}  // namespace canton_testing
