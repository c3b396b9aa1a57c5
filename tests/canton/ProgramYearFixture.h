#pragma once

#include "tests/canton/CantonBuildFixture.h"

namespace canton_testing {

// The build of the canton `Kanton` with its layer `Layer`, the shipped language file (German)
// and empty menus and catalogue, in its program year 2015.
template <class Layer, const char* Kanton>
class ProgramYearFixture : public CantonBuildFixture<Layer> {
 protected:
  ProgramYearFixture() : CantonBuildFixture<Layer>(Kanton) {}

  void SetUp() override {
    CantonBuildFixture<Layer>::SetUp();
    core::gProjekt().setYear(2015);
  }

  // The open sheet's series field, as the page window sets it before it asks the tables.
  static void openGroup(const char* group) {
    core::gTaxForm().DBField = QLatin1String(group);
    core::gTaxForm().curDBField = QLatin1String(group);
  }
};

}  // namespace canton_testing
