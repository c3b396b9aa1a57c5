// The Basel-Stadt reader on the stored pages of a return: the switches a new form starts with, the
// ones the user switched off, the print place and date, the year's conditions, the income
// statement's schedule rows.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/bs/BsCantonLayer.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Return 1234 with the Basel-Stadt catalogue's pages of the forms read here.
class BsReader : public canton_testing::ReaderPagesFixture<canton::bs::BsCantonLayer> {
 protected:
  BsReader() : ReaderPagesFixture("BS") {}
};

TEST_F(BsReader, ANewMainReturnStartsWithItsSwitchesOnAndAStoredZeroStaysOff) {
  read("GHS GH", "ABCD");
  const std::vector<std::pair<int, std::vector<int>>> switches = {
      {kA, {0, 1}},
      {kB, {1, 2, 3, 4, 27, 47, 49, 52, 53, 101, 103, 105, 113, 121, 150, 151}},
      {kC, {0, 5, 21, 29, 39, 45, 127, 128, 130, 150}},
      {kD, {1, 2}},
  };
  for (const auto& [page, indexes] : switches)
    for (const int i : indexes) EXPECT_EQ(main().VD(page, i), "1") << page << " " << i;
  for (const auto& [page, i] : {std::pair{kA, 2}, std::pair{kB, 0}, std::pair{kB, 5}, std::pair{kB, 104}, std::pair{kC, 6}})
    EXPECT_EQ(main().VD(page, i), "") << page << " " << i;
  EXPECT_EQ(main().VD(kB, 152), "360");

  // The user switches two fields off; the day count is changed.
  main().VD(kB, 1) = QStringLiteral("0");
  main().VD(kC, 130) = QStringLiteral("0");
  main().VD(kB, 152) = QStringLiteral("365");
  main().VD(kD, 2) = QStringLiteral(" ");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 1), "0");
  EXPECT_EQ(main().VD(kC, 130), "0");
  EXPECT_EQ(main().VD(kB, 152), "365");
  EXPECT_EQ(main().VD(kD, 2), "1") << "a blank switch is switched on";
  // C.D150 lies beyond the page's highest hidden value: set in memory, never stored.
  main().clear();
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(main().VD(kC, 130), "0");
  EXPECT_EQ(main().VD(kC, 150), "");
  EXPECT_EQ(main().VD(kB, 151), "1");
}

TEST_F(BsReader, TheSwitchesOfTheOtherFormsAndTheYearsTheyDependOn) {
  struct Case {
    const char* key;
    const char* mask;
    std::int16_t year;
    std::vector<int> on;   // hidden values of page A that become "1"
    std::vector<int> off;  // and some that stay empty
  };
  const Case cases[] = {
      {"ANA AN", "AB--", 2015, {0, 3}, {1, 2}},
      {"AEA AE", "A---", 2015, {0, 1, 2, 3}, {4, 8}},
      {"AVA AV", "A---", 2015, {0, 3}, {4}},
      {"BLA BL", "A---", 2015, {0, 2, 3, 14}, {15}},
      {"BLA BL", "A---", 2010, {0, 3, 14}, {15}},
      {"BLA BL", "A---", 2009, {0, 1, 2}, {3, 14}},
      {"AWA AW", "AB--", 2013, {0, 4, 5, 6, 7, 8}, {}},
      {"AWA AW", "AB--", 2012, {0, 4, 6, 7}, {5, 8}},
      {"VFA VF", "A---", 2013, {0, 2, 4, 5, 8}, {3}},
      {"VFA VF", "A---", 2012, {0, 2, 4, 6, 7}, {3, 5, 8}},
      {"GL0 GL", "A---", 2015, {0, 6}, {7}},
      {"HJA HJ", "AB--", 2015, {0, 1}, {2}},
      {"WGA WG", "A---", 2015, {0, 1}, {2}},
      {"VV0 VV", "AB--", 2015, {0, 5}, {6}},
      {"LQA LQ", "AB--", 2015, {0, 1}, {2}},
      {"ABA AB", "ABCD", 2015, {0, 1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.year));
    core::gProjekt().setYear(c.year);
    read(c.key, c.mask);
    for (const int i : c.on) EXPECT_EQ(form().VD(kA, i), "1") << i;
    for (const int i : c.off) EXPECT_EQ(form().VD(kA, i), "") << i;
  }
  // The participations' later pages.
  read("ABA AB", "ABCD");
  for (const auto& [page, i] : {std::pair{kB, 4}, std::pair{kC, 7}, std::pair{kD, 1}}) EXPECT_EQ(form().VD(page, i), "1");
  EXPECT_EQ(form().VD(kB, 2), "");
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();
}

// The rows of the income statement take what its schedule left in the hidden values, also
// where that is nothing.
TEST_F(BsReader, TheIncomeStatementTakesItsScheduleRowsFromTheHiddenValues) {
  for (int i = 0; i < 7; ++i) {
    form().VN(kA, 22 + i) = QStringLiteral("typed");
    form().VN(kA, 44 + i) = QStringLiteral("typed");
  }
  form().VD(kA, 8) = QStringLiteral("1500");
  form().VD(kA, 21) = QStringLiteral("150");
  form().VD(kA, 28) = QStringLiteral("1350");
  save("AE", "AEA", "A---");
  read("AEA AE", "A---");
  EXPECT_EQ(form().VN(kA, 22), "1500");
  EXPECT_EQ(form().VN(kA, 23), "");
  EXPECT_EQ(form().VN(kA, 39), "150");
  EXPECT_EQ(form().VN(kA, 50), "1350");
  EXPECT_EQ(form().VN(kA, 44), "");
}

TEST_F(BsReader, ThePrintPlaceAndDateGoIntoTheSignatureCellsOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Rheinhalden");
  p.DruckDate = QStringLiteral("15.03.2015");
  main().VA(kA, 28) = QStringLiteral("Birsmatt, 01.02.2015");
  save("GH", "GHS", "ABCD");

  struct Case {
    bool printing;
    bool onlyEmpty;
    const char* cover;  // GHA A.A028, stored filled
    const char* foot;   // GHD D.A038, stored empty
  };
  const Case cases[] = {
      {false, false, "Birsmatt, 01.02.2015", ""},
      {true, false, "Rheinhalden, 15.03.2015", "Rheinhalden, 15.03.2015"},
      {true, true, "Birsmatt, 01.02.2015", "Rheinhalden, 15.03.2015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.printing) + std::to_string(c.onlyEmpty));
    p.FD = c.printing;
    p.DruckNurLeer = c.onlyEmpty;
    main().clear();
    read("GHS GH", "ABCD");
    EXPECT_EQ(main().VA(kA, 28), QLatin1String(c.cover));
    EXPECT_EQ(main().VA(kD, 38), QLatin1String(c.foot));
  }
  // A place cell gets the place alone, a date cell the date alone.
  p.FD = true;
  p.DruckNurLeer = false;
  read("GL0 GL", "A---");
  EXPECT_EQ(form().VA(kA, 15), "Rheinhalden");
  read("ANA AN", "AB--");
  EXPECT_EQ(form().VA(kB, 23), "15.03.2015");
  read("LQA LQ", "AB--");
  EXPECT_EQ(form().VA(kB, 0), "15.03.2015");
}

}  // namespace
