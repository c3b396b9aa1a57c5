// The securities lists WJ and WK, the lists of debts SJ and SK and the association return VJ.
#include "tests/federal/FormCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FormCalcTest;
using federal_testing::pageArrays;

// Page indexes. The securities and debt lists use the first two pages here, the association return
// all four.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Starts each test on the first securities sheet, WJ0, with one taxpayer's data; the association
// tests below build on the same data.
class SecuritiesLists : public FormCalcTest {
 protected:
  void SetUp() override {
    FormCalcTest::SetUp();
    sheet("WJ", "WJ0");
    context.address = {"Monsieur", "Jean Dupont", "Rue Neuve 2", "", "1003 Lausanne"};
    context.gmdName = QStringLiteral("Lausanne");
    // The name and first name here differ from the address line, so a result shows which source
    // was used. The two business-year dates are for the association return.
    context.columns = {{"RegisterNr", "R-5"}, {"NameSt", "Dupont & Fils"}, {"VornameSt", "Jean"}, {"Ort", "Lausanne"},
                       {"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"}};
  }
  // The hand-over records of a further sheet with the three totals of its pages.
  void furtherSheet(const char* group, std::array<const char*, 3> pageA, std::array<const char*, 3> pageB) {
    // Starts from empty pages, so the hand-over record holds nothing but the six totals.
    core::ValueArrays values = pageArrays();
    for (int k = 0; k < 3; ++k) {
      values.VR(kA, k) = QLatin1String(pageA.at(static_cast<std::size_t>(k)));
      values.VR(kB, k) = QLatin1String(pageB.at(static_cast<std::size_t>(k)));
    }
    handOver("WJ", group, values);
  }
};

TEST_F(SecuritiesLists, RowsAndTotalsOfAPage) {
  // Each row has four cells. Here the first row has no third value and takes over 100.5, while the
  // second keeps its own 150. Terms are rounded before adding: 101 + 200 = 301 and 101 + 150 =
  // 251.
  N(kA, 0) = QStringLiteral("100.5");
  N(kA, 3) = QStringLiteral("7");
  N(kA, 4) = QStringLiteral("200");
  N(kA, 6) = QStringLiteral("150");
  // Cell 76 begins the twentieth row, 4 × 19. Its 0.4 is still copied to the third value, but it
  // rounds to 0 and leaves the total empty.
  N(kB, 76) = QStringLiteral("0.4");
  N(kB, 79) = QStringLiteral("abc");
  run(federal::CalcFormWJWK);
  EXPECT_EQ(N(kA, 2), "100.5") << "an empty third value takes the first";
  EXPECT_EQ(N(kA, 6), "150");
  EXPECT_EQ(N(kB, 78), "0.4");
  EXPECT_EQ(R(kA, 0), "301");
  EXPECT_EQ(R(kA, 1), "251");
  EXPECT_EQ(R(kA, 2), "7");
  EXPECT_EQ(R(kB, 0), "");
  EXPECT_EQ(R(kB, 2), "") << "a text that is no number counts 0";
  EXPECT_EQ(A(kA, 40), "Lausanne");
  EXPECT_EQ(A(kA, 41), "R-5");
}

