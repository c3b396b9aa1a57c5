// The partnership return KK, its insert and supplementary sheets BU and BK, the partner
// sheets MA and the goods-account extract AW.
#include "core/FederalForms.h"
#include "tests/federal/FormCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FormCalcTest;
using federal_testing::pageArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class PartnershipForms : public FormCalcTest {
 protected:
  void SetUp() override {
    FormCalcTest::SetUp();
    sheet("KK", "KKA");
    context.address = {"", "Müller & Co", "Bahnhofstrasse 1", "", "3000 Bern"};
    context.gmdName = QStringLiteral("Bern");
    context.columns = {{"RegisterNr", "CH-1"}, {"PID", "PID-9"}};
  }
  // Partner shares on page C.
  void shares(std::initializer_list<const char*> percents) {
    // Each partner has a block of seven cells from N(2,120): the share first, then the split
    // amounts, and in the fifth cell their total. The second partner thus starts at 127.
    int i = 0;
    for (const char* percent : percents) N(kC, 120 + 7 * i++) = QLatin1String(percent);
  }
};

TEST_F(PartnershipForms, ResultsAreSplitByTheSharesWithTheRemainderToTheFirstPartner) {
  D(kC, 5) = D(kC, 3) = QStringLiteral("1");
  shares({"60", "40"});
  // 60 % of 1001 is 600.6 and 40 % is 400.4, rounded to 601 and 400, so nothing is left over. The
  // split must take R(1,10) as it stands at the start: page B later recomputes it to 5000, and 60
  // % of that would be 3000.
  R(kB, 10) = QStringLiteral("1001");
  R(kB, 11) = QStringLiteral("1000");
  N(kB, 12) = QStringLiteral("5000");  // page B's own result, recomputed after the splits
  run(federal::CalcFormKK);
  EXPECT_EQ(N(kC, 121), "601");
  EXPECT_EQ(N(kC, 128), "400");
  EXPECT_EQ(N(kC, 122), "600");
  EXPECT_EQ(N(kC, 129), "400");
  EXPECT_EQ(N(kC, 124), "1201");
  EXPECT_EQ(N(kC, 131), "800");
  EXPECT_EQ(R(kC, 14), "2001");
  EXPECT_EQ(R(kB, 10), "5000");

  form = pageArrays();
  D(kC, 4) = QStringLiteral("1");
  shares({"33.33", "33.33", "33.34"});
  // The three shares of 1000 round to 333 each, 999 in all; the missing 1 goes to the first
  // partner, so that the parts add up to the result again.
  R(kB, 12) = QStringLiteral("1000");
  N(kC, 123) = QStringLiteral("77");  // replaced by the split
  run(federal::CalcFormKK);
  EXPECT_EQ(N(kC, 123), "334");
  EXPECT_EQ(N(kC, 130), "333");
  EXPECT_EQ(N(kC, 137), "333");
  EXPECT_EQ(N(kC, 124), "334") << "the first partner's total includes the remainder";
  EXPECT_EQ(R(kC, 14), "1000");
}

TEST_F(PartnershipForms, FirstShareIsTheRestOfTheOthersWhenTheReturnIsSigned) {
  shares({"10", "30.5", "20"});
  run(federal::CalcFormKK);
  EXPECT_EQ(N(kC, 120), "10") << "A(0,14) blank";
  // Once this field is filled, 100 − 30.5 − 20 = 49.5 replaces the entered 10; while it is blank
  // the shares stay as typed, even though they add up to 60.5.
  A(kA, 14) = QStringLiteral("x");
  run(federal::CalcFormKK);
  EXPECT_EQ(N(kC, 120), "49.5");
}

