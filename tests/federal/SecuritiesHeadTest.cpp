// The securities statement's head chosen by canton: the Neuchâtel build writes the taxpayer's
// name alone; its totals over the continuation sheets and form DA-2 are the shared ones.
#include "federal/FormCalculations.h"
#include "tests/federal/FormCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::pageArrays;

constexpr int kA = 0;
constexpr int kB = 1;

// Sets up a Neuchâtel taxpayer and picks the calculation through the route table instead of naming
// it, because the choice by canton is what is under test.
class SecuritiesHead : public federal_testing::FormCalcTest {
 protected:
  void SetUp() override {
    FormCalcTest::SetUp();
    context.canton = QStringLiteral("NE");
    sheet("WJ", "WJ0");
    context.address = {"Madame", "Horlogerie du Lac SA", "Quai 4", "", "2000 Neuchâtel"};
    context.gmdName = QStringLiteral("Neuchâtel");
    context.columns = {{"RegisterNr", "CH-645"}, {"NameSt", "Horlogerie du Lac"}, {"VornameSt", "SA"}, {"Ort", "Neuchâtel"}};
    // Marks the five cells after the name, so that a head that writes more than the name is
    // noticed.
    for (int i = 41; i <= 45; ++i) A(kA, i) = QStringLiteral("stored %1").arg(i);
  }
  // Runs the route of the securities statement that the canton's build takes.
  void calculate(const char* code = "WJ") {
    const federal::CalcRoute* route = federal::calculationFor(QLatin1String(code), context.canton);
    // In a helper this assertion leaves just the helper. It keeps a null route from being used,
    // and the test that called it goes on.
    ASSERT_NE(route, nullptr);
    run(route->calculation);
  }
  // Saves the three totals of both pages under the group of a further sheet, the place from which
  // the first sheet collects them.
  void continuationSheet(const char* group, std::array<const char*, 3> pageA, std::array<const char*, 3> pageB) {
    core::ValueArrays values = pageArrays();
    for (int k = 0; k < 3; ++k) {
      values.VR(kA, k) = QLatin1String(pageA.at(static_cast<std::size_t>(k)));
      values.VR(kB, k) = QLatin1String(pageB.at(static_cast<std::size_t>(k)));
    }
    handOver("WJ", group, values);
  }
};

TEST_F(SecuritiesHead, TheNameAloneInTheHeadForBothCodes) {
  for (const char* code : {"WJ", "WK"}) {
    // The std::string makes this a comparison of contents; two plain pointers would be compared by
    // address.
    sheet(code, code == std::string("WJ") ? "WJ0" : "WK0");
    calculate(code);
    EXPECT_EQ(A(kA, 40), QStringLiteral("Horlogerie du Lac SA")) << code;
    for (int i = 41; i <= 45; ++i) EXPECT_EQ(A(kA, i), QStringLiteral("stored %1").arg(i)) << code << " " << i;
  }
}

TEST_F(SecuritiesHead, AnotherCantonKeepsTheSharedHead) {
  // Same data, other canton: cells 40 and 41 now hold the place and the register number, so the
  // name alone in the head comes from the NE route.
  context.canton = QStringLiteral("JU");
  calculate();
  EXPECT_EQ(A(kA, 40), QStringLiteral("Neuchâtel"));
  EXPECT_EQ(A(kA, 41), QStringLiteral("CH-645"));
}

TEST_F(SecuritiesHead, TheFirstSheetCarriesTheContinuationSheets) {
  continuationSheet("WJ1", {"1000", "100", "10"}, {"500", "", "5"});
  // WJ2 was never saved: it adds nothing.
  continuationSheet("WJ3", {"200", "", "2"}, {"", "", ""});
  // One switch per page lets the first sheet collect the totals of the further ones: 1000 + 200 =
  // 1200, 100, and 10 + 2 = 12.
  D(kA, 80) = D(kB, 80) = QStringLiteral("1");
  // A row has four cells, so 0 and 4 are first values and 7 is a fourth value. The totals add rows
  // and carried sums: 300 + 60 + 1200 = 1560, 360 + 100 = 460 and 40 + 12 = 52.
  N(kA, 0) = QStringLiteral("300");
  N(kA, 7) = QStringLiteral("40");
  N(kA, 4) = QStringLiteral("60");
  calculate();
  EXPECT_EQ(N(kA, 80), QStringLiteral("1200"));
  EXPECT_EQ(N(kA, 81), QStringLiteral("100"));
  EXPECT_EQ(N(kA, 82), QStringLiteral("12"));
  EXPECT_EQ(N(kB, 80), QStringLiteral("500"));
  // Blank third values take the first.
  EXPECT_EQ(N(kA, 2), QStringLiteral("300"));
  EXPECT_EQ(N(kA, 6), QStringLiteral("60"));
  EXPECT_EQ(R(kA, 0), QStringLiteral("1560"));
  EXPECT_EQ(R(kA, 1), QStringLiteral("460"));
  EXPECT_EQ(R(kA, 2), QStringLiteral("52"));
  EXPECT_EQ(R(kB, 0), QStringLiteral("500"));

  // Switched off, the stored carried totals stay and the totals still add them.
  D(kA, 80) = QStringLiteral("0");
  // Stands for an amount typed by hand. It is not replaced by 1200, and the total becomes 300 + 60
  // + 7 = 367.
  N(kA, 80) = QStringLiteral("7");
  N(kA, 81).clear();
  N(kA, 82).clear();
  calculate();
  EXPECT_EQ(N(kA, 80), QStringLiteral("7"));
  EXPECT_EQ(R(kA, 0), QStringLiteral("367"));
}

TEST_F(SecuritiesHead, AContinuationSheetEmptiesItsCarriedTotals) {
  continuationSheet("WJ2", {"1000", "100", "10"}, {"500", "", "5"});
  // WJ1 is itself a further sheet, so it carries nothing. Even with the switches on and WJ2 handed
  // over, the old values must go, or amounts would be counted twice on the first sheet.
  sheet("WJ", "WJ1");
  D(kA, 80) = D(kB, 80) = D(kB, 83) = QStringLiteral("1");
  for (int k = 80; k <= 82; ++k) N(kA, k) = QStringLiteral("9");
  // Page B has three more carried cells than page A, 83 to 85, which take the totals of DA-2.
  for (int k = 80; k <= 85; ++k) N(kB, k) = QStringLiteral("9");
  N(kB, 0) = QStringLiteral("25");
  calculate();
  for (int k = 80; k <= 82; ++k) EXPECT_EQ(N(kA, k), QString()) << k;
  for (int k = 80; k <= 85; ++k) EXPECT_EQ(N(kB, k), QString()) << k;
  EXPECT_EQ(R(kA, 0), QString());
  EXPECT_EQ(R(kB, 0), QStringLiteral("25"));
  EXPECT_EQ(A(kA, 40), QStringLiteral("Horlogerie du Lac SA"));
}

}  // namespace
