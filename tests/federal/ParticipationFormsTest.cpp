// The participation list AB and the change of participation costs NA.
#include "core/CantonLayer.h"
#include "tests/federal/FormCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FormCalcTest;
using federal_testing::pageArrays;
using federal_testing::TableContext;

constexpr int kA = 0;
constexpr int kB = 1;

class ParticipationForms : public FormCalcTest {
 protected:
  void SetUp() override {
    FormCalcTest::SetUp();
    sheet("AB", "ABA");
    context.address = {"Madame", "Alpha SA", "Rue du Lac 1", "", "1204 Genève"};
    context.gmdName = QStringLiteral("Genève");
    context.columns = {{"RegisterNr", "660.1"}, {"PID", "PID-7"}, {"NameSt", "Alpha"}, {"VornameSt", "Anna"},
                       {"Strasse", "Rue du Lac 1"}, {"PLZ", "1204"}, {"Ort", "Genève"}};
  }
  void switchesOn(std::initializer_list<int> indexes) {
    for (int i : indexes) D(kB, i) = QStringLiteral("1");
  }
};

TEST_F(ParticipationForms, QuotasAndSharesOfTheTotalAssets) {
  struct Row {
    const char* first;
    const char* second;
    const char* quota;
    const char* value;  // N(1,5i+4) against total assets of 3000
    const char* share;
  };
  // The quota is second / first × 100 with up to four decimals: 50000 / 150000 gives 33.3333. The
  // share is value / total × 100 with three decimals, padded on the left to six characters: 150 /
  // 3000 gives a blank and 5.000. A first amount of 0, or input that is not a number, leaves the
  // result empty.
  const Row rows[] = {
      {"200000", "50000", "25", "1000", "33.333"},
      {"150000", "50000", "33.3333", "150", " 5.000"},
      {"0", "50000", "", "30000", "1000.0"},  // a share of 1000 % keeps its first six characters
      {"", "", "", "0", ""},
      {"abc", "10", "", "x", ""},
  };
  N(kB, 35) = QStringLiteral("3000");
  for (int i = 0; i < 5; ++i) {
    N(kB, 5 * i) = QLatin1String(rows[i].first);
    N(kB, 5 * i + 1) = QLatin1String(rows[i].second);
    N(kB, 5 * i + 4) = QLatin1String(rows[i].value);
  }
  run(federal::CalcFormAB);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(N(kB, 5 * i + 2), QLatin1String(rows[i].quota)) << "row " << i;
    EXPECT_EQ(A(kB, 4 * i + 3), QLatin1String(rows[i].share)) << "row " << i;
  }
  // The arrays keep the results of the run before, so this also checks that a share without a base
  // is cleared and not just left.
  N(kB, 35).clear();
  run(federal::CalcFormAB);
  EXPECT_TRUE(A(kB, 3).isEmpty()) << "no total assets, no share";
}

TEST_F(ParticipationForms, NetIncomeAfterTheAdministrationAndFinancingCharges) {
  switchesOn({1, 2, 3, 4});
  // The charges follow from these figures: 5 % of 10000 is 500, and the financing cost is taken in
  // proportion, 800 × 1000 / 4000 = 200. What remains is 10000 − 500 − 200 = 9300. The old text in
  // N(1,42) must go, since a profit fills just the first of the two result columns.
  N(kB, 25) = QStringLiteral("10000");
  N(kB, 4) = QStringLiteral("1000");
  N(kB, 35) = QStringLiteral("4000");
  N(kB, 36) = QStringLiteral("800");
  N(kB, 42) = QStringLiteral("old");
  run(federal::CalcFormAB);
  EXPECT_EQ(N(kB, 38), "10000");
  EXPECT_EQ(N(kB, 39), "500");
  EXPECT_EQ(N(kB, 40), "200");
  EXPECT_EQ(N(kB, 41), "9300");
  EXPECT_EQ(N(kB, 42), "");
  EXPECT_EQ(R(kB, 0), "9300");

  // Without the charges a loss of 150 shows as its amount in the second column.
  form = pageArrays();
  // Switches 2 and 3 are off, so no charge is taken and 100 − 250 = −150 stands. N(1,38) keeps the
  // sign; the result column takes the bare amount.
  switchesOn({1, 4});
  N(kB, 25) = QStringLiteral("100");
  N(kB, 26) = QStringLiteral("250");
  N(kB, 41) = QStringLiteral("old");
  run(federal::CalcFormAB);
  EXPECT_EQ(N(kB, 38), "-150");
  EXPECT_EQ(N(kB, 41), "");
  EXPECT_EQ(N(kB, 42), "150");
  EXPECT_EQ(R(kB, 1), "150");
}

