#pragma once

#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/CantonLayer.h"
#include "core/ScheduleHooks.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoReturnPages.h"

#include <memory>

namespace canton_tests {

// The program started on a data folder holding the demo return's pages, with the Geneva layer
// and the schedules installed and the demo company's return open; a page window the test
// opens is unloaded at the end.
class DemoReturnFixture : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    ASSERT_EQ(demodata::writeDemoReturnPages(dataFolder()), std::nullopt);
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    ASSERT_TRUE(clients::KundeInit(1, true));
  }
  void TearDown() override {
    if (window_) window_->Unload();
    window_.reset();
    core::setScheduleHooks(nullptr);
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }

  std::unique_ptr<forms::Formular> window_;
};

}  // namespace canton_tests
