#pragma once

#include "canton/common/CantonServicesImpl.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/StartBuild.h"
#include "clients/KundeInit.h"
#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/Builds.h"
#include "tests/canton/PageWindowOpening.h"
#include "tests/canton/StartWiring.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace canton_tests {

// The data folder scripts/run prepares, a copy of the one made for the test program, with the
// build of the table's row for `kanton` wired as its start routine wires it; `startBuild` runs
// the build's start with its identity and the program's arguments, `openDemoReturn` then opens
// the demo company's return.
class DemoBuildFixture : public shell_tests::StartupFixture {
 protected:
  explicit DemoBuildFixture(std::string_view kanton)
      : StartupFixture(shell_tests::DemoData::Returns), build_(canton_testing::buildRow(kanton)) {}

  void SetUp() override {
    StartupFixture::SetUp();
    wireStart(build_.layer(), true);
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    if (window_) window_->Unload();
    window_.reset();
    unwireStart();
    StartupFixture::TearDown();
  }

  const canton_testing::BuildRow& build() const { return build_; }

  // The build's start up to the shown main window, each shared step wrapped by the hooks.
  std::optional<int> startBuild(const QStringList& arguments = {}, const std::function<void()>& inReadReg1 = {},
                                const std::function<void()>& beforeSubMain = {}) {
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
    const auto code = shell_tests::endsWith([&] { canton::Main(build_.identity(), steps); });
    shell_tests::runEvents();
    return code;
  }

  // The build's tax computation as its start installs it (DemoBuildFixture's teardown removes it).
  void installTaxComputation() {
    canton::installToolTargets();
    if (build_.firmenBerechnung) canton::setFirmenBerechnung(build_.firmenBerechnung());
  }

  // The tax computation command on the open page, as a user gives it: the company window it
  // shows is handed to `look` and closed, as is the page that answers the command in a build
  // without one; the window's or page's count.
  int runTaxComputation(const std::function<void(QWidget&)>& look) {
    int windows = 0;
    shell_tests::WhenShown<QDialog> company([&](QDialog& dialog) {
      if (auto* window = dynamic_cast<canton::frmBerechnung*>(&dialog)) {
        ++windows;
        QApplication::processEvents();
        look(*window);
      }
      dialog.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    if (build_.taxPage && shell::pageWindow() && core::gTaxForm().key == QLatin1String(build_.taxPage)) {
      ++windows;
      look(*shell::pageWindow());
    }
    return windows;
  }

  // The build started and the demo company's return open.
  void openDemoReturn() {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(build_.demoReturn, true));
  }

  forms::Formular& openPage(const char* key) { return openPageWindow(window_, key); }

  // The input field of the open page by its kind letter and index ("A000", "N012", "R003").
  const forms::Eingaben& field(const char* key) const {
    const QString code = QString::fromLatin1(key);
    const forms::PageContent& page = window_->content();
    const auto& fields = code.startsWith(QLatin1Char('A'))   ? page.colVA
                         : code.startsWith(QLatin1Char('R')) ? page.colVR
                                                             : page.colVN;
    return fields.item(code.mid(1));
  }

  // Types `text` into the field, appended to what it holds, and leaves the field.
  static void type(forms::Formular& page, const char* key, const QString& text) {
    page.FeldClicken(QLatin1String(key));
    QApplication::processEvents();
    QTest::keyClicks(page.editControl(), text);
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  // Types `text` over what the field holds and leaves the field.
  static void typeOver(forms::Formular& page, const char* key, const QString& text) {
    page.FeldClicken(QLatin1String(key));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.editControl(), text);
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  std::unique_ptr<forms::Formular> window_;

 private:
  const canton_testing::BuildRow& build_;
};

// The demo-folder fixture of a suite over the table of builds.
class EveryBuildDemo : public DemoBuildFixture, public testing::WithParamInterface<canton_testing::BuildRow> {
 protected:
  EveryBuildDemo() : DemoBuildFixture(GetParam().kanton) {}
};

}  // namespace canton_tests
