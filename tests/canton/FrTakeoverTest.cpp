// The Fribourg previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh FR/FR15J.MDB.
#include "tests/canton/FribourgFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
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

// The values each form carries, new ← old, and nothing else of the old page; the place-and-date
// lines never come over.
TEST_F(FrTakeoverTest, EachFormCarriesItsOwnValues) {
  struct Case {
    const char* tick;
    const char* sheet;
    int page;
    QStringList old;
    QStringList expected;
  };
  const Case cases[] = {
      {"GHS", "GHS", kA, {"A023=a", "A024=x", "A028=b", "A048=y", "A049=c", "D000=0"}, {"A023=a", "A028=b", "A049=c"}},
      {"GHS", "GHS", kB, {"A017=a", "A018=x", "A059=y", "A077=b", "A078=z", "N015=15", "N016=x"},
       {"A017=a", "A077=b", "N015=15"}},
      {"GHS", "GHS", kD, {"A008=a", "A009=x", "A060=place", "A064=b", "N018=18", "N019=x"}, {"A008=a", "A064=b", "N018=18"}},
      {"VEA", "VEA", kA, {"A020=a", "A021=x", "A025=b"}, {"A020=a", "A025=b"}},
      {"VEA", "VEA", kD, {"A005=a", "A006=place", "A010=b", "N000=x"}, {"A005=a", "A010=b"}},
      {"ABA", "ABA", kA, {"N091=91", "N092=92", "N093=x", "A044=a", "A046=b", "A047=x"}, {"A044=a", "A046=b", "N091=91", "N092=92"}},
      {"ABA", "ABA", kB, {"A000=place", "A001=a"}, {"A001=a"}},
      {"HJA", "HJA", kA, {"A006=a", "A007=x", "A045=y", "A047=b", "A052=place", "N072=72", "N073=x"},
       {"A006=a", "A047=b", "N072=72"}},
      {"IJA", "IJA", kA, {"A016=a", "A017=x", "N000=x"}, {"A016=a"}},
      {"WJA", "WJA", kA, {"A149=place", "A150=a"}, {"A150=a"}},
      {"ZEA", "ZEA", kA, {"A031=a", "A032=place", "A033=b"}, {"A031=a", "A033=b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.page));
    oldValues(c.sheet, c.page, c.old);
    services_->forms.clear();
    tick({c.tick});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(carried(c.sheet, c.page), c.expected);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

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
