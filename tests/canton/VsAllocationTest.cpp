// The Valais allocation sheets headless on their arrays: where the capital and profit come
// from, the three quotas with the remainder in the first column that takes part, the splits,
// the advance share of column 0 and the allocation of a column's loss to the columns with a
// profit.
#include "canton/vs/VsForms.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

int numeric(int column, int i) { return i + 22 * column; }
int computed(int column, int i) { return i + 9 * column; }

class VsAllocation : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-626"}};
    in.address = [this](int line) { return address_.value(line); };
    open("SAA", "SA");
    in.kapital = true;
  }
  // The numeric and computed values of a column (0 to 3) by the index of column 0.
  QString& n(int column, int i) { return pages().VN(kA, numeric(column, i)); }
  QString& r(int column, int i) { return pages().VR(kA, computed(column, i)); }
  // Field i (its column-0 index) of the four columns, numeric ('N') or computed ('R').
  QStringList columns(char kind, int i) {
    QStringList values;
    for (int j = 0; j < 4; ++j) values << (kind == 'N' ? n(j, i) : r(j, i)).trimmed();
    return values;
  }
  void link(std::initializer_list<int> flags) {
    for (const int i : flags) pages().VD(kA, i) = QStringLiteral("1");
  }
  void run() { canton::vs::KalkAllocationOn(pages(), in); }
  QStringList address_{"Société", "Rhône SA", "Rue 1", "1950 Sion", ""};
};

