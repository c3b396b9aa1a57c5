// The Thurgau reader on the stored pages of a return: the values a stored page keeps (a blank cell
// counting as empty where the form says so), the print place and date, and the forms left to the
// federal reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The states each form starts with, a stored "0" and the readers on the loaded arrays are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderCells.h"
#include "ReaderPagesFixture.h"

#include "canton/tg/TgCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::Cell;

class TgReader : public canton_testing::ReaderPagesFixture<canton::tg::TgCantonLayer> {
 protected:
  TgReader() : ReaderPagesFixture("TG") {}
};

// A state the user switched off stays off, in storage and in memory; in memory (the main return
// read again while its arrays are loaded) blanks count as empty only in the cells that say so.
TEST_F(TgReader, AStoredValueStaysAndBlanksCountAsEmptyWhereTheFormSaysSo) {
  main().clear();
  main().VD(kB, 22) = QStringLiteral("0");
  main().VD(kD, 3) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 22), "0");
  EXPECT_EQ(main().VD(kD, 3), "0");
  EXPECT_EQ(main().VD(kB, 23), "1");
  const std::vector<Cell> blankCounts{{kB, 42}, {kB, 30}, {kC, 57}};
  const std::vector<Cell> blankStays{{kA, 0}, {kC, 41}, {kD, 8}};
  for (const auto& [page, index] : blankCounts) main().VD(page, index) = QStringLiteral("  ");
  for (const auto& [page, index] : blankStays) main().VD(page, index) = QStringLiteral("  ");
  core::cantonLayer().LesenHauptformular();
  for (const auto& [page, index] : blankCounts) EXPECT_EQ(main().VD(page, index), "1") << page << " " << index;
  for (const auto& [page, index] : blankStays) EXPECT_EQ(main().VD(page, index), "  ") << page << " " << index;
  EXPECT_EQ(main().VD(kB, 22), "0");
}

// A stored "0" of the out-of-canton return stays (the states each form starts with and its
// reader on the loaded arrays are checked over the table of builds).
TEST_F(TgReader, AStoredZeroOfTheOutOfCantonReturnStays) {
  form().clear();
  form().VD(kA, 32) = QStringLiteral("0");
  save("GA", "GAS", "ABCD");
  form().clear();
  read("GAS GA", "ABCD");
  EXPECT_EQ(form().VD(kA, 32), "0");
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The federal participation sheet takes the print place and date on its page B (the other
// fields are checked over the table of builds).
TEST_F(TgReader, TheParticipationSheetTakesThePrintPlaceOnPageB) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Frauenfeld");
  p.DruckDate = QStringLiteral("15.04.2015");
  p.FD = true;
  form().clear();
  form().VA(kB, 20) = QStringLiteral("Weinfelden, 01.04.2015");
  canton::tg::LesenFormA2();
  EXPECT_EQ(form().VA(kB, 20), "Frauenfeld, 15.04.2015");
}

}  // namespace
