// The Bern supplement sheets, the power of representation and the associations' return on their
// arrays with inputs of the test: one group per routine, tables of the worked cases.
#include "canton/be/BeSheets.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::sparseRecord;

// Each test calls a Kalk routine directly on arrays it fills itself, with no reader, writer or
// dispatcher in between. In the tests n(i), r(i) and d(i) stand for A.VN, A.VR and A.VD of the
// open sheet. Other sheets exist only as entries of records, so a test that needs a stored sheet
// must insert its record before the call.
class BeSheets : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Aarmatt");
    addressLine = QStringLiteral("Zeile %1");
    core::runState().gDefaultPlace = QStringLiteral("Aarmatt");
  }
};

// The header of every sheet: the place, the company line and year while linked, else an empty
// year from the main return.
TEST_F(BeSheets, TheHeaderOfTheSheets) {
  // The trailing blanks after the name and the town must vanish from the joined line, which
  // expects single spaces between its parts. The business year here differs from the one on the
  // main return below, so an expected date shows which source it came from.
  master = {{"NameSt", "Aarmatt Holzbau AG  "}, {"PLZ", "3391"}, {"Ort", "Aarmatt "},
            {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  main().VA(kA, 19) = QStringLiteral("01.07.2013");
  main().VA(kA, 20) = QStringLiteral("30.06.2014");
  struct Case {
    const char* group;
    const char* code;
    // Only routines with this exact signature fit the table. KalkE2On takes a further text and
    // KalkVJOn returns a string, so they are tested on their own.
    void (*routine)(core::ValueArrays&, const canton::SheetInputs&);
    int place;
  };
  const Case cases[] = {{"E00", "E0", canton::be::KalkE0On, 10}, {"EE1", "E1", canton::be::KalkE1On, 25},
                        {"E40", "E4", canton::be::KalkE4On, 24}, {"E51", "E5", canton::be::KalkE5On, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    pages().clear();
    open(c.group, c.code);
    // The header link is A.VD0 on the E5 sheets but A.VD100 on E0, E1 and E4. With the wrong index
    // the sheet would count as unlinked and the first expectations would fail.
    const int link = QLatin1String(c.code) == QLatin1String("E5") ? 0 : 100;
    d(link) = QStringLiteral("1");
    c.routine(pages(), in);
    EXPECT_EQ(pages().VA(kA, c.place), "Aarmatt");
    EXPECT_EQ(pages().VA(kA, 0), "Aarmatt Holzbau AG 3391 Aarmatt");
    EXPECT_EQ(pages().VA(kA, 1), "01.01.2014");
    // Second run with the link off: the typed line and the place "Bern" must survive. Only A.VA1
    // is emptied, so it is filled with the main return's 01.07.2013, while A.VA2 still holds
    // 31.12.2014 from the linked run and is not replaced by 30.06.2014.
    d(link) = QStringLiteral("0");
    pages().VA(kA, 0) = QStringLiteral("getippt");
    pages().VA(kA, 1).clear();
    pages().VA(kA, c.place) = QStringLiteral("Bern");
    c.routine(pages(), in);
    EXPECT_EQ(pages().VA(kA, 0), "getippt");
    EXPECT_EQ(pages().VA(kA, 1), "01.07.2013") << "an empty year from the main return";
    EXPECT_EQ(pages().VA(kA, 2), "31.12.2014");
    EXPECT_EQ(pages().VA(kA, c.place), "Bern");
  }
  // A name of blanks counts as no name and leaves no leading space, so the line begins with the
  // postcode.
  master.insert(QStringLiteral("NameSt"), QStringLiteral(" "));
  open("E30", "E3");
  pages().clear();
  d(100) = QStringLiteral("1");
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), "3391 Aarmatt");
  EXPECT_EQ(pages().VA(kA, 24), "01.01.2014");
  EXPECT_EQ(pages().VA(kA, 23), "31.12.2014");
  EXPECT_EQ(pages().VA(kA, 1), "") << "E3 takes no year into A.VA1";
  EXPECT_EQ(pages().VA(kA, 20), "Aarmatt");
}

TEST_F(BeSheets, EinlageblattTenDefaultsTheDepreciationFromTheRate) {
  open("E00", "E0");
  struct Case {
    const char* rate;
    const char* typed;  // A.VN5 before the run
    const char* vn5;
  };
  // The rate is a percentage of the book value in A.VR1: 10 gives 2000 and 12.5 gives 2500 of
  // 20000. An empty or non-numeric rate leaves the field empty instead of writing 0, and a typed
  // amount wins over the default.
  const Case cases[] = {{"10", "", "2000"}, {"12.5", "", "2500"}, {"", "", ""}, {"zehn", "", ""}, {"10", "1234", "1234"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    pages().clear();
    // The seed equals 15000 + 5000 from A.VN2 and A.VN3, so the run arrives at the same book value
    // and A.VR1 still reads 20000 afterwards.
    r(1) = QStringLiteral("20000");  // the previous run's book value
    n(2) = QStringLiteral("15000");
    n(3) = QStringLiteral("5000");
    n(4) = QStringLiteral("300");
    pages().VA(kA, 12) = QLatin1String(c.rate);
    n(5) = QLatin1String(c.typed);
    canton::be::KalkE0On(pages(), in);
    EXPECT_EQ(n(5), QLatin1String(c.vn5));
    EXPECT_EQ(r(1), "20000");
  }
  // The block's differences and the sheet's totals.
  pages().clear();
  // Traced for block 0: 1000 + 500.5 rounds to 1501, less 200 gives 1301 in A.VN7; 800 less 150
  // gives 650 in A.VN8; 650 less 1301 gives -651 in A.VR2.
  n(0) = QStringLiteral("1000");
  n(1) = QStringLiteral("500.5");
  n(2) = QStringLiteral("800");
  n(4) = QStringLiteral("200");
  n(5) = QStringLiteral("150");
  // Blocks lie nine A.VN fields apart, so these are block 1's counterparts of A.VN4 and A.VN5.
  // Their difference of 30 joins block 0's 50 in A.VR15.
  n(9 + 4) = QStringLiteral("40");
  n(9 + 5) = QStringLiteral("10");
  // From here the amounts lie outside the blocks and are subtracted in a chain: 100 less 30 is 70
  // in A.VN53, and that less 20 is 50 in A.VN61. Likewise 9 less 4 is 5 in A.VN71.
  n(45) = QStringLiteral("100");
  n(49) = QStringLiteral("30");
  n(57) = QStringLiteral("20");
  n(65) = QStringLiteral("9");
  n(68) = QStringLiteral("4");
  canton::be::KalkE0On(pages(), in);
  EXPECT_EQ(r(0), "1501");
  EXPECT_EQ(r(1), "800");
  EXPECT_EQ(n(6), "50");
  EXPECT_EQ(n(7), "1301");
  EXPECT_EQ(n(8), "650");
  EXPECT_EQ(r(2), "-651");
  EXPECT_EQ(r(15), "80") << "A.VN6 50 and A.VN15 30";
  EXPECT_EQ(r(16), "-621") << "A.VR2 -651 and block 1's A.VR5 30";
  EXPECT_EQ(n(53), "70");
  EXPECT_EQ(n(61), "50");
  EXPECT_EQ(r(17), "70");
  EXPECT_EQ(r(18), "50");
  EXPECT_EQ(n(71), "5");
  EXPECT_EQ(r(19), "9");
  EXPECT_EQ(r(20), "5");
}

TEST_F(BeSheets, EinlageblattElevenAndFourteen) {
  open("EE0", "E1");
  // Halves round away from zero: 300.5 counts as 301 and -300.5 as -301, which makes the last
  // total 100 + 200 - 301 = -1.
  const std::pair<const char*, const char*> third[] = {{"300.4", "600"}, {"300.5", "601"}, {"-300.5", "-1"}};
  for (const auto& [value, total] : third) {
    n(0) = QStringLiteral("100");
    n(11) = QStringLiteral("200");
    n(22) = QLatin1String(value);
    canton::be::KalkE1On(pages(), in);
    EXPECT_EQ(r(0), QLatin1String(total)) << value;
  }
  // The pages are not cleared after the loop, so the -1 of its last pass is still part of the
  // total in A.VR11.
  n(10) = QStringLiteral("5");
  n(41) = QStringLiteral("100");
  n(43) = QStringLiteral("30");
  canton::be::KalkE1On(pages(), in);
  EXPECT_EQ(r(10), "5");
  EXPECT_EQ(r(11), "4") << "-1 and 5";
  EXPECT_EQ(r(16), "70");

  pages().clear();
  open("E40", "E4");
  // 100.4 is rounded to 100 before adding. Summed unrounded, 100.4 + 200 + 0.7 would be 301.1 and
  // give 301 instead of 300.
  n(0) = QStringLiteral("100.4");
  n(1) = QStringLiteral("200");
  n(54) = QStringLiteral("0.7");
  // A negative sum separates rounding down from cutting off decimals: -9.5 must become -10, not
  // -9.
  n(8) = QStringLiteral("-10");
  n(56) = QStringLiteral("0.5");
  canton::be::KalkE4On(pages(), in);
  EXPECT_EQ(r(0), "300") << "300 + 0.7 rounded down";
  EXPECT_EQ(r(1), "");
  EXPECT_EQ(r(2), "-10") << "-10 + 0.5 rounded down";
}

TEST_F(BeSheets, EinlageblattThirteenOnTheFirstSheet) {
  open("E30", "E3");
  main().VR(kB, 1) = QStringLiteral("100000");
  main().VR(kB, 3) = QStringLiteral("90000");
  d(2) = QStringLiteral("1");
  d(54) = QStringLiteral("1");
  n(0) = QStringLiteral("600");
  n(1) = QStringLiteral("400");
  n(5) = QStringLiteral("250");  // block 0's participation
  n(2) = QStringLiteral("200");
  n(3) = QStringLiteral("50");
  n(6) = QStringLiteral("1000");  // block 0's income
  n(9 + 5) = QStringLiteral("750");
  n(9 + 6) = QStringLiteral("100");
  n(9 + 7) = QStringLiteral("500");  // block 1's net goes negative
  n(49) = QStringLiteral("80");
  n(52) = QStringLiteral("10");
  // A record's key is the sheet's group followed by 0, so these are the records of E31 and E39.
  // Item 8 carries a later sheet's net total, and a negative one is added as it stands, unlike a
  // negative block on the sheet itself.
  records.insert(QStringLiteral("E310"), sparseRecord({{8, "300"}}, 10));
  records.insert(QStringLiteral("E390"), sparseRecord({{8, "-50"}}, 10));
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(r(0), "1000");
  EXPECT_EQ(r(1), "25.000");
  EXPECT_EQ(r(2), "75.000");
  EXPECT_EQ(n(9), "20") << "block 0's share of A.VN49";
  EXPECT_EQ(n(9 + 9), "60");
  EXPECT_EQ(n(4), "25.000");
  EXPECT_EQ(n(8), "") << "no flat 5 % while A.VD1 is off";
  EXPECT_EQ(n(10), "980");
  // 100 of income less 500 and less the block's 60 share of A.VN49.
  EXPECT_EQ(n(9 + 10), "-460");
  EXPECT_EQ(n(54), "1230") << "980 of this sheet and the later sheets' 300 and -50; -460 does not count";
  EXPECT_EQ(n(48), "100000");
  EXPECT_EQ(n(51), "90000");
  // 1230 plus the 10 of A.VN52.
  EXPECT_EQ(r(8), "1240");
  EXPECT_EQ(n(47), "1240");
  EXPECT_EQ(r(10), "1.240");
  // 1230 over the second base of 90000 is 1.367 %. The 10 of A.VN52 counts only towards the first
  // rate, 1240 over 100000; with it this rate would be 1.378.
  EXPECT_EQ(r(11), "1.367");

  d(1) = QStringLiteral("1");
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(n(8), "50") << "5 % of the block's income of 1000";
  // A zero to distribute leaves the block's share empty, not "0".
  n(49) = QStringLiteral("0");
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(n(9), "");
  main().VR(kB, 3).clear();
  d(2) = QStringLiteral("1");
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(n(51), "100000") << "base 2 is B.VR1 while B.VR3 is blank";
}

TEST_F(BeSheets, EinlageblattThirteenOnAContinuationSheet) {
  open("E31", "E3");
  main().VR(kB, 1) = QStringLiteral("100000");
  // Items 4 and 5 of the first sheet's record supply A.VN0 and A.VN1 here, so the 1 set below is
  // overwritten. The share is then 500 of 600 + 400, or 50.000.
  records.insert(QStringLiteral("E300"), sparseRecord({{4, "600"}, {5, "400"}}, 10));
  d(54) = QStringLiteral("1");
  d(2) = QStringLiteral("1");
  n(0) = QStringLiteral("1");
  n(5) = QStringLiteral("500");
  n(6) = QStringLiteral("100");
  // The nines stand for leftovers of an earlier run. These results belong to the first sheet, so a
  // continuation sheet must empty them.
  for (const int i : {47, 48, 50, 51}) n(i) = QStringLiteral("9");
  for (int i = 6; i <= 11; ++i) r(i) = QStringLiteral("9");
  records.insert(QStringLiteral("E310"), sparseRecord({{8, "300"}}, 10));
  canton::be::KalkE3On(pages(), in);
  EXPECT_EQ(n(0), "600");
  EXPECT_EQ(n(1), "400");
  EXPECT_EQ(r(1), "50.000");
  EXPECT_EQ(n(54), "100") << "its own blocks only";
  for (const int i : {47, 48, 50, 51}) EXPECT_EQ(n(i), "") << "A.VN" << i;
  for (int i = 6; i <= 11; ++i) EXPECT_EQ(r(i), "") << "A.VR" << i;
}

TEST_F(BeSheets, ThePowerOfRepresentationFollowsTheMasterDataWhileLinked) {
  open("VVA", "VV");
  master = {{"RegisterNr", "CH-1"}, {"NameSt", "Aarmatt Holzbau AG"}, {"VornameSt", ""}, {"Strasse", "Sägeweg 39"},
            {"PLZ", "3391"}, {"Ort", "Aarmatt"}, {"TelGSt", "031"}, {"EmailSt", "a@b"}, {"VerName", "Treuhand AG"},
            {"VerAdresse", "Marktgasse 3"}, {"VerPLZ", "3393"}, {"VerOrt", "Emmenhalden"}, {"VerTel", "032"},
            {"VerEmail", "t@u"}};
  d(0) = QStringLiteral("1");
  d(1) = QStringLiteral("1");
  canton::be::KalkVVOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), "CH-1");
  EXPECT_EQ(pages().VA(kA, 3), "3391 Aarmatt");
  EXPECT_EQ(pages().VA(kA, 5), "a@b");
  EXPECT_EQ(pages().VA(kA, 8), "3393 Emmenhalden");
  EXPECT_EQ(pages().VA(kA, 10), "t@u");
  EXPECT_EQ(pages().VA(kA, 12), "Aarmatt");
  // A.VD0 links the company's fields and A.VD1 the representative's, independently. With only the
  // first off, the typed A.VA2 stays while the changed telephone number still arrives in A.VA9.
  d(0) = QStringLiteral("0");
  pages().VA(kA, 2) = QStringLiteral("getippt");
  master.insert(QStringLiteral("VerTel"), QStringLiteral("033"));
  canton::be::KalkVVOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 2), "getippt");
  EXPECT_EQ(pages().VA(kA, 9), "033");
}

