// The equity dialog on the Glarus demo's page C, whose field shows its link state.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gl/GlFirmenBerechnung.h"
#include "canton/gl/GlHelperDialogs.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoGlarusReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GlDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  GlDemoComputation() : DemoBuildFixture("GL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::gl::GlFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The equity dialog on the demo's page C, through the real page window: its field's colour
// (its font, as the link states show) follows the switch OK stores, off and on again.
TEST_F(GlDemoComputation, TheEquityFieldsColourFollowsItsSwitch) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHC");
  const auto colourAfter = [&](const char* transfer) {
    page.FeldClicken(QStringLiteral("N011"));
    QApplication::processEvents();
    core::gTaxForm().SelVD = 1;
    canton::gl::DLGGJVN011_2 dialog;
    dialog.chooseTransfer(QString::fromUtf8(transfer));
    dialog.cmdOKEnd_Click(1);
    QApplication::processEvents();
    return std::pair{core::valueStore().mainForm.VD(2, 1), field("N011").Fontcolor};
  };
  const auto [offSwitch, offColour] = colourAfter("Ausschalten");
  EXPECT_EQ(offSwitch, "0");
  const auto [onSwitch, onColour] = colourAfter("Einschalten");
  EXPECT_EQ(onSwitch, "1");
  EXPECT_NE(offColour, onColour) << "the field shows its link state";
  EXPECT_EQ(core::valueStore().mainForm.VN(2, 11), "2150000") << "switched on, the calculation fills it again";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
