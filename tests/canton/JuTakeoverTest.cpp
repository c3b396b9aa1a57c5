// The Jura previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages and stamp written into a fresh
// JU/JU15J.MDB.
#include "tests/canton/JuraFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 44;
constexpr std::int32_t kNew = 63;

class JuTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::JuraFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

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

// A failing form is shown with its code and the other ticked forms are still carried.
TEST_F(JuTakeoverTest, AFailingFormIsShownAndTheOtherFormsGoOn) {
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
