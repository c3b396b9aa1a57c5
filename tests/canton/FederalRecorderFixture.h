#pragma once

#include "tests/canton/Recorders.h"

#include "core/FederalForms.h"

namespace canton_testing {

// The build's fixture `Base` with the recorder `Federal` in place of the federal forms.
template <class Base, class Federal = RecordingFederalForms>
class FederalRecorderFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    federal = &install<Federal>(core::setFederalForms);
  }

  Federal* federal = nullptr;
};

}  // namespace canton_testing
