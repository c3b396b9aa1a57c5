/*
 * Checks the three steps from benchmark names to the printed comparison: pairSide() splits a name
 * into pair and side, readTargets() loads the permitted ratios, and pairTable() sets our time
 * against the baseline's. Each step is tested on its own with literal input, so no benchmark has
 * to run.
 */
#include "bench/PairTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using bench::PairSample;

// The side is the last part and the name may itself contain underscores, as Mandate_Import shows.
// An empty name, a missing side or a lower-case prefix makes it no pair.
TEST(PairTable, BenchmarkNamesSplitIntoPairAndSide) {
  const struct {
    const char* function;
    const char* name;  // nullptr: no pair
    bool ours;
  } cases[] = {
      {"Pair_OpenReturn_Ours", "OpenReturn", true},
      {"Pair_OpenReturn_Baseline", "OpenReturn", false},
      {"Pair_Mandate_Import_Ours", "Mandate_Import", true},
      {"Pair__Ours", nullptr, false},
      {"Pair_X", nullptr, false},
      {"RowSetOpen", nullptr, false},
      {"pair_X_Ours", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const auto side = bench::pairSide(c.function);
    // Fatal, because the checks below read through the optional.
    ASSERT_EQ(side.has_value(), c.name != nullptr);
    if (!side) continue;
    EXPECT_EQ(side->name, c.name);
    EXPECT_EQ(side->ours, c.ours);
  }
}

TEST(PairTable, TargetsSkipCommentsAndLinesWithoutANumber) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("targets.tsv")).toStdString();
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. Name and number must be separated by a tab: "NoTab 2" is dropped.
  std::ofstream(path) << "# name\ttarget\nOpenReturn\t1.5\n\nBrowser\t1.3\nBroken\tx\nNoTab 2\n";
  const auto targets = bench::readTargets(path);
  EXPECT_EQ(targets, (std::map<std::string, double>{{"OpenReturn", 1.5}, {"Browser", 1.3}}));
  // A missing file counts as having no targets and is not an error.
  EXPECT_TRUE(bench::readTargets(path + ".missing").empty());
}

TEST(PairTable, RatiosAreMarkedAboveTheirTargetAndSizesGrowInNumericOrder) {
  // Times are in seconds: 0.0030 prints as 3.00 ms and 1.5 as 1.50 s. The FindRow sizes are
  // deliberately out of order.
  const std::vector<PairSample> samples = {
      {"OpenReturn", "", true, 0.0030},      {"OpenReturn", "", false, 0.0020},
      {"FindRow", "100000", true, 0.0012},   {"FindRow", "100000", false, 0.0010},
      {"FindRow", "1000", true, 0.00011},    {"FindRow", "1000", false, 0.00010},
      {"FindRow", "10000", true, 0.00066},   {"FindRow", "10000", false, 0.00040},
      {"Lonely", "", true, 1.5},
  };
  const std::string table =
      bench::pairTable(samples, {{"OpenReturn", 1.5}, {"FindRow", 1.5}, {"Unmeasured", 2.0}});
  EXPECT_NE(table.find("OpenReturn"), std::string::npos);
  EXPECT_NE(table.find("3.00 ms"), std::string::npos);
  EXPECT_NE(table.find("2.00 ms"), std::string::npos);
  EXPECT_NE(table.find(" 1.50    1.50"), std::string::npos) << table;  // at its target: no mark
  // 0.00066 / 0.00040 = 1.65, above the target of 1.5, hence the star.
  EXPECT_NE(table.find(" 1.65*    1.50"), std::string::npos) << table;  // FindRow/10000 above it
  EXPECT_NE(table.find("* above its target"), std::string::npos);
  EXPECT_NE(table.find("FindRow growth: 1000 1.10 10000 1.65 100000 1.20"), std::string::npos) << table;
  // A growth line needs sizes, and OpenReturn was measured without one.
  EXPECT_EQ(table.find("OpenReturn growth"), std::string::npos);
  // A pair without its baseline and without a target shows dashes, not a ratio.
  const auto lonely = table.find("Lonely");
  ASSERT_NE(lonely, std::string::npos);
  EXPECT_EQ(table.substr(lonely, table.find('\n', lonely) - lonely),
            "Lonely                             1.50 s            -       -       -");
  // A target without a measurement adds no row.
  EXPECT_EQ(table.find("Unmeasured"), std::string::npos);
}

}  // namespace
