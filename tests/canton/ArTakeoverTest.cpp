// The Appenzell Ausserrhoden previous-year takeover through the carry-over window's real
// services: last year's main return, benefits and depreciation sheets of a small old return in
// memory, the new return's pages and stamp written into a fresh AR/AR15J.MDB.
#include "tests/canton/AppenzellFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "platform/Clock.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr std::int32_t kOld = 68;
constexpr std::int32_t kNew = 86;

class ArTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::AppenzellFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void oldResults(const char* r004, const char* r005) {
    oldPage(QStringLiteral("GHS"), kB, [=](core::ValueArrays& v) {
      v.VA(kB, 9) = QStringLiteral("B9");
      v.VA(kB, 10) = QStringLiteral("dropped");
      v.VN(kB, 0) = QStringLiteral("dropped");
      v.VR(kB, 4) = QLatin1String(r004);
      v.VR(kB, 5) = QLatin1String(r005);
    });
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
      for (int k = 0; k <= 7; ++k) {
        v.VN(kD, k) = QString::number(-1000 * (k + 1));
        v.VN(kD, k + 9) = QString::number(-100 * (k + 1));
        v.VD(kD, k) = QString::number(k % 2);
      }
      v.VA(kD, 22) = QStringLiteral("Speicher, 22.04.2014");
      v.VA(kD, 30) = QStringLiteral("ü");
    });
  }
};

TEST_F(ArTakeoverTest, TheMainReturnCarriesItsTextsAndMovesTheLossTableOnByAYear) {
  oldValues("GHS", kA, {"A006=dropped", "A007=A7", "A034=dropped", "A039=A39"});
  oldValues("GHS", kC, {"A002=C2", "A003=dropped", "A004=dropped", "A012=C12", "A013=dropped"});
  oldResults("-35000", "-30000");
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("GHS", kA), (QStringList{"A007=A7", "A039=A39"}));
  EXPECT_EQ(carried("GHS", kB), QStringList{"A009=B9"});
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A002=C2", "A012=C12"}));
  // Row 0 is dropped, row 7 starts empty; last year's results are the newest row, and as they
  // differ the first column's newest row no longer follows the second.
  EXPECT_EQ(carried("GHS", kD),
            (QStringList{"A030=ü", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000", "N005=-7000",
                         "N006=-35000", "N009=-200", "N010=-300", "N011=-400", "N012=-500", "N013=-600", "N014=-700",
                         "N015=-30000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}));
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
}

TEST_F(ArTakeoverTest, EqualResultsLeaveTheNewestRowLinked) {
  oldResults("40000", "40000");
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(kD, 6), "40000");
  EXPECT_EQ(d->VD(kD, 6), "");
}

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
