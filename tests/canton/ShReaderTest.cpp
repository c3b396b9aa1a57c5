// The Schaffhausen reader on the stored pages of a return: the switches a new form starts with,
// a stored value that stays, the "empty" and "blank" tests, the days basis of the main return,
// the print place and date, the shared steps of the sheets and the forms left to the federal
// reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
#include "ReaderPagesFixture.h"

#include "canton/sh/ShCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Return 1234 with the Schaffhausen catalogue's pages of the forms read here.
class ShReader : public canton_testing::ReaderPagesFixture<canton::sh::ShCantonLayer> {
 protected:
  ShReader() : ReaderPagesFixture("SH") {}
};

TEST_F(ShReader, ANewMainReturnStartsWithItsSwitchesOnAndAStoredValueStays) {
  read("GHS GH", "ABCD");
  const std::vector<std::pair<int, std::vector<int>>> on = {
      {kA, {0, 1, 2, 3}},
      {kB, {18, 35, 41, 42, 43, 47, 50, 51, 52, 53, 60, 61, 63, 65, 100, 101, 102}},
      {kC, {1, 11, 12, 32, 50, 54, 55}},
      {kD, {0, 8}},
  };
  for (const auto& [page, indexes] : on)
    for (const int i : indexes) EXPECT_EQ(main().VD(page, i), "1") << page << " " << i;
  EXPECT_EQ(main().VD(kB, 150), "360");
  for (const auto& [page, index] : {std::pair{kA, 4}, std::pair{kB, 17}, std::pair{kB, 48}, std::pair{kC, 0}, std::pair{kD, 9}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;

  main().VD(kB, 41) = QStringLiteral("0");
  main().VD(kB, 150) = QStringLiteral("365");
  main().VD(kC, 54) = QStringLiteral("x");
  main().VD(kD, 3) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 41), "0");
  EXPECT_EQ(main().VD(kB, 150), "365");
  EXPECT_EQ(main().VD(kC, 54), "x");
  EXPECT_EQ(main().VD(kD, 3), "0");
}

// Blanks count as empty only where the step says so: page B's flags and C's first ones of the
// main return; C.D032-D050, page A and page D keep a value of blanks. The page window reads
// the main return's arrays as they are when it opens it.
TEST_F(ShReader, BlanksAreResetOnlyWhereTheMainReturnTestsForThem) {
  struct Case {
    int page, index;
    const char* after;
  };
  const Case cases[] = {{kB, 150, "360"}, {kB, 60, "1"},  {kB, 18, "1"},  {kC, 12, "1"},  {kC, 55, "1"},
                        {kC, 40, "  "},   {kD, 5, "  "},  {kA, 2, "  "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.index));
    main().clear();
    main().VD(c.page, c.index) = QStringLiteral("  ");
    core::cantonLayer().LesenHauptformular();
    EXPECT_EQ(main().VD(c.page, c.index), QLatin1String(c.after));
  }
}

// The sheets' switches: the step of each form code on a new form, and nothing beyond them.
TEST_F(ShReader, EachSheetSwitchesOnItsFlags) {
  struct Case {
    const char* key;
    const char* mask;
    std::vector<std::pair<int, int>> on;   // page, last index switched on from 0
    std::vector<std::pair<int, int>> off;  // the first index left empty
  };
  const Case cases[] = {
      {"MVA MV", "A---", {{kA, 7}}, {{kA, 8}}},
      {"S03 SS", "A---", {{kA, 11}}, {{kA, 12}}},
      {"BLA BL", "AB--", {{kA, 14}}, {{kA, 15}}},
      {"BCA BC", "A---", {{kA, 0}}, {{kA, 1}}},
      {"AA2 AA", "A---", {{kA, 0}}, {{kA, 1}}},
      {"AR1 AR", "A---", {{kA, 0}}, {{kA, 1}}},
      {"WJV WJ", "A---", {{kA, 0}}, {{kA, 1}}},
      {"AB1 AB", "AB--", {{kA, 0}, {kB, 13}}, {{kA, 1}, {kB, 14}}},
      {"K17 KB", "AB--", {{kA, 4}}, {{kA, 5}, {kB, 0}}},
      {"SJV SJ", "AB--", {{kA, 0}, {kB, 0}}, {{kA, 1}, {kB, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    read(c.key, c.mask);
    for (const auto& [page, last] : c.on)
      for (int i = 0; i <= last; ++i) EXPECT_EQ(form().VD(page, i), "1") << page << " " << i;
    for (const auto& [page, first] : c.off) EXPECT_EQ(form().VD(page, first), "") << page << " " << first;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
