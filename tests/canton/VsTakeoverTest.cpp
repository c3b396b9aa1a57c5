// The Valais previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages and the takeover's date written
// into a fresh VS/VS15J.MDB.
#include "tests/canton/ValaisFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"
#include "transfer/frmDatenUebernahme.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 74;
constexpr std::int32_t kNew = 90;

class VsTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::ValaisFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

// Last year's loss of 10,000 in year 0 falls out, the loss of 5,000 moves up to year 5 and last
// year's result of 8,000 becomes year 6; the states move with the years.
TEST_F(VsTakeoverTest, TheMainReturnMovesItsLossTableOnByAYear) {
  oldValues("GHS", kA, {"A005=dropped", "A006=A6", "A029=Sion, le 20.04.2014", "A030=A30", "A031=dropped", "D001=0"});
  oldValues("GHS", kB, {"A000=B0", "A009=B9", "A010=dropped", "N001=dropped", "R002=8000"});
  oldValues("GHS", kC, {"A000=C0", "A003=C3", "A004=dropped", "N000=500000", "N001=60000", "N002=2", "N004=20000",
                        "N006=6", "N007=dropped", "R001=dropped"});
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    const char* column1[] = {"-10000", "0", "0", "0", "0", "0", "-5000"};
    for (int year = 0; year <= 6; ++year) {
      v.VN(kD, 11 + year) = QLatin1String(column1[year]);
      v.VN(kD, 19 + year) = QStringLiteral("-%1").arg(year + 1);
      v.VD(kD, year) = QString::number(year % 2);
    }
    v.VN(kD, 18) = QStringLiteral("dropped");
    v.VD(kD, 7) = QStringLiteral("dropped");
    v.VR(kD, 1) = QStringLiteral("520000");
    v.VA(kD, 1) = QStringLiteral("D1");
    v.VA(kD, 2) = QStringLiteral("dropped");
    v.VA(kD, 7) = QStringLiteral("Sion, le 20.04.2014");
    v.VA(kD, 8) = QStringLiteral("Sion");
  });
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(carried("GHS", kA), (QStringList{"A006=A6", "A030=A30"}));
  EXPECT_EQ(carried("GHS", kB), (QStringList{"A000=B0", "A009=B9"}));
  // The opening reserves from last year's closing ones.
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A000=C0", "A003=C3", "N000=500000", "N002=2", "N006=6", "N015=60000", "N016=20000"}));
  EXPECT_EQ(carried("GHS", kD),
            (QStringList{"A001=D1", "A008=Sion", "N000=520000", "N011=0", "N012=0", "N013=0", "N014=0", "N015=0",
                         "N016=-5000", "N017=8000", "N019=-2", "N020=-3", "N021=-4", "N022=-5", "N023=-6", "N024=-7",
                         "N025=8000", "D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0"}));
  // The newest year's state is empty, and the reader switches it on.
  auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  core::valueStore().mainForm = *d;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::valueStore().mainForm.VD(kD, 6), "1");
  EXPECT_EQ(core::valueStore().mainForm.VD(kD, 1), "0");
}

TEST_F(VsTakeoverTest, TheAssociationReturnMovesItsPairedYearsOn) {
  oldValues("VJS", kA, {"A006=A6", "A030=dropped", "A031=A31", "A032=dropped"});
  oldValues("VJS", kB, {"A004=B4", "A005=dropped", "N022=3000"});
  oldPage(QStringLiteral("VJS"), kD, [](core::ValueArrays& v) {
    for (int year = 0; year <= 6; ++year) {
      v.VN(kD, 2 * year) = QString::number(-100 * (year + 1));
      v.VN(kD, 2 * year + 1) = QString::number(-10 * (year + 1));
    }
    v.VD(kD, 1) = QStringLiteral("0");
    v.VA(kD, 12) = QStringLiteral("Sion, le 20.04.2014");
    v.VA(kD, 13) = QStringLiteral("Sion");
  });
  tick({"VJS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("VJS", kA), (QStringList{"A006=A6", "A031=A31"}));
  EXPECT_EQ(carried("VJS", kB), QStringList{"A004=B4"});
  EXPECT_EQ(carried("VJS", kD),
            (QStringList{"A013=Sion", "N000=-200", "N001=-20", "N002=-300", "N003=-30", "N004=-400", "N005=-40", "N006=-500",
                         "N007=-50", "N008=-600", "N009=-60", "N010=-700", "N011=-70", "N012=3000", "N013=3000", "D000=0"}));
}

// Form A1's closing net values become its opening values; an empty one stays empty.
TEST_F(VsTakeoverTest, FormA1AndTheAllocationSheets) {
  oldValues("AAA", kA, {"A001=Pressoirs", "A010=dropped", "A019=A19", "N000=dropped", "N045=90000", "N053=53", "N062=62",
                        "N068=68", "N069=dropped"});
  oldValues("AAA", kB, {"A001=dropped", "A002=B2", "A010=dropped", "A017=B17", "A034=Sion, le 20.04.2014", "A035=B35"});
  oldValues("ISA", kA, {"A000=Sion", "A005=A5", "A006=dropped", "N025=dropped", "N115=80"});
  oldValues("SAA", kA, {"A001=AU", "A006=dropped", "N034=dropped", "N115=70"});
  tick({"AAA", "ISA", "SAA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("AAA", kA), (QStringList{"A001=Pressoirs", "A019=A19", "N000=90000", "N008=53", "N069=62", "N075=68"}));
  EXPECT_EQ(carried("AAA", kB), (QStringList{"A002=B2", "A017=B17", "A035=B35"}));
  EXPECT_EQ(carried("ISA", kA), (QStringList{"A000=Sion", "A005=A5", "N115=80"}));
  EXPECT_EQ(carried("SAA", kA), (QStringList{"A001=AU", "N115=70"}));
  EXPECT_TRUE(services_->federal.isEmpty());
}

// With no ticked row nothing is stored and the date is still stamped when the window reports
// success; a second takeover adds a row, since the first holds a date; other groups go to the
// shared carry-over.
TEST_F(VsTakeoverTest, TheDateIsStampedOnEveryTakeoverTheWindowReportsAsSuccessful) {
  oldValues("GHS", kA, {"A006=a"});
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
  tick({"RVA", "WJ0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(services_->federal, (QStringList{"RVA", "WJ0"}));
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "02.03.2015"}));
  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps().size(), 2);
}

// A form that fails is shown with its code and stores nothing; the next ticked form follows.
TEST_F(VsTakeoverTest, AFailingFormIsReportedAndTheNextRowIsCarried) {
  oldValues("GHS", kA, {"A006=A6"});
  oldValues("ISA", kA, {"A000=Sion"});
  services_->failingGroup = QStringLiteral("GHS");
  tick({"GHS", "ISA"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(carried("ISA", kA), QStringList{"A000=Sion"});
}

}  // namespace
