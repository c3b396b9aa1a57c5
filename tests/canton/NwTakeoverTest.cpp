// The Nidwalden previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages, schedules
// and stamp written into a fresh NW/NW15J.MDB.
#include "tests/canton/NidwaldenFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 77;
constexpr std::int32_t kNew = 90;

const char* const kSecurities = "WJVWJAVN066";
const char* const kBankDebts = "WJVWJBVN007";
const char* const kOtherDebts = "WJVWJBVN031";

class NwTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::NidwaldenFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void listColumns() override {
    columns(QLatin1String(kSecurities), 6);
    columns(QLatin1String(kBankDebts), 4);
    columns(QLatin1String(kOtherDebts), 4);
  }
};

// The texts; the loss table moved on by a year, the oldest year dropped and last year's results
// before the offset as the newest year; the place-and-date line left to the reader.
TEST_F(NwTakeoverTest, TheMainReturnMovesItsLossTableOnByAYear) {
  oldValues("GHS", kA, {"A006=dropped", "A007=A7", "A028=A28"});
  oldValues("GHS", kB, {"A001=dropped", "A002=B2", "A009=B9", "A010=dropped", "R002=-45000", "R007=-40000", "N000=dropped"});
  oldValues("GHS", kC, {"A007=C7", "N012=100000", "N025=100000", "N013=dropped"});
  oldValues("GHS", kD, {"A000=D0", "A008=Stans, 28.04.2014", "A009=Stans", "A015=D15", "N000=-1", "N001=-2", "N006=-7",
                        "N008=-11", "N009=-12", "N014=-17", "D000=0", "D001=1", "D006=0", "D007=0"});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(carried("GHS", kA), (QStringList{"A007=A7", "A028=A28"}));
  EXPECT_EQ(carried("GHS", kB), (QStringList{"A002=B2", "A009=B9"}));
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A007=C7", "N012=100000", "N025=100000"}));
  // The newest year's columns differ: its right column no longer follows the left one.
  EXPECT_EQ(carried("GHS", kD), (QStringList{"A000=D0", "A009=Stans", "A015=D15", "N000=-2", "N005=-7", "N006=-45000",
                                            "N008=-12", "N013=-17", "N014=-40000", "D000=1", "D005=0", "D006=0"}));
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
}

TEST_F(NwTakeoverTest, EqualNewestYearsKeepTheRightColumnFollowing) {
  oldValues("GHS", kB, {"R002=-5000", "R007=-5000"});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("GHS", kD), (QStringList{"N006=-5000", "N014=-5000"}));
}

// Form 6K: its texts, last year's current-year amounts as this year's previous-year ones and its
// three schedules with their descriptions; the debt amounts only with "Schuldbetrag übernehmen".
TEST_F(NwTakeoverTest, Form6KCarriesItsTextsAmountsAndSchedules) {
  for (const bool debts : {false, true}) {
    SCOPED_TRACE(debts);
    oldValues("WJV", kA, {"A000=dropped", "N000=dropped"});
    oldValues("WJV", kC, {"A000=C0", "A001=dropped", "A026=C26", "A027=dropped", "A028=C28", "A036=C36", "A037=dropped",
                          "N069=dropped", "N071=71000", "N072=72000"});
    oldValues("WJV", kD, {"A000=D0", "A044=Stans, 28.04.2014", "A053=D53", "N000=dropped"});
    oldSchedule(QLatin1String(kSecurities), {QStringLiteral("Aktien\tCH01\t100\tD\t5000\t200")});
    for (const char* key : {kBankDebts, kOtherDebts}) oldSchedule(QLatin1String(key), {QStringLiteral("Bank\t50000\t2.5\t1250")});
    services_->checkbox[2] = debts;
    services_->forms.clear();
    tick({"WJV"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(carried("WJV", kA), QStringList{});
    EXPECT_EQ(carried("WJV", kC), (QStringList{"A000=C0", "A026=C26", "A028=C28", "A036=C36", "N069=71000", "N070=72000"}));
    EXPECT_EQ(carried("WJV", kD), (QStringList{"A000=D0", "A053=D53"}));
    EXPECT_EQ(newSchedule(QLatin1String(kSecurities)), QStringList{"Aktien\tCH01\t\t\t\t"});
    for (const char* key : {kBankDebts, kOtherDebts})
      EXPECT_EQ(newSchedule(QLatin1String(key)), QStringList{debts ? "Bank\t50000\t2.5\t" : "Bank\t\t2.5\t"}) << key;
  }
}

// The association and corporation returns: texts, and the debt amounts only when asked.
TEST_F(NwTakeoverTest, TheAssociationAndCorporationReturnsCarryTheirDebtsOnlyWhenAsked) {
  for (const bool debts : {false, true}) {
    SCOPED_TRACE(debts);
    oldValues("VJS", kA, {"A006=dropped", "A007=V7", "A026=V26"});
    oldValues("VJS", kD, {"A000=V0", "A001=V1", "A002=dropped", "A032=dropped", "A033=V33", "A052=Stans, 01.04.2014",
                          "A056=V56", "N039=39", "N040=dropped", "N053=53"});
    oldValues("KJS", kC, {"A000=dropped", "A001=K1", "A020=K20"});
    oldValues("KJS", kD, {"A041=Stans, 01.04.2014", "A047=K47", "N026=26", "N027=dropped", "N040=40"});
    services_->checkbox[2] = debts;
    services_->forms.clear();
    tick({"VJS", "KJS"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(carried("VJS", kA), (QStringList{"A007=V7", "A026=V26"}));
    QStringList vj{"A000=V0", "A001=V1", "A033=V33", "A056=V56"};
    QStringList kj{"A047=K47"};
    if (debts) {
      vj << "N039=39" << "N053=53";
      kj << "N026=26" << "N040=40";
    }
    EXPECT_EQ(carried("VJS", kD), vj);
    EXPECT_EQ(carried("KJS", kC), (QStringList{"A001=K1", "A020=K20"}));
    EXPECT_EQ(carried("KJS", kD), kj);
  }
}

// A failing form is shown with its code and the takeover goes on with the next ticked form.
TEST_F(NwTakeoverTest, AFailingFormIsShownWithItsCodeAndTheNextFormFollows) {
  oldValues("GHS", kA, {"A008=A8"});
  oldValues("KJS", kA, {"A008=K8"});
  services_->failingGroup = QStringLiteral("GHS");
  tick({"GHS", "KJS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_EQ(carried("KJS", kA), QStringList{"A008=K8"});
}

}  // namespace
