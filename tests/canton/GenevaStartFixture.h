#pragma once

#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "forms/Formular.h"
#include "tests/canton/PageWindowOpening.h"
#include "tests/canton/StartWiring.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoReturnPages.h"

#include <memory>

#include <gtest/gtest.h>

namespace canton_tests {

// How the Geneva program of a test starts.
struct GenevaStart {
  shell_tests::DemoData data = shell_tests::DemoData::ClientDb;
  // The demo return's pages written into the data folder before the start.
  bool demoReturnPages = false;
  bool cantonServices = false;
  // The demo company's return opened once the main window shows.
  bool openDemoReturn = true;
};

// The program started on a data folder of its own with the Geneva layer, the schedules and the
// federal forms installed, as the start `GenevaStart` describes; a page window the test opens
// is unloaded at the end.
class GenevaStartFixture : public shell_tests::StartupFixture {
 protected:
  explicit GenevaStartFixture(GenevaStart start = {}) : StartupFixture(start.data), start_(start) {}

  void SetUp() override {
    StartupFixture::SetUp();
    if (start_.demoReturnPages) {
      ASSERT_EQ(demodata::writeDemoReturnPages(dataFolder()), std::nullopt);
    }
    wireStart(newLayer(), start_.cantonServices);
    beforeStart();
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    if (start_.openDemoReturn) {
      ASSERT_TRUE(clients::KundeInit(1, true));
    }
  }
  void TearDown() override {
    if (window_) window_->Unload();
    window_.reset();
    unwireStart();
    StartupFixture::TearDown();
  }

  // The canton layer the start installs.
  virtual std::unique_ptr<core::CantonLayer> newLayer() { return std::make_unique<canton::ge::GeCantonLayer>(); }
  // What the test wires besides, once the layer is in and before the start runs.
  virtual void beforeStart() {}

  forms::Formular& openPage(const char* key, QSize size = QSize(1000, 760)) { return openPageWindow(window_, key, size); }
  // The page opened while a page window counts as open, as the forms menu opens a further page.
  forms::Formular& openFurtherPage(const char* key, QSize size = QSize(1000, 760)) {
    core::gProjekt().FB = true;
    return openPage(key, size);
  }

  std::unique_ptr<forms::Formular> window_;

 private:
  GenevaStart start_;
};

}  // namespace canton_tests
