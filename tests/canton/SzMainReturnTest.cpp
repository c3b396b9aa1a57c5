// The Schwyz main return headless on its arrays: the head from the master data, the two profit
// columns with the copies of the second into the first, the records of the depreciation,
// allocation and participation forms, the fields emptied always or only while linked, the
// company kind and the record (the capital's sign rule, the layer's record, an amount beyond
// the range and the dispatcher are checked over the table of builds).
#include "canton/sz/SzMainReturn.h"

#include "SheetInputsFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using canton_testing::recordItems;

class SzReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"PID", "CHE-123.456.789"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
              {"VerName", "Treuhand Mythen AG"}, {"VerAdresse", "Bahnhofstrasse 4"}, {"VerPLZ", "6430"},
              {"VerOrt", "Schwyz"}};
    in.municipality = QStringLiteral("Schwyz");
  }
  canton::sz::SzMainReturnResult run() { return canton::sz::KalkHauptformularOn(main(), in); }
  // Every link of pages B and C.
  void linkAll() {
    for (int i = 0; i <= 60; ++i) {
      main().VD(kB, i) = QStringLiteral("1");
      main().VD(kC, i) = QStringLiteral("1");
    }
  }
  // The worked figures: profit 300000 and deductions 50000 in the second column, capital
  // 100000 and 400000 in the second columns of page C.
  void figures() {
    main().VN(kB, 24) = QStringLiteral("300000");
    main().VN(kB, 39) = QStringLiteral("50000");
    main().VN(kC, 12) = QStringLiteral("100000");
    main().VN(kC, 14) = QStringLiteral("400000");
  }
};

