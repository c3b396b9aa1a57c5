// The demo company's Bern tax computation and helper dialog as a user meets them: the
// computation command on the open return opens the company window with the figures the demo
// save stored in the main return's record, and the icon of the main return's N013 opens
// "Ziffer 13", whose "Steuerausscheidung" puts the Bern share of the allocation into N013.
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

TEST_F(BeDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_NO_FATAL_FAILURE(open());
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w->VR[i]->text();
      shown << (w->HinweisEinfacheSteuer->isVisibleTo(w) ? w->HinweisEinfacheSteuer->text() : QString());
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/be-demo-company-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  // The profit and capital of the worked example; the participations of Einlageblatt 13 (net
  // incomes of 11'400 and 2'850 of a profit of 100'000) give a deduction of 14.25 % on both
  // profit taxes: 3'240.00 less 14.25 % is 2'778.30, the larger of it and the capital tax of
  // 300.00, so the total is 20'580.15, not the 24'000.15 of the example without participations.
  EXPECT_EQ(shown, (QStringList{"Aarmatt", "360", "100'000", "100'000", "1'000'000", "14.250", "14.250", "2'778.30",
                                "7'288.75", "300.00", "2'778.30", "8'501.60", "4'278.60", "511.20", "13'291.40",
                                "7'288.75", "20'580.15", "höhere von Gewinn- und Kapitalsteuer"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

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
