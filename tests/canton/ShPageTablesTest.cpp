// The Schaffhausen page tables and field options: the line grids of the list pages, the options
// icons and check boxes by sheet, and what the icons open.
#include "OptionsFixture.h"
#include "PageTableChecks.h"
#include "SchaffhausenFixture.h"

#include "forms/Grids.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton_testing::install;
using canton_testing::RecordingSchedules;

class ShPageTables : public canton_testing::OptionsFixture<canton_testing::SchaffhausenFixture> {
 protected:
  static QString attribute(const char* key, const char* kind, int index) {
    openSheet(key);
    forms::pageGlobals().gFieldAttribute = QStringLiteral("left over");
    core::cantonLayer().OptionCheck(QString::fromLatin1(key).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

// Only the depreciation sheet names its hidden and kind runs (none); the other list pages keep
// those of a new layout.
TEST_F(ShPageTables, TheListPagesGetTheirGridsAndOtherPagesTheFederalRegions) {
  struct Case {
    const char* shown;
    const char* asked;
    std::array<int, 9> grid;
  };
  const Case cases[] = {
      {"WJV WJA", "", {22, 0, 43, 0, 91, 0, 0, 0, 0}},  {"SJV SJB", "", {10, 0, 59, 0, 19, 0, 0, 0, 0}},
      {"AA2 AAA", "", {8, 8, 23, 0, 31, -1, -1, -1, -1}}, {"AB1 ABA", "", {10, 3, 92, 0, 99, 0, 0, 0, 0}},
      {"AB1 ABB", "", {10, -1, -1, 0, 59, 0, 0, 0, 0}},  {"GHS GHA", "SJA", {10, 0, 59, 0, 19, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    openSheet(c.shown);
    core::cantonLayer().MakeGrids(QLatin1String(c.asked));
    EXPECT_EQ(canton_testing::currentGrid(), c.grid);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  openSheet("RVA RVA");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(RVA)"});
}

TEST_F(ShPageTables, TheOptionsOfTheFieldsBySheet) {
  struct Case {
    const char* key;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 36, "#OL"},    {"GHS GHA", "VA", 44, "#C1,C1"}, {"GHS GHA", "VA", 51, "#C2,C2"},
      {"GHS GHA", "VA", 45, ""},       {"GHS GHB", "VN", 34, ""},       {"GHS GHB", "VN", 65, "#OL"},
      {"GHS GHD", "VA", 23, "#C3,C3"}, {"GHS GHD", "VA", 38, "#C1,C1"}, {"VJS VJD", "VN", 15, "#OL"},
      {"S00 SSA", "VN", 96, "#OL"},    {"S01 SSA", "VN", 96, ""},       {"S05 SSA", "VN", 101, ""},
      {"S03 SSA", "VN", 97, "#OL"},    {"S02 SSA", "VA", 10, "#C2,C2"}, {"AB0 ABB", "VN", 60, "#OL"},
      {"AB0 ABB", "VN", 55, ""},       {"AB2 ABB", "VN", 55, "#OL"},    {"AB2 ABB", "VN", 60, ""},
      {"AB3 ABA", "VA", 91, "#C2,C1"}, {"AB3 ABA", "VA", 92, "#C2,C2"}, {"BLA BLA", "VA", 28, "#OL"},
      {"BLA BLA", "VA", 29, ""},       {"BLA BLA", "VN", 3, ""},        {"WJV WJA", "VN", 88, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(attribute(c.key, c.kind, c.index), QLatin1String(c.directive)) << c.key << " " << c.kind << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(attribute("RVA RVA", "VA", 3), QString());
  EXPECT_EQ(federal->calls, QStringList{"FederalFieldAttribute(RVA,VA,3)"});
}

// The capital-gain sheet's two icons open the schedules of the open sheet, the securities
// list's its schedule; every other name goes to the federal dialogs in upper case.
TEST_F(ShPageTables, TheIconsOpenTheirSchedulesAndTheRestGoesToTheFederalDialogs) {
  auto& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  openSheet("K05 KBA");
  for (const char* name : {"dlgKBVA006_0", "DLGKBVN016_0", "DLGWJVA000_0", "dlgGHVN018_1"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, (QStringList{"K05KBAVA012 000", "K05KBAVN035 000", "WJVWJAVN088 000"}));
  EXPECT_EQ(federal->calls, QStringList{"OpenDialogSchedule(DLGGHVN018_1)"});
}

}  // namespace