TEST_F(SecuritiesLists, FirstSheetCarriesTheFurtherSheetsAndDA2) {
  // The carried sums are added with their cents and then cut off: 100.6 + 50.6 = 151.2 gives 151,
  // not the 152 of rounded terms, and 1000 + 0.7 gives 1000. WJ2 is left out on purpose; a gap in
  // the sheets must not end the sum.
  furtherSheet("WJ1", {"100.6", "10", "1"}, {"1000", "", "3"});
  furtherSheet("WJ3", {"50.6", "20", ""}, {"0.7", "", "4"});
  // The three totals of DA-2 go to cells 83 to 85 of page B, under a switch of their own, and keep
  // their cents.
  core::ValueArrays refund = pageArrays();
  refund.VR(kA, 0) = QStringLiteral("10.7");
  refund.VR(kA, 1) = QStringLiteral("20");
  refund.VR(kA, 2) = QStringLiteral("30");
  handOver("D2", "DA2", refund);
  D(kA, 80) = D(kB, 80) = D(kB, 83) = QStringLiteral("1");
  // The row value becomes 1 in the totals, and the end result is cut off: 1 + 1000 + 10.7 = 1011.7
  // gives 1011. The other two are 1 + 20 = 21 and 7 + 30 = 37.
  N(kB, 0) = QStringLiteral("0.6");
  run(federal::CalcFormWJWK);
  EXPECT_EQ(N(kA, 80), "151") << "the unrounded sum through Trm";
  EXPECT_EQ(N(kA, 81), "30");
  EXPECT_EQ(N(kA, 82), "1");
  EXPECT_EQ(N(kB, 80), "1000");
  EXPECT_EQ(N(kB, 81), "");
  EXPECT_EQ(N(kB, 82), "7");
  EXPECT_EQ(N(kB, 83), "10.7");
  EXPECT_EQ(R(kA, 0), "151");
  EXPECT_EQ(R(kB, 0), "1011") << "the row value rounded, the carried ones as they are: 1 + 1000 + 10.7";
  EXPECT_EQ(R(kB, 1), "21") << "0.6 copied to the third value";
  EXPECT_EQ(R(kB, 2), "37");

  // Switches read as numbers: "0" and blank are off, and the values stay.
  D(kA, 80) = QStringLiteral("0");
  D(kB, 83) = QString();
  N(kA, 80) = QStringLiteral("5");
  N(kB, 83) = QStringLiteral("6");
  run(federal::CalcFormWJWK);
  EXPECT_EQ(N(kA, 80), "5");
  EXPECT_EQ(N(kB, 83), "6");
}

TEST_F(SecuritiesLists, FurtherSheetHasNoCarriedTotals) {
  furtherSheet("WK2", {"100", "100", "100"}, {"100", "100", "100"});
  sheet("WK", "WK1");
  D(kA, 80) = D(kB, 80) = D(kB, 83) = QStringLiteral("1");
  // Old carried values on both pages. Cells 83 to 85 are filled on page A as well, to show that
  // clearing stops at 82 there.
  for (int k = 80; k <= 85; ++k) N(kA, k) = N(kB, k) = QStringLiteral("9");
  run(federal::CalcFormWJWK);
  for (int k = 80; k <= 82; ++k) EXPECT_EQ(N(kA, k), "") << k;
  for (int k = 80; k <= 85; ++k) EXPECT_EQ(N(kB, k), "") << k;
  EXPECT_EQ(N(kA, 83), "9") << "page A has no DA-2 values";
  EXPECT_EQ(R(kA, 0), "");
}

TEST_F(SecuritiesLists, AddressBlock) {
  // The last line is blank, so the four filled ones fit into cells 42 to 45 one by one.
  context.address = {"Monsieur", "Jean Dupont", "Rue Neuve 2", "1003 Lausanne", " "};
  run(federal::CalcFormWJWK);
  EXPECT_EQ(A(kA, 42), "Monsieur");
  EXPECT_EQ(A(kA, 43), "Jean Dupont");
  EXPECT_EQ(A(kA, 45), "1003 Lausanne");

  // Five filled lines have to go into four cells, so the form of address and the name share the
  // first.
  context.address = {"Monsieur", "Jean Dupont", "Rue Neuve 2", "Case postale 7", "1003 Lausanne"};
  run(federal::CalcFormWJWK);
  EXPECT_EQ(A(kA, 42), "Monsieur Jean Dupont");
  EXPECT_EQ(A(kA, 43), "Rue Neuve 2");
  EXPECT_EQ(A(kA, 44), "Case postale 7");
  EXPECT_EQ(A(kA, 45), "1003 Lausanne");

  // A partnership in the VD build: its name and place only.
  form = pageArrays();
  // Marks the two cells that the short form of the head must not touch. The pages were renewed
  // just before, so nothing of the longer address is left.
  A(kA, 42) = A(kA, 45) = QStringLiteral("kept");
  context.canton = QStringLiteral("VD");
  context.partnership = true;
  run(federal::CalcFormWJWK);
  EXPECT_EQ(A(kA, 43), "Dupont & Fils Jean");
  EXPECT_EQ(A(kA, 44), "Lausanne");
  EXPECT_EQ(A(kA, 42), "kept");
  EXPECT_EQ(A(kA, 45), "kept");
}

