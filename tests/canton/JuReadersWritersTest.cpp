// The Jura readers and writers on the stored pages of a return: the flags a new return starts
// with and the stored "0" that stays, the main return's page B fields that start linked only
// while they equal their source, the flags of page C that keep a stored blank, the place and
// date of forms 122 and 120 while printing, the records of the forms and the forms left to the
// federal routines.
// The printed schedule heading is checked over the table of builds (EveryBuildScheduleHeadingTest.cpp).
#include "ReaderPagesFixture.h"
#include "HandOverFixture.h"

#include "canton/ju/JuCantonLayer.h"
#include "canton/ju/JuHandOver.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class JuReader : public canton_testing::ReaderPagesFixture<canton::ju::JuCantonLayer> {
 protected:
  JuReader() : ReaderPagesFixture("JU") {}
};

TEST_F(JuReader, ANewReturnSwitchesEveryListedFlagOnAndAStoredZeroStays) {
  struct Case {
    const char* key;
    const char* mask;
    bool mainReturn;
    int page;
    std::vector<int> flags;
  };
  const Case cases[] = {
      {"GHS GH", "ABCD", true, kA, {0, 1}},
      {"GHS GH", "ABCD", true, kB, {1, 2, 3, 4, 5, 6, 7, 8, 150, 151}},
      {"GHS GH", "ABCD", true, kC, {1, 2, 3, 19, 37, 45, 53, 61, 63, 150}},
      {"GHS GH", "ABCD", true, kD, {1, 8}},
      {"GAS GA", "ABCD", false, kB, {1, 2, 11, 13, 53}},
      {"GAS GA", "ABCD", false, kD, {1, 9}},
      {"GCS GC", "ABCD", false, kD, {1, 2, 3, 4}},
      {"F6A F6", "AB--", false, kB, {1, 20}},
      {"INA IN", "A---", false, kA, {0, 24}},
      {"AAA AA", "A---", false, kA, {1, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " page " + std::to_string(c.page));
    core::ValueArrays& arrays = c.mainReturn ? main() : form();
    arrays.clear();
    read(c.key, c.mask);
    for (const int i : c.flags) EXPECT_EQ(arrays.VD(c.page, i), "1") << i;
    for (const int i : c.flags) arrays.VD(c.page, i) = QStringLiteral("0");
    const QString key = QLatin1String(c.key);
    save(key.mid(4, 2).toLatin1().constData(), key.left(3).toLatin1().constData(), c.mask);
    arrays.clear();
    read(c.key, c.mask);
    for (const int i : c.flags) EXPECT_EQ(arrays.VD(c.page, i), "0") << i;
  }
  // Flags no link of the list uses stay empty.
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kC, 4), "");
  EXPECT_EQ(main().VD(kA, 2), "");
}

// Page B's fields that follow another field of the page start linked only when they equal it;
// page C's flags of the list keep a stored blank.
TEST_F(JuReader, TheMainReturnsFollowingFieldsAndTheBlankFlagsOfPageC) {
  struct Case {
    int source;
    int field;
    const char* sourceValue;
    const char* value;
    const char* flag;
  };
  const Case cases[] = {
      {2, 19, "100", "100", "1"}, {2, 19, "100", "90", ""},     {0, 17, "", "", "1"},      {16, 33, " 5", "5 ", "1"},
      {35, 43, "7", "7", "1"},    {39, 47, "7", "8", ""},        {41, 48, "12", "12", "1"}, {41, 48, "12", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
    main().clear();
    main().VN(kB, c.source) = QLatin1String(c.sourceValue);
    main().VN(kB, c.field) = QLatin1String(c.value);
    save("GH", "GHS", "ABCD");
    main().clear();
    read("GHS GH", "ABCD");
    EXPECT_EQ(main().VD(kB, c.field), QLatin1String(c.flag));
  }
  // The blank as the arrays hold it when the main return is read in memory again.
  main().clear();
  main().VD(kC, 20) = QStringLiteral(" ");
  main().VD(kC, 2) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kC, 20), " ");
  EXPECT_EQ(main().VD(kC, 2), "1") << "page C's first flags are set when blank";
}

TEST_F(JuReader, FormsPlaceAndDateOnlyWhilePrintingAndTheOthersGoToTheFederalReader) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Delémont");
  p.DruckDate = QStringLiteral("15.04.2015");
  struct Field {
    const char* key;
    int place, date;
  };
  for (const Field& f : {Field{"DDA DD", 5, 6}, Field{"ACA AC", 42, 43}}) {
    SCOPED_TRACE(f.key);
    form().clear();
    form().VA(kB, f.place) = QStringLiteral("Porrentruy");
    form().VA(kB, f.date) = QStringLiteral("01.04.2015");
    const QString key = QLatin1String(f.key);
    save(key.mid(4, 2).toLatin1().constData(), key.left(3).toLatin1().constData(), "AB--");
    for (const bool printing : {false, true}) {
      p.FD = printing;
      read(f.key, "AB--");
      EXPECT_EQ(form().VA(kB, f.place), printing ? QStringLiteral("Delémont") : QStringLiteral("Porrentruy")) << printing;
      EXPECT_EQ(form().VA(kB, f.date), printing ? QStringLiteral("15.04.2015") : QStringLiteral("01.04.2015")) << printing;
    }
    p.FD = false;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"VSA VS", "L00 LA", "DA2 D2"}) read(key, "A---");
  EXPECT_EQ(federal->calls, (QStringList{"ReadFederalForm(VS)", "ReadFederalForm(LA)", "ReadFederalForm(D2)"}));
}

class JuHandOver : public canton_testing::HandOverFixture {
 protected:
  JuHandOver() : HandOverFixture("JU") {}
};

TEST_F(JuHandOver, TheRecordsOfTheForms) {
  using canton_testing::rec;
  const std::vector<canton_testing::WriterCase> cases = {
      {"AB", "ABA", {{'R', kB, 21, "12.5"}, {'R', kB, 23, "30"}, {'R', kA, 21, "x"}}, QString(), rec({"12.5", "30"})},
      {"F6", "F6A", {{'R', kA, 4, "400 "}, {'R', kA, 5, "500"}}, rec({"400 ", "500"}), QString()},
      {"AA", "AAA", {{'R', kA, 0, "12000"}}, rec({"12000"}), QString()},
      {"CA", "CAA", {}, rec({""}), QString()},
      {"CA", "CAA", {{'R', kA, 7, "500000"}}, rec({"500000"}), QString()},
      {"GA", "GAS", {{'N', kB, 48, "1000"}, {'N', kB, 49, "900"}, {'R', kC, 3, "50000"}}, rec({"1000", "900", "50000"}), QString()},
      {"GC", "GCS", {{'R', kB, 7, "2000"}, {'R', kC, 2, "80000"}}, rec({"2000", "2000", "80000"}), QString()},
  };
  expectRecords(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(record(0), rec({"2000", "2000", "80000"}));
  // The separator alone for an empty CA record.
  fresh();
  write("CA", "CAA");
  EXPECT_EQ(record(0), QString(QChar(0xFF)));
  for (const char* code : {"GH", "VS", "HJ"}) write(code, "XXX");
  EXPECT_EQ(federal->calls, (QStringList{"WriteFederalForm(GH)", "WriteFederalForm(VS)", "WriteFederalForm(HJ)"}));
  // The form 116 writer works without the layer.
  fresh();
  vr(kA, 4) = QStringLiteral("4");
  canton::ju::UebergabeFormF6();
  EXPECT_EQ(record(0), rec({"4", ""}));
}

}  // namespace
