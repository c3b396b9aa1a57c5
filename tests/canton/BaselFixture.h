#pragma once

#include "canton/bs/BsCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Basel-Stadt build with its canton layer, the shipped language file (German) and empty
// menus and catalogue, in its program year 2015.
class BaselFixture : public CantonBuildFixture<canton::bs::BsCantonLayer> {
 protected:
  BaselFixture() : CantonBuildFixture("BS") {}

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

// The return kinds of the build: companies, associations and foundations, tax-exempt bodies,
// and a kind with none of the three (a partnership).
inline constexpr CaseFlags kCompany{.Kapital = true};
inline constexpr CaseFlags kAssociation{.Verein = true};
inline constexpr CaseFlags kExempt{.Steuerbefreit = true};
inline constexpr CaseFlags kNoneOfThem{.Kollektiv = true};

}  // namespace canton_testing