TEST_F(SecuritiesLists, DebtListsTotalFourColumnsPerPage) {
  // Both lists must give the same results from the same cells, so one set of expectations serves
  // the two calculations.
  for (auto calculation : {federal::CalcFormSJ, federal::CalcFormSK}) {
    form = pageArrays();
    sheet("SJ", "SJ0");
    // Cells 0 to 9 and 10 to 19 are two blocks of five rows with two columns each, which makes
    // four totals. The third is 11 + 13 + 15 + 17 + 19 = 75; on page B each is 5 × 100 higher.
    for (int page : {kA, kB})
      for (int i = 0; i < 20; ++i) N(page, i) = QString::number(i + 0.5 + page * 100);
    run(calculation);
    // Each term rounded half up: i + 1 (+ 100 on page B).
    EXPECT_EQ(R(kA, 0), "25");   // 1 + 3 + 5 + 7 + 9
    EXPECT_EQ(R(kA, 1), "30");   // 2 + 4 + … + 10
    EXPECT_EQ(R(kA, 2), "75");
    EXPECT_EQ(R(kA, 3), "80");
    EXPECT_EQ(R(kB, 0), "525");
    EXPECT_EQ(R(kB, 3), "580");
    EXPECT_EQ(A(kA, 1), "Jean Dupont");
    EXPECT_EQ(A(kA, 5), "Lausanne");
    EXPECT_EQ(A(kA, 6), "R-5");
  }
}

// Uses the taxpayer of the securities tests but moves on to sheet VJS. The base must run first,
// since it selects WJ0 itself.
class AssociationReturn : public SecuritiesLists {
 protected:
  void SetUp() override {
    SecuritiesLists::SetUp();
    sheet("VJ", "VJS");
  }
  // Page D's first column, year 0 first.
  void years(std::initializer_list<const char*> values) {
    // The two columns lie side by side, so year r of the first is cell 2 × r. The odd cells belong
    // to the second column and stay empty here.
    int r = 0;
    for (const char* value : values) N(kD, 2 * r++) = QLatin1String(value);
  }
};

TEST_F(AssociationReturn, LossesAreOffsetAgainstLaterProfits) {
  struct Case {
    std::initializer_list<const char*> years;
    const char* losses;
    const char* used;
    const char* open;
  };
  // In the first case 1000 is open; 300 and 500 bring it down to 200, the new loss raises it to
  // 400, and of the 900 just 400 is used. That makes 1200 used and nothing open. In the last case
  // the loss falls in the eighth year, with no later profit to use.
  const Case cases[] = {
      {{"-1000", "300", "500", "-200", "900"}, "-1200", "1200", ""},
      {{"-1000", "300"}, "-1000", "300", "-700"},
      {{"400", "-100", "", "50"}, "-100", "50", "-50"},  // a profit before any loss adds nothing
      {{"", "", "", "", "", "", "", "-80"}, "-80", "", "-80"},
  };
  for (const Case& c : cases) {
    form = pageArrays();
    // Lets the calculation work out the used profits of the first column and write them to cell
    // 16.
    D(kD, 8) = QStringLiteral("1");
    years(c.years);
    run(federal::CalcFormVJ);
    EXPECT_EQ(R(kD, 0), QLatin1String(c.losses)) << *c.years.begin();
    EXPECT_EQ(N(kD, 16), QLatin1String(c.used)) << *c.years.begin();
    EXPECT_EQ(R(kD, 2), QLatin1String(c.open)) << *c.years.begin();
  }
  // The second column on its own; without its switch the used profits stay as typed.
  form = pageArrays();
  N(kD, 1) = QStringLiteral("-500");
  N(kD, 3) = QStringLiteral("200");
  // A typed amount, which the open loss is then based on: -500 + 100 = -400. Worked out from the
  // 200 of the following year it would be -300.
  N(kD, 17) = QStringLiteral("100");
  run(federal::CalcFormVJ);
  EXPECT_EQ(R(kD, 1), "-500");
  EXPECT_EQ(N(kD, 17), "100");
  EXPECT_EQ(R(kD, 3), "-400");
  EXPECT_EQ(R(kD, 0), "");
}

