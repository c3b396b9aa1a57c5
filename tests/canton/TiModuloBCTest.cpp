// Modulo B and Modulo C of the Ticino build on their arrays: the master-data block, the loss
// offset of each column, the profit and capital pages with their flags and the totals of
// Allegati 1 and 2 taken from their records.
#include "canton/ti/TiModuloBC.h"
#include "core/Error.h"
#include "tests/canton/TiSheetFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kB;
using canton::kC;
using canton::kD;

class TiModuloBC : public canton_testing::TiSheetFixture {
 protected:
  // Modulo B open, so that the values a test types land on the sheet; vj() opens Modulo C.
  void SetUp() override {
    TiSheetFixture::SetUp();
    open("GMS", "GM");
  }
  // The routine of the form; its default place.
  QString place(QString (*routine)(canton::Sheet&), const char* group, const char* code) {
    open(group, code);
    QString place;
    run([&](canton::Sheet& s) { place = routine(s); });
    return place;
  }
  QString gm() { return place(canton::ti::KalkFormGMOn, "GMS", "GM"); }
  QString vj() { return place(canton::ti::KalkFormVJOn, "VJS", "VJ"); }
};

TEST_F(TiModuloBC, ModuloBHasOneLossColumnAndTotalsItsPages) {
  setFlags("1");
  master = {{"RegisterNr", "CH-501"}, {"VerName", " "}, {"Zustandig", "Giulia"}, {"Strasse", "Via 1"}, {"PLZ", "6937"},
            {"Ort", "Pontevecchio"}};
  a(kD, 15) = QStringLiteral("Lugano");
  // Losses −10'000 and −2'000, then a profit of 5'000: 5'000 set off, 7'000 still open.
  n(kD, 0) = QStringLiteral("-10000");
  n(kD, 1) = QStringLiteral("-2000");
  n(kD, 2) = QStringLiteral("5000");
  n(kB, 0) = QStringLiteral("100000");
  n(kB, 13) = QStringLiteral("500");
  n(kB, 14) = QStringLiteral("30000");
  n(kB, 23) = QStringLiteral("1000");
  n(kB, 24) = QStringLiteral("2000");
  n(kC, 0) = QStringLiteral("50000");
  n(kC, 2) = QStringLiteral("10000");
  n(kC, 11) = QStringLiteral("200000");
  n(kC, 24) = QStringLiteral("300000");
  n(kC, 27) = QStringLiteral("4000");
  EXPECT_EQ(gm(), "Lugano");
  EXPECT_EQ(a(kA, 12), "Pontevecchio");
  EXPECT_EQ(a(kA, 10), "CH-501");
  EXPECT_EQ(a(kA, 28), "Giulia") << "a representative of blanks counts as none";
  EXPECT_EQ(a(kA, 30), "6937 Pontevecchio");
  EXPECT_EQ(r(kD, 0), "-12000");
  EXPECT_EQ(n(kD, 7), "5000") << "the eighth line follows D002";
  EXPECT_EQ(r(kD, 1), "-7000");
  EXPECT_EQ(n(kB, 22), "-7000");
  EXPECT_EQ(r(kB, 0), "100500");
  EXPECT_EQ(r(kB, 1), "30000");
  EXPECT_EQ(r(kB, 2), "70500");
  EXPECT_EQ(r(kB, 3), "63500");
  EXPECT_EQ(r(kB, 4), "62500");
  EXPECT_EQ(r(kB, 5), "60500");
  EXPECT_EQ(n(kC, 1), "100000");
  EXPECT_EQ(r(kC, 0), "150000");
  EXPECT_EQ(n(kC, 9), "140000");
  EXPECT_EQ(n(kC, 18), "140000");
  EXPECT_EQ(n(kC, 10), "5.000");
  // The deduction above the sum leaves the capital at N011, never below.
  EXPECT_EQ(r(kC, 2), "200000");
  EXPECT_EQ(r(kC, 4), "196000");

  // Flags off keep the typed values; the eighth line then counts as typed.
  setFlags("0");
  n(kD, 7) = QStringLiteral("1000");
  n(kB, 22) = QStringLiteral("typed");
  n(kC, 9) = QStringLiteral("9");
  gm();
  EXPECT_EQ(n(kD, 7), "1000");
  EXPECT_EQ(n(kB, 22), "typed");
  EXPECT_EQ(n(kC, 9), "9");
  EXPECT_EQ(a(kA, 28), "Giulia") << "the contact block is left while A D001 is not 1";
}

