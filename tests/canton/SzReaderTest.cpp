// The Schwyz reader on the stored pages of a return: the link states a new main return starts
// with, a state the user switched off, blanks counting as empty except in the cells that want no
// character at all, the left-column states that start linked when both columns agree, the print
// place and date, and the forms left to the federal reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The states each form starts with, a stored "0" and the readers on the loaded arrays are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderCells.h"
#include "ReaderPagesFixture.h"

#include "canton/sz/SzCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::Cell;
using canton_testing::cells;
using canton_testing::joined;
using canton_testing::span;

class SzReader : public canton_testing::ReaderPagesFixture<canton::sz::SzCantonLayer> {
 protected:
  SzReader() : ReaderPagesFixture("SZ") {}
};

// Every listed state of a new main return starts linked; GHB.D150 holds the days of the year;
// the cells of page C from 11 to 35 start linked only where their field agrees with the next.
TEST_F(SzReader, ANewMainReturnStartsWithEveryListedStateLinked) {
  main().clear();
  main().VN(kC, 13) = QStringLiteral("5000");
  main().VN(kC, 14) = QStringLiteral("5000 ");
  main().VN(kC, 15) = QStringLiteral("5000");
  main().VN(kC, 16) = QStringLiteral("4000");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  const std::vector<Cell> linked =
      joined({cells(kA, {100, 127}), cells(kB, {47, 48, 49, 50, 51, 52, 53}), span(kB, 0, 23),
              cells(kC, {23, 24, 37, 39, 40, 41, 42, 43, 44, 45, 46, 48}),
              // Every cell from 11 to 35 but 23 whose field agrees with the next: both empty, or
              // 5000 and "5000 ".
              cells(kC, {11, 13, 14}), span(kC, 17, 22), span(kC, 25, 35)});
  for (const auto& [page, index] : linked) EXPECT_EQ(main().VD(page, index), "1") << page << " " << index;
  for (const auto& [page, index] : joined({cells(kA, {0, 101}), cells(kB, {24, 46, 54}), cells(kC, {12, 15, 16, 36, 47}),
                                           cells(kD, {0, 15})}))
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_EQ(main().VD(kB, 150), "360");
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A state the user switched off stays off; a blank state counts as empty except in the column
// pairs of page C, which want no character at all; the days of the year typed stay.
TEST_F(SzReader, AStoredValueStaysAndBlanksCountAsEmptyWhereTheFormSaysSo) {
  main().clear();
  for (const Cell& c : {Cell{kA, 100}, Cell{kB, 49}, Cell{kC, 37}, Cell{kC, 11}}) main().VD(c.first, c.second) = QStringLiteral("0");
  main().VD(kB, 150) = QStringLiteral("365");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  for (const Cell& c : {Cell{kA, 100}, Cell{kB, 49}, Cell{kC, 37}, Cell{kC, 11}})
    EXPECT_EQ(main().VD(c.first, c.second), "0") << c.first << " " << c.second;
  EXPECT_EQ(main().VD(kB, 150), "365");
  for (const Cell& c : {Cell{kB, 3}, Cell{kC, 45}, Cell{kC, 13}}) main().VD(c.first, c.second) = QStringLiteral("  ");
  main().VD(kB, 150) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 3), "1");
  EXPECT_EQ(main().VD(kC, 45), "1");
  EXPECT_EQ(main().VD(kC, 13), "  ");
  EXPECT_EQ(main().VD(kB, 150), "360");
}

// A left-column field of the association return starts linked only while both columns agree;
// a pair that differs keeps an empty state, so the calculation leaves its left field alone.
TEST_F(SzReader, AnAssociationPairStartsLinkedOnlyWhenBothColumnsAgree) {
  form().clear();
  form().VN(kB, 0) = QStringLiteral("28000");
  form().VN(kB, 1) = QStringLiteral(" 28000");
  form().VN(kB, 2) = QStringLiteral("4500");
  form().VN(kB, 3) = QStringLiteral("4000");
  form().VN(kB, 10) = QStringLiteral("100");
  form().VD(kB, 12) = QStringLiteral("0");
  save("VJ", "VJS", "ABCD");
  form().clear();
  read("VJS VJ", "ABCD");
  EXPECT_EQ(form().VD(kB, 0), "1");
  EXPECT_EQ(form().VD(kB, 2), "");
  EXPECT_EQ(form().VD(kB, 10), "");
  EXPECT_EQ(form().VD(kB, 12), "0");
  EXPECT_EQ(form().VD(kB, 14), "1");
  // The two links carried from the securities list start linked whatever the amounts.
  EXPECT_EQ(form().VD(kB, 6), "1");
}

}  // namespace
