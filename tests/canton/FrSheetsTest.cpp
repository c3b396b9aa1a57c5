// The Fribourg form routines besides the companies' main return, on fixture arrays with inputs of
// the test: the sheets' shared head, the further properties' numbering, participations,
// depreciation, the associations' return and the intercantonal allocation over stored sheets;
// then the dispatcher through the layer on an open page.
#include "canton/fr/FrSheets.h"

#include "core/CantonServices.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/FribourgFixture.h"
#include "tests/canton/Recorders.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::handOverRecord;

class FrSheets : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Sarinemont");
    addressLine = QStringLiteral("Ligne %1");
  }
  // The sheet of the group with every one of its flags on, as a new sheet reads.
  void open(const char* group, const char* formCode, int lastFlag = 10) {
    SheetInputsFixture::open(group, formCode);
    switchOn({{kA, lastFlag}, {kB, lastFlag}, {kC, lastFlag}, {kD, lastFlag}});
  }
};

// The tax period follows the business year's start; the property return's head starts at A047.
TEST_F(FrSheets, TheHeadNamesTheClientAndTheTaxPeriod) {
  master = {{"RegisterNr", "CH-217"}, {"NameSt", "Sarinemont SA"}, {"VornameSt", "Mécanique"}};
  const struct {
    const char* begin;
    const char* period;
  } cases[] = {{"01.07.2013", "2013/14"}, {"01.01.2014", "2014"}, {"", "2013/14"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.begin);
    master.insert(QStringLiteral("BeginnGJahr"), QLatin1String(c.begin));
    open("ZEA", "ZE");
    canton::fr::KalkFormZEOn(pages(), in);
    EXPECT_EQ((QStringList{a(0), a(1), a(2), a(3), a(4)}),
              (QStringList{"Sarinemont", "CH-217", "Sarinemont SA", "Mécanique", QLatin1String(c.period)}));
    open("HJA", "HJ");
    canton::fr::KalkFormHJOn(pages(), in);
    EXPECT_EQ(a(47), QStringLiteral("Sarinemont"));
    EXPECT_EQ(a(51), QLatin1String(c.period));
  }
}

// Each sheet numbers its eight rows on from the sheets before it; the rows compute while linked.
TEST_F(FrSheets, FurtherPropertiesNumberTheirRowsBySheet) {
  const struct {
    const char* group;
    int first;
  } cases[] = {{"G00", 6}, {"G02", 22}, {"H03", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    pages().clear();
    open(c.group, "GX");
    n(12) = QStringLiteral("100000");
    n(13) = QStringLiteral("30000");
    n(14) = QStringLiteral("9999.5");
    n(138) = QStringLiteral("5000");
    canton::fr::KalkFormGXOn(pages(), in);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(a(96 + i), QString::number(c.first + i)) << i;
    EXPECT_EQ(n(15), QStringLiteral("60000"));
    EXPECT_EQ(n(141), QStringLiteral("5000"));
  }
  pages().clear();
  open("G00", "GX");
  pages().VD(kA, 1) = QStringLiteral("0");
  n(12) = QStringLiteral("100000");
  n(15) = QStringLiteral("42");
  canton::fr::KalkFormGXOn(pages(), in);
  EXPECT_EQ(n(15), QStringLiteral("42"));
}

// Page A: the share of each participation as the plain quotient and its quota of the assets cut
// to six characters; page B: the yield less 5 % and the cost share, what remains or what is
// missing, the totals and the reduction percentage of the main return's profit.
TEST_F(FrSheets, ParticipationsTheirSharesQuotasAndYields) {
  open("ABA", "AB", 98);
  const struct {
    const char* capital;
    const char* held;
    const char* share;
  } shares[] = {{"600", "150", "25"}, {"3", "1", "33.3333333333333"}, {"", "500", ""}, {"800", "100", "12.5"}};
  for (int r = 0; r < 4; ++r) {
    n(7 * r + 1) = QLatin1String(shares[r].capital);
    n(7 * r + 2) = QLatin1String(shares[r].held);
  }
  n(5) = QStringLiteral("1000");
  n(12) = QStringLiteral("50");
  n(19) = QStringLiteral("960");
  n(98) = QStringLiteral("1000");
  n(99) = QStringLiteral("10000");
  pages().VN(kB, 0) = QStringLiteral("10000");
  pages().VN(kB, 7) = QStringLiteral("20000");
  pages().VN(kB, 8) = QStringLiteral("4000");
  main().VN(kC, 37) = QStringLiteral("400000");
  canton::fr::KalkFormABOn(pages(), in, main().VN(kC, 37));
  for (int r = 0; r < 4; ++r) EXPECT_EQ(n(7 * r + 3), QLatin1String(shares[r].share)) << r;
  EXPECT_EQ(n(6), QStringLiteral("100.00"));
  EXPECT_EQ(n(13), QStringLiteral(" 5.000"));
  EXPECT_EQ(n(20), QStringLiteral("96.000"));
  EXPECT_EQ(n(27), QString());
  // Row 0: a yield of 10'000, 5 % of it and a cost share of 10'000: 500 missing. Row 1: 16'000
  // less 800 and 500 remain. Row 2: 9'600 of cost share and no yield.
  const core::ValueArray& b = pages().VN;
  EXPECT_EQ((QStringList{b(kB, 2), b(kB, 3), b(kB, 4), b(kB, 5), b(kB, 6)}),
            (QStringList{"10000", "500", "10000", "", "500"}));
  EXPECT_EQ((QStringList{b(kB, 9), b(kB, 10), b(kB, 11), b(kB, 12), b(kB, 13)}),
            (QStringList{"16000", "800", "500", "14700", ""}));
  EXPECT_EQ((QStringList{b(kB, 16), b(kB, 17), b(kB, 18), b(kB, 19), b(kB, 20)}), (QStringList{"", "", "9600", "", "9600"}));
  EXPECT_EQ(pages().VN(kB, 98), QStringLiteral("400000"));
  EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("14700"));
  EXPECT_EQ(pages().VR(kB, 1), QStringLiteral("10100"));
  EXPECT_EQ(pages().VR(kB, 2), QStringLiteral("14700"));
  EXPECT_EQ(pages().VR(kB, 3), QStringLiteral("3.675"));
}

