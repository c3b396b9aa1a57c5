#pragma once

#include "canton/zh/ZhCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Zurich build with its canton layer, the shipped language file (German) and empty menus
// and catalogue, in its program year 2015.
class ZurichFixture : public CantonBuildFixture<canton::zh::ZhCantonLayer> {
 protected:
  ZurichFixture() : CantonBuildFixture("ZH") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().setYear(2015);
  }

  // The open sheet's series field, as the page window sets it before it asks the tables.
  static void openGroup(const char* group) {
    core::gTaxForm().DBField = QLatin1String(group);
    core::gTaxForm().curDBField = QLatin1String(group);
  }
};

// The return kinds that change the Zurich menu: companies, associations, and a kind that is
// neither (a partnership).
inline constexpr CaseFlags kZhCompany{.Kapital = true};
inline constexpr CaseFlags kZhAssociation{.Verein = true};
inline constexpr CaseFlags kZhNeither{.Kollektiv = true};

}  // namespace canton_testing