TEST_F(PartnershipForms, PageTotalsAndTheHandOverOfThePartnershipSecurities) {
  core::ValueArrays securities = pageArrays();
  securities.VR(kA, 0) = QStringLiteral("700");
  securities.VR(kA, 1) = QStringLiteral("70");
  securities.VR(kB, 0) = QStringLiteral("800");
  securities.VR(kB, 1) = QStringLiteral("80");
  handOver("WK", "WK0", securities);
  D(kC, 1) = D(kC, 2) = QStringLiteral("1");
  N(kC, 78) = QStringLiteral("100.5");
  N(kC, 89) = N(kC, 102) = QStringLiteral("999");
  N(kC, 104) = QStringLiteral("50");
  N(kC, 110) = QStringLiteral("20");
  N(kC, 116) = QStringLiteral("300");
  N(kC, 117) = QStringLiteral("0.5");
  N(kC, 119) = QStringLiteral("101");
  N(kC, 126) = QStringLiteral("5");
  N(kC, 133) = QStringLiteral("6");
  N(kB, 30) = QStringLiteral("40");
  N(kB, 43) = QStringLiteral("7");
  N(kB, 47) = QStringLiteral("9");
  N(kB, 49) = QStringLiteral("2.5");
  A(kD, 8) = QStringLiteral("Thun");
  run(federal::CalcFormKK);
  EXPECT_EQ(core::runState().gDefaultPlace, "Thun");
  EXPECT_EQ(A(kA, 0), "Bern");
  EXPECT_EQ(A(kA, 1), "CH-1");
  EXPECT_EQ(A(kA, 3), "Müller & Co");
  EXPECT_EQ(N(kC, 86), "700");
  EXPECT_EQ(N(kC, 99), "70");
  EXPECT_EQ(N(kC, 87), "800");
  EXPECT_EQ(N(kC, 100), "80");
  EXPECT_EQ(N(kC, 89), "");
  EXPECT_EQ(N(kC, 102), "");
  EXPECT_EQ(R(kC, 6), "1601");  // 101 + the carried 700 and 800
  EXPECT_EQ(R(kC, 7), "50");
  EXPECT_EQ(R(kC, 8), "1551");
  // 150 is 70 + 80 from the securities record. Less 20 it is 130, and with 301 − 101 = 200 added
  // it ends as 330.
  EXPECT_EQ(R(kC, 9), "150");
  EXPECT_EQ(R(kC, 11), "130");
  EXPECT_EQ(N(kC, 118), "301");
  EXPECT_EQ(R(kC, 12), "200");
  EXPECT_EQ(R(kC, 13), "330");
  EXPECT_EQ(R(kC, 15), "11");
  // The partners' sum from page C, 5 + 6 = 11, is carried to page B, so it has to be ready before
  // page B is totalled: 40 + 11 = 51, and at the end −51 + 7 + 6 = −38.
  EXPECT_EQ(N(kB, 33), "11");
  EXPECT_EQ(R(kB, 9), "51");
  EXPECT_EQ(R(kB, 10), "-51");
  EXPECT_EQ(R(kB, 11), "7");
  EXPECT_EQ(R(kB, 12), "6") << "9 less 2.5 without rounding";
  EXPECT_EQ(R(kB, 13), "-38");
  EXPECT_EQ(R(kC, 16), "") << "only in BL";
  EXPECT_EQ(A(kA, 35), "");
}

TEST_F(PartnershipForms, BaselLandschaftAddsItsTotals) {
  context.canton = QStringLiteral("BL");
  N(kC, 160) = QStringLiteral("500");
  N(kC, 172) = QStringLiteral("100");
  N(kC, 178) = QStringLiteral("50.6");
  run(federal::CalcFormKK);
  EXPECT_EQ(R(kC, 16), "600");
  EXPECT_EQ(R(kC, 17), "51");
  EXPECT_EQ(R(kC, 18), "549");
  EXPECT_EQ(A(kA, 35), "PID-9");
}

TEST_F(PartnershipForms, PageDDistributesAmongThePartners) {
  D(kD, 1) = D(kD, 2) = D(kD, 3) = D(kD, 4) = QStringLiteral("1");
  shares({"50", "50"});
  // This amount is shared out only once the partners have first amounts. The run below has none,
  // so the 7 typed in N(3,6) stays and counts in the first partner's total.
  N(kC, 91) = QStringLiteral("1201");  // R(2,11) = 1201
  N(kC, 116) = QStringLiteral("301");  // N(2,118)
  N(kC, 119) = QStringLiteral("101");
  N(kD, 6) = QStringLiteral("7");
  run(federal::CalcFormKK);
  EXPECT_EQ(N(kD, 5), "50");
  EXPECT_EQ(N(kD, 11), "50");
  EXPECT_EQ(N(kD, 6), "7") << "no first amounts: nothing distributed although R(2,11) is positive";
  // Halves of 301 and 101 round up; the first partner gives the surplus back.
  EXPECT_EQ(N(kD, 7), "150");
  EXPECT_EQ(N(kD, 13), "151");
  EXPECT_EQ(N(kD, 8), "50");
  EXPECT_EQ(N(kD, 14), "51");
  EXPECT_EQ(N(kD, 9), "107");  // 7 + 150 − 50
  EXPECT_EQ(R(kD, 3), "207");

  // The first amounts take up 200 of the 1201. The totals then follow as 100 + 500 + 150 − 50 =
  // 700 and 100 + 501 + 151 − 51 = 701.
  N(kD, 4) = QStringLiteral("100");
  N(kD, 10) = QStringLiteral("100");
  run(federal::CalcFormKK);
  // 1001 to share: 500.5 each rounds to 501; the first partner gives the surplus back.
  EXPECT_EQ(N(kD, 6), "500");
  EXPECT_EQ(N(kD, 12), "501");
  EXPECT_EQ(N(kD, 9), "700");
  EXPECT_EQ(N(kD, 15), "701");
}

