#pragma once

#include "canton/fl/FlCantonLayer.h"
#include "tests/canton/GrDemoFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

namespace canton_tests {

// The demo folder with the Liechtenstein layer: the build started and the demo company's return
// open. `beforeStart` runs after the layer is in place and before the start.
class FlDemoFixture : public GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::fl::FlCantonLayer>());
    beforeStart();
    if (HasFatalFailure()) return;
    ASSERT_EQ(startBuild(canton::fl::liechtensteinIdentity()), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kRheinbogenReturn, true));
  }
  virtual void beforeStart() {}
};

}  // namespace canton_tests
