// The Appenzell Ausserrhoden previous-year takeover through the carry-over window's real
// services: last year's benefits and depreciation sheets of a small old return in memory, the
// new return's pages and stamp written into a fresh AR/AR15J.MDB (the main return is checked
// over the table of builds).
#include "tests/canton/AppenzellFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "platform/Clock.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 68;
constexpr std::int32_t kNew = 86;

class ArTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::AppenzellFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

// The first benefits sheet in the list carries all twelve; the place and date stay behind.
TEST_F(ArTakeoverTest, TheBenefitsSheetsCarryTheirTextsAndTwoAmounts) {
  for (const char* group : {"A00", "A05", "A11"})
    oldValues(group, kA, {QStringLiteral("A004=%1").arg(QLatin1String(group)), "A047=Speicher, 22.04.2014", "A048=Speicher",
                          "N000=dropped", "N076=12000", "N077=3000"});
  tick({"A00"});
  EXPECT_TRUE(takeOver());
  for (const char* group : {"A00", "A05", "A11"})
    EXPECT_EQ(carried(group, kA), (QStringList{QStringLiteral("A004=%1").arg(QLatin1String(group)), "A048=Speicher", "N076=12000", "N077=3000"}))
        << group;
  EXPECT_TRUE(services_->federal.isEmpty());
}

TEST_F(ArTakeoverTest, TheDepreciationClosingValuesBecomeOpeningValues) {
  oldValues("ARL", kA, {"A002=dropped", "A003=Maschinen", "N000=dropped", "R014=240000", "R019=55000", "R020=dropped"});
  oldValues("ARL", kB, {"A011=Delkredere", "N000=dropped"});
  oldValues("R17", kA, {"A021=Letztes Blatt", "R015=1000"});
  tick({"ARL"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("ARL", kA), (QStringList{"A003=Maschinen", "N000=240000", "N005=55000"}));
  EXPECT_EQ(carried("ARL", kB), QStringList{"A011=Delkredere"});
  EXPECT_EQ(carried("R17", kA), (QStringList{"A021=Letztes Blatt", "N001=1000"}));
}

// A failing sheet stops the benefits takeover there with one message naming the form, and the
// forms after it follow; the return is not stamped as carried until a run carries it whole.
TEST_F(ArTakeoverTest, AFailingSheetStopsItsFormAndTheOthersFollow) {
  for (const char* group : {"A00", "A02", "A03", "A04"}) oldValues(group, kA, {QStringLiteral("A004=%1").arg(QLatin1String(group))});
  oldValues("ARL", kA, {"A003=Maschinen"});
  services_->failingGroup = QStringLiteral("A03");
  tick({"A00", "ARL", "RVA"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAA"));
  EXPECT_EQ(carried("A02", kA), QStringList{"A004=A02"});
  EXPECT_FALSE(newPage(QStringLiteral("A03"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("A04"), kA));
  EXPECT_EQ(carried("ARL", kA), QStringList{"A003=Maschinen"});
  EXPECT_EQ(services_->federal, QStringList{"RVA"});
  EXPECT_TRUE(stamps().isEmpty());

  services_->failingGroup.clear();
  platform::clock::fix(QDateTime(QDate(2015, 3, 5), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), QStringList{"05.03.2015"});
}

}  // namespace
