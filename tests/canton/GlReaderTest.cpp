// The Glarus reader on the stored pages of a return: the link flags and choices a new return starts
// with, the values a stored page keeps, the divisional accounts' flags, the print place and date.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/gl/GlCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class GlReader : public canton_testing::ReaderPagesFixture<canton::gl::GlCantonLayer> {
 protected:
  GlReader() : ReaderPagesFixture("GL") {}
};

TEST_F(GlReader, ANewMainReturnStartsLinked) {
  read("GHS GH", "ABCD");
  for (const int i : {1, 106}) EXPECT_EQ(main().VD(kA, i), "1") << "A " << i;
  for (const int i : {1, 2, 3, 5, 25, 35, 45, 46, 150, 151}) EXPECT_EQ(main().VD(kB, i), "1") << "B " << i;
  for (const int i : {1, 2, 43, 49, 51, 57, 150}) EXPECT_EQ(main().VD(kC, i), "1") << "C " << i;
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(main().VD(kD, i), "1") << "D " << i;
  // GHC.D050 is never defaulted, nor any hidden value no step names.
  for (const auto& [page, index] : {std::pair{kC, 50}, std::pair{kA, 0}, std::pair{kB, 0}, std::pair{kB, 4}, std::pair{kB, 24},
                                    std::pair{kB, 152}, std::pair{kB, 153}, std::pair{kC, 0}, std::pair{kC, 42}, std::pair{kC, 58},
                                    std::pair{kD, 9}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A switched-off link stays off when the page is read again, in storage and in memory.
TEST_F(GlReader, AStoredZeroStaysZero) {
  main().clear();
  for (const auto& [page, index] : {std::pair{kA, 106}, std::pair{kB, 150}, std::pair{kC, 43}, std::pair{kD, 6}})
    main().VD(page, index) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  for (const auto& [page, index] : {std::pair{kA, 106}, std::pair{kB, 150}, std::pair{kC, 43}, std::pair{kD, 6}})
    EXPECT_EQ(main().VD(page, index), "0") << page << " " << index;
  EXPECT_EQ(main().VD(kC, 44), "1");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 150), "0");
  EXPECT_EQ(main().VD(kC, 50), "");
}

TEST_F(GlReader, TheDivisionalAccountsSwitchTheirFlagsOn) {
  form().clear();
  form().VD(kA, 4) = QStringLiteral("0");
  save("SR", "SRA", "AB--");
  form().clear();
  read("SRA SR", "AB--");
  for (const int i : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(form().VD(kA, i), "1") << i;
  EXPECT_EQ(form().VD(kA, 4), "0");
  EXPECT_EQ(form().VD(kA, 7), "");
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
