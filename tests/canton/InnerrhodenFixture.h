#pragma once

#include "canton/ai/AiCantonLayer.h"
#include "core/Globals.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Appenzell Innerrhoden build with its canton layer, the shipped language file (German) and
// empty menus and catalogue, in its program year 2015.
class InnerrhodenFixture : public CantonBuildFixture<canton::ai::AiCantonLayer> {
 protected:
  InnerrhodenFixture() : CantonBuildFixture("AI") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }
};

// The return kinds that change the Appenzell Innerrhoden menu.
inline constexpr CaseFlags kAiCompany{.Kapital = true};
inline constexpr CaseFlags kAiAssociation{.Verein = true};
inline constexpr CaseFlags kAiPartnership{.Kollektiv = true};

}  // namespace canton_testing
