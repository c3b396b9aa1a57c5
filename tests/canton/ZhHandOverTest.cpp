// The Zurich hand-over writer: the records of each form that the main return, the allocation and
// its sheets read, and the forms that hand nothing over.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using canton_testing::rec;

class ZhHandOver : public canton_testing::HandOverFixture {
 protected:
  ZhHandOver() : HandOverFixture("ZH") {}

  static void stale() {
    for (QString& record : core::valueStore().gUebergabePages) record = QStringLiteral("stale");
  }
};

TEST_F(ZhHandOver, TheRecordsOfTheParticipationsAssociationAndDomicileForms) {
  expectRecords({
      {"BE", "BEA", {{'N', 0, 64, "45.5"}, {'N', 0, 30, "1200"}, {'N', 0, 31, " 7 "}, {'R', 0, 12, "88000"}},
       rec({"45.5", "1200", " 7 ", "88000"}), QString()},
      {"VJ", "VJS",
       {{'N', 1, 53, "50000"}, {'N', 1, 52, "48000.4"}, {'N', 2, 47, "300000"}, {'N', 2, 45, "290000"}, {'N', 1, 51, "2"}},
       rec({"50000", "48000.4", "300000", "290000", "2"}), QString()},
      {"VJ", "VJS", {}, rec({"", "", "", "", ""}), QString()},
      {"EA", "EAA", {{'R', 1, 20, "61000"}, {'R', 0, 20, "5"}}, QString(), rec({"61000"})},
  });
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(ZhHandOver, TheFlatRateCreditStartsWithTwoEmptyFieldsAndTakesItsLaterRowsOnPageA) {
  const struct {
    const char* page;
    const char* copied;
  } cases[] = {{"A", "900"}, {"B", ""}};
  for (const auto& c : cases) {
    fresh();
    core::gTaxForm().curPage = QLatin1String(c.page);
    vr(1, 0) = " 1500 ";
    vr(1, 2) = "30.5";
    vn(2, 170) = "900";
    vn(2, 172) = "12";
    write("D2", "DA2");
    EXPECT_EQ(record(0), rec({"", "", "1500", "", "30.5"})) << c.page;
    EXPECT_EQ(vn(1, 170), QLatin1String(c.copied)) << c.page;
    EXPECT_EQ(vn(1, 172), QLatin1String(*c.copied ? "12" : "")) << c.page;
  }
}

TEST_F(ZhHandOver, TheAllocationHandsOverItsTotalsCapitalAndTaxableProfits) {
  // Column 0 of page B's four rows, rounded term by term; a text that is no number counts as
  // nothing.
  vn(1, 0) = "100.5";
  vn(1, 12) = "0.4";
  vn(1, 24) = "x";
  vn(1, 36) = "1";
  vn(1, 11) = "7";
  vn(1, 47) = "3";
  vn(2, 0) = "10";
  vn(2, 3) = "5";
  vn(2, 4) = "1000";  // outside the row total
  vn(2, 30) = "2";
  vn(2, 33) = "2";
  vn(1, 63) = "4";
  vn(1, 66) = "6";
  vn(1, 62) = "250000";
  vr(1, 8) = "1";
  vr(1, 13) = "2";
  vr(1, 18) = "3";
  vn(1, 60) = "60";
  vn(1, 61) = "61";
  vn(2, 42) = "42";
  vn(2, 45) = "145000";
  vn(2, 48) = "150000";
  vn(2, 21) = "10.6";
  vn(2, 22) = "0.6";
  vn(2, 23) = "23";
  vn(2, 24) = "24";
  vn(2, 31) = "-0.5";
  vn(2, 34) = "34";
  vn(3, 7) = "140000";
  vn(3, 15) = "155000";
  write("SA", "SAA");
  // Field 17 rounds C.N031 (-0.5) away from zero.
  QStringList a = {"102", "", "", "", "", "", "", "", "", "", "", "10", "15", "", "", "", "3", "10"};
  EXPECT_EQ(items(0), a);
  EXPECT_EQ(items(1), (QStringList{"250000", "1", "2", "3", "60", "61", "250000"}));
  // ⌊C.N021 + C.N022⌋ adds unrounded; ⌊C.N031 + C.N032⌋ cuts towards minus infinity.
  EXPECT_EQ(items(2), (QStringList{"42", "145000", "150000", "11", "23", "24", "-1", "2", "34"}));
  EXPECT_EQ(items(3), (QStringList{"140000", "155000"}));
}

TEST_F(ZhHandOver, TheSupplementarySheetKeepsTheDecimalsOfFields18And19Only) {
  vn(0, 5) = "0.5";
  vn(0, 17) = "0.5";
  vn(1, 25) = "0.25";
  vn(1, 28) = "0.5";
  vn(1, 35) = "100";
  vn(1, 36) = "-0.4";
  vn(1, 30) = "0.5";
  vn(0, 63) = "1.5";
  write("SL", "SL0");
  const QStringList fields = items(0);
  ASSERT_EQ(fields.size(), 20);
  EXPECT_EQ(fields[5], "2");
  EXPECT_EQ(fields[16], "1");
  EXPECT_EQ(fields[17], "0.75");
  EXPECT_EQ(fields[18], "99.6");
  EXPECT_EQ(fields[19], "2");
}

TEST_F(ZhHandOver, RealEstateDepreciationAndIncomeStatementSheetsHandNothingOver) {
  const struct {
    const char* code;
    const char* sheet;
    std::vector<int> emptied;
  } cases[] = {{"HJ", "HJA", {0}}, {"AI", "AIA", {0, 1}}, {"AE", "AEA", {0, 1}}, {"EA", "EAA", {0}}};
  for (const auto& c : cases) {
    fresh();
    stale();
    write(c.code, c.sheet);
    for (int page = 0; page < 4; ++page) {
      const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), page) != c.emptied.end();
      const bool written = QLatin1String(c.code) == QLatin1String("EA") && page == 1;
      if (emptied) {
        EXPECT_TRUE(record(page).isEmpty()) << c.code << page;
      } else if (!written) {
        EXPECT_EQ(record(page), "stale") << c.code << page;
      }
    }
  }
  // Other builds empty the record of their real-estate list through the same writer.
  stale();
  canton::zh::UebergabeFormHJ();
  EXPECT_TRUE(record(0).isEmpty());
  EXPECT_EQ(record(1), "stale");
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(ZhHandOver, AWriterFailingHalfWayLeavesItsRecordsEmpty) {
  stale();
  vn(1, 0) = "1e300";
  EXPECT_THROW(write("SA", "SAA"), core::Error);
  for (int page = 0; page < 4; ++page) EXPECT_TRUE(record(page).isEmpty()) << page;
}

}  // namespace
