// The Valais association return and form A1 headless on their arrays: the profit that is never
// negative, the Valais shares of the intercantonal sheet or none, the loss offset of the even
// and odd fields, and form A1's net values, rates and differences that show "0".
#include "canton/vs/VsForms.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Runs the Valais association return and form A1 on bare value arrays, with master data and sheet
// items supplied by the fixture instead of a window. A test types raw fields, calls vj() or a1()
// to compute in place on the shared pages, then reads the results back from the same arrays.
// Because the pages outlive a run, a test with several cases has to clear them before typing the
// next one.
class VsForms : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-626.6.000.366-1"}, {"UID", "CHE-111.222.333"}, {"VerName", "Fiduciaire"},
              {"VerVorname", "Alpine"}, {"VerTel", "027 1"}, {"NameSt", "Association des Vignerons"}};
    // Form A1 puts this place into B:A035 only when the field is empty; a typed "Brig" stays.
    in.place = QStringLiteral("Sion");
  }
  void vj() {
    open("VJS", "VJ");
    canton::vs::KalkFormVJOn(pages(), in);
  }
  void a1() {
    open("AAA", "AA");
    canton::vs::KalkFormAAOn(pages(), in);
  }
};

TEST_F(VsForms, TheAssociationsProfitCapitalAndTheValaisShares) {
  struct Case {
    const char* name;
    const char* expenses;  // B:N020
    bool sheet;
    // Row one: income 30000 less 10000 gives N021 20000, and 100000 - 30000 - 20000 gives N022
    // 50000. The carried loss of 5000 leaves 45000, of which the sheet's 30000 is 66.667 percent.
    // In row two N021 stays empty, so nothing is taken off for it and N022 rises to 70000.
    QStringList profit;   // B:N021, N022, N024, N025, N026, N027
    // N011 is 250000 - 50000. The percentage in N015 is measured against N011 and not N013: 120000
    // of 200000 is 60.000, whereas 120000 of 150000 would be 80.
    QStringList capital;  // C:N011, N012, N013, N014, N015
  };
  const Case cases[] = {
      {"with the sheet", "10000", true, {"20000", "50000", "45000", "45000", "30000", "66.667"}, {"200000", "50000", "150000", "120000", "60.000"}},
      // The income of B:R002 below B:N020 gives no negative amount.
      {"never negative", "40000", true, {"", "70000", "65000", "65000", "30000", "46.154"}, {"200000", "50000", "150000", "120000", "60.000"}},
      {"without the sheet", "10000", false, {"20000", "50000", "45000", "45000", "", ""}, {"200000", "", "200000", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    items.clear();
    // Item 1 ends up in C:N014, item 2 in B:N026 and item 3 in C:N012. Without them those fields
    // and both percentages stay empty, and C:N013 equals C:N011.
    if (c.sheet) items = {{"SAA/0/1", "120000"}, {"SAA/0/2", "30000"}, {"SAA/0/3", "50000"}};
    for (const int i : {1, 2, 26}) pages().VD(kB, i) = QStringLiteral("1");
    for (const int i : {12, 14}) pages().VD(kC, i) = QStringLiteral("1");
    pages().VD(kD, 8) = QStringLiteral("1");
    pages().VN(kB, 0) = QStringLiteral("100000");
    pages().VN(kB, 7) = QStringLiteral("30000");
    pages().VN(kB, 17) = QStringLiteral("30000");
    pages().VN(kB, 20) = QLatin1String(c.expenses);
    pages().VN(kD, 1) = QStringLiteral("-10000");
    pages().VN(kD, 3) = QStringLiteral("5000");
    pages().VN(kC, 0) = QStringLiteral("250000");
    pages().VN(kC, 7) = QStringLiteral("50000");
    vj();
    QStringList profit;
    for (const int i : {21, 22, 24, 25, 26, 27}) profit << pages().VN(kB, i).trimmed();
    EXPECT_EQ(profit, c.profit);
    QStringList capital;
    for (const int i : {11, 12, 13, 14, 15}) capital << pages().VN(kC, i).trimmed();
    EXPECT_EQ(capital, c.capital);
    // Column 1 in the odd fields: a loss of 10000, 5000 offset, 5000 to carry.
    EXPECT_EQ((QStringList{pages().VR(kD, 1), pages().VN(kD, 15), pages().VR(kD, 3), pages().VN(kB, 23)}),
              (QStringList{"-10000", "5000", "-5000", "-5000"}));
  }
}

TEST_F(VsForms, TheAssociationsHeaderAndColumnZeroOfTheLossTable) {
  pages().VD(kA, 1) = QStringLiteral("1");
  // The loss table keeps column 0 in the even fields and column 1 in the odd ones. The loss of
  // -8000 is taken over from N001 to N000, but the 3000 in N003 is not copied to N002, so column 0
  // offsets nothing and carries the full -8000.
  pages().VD(kD, 0) = QStringLiteral("1");
  pages().VN(kD, 1) = QStringLiteral("-8000");
  pages().VN(kD, 3) = QStringLiteral("3000");
  pages().VD(kD, 7) = QStringLiteral("1");
  vj();
  // The "CHE-" prefix of the master data's UID is dropped.
  EXPECT_EQ(pages().VA(kA, 6), QStringLiteral("111.222.333"));
  EXPECT_EQ(pages().VA(kA, 18), QStringLiteral("Fiduciaire Alpine"));
  EXPECT_EQ(pages().VA(kA, 5), QStringLiteral("Adr4"));
  // Only row 0 follows column 1.
  EXPECT_EQ((QStringList{pages().VN(kD, 0), pages().VN(kD, 2), pages().VR(kD, 0), pages().VN(kD, 14), pages().VR(kD, 2)}),
            (QStringList{"-8000", "", "-8000", "", "-8000"}));
}

// Opening, additions, disposals and depreciation of an asset line and what it shows: the
// closing value, the rate and the net value.
TEST_F(VsForms, FormA1sAssetLines) {
  struct Case {
    // Opening, additions, disposals, depreciation, stored nine fields apart per line.
    QStringList line;
    // Closing value, rate, net value. For 10000 + 5000 - 3000 the closing value is 12000;
    // depreciation of 1200 is 10.0 percent and leaves 10800. A closing value of zero shows empty
    // and has no rate, yet a typed depreciation, even "0", still produces a net value.
    QStringList expected;
  };
  const Case cases[] = {
      {{"10000", "", "10000", ""}, {"", "", ""}},
      {{"10000", "", "10000", "500"}, {"", "", "-500"}},
      {{"10000", "", "10000", "0"}, {"", "", "0"}},
      {{"10000", "5000", "3000", "1200"}, {"12000", "10.0", "10800"}},
      {{"10000", "", "", "10000"}, {"10000", "100.0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.join(QLatin1Char('/')).toStdString());
    pages().clear();
    for (const int line : {0, 8}) {
      pages().VN(kA, line) = c.line[0];
      pages().VN(kA, 9 + line) = c.line[1];
      pages().VN(kA, 18 + line) = c.line[2];
      pages().VN(kA, 36 + line) = c.line[3];
    }
    a1();
    for (const int line : {0, 8})
      EXPECT_EQ((QStringList{pages().VN(kA, 27 + line), pages().VA(kA, 10 + line).trimmed(), pages().VN(kA, 45 + line)}), c.expected)
          << line;
  }
}

TEST_F(VsForms, FormA1sDifferencesAndRowTotals) {
  const std::pair<int, const char*> values[] = {{54, "80000"}, {55, "60000"}, {57, "100"}, {61, "50"}, {62, "5000"},
                                                {63, "2000"},  {69, "5000"}, {70, "2000"}, {64, "700"}, {71, "700"}};
  for (const auto& [i, value] : values) pages().VN(kA, i) = QLatin1String(value);
  pages().VN(kB, 0) = QStringLiteral("1");
  pages().VN(kB, 3) = QStringLiteral("2");
  pages().VN(kB, 20) = QStringLiteral("10.60");
  pages().VN(kB, 26) = QStringLiteral("5.60");
  pages().VA(kB, 35) = QStringLiteral("Brig");
  a1();
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("Association des Vignerons"));
  EXPECT_EQ(pages().VR(kA, 0), QStringLiteral("20000"));
  // The difference of 20000 as a percentage of the 80000 in N054.
  EXPECT_EQ(pages().VN(kA, 56).trimmed(), QStringLiteral("25.00"));
  EXPECT_EQ(pages().VR(kA, 1), QStringLiteral("150"));
  // R002 … R005, R007, R008: "0" where the first operand is not 0, else empty.
  QStringList differences;
  for (const int i : {2, 3, 4, 5, 6, 7, 8}) differences << pages().VR(kA, i);
  EXPECT_EQ(differences, (QStringList{"3000", "3000", "0", "0", "0", "0", ""}));
  EXPECT_EQ(pages().VR(kB, 0), QStringLiteral("3"));
  // The total is rounded once from the exact sum: 10.60 + 5.60 = 16.20 gives 16. Adding the
  // rounded rows 11 and 6 would give 17.
  EXPECT_EQ(pages().VN(kB, 32), QStringLiteral("16"));
  EXPECT_EQ((QStringList{pages().VR(kB, 5), pages().VR(kB, 6), pages().VR(kB, 7)}), (QStringList{"11", "6", "16"}));
  EXPECT_EQ(pages().VA(kB, 35), QStringLiteral("Brig"));
  EXPECT_EQ(pages().VA(kB, 36), QStringLiteral("Association des Vignerons"));
}

TEST_F(VsForms, FormA1sLastDifferenceIsZeroOnlyWithValues) {
  a1();
  EXPECT_EQ(pages().VR(kA, 6), QString());
  EXPECT_EQ(pages().VA(kB, 35), QStringLiteral("Sion"));
  // With N054 empty there is no base to divide by, so the percentage stays empty.
  EXPECT_EQ(pages().VN(kA, 56), QString());
  pages().VN(kA, 63) = QStringLiteral("100");
  pages().VN(kA, 70) = QStringLiteral("100");
  // The second run works on the same arrays: equal amounts in N063 and N070 now turn the empty
  // R006 into "0".
  a1();
  EXPECT_EQ(pages().VR(kA, 6), QStringLiteral("0"));
}

}  // namespace
