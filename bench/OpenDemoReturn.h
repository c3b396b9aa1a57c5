#pragma once

// A demo return open in a build started in the benchmark process, with the schedules, the
// federal forms and the barcode services installed; all of it taken down again at the end.
#include "bench/StartedBuild.h"
#include "clients/KundeInit.h"
#include "core/FederalForms.h"
#include "core/ScheduleHooks.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"

#include <cstdint>
#include <memory>

namespace bench_start {

struct OpenDemoReturn {
  StartFolders folders{true};
  bool open = false;

  OpenDemoReturn(const canton::BuildIdentity& identity, std::unique_ptr<core::CantonLayer> layer, std::int32_t returnId) {
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    exchange::installExchange();
    if (!startBuild(identity, std::move(layer))) return;
    open = clients::KundeInit(returnId, true);
  }
  ~OpenDemoReturn() {
    endBuild();
    core::setScheduleHooks(nullptr);
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setFederalForms(nullptr);
    core::setCantonLayer(nullptr);
  }
  OpenDemoReturn(const OpenDemoReturn&) = delete;
  OpenDemoReturn& operator=(const OpenDemoReturn&) = delete;
};

}  // namespace bench_start
