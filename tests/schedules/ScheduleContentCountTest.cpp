// A stored schedule content whose line count is damaged: a count that is no number, or one
// beyond the range of an int, reads as no lines instead of a wrapped or invented count.
#include "schedules/ScheduleLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ScheduleContentCount, ACountThatIsNoNumberOrBeyondTheIntRangeReadsAsNoLines) {
  const struct {
    const char* stored;
    int count;
    int lines;
  } cases[] = {
      {"2¦¦a\t1¦b\t2¦", 2, 2},
      {"abc¦¦a\t1¦b\t2¦", 0, 0},
      {"2147483647¦¦a\t1¦", 2147483647, 1},
      {"2147483648¦¦a\t1¦", 0, 0},
      {"99999999999999999999¦¦a\t1¦", 0, 0},
      {"-5¦¦a\t1¦", 0, 0},
  };
  for (const auto& c : cases) {
    const QString stored = QString::fromUtf8(c.stored);
    const schedules::ScheduleContent content = schedules::ScheduleContent::parse(stored);
    EXPECT_EQ(content.count, c.count) << c.stored;
    EXPECT_EQ(content.lines.size(), c.lines) << c.stored;
    EXPECT_EQ(schedules::contentLineCount(stored), c.count) << c.stored;
  }
}

}  // namespace
