// The Zurich demo's association and allocating company as a user meets them: the pages show
// what their saves computed, a continuation sheet is laid out as sheet 1 on screen with its
// carry-over line, and the pages look as they should (screenshots).
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoZurichAllocation.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class ZhAllocationDemo : public canton_tests::DemoBuildFixture {
 protected:
  ZhAllocationDemo() : DemoBuildFixture("ZH") {}

  void open(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }
  // The stored values of the form as its last save left them.
  static const core::ValueArrays& stored(const char* key, const char* pages) {
    core::LesenDB(QLatin1String(key), QLatin1String(pages));
    return core::valueStore().pages;
  }
  // The main return as its last save left it.
  static const core::ValueArrays& mainReturn() {
    core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    return core::valueStore().mainForm;
  }
  // The taxable profits (state, federal) and the capital that the company window shows.
  QStringList companyWindow() {
    installTaxComputation();
    QStringList shown;
    runTaxComputation([&shown](QWidget& window) {
      auto& w = dynamic_cast<canton::frmBerechnung&>(window);
      shown << w.VN[0]->text() << w.VN[1]->text() << w.VN[2]->text();
    });
    return shown;
  }
};

TEST_F(ZhAllocationDemo, TheAllocationGivesTheCantonItsQuotasAndTheMainReturnTheAllocatedFigures) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAllocationReturn));
  // Zurich's row 750000 and 200000 against 1200000 and 350000 over the allocation, its
  // Aargau row and the Thurgau sheet; the capital of 2000000 and the profit of 160000 that the
  // domicile supplement left.
  const core::ValueArrays& sa = stored("SAA SA", "ABCD");
  EXPECT_EQ(sa.VR(1, 1), "62.500");
  EXPECT_EQ(sa.VR(1, 20), "1200000");
  EXPECT_EQ(sa.VR(1, 4), "61.290");
  EXPECT_EQ(sa.VN(1, 62), "1225800");
  EXPECT_EQ(sa.VN(2, 24), "1550000");
  EXPECT_EQ(sa.VN(2, 25), "61.290");
  EXPECT_EQ(sa.VN(2, 45), "98064");
  EXPECT_EQ(sa.VN(2, 48), "160000");
  const core::ValueArrays& sheet = stored("SL0 SL", "AB");
  EXPECT_EQ(sheet.VR(0, 20), "1200000");
  EXPECT_EQ(sheet.VR(0, 1), "8.333");
  EXPECT_EQ(sheet.VN(1, 24), "1550000");
  const core::ValueArrays& gh = mainReturn();
  EXPECT_EQ(gh.VN(1, 53), "160000");
  EXPECT_EQ(gh.VN(1, 40), "98064");
  EXPECT_EQ(gh.VN(1, 18), "160000");
  EXPECT_EQ(gh.VN(2, 45), "1225800");
  openPage("GHS GHB");
  EXPECT_EQ(companyWindow(), (QStringList{"98'000", "160'000", "1'225'000"}));

  openPage("SAA SAB");
  testing_support::saveScreenshot(*window_, QStringLiteral("zh-demo-sab.png"));
  openPage("SAA SAC");
  testing_support::saveScreenshot(*window_, QStringLiteral("zh-demo-sac.png"));
}

TEST_F(ZhAllocationDemo, ASavedChangeOfTheAllocationReachesTheMainReturnAndTheWindow) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAllocationReturn));
  forms::Formular& page = openPage("SAA SAB");
  typeOver(page, "N000", QStringLiteral("900000"));
  // Zurich's 1250000 of 1850000 over both groups.
  EXPECT_EQ(core::valueStore().pages.VR(1, 4), "67.568");
  // Leaving the page as a user does saves it; the main return reads the new records.
  shell::FormsQueryUnload();
  QApplication::processEvents();
  window_.reset();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  openPage("GHS GHC");
  const core::ValueArrays& gh = core::valueStore().mainForm;
  EXPECT_EQ(gh.VN(2, 45), "1351360");
  EXPECT_EQ(gh.VN(1, 40), "108108");
  EXPECT_EQ(gh.VN(1, 18), "160000");
  EXPECT_EQ(companyWindow(), (QStringList{"108'100", "160'000", "1'351'000"}));
}

