// The demo company's Zurich tax computation as a user asks for it: another municipality chosen
// in the company window recomputes the municipal tax.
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
  // The base set-up runs first, then the tool targets and the Zurich computation are installed.
  // Both are held outside the fixture, so TearDown has to take them back before the base is torn
  // down, or they would outlive this test.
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

// Another municipality chosen in the window: 112 % and 12 % of the simple tax, rounded to 0.05.
TEST_F(ZhDemoComputation, AnotherMunicipalityRecomputesTheMunicipalTax) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSeeweidReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  QStringList other;
  // The watcher has to exist before the menu command below opens the window. It reads the labels
  // while the window is still there and rejects every dialog it sees, including one that is not
  // the computation window.
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      // findText matches the whole name as listed. It gives -1 for an unknown name, which would
      // leave the box without a selection.
      w->Cmbo->setCurrentIndex(w->Cmbo->findText(QStringLiteral("Hügelbach")));
      w->Kalk();
      other << w->Label1[10]->text() << w->VR[6]->text() << w->VR[7]->text() << w->VR[10]->text();
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  // 1'821.15 at 112 % means a simple tax of just over 1626, of which 12 % is 195.12, shown as
  // 195.10.
  EXPECT_EQ(other, (QStringList{"Gemeindesteuer, Hügelbach (112.0%)", "1'821.15", "195.10", "14'131.00"}));
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
