// The Thurgau sheets headless on their arrays: real estate HJ, establishments SA, administrative
// companies HV, depreciation AA, participations AB with its two profit bases, hidden equity BV
// and the cost proofs ND and NS, each with the cases where a sum, a share or a link decides.
#include "canton/tg/TgSheets.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Runs the sheet calculations on pages held in memory and compares the cells they derive. A test
// opens a sheet, puts values and switches into its cells, calls the calculation routine and reads
// the results back from the same pages. Those pages keep their content between runs of one test,
// so a later run also meets the results of the earlier one unless pages().clear() comes between.
// The master data and the place set before each test supply the address and place lines that the
// sheets are expected to show.
class TgSheets : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  // The base is set up first, so the Thurgau values are laid over whatever it prepares. The place
  // goes both into the inputs and into the run state, so the two agree on Frauenfeld.
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"NameSt", "Thurau AG"}, {"VornameSt", "Feinmechanik"}, {"Adresse1", "Thurstrasse 60"}, {"Strasse", "Thurstrasse 60"},
              {"PLZ", "8500"},         {"Ort", "Frauenfeld"},          {"BeginnGJahr", "01.01.2014"},    {"EndeGJahr", "31.12.2014"}};
    in.place = QStringLiteral("Frauenfeld");
    core::runState().gDefaultPlace = in.place;
  }
};

TEST_F(TgSheets, RealEstateTotalsItsValuesAndKeepsTypedOnesWhileItsSwitchIsOne) {
  open("HJ0", "HJ");
  struct Case {
    const char* name;
    QStringList values;  // A.N000 to N003
    const char* total;   // A.N005
    const char* share;   // A.N004 of 400000 in N006
  };
  const Case cases[] = {
      {"filled values", {"100000", "50000", "", ""}, "150000", "37.50"},
      {"values adding up to zero show 0", {"1000", "-1000", "", ""}, "0", ""},
      {"empty values stay empty", {"", "", "", ""}, "", ""},
  };
  // The cases share one sheet without clearing it. The last one therefore also shows that the "0"
  // left by the case before is emptied again. 150000 of 400000 gives 37.50, while a total of 0
  // gives no share.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i <= 3; ++i) n(kA, i) = c.values[i];
    n(kA, 6) = QStringLiteral("400000");
    canton::tg::KalkFormHJOn(pages(), in);
    EXPECT_EQ(n(kA, 5), QLatin1String(c.total));
    EXPECT_EQ(n(kA, 4), QLatin1String(c.share));
  }
  EXPECT_EQ(a(kA, 0), "Adr0");
  EXPECT_EQ(a(kA, 4), "Adr4");
  fill({{"A.D001", "1"}, {"A.N004", "12.5"}, {"A.N005", "typed"}, {"B.N000", "95000"}, {"B.N001", "10000.6"},
        {"B.N004", "5000.5"}, {"B.N016", "1000"}});
  // The four values are still empty from the last case, and with those a run without the switch
  // would empty N004 and N005. With D001 at "1" both typed entries survive, even one that is no
  // number.
  canton::tg::KalkFormHJOn(pages(), in);
  EXPECT_EQ(n(kA, 4), "12.5");
  EXPECT_EQ(n(kA, 5), "typed");
  // Each yield less its costs, the costs rounded but the yield not.
  EXPECT_EQ((QStringList{r(kB, 0), r(kB, 1), r(kB, 4), r(kB, 5)}), (QStringList{"84999", "5000", "89999", "88999"}));
  // The yields above trace as 95000 less 10001 (10000.6 rounded) = 84999, then 84999 + 5000 =
  // 89999, and less 1000 = 88999.
  EXPECT_EQ(a(kB, 1), "Frauenfeld");
}

