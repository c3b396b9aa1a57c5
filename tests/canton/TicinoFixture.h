#pragma once

#include "canton/ti/TiCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Ticino build with its canton layer, the shipped language file read in Italian and empty
// menus and catalogue, in its program year 2015.
class TicinoFixture : public CantonBuildFixture<canton::ti::TiCantonLayer> {
 protected:
  TicinoFixture() : CantonBuildFixture("TI") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setYear(2015);
    p.Language = 2;
    p.Sprachwahl = 3;
  }
};

// The return kinds that change the Ticino menu.
inline constexpr CaseFlags kTiCompany{.Kapital = true};
inline constexpr CaseFlags kTiBranch{.Ausser = true};
inline constexpr CaseFlags kTiAssociation{.Verein = true};
inline constexpr CaseFlags kTiPartnership{.Kollektiv = true};

}  // namespace canton_testing
