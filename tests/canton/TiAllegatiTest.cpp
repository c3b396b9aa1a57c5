// The Allegati 1 to 7 and 9 of the Ticino build on their arrays: the totals of the lists, the
// depreciation rows and provisions, the salary attestation from the certificates' records, the
// participations with the reduction percentages of the first sheet, and the allocations.
#include "canton/ti/TiAllegati.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/canton/TiSheetFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kB;

class TiAllegati : public canton_testing::TiSheetFixture {
 protected:
  void SetUp() override {
    TiSheetFixture::SetUp();
    master = {{"RegisterNr", "CH-501"}, {"NameSt", "Castagneto SA"}};
  }
};

TEST_F(TiAllegati, TheListsTotalTheirColumnsAndTakeThePlaceAndIdentity) {
  open("WJV", "WJ");
  for (int row = 0; row < 19; ++row)
    for (int v = 0; v < 4; ++v) n(kA, 4 * row + v) = QString::number(1000 * (v + 1));
  n(kA, 73) = QStringLiteral("7");
  n(kA, 74) = QStringLiteral("8");
  n(kB, 0) = QStringLiteral("500");
  n(kB, 2) = QStringLiteral("20");
  n(kB, 57) = QStringLiteral("600");
  n(kB, 60) = QStringLiteral("1");
  a(kB, 44) = QStringLiteral("Lugano");
  run(canton::ti::KalkFormWJOn);
  EXPECT_EQ(r(kA, 0), "19000");
  EXPECT_EQ(r(kA, 1), "54007") << "the second value is not totalled";
  EXPECT_EQ(r(kA, 2), "72008");
  EXPECT_EQ(r(kB, 0), "1101");
  EXPECT_EQ(r(kB, 1), "20");
  EXPECT_EQ(a(kA, 39), "Pontevecchio");
  EXPECT_EQ(a(kB, 44), "Lugano") << "a place typed stays";
  EXPECT_EQ(a(kA, 0), "CH-501");
  EXPECT_EQ(a(kA, 37), "Castagneto SA");
  EXPECT_EQ(a(kB, 1), "Castagneto SA");
}

// Allegato 3's rows and Allegato 4's provisions.
TEST_F(TiAllegati, DepreciationAndProvisions) {
  open("A00", "AM");
  d(kA, 1) = QStringLiteral("1");
  // Row 0: rate 10, value 10'000 less 2'000, additions 1'000 and 500, depreciation 300.
  for (const auto& [i, value] : {std::pair{0, "10"}, {2, "10000"}, {3, "2000"}, {4, "1000"}, {5, "500"}, {6, "300"}})
    n(kA, i) = QLatin1String(value);
  run(canton::ti::KalkFormAMOn);
  EXPECT_EQ(r(kA, 0), "8000");
  EXPECT_EQ(r(kA, 1), "9500");
  EXPECT_EQ(n(kA, 7), "500");
  EXPECT_EQ(r(kA, 2), "8700");
  EXPECT_EQ(r(kA, 3), "9500");
  EXPECT_EQ(n(kA, 11), "800");
  EXPECT_EQ(n(kA, 12), "950");
  EXPECT_EQ(r(kA, 4), "") << "below the admissible amount and no N008: never below minus N008, here 0";
  // With A002 filled in the additions count at twice the rate: 800 + 300.
  a(kA, 2) = QStringLiteral("x");
  run(canton::ti::KalkFormAMOn);
  EXPECT_EQ(n(kA, 12), "1100");
  n(kA, 8) = QStringLiteral("200");
  run(canton::ti::KalkFormAMOn);
  EXPECT_EQ(r(kA, 4), "-200");
  EXPECT_EQ(r(kA, 25), "");

  // Allegato 4: base 300 and value 150 leave 50 above the third; rows 1 and 2 at 5 and 10 %.
  const struct {
    int row;
    const char* base;
    const char* value;
    const char* above;
  } provisions[] = {{0, "300", "150", "50"}, {0, "300", "90", ""}, {1, "1000", "80", "30"}, {2, "1000", "80", ""}};
  for (const auto& c : provisions) {
    SCOPED_TRACE(c.row);
    n(kB, 5 * c.row) = QLatin1String(c.base);
    n(kB, 5 * c.row + 1) = QLatin1String(c.value);
    run(canton::ti::KalkFormAMOn);
    EXPECT_EQ(n(kB, 5 * c.row + 4), QLatin1String(c.above));
    EXPECT_EQ(n(kB, 5 * c.row + 3), core::FNDiff(QLatin1String(c.base), QLatin1String(c.value)));
  }
}