TEST_F(ParticipationForms, FirstSheetRelatesTheIncomeOfAllSheetsToTheNetProfit) {
  // Two continuation sheets handed over their net income (item 3).
  for (const auto& [group, income] : {std::pair{"AB1", "400"}, std::pair{"AB2", "300"}}) {
    // The incomes go through the form's own writer, so the calculation must find them at the place
    // in the record where that writer puts them.
    core::ValueArrays other = pageArrays();
    other.VR(kB, 0) = QLatin1String(income);
    handOver("AB", group, other);
  }
  switchesOn({0, 1, 4});
  N(kB, 25) = QStringLiteral("9300");
  context.participationSheets = 9;
  struct Case {
    const char* netProfit;
    const char* income;
    const char* relation;
  };
  // The income of all sheets is 9300 + 400 + 300 = 10000. Against 20000 this is 50 %; against 5000
  // it would be 200 % and is held at 100. An empty or negative profit gives no relation.
  for (const Case& c : {Case{"20000", "10000", "50.000"}, Case{"5000", "10000", "100.000"}, Case{"", "10000", ""},
                        Case{"-10", "10000", ""}}) {
    context.netProfit = QLatin1String(c.netProfit);
    run(federal::CalcFormAB);
    EXPECT_EQ(R(kB, 2), QLatin1String(c.income)) << c.netProfit;
    EXPECT_EQ(N(kB, 37), QLatin1String(c.netProfit));
    EXPECT_EQ(R(kB, 3), QLatin1String(c.relation)) << c.netProfit;
  }
  // The TG build has one continuation sheet.
  context.participationSheets = 1;
  run(federal::CalcFormAB);
  EXPECT_EQ(R(kB, 2), "9700");

  // Without the switch the net profit stays as typed; a net profit of 0 gives no relation.
  D(kB, 0).clear();
  N(kB, 37) = QStringLiteral("0");
  run(federal::CalcFormAB);
  EXPECT_EQ(N(kB, 37), "0");
  EXPECT_EQ(R(kB, 3), "");
}

TEST_F(ParticipationForms, ContinuationSheetTakesTheFirstSheetsTotals) {
  core::ValueArrays first = pageArrays();
  first.VN(kB, 35) = QStringLiteral("4000");
  first.VN(kB, 36) = QStringLiteral("800");
  handOver("AB", "ABA", first);
  sheet("AB", "AB3");
  switchesOn({0, 1, 3, 4});
  // The net profit and the three 9s are set to show that a continuation sheet ignores the one and
  // clears the others: the relation belongs to the first sheet. The base of the financing charge
  // comes from the ABA record: 800 × 1000 / 4000 = 200.
  context.netProfit = QStringLiteral("1000");
  N(kB, 4) = QStringLiteral("1000");
  N(kB, 25) = QStringLiteral("1000");
  R(kB, 2) = R(kB, 3) = N(kB, 37) = QStringLiteral("9");
  run(federal::CalcFormAB);
  EXPECT_EQ(N(kB, 35), "4000");
  EXPECT_EQ(N(kB, 36), "800");
  EXPECT_EQ(N(kB, 40), "200");
  EXPECT_EQ(N(kB, 41), "800");
  EXPECT_EQ(R(kB, 0), "800");
  EXPECT_EQ(R(kB, 2), "");
  EXPECT_EQ(R(kB, 3), "");
  EXPECT_EQ(N(kB, 37), "");

  // Without the first sheet's record nothing is carried and no charge is computed.
  context.records.clear();
  run(federal::CalcFormAB);
  // The values carried over by the run before are cleared too; with no total to divide by, the
  // charge is left empty.
  EXPECT_EQ(N(kB, 35), "");
  EXPECT_EQ(N(kB, 40), "");
}