TEST_F(TgSheets, EstablishmentsAndAdministrativeCompaniesComputeTheirSharesOnlyWithADivisor) {
  open("SAA", "SA");
  fill({{"A.N000", "300000"}, {"A.N003", "100000"}, {"A.N008", "200000"}, {"A.N010", "50000"}, {"A.N019", "10"}});
  canton::tg::KalkFormSAOn(pages(), in);
  // The address line joins four parts and leaves out Adr2.
  EXPECT_EQ(a(kA, 0), "Adr0 Adr1 Adr3 Adr4");
  // 100000 of 300000 is 33.33 and 50000 of 200000 is 25.00. N023 stays empty although N019 holds
  // 10, since its divisor is not filled in.
  EXPECT_EQ((QStringList{r(kA, 0), r(kA, 1), n(kA, 6), n(kA, 14), n(kA, 23)}), (QStringList{"300000", "100000", "33.33", "25.00", ""}));
  EXPECT_EQ(a(kA, 10), "Frauenfeld");

  pages().clear();
  open("HVA", "HV");
  fill({{"C.N000", "500000"}, {"C.N001", "typed, emptied"}, {"C.N003", "100000"}, {"C.N006", "20000"}, {"C.N024", "30000"},
        {"C.N048", "12.5"}, {"C.N050", "10"}});
  canton::tg::KalkFormHVOn(pages(), in);
  // N001 is a cell the run empties, whatever was typed there.
  EXPECT_EQ(n(kC, 1), "");
  // The chain runs 500000 - 100000 = 400000, + 20000 = 420000, - 30000 = 390000.
  EXPECT_EQ((QStringList{r(kC, 2), r(kC, 9), r(kC, 18), r(kC, 20), r(kC, 21)}),
            (QStringList{"400000", "420000", "390000", "420000", "390000"}));
  // Both amounts are taken from the 390000 in R018: 12.5 % is 48750 here, and 10 % is the 39000 in
  // R028.
  EXPECT_EQ(n(kC, 49), "48750");
  EXPECT_EQ(r(kC, 28), "39000");
  // With R018 zero both stay empty, whatever the rates.
  n(kC, 0) = QStringLiteral("110000");
  n(kC, 6) = QStringLiteral("20000");
  // 110000 - 100000 + 20000 - 30000 is exactly 0, which this sheet shows as an empty cell, unlike
  // the real-estate total.
  canton::tg::KalkFormHVOn(pages(), in);
  EXPECT_EQ(r(kC, 18), "");
  EXPECT_EQ(n(kC, 49), "");
  EXPECT_EQ(r(kC, 28), "");
}