// A yield of 10'000 with its 500 and a cost share of 9'600: 100 missing, nothing remains.
TEST_F(FrSheets, AYieldBelowItsDeductionsLeavesOnlyWhatIsMissing) {
  open("ABA", "AB", 98);
  n(5) = QStringLiteral("960");
  n(98) = QStringLiteral("1000");
  n(99) = QStringLiteral("10000");
  pages().VN(kB, 0) = QStringLiteral("10000");
  pages().VD(kB, 98) = QStringLiteral("0");
  canton::fr::KalkFormABOn(pages(), in, QString());
  EXPECT_EQ(pages().VN(kB, 5), QString());
  EXPECT_EQ(pages().VN(kB, 6), QStringLiteral("100"));
  EXPECT_EQ(pages().VR(kB, 3), QString()) << "no profit to relate the yield to";
}

// The rate of a row may be a fraction or a whole number with one.
TEST_F(FrSheets, DepreciationAppliesItsRatesAndCarriesTheReserves) {
  const struct {
    const char* rate;
    const char* depreciation;
  } cases[] = {{"1/3", "10000"}, {"12 1/2", "3750"}, {"10", "3000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    pages().clear();
    open("AA0", "AA");
    n(0) = QStringLiteral("24000");
    n(1) = QStringLiteral("4000");
    n(2) = QStringLiteral("6000");
    n(3) = QStringLiteral("4000");
    n(4) = QStringLiteral("1000");
    a(6) = QLatin1String(c.rate);
    n(51) = QStringLiteral("1000.75");
    n(78) = QStringLiteral("300.5");
    n(87) = QStringLiteral("50");
    canton::fr::KalkFormAAOn(pages(), in);
    EXPECT_EQ(r(0), QStringLiteral("30000"));
    EXPECT_EQ(r(1), QStringLiteral("25000"));
    EXPECT_EQ(n(5), QLatin1String(c.depreciation));
    EXPECT_EQ(r(2), core::FNDiff(QStringLiteral("5000"), QLatin1String(c.depreciation)));
    EXPECT_EQ(n(69), QStringLiteral("750"));
  }
}

class FrAssociationReturn : public FrSheets {
 protected:
  void SetUp() override {
    FrSheets::SetUp();
    open("VEA", "VE", 38);
  }
  QString& c(int i) { return pages().VN(kC, i); }
};

// Row 18's link keeps its deduction at or above zero in both columns, after the first column's
// copy; the losses carried forward form a running total at or below zero.
TEST_F(FrAssociationReturn, TheDeductionTheLossesAndTheTotals) {
  c(0) = QStringLiteral("50000");
  c(10) = QStringLiteral("20000");
  c(16) = QStringLiteral("3000");
  c(17) = QStringLiteral("5000");
  c(18) = QStringLiteral("700");
  c(19) = QStringLiteral("4000");
  c(20) = QStringLiteral("-10000");
  pages().VN(kB, 2) = QStringLiteral("1200");
  pages().VN(kB, 53) = QStringLiteral("300");
  pages().VN(kD, 0) = QStringLiteral("90000");
  pages().VN(kD, 16) = QStringLiteral("10000");
  pages().VN(kD, 21) = QStringLiteral("5000");
  pages().VA(kD, 7) = QStringLiteral("Broyeval");
  EXPECT_EQ(canton::fr::KalkFormVEOn(pages(), in), QStringLiteral("Broyeval"));
  EXPECT_EQ(c(18), QString());
  EXPECT_EQ(c(52), QString()) << "copied first, then its own difference";
  EXPECT_EQ(c(3), QStringLiteral("1500"));
  EXPECT_EQ(pages().VR(kC, 2), QStringLiteral("-10000"));
  EXPECT_EQ(pages().VR(kC, 0), QStringLiteral("31500"));
  EXPECT_EQ(pages().VR(kC, 4), QStringLiteral("21500"));
  EXPECT_EQ(pages().VR(kC, 5), QStringLiteral("21500"));
  EXPECT_EQ(pages().VR(kD, 0), QStringLiteral("90000"));
  EXPECT_EQ(pages().VR(kD, 4), QStringLiteral("80000"));
  EXPECT_EQ(pages().VR(kD, 6), QStringLiteral("75000"));
  // No allocation sheet stored: no share.
  EXPECT_EQ(c(69), QString());
  EXPECT_EQ(c(68), QString());
}

TEST_F(FrAssociationReturn, TheFribourgShareAndTheContact) {
  master = {{"VerName", " "}, {"VerVorname", "Claire"}, {"Zustandig", "Anne Rossier"}, {"TelPrivat", "026 555 49 49"}};
  c(0) = QStringLiteral("40000");
  records = {{"IJA0", handOverRecord({"60.000", "12000"})}, {"I010", handOverRecord({"", "3000"})}};
  canton::fr::KalkFormVEOn(pages(), in);
  EXPECT_EQ(c(69), QStringLiteral("15000"));
  EXPECT_EQ(c(68), QStringLiteral("37.500"));
  EXPECT_EQ(pages().VA(kA, 14), QStringLiteral("Anne Rossier"));
  EXPECT_EQ(pages().VA(kA, 15), QStringLiteral("026 555 49 49"));
}

class FrAllocation : public FrSheets {
 protected:
  void SetUp() override {
    FrSheets::SetUp();
    open("IJA", "IJ");
  }
};

TEST_F(FrAllocation, ASingleSheetSharesByItsKeysAndTheLeadingColumnTakesTheProfit) {
  in.kapital = true;
  main().VN(kC, 36) = QStringLiteral("200000");
  n(0) = QStringLiteral("300");
  n(24) = QStringLiteral("100");
  n(120) = QStringLiteral("1000");
  a(18) = QStringLiteral("Siège");
  // The deductions typed, not computed.
  pages().VD(kA, 8) = QStringLiteral("0");
  n(40) = QStringLiteral("50000");
  canton::fr::KalkFormIJOn(pages(), in);
  EXPECT_EQ(r(1), QStringLiteral("75.000"));
  EXPECT_EQ(r(8), QStringLiteral("25.000"));
  EXPECT_EQ(n(14), QStringLiteral("750"));
  EXPECT_EQ(n(38), QStringLiteral("250"));
  EXPECT_EQ(a(16), QStringLiteral("20"));
  // Column 1 leads: the main return's profit less the deductions, 20 % of it kept.
  EXPECT_EQ(n(17), QString());
  EXPECT_EQ((QStringList{n(41), n(42), n(43), n(44), n(45)}), (QStringList{"200000", "50000", "150000", "30000", "120000"}));
  // The first key's values are copied into the second key, which distributes the remainders.
  EXPECT_EQ(r(6), QStringLiteral("75.000"));
  EXPECT_EQ(n(22), QStringLiteral("90000"));
  EXPECT_EQ(n(46), QStringLiteral("30000"));
  EXPECT_EQ(n(47), QStringLiteral("110000"));
}

TEST_F(FrAllocation, WithoutALeadingColumnTheProfitRowsAreEmpty) {
  for (const int i : {17, 18, 19, 20, 21, 41}) n(i) = QStringLiteral("5");
  r(6) = QStringLiteral("40");
  r(13) = QStringLiteral("60");
  canton::fr::KalkFormIJOn(pages(), in);
  for (const int i : {17, 18, 19, 20, 21, 41}) EXPECT_EQ(n(i), QString()) << i;
  EXPECT_EQ(r(6), QStringLiteral("40"));
  EXPECT_EQ(r(13), QStringLiteral("60"));
}

// A later sheet repeats the first sheet's amount and rate, and its key totals take the other
// sheets' records as last saved; an association's leading column takes its return's profit.
TEST_F(FrAllocation, ALaterSheetTakesTheFirstSheetsValuesAndTheStoredTotals) {
  open("I01", "IJ");
  records = {{"IJA0", handOverRecord({"", "", "2000", "25", "300", "", "", "", "", "1000"})},
             {"VEA0", handOverRecord({"", "", "", "", "60000"})}};
  n(0) = QStringLiteral("100");
  n(120) = QStringLiteral("999");
  a(16) = QStringLiteral("50");
  a(17) = QStringLiteral("x");
  pages().VD(kA, 8) = QStringLiteral("0");
  canton::fr::KalkFormIJOn(pages(), in);
  EXPECT_EQ(n(120), QStringLiteral("2000"));
  EXPECT_EQ(a(16), QStringLiteral("25"));
  EXPECT_EQ(r(1), QStringLiteral("25.000"));
  EXPECT_EQ(n(14), QStringLiteral("500"));
  EXPECT_EQ((QStringList{n(17), n(18), n(19), n(20), n(21)}), (QStringList{"60000", "1000", "59000", "14750", "44250"}));
}

// The distribution takes the first of the second, third and fourth keys with percentages, each
// rounded to whole units for that test: second-key shares below 0.5 count as none.
TEST_F(FrAllocation, TheDistributionKeyIsTheFirstKeyWithWholePercentages) {
  n(4) = QStringLiteral("1");
  n(28) = QStringLiteral("999");
  n(7) = QStringLiteral("30");
  n(31) = QStringLiteral("70");
  canton::fr::KalkFormIJOn(pages(), in);
  EXPECT_EQ(r(3), QStringLiteral("0.100"));
  EXPECT_EQ(r(6), QStringLiteral("0.100")) << "99.9 rounds to 100, so the second key counts";
  pages().clear();
  open("IJA", "IJ");
  records = {{"I010", handOverRecord({"", "", "", "", "", "1000"})}};
  n(4) = QStringLiteral("1");
  n(28) = QStringLiteral("1");
  n(7) = QStringLiteral("30");
  n(31) = QStringLiteral("70");
  canton::fr::KalkFormIJOn(pages(), in);
  EXPECT_EQ(r(3), QStringLiteral("0.100"));
  EXPECT_EQ(r(6), QStringLiteral("30.000")) << "each share below 0.5: the third key counts";
  EXPECT_EQ(r(13), QStringLiteral("70.000"));
}

class FrDispatcher : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    services = &canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
    buildCatalogue(canton_testing::kFrCompany);
    services->calls.clear();
    core::valueStore().pages.clear();
  }
  canton_testing::RecordingServices* services = nullptr;
};

