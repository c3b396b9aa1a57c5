// The Basel-Stadt demo computed as a user meets it: the company's stored main-return record is
// its calculation's own and typing on page B recomputes the profit.
#include "canton/common/CantonToolTargets.h"
#include "clients/Kunde.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tools/demodata/DemoBaselReturn.h"

#include <gtest/gtest.h>

namespace {

class BsDemoCalculation : public canton_tests::DemoReturnsFixture {
 protected:
  BsDemoCalculation() : DemoReturnsFixture("BS") {}
  void SetUp() override {
    DemoReturnsFixture::SetUp();
    canton::installToolTargets();
  }
  static QStringList items(int page, const char* group) {
    QStringList all = record(page, group).split(QChar(0xFF));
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

}  // namespace