TEST_F(TiModuloBC, ModuloCTakesTheAllegatiAndKeepsItsResultsAboveZero) {
  setFlags("1");
  record("WJV0", {"", "7000", "8000"});
  record("WJV1", {"", "", "", "", "9000", "", "11000"});
  a(kD, 16) = QStringLiteral("Locarno");
  n(kD, 0) = QStringLiteral("-4000");
  n(kB, 0) = QStringLiteral("20000");
  n(kB, 6) = QStringLiteral("3000");
  n(kB, 15) = QStringLiteral("500");
  n(kB, 18) = QStringLiteral("800");
  n(kB, 19) = QStringLiteral("1000");
  n(kC, 0) = QStringLiteral("100000");
  n(kC, 24) = QStringLiteral("30000");
  n(kC, 42) = QStringLiteral("5000");
  EXPECT_EQ(vj(), "Locarno");
  // Both loss columns: the canton's copied to the federal one.
  EXPECT_EQ(n(kD, 8), "-4000");
  EXPECT_EQ(r(kD, 1), "-4000");
  EXPECT_EQ(r(kD, 3), "-4000");
  EXPECT_EQ(n(kB, 2), "8000") << "value 3 of Allegato 1's record";
  EXPECT_EQ(n(kB, 20), "20000");
  EXPECT_EQ(r(kB, 0), "28000");
  EXPECT_EQ(r(kB, 1), "3000");
  EXPECT_EQ(r(kB, 2), "500");
  EXPECT_EQ(r(kB, 3), "") << "lines 15 to 17 below line 18 leave it empty, never negative";
  EXPECT_EQ(r(kB, 4), "24000");
  EXPECT_EQ(r(kB, 10), "25000") << "the second column has no counterpart of N019";
  EXPECT_EQ(n(kB, 39), "-4000");
  EXPECT_EQ(n(kB, 40), "20000");
  EXPECT_EQ(n(kB, 42), "21000");
  EXPECT_EQ(n(kB, 43), "20000");
  EXPECT_EQ(n(kB, 44), "21000");
  EXPECT_EQ(n(kC, 14), "7000");
  EXPECT_EQ(n(kC, 28), "9000");
  EXPECT_EQ(n(kC, 36), "11000");
  EXPECT_EQ(a(kC, 4), "Allegato 2");
  EXPECT_EQ(n(kC, 1), "100000");
  EXPECT_EQ(r(kC, 0), "107000");
  EXPECT_EQ(r(kC, 2), "50000");
  EXPECT_EQ(r(kC, 4), "57000");
  EXPECT_EQ(r(kC, 6), "52000");

  // No Allegato saved: the taken values become empty; A004 is never cleared.
  records.clear();
  vj();
  for (const auto& [page, index] : {std::pair{kB, 2}, {kC, 14}, {kC, 28}, {kC, 36}})
    EXPECT_EQ(n(page, index), "") << page << " " << index;
  EXPECT_EQ(a(kC, 4), "Allegato 2");
  d(kC, 24) = QStringLiteral("0");
  a(kC, 4) = QStringLiteral("typed");
  vj();
  EXPECT_EQ(a(kC, 4), "typed");
}

TEST_F(TiModuloBC, AnAmountBeyondRangeNamesItsFieldAndChangesNothing) {
  setFlags("1");
  n(kB, 0) = QStringLiteral("100000");
  n(kC, 5) = QStringLiteral("99999999999999999999");
  const core::ValueArrays before = pages();
  for (const bool branch : {true, false}) {
    try {
      branch ? gm() : vj();
      ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
      EXPECT_EQ(error.number(), 6);
      EXPECT_TRUE(error.description().contains(branch ? QStringLiteral("GMSGMCVN005") : QStringLiteral("VJSVJCVN005")))
          << error.description().toStdString();
    }
    EXPECT_EQ(r(kB, 0), before.VR(kB, 0));
    EXPECT_EQ(a(kA, 12), before.VA(kA, 12));
  }
}

}  // namespace
