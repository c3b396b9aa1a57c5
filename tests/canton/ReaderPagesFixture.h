#pragma once

#include "tests/canton/ReaderBuildSetUp.h"
#include "tests/canton/ReaderFixture.h"

#include "core/Projekt.h"

namespace canton_testing {

// The reader fixture with the build's reader pages registered and its master data added
// (registerReaderPages); the print flag is cleared after each test.
template <class Layer>
class ReaderPagesFixture : public ReaderFixture<Layer> {
 protected:
  explicit ReaderPagesFixture(const char* kanton) : ReaderFixture<Layer>(kanton), kanton_(kanton) {}

  void SetUp() override {
    ReaderFixture<Layer>::SetUp();
    this->federal = &registerReaderPages(kanton_);
  }
  void TearDown() override {
    core::gProjekt().FD = false;
    ReaderFixture<Layer>::TearDown();
  }

 private:
  const char* kanton_;
};

}  // namespace canton_testing
