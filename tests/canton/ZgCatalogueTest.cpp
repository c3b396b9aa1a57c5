// The Zug page tables: the two tables of the receivables and liabilities pages.
#include "CatalogueFixture.h"
#include "PageTableChecks.h"
#include "ZugFixture.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"

#include <gtest/gtest.h>

namespace {

using ZgPageTables = canton_testing::FederalRecorderFixture<canton_testing::ZugFixture>;

// The field the cursor is in chooses the table of six lines; with none, no table is current.
TEST_F(ZgPageTables, TheCurrentFieldChoosesTheTableOfTheReceivablesPages) {
  const std::array<int, 5> first{6, 2, 19, 0, 17};
  const std::array<int, 5> second{6, 20, 37, 18, 35};
  const canton_testing::FieldRegionCase cases[] = {
      {"WJA", "VN", 18, second}, {"WJA", "VA", 19, first}, {"WJA", "VN", 17, first}, {"WJA", "VA", 20, second},
      {"WJC", "VA", 2, first},   {"WJC", "VR", 0, second}, {"WJA", "", 0, {0, 0, 0, 0, 0}},
  };
  canton_testing::expectFieldRegions(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
  // Any other page gets the federal regions of the open page.
  openSheet("WJV WJD");
  core::cantonLayer().MakeGrids(QStringLiteral("WJD"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(WJD)"});
}

}  // namespace
