#pragma once

#include "canton/tg/TgCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Thurgau build with its canton layer, the shipped language file (German) and empty menus and
// catalogue, in its program year 2015.
class ThurgauFixture : public CantonBuildFixture<canton::tg::TgCantonLayer> {
 protected:
  ThurgauFixture() : CantonBuildFixture("TG") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    // The one continuation sheet of the federal participation form, as the start-up sets it.
    core::runState().gMaxBeiblatt = 1;
  }
};

// The return kinds that change the Thurgau menu.
inline constexpr CaseFlags kTgCompany{.Kapital = true};
inline constexpr CaseFlags kTgOutOfCanton{.Ausser = true};
inline constexpr CaseFlags kTgAssociation{.Verein = true};
inline constexpr CaseFlags kTgPartnership{.Kollektiv = true};

}  // namespace canton_testing