TEST_F(TgSheets, DepreciationShowsARateOnlyForABookValueAboveZero) {
  open("AA0", "AA");
  struct Case {
    const char* name;
    QStringList row;   // N000 to N005 of row 0
    const char* extra; // N072
    QStringList results;  // R000 to R003
  };
  // In the first row 420000 - 380000 = 40000, and with the 100000 added 140000. Less 35000 and the
  // extra 5000 that leaves 100000, and the 40000 written off are 28.6 % of 140000. In the second
  // row the book value is 0, so the rate would divide by zero, yet the 5000 is still deducted.
  const Case cases[] = {
      {"a rate of the written-off part", {"", "420000", "380000", "100000", "", "35000"}, "5000", {"40000", "140000", "100000", "28.6"}},
      {"a book value of zero shows no rate", {"", "100000", "100000", "", "", "5000"}, "", {"", "", "-5000", ""}},
      {"a negative book value shows no rate", {"", "100000", "150000", "", "", "", }, "", {"-50000", "-50000", "-50000", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i <= 5; ++i) n(kA, i) = c.row[i];
    n(kA, 72) = QLatin1String(c.extra);
    canton::tg::KalkFormAAOn(pages(), in);
    EXPECT_EQ((QStringList{r(kA, 0), r(kA, 1), r(kA, 2), r(kA, 3)}), c.results);
  }
  EXPECT_EQ(a(kA, 0), "Thurau AG Thurstrasse 60 8500 Frauenfeld");
  n(kB, 6) = QStringLiteral("40000");
  n(kB, 7) = QStringLiteral("15000");
  canton::tg::KalkFormAAOn(pages(), in);
  EXPECT_EQ(r(kB, 1), "25000");
  EXPECT_EQ(a(kB, 19), "Frauenfeld");
}

TEST_F(TgSheets, ParticipationsTakeTheirProfitBaseAndCapTheDeductionAtAHundred) {
  open("ABA", "AB");
  // The inputs are typed anew for each case because clearing the pages also removes the three
  // links.
  auto typeInputs = [this] {
    fill({{"B.N000", "300000"}, {"B.N009", "180000"}, {"B.N036", "240000"}, {"B.N045", "1000000"}, {"B.N046", "50000"},
          {"C.N000", "36000"}});
    for (const int link : {0, 1, 2}) d(kC, link) = QStringLiteral("1");
  };
  struct Case {
    const char* name;
    bool outOfCanton;
    const char* mainProfit;
    const char* gaItem;
    const char* base;
    const char* deduction;
  };
  // The net income is 22200 in each case, so only the base moves the result: 22200 of 400000 is
  // 5.550, of 200000 11.100, and of 20000 it would be 111, hence the cap. The item 999 in the
  // first case must be ignored, as must the main profit of 400000 in the last.
  const Case cases[] = {
      {"the main return's profit", false, "400000", "999", "400000", "5.550"},
      {"an income above the base: 100", false, "20000", "", "20000", "100.000"},
      {"a base of zero: none", false, "", "", "", ""},
      {"a negative base: none", false, "-5000", "", "-5000", ""},
      {"seated outside: the out-of-canton return's record", true, "400000", "200000", "200000", "11.100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    typeInputs();
    items = {{"GAS/1/1", QLatin1String(c.gaItem)}};
    canton::tg::KalkFormABOn(pages(), in, c.outOfCanton, QLatin1String(c.mainProfit));
    EXPECT_EQ(n(kC, 45), QLatin1String(c.base));
    EXPECT_EQ(r(kC, 20), QLatin1String(c.deduction));
  }
  // One rounding of the exact quotient: 61'234 of 400'001 is 15.30846 %, so 15.308 (by way of
  // 15.3085 it would be 15.309).
  pages().clear();
  n(kC, 0) = QStringLiteral("61234");
  d(kC, 0) = QStringLiteral("1");
  // Only link 0 is set, so no 5 % is taken off and the whole 61234 reaches R019.
  canton::tg::KalkFormABOn(pages(), in, false, QStringLiteral("400001"));
  EXPECT_EQ(r(kC, 19), "61234");
  EXPECT_EQ(r(kC, 20), "15.308");
  pages().clear();
  typeInputs();
  canton::tg::KalkFormABOn(pages(), in, false, QStringLiteral("400000"));
  // The share in per cent unrounded, the quota of the capital, the 5 % and the net income.
  EXPECT_EQ(n(kB, 18), "60");
  // 180000 of 300000 is 60, and 240000 of 1000000 is 24.000.
  EXPECT_EQ(a(kB, 18), "24.000");
  // 36000 less 12000 and less 1800, which is 5 % of 36000, leaves 22200.
  EXPECT_EQ((QStringList{n(kC, 18), n(kC, 27), r(kC, 0), r(kC, 19)}), (QStringList{"12000", "1800", "22200", "22200"}));
  EXPECT_EQ((QStringList{a(kA, 0), a(kA, 1), a(kA, 2)}), (QStringList{"Thurau AG Thurstrasse 60 8500 Frauenfeld", "01.01.2014", "31.12.2014"}));
  // A net loss goes to the second group.
  n(kC, 0) = QStringLiteral("1000");
  canton::tg::KalkFormABOn(pages(), in, false, QStringLiteral("400000"));
  EXPECT_EQ(r(kC, 0), "");
  // 1000 - 12000 - 50 is -11050. The loss is shown without its sign, and the cell for a gain is
  // emptied.
  EXPECT_EQ(r(kC, 9), "11050");
  // A record item that is no number is an error and the sheet stays as it was.
  const QString before = n(kC, 45);
  items = {{"GAS/1/1", QStringLiteral("n/a")}};
  EXPECT_THROW(canton::tg::KalkFormABOn(pages(), in, true, QString()), core::Error);
  EXPECT_EQ(n(kC, 45), before);
}

TEST_F(TgSheets, HiddenEquityAdmitsEachAssetAtItsRateWhileTheSharedSwitchHolds) {
  open("BVA", "BV");
  for (const int link : {0, 1, 2, 3, 4}) d(kA, link) = QStringLiteral("1");
  struct Case {
    int row;
    const char* value;
    const char* admitted;
  };
  // Row r keeps its value in N(2r) and the admitted amount in N(2r+1). The rates seen here are
  // 100, 85, 60 and 70 %; row 15 admits nothing, so its cell is empty rather than 0.
  const Case cases[] = {{0, "12345", "12345"}, {1, "1000", "850"}, {7, "1000", "600"}, {15, "5000", ""}, {16, "1000", "700"}};
  for (const Case& c : cases) {
    n(kA, 2 * c.row) = QLatin1String(c.value);
    n(kA, 2 * c.row + 1) = QStringLiteral("typed");
  }
  canton::tg::KalkFormBVOn(pages(), in);
  for (const Case& c : cases) EXPECT_EQ(n(kA, 2 * c.row + 1), QLatin1String(c.admitted)) << "row " << c.row;
  EXPECT_EQ(a(kA, 0), "31.12.2014");
  // The values add up to 20345, row 15 included, while the admitted amounts 12345 + 850 + 600 +
  // 700 give 14495.
  EXPECT_EQ(r(kA, 0), "20345");
  EXPECT_EQ(n(kA, 34), "14495");

  // Rounded down to hundreds and ten thousands, below zero too.
  fill({{"A.N035", "10000"}, {"A.N036", "50000"}, {"A.N040", "-150"}, {"A.N046", "0"}});
  canton::tg::KalkFormBVOn(pages(), in);
  // 10000 in N035 lies below the admitted 14495, so there is no excess in N037 and the 50000
  // passes undiminished to N043.
  EXPECT_EQ((QStringList{n(kA, 37), n(kA, 39), n(kA, 43), n(kA, 44)}), (QStringList{"", "50000", "50000", ""}));
  EXPECT_EQ(n(kA, 47), "-200") << "-150 rounded down";
  EXPECT_EQ(n(kA, 48), "");
  n(kA, 35) = QStringLiteral("60173");
  canton::tg::KalkFormBVOn(pages(), in);
  // Now 60173 - 14495 = 45678 is the excess, and 50000 - 45678 = 4322 remains.
  EXPECT_EQ((QStringList{n(kA, 37), n(kA, 43)}), (QStringList{"45678", "4322"}));
  EXPECT_EQ(n(kA, 48), "40000") << "45678 rounded down";

  // The user typed over one admissible amount: none of the seventeen is computed again.
  fill({{"A.D001", "0"}, {"A.N015", "1"}, {"A.N014", "2000"}, {"A.N031", "77"}});
  canton::tg::KalkFormBVOn(pages(), in);
  // With the switch on, row 7 would turn 2000 into 1200 and row 15 would empty its 77.
  EXPECT_EQ(n(kA, 15), "1");
  EXPECT_EQ(n(kA, 31), "77");
}

TEST_F(TgSheets, TheCostProofsOfBothTaxesShareOneRoutine) {
  for (const char* code : {"ND", "NS"}) {
    SCOPED_TRACE(code);
    pages().clear();
    // The joined code is a temporary that lives until the end of this statement, so its pointer is
    // valid only during the call.
    open((QByteArray(code) + "0").constData(), code);
    fill({{"A.D000", " 1 "}, {"A.D001", "1"}, {"A.D002", "1"}, {"A.N010", "100000"}, {"A.N015", "5000"}, {"A.N050", "1000"},
          {"A.N055", "2000"}, {"A.N070", "500"}, {"A.N080", "90000"}, {"A.N079", "typed"}});
    canton::tg::KalkFormNDOn(pages(), in);
    EXPECT_EQ((QStringList{a(kA, 0), a(kA, 1), a(kA, 7)}), (QStringList{"Thurau AG Feinmechanik", "Thurstrasse 60 8500 Frauenfeld", "Frauenfeld"}));
    // 103500 less the 90000 in N080 is 13500. N079 loses its typed text, and N089 stays empty.
    EXPECT_EQ((QStringList{n(kA, 75), n(kA, 85), n(kA, 79), n(kA, 89)}), (QStringList{"103500", "13500", "", ""}));
  }
  d(kA, 1).clear();
  n(kA, 75) = QStringLiteral("kept");
  // Without D001 the sum is left alone, so even a text in N075 outlasts the run.
  canton::tg::KalkFormNDOn(pages(), in);
  EXPECT_EQ(n(kA, 75), "kept");
}

}  // namespace
