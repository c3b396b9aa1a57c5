// The demo company's Bern helper dialog and allocation sheet as a user meets them: the icon of
// the main return's N013 opens "Ziffer 13", whose "Steuerausscheidung" puts the Bern share of
// the allocation into N013; the allocation sheet's shares add up and the sheets carry the
// return's place.
#include "canton/be/BeFirmenBerechnung.h"
#include "canton/common/AllocationShareDialog.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "core/CantonLayer.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBernReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class BeDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  BeDemoComputation() : DemoBuildFixture("BE") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::be::BeFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  void open() {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAarmattReturn, true));
    shell::RunFormMenus(QStringLiteral("GHS GHB"));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
  }
};

TEST_F(BeDemoComputation, TheIconOfNumberThirteenHandsOverTheBernShare) {
  ASSERT_NO_FATAL_FAILURE(open());
  core::gTaxForm().SelVD = 13;
  QString caption;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* dialog = dynamic_cast<canton::DLGGJVN013_1*>(&d)) {
      caption = dialog->windowTitle();
      dialog->chooseSource(QStringLiteral("Steuerausscheidung"));
      dialog->cmdOKEnd_Click(1);
      return;
    }
    d.reject();
  });
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGGHVN013_1"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(caption, "Ziffer 13");
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VD(1, 151), "0");
  EXPECT_EQ(main.VN(1, 13), "60000") << "60 % of the profit of 100'000 by the allocation";
}

// The demo's allocation sheet opened in the page window: the five profit shares add up to
// 100.000 with Bern in the first column, and the sheets carry the return's place.
TEST_F(BeDemoComputation, TheAllocationSheetsSharesAndThePlaceOfTheSheets) {
  ASSERT_NO_FATAL_FAILURE(open());
  shell::RunFormMenus(QStringLiteral("E20 E2A"));
  QApplication::processEvents();
  const core::ValueArrays& sheet = core::valueStore().pages;
  EXPECT_EQ(sheet.VA(0, 5), "BE");
  EXPECT_EQ((QStringList{sheet.VR(0, 5), sheet.VR(0, 6), sheet.VR(0, 7)}), (QStringList{"60.000", "30.000", "10.000"}));
  EXPECT_EQ(sheet.VA(0, 14), "Aarmatt");
  shell::RunFormMenus(QStringLiteral("E30 E3A"));
  QApplication::processEvents();
  EXPECT_EQ(core::valueStore().pages.VA(0, 20), "Aarmatt");
  EXPECT_EQ(core::valueStore().pages.VR(0, 10), "14.250");
}

}  // namespace
