// The Obwalden previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh OW/OW15J.MDB.
#include "tests/canton/ObwaldenFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 42;
constexpr std::int32_t kNew = 61;

class OwTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::ObwaldenFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void listColumns() override {
    columns(QStringLiteral("WJ0WJBVA007"), 5);
    columns(QStringLiteral("WJ0WJBVA047"), 5);
    columns(QStringLiteral("WJ0WJAVN096"), 6);
  }
};

// Last year's results of the main return and the associations' return open the newest year;
// two differing values of the associations switch the link of the first off.
TEST_F(OwTakeoverTest, LastYearsResultsOpenTheNewestYear) {
  oldValues("GHS", kB, {"R002=90000", "N002=85000"});
  oldValues("GHS", kD, {"N017=-17"});
  oldValues("VJS", kB, {"R008=800", "R009=900"});
  tick({"GHS", "VJS"});
  EXPECT_TRUE(takeOver());
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(kD, 7), QStringLiteral("90000"));
  EXPECT_EQ(d->VN(kD, 16), QStringLiteral("-17")) << "the shift of the second column writes it last";
  const auto vj = newPage(QStringLiteral("VJS"), kD);
  ASSERT_TRUE(vj);
  EXPECT_EQ(vj->VN(kD, 12), QStringLiteral("800"));
  EXPECT_EQ(vj->VN(kD, 13), QStringLiteral("900"));
  EXPECT_EQ(vj->VD(kD, 6), QStringLiteral("0"));

  services_->forms.clear();
  oldValues("VJS", kB, {"R008=800", "R009=800"});
  tick({"VJS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newPage(QStringLiteral("VJS"), kD)->VD(kD, 6), QString());
}

// A ticked first sheet carries the whole series: the supplementary sheets filled last year with
// their texts, the opening values from last year's closing values and the date a year on, the
// debt amounts only with "Schuldbetrag übernehmen"; a sheet last year did not have is stored
// empty. Form 12 carries its five sheets.
TEST_F(OwTakeoverTest, TheFirstSheetCarriesItsSeriesAndTheDebtAmountsFollowTheBox) {
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "with debt amounts" : "without");
    oldValues("BT0", kA, {"A000=Aktien", "A047=z", "N000=5000"});
    oldValues("BT0", kB, {"A000=Hypothek", "A063=h", "N000=300000", "N004=4", "N005=x", "N015=15", "N024=24", "N046=46"});
    oldValues("BT0", kC, {"A014=c", "N000=x"});
    oldValues("BT0", kD, {"A004=31.12.2013", "A015=x", "A021=d", "R008=85000", "R011=11"});
    oldValues("BT2", kA, {"A001=second"});
    services_->forms.clear();
    services_->checkbox[2] = ticked;
    tick({"BT0", "BL0"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(carried("BT0", kA), (QStringList{"A000=Aktien", "A047=z"}));
    EXPECT_EQ(carried("BT0", kB), ticked ? (QStringList{"A000=Hypothek", "A063=h", "N000=300000", "N004=4", "N015=15",
                                                         "N024=24", "N046=46"})
                                         : (QStringList{"A000=Hypothek", "A063=h"}));
    EXPECT_EQ(carried("BT0", kC), QStringList{"A014=c"});
    EXPECT_EQ(carried("BT0", kD), (QStringList{"A004=31.12.2014", "A021=d", "N000=85000", "N030=11"}));
    EXPECT_EQ(carried("BT2", kA), QStringList{"A001=second"});
    for (const char* sheet : {"BT1", "BT3"})
      for (const int page : {kA, kB, kC, kD}) EXPECT_EQ(carried(sheet, page), QStringList()) << sheet << page;
    for (const char* sheet : {"BL0", "BL1", "BL2", "BL3", "BL4"}) EXPECT_TRUE(newPage(QLatin1String(sheet), kA)) << sheet;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The lists keep their lines: the securities without last year's figures, the debts without
// last year's interest (column 5) and, unless "Schuldbetrag übernehmen" is ticked, without their
// amounts (column 3); the pages are stored empty.
TEST_F(OwTakeoverTest, TheListsCarryTheirSchedulesByTheirMasks) {
  const QString row5 = QStringLiteral("c1\tc2\tc3\tc4\tc5");
  const QString row6 = QStringLiteral("c1\tc2\tc3\tc4\tc5\tc6");
  const struct {
    bool ticked;
    const char* debts;
  } boxes[] = {{true, "c1\tc2\tc3\tc4\t"}, {false, "c1\tc2\t\tc4\t"}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.ticked);
    for (const char* key : {"WJ0WJBVA007", "WJ0WJBVA047"}) oldSchedule(QLatin1String(key), {row5});
    oldSchedule(QStringLiteral("WJ0WJAVN096"), {row6});
    oldValues("WJ0", kA, {"A000=not carried"});
    services_->forms.clear();
    services_->checkbox[2] = box.ticked;
    tick({"WJ0"});
    EXPECT_TRUE(takeOver());
    for (const char* key : {"WJ0WJBVA007", "WJ0WJBVA047"})
      EXPECT_EQ(newSchedule(QLatin1String(key)).value(0).section(QLatin1Char('\t'), 0, 4), QLatin1String(box.debts)) << key;
    EXPECT_EQ(newSchedule(QStringLiteral("WJ0WJAVN096")).value(0).section(QLatin1Char('\t'), 0, 5),
              QStringLiteral("c1\tc2\t\t\t\t"));
    for (const int page : {kA, kB}) EXPECT_EQ(carried("WJ0", page), QStringList()) << page;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// A failing store is shown with the form's code; the sheets of the series after the failing one
// are left, the other ticked forms still go on.
TEST_F(OwTakeoverTest, AFailingSheetStopsItsSeriesAndTheOtherFormsGoOn) {
  oldValues("BT0", kA, {"A000=a"});
  oldValues("VJS", kA, {"A007=v"});
  services_->failingGroup = QStringLiteral("BT1");
  tick({"BT0", "VJS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nBT"));
  EXPECT_TRUE(newPage(QStringLiteral("BT0"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("BT2"), kA));
  EXPECT_EQ(carried("VJS", kA), QStringList{"A007=v"});
}

}  // namespace
