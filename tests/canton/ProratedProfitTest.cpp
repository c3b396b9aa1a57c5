// The business-year dialogs' recomputation as a function of its inputs: the profit scaled to
// 360 days and cut down to whole francs, the day count that a missing or zero entry makes a
// full year, the total handed over only while the switch is on, and the store of the days on
// OK.
#include "canton/common/ProratedProfit.h"

#include <gtest/gtest.h>

namespace {

TEST(ProratedProfit, TheProfitScaledToAYearOf360Days) {
  const struct {
    const char* profit;
    const char* days;
    int uebergabe;
    const char* shownDays;
    const char* rateSetting;
    const char* total;
  } cases[] = {
      {"100", "180", 1, "180", "200", "200"},
      {"100", "180", 0, "180", "200", ""},
      {"100", "361", 1, "361", "99", "99"},
      // Cut towards the loss: the integer part taken downwards.
      {"-100", "361", 1, "361", "-100", "-100"},
      {"100", "", 1, "360", "100", "100"},
      {"100", "0", 1, "360", "100", "100"},
      {"100", "Tage", 1, "360", "100", "100"},
      {"", "180", 1, "180", "", ""},
      {"abc", "180", 1, "180", "", ""},
      {"250000", "420", 1, "420", "214285", "214285"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profit) + " / " + c.days + " / " + std::to_string(c.uebergabe));
    const canton::ProratedProfit result = canton::ProrateToYear(QLatin1String(c.profit), QLatin1String(c.days), c.uebergabe);
    EXPECT_EQ(result.days, QLatin1String(c.shownDays));
    EXPECT_EQ(result.rateSetting, QLatin1String(c.rateSetting));
    EXPECT_EQ(result.total, QLatin1String(c.total));
  }
}

TEST(ProratedProfit, TheDaysAreStoredTrimmedOnlyWhileTheSwitchIsOn) {
  QString cell = QStringLiteral("90");
  canton::StoreDaysWhileOn(0, &cell, QStringLiteral("180"));
  EXPECT_EQ(cell, QStringLiteral("90"));
  canton::StoreDaysWhileOn(1, &cell, QStringLiteral(" 180 "));
  EXPECT_EQ(cell, QStringLiteral("180"));
  canton::StoreDaysWhileOn(1, nullptr, QStringLiteral("180"));
}

}  // namespace
