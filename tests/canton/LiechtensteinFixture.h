#pragma once

#include "canton/fl/FlCantonLayer.h"
#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The Liechtenstein build with its canton layer, the shipped language file (German) and empty
// menus and catalogue; every return is a company's.
class LiechtensteinFixture : public CantonBuildFixture<canton::fl::FlCantonLayer> {
 protected:
  LiechtensteinFixture() : CantonBuildFixture("FL") {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::gProjekt().Kapital = true;
  }

  // Builds the forms menu and the catalogue afresh.
  static void buildCatalogue() { CantonBuildFixture::buildCatalogue(CaseFlags{.Kapital = true}); }

  // The open page's group, as the page window sets it before it asks the tables.
  static void openGroup(const char* group) {
    core::gTaxForm().DBField = QLatin1String(group);
    core::gTaxForm().curDBField = QLatin1String(group);
  }
};

}  // namespace canton_testing
