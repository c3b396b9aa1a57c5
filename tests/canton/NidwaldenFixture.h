#pragma once

#include "canton/nw/NwCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Nidwalden build with its canton layer, the shipped language file (German) and empty menus
// and catalogue, in its program year 2015.
class NidwaldenFixture : public CantonBuildFixture<canton::nw::NwCantonLayer> {
 protected:
  NidwaldenFixture() : CantonBuildFixture("NW") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Nidwalden menu.
inline constexpr CaseFlags kNwCompany{.Kapital = true};
inline constexpr CaseFlags kNwAssociation{.Verein = true};
inline constexpr CaseFlags kNwCorporation{.Korporation = true};
inline constexpr CaseFlags kNwPartnership{.Kollektiv = true};

}  // namespace canton_testing
