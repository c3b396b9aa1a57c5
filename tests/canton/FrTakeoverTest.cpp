// The Fribourg previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh FR/FR15J.MDB.
#include "tests/canton/FribourgFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 48;
constexpr std::int32_t kNew = 66;

class FrTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::FribourgFixture, canton_testing::TakeoverReturns{kOld, kNew, 100}> {
 protected:
  void listColumns() override {
    for (const char* key : {"VEAVEBVA000", "VEAVEBVA018"}) columns(QLatin1String(key), 5);
    for (const char* key : {"VEAVEBVA036", "VEAVEBVA044", "VEAVEBVA052"}) columns(QLatin1String(key), 4);
    columns(QStringLiteral("VEAVEBVA060"), 3);
    for (const char* key : {"WJAWJAVA005", "WJAWJAVA033", "WJAWJAVA061", "WJAWJAVA075", "WJAWJAVA107"})
      columns(QLatin1String(key), 7);
    columns(QStringLiteral("WJAWJAVA139"), 3);
  }
};

// Last year's figures move one column on: the pairs of the main return's page 3 one pair down
// with their flags, the sums of last year's two columns into the newest pair, and differing
// sums cut the link of the second; the associations' columns likewise.
TEST_F(FrTakeoverTest, ThePreviousYearColumnsMoveOn) {
  oldValues("GHS", kC,
            {"A007=a", "N000=10", "N002=20.5", "N018=1", "N001=5", "N019=26", "N020=x", "N022=100", "N023=200", "N032=320",
             "N033=330", "N050=50", "N072=72", "N075=75", "N077=77", "D012=0", "D017=1"});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A007=a", "N020=100", "N021=200", "N030=320", "N031=330", "N032=32", "N033=31",
                                            "N049=50", "N071=72", "N074=75", "N076=77", "D011=0", "D016=1", "D017=0"}));

  services_->forms.clear();
  oldValues("GHS", kC, {"N000=10", "N001=10"});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("GHS", kC), (QStringList{"N032=10", "N033=10"}));

  oldValues("VEA", kC, {"A001=a", "A008=b", "N020=20", "N025=x", "N054=54", "N059=x", "R000=700", "R001=800", "D020=0"});
  services_->forms.clear();
  tick({"VEA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("VEA", kC), (QStringList{"A001=a", "A008=b", "N019=20", "N024=x", "N025=700", "N053=54", "N058=x", "N059=800", "D019=0",
                                            "D025=0"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The depreciation sheets turn last year's closing values into this year's opening values;
// only the sheets, further properties and supplementary sheets last year had are created; the
// allocation stores all its sheets.
TEST_F(FrTakeoverTest, SeriesCarryTheSheetsLastYearHad) {
  oldValues("AA1", kA, {"A031=a", "R001=1000", "R019=1900", "N060=60", "N068=68", "N069=69", "N077=77", "N000=x"});
  oldValues("AA1", kB, {"A004=place", "A019=b", "R004=400"});
  oldValues("G02", kA, {"A103=c", "N126=126", "N127=x"});
  oldValues("G31", kA, {"A077=d", "A078=x", "N072=72"});
  oldValues("H03", kA, {"A000=e"});
  oldValues("I03", kA, {"A000=f", "A017=x"});
  tick({"GHS", "AA0", "HJA", "IJA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("AA1", kA), (QStringList{"A031=a", "N000=1000", "N036=1900", "N042=60", "N050=68", "N051=69", "N059=77"}));
  EXPECT_EQ(carried("AA1", kB), (QStringList{"A019=b", "N006=400"}));
  EXPECT_EQ(carried("G02", kA), (QStringList{"A103=c", "N126=126"}));
  EXPECT_EQ(carried("G31", kA), (QStringList{"A077=d", "N072=72"}));
  EXPECT_EQ(carried("H03", kA), QStringList{"A000=e"});
  EXPECT_EQ(carried("I03", kA), QStringList{"A000=f"});
  for (const char* sheet : {"AA0", "AA2", "AA3", "G00", "G01", "G03", "G30", "G32", "G33", "H00", "H01", "H02"})
    EXPECT_FALSE(newPage(QLatin1String(sheet), kA)) << sheet;
  for (const char* sheet : {"IJA", "I01", "I02", "I04", "I05"}) EXPECT_TRUE(newPage(QLatin1String(sheet), kA)) << sheet;
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The lists keep their lines without last year's amounts; the debt amounts stay when
// "Schuldbetrag übernehmen" is ticked.
TEST_F(FrTakeoverTest, TheSchedulesFollowTheirMasksAndTheDebtBox) {
  const QString row7 = QStringLiteral("c1\tc2\tc3\tc4\tc5\tc6\tc7");
  const QString row5 = QStringLiteral("c1\tc2\tc3\tc4\tc5");
  const QString row4 = QStringLiteral("c1\tc2\tc3\tc4");
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    for (const char* key : {"WJAWJAVA005", "WJAWJAVA075"}) oldSchedule(QLatin1String(key), {row7});
    oldSchedule(QStringLiteral("VEAVEBVA000"), {row5});
    oldSchedule(QStringLiteral("VEAVEBVA044"), {row4});
    services_->forms.clear();
    services_->checkbox[2] = ticked;
    tick({"WJA", "VEA"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(newSchedule(QStringLiteral("WJAWJAVA005")).value(0), QStringLiteral("c1\t\t\t\tc5\tc6\tc7"));
    EXPECT_EQ(newSchedule(QStringLiteral("WJAWJAVA075")).value(0),
              ticked ? QStringLiteral("c1\tc2\t\t\tc5\tc6\tc7") : QStringLiteral("c1\t\t\t\tc5\tc6\tc7"));
    EXPECT_EQ(newSchedule(QStringLiteral("VEAVEBVA000")).value(0), QStringLiteral("c1\t\t\t\tc5"));
    EXPECT_EQ(newSchedule(QStringLiteral("VEAVEBVA044")).value(0),
              ticked ? QStringLiteral("c1\tc2\t\tc4") : QStringLiteral("c1\t\t\tc4"));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Other groups go to the federal takeover; a failing form is shown with its code and the
// others go on; a takeover with a failed form is not stamped.
TEST_F(FrTakeoverTest, AFailingFormIsShownWithItsCodeAndTheOthersGoOn) {
  oldValues("ZEA", kA, {"A000=z"});
  services_->failingGroup = QStringLiteral("GHS");
  tick({"GHS", "ZEA", "DA2"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nGH"));
  EXPECT_EQ(carried("ZEA", kA), QStringList{"A000=z"});
  EXPECT_EQ(services_->federal, QStringList{"DA2"});
  EXPECT_TRUE(stamps().isEmpty());
}

}  // namespace
