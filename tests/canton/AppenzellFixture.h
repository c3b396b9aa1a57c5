#pragma once

#include "canton/ar/ArCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Appenzell Ausserrhoden build with its canton layer, the shipped language file (German) and
// empty menus and catalogue, in its program year 2015.
class AppenzellFixture : public CantonBuildFixture<canton::ar::ArCantonLayer> {
 protected:
  AppenzellFixture() : CantonBuildFixture("AR") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Appenzell Ausserrhoden menu.
inline constexpr CaseFlags kArCompany{.Kapital = true};
inline constexpr CaseFlags kArAssociation{.Verein = true};
inline constexpr CaseFlags kArPartnership{.Kollektiv = true};
inline constexpr CaseFlags kArNone{.Korporation = true};

}  // namespace canton_testing
