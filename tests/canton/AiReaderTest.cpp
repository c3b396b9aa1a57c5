// The Appenzell Innerrhoden reader on the stored pages of a return: the link states a new main
// return starts with, the days of B.VD152, where blanks count as empty, the states a user switched
// off, the place-and-date lines while a page prints.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/ai/AiCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class AiReader : public canton_testing::ReaderPagesFixture<canton::ai::AiCantonLayer> {
 protected:
  AiReader() : ReaderPagesFixture("AI") {}
};

TEST_F(AiReader, ANewMainReturnStartsLinkedWith360Days) {
  read("GHS GH", "ABCD");
  for (const int i : {0, 1, 37, 100, 130}) EXPECT_EQ(main().VD(kA, i), "1") << "A " << i;
  for (const int i : {46, 47, 49, 52, 53, 150, 151}) EXPECT_EQ(main().VD(kB, i), "1") << "B " << i;
  for (int n = 0; n <= 42; n += 2) EXPECT_EQ(main().VD(kB, n), "1") << "B " << n;
  EXPECT_EQ(main().VD(kB, 152), "360");
  for (const int i : {1, 2, 11, 17, 19, 26, 45, 150}) EXPECT_EQ(main().VD(kC, i), "1") << "C " << i;
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(main().VD(kD, i), "1") << "D " << i;
  for (const auto& [page, index] : {std::pair{kA, 2}, std::pair{kB, 1}, std::pair{kB, 153}, std::pair{kC, 18},
                                    std::pair{kC, 0}, std::pair{kC, 153}, std::pair{kD, 10}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_EQ(main().VA(kA, 34), "");
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Blanks count as empty for the even fields of page B and the states of page D only; the other
// defaults test for the empty text. A "0" is never switched on.
TEST_F(AiReader, BlanksCountAsEmptyOnlyWhereTheyShould) {
  main().clear();
  for (const auto& [page, index] : {std::pair{kB, 4}, std::pair{kD, 3}, std::pair{kA, 37}, std::pair{kB, 47},
                                    std::pair{kB, 152}, std::pair{kC, 12}})
    main().VD(page, index) = QStringLiteral("  ");
  main().VD(kB, 6) = QStringLiteral("0");
  main().VD(kC, 45) = QStringLiteral("0");
  main().VD(kD, 5) = QStringLiteral("0");
  // The page window runs the main return's reader directly on what it holds.
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 4), "1");
  EXPECT_EQ(main().VD(kD, 3), "1");
  for (const auto& [page, index] : {std::pair{kA, 37}, std::pair{kB, 47}, std::pair{kB, 152}, std::pair{kC, 12}})
    EXPECT_EQ(main().VD(page, index), "  ") << page << " " << index;
  EXPECT_EQ(main().VD(kB, 6), "0");
  EXPECT_EQ(main().VD(kC, 45), "0");
  EXPECT_EQ(main().VD(kD, 5), "0");
}

TEST_F(AiReader, WhileAPagePrintsThePlaceAndDateLinesAreWritten) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Appenzell");
  p.DruckDate = QStringLiteral("15.04.2015");
  p.FD = true;
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VA(kA, 34), "Appenzell, 15.04.2015");
  EXPECT_EQ(main().VA(kD, 22), "Appenzell, 15.04.2015");
}

}  // namespace