class AccountBlocks : public PartnershipForms {
 protected:
  // Left side 0 … 10 and right side 12 … 19 of the first block.
  void block(int page, const char* left, const char* right) {
    N(page, 3) = QLatin1String(left);
    N(page, 15) = QLatin1String(right);
  }
};

TEST_F(AccountBlocks, BalancingValuesAndAlternatingSums) {
  struct Case {
    const char* left;
    const char* right;
    const char* leftBalance;
    const char* rightBalance;
    const char* total;
  };
  // The smaller side gets the difference, so that both totals agree: 1500 − 1000 = 500 goes to the
  // left. Amounts are rounded before they are compared: 1500.4 and 999.6 count as 1500 and 1000,
  // so the right side gets 500, not 501.
  const Case cases[] = {
      {"1000", "1500", "500", "", "1500"},
      {"1500", "1500", "", "", "1500"},
      {"1500.4", "999.6", "", "500", "1500"},
  };
  for (const auto& [code, page] : {std::pair{"BK", kA}, std::pair{"BU", kB}}) {
    for (const Case& c : cases) {
      form = pageArrays();
      sheet(code, code == std::string("BK") ? "BK1" : "BUA");
      block(page, c.left, c.right);
      // Both balancing cells start with a stale 1. Were it added to its side, the sums would be
      // off by one, and a side that needs no balance must have it cleared.
      N(page, 11) = N(page, 20) = QStringLiteral("1");
      run(code == std::string("BK") ? federal::CalcFormBK : federal::CalcFormBU);
      EXPECT_EQ(N(page, 11), QLatin1String(c.leftBalance)) << code << " " << c.left;
      EXPECT_EQ(N(page, 20), QLatin1String(c.rightBalance)) << code << " " << c.left;
      EXPECT_EQ(R(page, 0), QLatin1String(c.total)) << code;
      EXPECT_EQ(R(page, 1), QLatin1String(c.total)) << code;
    }
    // The alternating sums: seven values less six, for b = 63, 76, 89.
    form = pageArrays();
    for (int k = 0; k < 3; ++k) {
      // In each group of 13 cells the even places hold seven larger values and the odd places six
      // small ones. For k = 0 that is 70 and 6, a difference of 64; adding it to the six brings
      // both sums to 70.
      const int b = 63 + 13 * k;
      for (int j = 0; j <= 12; ++j) N(page, b + j) = QString::number(j % 2 == 0 ? 10 * (k + 1) : k + 1);
    }
    run(code == std::string("BK") ? federal::CalcFormBK : federal::CalcFormBU);
    for (int k = 0; k < 3; ++k) {
      const int seven = 70 * (k + 1), six = 6 * (k + 1);
      EXPECT_EQ(R(page, 6 + 3 * k), QString::number(seven - six)) << code << k;
      EXPECT_EQ(R(page, 7 + 3 * k), QString::number(seven)) << code << k;
      EXPECT_EQ(R(page, 8 + 3 * k), QString::number(seven)) << code << k;
    }
  }
}

TEST_F(AccountBlocks, SupplementarySheetComputesOnlyItsPage) {
  sheet("BK", "BK2");
  // N(0,14) is an entry of BU's page A and N(1,3) lies on page B; a BK sheet must react to
  // neither, though both forms share the layout of the account block.
  N(kA, 14) = QStringLiteral("100");
  N(kB, 3) = QStringLiteral("100");
  run(federal::CalcFormBK);
  EXPECT_EQ(A(kA, 1), "");
  EXPECT_EQ(A(kA, 5), "");
  EXPECT_EQ(R(kA, 3), "") << "BU's page-A figures are not BK's";
  EXPECT_EQ(N(kB, 11), "");
}

