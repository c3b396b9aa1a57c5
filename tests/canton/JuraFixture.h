#pragma once

#include "canton/ju/JuCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Jura build with its canton layer, the shipped language file in French and empty menus and
// catalogue, in its program year 2015.
class JuraFixture : public CantonBuildFixture<canton::ju::JuCantonLayer> {
 protected:
  JuraFixture() : CantonBuildFixture("JU") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    core::gProjekt().Sprachwahl = 2;
  }
};

// The return kinds that change the Jura menu.
inline constexpr CaseFlags kJuCompany{.Kapital = true};
inline constexpr CaseFlags kJuCorporation{.Korporation = true};
inline constexpr CaseFlags kJuAssociation{.Verein = true};

}  // namespace canton_testing