// Column c of the grid is A.VN(c), A.VN(c + 5), …; row r A.VN(5r) to A.VN(5r + 4).
TEST_F(BeSheets, TheAllocationSharesAddUpToOneHundred) {
  open("E20", "E2");
  struct Case {
    const char* name;
    std::array<const char*, 5> profit;  // row 0 by column
    QStringList shares;                 // A.VR5 to A.VR9
  };
  // Shares have three decimals. Three equal columns give 33.333 each, 99.999 together, and the
  // missing 0.001 goes to the first column.
  const Case cases[] = {
      {"three columns", {"60000", "30000", "10000", "", ""}, {"60.000", "30.000", "10.000", "", ""}},
      {"three equal columns", {"100", "100", "100", "", ""}, {"33.334", "33.333", "33.333", "", ""}},
      {"nothing", {"", "", "", "", ""}, {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    // Seeded with another canton to show that the first sheet overwrites it.
    pages().VA(kA, 5) = QStringLiteral("ZH");
    for (int col = 0; col < 5; ++col) n(col) = QLatin1String(c.profit[static_cast<std::size_t>(col)]);
    canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
    EXPECT_EQ((QStringList{r(5), r(6), r(7), r(8), r(9)}), c.shares);
    EXPECT_EQ(pages().VA(kA, 5), "BE") << "the first column of the first sheet is Bern";
    EXPECT_EQ((QStringList{r(27), r(28), r(29), r(30), r(31)}), c.shares) << "no capital: the capital shares follow the profit";
  }
  // No capital rows and no profit: the capital shares are all empty, the profit shares kept.
  pages().clear();
  canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
  EXPECT_EQ(r(27), "");
  // The distribution of A.VN110 by the capital shares 33.334, 33.333, 33.333.
  pages().clear();
  for (int col = 0; col < 3; ++col) n(30 + col) = QStringLiteral("100");
  // Each share of 1000 rounds to 333, 999 in all, so the first column takes the remaining 1 and
  // shows 334.
  n(110) = QStringLiteral("1000");
  canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
  EXPECT_EQ((QStringList{r(27), r(28), r(29)}), (QStringList{"33.334", "33.333", "33.333"}));
  EXPECT_EQ((QStringList{r(60), r(61), r(62), r(63)}), (QStringList{"334", "333", "333", ""}));
  EXPECT_EQ((QStringList{r(5), r(6)}), (QStringList{"", ""})) << "no profit, no profit shares";
  // Rows 11 to 14 and row 16 have the remainder rule too.
  n(55) = QStringLiteral("1");
  n(56) = QStringLiteral("1");
  n(57) = QStringLiteral("1");
  n(80) = QStringLiteral("2");
  n(81) = QStringLiteral("1");
  canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
  EXPECT_EQ(n(75), "1");
  EXPECT_EQ(r(48), "3");
  EXPECT_EQ((QStringList{r(39), r(40), r(41)}), (QStringList{"33.334", "33.333", "33.333"}));
  EXPECT_EQ((QStringList{r(49), r(50)}), (QStringList{"66.667", "33.333"}));
}

TEST_F(BeSheets, TheAllocationsFollowingSheetAndItsBeiblattMode) {
  open("E21", "E2");
  // On E2 records, row i's total is item i + 4. Item 25 is therefore row 21, whose fifth column is
  // A.VN109, and items 4 and 5 are rows 0 and 1. Items 3 and 26 feed A.VN115 and A.VN110.
  records.insert(QStringLiteral("E200"), sparseRecord({{3, "7"}, {4, "1000"}, {5, "50"}, {26, "5000"}}));
  records.insert(QStringLiteral("E220"), sparseRecord({{4, "234"}, {25, "9"}}));
  d(1) = QStringLiteral("1");
  d(2) = QStringLiteral("1");
  pages().VA(kA, 5) = QStringLiteral("ZH");
  n(0) = QStringLiteral("100");
  // In this mode the fifth column is computed, so a value already there is replaced, not added to.
  n(4) = QStringLiteral("999");
  canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
  EXPECT_EQ(pages().VA(kA, 9), "Beiblatt");
  EXPECT_EQ(pages().VA(kA, 5), "ZH");
  EXPECT_EQ(n(4), "1234") << "row 0's fifth column: E20's and E22's row totals";
  EXPECT_EQ(n(9), "50");
  EXPECT_EQ(n(109), "9");
  EXPECT_EQ(n(115), "7");
  EXPECT_EQ(n(110), "5000") << "carried from the first sheet";
  EXPECT_EQ(r(10), "1334");
}

TEST_F(BeSheets, EinlageblattFifteenAddsTheOtherSheets) {
  // The records of E50, E52 and E54: row 0 total (item 1), row 1 (item 4), row 6 (item 9), row 16
  // (item 19), A.VN110 (item 25) and the distribution (item 30).
  records.insert(QStringLiteral("E500"), sparseRecord({{1, "100"}, {4, "10"}, {25, "1000"}, {30, "1000"}}));
  records.insert(QStringLiteral("E520"), sparseRecord({{1, "300"}, {9, "700"}, {19, "40"}, {30, "200"}}));
  records.insert(QStringLiteral("E540"), sparseRecord({{1, "-50"}}));
  open("E50", "E5");
  n(0) = QStringLiteral("1000");
  n(1) = QStringLiteral("500");
  n(110) = QStringLiteral("1000");
  n(80) = QStringLiteral("60");
  d(2) = QStringLiteral("1");
  records.insert(QStringLiteral("E500"), sparseRecord({{1, "999999"}}));  // its own stale record never counts
  canton::be::KalkE5On(pages(), in);
  EXPECT_EQ(r(10), "1750") << "1500 of the sheet, 300 of E52, -50 of E54";
  EXPECT_EQ(r(0), "1000");
  EXPECT_EQ(r(16), "1750");
  EXPECT_EQ(r(5), "57.143");
  EXPECT_EQ(r(32), "700");
  EXPECT_EQ(r(54), "100");
  EXPECT_EQ(r(49), "60.000");
  EXPECT_EQ(r(38), "2450");
  // The base is 1750 plus the 700 of E52's row 6, so column 0 has 1000 of 2450.
  EXPECT_EQ(r(27), "40.816");
  EXPECT_EQ(r(61), "204");
  // By its own share of 40.816 % column 0 would get 408; as the first column of E50 it takes
  // whatever the others leave.
  EXPECT_EQ(r(60), "596") << "A.VN110 less this sheet's 204 and E52's 200";

  // A later sheet takes A.VN110 from E50 and no remainder.
  pages().clear();
  records.insert(QStringLiteral("E500"), sparseRecord({{1, "100"}, {25, "1000"}}));
  open("E51", "E5");
  d(2) = QStringLiteral("1");
  n(0) = QStringLiteral("100");
  canton::be::KalkE5On(pages(), in);
  EXPECT_EQ(n(110), "1000");
  EXPECT_EQ(r(10), "450");
  EXPECT_EQ(r(5), "22.222");
  // The base is 450 plus E52's 700, and 100 of 1150 is 8.696 %.
  EXPECT_EQ(r(60), "87") << "8.696 % of 1000, no remainder";
}

TEST_F(BeSheets, TheAssociationsReturn) {
  open("VJS", "VJ");
  master = {{"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"RegisterNr", "CH-9"}};
  for (const int i : {1, 2, 5, 6, 7, 8, 9, 10}) pages().VD(kB, i) = QStringLiteral("1");
  for (int i = 1; i <= 6; ++i) pages().VD(kC, i) = QStringLiteral("1");
  pages().VD(kA, 100) = QStringLiteral("1");
  pages().VA(kD, 27) = QStringLiteral("Gürbenau");
  auto b = [](int i) -> QString& { return pages().VN(kB, i); };
  b(0) = QStringLiteral("50000");
  b(11) = QStringLiteral("3000");
  pages().VD(kB, 5) = QStringLiteral("0");
  EXPECT_EQ(canton::be::KalkVJOn(pages(), in), "Gürbenau");
  EXPECT_EQ(pages().VA(kA, 71), "2014");
  EXPECT_EQ(pages().VA(kA, 6), "CH-9");
  EXPECT_EQ(b(11), "-3000") << "typed as a positive amount, shown as a deduction";
  EXPECT_EQ(pages().VR(kB, 0), "47000");
  EXPECT_EQ(b(15), "47000") << "no allocation: the whole profit";

  // With B.VD5 on, the run replaces the typed deduction, here with nothing, so the profit is 50000
  // again and 40 % of it is 20000.
  pages().VD(kB, 5) = QStringLiteral("1");
  b(24) = QStringLiteral("500");
  b(25) = QStringLiteral("1000");
  records.insert(QStringLiteral("E200"), sparseRecord({{27, "40"}}));
  canton::be::KalkVJOn(pages(), in);
  EXPECT_EQ(pages().VR(kB, 4), "-500");
  EXPECT_EQ(b(11), "");
  EXPECT_EQ(b(15), "20000");
  // -4000 and 1000 make the -3000 of B.VN13, which lowers B.VR1 to 47000. The -500 in B.VR4 is not
  // part of it.
  b(28) = QStringLiteral("-4000");
  b(29) = QStringLiteral("1000");
  canton::be::KalkVJOn(pages(), in);
  EXPECT_EQ(b(13), "-3000");
  EXPECT_EQ(pages().VR(kB, 1), "47000");

  // The capital rate held between 1 and 6.
  struct Case {
    const char* name;
    const char* capital;  // C.VN0, so C.VR0
    const char* profit;   // B.VN0, so B.VR1 and C.VN16
    const char* rate;     // C.VN19
    const char* vn20;
  };
  // The rate is the profit plus the 1000 of C.VN14, over the capital: 2250 + 1000 over 100000 is
  // 3.25 %. C.VN20 is the 1000 divided by that rate, so 6 % gives 16666.6667. Without capital
  // there is nothing to divide by and the lower limit of 1 applies.
  const Case cases[] = {
      {"10 % held at 6", "100000", "9000", "6", "16666.6667"},
      {"0.5 % held at 1", "100000", "-500", "1", "100000"},
      {"3.25 %", "100000", "2250", "3.25", "30769.2308"},
      {"no capital", "", "-1000", "1", "100000"},
  };
  // Emptying these fields keeps the earlier adjustments out, so that B.VR1 equals the B.VN0 of
  // each case.
  b(13).clear();
  for (int i = 24; i <= 29; ++i) b(i).clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().VN(kC, 0) = QLatin1String(c.capital);
    b(0) = QLatin1String(c.profit);
    b(11).clear();
    pages().VN(kC, 14) = QStringLiteral("1000");
    canton::be::KalkVJOn(pages(), in);
    EXPECT_EQ(pages().VN(kC, 17), "1000");
    EXPECT_EQ(pages().VN(kC, 19), QLatin1String(c.rate));
    EXPECT_EQ(pages().VN(kC, 20), QLatin1String(c.vn20));
    EXPECT_EQ(pages().VN(kC, 7), QLatin1String(c.vn20));
  }
  pages().VN(kC, 14).clear();
  canton::be::KalkVJOn(pages(), in);
  for (int i = 16; i <= 20; ++i) EXPECT_EQ(pages().VN(kC, i), "") << "C.VN" << i;
}

// An amount beyond the range names its field and leaves the sheet as it was.
TEST_F(BeSheets, AnAmountBeyondTheRangeLeavesTheSheet) {
  open("E20", "E2");
  n(0) = QStringLiteral("100");
  // Twenty digits cannot be held as an amount. The error must name group, sheet, page and the
  // field number in three digits.
  n(7) = QStringLiteral("99999999999999999999");
  try {
    canton::be::KalkE2On(pages(), in, QStringLiteral("Beiblatt"));
    FAIL() << "no error";
  } catch (const core::Error& e) {
    EXPECT_EQ(e.number(), 6);
    EXPECT_TRUE(e.description().contains(QStringLiteral("E20E2AVN007"))) << e.description().toStdString();
  }
  // A normal run writes "BE" into A.VA5 of this sheet, so both fields still being empty shows that
  // the error came before these results were stored.
  EXPECT_EQ(r(0), "");
  EXPECT_EQ(pages().VA(kA, 5), "");
}

}  // namespace
