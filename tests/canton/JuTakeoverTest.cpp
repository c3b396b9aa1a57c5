// The Jura previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages and stamp written into a fresh
// JU/JU15J.MDB.
#include "tests/canton/JuraFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr std::int32_t kOld = 44;
constexpr std::int32_t kNew = 63;

class JuTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::JuraFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

// The values each form carries, new ← old, and nothing else of the old page: the loss years move
// on by one, last year's closing figures open this year, the dates go on by a year.
TEST_F(JuTakeoverTest, EachFormCarriesItsOwnValues) {
  struct Case {
    const char* tick;
    const char* sheet;
    int page;
    QStringList old;
    QStringList expected;
  };
  const Case cases[] = {
      {"GHS", "GHS", kA, {"A005=x", "A006=a", "A021=b", "A022=y"}, {"A006=a", "A021=b"}},
      {"GHS", "GHS", kB, {"A000=31.12.2014", "A011=b", "A012=x", "N056=-300", "N057=-400"}, {"A000=31.12.2015", "A011=b"}},
      {"GHS", "GHS", kC,
       {"A000=31.12.2014", "A015=c", "A016=x", "N038=x", "N039=-39", "N044=-44", "N046=-46", "N051=-51", "D045=0", "D046=1"},
       {"A000=31.12.2015", "A015=c", "N038=-39", "N043=-44", "N044=-300", "N045=-46", "N050=-51", "N051=-400", "D045=0",
        "D046=1", "D051=0"}},
      {"GHS", "GHS", kD, {"A000=a", "A021=x", "A022=b", "N000=x", "N016=16", "N023=23", "N042=42", "N054=54"},
       {"A000=a", "A022=b", "N000=16", "N007=23", "N040=42", "N052=54"}},
      {"GCS", "GCS", kA, {"A006=x", "A007=a", "A016=b", "A017=y"}, {"A007=a", "A016=b"}},
      {"GCS", "GCS", kD, {"A001=x", "A002=p", "N009=9"}, {"A002=p"}},
      {"GAS", "GAS", kD,
       {"A013=x", "A014=p", "N002=-2", "N003=-3", "N014=x", "D002=0", "D007=1"},
       {"A014=p", "N000=-2", "N001=-3", "D001=0", "D006=1"}},
      {"HJA", "HJA", kA, {"A095=a", "A096=x", "A101=b", "N047=47", "N048=x"}, {"A095=a", "A101=b", "N047=47"}},
      {"F6A", "F6A", kB, {"A016=x", "A022=a", "N000=x", "N008=8", "N098=98", "N099=99"},
       {"A022=a", "N000=8", "N090=98", "N091=99"}},
      {"CAA", "CAA", kA, {"A002=31.12.2014", "A011=b", "A012=x", "N000=5", "N001=x"}, {"A002=31.12.2015", "A011=b", "N000=5"}},
      {"CAA", "CAA", kB, {"A000=a", "A001=x", "A003=c", "N021=21", "N020=x"}, {"A000=a", "A003=c", "N021=21"}},
      {"ABA", "ABA", kB, {"A000=a", "A003=x", "A018=s", "A021=t", "N002=2", "N003=x", "N022=22"},
       {"A000=a", "A018=s", "A021=t", "N002=2", "N022=22"}},
      {"INA", "INA", kA, {"A011=a", "A012=x", "A022=b", "N001=x", "N007=7", "N117=117"},
       {"A011=a", "A022=b", "N001=7", "N111=117"}},
      {"PAA", "PAA", kA, {"A000=x", "A001=a", "A006=x", "A008=b", "N000=5"}, {"A001=a", "A008=b"}},
      {"LRA", "LRA", kA, {"A039=x", "A053=a"}, {"A053=a"}},
      {"AAA", "AAA", kA, {"A019=x", "A020=a", "A028=x", "N011=x", "N019=19", "N110=110"}, {"A020=a", "N011=19", "N102=110"}},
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

// Two differing closing figures switch a link off: the main return's loss year of the two
// columns, the associations' two profits.
TEST_F(JuTakeoverTest, DifferingClosingFiguresSwitchTheLinkOff) {
  struct Case {
    const char* group;
    int page;
    QStringList old;
    int flagPage;
    int flag;
    const char* expected;
  };
  const Case cases[] = {
      {"GAS", kB, {"R006=600", "R007=700"}, kD, 7, "0"},
      {"GAS", kB, {"R006=600", "R007=600"}, kD, 7, ""},
      {"GHS", kB, {"N056=-5", "N057=-6"}, kC, 51, "0"},
      {"GHS", kB, {"N056=-5", "N057=-5"}, kC, 51, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + c.old.join(' ').toStdString());
    oldValues(c.group, c.page, c.old);
    services_->forms.clear();
    tick({c.group});
    EXPECT_TRUE(takeOver());
    const auto page = newPage(QLatin1String(c.group), c.flagPage);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->VD(c.flagPage, c.flag), QLatin1String(c.expected));
  }
}

// Form 124's second column of last year opens the first; a form only carried when filled last
// year leaves no page, form 126 is stored empty; form 120 carries the sheets filled last year.
TEST_F(JuTakeoverTest, FormsFilledLastYearAndTheSheetsOfForm120) {
  oldValues("FNA", kA, {"A007=a", "N001=1", "N037=37", "N000=x"});
  oldValues("FNA", kB, {"N001=11", "N021=21", "A005=x", "A007=b"});
  oldValues("ACA", kA, {"A001=31.12.2014", "A040=z"});
  oldValues("AC2", kB, {"A003=c", "A042=x"});
  tick({"FNA", "ACA", "RLA", "BRA", "PAA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("FNA", kA), (QStringList{"A007=a", "N000=1", "N036=37"}));
  EXPECT_EQ(carried("FNA", kB), (QStringList{"A007=b", "N000=11", "N020=21"}));
  EXPECT_EQ(carried("ACA", kA), (QStringList{"A001=31.12.2015", "A040=z"}));
  EXPECT_EQ(carried("AC2", kB), QStringList{"A003=c"});
  EXPECT_FALSE(newPage(QStringLiteral("AC1"), kA));
  for (const char* group : {"RLA", "BRA"}) EXPECT_FALSE(newPage(QLatin1String(group), kA)) << group;
  EXPECT_EQ(carried("PAA", kA), QStringList());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Unticked rows are skipped and other groups go to the federal takeover; the date is stamped in
// a new row when the first already holds one; a failing form is shown with its code and the
// other ticked forms are still carried.
TEST_F(JuTakeoverTest, UntickedRowsOtherGroupsTheStampAndAFailingForm) {
  oldValues("GHS", kA, {"A006=a"});
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  tick({"DDA", "L00"});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("GHS"), kA));
  EXPECT_EQ(services_->federal, (QStringList{"DDA", "L00"}));
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "02.03.2015"}));

  services_->forms.clear();
  oldValues("CAA", kA, {"A011=c"});
  oldValues("AAA", kA, {"A020=a"});
  services_->failingGroup = QStringLiteral("CAA");
  tick({"CAA", "AAA"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nCA"));
  EXPECT_FALSE(newPage(QStringLiteral("CAA"), kA));
  EXPECT_EQ(carried("AAA", kA), QStringList{"A020=a"});
}

}  // namespace
