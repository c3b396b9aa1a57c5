// The demo company's Zurich tax computation as a user asks for it: the computation command on
// the open return opens the company window with the company's municipality selected and the
// figures of the worked example, as the demo save stored the main return's hand-over record;
// another municipality recomputes.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zh/ZhFirmenBerechnung.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoZurichReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class ZhDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  ZhDemoComputation() : DemoBuildFixture("ZH") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::zh::ZhFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

TEST_F(ZhDemoComputation, TheCommandOpensTheWindowWithTheWorkedExample) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSeeweidReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  QStringList other;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w->VR[i]->text();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/zh-demo-company-window.png"));
      }
      w->Cmbo->setCurrentIndex(w->Cmbo->findText(QStringLiteral("Hügelbach")));
      w->Kalk();
      other << w->Label1[10]->text() << w->VR[6]->text() << w->VR[7]->text() << w->VR[10]->text();
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  // The demo company's two participation sheets give a canton deduction of 91.126 % of the
  // profit tax.
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Seeweid", "360", "123'400", "123'400", "1'000'000", "876.04", "10'489.00",
                                "750.00", "1'626.04", "1'626.05", "1'935.00", "162.60", "3'723.00", "10'489.00",
                                "14'212.00"}));
  // 112 % and 12 % of the simple tax, rounded to 0.05.
  EXPECT_EQ(other, (QStringList{"Gemeindesteuer, Hügelbach (112.0%)", "1'821.15", "195.10", "14'131.00"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