TEST_F(AccountBlocks, InsertSheetPageA) {
  sheet("BU", "BUA");
  D(kA, 1) = QStringLiteral("1");
  // Both sides have to meet: 800 + 500 = 1300, plus 200 makes 1500, and N(0,7) takes the 500 that
  // the 1000 lacks.
  N(kA, 0) = QStringLiteral("1000");
  N(kA, 8) = QStringLiteral("800");
  N(kA, 9) = QStringLiteral("500");
  N(kA, 10) = QStringLiteral("200");
  N(kA, 14) = QStringLiteral("150000");
  N(kA, 16) = QStringLiteral("100000");
  // With a base of 0 the difference 0 − 400 can still be given, but a percentage would mean
  // dividing by zero. For the other pair, 50000 / 150000 gives 33.3333.
  N(kA, 15) = QStringLiteral("0");
  N(kA, 17) = QStringLiteral("400");
  R(kA, 6) = QStringLiteral("old");
  run(federal::CalcFormBU);
  EXPECT_EQ(A(kA, 5), "Bern");
  EXPECT_EQ(A(kA, 6), "CH-1");
  EXPECT_EQ(R(kA, 1), "1300");
  EXPECT_EQ(N(kA, 7), "500");
  EXPECT_EQ(R(kA, 2), "1500");
  EXPECT_EQ(R(kA, 0), "1500");
  EXPECT_EQ(R(kA, 3), "50000");
  EXPECT_EQ(R(kA, 5), "33.3333");
  EXPECT_EQ(R(kA, 4), "-400");
  EXPECT_EQ(R(kA, 6), "") << "a zero base leaves the percentage empty";

  N(kA, 14).clear();
  run(federal::CalcFormBU);
  EXPECT_EQ(R(kA, 3), "-100000");
  EXPECT_EQ(R(kA, 5), "");
}

// Federal forms that record the caption refreshes they were asked for.
class CaptionRecorder : public core::FederalForms {
 public:
  // highestSheet is a reference. Its incoming value is logged before it is overwritten, so the log
  // shows what the calculation passed in and not the 4.
  void UpdateFormMACaptions(std::int16_t allFlag, std::int16_t& highestSheet) override {
    calls.push_back({allFlag, highestSheet});
    highestSheet = 4;
  }
  std::vector<std::pair<int, int>> calls;
};

TEST_F(PartnershipForms, TheSheetCaptionsRunToTheHighestSheetTheBuildPasses) {
  std::unique_ptr<core::FederalForms> recorder = std::make_unique<CaptionRecorder>();
  auto& captions = static_cast<CaptionRecorder&>(*recorder);
  auto previous = core::setFederalForms(std::move(recorder));
  sheet("MA", "MA9");
  run(federal::CalcFormMA, 9);
  run(federal::CalcFormMA);
  recorder = core::setFederalForms(std::move(previous));
  EXPECT_EQ(captions.calls, (std::vector<std::pair<int, int>>{{0, 9}, {0, 0}}));
}

TEST_F(PartnershipForms, PartnerSheetAndGoodsAccount) {
  std::unique_ptr<core::FederalForms> recorder = std::make_unique<CaptionRecorder>();
  auto& captions = static_cast<CaptionRecorder&>(*recorder);
  auto previous = core::setFederalForms(std::move(recorder));
  sheet("MA", "MA2");
  context.columns.insert(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2015"));
  for (const auto& [i, value] : {std::pair{0, "10"}, {1, "20"}, {2, "300"}, {3, "40"}, {4, "45.5"}, {8, "8"},
                                  {9, "9"}, {10, "10"}, {11, "100"}})
    N(kA, i) = QLatin1String(value);
  run(federal::CalcFormMA);
  recorder = core::setFederalForms(std::move(previous));
  EXPECT_EQ(captions.calls, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(A(kA, 0), "Bern");
  EXPECT_EQ(A(kA, 3), "Müller & Co");
  EXPECT_EQ(A(kA, 12), "01.01.2015");
  // 300 + 40 − 46 = 294, with 45.5 counted as 46; 10 + 20 + 294 = 324; and 8 + 9 + 10 − 100 = −73.
  EXPECT_EQ(R(kA, 0), "294");
  EXPECT_EQ(R(kA, 1), "324");
  EXPECT_EQ(R(kA, 2), "-73");

  form = pageArrays();
  sheet("AW", "AWA");
  for (const auto& [i, value] : {std::pair{0, "600"}, {8, "1000"}, {13, "500.5"}, {14, "2000"}, {15, "500"},
                                  {16, "0"}, {17, "300"}})
    N(kA, i) = QLatin1String(value);
  run(federal::CalcFormAW);
  EXPECT_EQ(A(kA, 5), "Bern");
  // 1000 + 501 = 1501 is the total of both sides, and 1501 − 600 = 901 is what the 600 lacks. 2000
  // − 500 = 1500 is 75 % of 2000; the base of 0 gives −300 but no percentage.
  EXPECT_EQ(R(kA, 1), "1501");
  EXPECT_EQ(R(kA, 0), "1501");
  EXPECT_EQ(R(kA, 2), "901");
  EXPECT_EQ(R(kA, 3), "1500");
  EXPECT_EQ(R(kA, 4), "75");
  EXPECT_EQ(R(kA, 5), "-300");
  EXPECT_EQ(R(kA, 6), "");
}

}  // namespace
