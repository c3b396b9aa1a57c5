// The Neuchâtel previous-year takeover through the carry-over window's real services: last
// year's pages of a small old return in memory, the new return's pages written into a fresh
// NE/NE15J.MDB.
#include "tests/canton/NeuchatelFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 71;
constexpr std::int32_t kNew = 90;
// The states of old years 1 to 6 on years 0 to 5, the newest federal year unlinked.
const QStringList kMovedStates{"D000=1", "D001=0", "D002=1", "D003=0", "D004=1", "D005=0", "D006=0"};

class NeTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::NeuchatelFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  // Seven loss years in both columns, each with its state.
  void oldLossTable(const char* group, const QStringList& more) {
    oldPage(QLatin1String(group), kD, [&](core::ValueArrays& v) {
      for (int k = 0; k <= 6; ++k) {
        v.VN(kD, k) = QString::number(-1000 * (k + 1));
        v.VN(kD, k + 8) = QString::number(-100 * (k + 1));
        v.VD(kD, k) = QString::number(k % 2);
      }
      v.VN(kD, 7) = QStringLiteral("dropped");
      v.VN(kD, 15) = QStringLiteral("dropped");
      v.VD(kD, 7) = QStringLiteral("dropped");
      for (const QString& value : more) v.VA(kD, value.mid(1, 3).toInt()) = value.mid(5);
    });
  }
  // Old years 1 to 6 of both columns as years 0 to 5 with the canton column's states, then the
  // newest year of each column.
  static QStringList movedLossTable(const char* canton, const char* federal) {
    return {"N000=-2000", "N001=-3000", "N002=-4000", "N003=-5000", "N004=-6000", "N005=-7000", QStringLiteral("N006=") + QLatin1String(canton),
            "N008=-200",  "N009=-300",  "N010=-400",  "N011=-500",  "N012=-600",  "N013=-700", QStringLiteral("N014=") + QLatin1String(federal)};
  }
};

TEST_F(NeTakeoverTest, TheMainReturnCarriesItsTextsAndCapitalAndMovesTheLossTableOnByAYear) {
  oldValues("GHS", kA, {"A006=dropped", "A007=A7", "A048=A48", "N000=100", "N011=111", "N012=dropped", "D000=0"});
  oldValues("GHS", kB, {"A000=B0", "A010=B10", "N000=dropped", "R002=70000", "R007=68000", "R003=dropped"});
  oldValues("GHS", kC, {"A000=C0", "A009=C9", "N000=dropped", "N029=dropped", "R002=780000"});
  oldLossTable("GHS", {"A000=D0", "A009=Boudry, 28.04.2014", "A013=D13"});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(carried("GHS", kA), (QStringList{"A007=A7", "A048=A48", "N000=100", "N011=111"}));
  EXPECT_EQ(carried("GHS", kB), (QStringList{"A000=B0", "A010=B10"}));
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A000=C0", "A009=C9", "N000=780000"}));
  // The oldest year drops out; last year's results differ, so the federal newest year is unlinked.
  const QStringList expected = QStringList{"A000=D0", "A013=D13"} + movedLossTable("70000", "68000") + kMovedStates;
  EXPECT_EQ(carried("GHS", kD), expected);
}

// Equal results leave the newest year's state empty, for the reader to switch on.
TEST_F(NeTakeoverTest, EqualResultsKeepTheNewestYearLinked) {
  oldValues("GHS", kB, {"R002=40000", "R007=40000"});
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

TEST_F(NeTakeoverTest, TheAssociationAndTheSupplementaryInformation) {
  oldValues("VJS", kA, {"A000=V0", "A046=V46", "N011=11", "N012=dropped"});
  oldValues("VJS", kB, {"A004=B4", "A005=dropped", "R003=-500", "R008=1200", "R002=dropped", "R007=dropped"});
  oldValues("VJS", kC, {"A009=C9", "N046=dropped"});
  oldLossTable("VJS", {"A015=Boudry, 28.04.2014", "A016=D16"});
  oldValues("ARS", kA, {"A018=A18", "N005=5", "N006=dropped"});
  oldValues("ARS", kB, {"A026=B26", "A027=dropped", "A029=dropped", "A030=1", "A033=B33"});
  oldValues("ARS", kC, {"A051=C51", "N000=dropped"});
  oldValues("ARS", kD, {"A042=D42", "A043=Boudry, 28.04.2014", "A044=D44"});
  tick({"VJS", "ARS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("VJS", kA), (QStringList{"A000=V0", "A046=V46", "N011=11"}));
  EXPECT_EQ(carried("VJS", kB), QStringList{"A004=B4"});
  EXPECT_EQ(carried("VJS", kC), QStringList{"A009=C9"});
  const QStringList expected = QStringList{"A016=D16"} + movedLossTable("-500", "1200") + kMovedStates;
  EXPECT_EQ(carried("VJS", kD), expected);
  EXPECT_EQ(carried("ARS", kA), (QStringList{"A018=A18", "N005=5"}));
  EXPECT_EQ(carried("ARS", kB), (QStringList{"A026=B26", "A030=1", "A033=B33"}));
  EXPECT_EQ(carried("ARS", kC), QStringList{"A051=C51"});
  EXPECT_EQ(carried("ARS", kD), (QStringList{"A042=D42", "A044=D44"}));
}

// A row not ticked is skipped; federal groups go to the shared carry-over without options; the
// Neuchâtel rule writes no takeover date. A form that last year lacks is stored empty.
TEST_F(NeTakeoverTest, UntickedRowsAreSkippedAndOtherGroupsGoToTheSharedCarryOver) {
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  tick({"RVA", "WJ0", "ARS", "CPA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(services_->federal, (QStringList{"RVA", "WJ0", "CPA"}));
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(carried("ARS", kA), QStringList{});
  EXPECT_TRUE(stamps().isEmpty());
}

// A form that fails is shown with its code and stores nothing; the next ticked row still runs.
TEST_F(NeTakeoverTest, AFailingFormIsReportedAndTheNextRowIsCarried) {
  oldValues("GHS", kA, {"A007=A7"});
  oldValues("VJS", kA, {"A000=V0"});
  oldValues("ARS", kA, {"A001=R1"});
  for (const char* failing : {"GHS", "VJS", "ARS"}) {
    SCOPED_TRACE(failing);
    services_->forms.clear();
    dialogs().msgBoxes.clear();
    services_->failingGroup = QLatin1String(failing);
    tick({"GHS", "VJS", "ARS"});
    EXPECT_FALSE(takeOver());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\n") + QLatin1String(failing).left(2));
    if (QLatin1String(failing) == QLatin1String("GHS")) {
      EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
    }
    for (const auto& [group, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"GHS", "A007=A7"}, {"VJS", "A000=V0"}, {"ARS", "A001=R1"}}) {
      if (QLatin1String(group) == QLatin1String(failing)) continue;
      EXPECT_EQ(carried(group, kA), QStringList{QLatin1String(value)}) << group;
    }
  }
}

}  // namespace
