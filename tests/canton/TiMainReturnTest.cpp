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
using canton_testing::handOverRecord;
using canton_testing::sparseRecord;

class TiMainReturn : public canton_testing::TiSheetFixture {
 protected:
  TiMainReturnResult run() {
    const canton::ti::TiCalcInputs calc{in.item, in.master, in.address, [this] { return in.municipality; }};
    return canton::ti::KalkHauptformularOn(main(), calc);
  }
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
    main().clear();
    for (int i = 0; i < c.results.size(); ++i) n(kD, i) = c.results.at(i);
    d(kD, 8) = QLatin1String(c.flag);
    n(kD, 7) = QLatin1String(c.typedEighth);
    run();
    EXPECT_EQ(r(kD, 0), QLatin1String(c.losses));
    EXPECT_EQ(n(kD, 7), QLatin1String(c.eighth));
    EXPECT_EQ(r(kD, 1), QLatin1String(c.open));
  }
  // The federal column copies the canton lines while flagged; D007 flags both the copy of the
  // eighth line and the federal offset, which comes later and wins.
  main().clear();
  setFlags("1");
  n(kD, 0) = QStringLiteral("-10000");
  n(kD, 1) = QStringLiteral("4000");
  n(kD, 7) = QStringLiteral("123");
  run();
  EXPECT_EQ(n(kD, 8), "-10000");
  EXPECT_EQ(n(kD, 9), "4000");
  EXPECT_EQ(r(kD, 2), "-10000");
  EXPECT_EQ(n(kD, 15), "4000");
  EXPECT_EQ(r(kD, 3), "-6000");
  // The open loss of each column reaches page B while its flag is on.
  EXPECT_EQ(n(kB, 22), "-6000");
  EXPECT_EQ(n(kB, 48), "-6000");
}

TEST_F(TiMainReturn, TheMasterDataAndTheContactBlock) {
  master = {{"RegisterNr", "CH-501"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"UID", "CHE-1"},
            {"VerName", "Fiduciaria SA"}, {"VerVorname", "Marco"}, {"VerAdresse", "Piazza 3"}, {"VerPLZ", "6938"},
            {"VerOrt", "Sorengo"}, {"VerTel", "091"}, {"VerEmail", "f@x"}, {"Zustandig", "Giulia"}, {"Strasse", "Via 37"},
            {"PLZ", "6937"}, {"Ort", "Pontevecchio"}, {"TelGSt", "092"}, {"EmailSt", "c@x"}};
  // Without the flag the block keeps what it holds; the master data always come.
  a(kA, 28) = QStringLiteral("typed");
  run();
  EXPECT_EQ(a(kA, 28), "typed");
  EXPECT_EQ(a(kA, 12), "Pontevecchio");
  EXPECT_EQ(a(kA, 10), "CH-501");
  EXPECT_EQ(a(kA, 0), "Riga 0");
  EXPECT_EQ(a(kA, 4), "Riga 4");
  EXPECT_EQ(a(kA, 27), "31.12.2014");
  EXPECT_EQ(a(kA, 36), "CHE-1");
  d(kA, 1) = QStringLiteral("1");
  run();
  EXPECT_EQ((QStringList{a(kA, 28), a(kA, 32), a(kA, 29), a(kA, 30), a(kA, 33), a(kA, 35)}),
            (QStringList{"Fiduciaria SA", "Marco", "Piazza 3", "6938 Sorengo", "091", "f@x"}));
  // A representative of blanks is none: the company's own contact.
  master[QStringLiteral("VerName")] = QStringLiteral("   ");
  run();
  EXPECT_EQ((QStringList{a(kA, 28), a(kA, 32), a(kA, 29), a(kA, 30), a(kA, 33), a(kA, 35)}),
            (QStringList{"Giulia", "", "Via 37", "6937 Pontevecchio", "092", "c@x"}));
}

// The profit and capital with the Allegati's records: the sums over their sheets, the
// federal column, the taxable results and the record; a "0" flag keeps the typed value.
TEST_F(TiMainReturn, TheProfitAndCapitalWithTheAllegatiAndTheRecord) {
  record("A000", {"1000", "200", "30"});
  record("A030", {"500", "", "20"});
  record("A001", {"400", "100", "7", "8", "9"});
  record("B000", {"40.000", "35.000"});
  record("B051", {"250000"});
  records.insert(QStringLiteral("SA01"), sparseRecord({{40, "20000"}}));
  records.insert(QStringLiteral("SA00"), sparseRecord({{31, "100000"}}));
  setFlags("1");
  n(kB, 0) = QStringLiteral("150000");
  n(kB, 15) = QStringLiteral("10000");
  n(kB, 46) = QStringLiteral("777");
  n(kC, 27) = QStringLiteral("900000");
  n(kC, 2) = QStringLiteral("100000");
  const TiMainReturnResult result = run();
  EXPECT_EQ(n(kB, 1), "1500");
  EXPECT_EQ(n(kB, 2), "400");
  EXPECT_EQ(n(kB, 14), "300");
  EXPECT_EQ(n(kB, 26), "150000");
  EXPECT_EQ(n(kB, 46), "");
  EXPECT_EQ(r(kB, 0), "151900");  // 150000 + 1500 + 400
  EXPECT_EQ(r(kB, 1), "10300");   // 300 + 10000
  EXPECT_EQ(r(kB, 4), "141600");
  EXPECT_EQ(n(kB, 24), "20000");
  EXPECT_EQ(r(kB, 5), "121600");
  EXPECT_EQ(n(kB, 25), "40.000");
  EXPECT_EQ(n(kB, 50), "35.000");
  EXPECT_EQ(n(kD, 28), "250000");
  EXPECT_EQ(n(kC, 35), "7");
  EXPECT_EQ(n(kC, 37), "9");
  EXPECT_EQ(n(kC, 38), "50");
  EXPECT_EQ(n(kC, 11), "900000");
  EXPECT_EQ(n(kC, 10), "11.111");
  EXPECT_EQ(n(kC, 43), "100000");
  EXPECT_EQ(result.record, handOverRecord({"10300", "40.000", "35.000", "250000", "121600", r(kB, 10), r(kC, 6)}));

  // A "0" flag keeps the typed value; "1" again takes the computed one.
  d(kB, 31) = QStringLiteral("0");
  n(kB, 1) = QStringLiteral("42");
  run();
  EXPECT_EQ(n(kB, 1), "42");
  d(kB, 31) = QStringLiteral("1");
  run();
  EXPECT_EQ(n(kB, 1), "1500");
}

// With no Allegato saved the carried-over fields are empty, not 0, and the record holds seven
// empty values; the place of the last page is the default place.
TEST_F(TiMainReturn, NothingSavedGivesEmptyFieldsAndASevenItemRecord) {
  setFlags("1");
  a(kD, 23) = QStringLiteral("Pontevecchio");
  const TiMainReturnResult result = run();
  for (const auto& [page, index] : {std::pair{kB, 1}, {kB, 2}, {kB, 14}, {kB, 24}, {kB, 25}, {kB, 50}, {kD, 28}, {kC, 38}, {kC, 43}})
    EXPECT_EQ(n(page, index), "") << page << " " << index;
  EXPECT_EQ(result.record, QString(7, canton_testing::page_rows::kSep));
  EXPECT_EQ(result.place, "Pontevecchio");
}

}  // namespace
