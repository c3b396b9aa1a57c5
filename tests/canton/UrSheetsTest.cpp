// The Uri sheet routines headless on their arrays: the dispatcher's routine for the open page,
// the depreciation rows, the allocation sheet's crosswise fourth row, the participation sheets'
// quotas, yields and totals over the series, the acquisition-cost proof's columns and running
// sums, the divisional accounts' shares and the reference year.
#include "SheetInputsFixture.h"
#include "UriFixture.h"
#include "Recorders.h"

#include "canton/ur/UrSheets.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class UrSheets : public canton_testing::SheetInputsFixture<canton_testing::UriFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.master = [](const QString& column) {
      return column == QLatin1String("PID") ? QStringLiteral("945") : QStringLiteral("M:") + column;
    };
    in.municipality = QStringLiteral("Reussfeld");
    in.place = QStringLiteral("Reussfeld");
    core::runState().gDefaultPlace = in.place;
  }
};

// The dispatcher takes the open page's form code for an empty one: the routine of the
// depreciation sheet runs on the open sheet; a code of no Uri form goes to the federal routines.
TEST_F(UrSheets, AnEmptyCodeOnADepreciationSheetRunsItsRoutine) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  openSheet("AA1 AAA");
  core::gTaxForm().curDBField = QStringLiteral("AA1");
  core::gTaxForm().Name = QStringLiteral("AA");
  pages().VN(kA, 0) = QStringLiteral("1000");
  pages().VN(kA, 7) = QStringLiteral("300");
  QString code;
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, code);
  EXPECT_EQ(pages().VR(kA, 0), "700");
  EXPECT_EQ(pages().VR(kA, 14), "700");
  QString other = QStringLiteral("LA");
  core::cantonLayer().KantonKalk(false, false, noRedraw, other);
  EXPECT_EQ(federal.calls.filter(QStringLiteral("CalcFederalForm")), QStringList{"CalcFederalForm(LA)"});
}

TEST_F(UrSheets, TheDepreciationRows) {
  open("AA0", "AA");
  for (int r = 0; r <= 6; ++r) {
    pages().VN(kA, r) = QString::number(1000 * (r + 1));
    pages().VN(kA, r + 7) = QStringLiteral("100");
    pages().VN(kA, r + 14) = QStringLiteral("50");
    pages().VN(kA, r + 21) = QStringLiteral("25");
    pages().VN(kA, r + 28) = QStringLiteral("10");
    pages().VN(kA, r + 35) = QStringLiteral("5");
  }
  canton::ur::KalkFormAAOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), "Reussfeld");
  EXPECT_EQ(pages().VA(kA, 1), "945");
  EXPECT_EQ(pages().VA(kA, 2), "Adr0 Adr1 Adr2 Adr3 Adr4");
  EXPECT_EQ(pages().VA(kA, 18), "Reussfeld");
  EXPECT_EQ(pages().VR(kA, 0), "900");
  EXPECT_EQ(pages().VR(kA, 7), "975");
  EXPECT_EQ(pages().VR(kA, 14), "960");
  EXPECT_EQ(pages().VR(kA, 20), "6960");
}

// A value in the fourth row's third column raises the total of column 3, one in its fourth
// column the total of column 2; the other cells count in their own column.
TEST_F(UrSheets, TheAllocationSheetsCrosswiseFourthRow) {
  struct Case {
    int cell;
    int raisedTotal;
  };
  const Case cases[] = {{24, 17}, {25, 16}, {23, 15}, {26, 18}, {1, 14}, {42, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    pages().clear();
    open("AS1", "AS");
    pages().VN(kA, c.cell) = QStringLiteral("1000");
    canton::ur::KalkFormASOn(pages(), in);
    for (int total = 14; total <= 20; ++total)
      EXPECT_EQ(pages().VR(kA, total), total == c.raisedTotal ? "1000" : "") << total;
    EXPECT_EQ(pages().VR(kA, 6), "1000");
  }
  pages().clear();
  pages().VN(kA, 43) = QStringLiteral("5");
  pages().VN(kA, 49) = QStringLiteral("6");
  pages().VN(kA, 91) = QStringLiteral("7");
  canton::ur::KalkFormASOn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 7), "11");
  EXPECT_EQ(pages().VR(kA, 13), "7");
}

