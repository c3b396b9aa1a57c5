#pragma once

#include "canton/common/CantonServicesImpl.h"
#include "canton/common/StartBuild.h"
#include "canton/gr/GrCantonLayer.h"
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
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsReturn.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace canton_tests {

// The data folder scripts/run prepares, with the Graubünden build wired as its start routine
// wires it; `startBuild` runs the build's start with its identity and the program's arguments.
class GrDemoFixture : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    const auto failure = demodata::makeDemoDataFolder(dataFolder().chopped(1), true);
    ASSERT_FALSE(failure) << failure->toStdString();
    core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
    canton::installCantonServices();
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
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

  // The build's start up to the shown main window, each shared step wrapped by the hooks.
  std::optional<int> startBuild(const canton::BuildIdentity& identity, const QStringList& arguments = {},
                                const std::function<void()>& inReadReg1 = {}, const std::function<void()>& beforeSubMain = {}) {
    const shell_tests::ClockTicker ticker;
    const canton::StartSteps shared = canton::shellStartSteps(arguments);
    const canton::StartSteps steps{shared.CheckMarkerFiles,
                                   [&] {
                                     shared.ReadReg1();
                                     if (inReadReg1) inReadReg1();
                                   },
                                   [&] {
                                     if (beforeSubMain) beforeSubMain();
                                     shared.SubMain();
                                   }};
    const auto code = shell_tests::endsWith([&] { canton::Main(identity, steps); });
    shell_tests::runEvents();
    return code;
  }

  forms::Formular& openPage(const char* key) {
    if (window_) window_->Unload();
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    window_ = std::make_unique<forms::Formular>();
    window_->resize(1000, 760);
    window_->show();
    QApplication::processEvents();
    EXPECT_TRUE(window_->Load()) << key;
    QApplication::processEvents();
    return *window_;
  }

  std::unique_ptr<forms::Formular> window_;
};

}  // namespace canton_tests
