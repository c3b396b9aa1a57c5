// The demo company's Zug tax computation as a user asks for it: the computation command on the
// open return opens the company window with the company's municipality and kind of company
// selected and the figures the demo save stored in the main return's hand-over record.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zg/ZgFirmenBerechnung.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoZugReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class ZgDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  ZgDemoComputation() : DemoBuildFixture("ZG") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::zg::ZgFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The demo's main return: a profit of 360'000 in both columns and a capital of 610'000; an
// ordinary company of Lorzenau (canton 82 %, municipality 60 %, churches 2.5 % + 8 %).
TEST_F(ZgDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kLorzenauReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  bool ordinary = false;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 6}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w->VR[i]->text();
      shown << w->mstrSatzGewinn;
      const QRadioButton* option = canton::zg::gesellschaftsOption(*w, 0);
      ordinary = option != nullptr && option->isChecked();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/zg-demo-company-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_TRUE(ordinary);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Lorzenau", "360", "360'000", "360'000", "610'000", "360'000", "17'950.00",
                                "30'600.00", "305.00", "18'255.00", "14'969.10", "10'953.00", "1'916.80", "27'838.90",
                                "30'600.00", "58'438.90", "4.99"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