TEST_F(ZhAllocationDemo, TheAssociationWindowShowsTheAssociationsFigures) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAssociationReturn));
  canton::installToolTargets();
  shell::RunFormMenus(QStringLiteral("VJA VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) shown << w->VN[0]->text() << w->VN[1]->text() << w->VN[2]->text();
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  // The federal profit in whole hundreds.
  EXPECT_EQ(shown, (QStringList{"2'660", "2'600", "91'000"}));
}

TEST_F(ZhAllocationDemo, TheContinuationSheetShowsRows25To30AndTheCarryOverLine) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAllocationReturn));
  forms::printRun().gSupplementNumber = 0;
  openPage("DAA DAA");
  EXPECT_EQ(forms::printRun().gSupplementNumber, 1);
  EXPECT_EQ(field("A000").Text, "Aktien Nordhafen Shipping Serie 25");
  EXPECT_EQ(field("A030").Text, "Aktien Tulpenfeld Bank Serie 30");
  EXPECT_EQ(field("A156").Text, "4200-25");
  EXPECT_EQ(field("A187").Text, "4210-30");
  // Row 25 to 30's foreign tax, its part not refundable and the credit.
  EXPECT_EQ(field("A162").Text, "4220");
  EXPECT_EQ(field("A188").Text, "4222");
  EXPECT_EQ(field("A037").Text, "Übertrag in Formular DA-2");
  EXPECT_EQ(core::valueStore().pages.VN(0, 32), "3150");
  EXPECT_EQ(core::valueStore().pages.VN(0, 33), "1260");
  EXPECT_EQ(core::valueStore().pages.VN(0, 34), "1890");
  EXPECT_EQ(core::valueStore().pages.VA(0, 42), "");
  testing_support::saveScreenshot(*window_, QStringLiteral("zh-demo-daa.png"));
}

TEST_F(ZhAllocationDemo, TheTaxCreditFormsPlaceTheirListsRows) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAllocationReturn));
  const core::ValueArrays& da2 = stored("DA2 D2", "ABCD");
  // Rows 25 to 30 of 30 on list rows 24 to 29; nothing beyond the 33rd to carry.
  EXPECT_EQ(da2.VA(1, 144), "Aktien Nordhafen Shipping Serie 25");
  EXPECT_EQ(da2.VN(2, 122), "500");
  EXPECT_EQ(da2.VA(1, 180), "");
  EXPECT_EQ(da2.VN(2, 170), "");
  const core::ValueArrays& da3 = stored("D3A D3", "ABCD");
  // The question is yes: 3.5 % of 1800 and 5 % of 750; the fraction keeps its typed credit.
  EXPECT_EQ(da3.VN(1, 2), "63");
  EXPECT_EQ(da3.VN(1, 5), "500");
  EXPECT_EQ(da3.VN(1, 8), "38");
  EXPECT_EQ(da3.VR(1, 2), "601");
}

TEST_F(ZhAllocationDemo, TheDomicileSupplementComputesTheStateProfit) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAllocationReturn));
  // Column A's 180000 less 10 %, column C's 150000, less the loss carried forward of 8000.
  const core::ValueArrays& ea = stored("EAA EA", "AB");
  EXPECT_EQ(ea.VR(1, 17), "18000");
  EXPECT_EQ(ea.VN(1, 57), "168000");
  EXPECT_EQ(ea.VR(1, 20), "160000");
  openPage("EAA EAB");
  testing_support::saveScreenshot(*window_, QStringLiteral("zh-demo-eab.png"));
}

TEST_F(ZhAllocationDemo, TheAssociationTakesItsSecuritiesList) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kZhAssociationReturn));
  const core::ValueArrays& vj = stored("VJA VJ", "ABCD");
  // The securities' income of 1460 in both columns, their value of 73000 in the capital.
  EXPECT_EQ(vj.VN(1, 28), "1460");
  EXPECT_EQ(vj.VN(1, 2), "1460");
  EXPECT_EQ(vj.VN(1, 25), "2660");
  EXPECT_EQ(vj.VN(1, 53), "2660");
  EXPECT_EQ(vj.VN(2, 7), "73000");
  EXPECT_EQ(vj.VN(2, 47), "91000");
}

}  // namespace
