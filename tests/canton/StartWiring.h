#pragma once

#include "canton/common/CantonServicesImpl.h"
#include "core/CantonLayer.h"
#include "core/ScheduleHooks.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"

#include <memory>

namespace canton_tests {

// The canton layer, the schedules and the federal forms installed as a build's start routine
// installs them; with `cantonServices` the shared canton services too.
inline void wireStart(std::unique_ptr<core::CantonLayer> layer, bool cantonServices) {
  core::setCantonLayer(std::move(layer));
  if (cantonServices) canton::installCantonServices();
  schedules::installSchedules();
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
}

// The page the program opened, the schedules and the canton layer of a start gone again.
inline void unwireStart() {
  shell::resetPageState();
  core::setScheduleHooks(nullptr);
  forms::setPageSchedules(nullptr);
  schedules::resetScheduleState();
  core::setCantonLayer(nullptr);
}

}  // namespace canton_tests
