// The demo company's Obwalden tax computation as a user asks for it: the computation command
// on the open return opens the company window with the figures the demo save stored in the
// main return's hand-over record.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ow/OwFirmenBerechnung.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoObwaldenReturn.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class OwDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  OwDemoComputation() : DemoBuildFixture("OW") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::ow::OwFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The demo's main return: a profit of 180'000 in both columns and a capital of 480'000, an
// ordinary company for the whole year.
TEST_F(OwDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSarnaheimReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  bool holding = true;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 8, 9, 10}) shown << w->VR[i]->text();
      shown << w->mstrSatzGewinn << w->mstrSatzKapital;
      holding = w->SSCheck1->isChecked();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/ow-demo-company-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(holding);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "360", "180'000", "180'000", "480'000", "0.000", "0.000", "10'800.00",
                                "15'300.00", "960.00", "11'760.00", "15'300.00", "27'060.00", "6.0", "2.0"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
