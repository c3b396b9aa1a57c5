// The Uri reader on the stored pages of a return: the link flags, settings and days a new return
// starts with, the flags of page B's pairs that start linked only when both values agree, the
// values a stored page keeps, the page mask of one page, the print place and date, and the
// forms left to the federal reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The sheets' states are checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/ur/UrCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class UrReader : public canton_testing::ReaderPagesFixture<canton::ur::UrCantonLayer> {
 protected:
  UrReader() : ReaderPagesFixture("UR") {}
};

TEST_F(UrReader, ANewMainReturnStartsLinkedWithEveryPairOnAndAYearOf360Days) {
  read("GHS GH", "ABCD");
  for (const int i : {0, 1, 37, 100, 102, 130, 150}) EXPECT_EQ(main().VD(kA, i), "1") << "A " << i;
  for (const int i : {46, 47, 49, 52, 53, 150, 151}) EXPECT_EQ(main().VD(kB, i), "1") << "B " << i;
  for (int i = 0; i <= 42; i += 2) EXPECT_EQ(main().VD(kB, i), "1") << "B pair " << i;
  EXPECT_EQ(main().VD(kB, 152), "360");
  for (const int i : {1, 45, 150, 11, 18, 26}) EXPECT_EQ(main().VD(kC, i), "1") << "C " << i;
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(main().VD(kD, i), "1") << "D " << i;
  // Hidden values no step names stay empty.
  for (const auto& [page, index] : {std::pair{kA, 2}, std::pair{kB, 1}, std::pair{kB, 44}, std::pair{kB, 153}, std::pair{kC, 0},
                                    std::pair{kC, 27}, std::pair{kD, 10}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_TRUE(federal->calls.isEmpty());
}

// An empty flag of a pair starts linked only when the pair's two values agree after trimming;
// a stored value of any other flag stays as stored, and a blank one is not empty.
TEST_F(UrReader, APairsFlagFollowsItsValuesAndStoredFlagsStay) {
  struct Case {
    const char* federalValue;
    const char* cantonalValue;
    const char* stored;
    const char* flag;
  };
  const Case cases[] = {
      {"500", "700", "", ""},   {"500", "500", "", "1"},   {" 500", "500 ", "", "1"}, {"", "", "", "1"},
      {"500", "", "", ""},      {"500", "700", " ", ""},   {"500", "500", "0", "0"},  {"500", "700", "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.federalValue) + "/" + c.cantonalValue + " stored '" + c.stored + "'");
    main().clear();
    main().VN(kB, 10) = QLatin1String(c.federalValue);
    main().VN(kB, 11) = QLatin1String(c.cantonalValue);
    main().VD(kB, 10) = QLatin1String(c.stored);
    core::cantonLayer().LesenHauptformular();
    EXPECT_EQ(main().VD(kB, 10).trimmed(), QLatin1String(c.flag));
  }

  main().clear();
  main().VD(kC, 15) = QStringLiteral("0");
  main().VD(kB, 152) = QStringLiteral("270");
  main().VD(kD, 9) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kC, 15), "0");
  EXPECT_EQ(main().VD(kC, 16), "1");
  EXPECT_EQ(main().VD(kB, 152), "270");
  EXPECT_EQ(main().VD(kD, 9), "0");
  // In memory a blank flag is not empty and stays.
  main().VD(kA, 37) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kA, 37), " ");
}

// The parent update reads the first participation sheet with a mask of five letters: page A
// alone, its stored values with its defaults.
TEST_F(UrReader, TheMaskOfPageAAloneLoadsTheFirstParticipationSheet) {
  form().clear();
  form().VN(kA, 4) = QStringLiteral("150000");
  form().VD(kA, 3) = QStringLiteral("0");
  save("AB", "ABA", "A---");
  form().clear();
  form().VN(kB, 4) = QStringLiteral("left over");
  read("ABA AB", "A----");
  EXPECT_EQ(form().VN(kA, 4), "150000");
  EXPECT_EQ(form().VD(kA, 3), "0");
  EXPECT_EQ(form().VD(kA, 2), "1");
  EXPECT_EQ(form().VN(kB, 4), "");
  EXPECT_EQ(form().VD(kB, 0), "");
}

}  // namespace
