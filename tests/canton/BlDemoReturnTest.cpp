// The Basel-Landschaft demo company on the demo folder: the EB 02 schedule window computes its
// grey difference columns. The shared checks of the table of builds open every page and try the
// damaged files.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t kGrey = 0xE0E0E0;

class BlDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  BlDemoReturn() : DemoBuildFixture("BL") {}
};

// The demo's two provisions: 10, 3 and 2 give a release of 7 of which 5 is taxable, each in
// a grey computed column; a picture for the developer when FISKARO_SCREENSHOTS names a folder.
TEST_F(BlDemoReturn, TheProvisionsScheduleComputesItsGreyColumns) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("E20 E2A");
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  const bool shown = canton_tests::withSchedule("E20E2AVA015", [&folder](schedules::frmAufstellung& window) {
    const schedules::ScheduleGridModel& grid = window.grids().data;
    EXPECT_EQ(grid.TextMatrix(1, 1), "Garantierückstellung");
    EXPECT_EQ(grid.TextMatrix(1, 4), "7");
    EXPECT_EQ(grid.TextMatrix(1, 6), "5");
    EXPECT_EQ(grid.TextMatrix(2, 4), "5000");
    EXPECT_EQ(grid.TextMatrix(2, 6), "4000");
    for (int row : {1, 2})
      for (int col : {4, 6}) {
        EXPECT_EQ(grid.cell(row, col).backColor, std::optional<std::uint32_t>(kGrey)) << row << " " << col;
        EXPECT_EQ(grid.CellData(row, col), "E") << row << " " << col;
      }
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + QStringLiteral("/BL-schedule-E2A.png"));
  });
  EXPECT_TRUE(shown);
}

}  // namespace