TEST_F(TiAllegati, TheSalaryAttestationTakesTheCertificatesWhileTheirFlagsAreOn) {
  open("BLA", "BL");
  record("L000", {"90000", "Rossi", "Mario", "Direttore", "Via 1", "Lugano"});
  record("L010", {"50000", " ", "Bianchi", "", "Via 2", ""});
  record("L020", {"70000", "Verdi", "", "", "", ""});
  for (const int flag : {1, 2}) d(kA, flag) = QStringLiteral("1");
  n(kA, 2) = QStringLiteral("typed");
  d(kA, 100) = QStringLiteral("1");
  bool changed = false;
  run([&changed](canton::Sheet& s) { changed = canton::ti::KalkFormBLOn(s); });
  EXPECT_TRUE(changed);
  EXPECT_EQ(a(kA, 0), "Rossi, Mario");
  EXPECT_EQ(a(kA, 1), "Direttore, Via 1, Lugano");
  EXPECT_EQ(a(kA, 2), "Bianchi");
  EXPECT_EQ(a(kA, 3), "Via 2") << "without value 4 the line starts with value 5";
  EXPECT_EQ(n(kA, 0), "90000");
  EXPECT_EQ(n(kA, 2), "typed") << "the third certificate's flag is off";
  EXPECT_EQ(a(kA, 47), "Castagneto SA");
  EXPECT_EQ(a(kA, 51), "Pontevecchio");

  // No amounts: the no-compensation text, only while D100 is "1".
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  core::gProjekt().Pfad = dir();
  core::gProjekt().Sprachwahl = 3;
  records.clear();
  n(kA, 2).clear();
  for (const bool on : {false, true}) {
    d(kA, 100) = on ? QStringLiteral("1") : QStringLiteral("0");
    a(kA, 0) = QStringLiteral("before");
    run([&changed](canton::Sheet& s) { changed = canton::ti::KalkFormBLOn(s); });
    EXPECT_FALSE(changed);
    EXPECT_EQ(a(kA, 0), on ? core::GetSprachText(QStringLiteral("keine Entschädigungen ausbezahlt")) : QString()) << on;
  }
}

// Allegato 6: each participation's net yield or excess costs; the first sheet's reduction
// percentages over all sheets; a later sheet takes the first sheet's inputs and shows none.
TEST_F(TiAllegati, TheParticipationsAndTheReductionPercentages) {
  open("B00", "B2");
  main().VR(kB, 4) = QStringLiteral("200000");
  main().VR(kB, 10) = QStringLiteral("-5");
  for (const int flag : {1, 2, 3, 4, 5}) d(kA, flag) = QStringLiteral("1");
  n(kA, 0) = QStringLiteral("100000");
  n(kA, 1) = QStringLiteral("25000");
  n(kA, 4) = QStringLiteral("500000");
  n(kA, 6) = QStringLiteral("40000");
  n(kA, 65) = QStringLiteral("2000000");
  n(kA, 66) = QStringLiteral("10000");
  // The second participation: its costs beyond its yield.
  n(kA, 17) = QStringLiteral("1000000");
  n(kA, 19) = QStringLiteral("1000");
  record("B010", {"", "", "4000"});
  record("B050", {"", "", "1000"});
  run(canton::ti::KalkFormB2On);
  EXPECT_EQ(n(kA, 2), "25.000");
  EXPECT_EQ(n(kA, 5), "25.000");
  EXPECT_EQ(n(kA, 8), "40000");
  EXPECT_EQ(n(kA, 9), "2000.000");
  EXPECT_EQ(n(kA, 10), "2500.000");
  EXPECT_EQ(n(kA, 11), "35500");
  EXPECT_EQ(n(kA, 12), "");
  EXPECT_EQ(n(kA, 23), "5000.000");
  EXPECT_EQ(n(kA, 24), "") << "the excess of costs leaves the net yield empty";
  EXPECT_EQ(n(kA, 25), "4050");
  EXPECT_EQ(r(kA, 1), "4050");
  EXPECT_EQ(n(kA, 67), "200000");
  EXPECT_EQ(n(kA, 68), "") << "a federal loss counts 0";
  EXPECT_EQ(r(kA, 2), "40500") << "the own yield and the later sheets' records";
  EXPECT_EQ(r(kA, 3), "20.250");
  EXPECT_EQ(r(kA, 5), "") << "no percentage of an empty base";

  // A later sheet: the first sheet's inputs from its record, no percentages.
  records.clear();
  record("B000", {"", "", "", "3000000", "12000"});
  open("B01", "B2");
  r(kA, 3) = QStringLiteral("old");
  run(canton::ti::KalkFormB2On);
  EXPECT_EQ(n(kA, 65), "3000000");
  EXPECT_EQ(n(kA, 66), "12000");
  for (const int i : {2, 3, 4, 5}) EXPECT_EQ(r(kA, i), "") << i;
  EXPECT_EQ(n(kA, 67), "");
}

TEST_F(TiAllegati, TheAllocationsByPurpose) {
  open("DSL", "DS");
  n(kA, 0) = QStringLiteral("100");
  n(kA, 12) = QStringLiteral("200");
  n(kA, 13) = QStringLiteral("50");
  n(kA, 22) = QStringLiteral("25");
  run(canton::ti::KalkFormDSOn);
  EXPECT_EQ(r(kA, 0), "300");
  EXPECT_EQ(r(kA, 1), "75");
  EXPECT_EQ(a(kA, 50), "Pontevecchio");
}

}  // namespace