TEST_F(UrSheets, TheParticipationSheetsQuotasAndYields) {
  open("ABA", "AB");
  pages().VN(kA, 35) = QStringLiteral("1000");
  pages().VN(kA, 36) = QStringLiteral("2000");
  struct Row {
    const char* book;  // N(5r+4)
    const char* quota;
  };
  const Row rows[] = {{"1000", "100.00"}, {"55", " 5.500"}, {"123.4", "12.340"}, {"0", ""}, {"", ""}};
  for (int r = 0; r < 5; ++r) pages().VN(kA, 5 * r + 4) = QLatin1String(rows[r].book);
  pages().VN(kA, 0) = QStringLiteral("200");
  pages().VN(kA, 1) = QStringLiteral("50");
  canton::ur::KalkFormABOn(pages(), in, {});
  for (int r = 0; r < 5; ++r) EXPECT_EQ(pages().VA(kA, 4 * r + 3), QLatin1String(rows[r].quota)) << r;
  EXPECT_EQ(pages().VN(kA, 2), "25");
  EXPECT_EQ(pages().VN(kA, 7), "") << "no capital: no share";

  // Without the base value the quotas are empty and the proportional amount is not computed.
  pages().VN(kA, 35).clear();
  pages().VD(kA, 3) = QStringLiteral("1");
  pages().VN(kA, 40) = QStringLiteral("kept");
  canton::ur::KalkFormABOn(pages(), in, {});
  for (int r = 0; r < 5; ++r) EXPECT_EQ(pages().VA(kA, 4 * r + 3), "") << r;
  EXPECT_EQ(pages().VN(kA, 40), "kept");
}

TEST_F(UrSheets, TheYieldRowsFollowTheirSwitches) {
  open("AB2", "AB");
  pages().VD(kA, 2) = QStringLiteral("1");
  pages().VD(kA, 4) = QStringLiteral("1");
  pages().VN(kA, 38) = QStringLiteral("1000");
  canton::ur::KalkFormABOn(pages(), in, {});
  EXPECT_EQ(pages().VN(kA, 39), "50");
  EXPECT_EQ(pages().VN(kA, 41), "950");
  EXPECT_EQ(pages().VN(kA, 42), "");
  EXPECT_EQ(pages().VR(kA, 0), "950");

  // A later sheet takes its base values from the first sheet's record.
  pages().clear();
  record("ABA0", {"100000", "8000"});
  for (const int i : {1, 2, 3, 4}) pages().VD(kA, i) = QStringLiteral("1");
  pages().VN(kA, 25) = QStringLiteral("1000");
  pages().VN(kA, 26) = QStringLiteral("200");
  pages().VN(kA, 4) = QStringLiteral("50000");
  canton::ur::KalkFormABOn(pages(), in, {});
  EXPECT_EQ(pages().VN(kA, 38), "800");
  EXPECT_EQ(pages().VN(kA, 39), "40");
  EXPECT_EQ(pages().VN(kA, 40), "4000");
  EXPECT_EQ(pages().VN(kA, 41), "");
  EXPECT_EQ(pages().VN(kA, 42), "3240");
  EXPECT_EQ(pages().VR(kA, 1), "3240");
}

