/*
 * Checks the counting of days and months between two date texts, where both the first and the last
 * day count. One day function works with twelve equal months of the given year length, the other
 * with the real month lengths scaled to it. Unreadable or blank dates give 0 instead of an error.
 * The fixture fixes the year to 2015 because dates without a year are placed in the year before.
 */
#include "core/DayCounts.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "tests/support/CoreFixture.h"

namespace {

class DayCountsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    platform::clock::fix(QDateTime(QDate(2015, 3, 10), QTime(8, 0)));
    core::gProjekt().setYear(2015);
  }
};

// Shared by both day tests, so the same span can be compared: 15.01.2014 to 14.02.2014 is 30 days
// in equal months and 31 in real ones.
struct Case {
  const char* start;
  const char* end;
  int yearLength;
  int expected;
};

TEST_F(DayCountsTest, DaysInMonthsOfEqualLength) {
  const Case cases[] = {
      {"01.01.2014", "31.12.2014", 360, 360},
      {"15.01.2014", "14.02.2014", 360, 30},
      {"31.01.2014", "28.02.2014", 360, 31},  // both last days of their months
      {"01.07.2014", "31.12.2014", 360, 180},
      {"01.01.2014", "30.06.2014", 360, 180},
      {"01.10.2014", "31.03.2015", 360, 180},
      {"01.01.2013", "31.12.2014", 360, 720},
      {"05.03.2014", "05.03.2014", 360, 1},
      {"06.03.2014", "05.03.2014", 360, 0},
      {"01.01.", "31.12.", 360, 360},
      {"01.03", "31.03.2014", 360, 30},       // day and month alone: the year before
      {"31.01.2016", "29.02.2016", 360, 31},  // 29 February is the last day in a year of 366
      {"31.01.2016", "28.02.2016", 360, 29},  // 28 February is not
      {"15.01.2016", "14.02.2016", 360, 30},
      {"01.01.2014", "31.12.2014", 365, 365},
      {"x", "31.12.2014", 360, 0},
      {"01.01.2014", "31.02.2014", 360, 0},
      {"", "", 360, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        core::FnAnzahlTage(QString::fromUtf8(c.start), QString::fromUtf8(c.end), core::Currency::fromInt(c.yearLength)),
        c.expected)
        << c.start << " - " << c.end << " / " << c.yearLength;
}

// A year length of 182.5 gives months of 182.5 / 12 = 15.2083 days. The values are picked to tell
// the roundings apart: half to even would turn 2.5 into 2, leaving 13.2083 and a result of 13
// instead of 12.
TEST_F(DayCountsTest, DayPartsRoundHalfAwayFromZero) {
  // Half a day per day: 7 x 0.5 - 1 = 2.5 counts 3, leaving 15.2083 - 3 = 12.2083 days.
  const auto halfYear = *core::Currency::parse(QStringLiteral("182.5"));
  EXPECT_EQ(core::FnAnzahlTage(QStringLiteral("07.01.2014"), QStringLiteral("31.01.2014"), halfYear), 12);
  // 3 x 0.5 - 1 = 0.5 counts 1; 15 x 0.5 = 7.5 counts 8: 15.2083 - 1 + 8 = 22.2083.
  EXPECT_EQ(core::FnAnzahlTage(QStringLiteral("03.01.2014"), QStringLiteral("15.02.2014"), halfYear), 22);
}

TEST_F(DayCountsTest, DaysInMonthsOfTheirRealLength) {
  // At the natural year length the result is the plain calendar count: 01.10.2013 to 31.03.2015 is
  // 92 + 365 + 90 = 547.
  const Case cases[] = {
      {"01.01.2014", "31.12.2014", 365, 365},
      {"01.07.2014", "31.12.2014", 365, 184},
      {"01.10.2014", "31.03.2015", 365, 182},
      {"15.01.2014", "14.02.2014", 365, 31},
      {"31.01.2014", "28.02.2014", 365, 29},
      {"01.01.2016", "31.12.2016", 366, 366},
      {"01.01.2016", "31.12.2016", 365, 365},  // months scaled by 365 / 366
      {"01.07.2014", "31.12.2014", 366, 185},  // 184.5040: months of 31.0849 and 30.0822 days
      {"01.10.2013", "31.03.2015", 365, 547},  // a whole year between
      {"05.03.2014", "05.03.2014", 365, 1},
      {"06.03.2014", "05.03.2014", 365, 0},
      {"01.01.2014", "", 365, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::FnAnzahlTageSchaltjahr(QString::fromUtf8(c.start), QString::fromUtf8(c.end),
                                           core::Currency::fromInt(c.yearLength)),
              c.expected)
        << c.start << " - " << c.end << " / " << c.yearLength;
}

TEST_F(DayCountsTest, MonthsWithinTheCalendarYear) {
  struct MonthCase {
    const char* start;
    const char* end;
    std::int16_t expected;
  };
  // The results follow end month - start month + 1 with the years left out: April to December is
  // 12 - 4 + 1 = 9, July 2014 to June 2015 is 6 - 7 + 1 = 0, and March 2014 to March 2015 is 1,
  // not 13.
  const MonthCase cases[] = {
      {"01.04.2014", "31.12.2014", 9},  {"01.07.2014", "30.06.2015", 0}, {"01.03.2014", "31.03.2015", 1},
      {"01.01.2014", "31.12.2014", 12}, {"x", "31.12.2014", 0},          {"01.04.2014", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::FnAnzahlMonate(QString::fromUtf8(c.start), QString::fromUtf8(c.end)), c.expected)
        << c.start << " - " << c.end;
}

}  // namespace