TEST_F(FrDispatcher, AnEmptyCodeRunsTheOpenFormsRoutineAndThePageIsRedrawnUnlessTheCallerSaysNo) {
  openSheet("ABA ABA");
  core::ValueArrays& pages = core::valueStore().pages;
  pages.VN(kA, 1) = QStringLiteral("600");
  pages.VN(kA, 2) = QStringLiteral("150");
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(pages.VN(kA, 3), QStringLiteral("25"));
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(1,0)"});

  services->calls.clear();
  noRedraw = true;
  pages.VN(kA, 2) = QStringLiteral("300");
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(pages.VN(kA, 3), QStringLiteral("50"));
  EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(FrDispatcher, TheSupplementarySheetComputesNothingButIsRedrawn) {
  openSheet("G30 G3A");
  core::ValueArrays& pages = core::valueStore().pages;
  pages.VN(kA, 0) = QStringLiteral("12.5");
  const core::ValueArrays before = pages;
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(true, false, noRedraw, QStringLiteral("G3"));
  EXPECT_EQ(pages.VN(kA, 0), before.VN(kA, 0));
  EXPECT_EQ(pages.VA(kA, 0), before.VA(kA, 0));
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(0,1)"});
}

TEST_F(FrDispatcher, AnErrorOfASheetIsShownAndThePageRedrawnAlsoWithoutRedraw) {
  openSheet("AA0 AAA");
  core::ValueArrays& pages = core::valueStore().pages;
  pages.VD(kA, 1) = QStringLiteral("1");
  pages.VN(kA, 0) = QStringLiteral("1000");
  pages.VA(kA, 6) = QStringLiteral("1/0");
  bool noRedraw = true;
  EXPECT_NO_THROW(core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("AA")));
  EXPECT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(services->calls, QStringList{"RefreshOpenPage(1,0)"});
  EXPECT_EQ(pages.VR(kA, 0), QString()) << "nothing of the failed run is kept";
}

}  // namespace
