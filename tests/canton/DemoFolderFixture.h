#pragma once

#include "canton/common/CantonServicesImpl.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>

#include <memory>

namespace canton_tests {

// The program started on the data folder scripts/run prepares, wired as the build's start
// routine wires it (the calculation refreshes the open page), with the demo company's return
// open; pages open in a window of their own.
class DemoFolderFixture : public shell_tests::StartupFixture {
 protected:
  DemoFolderFixture() : StartupFixture(shell_tests::DemoData::Returns) {}

  void SetUp() override {
    StartupFixture::SetUp();
    // The barcode switches of the Geneva build's identity, which its start routine sets.
    const canton::BuildIdentity identity = canton::ge::genevaIdentity();
    core::gProjekt().PDF417 = identity.PDF417;
    core::gProjekt().BarcodeVer = identity.BarcodeVer;
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    canton::installCantonServices();
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    ASSERT_TRUE(clients::KundeInit(1, true));
  }
  void TearDown() override {
    if (window_) window_->Unload();
    window_.reset();
    shell::resetPageState();
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
  forms::Formular& openPage(const char* key) {
    if (window_) window_->Unload();
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    window_ = std::make_unique<forms::Formular>();
    window_->resize(1000, 760);
    window_->show();
    QApplication::processEvents();
    EXPECT_TRUE(window_->Load());
    QApplication::processEvents();
    return *window_;
  }

  std::unique_ptr<forms::Formular> window_;
};

}  // namespace canton_tests
