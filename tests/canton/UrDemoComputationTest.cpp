// The equity dialog on the Uri demo's page 3, whose field shows its link state.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ur/UrFirmenBerechnung.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoUriReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class UrDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  UrDemoComputation() : DemoBuildFixture("UR") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::ur::UrFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The equity dialog on the demo's page 3, through the real page window: its field's colour
// (its font, as the link states show) follows the switch OK stores, off and on again.
TEST_F(UrDemoComputation, TheEquityFieldsColourFollowsItsSwitch) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHC");
  const auto colourAfter = [&](const char* transfer) {
    page.FeldClicken(QStringLiteral("N045"));
    QApplication::processEvents();
    core::gTaxForm().SelVD = 45;
    canton::DLGGJVN045_2 dialog;
    dialog.chooseTransfer(QString::fromUtf8(transfer));
    dialog.cmdOKEnd_Click(1);
    QApplication::processEvents();
    return std::pair{core::valueStore().mainForm.VD(2, 45), field("N045").Fontcolor};
  };
  const auto [offSwitch, offColour] = colourAfter("Ausschalten");
  EXPECT_EQ(offSwitch, "0");
  const auto [onSwitch, onColour] = colourAfter("Einschalten");
  EXPECT_EQ(onSwitch, "1");
  EXPECT_NE(offColour, onColour) << "the field shows its link state";
  const auto [againSwitch, againColour] = colourAfter("Ausschalten");
  EXPECT_EQ(againSwitch, "0");
  EXPECT_EQ(againColour, offColour);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
