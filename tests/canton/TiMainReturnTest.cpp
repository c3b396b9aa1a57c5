// The Ticino main return on its arrays: the master data and the contact block, the loss
// offset over seven years in both columns, the profit and capital pages with the Allegati's
// records, the flags that keep a typed value, and the seven-item hand-over record (the
// dispatcher is checked over the table of builds).
#include "canton/ti/TiMainReturn.h"
#include "tests/canton/TiSheetFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kB;
using canton::kC;
using canton::kD;
using canton::ti::TiMainReturnResult;
const QChar kSep(0xFF);

class TiMainReturn : public canton_testing::TiInputsFixture<canton::ti::TiCalcInputs> {
 protected:
  TiMainReturn() : TiInputsFixture(core::valueStore().mainForm) {}

  void SetUp() override {
    TiInputsFixture::SetUp();
    in.municipality = [] { return QStringLiteral("Pontevecchio"); };
  }
  TiMainReturnResult run() { return canton::ti::KalkHauptformularOn(a, in); }
};

// The seven results of a column set off earlier losses; the eighth line takes the losses set
// off while its flag is on, else its typed value counts.
TEST_F(TiMainReturn, TheLossOffsetOverSevenYears) {
  struct Case {
    const char* name;
    QStringList results;
    const char* flag;
    const char* typedEighth;
    const char* losses;
    const char* eighth;
    const char* open;
  };
  const Case cases[] = {
      {"a loss set off whole", {"-10000", "4000", "9000"}, "1", "", "-10000", "10000", ""},
      {"all positive", {"1", "2", "3", "4", "5", "6", "7"}, "1", "", "", "", ""},
      {"a loss in part", {"-10000", "3000"}, "1", "", "-10000", "3000", "-7000"},
      {"a profit before the loss", {"5000", "-2000"}, "1", "", "-2000", "", "-2000"},
      {"the eighth line typed", {"-10000", "3000"}, "0", "5000", "-10000", "5000", "-5000"},
      {"two losses", {"-1000", "-500", "700", "2000"}, "1", "", "-1500", "1500", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a.clear();
    for (int i = 0; i < c.results.size(); ++i) a.VN(kD, i) = c.results.at(i);
    a.VD(kD, 8) = QLatin1String(c.flag);
    a.VN(kD, 7) = QLatin1String(c.typedEighth);
    run();
    EXPECT_EQ(a.VR(kD, 0), QLatin1String(c.losses));
    EXPECT_EQ(a.VN(kD, 7), QLatin1String(c.eighth));
    EXPECT_EQ(a.VR(kD, 1), QLatin1String(c.open));
  }
  // The federal column copies the canton lines while flagged; D007 flags both the copy of the
  // eighth line and the federal offset, which comes later and wins.
  a.clear();
  setFlags("1");
  a.VN(kD, 0) = QStringLiteral("-10000");
  a.VN(kD, 1) = QStringLiteral("4000");
  a.VN(kD, 7) = QStringLiteral("123");
  run();
  EXPECT_EQ(a.VN(kD, 8), "-10000");
  EXPECT_EQ(a.VN(kD, 9), "4000");
  EXPECT_EQ(a.VR(kD, 2), "-10000");
  EXPECT_EQ(a.VN(kD, 15), "4000");
  EXPECT_EQ(a.VR(kD, 3), "-6000");
  // The open loss of each column reaches page B while its flag is on.
  EXPECT_EQ(a.VN(kB, 22), "-6000");
  EXPECT_EQ(a.VN(kB, 48), "-6000");
}

TEST_F(TiMainReturn, TheMasterDataAndTheContactBlock) {
  master = {{"RegisterNr", "CH-501"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"UID", "CHE-1"},
            {"VerName", "Fiduciaria SA"}, {"VerVorname", "Marco"}, {"VerAdresse", "Piazza 3"}, {"VerPLZ", "6938"},
            {"VerOrt", "Sorengo"}, {"VerTel", "091"}, {"VerEmail", "f@x"}, {"Zustandig", "Giulia"}, {"Strasse", "Via 37"},
            {"PLZ", "6937"}, {"Ort", "Pontevecchio"}, {"TelGSt", "092"}, {"EmailSt", "c@x"}};
  // Without the flag the block keeps what it holds; the master data always come.
  a.VA(kA, 28) = QStringLiteral("typed");
  run();
  EXPECT_EQ(a.VA(kA, 28), "typed");
  EXPECT_EQ(a.VA(kA, 12), "Pontevecchio");
  EXPECT_EQ(a.VA(kA, 10), "CH-501");
  EXPECT_EQ(a.VA(kA, 0), "Riga 0");
  EXPECT_EQ(a.VA(kA, 4), "Riga 4");
  EXPECT_EQ(a.VA(kA, 27), "31.12.2014");
  EXPECT_EQ(a.VA(kA, 36), "CHE-1");
  a.VD(kA, 1) = QStringLiteral("1");
  run();
  EXPECT_EQ((QStringList{a.VA(kA, 28), a.VA(kA, 32), a.VA(kA, 29), a.VA(kA, 30), a.VA(kA, 33), a.VA(kA, 35)}),
            (QStringList{"Fiduciaria SA", "Marco", "Piazza 3", "6938 Sorengo", "091", "f@x"}));
  // A representative of blanks is none: the company's own contact.
  master[QStringLiteral("VerName")] = QStringLiteral("   ");
  run();
  EXPECT_EQ((QStringList{a.VA(kA, 28), a.VA(kA, 32), a.VA(kA, 29), a.VA(kA, 30), a.VA(kA, 33), a.VA(kA, 35)}),
            (QStringList{"Giulia", "", "Via 37", "6937 Pontevecchio", "092", "c@x"}));
}

// The profit and capital with the Allegati's records: the sums over their sheets, the
// federal column, the taxable results and the record; a "0" flag keeps the typed value.
TEST_F(TiMainReturn, TheProfitAndCapitalWithTheAllegatiAndTheRecord) {
  records = {{"A00 0", record({"1000", "200", "30"})}, {"A03 0", record({"500", "", "20"})},
             {"A00 1", record({"400", "100", "7", "8", "9"})},  {"B00 0", record({"40.000", "35.000"})},
             {"B05 1", record({"250000"})},                      {"SA0 1", QString(39, kSep) + QStringLiteral("20000") + kSep},
             {"SA0 0", QString(30, kSep) + QStringLiteral("100000") + kSep}};
  setFlags("1");
  a.VN(kB, 0) = QStringLiteral("150000");
  a.VN(kB, 15) = QStringLiteral("10000");
  a.VN(kB, 46) = QStringLiteral("777");
  a.VN(kC, 27) = QStringLiteral("900000");
  a.VN(kC, 2) = QStringLiteral("100000");
  const TiMainReturnResult result = run();
  EXPECT_EQ(a.VN(kB, 1), "1500");
  EXPECT_EQ(a.VN(kB, 2), "400");
  EXPECT_EQ(a.VN(kB, 14), "300");
  EXPECT_EQ(a.VN(kB, 26), "150000");
  EXPECT_EQ(a.VN(kB, 46), "");
  EXPECT_EQ(a.VR(kB, 0), "151900");  // 150000 + 1500 + 400
  EXPECT_EQ(a.VR(kB, 1), "10300");   // 300 + 10000
  EXPECT_EQ(a.VR(kB, 4), "141600");
  EXPECT_EQ(a.VN(kB, 24), "20000");
  EXPECT_EQ(a.VR(kB, 5), "121600");
  EXPECT_EQ(a.VN(kB, 25), "40.000");
  EXPECT_EQ(a.VN(kB, 50), "35.000");
  EXPECT_EQ(a.VN(kD, 28), "250000");
  EXPECT_EQ(a.VN(kC, 35), "7");
  EXPECT_EQ(a.VN(kC, 37), "9");
  EXPECT_EQ(a.VN(kC, 38), "50");
  EXPECT_EQ(a.VN(kC, 11), "900000");
  EXPECT_EQ(a.VN(kC, 10), "11.111");
  EXPECT_EQ(a.VN(kC, 43), "100000");
  EXPECT_EQ(result.record, record({"10300", "40.000", "35.000", "250000", "121600", a.VR(kB, 10), a.VR(kC, 6)}));

  // A "0" flag keeps the typed value; "1" again takes the computed one.
  a.VD(kB, 31) = QStringLiteral("0");
  a.VN(kB, 1) = QStringLiteral("42");
  run();
  EXPECT_EQ(a.VN(kB, 1), "42");
  a.VD(kB, 31) = QStringLiteral("1");
  run();
  EXPECT_EQ(a.VN(kB, 1), "1500");
}

// With no Allegato saved the carried-over fields are empty, not 0, and the record holds seven
// empty values; the place of the last page is the default place.
TEST_F(TiMainReturn, NothingSavedGivesEmptyFieldsAndASevenItemRecord) {
  setFlags("1");
  a.VA(kD, 23) = QStringLiteral("Pontevecchio");
  const TiMainReturnResult result = run();
  for (const auto& [page, index] : {std::pair{kB, 1}, {kB, 2}, {kB, 14}, {kB, 24}, {kB, 25}, {kB, 50}, {kD, 28}, {kC, 38}, {kC, 43}})
    EXPECT_EQ(a.VN(page, index), "") << page << " " << index;
  EXPECT_EQ(result.record, QString(7, kSep));
  EXPECT_EQ(result.place, "Pontevecchio");
}

}  // namespace
