// The Neuchâtel readers and hand-over writers: the link states and the business-year days a new
// form starts with, the values a stored page keeps (a value of blanks counting as empty only where
// the form says so), the print place and date; the records of the association return and the hidden
// equity.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
// The forms left to the federal reader and the readers on the loaded arrays are checked over the
// table of builds (EveryBuildReaderStatesTest.cpp).
// The printed schedule heading is checked over the table of builds (EveryBuildScheduleHeadingTest.cpp).
#include "ReaderCells.h"
#include "ReaderPagesFixture.h"
#include "tests/canton/HandOverFixture.h"

#include "canton/ne/NeCantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::Cell;
using canton_testing::joined;
using canton_testing::span;

class NeReader : public canton_testing::ReaderPagesFixture<canton::ne::NeCantonLayer> {
 protected:
  NeReader() : ReaderPagesFixture("NE") {}
};

const std::vector<Cell> kMainLinks =
    joined({{{kA, 0}, {kA, 1}, {kB, 7}, {kB, 150}, {kB, 151}, {kC, 150}, {kC, 151}}, span(kB, 1, 4), span(kB, 23, 28),
            span(kB, 30, 42), span(kC, 1, 4), span(kC, 31, 45), span(kD, 0, 8)});

TEST_F(NeReader, ANewMainReturnStartsWithEveryListedStateLinkedAndAYearOf360Days) {
  read("GHS GH", "ABCD");
  for (const auto& [page, index] : kMainLinks) EXPECT_EQ(main().VD(page, index), "1") << page << " " << index;
  EXPECT_EQ(main().VD(kB, 6), "360");
  for (const auto& [page, index] : std::vector<Cell>{{kA, 2}, {kB, 0}, {kB, 5}, {kB, 29}, {kB, 43}, {kC, 0}, {kC, 30},
                                                     {kC, 46}, {kD, 9}, {kB, 152}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A state the user switched off stays off, in storage and in memory; the page window's direct
// call works on the main-form arrays alone. Three blanks count as empty in the blank cells, not
// in the capital and loss cells.
TEST_F(NeReader, AStoredValueStaysAndBlanksCountAsEmptyWhereTheFormSaysSo) {
  main().clear();
  for (const auto& [page, index] : kMainLinks) main().VD(page, index) = QStringLiteral("0");
  main().VD(kB, 6) = QStringLiteral("365");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  for (const auto& [page, index] : kMainLinks) EXPECT_EQ(main().VD(page, index), "0") << page << " " << index;
  EXPECT_EQ(main().VD(kB, 6), "365");

  main().clear();
  form().clear();
  const std::vector<Cell> blankCounts{{kA, 1}, {kB, 38}, {kB, 150}, {kC, 4}, {kB, 6}};
  const std::vector<Cell> blankStays{{kC, 38}, {kC, 31}, {kD, 0}, {kD, 8}};
  for (const auto& [page, index] : joined({blankCounts, blankStays})) main().VD(page, index) = QStringLiteral("   ");
  core::cantonLayer().LesenHauptformular();
  for (const auto& [page, index] : blankCounts)
    EXPECT_EQ(main().VD(page, index), page == kB && index == 6 ? "360" : "1") << page << " " << index;
  for (const auto& [page, index] : blankStays) EXPECT_EQ(main().VD(page, index), "   ") << page << " " << index;
  // The general arrays are not touched.
  EXPECT_EQ(form().VD(kB, 6), "");
  EXPECT_EQ(form().VD(kA, 0), "");
}

TEST_F(NeReader, TheAssociationTheHiddenEquityAndTheSupplementarySwitchOnTheirOwnStates) {
  struct Case {
    const char* key;
    const char* mask;
    std::vector<Cell> linked;
    std::vector<Cell> untouched;
  };
  const std::vector<Case> cases = {
      {"VJS VJ", "ABCD",
       joined({{{kA, 0}, {kA, 1}, {kB, 1}, {kB, 2}, {kC, 1}, {kC, 2}, {kC, 115}, {kC, 117}}, span(kB, 26, 46),
               span(kC, 101, 143, 2), span(kD, 0, 8)}),
       {{kA, 2}, {kB, 0}, {kB, 3}, {kB, 25}, {kB, 47}, {kC, 0}, {kC, 3}, {kC, 102}, {kC, 145}, {kD, 9}}},
      {"CPA CP", "A---", span(kA, 0, 3), {}},
      {"ARS AR", "ABCD", {{kA, 0}}, {{kA, 1}, {kB, 0}, {kD, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    form().clear();
    read(c.key, c.mask);
    for (const auto& [page, index] : c.linked) EXPECT_EQ(form().VD(page, index), "1") << page << " " << index;
    for (const auto& [page, index] : c.untouched) EXPECT_EQ(form().VD(page, index), "") << page << " " << index;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(NeReader, ThePrintPlaceAndDateGoIntoThePlaceFieldsOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.Sprachwahl = 2;
  p.DruckOrt = QStringLiteral("Neuchâtel");
  p.DruckDate = QStringLiteral("15.04.2015");
  const QString stored = QStringLiteral("Boudry, 01.04.2015");
  struct Field {
    const char* key;
    const char* mask;
    int page, index;
  };
  for (const Field& f : {Field{"GHS GH", "ABCD", kD, 9}, Field{"VJS VJ", "ABCD", kD, 15}}) {
    SCOPED_TRACE(f.key);
    const QString key = QLatin1String(f.key);
    core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.clear();
    arrays.VA(f.page, f.index) = stored;
    save(key.mid(4, 2).toLatin1().constData(), key.left(3).toLatin1().constData(), f.mask);
    for (const bool printing : {false, true}) {
      p.FD = printing;
      read(f.key, f.mask);
      EXPECT_EQ(arrays.VA(f.page, f.index), printing ? QStringLiteral("Neuchâtel, le 15.04.2015") : stored) << printing;
    }
    p.FD = false;
  }
}

using canton_testing::rec;

class NeHandOver : public canton_testing::HandOverFixture {
 protected:
  NeHandOver() : HandOverFixture("NE") {}
};

TEST_F(NeHandOver, TheRecordsOfTheAssociationAndTheHiddenEquity) {
  expectRecords({
      // Five items, the capital twice, values as they stand.
      {"VJ", "VJS",
       {{'N', 1, 25, "8500"}, {'N', 1, 49, " 9100 "}, {'N', 2, 46, "64000"}, {'N', 1, 24, "7800"}, {'N', 1, 23, "not handed over"},
        {'R', 1, 4, "not handed over"}},
       rec({"8500", " 9100 ", "64000", "64000", "7800"}), QString()},
      {"VJ", "VJS", {}, rec({"", "", "", "", ""}), QString()},
      {"CP", "CPA", {{'R', 0, 2, "240000"}, {'R', 0, 4, "9000 "}, {'R', 0, 3, "not handed over"}, {'N', 0, 37, "not handed over"}},
       rec({"240000", "9000 "}), QString()},
      {"CP", "CPA", {}, rec({"", ""}), QString()},
  });
  // The association window reads the association's profit as item 5.
  fresh();
  vn(1, 24) = QStringLiteral("12345");
  write("VJ", "VJS");
  EXPECT_EQ(item(0, 5), "12345");
  EXPECT_EQ(items(0).size(), 5);
  EXPECT_EQ(record(0), QStringLiteral("\xFF\xFF\xFF\xFF") + QStringLiteral("12345") + QChar(0xFF));
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A record of an earlier save is replaced, not extended.
TEST_F(NeHandOver, ARecordStartsFromEmpty) {
  fresh();
  core::valueStore().gUebergabePages.at(0) = QStringLiteral("old\xFF");
  vr(0, 2) = QStringLiteral("1");
  write("CP", "CPA");
  EXPECT_EQ(record(0), rec({"1", ""}));
}

}  // namespace
