#pragma once

#include "canton/vs/VsCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Valais build with its canton layer, the shipped language file in French, the language its
// demo user works in, and empty menus and catalogue, in its program year 2015.
class ValaisFixture : public CantonBuildFixture<canton::vs::VsCantonLayer> {
 protected:
  ValaisFixture() : CantonBuildFixture("VS") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    core::gProjekt().Sprachwahl = 2;
  }
};

// The return kinds that change the Valais menu.
inline constexpr CaseFlags kVsCompany{.Kapital = true};
inline constexpr CaseFlags kVsAssociation{.Verein = true};
inline constexpr CaseFlags kVsPartnership{.Kollektiv = true};
inline constexpr CaseFlags kVsNone{};

}  // namespace canton_testing
