// The Glarus previous-year takeover through the carry-over window's real services: last year's
// main return of a small old return in memory, the new return's pages and stamp written into a
// fresh GL/GL15J.MDB.
#include "tests/canton/GlarusFixture.h"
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
constexpr std::int32_t kOld = 56;
constexpr std::int32_t kNew = 82;

class GlTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::GlarusFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  QStringList newFilled(const char* group, int page) {
    const auto stored = newPage(QLatin1String(group), page);
    return stored ? filled(*stored, page) : QStringList{QStringLiteral("not stored")};
  }
  void oldResults(const char* r002, const char* r009) {
    oldPage(QStringLiteral("GHS"), kB, [=](core::ValueArrays& v) {
      v.VA(kB, 6) = QStringLiteral("B6");
      v.VA(kB, 7) = QStringLiteral("dropped");
      v.VN(kB, 0) = QStringLiteral("dropped");
      v.VR(kB, 2) = QLatin1String(r002);
      v.VR(kB, 9) = QLatin1String(r009);
    });
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
      for (int k = 0; k <= 6; ++k) {
        v.VN(kD, k) = QString::number(-1000 * (k + 1));
        v.VN(kD, k + 8) = QString::number(-100 * (k + 1));
        v.VD(kD, k) = QString::number(k % 2);
      }
      v.VN(kD, 7) = QStringLiteral("dropped");
      v.VD(kD, 7) = QStringLiteral("0");
      v.VA(kD, 19) = QStringLiteral("D19");
      v.VA(kD, 20) = QStringLiteral("Ennenda, 20.04.2014");
      v.VA(kD, 21) = QStringLiteral("Ennenda");
    });
  }
};

TEST_F(GlTakeoverTest, TheMainReturnCarriesItsTextsAndMovesTheLossTableOnByAYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    for (const int i : {0, 6, 7, 33, 34, 35, 36}) v.VA(kA, i) = QStringLiteral("A%1").arg(i);
  });
  oldPage(QStringLiteral("GHS"), kC, [](core::ValueArrays& v) {
    for (const int i : {0, 3, 12, 13}) v.VA(kC, i) = QStringLiteral("C%1").arg(i);
    v.VA(kC, 4) = QStringLiteral("31.12.2013");
    v.VA(kC, 5) = QStringLiteral("Ende Jahr");
    v.VR(kC, 2) = QStringLiteral("752000");
    v.VN(kC, 0) = QStringLiteral("dropped");
    v.VN(kC, 11) = QStringLiteral("dropped");
  });
  oldResults("52000", "50000");
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  // Neither the master data of page A nor the place-and-date lines are carried.
  EXPECT_EQ(newFilled("GHS", kA), (QStringList{"A007=A7", "A033=A33", "A035=A35"}));
  EXPECT_EQ(newFilled("GHS", kB), QStringList{"A006=B6"});
  // The equity statement's dates move on a year, a text that is no date is emptied; last
  // year's closing equity opens this year's.
  EXPECT_EQ(newFilled("GHS", kC), (QStringList{"A000=C0", "A003=C3", "A004=31.12.2014", "A012=C12", "N000=752000"}));
  // The old years 1 to 6 become the years 0 to 5, last year's results the newest year; the two
  // differ, so the federal column's newest year stays its own.
  EXPECT_EQ(newFilled("GHS", kD),
            (QStringList{"A019=D19", "A021=Ennenda", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000",
                         "N005=-7000", "N006=52000", "N008=-200", "N009=-300", "N010=-400", "N011=-500", "N012=-600",
                         "N013=-700", "N014=50000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}));
}

// Equal results leave the newest year's flag empty, for the reader to switch on.
TEST_F(GlTakeoverTest, EqualResultsLeaveTheNewestYearLinked) {
  oldResults("40000", "40000");
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(kD, 6), "40000");
  EXPECT_EQ(d->VN(kD, 14), "40000");
  EXPECT_EQ(d->VD(kD, 6), "");
  core::valueStore().mainForm = *d;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::valueStore().mainForm.VD(kD, 6), "1");
}

// With no ticked row only the date is written, when the window reports success; other groups
// go to the shared carry-over.
TEST_F(GlTakeoverTest, UntickedRowsOtherGroupsAndTheStamp) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 7) = QStringLiteral("unticked"); });
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_TRUE(services_->federal.isEmpty());
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});

  tick({"WJ0", "RVA", "L00"});
  platform::clock::fix(QDateTime(QDate(2015, 3, 5), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(services_->federal, (QStringList{"WJ0", "RVA", "L00"}));
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "05.03.2015"}));

  transfer::carryOverFlags().blnSuccessful = false;
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "05.03.2015"})) << "no success reported: no stamp";
}

// An error while storing the main return shows one message ending in "GH", stores nothing of
// it, and the next ticked row is still carried.
TEST_F(GlTakeoverTest, AFailingMainReturnIsReportedAndTheNextRowIsCarried) {
  oldResults("1", "2");
  tick({"GHS", "RVA"});
  services_->failingGroup = QStringLiteral("GHS");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kD));
  EXPECT_EQ(services_->federal, QStringList{"RVA"});
}

}  // namespace
