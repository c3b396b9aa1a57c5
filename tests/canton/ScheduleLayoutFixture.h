#pragma once

#include "tests/canton/Recorders.h"
#include "tests/canton/ScheduleQuestion.h"

#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <optional>

namespace canton_testing {

// The schedule answers of the canton layer `Layer` on a fresh schedule state, the federal
// forms recorded.
template <class Layer>
class ScheduleLayoutFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    schedules::resetScheduleState();
    scope.emplace();
    federal = scope->federal;
  }
  void TearDown() override {
    scope.reset();
    schedules::resetScheduleState();
    CoreFixture::TearDown();
  }

  // The schedule question of the key answered yes or no.
  static void answer(const char* key, bool yes) { answerScheduleQuestion(key, yes); }

  Layer layer;
  std::optional<FederalCallsScope> scope;
  RecordingFederalForms* federal = nullptr;
};

}  // namespace canton_testing
