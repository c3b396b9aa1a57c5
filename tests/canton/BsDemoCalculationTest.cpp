// The Basel-Stadt demo computed as a user meets it: the company's stored main-return record is
// its calculation's own, typing on page B recomputes the profit, and the association's saved
// return hands its figures to the association window.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnungVerein.h"
#include "clients/Kunde.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoBaselReturn.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class BsDemoCalculation : public canton_tests::DemoBuildFixture {
 protected:
  BsDemoCalculation() : DemoBuildFixture("BS") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
  }
  void TearDown() override {
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  void open(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }
  static QStringList items(int page, const char* group) {
    QStringList all = core::Ueb_Read(page, QLatin1String(group)).split(QChar(0xFF));
    all.removeLast();
    return all;
  }
};

TEST_F(BsDemoCalculation, TheCompanysRecordIsItsCalculationsAndTypingRecomputesThePage) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRheinbordReturn));
  // 185000 + 12000 − 4000, less the loss of 30000 that the next year's 8000 reduced; the capital
  // 500000 + 240000; the property valuation is the minimum-tax sheet's capitalised value.
  EXPECT_EQ(items(0, "GHS"), (QStringList{"31.12.2014", "740000", "740000", "171000", "171000", "171000", "740000",
                                          "740000", "200000", "600000", "171000"}));

  forms::Formular& page = openPage("GHS GHB");
  EXPECT_EQ(field("N024").Text, "193'000.00");
  EXPECT_EQ(field("N025").Text, "-22'000.00");
  typeOver(page, "N005", QStringLiteral("22000"));
  EXPECT_EQ(field("N024").Text, "203'000.00");
  EXPECT_EQ(field("N034").Text, "22'000.00");
  EXPECT_EQ(core::valueStore().mainForm.VR(1, 3), "181000");
  EXPECT_TRUE(dialogs().systemBoxes.empty());

  // Page D names the participations' income, so it shows the participations sheet's
  // deduction percentages.
  const QStringList participations = items(0, "ABA");
  ASSERT_GE(participations.size(), 2);
  EXPECT_FALSE(participations.at(0).isEmpty());
  openPage("GHS GHD");
  EXPECT_EQ(core::valueStore().mainForm.VN(3, 3), participations.at(0));
  EXPECT_EQ(core::valueStore().mainForm.VN(3, 4), participations.at(1));
  EXPECT_FALSE(field("N003").Text.isEmpty());
}

TEST_F(BsDemoCalculation, TheAssociationWindowShowsTheAssociationsFigures) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kBsAssociationReturn));
  // 38000 less 6000 and the tax-free 10000 in the state column, 32000 in the federal one, each
  // with the donations sheet's share (1000 and 5000); the capital of 210000 with the real-estate
  // sheet's 480000 less 350000 and the securities list's 750 less 39050.
  EXPECT_EQ(items(0, "VJS"), (QStringList{"23000", "37000", "301700", ""}));
  shell::RunFormMenus(QStringLiteral("VJS VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d))
      shown << w->VN[0]->text() << w->VN[1]->text() << w->VN[2]->text();
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(shown, (QStringList{"23'000", "37'000", "301'700"}));
}

}  // namespace