// On "AB3" N064 is its own book values plus item 7 of every other sheet with a record; the
// first sheet's values come over; the totals of the first sheet stay empty.
TEST_F(UrSheets, ALaterSheetSumsTheSeriesAndTakesTheFirstSheetsValues) {
  record("ABA0", {"500000", "800000", "9000", "", "", "", "150000"});
  record("AB10", {"", "", "1000", "", "", "", "80000"});
  record("AB30", {"", "", "", "", "", "", "999999"});
  open("AB3", "AB");
  pages().VN(kA, 4) = QStringLiteral("100");
  pages().VN(kA, 9) = QStringLiteral("20");
  pages().VR(kA, 2) = QStringLiteral("old");
  pages().VN(kA, 37) = QStringLiteral("old");
  canton::ur::KalkFormABOn(pages(), in, {QStringLiteral("259001"), QStringLiteral("255000")});
  EXPECT_EQ(pages().VN(kA, 64), "230120");
  EXPECT_EQ(pages().VN(kA, 35), "500000");
  EXPECT_EQ(pages().VN(kA, 36), "800000");
  EXPECT_EQ(pages().VR(kA, 2), "");
  EXPECT_EQ(pages().VN(kA, 37), "");
  EXPECT_EQ(pages().VN(kA, 65), "") << "only the first sheet takes the profits";
}

TEST_F(UrSheets, TheFirstSheetsTotalsAndDeductions) {
  record("AB10", {"", "", "1000"});
  record("AB40", {"", "", "500"});
  open("ABA", "AB");
  pages().VD(kA, 0) = QStringLiteral("1");
  pages().VD(kA, 4) = QStringLiteral("1");
  pages().VN(kA, 38) = QStringLiteral("8000");
  canton::ur::KalkFormABOn(pages(), in, {QStringLiteral("300000"), QStringLiteral("240000")});
  EXPECT_EQ(pages().VR(kA, 0), "8000");
  EXPECT_EQ(pages().VR(kA, 2), "9500");
  EXPECT_EQ(pages().VN(kA, 65), "240000");
  EXPECT_EQ(pages().VN(kA, 66), "300000");
  EXPECT_EQ(pages().VN(kA, 37), "240000");
  EXPECT_EQ(pages().VN(kA, 63), "300000");
  EXPECT_EQ(pages().VR(kA, 3), "3.958");
  EXPECT_EQ(pages().VR(kA, 4), "3.167");
  // Typed over, the profits stay; without them the deductions are empty.
  pages().VD(kA, 0) = QStringLiteral("0");
  pages().VN(kA, 65).clear();
  pages().VN(kA, 66) = QStringLiteral("95000");
  canton::ur::KalkFormABOn(pages(), in, {QStringLiteral("300000"), QStringLiteral("240000")});
  EXPECT_EQ(pages().VR(kA, 3), "");
  EXPECT_EQ(pages().VR(kA, 4), "10.000");
}

TEST_F(UrSheets, TheCostProofsColumnsAndRunningSums) {
  open("N03", "NG");
  pages().VD(kA, 0) = QStringLiteral("1");
  for (const int i : {6, 7, 8, 9}) pages().VA(kA, i) = QStringLiteral("Spalte");
  pages().VN(kA, 10) = QStringLiteral("1000");
  pages().VN(kA, 15) = QStringLiteral("500");
  pages().VN(kA, 55) = QStringLiteral("200");
  pages().VN(kA, 16) = QStringLiteral("100");
  pages().VN(kA, 80) = QStringLiteral("10");
  pages().VN(kA, 81) = QStringLiteral("20");
  pages().VN(kA, 82) = QStringLiteral("30");
  pages().VN(kA, 85) = QStringLiteral("1");
  pages().VN(kA, 86) = QStringLiteral("2");
  canton::ur::KalkFormNGOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), "M:NameSt");
  EXPECT_EQ(pages().VA(kA, 3), "945");
  EXPECT_EQ(pages().VN(kA, 75), "1300");
  EXPECT_EQ(pages().VN(kA, 76), "1400");
  EXPECT_EQ(pages().VN(kA, 79), "1400");
  EXPECT_EQ(pages().VN(kA, 95), "10");
  EXPECT_EQ(pages().VN(kA, 96), "30");
  EXPECT_EQ(pages().VN(kA, 97), "60");
  EXPECT_EQ(pages().VN(kA, 99), "60");
  EXPECT_EQ(pages().VN(kA, 91), "3");
  EXPECT_EQ(pages().VR(kA, 0), "1290");
  EXPECT_EQ(pages().VR(kA, 2), "1340");

  // A change of N080 reaches every later running sum and result in one pass.
  pages().VN(kA, 80) = QStringLiteral("110");
  canton::ur::KalkFormNGOn(pages(), in);
  EXPECT_EQ((QStringList{pages().VN(kA, 95), pages().VN(kA, 96), pages().VN(kA, 99), pages().VR(kA, 0), pages().VR(kA, 4)}),
            (QStringList{"110", "130", "160", "1190", "1240"}));

  // A blank head of column 2 empties it, and column 3 starts from 0.
  pages().VA(kA, 7) = QStringLiteral("  ");
  canton::ur::KalkFormNGOn(pages(), in);
  EXPECT_EQ((QStringList{pages().VN(kA, 77), pages().VN(kA, 92), pages().VN(kA, 97), pages().VR(kA, 2)}),
            (QStringList{"", "", "", ""}));
  EXPECT_EQ(pages().VN(kA, 78), "");
  EXPECT_EQ(pages().VN(kA, 98), "");
}

