// The Schwyz previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages written into a fresh
// SZ/SZ15J.MDB.
#include "tests/canton/SchwyzFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 65;
constexpr std::int32_t kNew = 90;

class SzTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::SchwyzFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void SetUp() override {
    TakeoverFixture::SetUp();
    services_->jurTyp = 1;
  }
  // Last year's loss table: years 0 to 6 in pairs, with their states.
  void oldLossTable() {
    QStringList values;
    for (int i = 0; i <= 17; ++i) values << QStringLiteral("N%1=%2").arg(i, 3, 10, QLatin1Char('0')).arg(-100 * (i + 1));
    for (int k = 1; k <= 7; ++k) values << QStringLiteral("D%1=%2").arg(k, 3, 10, QLatin1Char('0')).arg(k % 2);
    values << QStringLiteral("A000=dropped") << QStringLiteral("D008=dropped");
    oldValues("AAA", kB, values);
  }
};

TEST_F(SzTakeoverTest, BothReturnsCarryTheirTextsAndTheMainReturnItsOpeningEquity) {
  oldValues("GHS", kA, {"A007=dropped", "A008=A8", "A029=A29", "A030=dropped"});
  oldValues("GHS", kB, {"A000=B0", "A005=B5", "A006=dropped", "N000=dropped"});
  oldValues("GHS", kC, {"A005=C5", "R003=650000", "N000=dropped", "N011=400000", "N012=410000", "N013=dropped"});
  oldValues("GHS", kD, {"A000=Holdinggesellschaft", "A015=Freienbach, 28.04.2014", "A016=Freienbach", "A017=dropped"});
  oldValues("VJS", kA, {"A007=dropped", "A008=V8", "A027=V27"});
  oldValues("VJS", kB, {"A002=VB2", "A003=dropped"});
  oldValues("VJS", kC, {"A012=VC12", "N024=dropped"});
  oldValues("VJS", kD, {"A000=VD0", "A017=Einsiedeln, 01.04.2014", "A018=VD18"});
  tick({"GHS", "VJS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(carried("GHS", kA), (QStringList{"A008=A8", "A029=A29"}));
  EXPECT_EQ(carried("GHS", kB), (QStringList{"A000=B0", "A005=B5"}));
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A005=C5", "N000=650000", "N011=400000", "N012=410000"}));
  EXPECT_EQ(carried("GHS", kD), (QStringList{"A000=Holdinggesellschaft", "A016=Freienbach"}));
  EXPECT_EQ(carried("VJS", kA), (QStringList{"A008=V8", "A027=V27"}));
  EXPECT_EQ(carried("VJS", kB), QStringList{"A002=VB2"});
  EXPECT_EQ(carried("VJS", kC), QStringList{"A012=VC12"});
  EXPECT_EQ(carried("VJS", kD), (QStringList{"A000=VD0", "A018=VD18"}));
  // A successful takeover stamps its date.
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
}

// Page A takes the first two texts of its 20 lines, page B the first three of its 18, both with
// each line's kind; the amounts stay behind. A sheet last year lacked is stored empty.
TEST_F(SzTakeoverTest, TheSecuritiesListCarriesItsDescriptionsSheetBySheet) {
  oldValues("WJ0", kA, {"A000=L0a", "A001=L0b", "A002=dropped", "A057=L19a", "A058=L19b", "A059=dropped", "A060=K",
                        "A079=O", "A080=dropped", "N000=dropped"});
  oldValues("WJ0", kB, {"A000=M0a", "A002=M0c", "A003=dropped", "A068=M17a", "A070=M17c", "A071=dropped", "A072=D",
                        "A089=F", "N000=dropped"});
  oldValues("WJ2", kA, {"A003=third"});
  tick({"WJ0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("WJ0", kA), (QStringList{"A000=L0a", "A001=L0b", "A057=L19a", "A058=L19b", "A060=K", "A079=O"}));
  EXPECT_EQ(carried("WJ0", kB), (QStringList{"A000=M0a", "A002=M0c", "A068=M17a", "A070=M17c", "A072=D", "A089=F"}));
  EXPECT_EQ(carried("WJ1", kA), QStringList{});
  EXPECT_EQ(carried("WJ2", kA), QStringList{"A003=third"});
  // An empty last sheet is still saved.
  EXPECT_EQ(carried("WJ3", kA), QStringList{});
  EXPECT_EQ(carried("WJ3", kB), QStringList{});
}

// Without "Schuldbetrag übernehmen" the debt list keeps its texts but no amounts; every fifth
// text of page A from A006 and the rates of page B stay behind either way.
TEST_F(SzTakeoverTest, TheDebtListCarriesItsTextsAndTheAmountsOnlyWhenAsked) {
  const QStringList a{"A001=dropped", "A002=Bank", "A005=Hypothek", "A006=2,5 %", "A007=Bank2", "A011=dropped", "A051=dropped",
                      "A050=last", "N000=450000", "N001=dropped", "N018=18", "N019=dropped"};
  const QStringList b{"A000=Kredit", "A002=3,5 %", "A003=B3", "A014=dropped", "A037=B37", "A038=dropped", "N000=60000",
                      "N008=8", "N009=dropped"};
  for (const bool amounts : {false, true}) {
    SCOPED_TRACE(amounts);
    oldValues("SJ0", kA, a);
    oldValues("SJ0", kB, b);
    services_->checkbox[2] = amounts;
    services_->forms.clear();
    tick({"SJ0"});
    EXPECT_TRUE(takeOver());
    QStringList pageA{"A002=Bank", "A005=Hypothek", "A007=Bank2", "A050=last"};
    QStringList pageB{"A000=Kredit", "A003=B3", "A037=B37"};
    if (amounts) {
      pageA << "N000=450000" << "N018=18";
      pageB << "N000=60000" << "N008=8";
    }
    EXPECT_EQ(carried("SJ0", kA), pageA);
    EXPECT_EQ(carried("SJ0", kB), pageB);
    EXPECT_EQ(carried("SJ3", kB), QStringList{});
  }
}

// Depreciation's texts and last year's remaining values open the year; the loss table moves up
// by one year with its states, and its newest year takes last year's results of the main return
// for a capital company, of the association return otherwise. Different results unlink the
// newest year's first column. The three supplementary sheets follow, one last year lacked stored
// empty.
TEST_F(SzTakeoverTest, DepreciationMovesTheLossTableOnAndCarriesItsSupplementarySheets) {
  oldValues("AAA", kA, {"A001=dropped", "A002=Maschinen", "A025=A25", "A026=dropped", "R006=6", "R011=11", "R012=dropped",
                        "R018=18", "R023=23", "N000=dropped"});
  oldLossTable();
  oldValues("GHS", kB, {"R002=-45000", "R007=-40000"});
  oldValues("VJS", kB, {"R008=-2000", "R009=-2000"});
  oldValues("AK1", kA, {"A002=Prüfstände", "R007=7"});
  oldValues("AK3", kA, {"A024=letzte", "R019=19"});
  tick({"AAA"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(carried("AAA", kA), (QStringList{"A002=Maschinen", "A025=A25", "N000=6", "N005=11", "N030=18", "N035=23"}));
  EXPECT_EQ(carried("AAA", kB),
            (QStringList{"N000=-200", "N002=-400", "N004=-700", "N005=-800", "N006=-900", "N007=-1000", "N008=-1100",
                         "N009=-1200", "N010=-1300", "N011=-1400", "N012=-1500", "N013=-1600", "N014=-1700", "N015=-1800",
                         "N016=-45000", "N017=-40000", "D001=1", "D002=0", "D003=1", "D004=0", "D005=1", "D006=0",
                         "D007=0"}));
  EXPECT_EQ(carried("AK1", kA), (QStringList{"A002=Prüfstände", "N001=7"}));
  EXPECT_EQ(carried("AK2", kA), QStringList{});
  EXPECT_EQ(carried("AK3", kA), (QStringList{"A024=letzte", "N031=19"}));
}

// An association takes the newest year from last year's association return; equal results keep
// the newest year's first column following the second.
TEST_F(SzTakeoverTest, AnAssociationTakesTheNewestYearFromItsOwnReturn) {
  services_->jurTyp = 2;
  oldValues("AAA", kB, {"D007=1"});
  oldValues("GHS", kB, {"R002=-45000", "R007=-40000"});
  oldValues("VJS", kB, {"R008=-2000", "R009=-2000"});
  tick({"AAA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("AAA", kB), (QStringList{"N016=-2000", "N017=-2000"}));
}

// A failing sheet of the securities list is shown with "WJ" and ends the list: the sheets after
// it are not carried; the next ticked form still follows. A failure of the depreciation routine
// is shown with "AA". Neither return is stamped as carried.
TEST_F(SzTakeoverTest, AFailingSheetEndsItsSeries) {
  oldValues("WJ0", kA, {"A000=first"});
  oldValues("WJ2", kA, {"A000=third"});
  oldValues("GHS", kA, {"A008=A8"});
  services_->failingGroup = QStringLiteral("WJ1");
  tick({"WJ0", "GHS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nWJ"));
  EXPECT_EQ(carried("WJ0", kA), QStringList{"A000=first"});
  for (const char* untouched : {"WJ1", "WJ2", "WJ3"}) EXPECT_EQ(carried(untouched, kA), QStringList{"not stored"}) << untouched;
  EXPECT_EQ(carried("GHS", kA), QStringList{"A008=A8"});

  dialogs().msgBoxes.clear();
  services_->forms.clear();
  services_->failingGroup = QStringLiteral("AK2");
  oldValues("AK1", kA, {"A002=one"});
  tick({"AAA"});
  EXPECT_FALSE(takeOver()) << "the routine's failure reaches the takeover's result";
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAA"));
  EXPECT_EQ(carried("AK1", kA), QStringList{"A002=one"});
  EXPECT_EQ(carried("AK3", kA), QStringList{"not stored"});
  EXPECT_TRUE(stamps().isEmpty());
}

}  // namespace
