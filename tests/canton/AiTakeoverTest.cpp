// The Appenzell Innerrhoden previous-year takeover through the carry-over window's real
// services: last year's main return of a small old return in memory, the new return's pages and
// stamp written into a fresh return file.
#include "tests/canton/InnerrhodenFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "transfer/frmDatenUebernahme.h"

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr std::int32_t kOld = 78;
constexpr std::int32_t kNew = 79;

class AiTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::InnerrhodenFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  QStringList newFilled(const char* group, int page) {
    const auto stored = newPage(QLatin1String(group), page);
    return stored ? filled(*stored, page) : QStringList{QStringLiteral("not stored")};
  }
  void oldResults(const char* r004, const char* r005) {
    oldPage(QStringLiteral("GHS"), kB, [=](core::ValueArrays& v) {
      v.VA(kB, 9) = QStringLiteral("B9");
      v.VA(kB, 10) = QStringLiteral("dropped");
      v.VN(kB, 0) = QStringLiteral("dropped");
      v.VR(kB, 4) = QLatin1String(r004);
      v.VR(kB, 5) = QLatin1String(r005);
    });
  }
  void oldLossTable() {
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
      for (int k = 0; k <= 7; ++k) {
        v.VN(kD, k) = QString::number(-1000 * (k + 1));
        v.VN(kD, k + 9) = QString::number(-100 * (k + 1));
        v.VD(kD, k) = QString::number(k % 2);
      }
      for (const int i : {8, 17}) v.VN(kD, i) = QStringLiteral("dropped");
      v.VD(kD, 7) = QStringLiteral("0");
      v.VA(kD, 19) = QStringLiteral("D19");
      v.VA(kD, 22) = QStringLiteral("Appenzell, 20.04.2014");
      v.VA(kD, 23) = QStringLiteral("Appenzell");
    });
  }
};

TEST_F(AiTakeoverTest, TheMainReturnCarriesItsTextsAndMovesTheLossTableOnByAYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    for (const int i : {0, 6, 7, 33, 34, 35, 42, 43}) v.VA(kA, i) = QStringLiteral("A%1").arg(i);
    v.VN(kA, 0) = QStringLiteral("dropped");
  });
  oldPage(QStringLiteral("GHS"), kC, [](core::ValueArrays& v) {
    for (const int i : {0, 3, 4, 12, 13}) v.VA(kC, i) = QStringLiteral("C%1").arg(i);
    v.VN(kC, 11) = QStringLiteral("dropped");
  });
  oldResults("52000", "50000");
  oldLossTable();
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  // Neither the address block of page A nor the place-and-date lines are carried.
  EXPECT_EQ(newFilled("GHS", kA), (QStringList{"A007=A7", "A033=A33", "A035=A35", "A042=A42"}));
  EXPECT_EQ(newFilled("GHS", kB), QStringList{"A009=B9"});
  EXPECT_EQ(newFilled("GHS", kC), (QStringList{"A000=C0", "A012=C12"}));
  // The old years 1 to 6 become the years 0 to 5, last year's results the newest year; the two
  // differ, so the federal column's newest year stays its own. Row 7 and the offsets start empty.
  EXPECT_EQ(newFilled("GHS", kD),
            (QStringList{"A019=D19", "A023=Appenzell", "N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000",
                         "N005=-7000", "N006=52000", "N009=-200", "N010=-300", "N011=-400", "N012=-500", "N013=-600",
                         "N014=-700", "N015=50000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"}));
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Equal results leave the newest year's flag empty, for the reader to switch on; a return
// without a stored page D carries empty loss rows.
TEST_F(AiTakeoverTest, EqualResultsLeaveTheNewestYearLinkedAndNoPageDIsNoError) {
  oldResults("40000", "40000");
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << (dialogs().msgBoxes.empty() ? std::string() : dialogs().msgBoxes.front().text.toStdString());
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  EXPECT_EQ(filled(*d, kD), (QStringList{"N006=40000", "N015=40000"}));
  core::valueStore().mainForm = *d;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::valueStore().mainForm.VD(kD, 6), "1");
}

// An error while storing the main return shows one message ending in "GH", stores nothing of
// it, and the next ticked row is still carried.
TEST_F(AiTakeoverTest, AFailingMainReturnIsReportedAndTheNextRowIsCarried) {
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
