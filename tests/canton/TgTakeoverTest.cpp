// The Thurgau previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages written into a fresh
// TG/TG15J.MDB (the main return is checked over the table of builds).
#include "tests/canton/ThurgauFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 62;
constexpr std::int32_t kNew = 90;

class TgTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::ThurgauFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

// The out-of-canton return carries its text 7 of page A and moves its one row of losses on
// without their states; its newest year is last year's result.
TEST_F(TgTakeoverTest, TheOutOfCantonReturnCarriesItsOwnSelection) {
  oldValues("GAS", kA, {"A005=A5", "A007=A7", "A032=dropped", "A048=A48", "A049=dropped"});
  oldValues("GAS", kB, {"A008=B8", "A009=dropped", "R002=-12000"});
  oldValues("GAS", kC, {"A002=dropped", "A010=C10"});
  oldValues("GAS", kD, {"A016=dropped", "A032=D32", "N008=dropped", "N009=-900", "N014=-400", "D001=0", "D007=0"});
  tick({"GAS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("GAS", kA), (QStringList{"A005=A5", "A007=A7", "A048=A48"}));
  EXPECT_EQ(carried("GAS", kB), QStringList{"A008=B8"});
  EXPECT_EQ(carried("GAS", kC), QStringList{"A010=C10"});
  EXPECT_EQ(carried("GAS", kD), (QStringList{"A032=D32", "N008=-900", "N013=-400", "N014=-12000"}));
}

TEST_F(TgTakeoverTest, TheSingleSheets) {
  oldValues("SAA", kA, {"A000=S0", "A009=dropped", "A010=S10", "N006=dropped", "N007=7", "N009=9"});
  oldValues("HVA", kA, {"A000=dropped"});
  oldValues("HVA", kB, {"A000=H0", "A039=H39"});
  oldValues("HVA", kC, {"A001=dropped", "A002=H2"});
  oldValues("ABA", kB, {"A017=P17", "A018=dropped", "N000=1000", "N017=17", "N018=dropped"});
  oldValues("ABA", kC, {"A000=dropped", "A001=Frauenfeld"});
  tick({"SAA", "HVA", "ABA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("SAA", kA), (QStringList{"A000=S0", "A010=S10", "N007=7", "N009=9"}));
  EXPECT_EQ(carried("HVA", kA), QStringList{});
  EXPECT_EQ(carried("HVA", kB), (QStringList{"A000=H0", "A039=H39"}));
  EXPECT_EQ(carried("HVA", kC), QStringList{"A002=H2"});
  EXPECT_EQ(carried("ABA", kB), (QStringList{"A017=P17", "N000=1000", "N017=17"}));
  EXPECT_EQ(carried("ABA", kC), QStringList{"A001=Frauenfeld"});
}

// Every sheet of the depreciation and real-estate series is stored, those last year lacked empty;
// the closing values become the opening values; the place-and-date line is not carried.
TEST_F(TgTakeoverTest, DepreciationAndRealEstateSheetsAreAllStored) {
  oldValues("AA0", kA, {"A000=dropped", "A001=Maschinen", "A021=A21", "R002=120000", "R030=30", "N000=dropped"});
  oldValues("AA0", kB, {"A018=Weinfelden, 24.04.2014", "A019=B19"});
  oldValues("AA1", kA, {"R006=6"});
  oldValues("HJ1", kA, {"A004=dropped", "A005=Weinfelden", "A012=H12"});
  oldValues("HJ1", kB, {"A000=dropped", "A001=Betrieb"});
  tick({"AA0", "HJ0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("AA0", kA), (QStringList{"A001=Maschinen", "A021=A21", "N001=120000", "N064=30"}));
  EXPECT_EQ(carried("AA0", kB), QStringList{"A019=B19"});
  EXPECT_EQ(carried("AA1", kA), QStringList{"N010=6"});
  for (const char* empty : {"AA2", "AA3", "HJ0", "HJ2", "HJ3"}) EXPECT_EQ(carried(empty, kA), QStringList{}) << empty;
  EXPECT_EQ(carried("HJ1", kA), (QStringList{"A005=Weinfelden", "A012=H12"}));
  EXPECT_EQ(carried("HJ1", kB), QStringList{"A001=Betrieb"});
}

// Only the cost-proof sheets last year had are stored, as they stood; nothing of the form carried
// before reaches them, also when the first sheet is missing.
TEST_F(TgTakeoverTest, CostProofSheetsOnlyWhereLastYearHadThem) {
  oldValues("GHS", kA, {"A008=from the main return", "A020=from the main return"});
  oldValues("ND1", kA, {"A000=N0", "A008=dropped", "A009=N9", "A010=dropped", "N000=1", "N089=89", "N090=dropped"});
  oldValues("NS0", kA, {"A002=S2"});
  oldValues("NS2", kA, {"N005=5"});
  tick({"GHS", "ND0", "NS0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("ND1", kA), (QStringList{"A000=N0", "A009=N9", "N000=1", "N089=89"}));
  for (const char* missing : {"ND0", "ND2", "ND8", "NS1", "NS8"}) EXPECT_EQ(carried(missing, kA), QStringList{"not stored"}) << missing;
  EXPECT_EQ(carried("NS0", kA), QStringList{"A002=S2"});
  EXPECT_EQ(carried("NS2", kA), QStringList{"N005=5"});
}

// The federal participation sheets are read whether or not last year had them: the first three
// texts and numbers of each of the five rows and the remark.
TEST_F(TgTakeoverTest, TheFederalParticipationSheets) {
  oldValues("A2A", kA, {"A000=dropped"});
  oldValues("A2A", kB, {"A000=Thurobst", "A002=Namen", "A003=dropped", "A016=R4", "A018=R4c", "A019=dropped", "A021=Bem",
                        "N000=50000", "N003=dropped", "N022=22", "N023=dropped"});
  tick({"A2A"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("A2A", kA), QStringList{});
  EXPECT_EQ(carried("A2A", kB), (QStringList{"A000=Thurobst", "A002=Namen", "A016=R4", "A018=R4c", "A021=Bem", "N000=50000", "N022=22"}));
  EXPECT_EQ(carried("AB1", kB), QStringList{});
  EXPECT_TRUE(services_->federal.isEmpty());
}

// Federal groups go to the shared carry-over; the Thurgau rule writes no takeover date.
TEST_F(TgTakeoverTest, OtherGroupsGoToTheSharedCarryOver) {
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  tick({"VJS", "RVA", "WJ0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(services_->federal, (QStringList{"VJS", "RVA", "WJ0"}));
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_TRUE(stamps().isEmpty());
}

// A form that fails is shown with its code and stores nothing; the next ticked form still
// follows. A damaged page of last year reads as empty, as the shared reader reads it, and is
// named.
TEST_F(TgTakeoverTest, AFailingFormIsReportedAndTheNextRowIsCarried) {
  old_.formulare[kB][QStringLiteral("ghs")] = QStringLiteral("\x01\x02 damaged");
  oldValues("GHS", kA, {"A005=A5"});
  oldValues("SAA", kA, {"A000=S0"});
  services_->failingGroup = QStringLiteral("GHS");
  tick({"GHS", "SAA"});
  EXPECT_FALSE(takeOver());
  const QString damaged = QStringLiteral("Die Seite GHS B des Vorjahres ist beschädigt und wurde leer gelesen 3049\nGHS");
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, damaged);
  EXPECT_EQ(dialogs().msgBoxes.back().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(carried("SAA", kA), QStringList{"A000=S0"});

  services_->failingGroup.clear();
  dialogs().msgBoxes.clear();
  services_->forms.clear();
  tick({"GHS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, damaged);
  EXPECT_EQ(carried("GHS", kA), QStringList{"A005=A5"});
  EXPECT_EQ(carried("GHS", kB), QStringList{});
}

// In a series the sheets after the failing one are not carried; the sheets before it stay stored.
TEST_F(TgTakeoverTest, AFailingSheetEndsItsSeries) {
  oldValues("AA0", kA, {"A001=first"});
  oldValues("AA2", kA, {"A001=third"});
  oldValues("SAA", kA, {"A000=S0"});
  services_->failingGroup = QStringLiteral("AA1");
  tick({"AA0", "SAA"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAA"));
  EXPECT_EQ(carried("AA0", kA), QStringList{"A001=first"});
  for (const char* untouched : {"AA1", "AA2", "AA3"}) EXPECT_EQ(carried(untouched, kA), QStringList{"not stored"}) << untouched;
  EXPECT_EQ(carried("SAA", kA), QStringList{"A000=S0"});
}

}  // namespace
