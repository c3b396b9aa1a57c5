#pragma once

#include "canton/ge/GeCantonLayer.h"
#include "core/Projekt.h"
#include "tests/canton/GenevaStartFixture.h"

namespace canton_tests {

// The program started on the data folder scripts/run prepares, wired as the build's start
// routine wires it (the calculation refreshes the open page), with the demo company's return
// open; pages open in a window of their own.
class DemoFolderFixture : public GenevaStartFixture {
 protected:
  DemoFolderFixture() : GenevaStartFixture({.data = shell_tests::DemoData::Returns, .cantonServices = true}) {}

  void beforeStart() override {
    // The barcode switches of the Geneva build's identity, which its start routine sets.
    const canton::BuildIdentity identity = canton::ge::genevaIdentity();
    core::gProjekt().PDF417 = identity.PDF417;
    core::gProjekt().BarcodeVer = identity.BarcodeVer;
  }
};

}  // namespace canton_tests
