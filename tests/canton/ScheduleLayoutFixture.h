#pragma once

#include "tests/canton/Recorders.h"

#include "core/Fragen.h"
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
  static void answer(const char* key, bool yes) {
    core::Fragen& questions = schedules::scheduleState().gAufFragen;
    const QString name = QLatin1String(key);
    if (!questions.Contains(name)) questions.Add(name);
    questions.Item(name).Value = yes ? -1 : 0;
  }

  Layer layer;
  std::optional<FederalCallsScope> scope;
  RecordingFederalForms* federal = nullptr;
};

}  // namespace canton_testing