TEST_F(AssociationReturn, IncomeAndCapitalPages) {
  // The loss is entered in the second column alone. Through this switch it also reaches the first,
  // and both columns carry an open loss of 300 on to page B.
  D(kD, 0) = QStringLiteral("1");  // year 0 takes the second column
  N(kD, 1) = QStringLiteral("-300");
  D(kB, 1) = D(kB, 2) = D(kB, 3) = QStringLiteral("1");
  // These switches let cells 0 and 44 take over the values of cells 1 and 45, so income and the
  // allowance are entered once for two columns.
  D(kB, 100) = D(kB, 144) = QStringLiteral("1");
  N(kB, 1) = QStringLiteral("5000");  // copied to N(1,0)
  N(kB, 2) = QStringLiteral("200");
  // The first column runs 5000 + 200 = 5200, less 1000 and less 400 - 100 = 300, which leaves
  // 3900. With the loss of 300 that is 3600. The second has neither the 200 nor the deductions:
  // 5000 - 300 = 4700.
  N(kB, 14) = QStringLiteral("1000");
  N(kB, 34) = QStringLiteral("400");
  N(kB, 45) = QStringLiteral("100");  // copied to N(1,44)
  // Capital for the first total is 9000 - 2000 = 7000. The second total keeps its 800, and 300
  // less gives the 500 after it.
  N(kC, 0) = QStringLiteral("9000");
  N(kC, 26) = QStringLiteral("2000");
  N(kC, 1) = QStringLiteral("800");
  N(kC, 44) = QStringLiteral("300");
  A(kD, 17) = QStringLiteral("Morges");
  run(federal::CalcFormVJ);
  EXPECT_EQ(N(kD, 0), "-300");
  EXPECT_EQ(R(kD, 2), "-300");
  EXPECT_EQ(N(kB, 0), "5000");
  EXPECT_EQ(N(kB, 44), "100");
  EXPECT_EQ(R(kB, 0), "5200");
  EXPECT_EQ(R(kB, 1), "5000");
  EXPECT_EQ(R(kB, 2), "1000");
  EXPECT_EQ(R(kB, 4), "400");
  EXPECT_EQ(R(kB, 6), "300");
  // The second column has no amount to set against the 100, so the difference stops at 0 and shows
  // as empty.
  EXPECT_EQ(R(kB, 7), "") << "never below 0";
  EXPECT_EQ(R(kB, 8), "3900");
  EXPECT_EQ(N(kB, 40), "-300");
  EXPECT_EQ(N(kB, 42), "3600");
  EXPECT_EQ(N(kB, 43), "4700") << "with the second column's open loss";
  EXPECT_EQ(N(kB, 46), "3600");
  EXPECT_EQ(N(kB, 47), "4700");
  EXPECT_EQ(R(kC, 4), "7000");
  EXPECT_EQ(R(kC, 5), "800");
  EXPECT_EQ(R(kC, 6), "500");
  EXPECT_EQ(A(kA, 0), "Lausanne");
  EXPECT_EQ(A(kA, 1), "R-5");
  EXPECT_EQ(A(kA, 3), "Jean Dupont");
  EXPECT_EQ(A(kA, 16), "01.01.2015");
  EXPECT_EQ(A(kA, 17), "31.12.2015");

  // The place of signature is the default place of the next form, also of another return.
  EXPECT_EQ(core::runState().gDefaultPlace, "Morges");
  // Fresh pages without a place, so the Morges found in them can only come from the default that
  // the earlier calculation left in the run state.
  core::ValueArrays other = pageArrays();
  federal::CalcRun next{other, mainForm, context, nullptr};
  federal::CalcFormBU(next);
  EXPECT_EQ(other.VA(kA, 10), "Morges");
}

}  // namespace
