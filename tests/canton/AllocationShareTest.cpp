// The allocation-share dialogs' recomputation as a function of its inputs: the share by the
// percentage rounded to whole units, and what goes over by the source while the switch is on.
#include "canton/common/AllocationShare.h"

#include <gtest/gtest.h>

namespace {

TEST(AllocationShare, TheShareAndWhatGoesOver) {
  const struct {
    const char* base;
    const char* percentage;
    int source;
    int uebergabe;
    const char* share;
    const char* total;
  } cases[] = {
      {"80000", "62.5", 0, 1, "50000", "50000"},
      {"80000", "62.5", 1, 1, "50000", "80000"},
      {"80000", "62.5", 0, 0, "50000", ""},
      {"80000", "", 0, 1, "", ""},
      {"80000", "kein Satz", 1, 1, "", "80000"},
      {"1001", "50", 0, 1, "501", "501"},
      {"-1001", "50", 0, 1, "-501", "-501"},
      {"", "40", 0, 1, "", ""},
      {"99999999999999999999", "50", 0, 1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " / " + c.percentage + " / " + std::to_string(c.source));
    const canton::AllocationShare result = canton::ShareOfAllocation(QLatin1String(c.base), QLatin1String(c.percentage),
                                                                     c.source, c.uebergabe);
    EXPECT_EQ(result.share, QLatin1String(c.share));
    EXPECT_EQ(result.total, QLatin1String(c.total));
  }
  // The total follows the share as the dialog shows it, also when it was typed over.
  EXPECT_EQ(canton::AllocationTotal(QStringLiteral("80000"), QStringLiteral("12345"), 0, 1), "12345");
}

}  // namespace
