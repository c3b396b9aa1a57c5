// The Schaffhausen page tables and options icons: the line grids of the list pages and what the
// icons open.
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

using ShPageTables = canton_testing::OptionsFixture<canton_testing::SchaffhausenFixture>;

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
