// The Ticino demo's Allegati and its association, partnership and branch as a user meets them:
// the records the saved sheets hand over and the main return that takes them, the partners'
// split with the remainder on the first partner, and the allocation adding up to its totals.
#include "clients/Kunde.h"
#include "core/HandOver.h"
#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tools/demodata/DemoTicinoReturn.h"

#include <gtest/gtest.h>

namespace {

using canton::handover::kA;
using canton::handover::kB;
using canton::handover::kC;
using canton::handover::kD;

class TiDemoSheets : public canton_tests::DemoReturnsFixture {
 protected:
  TiDemoSheets() : DemoReturnsFixture("TI") {}
  static QString item(int page, const char* group, int n) { return record(page, group).split(QChar(0xFF)).value(n - 1); }
  static const core::ValueArrays& pages() { return core::valueStore().pages; }
  static double number(const QString& text) { return text.trimmed().toDouble(); }
};

// Modulo A takes what the saved Allegati hand over: the excess depreciation of both sheets of
// Allegato 3, the provision of Allegato 4, the reduction percentages of Allegato 6 over both
// of its sheets, and from Allegato 8 the profit and capital that go to the other cantons.
TEST_F(TiDemoSheets, ModuloATakesTheTotalsOfTheSavedAllegati) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kCastagnetoReturn));
  // Allegato 3: 20000 booked against 17000 admitted on the first row, the second row held at
  // minus its 1000; the second sheet 7000 against 6000.
  EXPECT_EQ(item(0, "A00", 1), "3000");
  EXPECT_EQ(item(0, "A00", 2), "1000");
  EXPECT_EQ(item(0, "A01", 1), "1000");
  // Allegato 4: 150000 on receivables of 300000, a third admitted.
  EXPECT_EQ(item(1, "A00", 1), "50000");
  // Allegato 6: the second sheet's net yield counts on the first.
  EXPECT_EQ(item(0, "B01", 3), "16000");
  EXPECT_EQ(item(0, "B00", 3), "41500");

  shell::RunFormMenus(QStringLiteral("GHS GHB"));
  QApplication::processEvents();
  const core::ValueArrays& gh = core::valueStore().mainForm;
  EXPECT_EQ(gh.VN(kB, 1), "4000");
  EXPECT_EQ(gh.VN(kB, 2), "50000");
  EXPECT_EQ(gh.VN(kB, 14), "1000");
  EXPECT_EQ(gh.VN(kB, 25), item(0, "B00", 1));
  EXPECT_EQ(gh.VN(kB, 50), item(0, "B00", 2));
  EXPECT_FALSE(gh.VN(kB, 25).isEmpty());
  EXPECT_EQ(gh.VN(kB, 24), item(1, "SA0", 40));
  EXPECT_FALSE(gh.VN(kB, 24).isEmpty());
  EXPECT_EQ(gh.VN(kC, 43), item(0, "SA0", 31));
  EXPECT_FALSE(gh.VN(kC, 43).isEmpty());
  // The percentage is the first sheet's net yields over the canton profit the sheet was given.
  openPage("B00 B2A");
  EXPECT_EQ(pages().VR(kA, 2), "57500");
  EXPECT_EQ(pages().VN(kA, 67), core::Fn_Max(QStringLiteral("0"), gh.VR(kB, 4)));
  EXPECT_NEAR(number(pages().VR(kA, 3)), 57500.0 * 100 / number(gh.VR(kB, 4)), 0.001);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Allegato 8 over its two sheets: the quotas of both sheets add up to 100 per cent, the first
