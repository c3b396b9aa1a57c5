// The demo company's Solothurn tax computation as a user asks for it: the computation command
// on its open main return opens the company window with Aarstetten selected and the figures of
// the stored hand-over record.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoCantonLayer.h"
#include "canton/so/SoFirmenBerechnung.h"
#include "core/HandOver.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class SoDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  SoDemoComputation() : DemoBuildFixture("SO") {}
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the canton's parts are added to a
    // prepared build.
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    // Ownership of the computation moves to the canton code; TearDown passes nullptr to take it
    // out again, so that it doesn't stay registered for later tests.
    canton::setFirmenBerechnung(std::make_unique<canton::so::SoFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

}  // namespace

TEST_F(SoDemoComputation, TheCommandOpensTheWindowWithTheDemoFigures) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAarefeldReturn, true));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("0.000ÿ0.000ÿ200000ÿ200000ÿ200000ÿ1000000ÿ"));
  // The command works on the open return, so a page of it has to be open before BERECHNUNG runs.
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  int windows = 0;
  // The watcher must exist before the command runs, because the figures are read while the dialog
  // is on screen. They are copied into shown as texts, so the comparison needs no window
  // afterwards.
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    auto* w = dynamic_cast<canton::frmBerechnung*>(&d);
    if (w) {
      ++windows;
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      // VR[3] is left out, so the expected list goes from 800.00 straight to VR[4].
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w->VR[i]->text();
      for (const std::size_t i : {9, 10, 11}) shown << w->Label1[i]->text();
      // Pictures are saved just when the variable names a folder; a normal run writes none.
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/so-company-window.png"));
      }
    }
    // Closes whatever dialog came up, even an unexpected one, so the command can return; the
    // window count then shows whether it was the right one.
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Aarstetten", "360", "13'500.00", "17'000.00", "800.00", "13'500.00",
                                "14'040.00", "15'930.00", "1'350.00", "31'320.00", "17'000.00", "48'320.00",
                                "Staatssteuer (104.0%)", "Gemeindesteuer, Aarstetten (118.0%)",
                                "Finanzausgleich (10.0%)"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}