// Factors of group 1 per column, the capital to split, and the quotas, R003 and shares.
TEST_F(VsAllocation, QuotaOneAndTheCapitalSplitGiveTheRemainderToTheFirstColumn) {
  struct Case {
    const char* name;
    QStringList factors;
    QStringList quotas;
    const char* hundred;
    QStringList shares;
  };
  const Case cases[] = {
      {"only column 2", {"", "", "5", ""}, {"", "", "100.000", ""}, "100", {"", "", "1000000", ""}},
      {"three equal", {"1", "1", "1", ""}, {"33.334", "33.333", "33.333", ""}, "100", {"333340", "333330", "333330", ""}},
      {"none", {"", "", "", ""}, {"", "", "", ""}, "", {"", "", "", ""}},
      {"two thirds", {"", "2", "", "1"}, {"", "66.667", "", "33.333"}, "100", {"", "666670", "", "333330"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    link({8, 9});
    core::valueStore().mainForm.VR(kC, 1) = QStringLiteral("1000000");
    for (int j = 0; j < 4; ++j) n(j, 25) = c.factors[j];
    run();
    EXPECT_EQ(pages().VN(kA, 9), QStringLiteral("1000000"));
    EXPECT_EQ(columns('R', 12), c.quotas);
    EXPECT_EQ(pages().VR(kA, 3), QLatin1String(c.hundred));
    EXPECT_EQ(columns('N', 34), c.shares);
  }
}

TEST_F(VsAllocation, TheCapitalAndProfitComeFromTheMainReturnOrTheAssociationsRecord) {
  core::ValueArrays& gh = core::valueStore().mainForm;
  gh.VN(kC, 12) = QStringLiteral("600000");
  gh.VR(kC, 1) = QStringLiteral("1000000");
  gh.VN(kB, 26) = QStringLiteral("150000");
  gh.VR(kB, 3) = QStringLiteral("230000");
  items = {{"VJS/0/3", "40000"}, {"VJS/0/4", "50000"}, {"VJS/0/5", ""}, {"VJS/0/6", "9000"}};
  struct Case {
    const char* code;
    bool kapital;
    const char* capital;
    const char* profit;
  };
  const Case cases[] = {
      {"IS", true, "600000", "150000"}, {"SA", true, "1000000", "230000"},
      {"IS", false, "40000", "9000"},   {"SA", false, "50000", "9000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.kapital ? " company" : " association"));
    pages().clear();
    link({3, 8});
    in.formCode = QLatin1String(c.code);
    in.kapital = c.kapital;
    run();
    EXPECT_EQ(pages().VN(kA, 9), QLatin1String(c.capital));
    EXPECT_EQ(pages().VN(kA, 18), QLatin1String(c.profit));
    EXPECT_EQ(pages().VA(kA, 0), QLatin1String(*c.code == 'S' ? "VS" : ""));
  }
  // Unlinked, the typed amounts stay.
  pages().clear();
  pages().VN(kA, 9) = QStringLiteral("typed");
  run();
  EXPECT_EQ(pages().VN(kA, 9), QStringLiteral("typed"));
}

TEST_F(VsAllocation, TheSheetsHeaderTakesTheAddressOnFourLines) {
  run();
  EXPECT_EQ(pages().VA(kA, 6), QStringLiteral("CH-626"));
  EXPECT_EQ((QStringList{pages().VA(kA, 7), pages().VA(kA, 8), pages().VA(kA, 9), pages().VA(kA, 10)}),
            (QStringList{"Société", "Rhône SA", "Rue 1", "1950 Sion"}));
  address_[4] = QStringLiteral("Suisse");
  run();
  EXPECT_EQ((QStringList{pages().VA(kA, 7), pages().VA(kA, 8), pages().VA(kA, 9), pages().VA(kA, 10)}),
            (QStringList{"Société Rhône SA", "Rue 1", "1950 Sion", "Suisse"}));
}

TEST_F(VsAllocation, TheProfitByQuotaWithTheAdvanceShareOfColumnZero) {
  link({3, 4, 5, 6});
  core::valueStore().mainForm.VR(kB, 3) = QStringLiteral("100000");
  // Quota 3 from the key values wins over quota 2.
  for (int j = 0; j < 4; ++j) n(j, 35) = QStringLiteral("1");
  pages().VN(kA, 115) = QStringLiteral("1");
  pages().VN(kA, 117) = QStringLiteral("3");
  n(1, 43) = QStringLiteral("500");
  n(2, 38) = QStringLiteral("10000");
  n(2, 39) = QStringLiteral("4000");
  run();
  EXPECT_EQ(columns('R', 14), (QStringList{"25.000", "25.000", "25.000", "25.000"}));
  EXPECT_EQ(columns('R', 15), (QStringList{"25.000", "", "75.000", ""}));
  EXPECT_EQ(pages().VR(kA, 6), QStringLiteral("100"));
  EXPECT_EQ(pages().VR(kA, 7), QStringLiteral("6000"));
  EXPECT_EQ(pages().VN(kA, 20), QStringLiteral("94000"));
  EXPECT_EQ(pages().VN(kA, 113), QStringLiteral("20"));
  EXPECT_EQ(columns('N', 43), (QStringList{"18800", "500", "", ""}));
  EXPECT_EQ(pages().VN(kA, 21), QStringLiteral("19300"));
  EXPECT_EQ(pages().VN(kA, 22), QStringLiteral("74700"));
  EXPECT_EQ(columns('N', 44), (QStringList{"18675", "", "56025", ""}));
  EXPECT_EQ(columns('R', 17), (QStringList{"37475", "500", "62025", ""}));
  EXPECT_EQ(pages().VR(kA, 8), QStringLiteral("100000"));
}

// The direct amounts of the columns, which become their profit parts, and the loss allocation.
TEST_F(VsAllocation, ALossGoesToTheColumnsWithAProfitByTheirQuota) {
  struct Case {
    const char* name;
    QStringList amounts;
    QStringList losses;
    QStringList profits;
  };
  const Case cases[] = {
      {"equal quotas", {"-30000", "50000", "50000", ""}, {"30000", "-15000", "-15000", ""}, {"", "35000", "35000", ""}},
      // Column 1 is capped at its profit; the rest goes to column 2 in a second pass.
      {"capped", {"-60000", "10000", "100000", ""}, {"60000", "-10000", "-50000", ""}, {"", "", "50000", ""}},
      {"no profit column", {"-30000", "-10000", "", ""}, {"", "", "", ""}, {"-30000", "-10000", "", ""}},
      {"no loss", {"20000", "50000", "", ""}, {"", "", "", ""}, {"20000", "50000", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages().clear();
    link({7});
    n(1, 36) = QStringLiteral("1");
    n(2, 36) = QStringLiteral("1");
    for (int j = 0; j < 4; ++j) n(j, 38) = c.amounts[j];
    run();
    EXPECT_EQ(columns('N', 46), c.losses);
    EXPECT_EQ(columns('R', 17), c.profits);
  }
}

}  // namespace