TEST_F(ParticipationForms, HeaderOfTheCantonVariants) {
  run(federal::CalcFormAB);
  EXPECT_EQ(A(kA, 1), "Alpha SA");
  EXPECT_EQ(A(kA, 5), "Genève");
  EXPECT_EQ(A(kA, 6), "660.1");

  form = pageArrays();
  context.canton = QStringLiteral("OW");
  // Each 100.5 counts as 101, so the four records give 4 × 101 = 404; adding first would give 402.
  for (int n = 0; n <= 3; ++n) context.records[QStringLiteral("BT%1 1").arg(n)] = TableContext::record({"100.5"});
  D(kB, 36) = QStringLiteral("1");
  run(federal::CalcFormAB);
  EXPECT_EQ(A(kA, 5), "") << "no municipality in OW";
  EXPECT_EQ(A(kA, 6), "PID-7");
  EXPECT_EQ(N(kB, 36), "404") << "each financing cost rounded, added";

  form = pageArrays();
  context.canton = QStringLiteral("NE");
  run(federal::CalcFormAB);
  EXPECT_EQ(A(kA, 0), "Alpha Anna");
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(A(kA, i), "") << i;
}

// A canton layer that counts the table regions it makes.
class GridCounter : public core::CantonLayer {
 public:
  void MakeGrids(const QString&) override { ++made; }
  int made = 0;
};

TEST_F(ParticipationForms, TablePageMakesItsGrids) {
  std::unique_ptr<core::CantonLayer> counter = std::make_unique<GridCounter>();
  // The reference is taken before ownership moves to the layer slot, and it stays good because the
  // last line of the test takes the counter back.
  auto& grids = static_cast<GridCounter&>(*counter);
  auto previous = core::setCantonLayer(std::move(counter));
  run(federal::CalcFormAB);
  context.pageWindowOpen = true;
  context.pageLetter = QStringLiteral("A");
  run(federal::CalcFormAB);
  EXPECT_EQ(grids.made, 0);
  context.pageLetter = QStringLiteral("B");
  run(federal::CalcFormAB);
  EXPECT_EQ(grids.made, 1);
  auto layer = core::setCantonLayer(std::move(previous));
}

TEST_F(ParticipationForms, CostChangeGivesTheEndValueAndItsDifference) {
  sheet("NA", "N00");
  D(kA, 1) = QStringLiteral("1");
  // The end value is 1000 + 200 − 300 = 900, and against the 1000 in N(0,80) the difference is
  // −100. In the second column 51 − 51 = 0 shows as empty, not as 0.
  N(kA, 10) = QStringLiteral("1000");
  N(kA, 15) = QStringLiteral("200");
  N(kA, 55) = QStringLiteral("300");
  N(kA, 80) = QStringLiteral("1000");
  N(kA, 11) = QStringLiteral("50.50");  // second column: 51 in whole units
  N(kA, 81) = QStringLiteral("51");
  run(federal::CalcFormNA);
  EXPECT_EQ(N(kA, 75), "900");
  EXPECT_EQ(R(kA, 0), "-100");
  EXPECT_EQ(N(kA, 76), "51");
  EXPECT_EQ(R(kA, 1), "");
  // The year before context.year, filled in because the field was empty.
  EXPECT_EQ(A(kA, 3), "2014");
  EXPECT_EQ(A(kA, 0), "") << "the header needs its switch";

  // Without the switch the end value stays as typed.
  D(kA, 1).clear();
  N(kA, 75) = QStringLiteral("950");
  A(kA, 3) = QStringLiteral("2012");
  run(federal::CalcFormNA);
  EXPECT_EQ(N(kA, 75), "950");
  EXPECT_EQ(R(kA, 0), "-50");
  EXPECT_EQ(A(kA, 3), "2012");
}

TEST_F(ParticipationForms, CostChangeHeaderFromMasterData) {
  sheet("NA", "N00");
  D(kA, 0) = QStringLiteral("1");
  run(federal::CalcFormNA);
  EXPECT_EQ(A(kA, 0), "Alpha");
  EXPECT_EQ(A(kA, 1), "Rue du Lac 1");
  EXPECT_EQ(A(kA, 2), "1204 Genève");
  EXPECT_EQ(A(kA, 3), "2014");

  form = pageArrays();
  D(kA, 0) = QStringLiteral("1");
  context.canton = QStringLiteral("OW");
  run(federal::CalcFormNA);
  // In OW the PID comes first and pushes the other three down by one, so the town takes the field
  // that otherwise gets the year.
  EXPECT_EQ(A(kA, 0), "PID-7");
  EXPECT_EQ(A(kA, 1), "Alpha");
  EXPECT_EQ(A(kA, 2), "Rue du Lac 1");
  EXPECT_EQ(A(kA, 3), "1204 Genève") << "the year fills only an empty field";
}

}  // namespace