// column taking the remainder, and the profit distributed by them adds up to what is allocated.
TEST_F(TiDemoSheets, TheAllocationAddsUpToItsTotalsOverBothSheets) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kCastagnetoReturn));
  openPage("SA1 SAB");
  double quotas = 0;
  double profit = 0;
  for (int j = 0; j < 4; ++j) {
    quotas += number(pages().VR(kB, 16 + j));
    profit += number(pages().VN(kB, 77 + j));
  }
  openPage("SA0 SAB");
  EXPECT_EQ(pages().VA(kB, 0), "Ticino");
  EXPECT_DOUBLE_EQ(number(pages().VR(kB, 16)), 60.0);
  EXPECT_DOUBLE_EQ(number(pages().VR(kB, 17)), 20.0);
  EXPECT_DOUBLE_EQ(number(pages().VR(kB, 18)), 10.0);
  for (int j = 0; j < 4; ++j) {
    quotas += number(pages().VR(kB, 16 + j));
    profit += number(pages().VN(kB, 77 + j));
  }
  EXPECT_DOUBLE_EQ(quotas, 100.0);
  ASSERT_FALSE(pages().VR(kB, 31).isEmpty());
  EXPECT_DOUBLE_EQ(profit, number(pages().VR(kB, 31)));
  // The main return's canton profit is what the sheet allocates.
  EXPECT_EQ(pages().VN(kB, 70), core::valueStore().mainForm.VR(kB, 4));
  // Page A: the assets of both sheets make the capital quotas, Ticino first.
  openPage("SA0 SAA");
  EXPECT_EQ(pages().VN(kA, 52), "1100000");
  double capital = 0;
  for (int j = 0; j < 4; ++j) capital += number(pages().VR(kA, 6 + j));
  openPage("SA1 SAA");
  for (int j = 0; j < 4; ++j) capital += number(pages().VR(kA, 6 + j));
  EXPECT_NEAR(capital, 100.0, 1e-9);
}

// The partnership's page B splits both results over the three partners by their shares, the
// first partner holding what the others leave and the rounding remainder.
TEST_F(TiDemoSheets, ThePartnersSplitWithTheRemainderOnTheFirstPartner) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kTiPartnershipReturn));
  openPage("COA COB");
  EXPECT_EQ(pages().VA(kB, 5), "40");
  EXPECT_EQ(pages().VA(kB, 6), "40");
  EXPECT_EQ(pages().VR(kB, 2), "210001");
  EXPECT_EQ(pages().VN(kB, 19), "84001");
  EXPECT_EQ(pages().VN(kB, 22), "73500");
  EXPECT_EQ(pages().VN(kB, 25), "52500");
  EXPECT_EQ(pages().VN(kB, 20), "12000");
  EXPECT_EQ(pages().VN(kB, 23), "10500");
  EXPECT_EQ(pages().VN(kB, 26), "7500");
  EXPECT_EQ(pages().VR(kB, 11), "240001");
  // Page D: the result beyond the partners' own amounts split by the same shares.
  openPage("COA COD");
  EXPECT_EQ(pages().VA(kD, 1), "40");
  EXPECT_EQ(pages().VN(kD, 1), "100000");
  EXPECT_EQ(pages().VN(kD, 5), "87500");
  EXPECT_EQ(pages().VN(kD, 9), "62500");
  EXPECT_EQ(pages().VR(kD, 5), "400000");
}

// The association's and the branch's returns hand over what their tax windows start from.
TEST_F(TiDemoSheets, TheAssociationAndTheBranchHandOverTheirResults) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kTiAssociationReturn));
  EXPECT_EQ(record(0, "VJS").split(QChar(0xFF)).mid(0, 3), (QStringList{"7000", "7000", "100000"}));
  openPage("DSL DSA");
  EXPECT_EQ(pages().VR(kA, 0), "3000");
  EXPECT_EQ(pages().VR(kA, 1), "2000");
  EXPECT_EQ(pages().VA(kA, 1), "Società Filarmonica Pontevecchio");

  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kTiBranchReturn));
  EXPECT_EQ(item(0, "GMS", 5), "80000");
  openPage("GMS GMC");
  // The profit of page B counts among the assets.
  EXPECT_EQ(pages().VN(kC, 1), "90000");
  EXPECT_EQ(pages().VN(kC, 9), "390000");
  EXPECT_EQ(pages().VN(kC, 18), "390000");
}

}  // namespace
