#pragma once

#include "canton/fr/FrCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Fribourg build with its canton layer, the shipped language file (German unless a test
// chooses French) and empty menus and catalogue, in its program year 2015.
class FribourgFixture : public CantonBuildFixture<canton::fr::FrCantonLayer> {
 protected:
  FribourgFixture() : CantonBuildFixture("FR") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Fribourg menu.
inline constexpr CaseFlags kFrCompany{.Kapital = true};
inline constexpr CaseFlags kFrAssociation{.Verein = true};
inline constexpr CaseFlags kFrPartnership{.Kollektiv = true};
inline constexpr CaseFlags kFrCorporation{.Korporation = true};

}  // namespace canton_testing