TEST_F(UrSheets, TheDivisionalAccounts) {
  open("SRA", "SR");
  canton::ur::KalkFormSROn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 20), "") << "no total: no share";
  EXPECT_EQ(pages().VR(kA, 21), "100");
  EXPECT_EQ(pages().VA(kB, 2), "Reussfeld");

  pages().VN(kA, 0) = QStringLiteral("200000");
  pages().VN(kA, 1) = QStringLiteral("150000");
  pages().VN(kA, 2) = QStringLiteral("200000");
  pages().VN(kB, 0) = QStringLiteral("500000");
  pages().VN(kB, 27) = QStringLiteral("300000");
  pages().VN(kB, 81) = QStringLiteral("50000");
  pages().VN(kB, 2) = QStringLiteral("30000");
  pages().VN(kB, 108) = QStringLiteral("10");
  canton::ur::KalkFormSROn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 0), "50000");
  EXPECT_EQ(pages().VR(kA, 17), "400000");
  EXPECT_EQ(pages().VR(kA, 18), "250000");
  EXPECT_EQ(pages().VR(kA, 20), "62.500");
  EXPECT_EQ(pages().VR(kA, 21), "37.5");
  EXPECT_EQ(pages().VN(kB, 54), "150000");
  EXPECT_EQ(pages().VN(kB, 29), "30000") << "rows 2 and 3 take the first column";
  EXPECT_EQ(pages().VN(kB, 56), "");
  // The third column's result, ten percent of it, and the fourth column's result with it.
  EXPECT_EQ(pages().VN(kB, 80), "150000");
  EXPECT_EQ(pages().VN(kB, 109), "15000");
  EXPECT_EQ(pages().VR(kB, 14), "65000");
}

TEST_F(UrSheets, TheReferenceYear) {
  open("BJS", "BJ");
  pages().VD(kB, 1) = QStringLiteral("1");
  pages().VN(kB, 0) = QStringLiteral("100");
  pages().VN(kB, 3) = QStringLiteral("3");
  pages().VN(kB, 5) = QStringLiteral("5");
  pages().VN(kB, 4) = QStringLiteral("4000");
  canton::ur::KalkFormBJOn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), "945");
  EXPECT_EQ(pages().VA(kA, 1), "Reussfeld");
  EXPECT_EQ(pages().VA(kA, 17), "M:EndeGJahr");
  EXPECT_EQ(pages().VA(kB, 0), "M:EndeGJahr");
  EXPECT_EQ(pages().VA(kB, 5), "M:VerPLZ M:VerOrt");
  EXPECT_EQ(pages().VA(kB, 10), "Reussfeld");
  EXPECT_EQ(pages().VR(kB, 0), "103");
  EXPECT_EQ(pages().VR(kB, 1), "5");
}

}  // namespace