TEST_F(SzReturn, TheWorkedFiguresGiveBothColumnsTheCapitalAndTheRecord) {
  linkAll();
  figures();
  const auto result = run();

  struct Case {
    int page;
    char kind;
    int index;
    const char* expected;
  };
  const Case cases[] = {
      {kB, 'N', 0, "300000"},  {kB, 'N', 14, "50000"}, {kB, 'R', 0, "300000"}, {kB, 'R', 5, "300000"},
      {kB, 'R', 1, "50000"},   {kB, 'R', 6, "50000"},  {kB, 'R', 2, "250000"}, {kB, 'R', 7, "250000"},
      {kB, 'N', 52, "250000"}, {kB, 'N', 53, "250000"}, {kB, 'N', 22, ""},     {kB, 'N', 48, ""},
      {kC, 'N', 11, "100000"}, {kC, 'N', 13, "400000"}, {kC, 'N', 40, "300000"}, {kC, 'N', 41, "300000"},
      {kC, 'N', 42, "300000"}, {kC, 'N', 23, "300000"}, {kC, 'N', 24, "300000"}, {kC, 'N', 37, ""},
      {kC, 'N', 38, ""},       {kC, 'N', 45, "800000"}, {kC, 'N', 46, "800000"}, {kC, 'N', 43, "800000"},
      {kC, 'N', 44, "800000"}, {kC, 'N', 39, "800000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.kind == 'N' ? n(c.page, c.index) : r(c.page, c.index), QLatin1String(c.expected))
        << "page " << c.page << ' ' << c.kind << c.index;

  const QStringList record = recordItems(result.record);
  ASSERT_EQ(record.size(), 14);
  EXPECT_EQ(record.mid(0, 3), (QStringList{"300000", "", ""}));
  EXPECT_EQ(record.mid(3, 4), (QStringList{"", "", "", ""}));
  EXPECT_EQ(record.mid(10, 4), (QStringList{"250000", "250000", "250000", "800000"}));
  EXPECT_EQ(result.profit, "250000") << "the federal participation form's profit is GHB.N052";
}

TEST_F(SzReturn, HeadComesFromTheMasterDataAndThePlaceAndKindFromPageD) {
  main().VA(kD, 16) = QStringLiteral("Schwyz");
  struct Case {
    const char* kind;
    bool holding;
    bool mixed;
  };
  for (const Case& c : {Case{"Holdinggesellschaft", true, false}, Case{"  Gemischte Gesellschaft ", false, true},
                        Case{"Domizilgesellschaft", false, false}, Case{"", false, false}}) {
    main().VA(kD, 0) = QLatin1String(c.kind);
    const auto result = run();
    EXPECT_EQ(result.holding, c.holding) << c.kind;
    EXPECT_EQ(result.mixed, c.mixed) << c.kind;
    EXPECT_EQ(result.place, "Schwyz");
  }
  EXPECT_EQ(main().VA(kA, 0), "Adr0");
  EXPECT_EQ(main().VA(kA, 4), "Adr4");
  EXPECT_EQ(main().VA(kA, 6), "Schwyz");
  EXPECT_EQ(main().VA(kA, 7), "CHE-123.456.789");
  EXPECT_EQ(main().VA(kA, 20), "01.01.2014");
  EXPECT_EQ(main().VA(kA, 21), "31.12.2014");
  EXPECT_EQ(main().VA(kA, 27), "Treuhand Mythen AG");
  EXPECT_EQ(main().VA(kA, 29), "6430 Schwyz");
}

// The copies of the second column follow their own mapping: N032 feeds N051, not N008.
TEST_F(SzReturn, TheFirstColumnCopiesTheSecondByItsMapping) {
  for (int i = 24; i <= 46; ++i) n(kB, i) = QString::number(1000 + i);
  for (int i = 0; i <= 20; ++i) main().VD(kB, i) = QStringLiteral("1");
  main().VD(kB, 51) = QStringLiteral("1");
  main().VD(kB, 5).clear();
  n(kB, 5) = QStringLiteral("7");
  run();
  EXPECT_EQ(n(kB, 0), "1024");
  EXPECT_EQ(n(kB, 7), "1031");
  EXPECT_EQ(n(kB, 8), "1033");
  EXPECT_EQ(n(kB, 19), "1044");
  EXPECT_EQ(n(kB, 20), "1046");
  EXPECT_EQ(n(kB, 51), "1032");
  EXPECT_EQ(n(kB, 5), "7") << "an unlinked field keeps the user's value";
}

TEST_F(SzReturn, OtherFormsRecordsReachTheirFieldsWhileTheirBitsAreSet) {
  linkAll();
  figures();
  for (int sheet = 0; sheet <= 2; ++sheet) {
    const QString group = QStringLiteral("SS%1").arg(sheet);
    items[group + "/0/44"] = QStringLiteral("100000");
    items[group + "/0/45"] = QStringLiteral("10000");
    items[group + "/0/46"] = QStringLiteral("20000");
  }
  items["AAA/1/3"] = QStringLiteral("-30000");
  items["AAA/1/4"] = QStringLiteral("-40000");
  items["ABA/1/1"] = QStringLiteral("12000");
  main().VD(kB, 21) = QStringLiteral("2");  // a bit, not a link
  run();
  EXPECT_EQ(n(kB, 21), "-30000");
  EXPECT_EQ(n(kB, 47), "-40000");
  EXPECT_EQ(r(kB, 3), "220000");
  EXPECT_EQ(r(kB, 8), "210000");
  EXPECT_EQ(n(kB, 22), "30000");
  EXPECT_EQ(n(kB, 48), "60000");
  EXPECT_EQ(n(kB, 52), "190000");
  EXPECT_EQ(n(kB, 53), "150000");
  EXPECT_EQ(n(kB, 23), "12000");
  EXPECT_EQ(n(kB, 50), "12000");
  EXPECT_EQ(n(kC, 39), "500000") << "800000 less 100000 for each of three allocation sheets";

  // Without the bits the typed values stay.
  for (const int i : {21, 47, 23, 50}) main().VD(kB, i) = QStringLiteral("0");
  main().VD(kC, 39) = QString();
  for (const int i : {21, 47, 23, 50}) n(kB, i) = QStringLiteral("5");
  n(kC, 39) = QStringLiteral("5");
  run();
  for (const int i : {21, 47, 23, 50}) EXPECT_EQ(n(kB, i), "5") << i;
  EXPECT_EQ(n(kC, 39), "5");
}

TEST_F(SzReturn, UnlinkedFieldsKeepTheirValuesAndSomeFieldsAreEmptiedAlways) {
  n(kB, 24) = QStringLiteral("300000");
  n(kB, 40) = QStringLiteral("4000");
  n(kB, 41) = QStringLiteral("5000");
  for (const int i : {0, 1, 5, 23, 24, 33, 34, 37, 38, 40, 41, 42, 43, 44, 45, 46}) n(kC, i) = QStringLiteral("9");
  r(kC, 0) = QStringLiteral("9");
  r(kC, 1) = QStringLiteral("9");
  n(kC, 42) = QStringLiteral("-9");
  run();
  for (const int i : {23, 24, 37, 38, 40, 41, 43, 44, 45, 46}) EXPECT_EQ(n(kC, i), "9") << "GHC.N" << i;
  EXPECT_EQ(n(kC, 42), "-9");
  for (const int i : {5, 33, 34}) EXPECT_EQ(n(kC, i), "") << "GHC.N" << i;
  EXPECT_EQ(r(kC, 0), "");
  EXPECT_EQ(r(kC, 1), "");
  EXPECT_EQ(n(kC, 6), "4000");
  EXPECT_EQ(n(kC, 7), "5000");
}

}  // namespace
