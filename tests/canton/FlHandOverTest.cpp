// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "Recorders.h"

#include "canton/fl/FlCantonLayer.h"
#include "core/Error.h"
#include "core/ValueStore.h"
#include "tests/canton/LiechtensteinFixture.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace canton_testing::page_rows;

const QString kTick = QStringLiteral("ü");

// The record of the items, each followed by the separator.
QString rec(const QStringList& items) {
  // The separator also follows the last item, so an empty last field still counts.
  QString text;
  for (const QString& item : items) text += item + kSep;
  return text;
}

class FlHandOver : public canton_testing::LiechtensteinFixture {
 protected:
  void SetUp() override {
    LiechtensteinFixture::SetUp();
    // Stands in for the federal forms and notes each call, so a test can tell whether a form was
    // left to the federal writer.
    federal = &canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  }

  // Fetched anew on each call, because the cases replace the store's content with
  // resetValueStore().
  static core::ValueArrays& form() { return core::valueStore().pages; }
  static void write(const char* code) { core::cantonLayer().KantonWriteUebergabe(QLatin1String(code)); }
  static const QString& record(int page) { return core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)); }
  static QStringList items(int page) {
    // The text ends with a separator, so split() yields one empty item too many. An empty record
    // gives an empty list.
    QStringList fields = record(page).split(kSep);
    fields.removeLast();  // after the last separator
    return fields;
  }

  // Every computed value of page A is 1000 + its index, of page B 2000 + its index; every
  // numeric value of page A 3000 + its index, of page B 4000 + its index; every text of page A
  // "T" and its index.
  static void fillNumbered() {
    // The thousands show the source of a handed-over value and the rest its index: 1040 is R040 of
    // page A, 4041 is N041 of page B. The indexes stay far below 1000, so the ranges cannot
    // overlap.
    for (int i = 0; i <= 104; ++i) {
      form().VR(0, i) = QString::number(1000 + i);
      form().VR(1, i) = QString::number(2000 + i);
    }
    for (int i = 0; i <= 140; ++i) {
      form().VN(0, i) = QString::number(3000 + i);
      form().VN(1, i) = QString::number(4000 + i);
    }
    for (int i = 0; i <= 30; ++i) form().VA(0, i) = QStringLiteral("T%1").arg(i);
  }

  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_F(FlHandOver, TheDataCaptureFormHandsOverItsIncomeStatementAndBalanceSheet) {
  // Field 2 sums the corrections 100 and 7 to 107; fields 3 and 4 take 20 and 50.
  core::ValueArray& vn = form().VN;
  form().VR(0, 0) = QStringLiteral("300000");
  // Corrections classified by their boxes: row 0 box 1, row 76 box 1, row 23 box 2, row 5 box 2.
  form().VA(0, 2) = kTick;
  vn(0, 37) = QStringLiteral("100");
  form().VA(0, 116) = kTick;
  vn(0, 77) = QStringLiteral("7");
  form().VA(0, 72) = kTick;
  vn(0, 60) = QStringLiteral("20");
  form().VA(0, 18) = kTick;
  vn(0, 42) = QStringLiteral("50");
  // The amount and correction pairs of fields 5 to 12.
  const std::pair<int, const char*> amounts[] = {{36, "-360"}, {73, "730.5"}, {24, "240"}, {61, "610"}, {25, "250"},
                                                  {62, "620"},  {32, "320"},   {69, "690"}, {33, "-330"}, {70, "700"},
                                                  {34, "340"},  {71, "710"},   {18, "-180"}, {55, "560"}, {74, "740"},
                                                  {75, "750"}};
  // Each pair is added and rounded: -360 + 730.5 = 370.5 becomes 371 in field 5, and 240 + 610 =
  // 850 is field 6. The corrections among them have no ticked box, so they stay out of fields 2 to
  // 4.
  for (const auto& [index, text] : amounts) vn(0, index) = QLatin1String(text);
  vn(0, 0) = QStringLiteral("999");  // an amount no field reads

  form().VR(1, 0) = QStringLiteral("5000.40");
  // N018 to N024 go into one field: 18 + 19 + ... + 24 = 147.
  for (int i = 18; i <= 24; ++i) vn(1, i) = QString::number(i);
  const std::pair<int, const char*> balances[] = {
      {1, "1000"}, {27, "-27"}, {28, "-28"}, {29, "29"}, {31, "-31"}, {32, "32"}, {33, "33"}, {34, "34"},
      {35, "35"},  {36, "-36"}, {37, "37"},  {38, "-38"}, {39, "39"}, {40, "40"}, {41, "41"}, {42, "42"},
      {46, "46"},  {49, "49"},  {50, "50"},  {25, "999"}};
  for (const auto& [index, text] : balances) vn(1, index) = QLatin1String(text);

  write("DF");
  // The expected order is that of the record, not of the field indexes; other forms read these
  // fields by position, so a moved field would reach the wrong place.
  EXPECT_EQ(record(0), rec({"300000", "107", "20", "50", "371", "850", "870", "1010", "370", "1050", "380", "1490"}));
  // The computed R000 goes over as its text, with its decimals. N032 changes its sign from 32 to
  // -32, while -31 and -36 keep theirs. The 999 in N025 appears in no field.
  EXPECT_EQ(record(1), rec({"5000.40", "147", "-27", "-28", "29", "37", "-38", "39", "40", "41", "42", "-31", "-32",
                            "33", "34", "35", "-36", "4000", "49", "50", "46"}));
  EXPECT_EQ(record(2), QString());
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(FlHandOver, TheIncomeStatementCountsEachCorrectionOnceByItsFirstTickedBox) {
  struct Case {
    std::string name;
    std::vector<int> ticked;                               // text indexes of the ticked boxes
    std::vector<std::pair<int, const char*>> corrections;  // numeric index, amount
    QStringList fields;                                    // fields 2, 3 and 4
  };
  // The regular rows have three boxes and one correction: row i has A(2 + 3i) to A(4 + 3i) and
  // N(37 + i), so row 5 has A017 to A019 and N042. Box 1 leads to field 2 and box 3 to field 4.
  // Box 2 leads to field 3 for rows 0 to 3, 23, 29 and 31, and to field 4 for rows 4, 5 and 36.
  // The powers of two adding up to 63 would show which row was left out. Corrections that cancel
  // give an empty field, not a zero.
  const std::vector<Case> cases{
      {"box 1 of an expense row", {17}, {{42, "100"}}, {"100", "", ""}},
      {"box 2 of an expense row", {18}, {{42, "100"}}, {"", "", "100"}},
      {"box 3 of an expense row", {19}, {{42, "100"}}, {"", "", "100"}},
      {"box 2 of row 23", {72}, {{60, "100"}}, {"", "100", ""}},
      {"box 3 of row 23", {73}, {{60, "100"}}, {"", "", "100"}},
      {"box 2 of rows 0 to 3, 29 and 31",
       {3, 6, 9, 12, 90, 96},
       {{37, "1"}, {38, "2"}, {39, "4"}, {40, "8"}, {66, "16"}, {68, "32"}},
       {"", "63", ""}},
      {"box 2 of rows 4 and 36", {15, 111}, {{41, "1"}, {73, "2"}}, {"", "", "3"}},
      {"the N074 row by its first box", {113}, {{75, "10"}}, {"10", "", ""}},
      {"the N074 row by its second box", {114}, {{75, "10"}}, {"", "", "10"}},
      {"the N076 row by its box A117", {117}, {{77, "10"}}, {"", "", "10"}},
      {"the N076 row by its box A118", {118}, {{77, "-10"}}, {"", "", "-10"}},
      {"several boxes of one row count for the first", {72, 73}, {{60, "100"}}, {"", "100", ""}},
      {"boxes 1 and 3 of one row", {17, 19}, {{42, "100"}}, {"100", "", ""}},
      {"no box counts nowhere", {}, {{42, "100"}, {75, "5"}}, {"", "", ""}},
      {"each correction rounded", {2, 5}, {{37, "10.5"}, {38, "0.4"}}, {"11", "", ""}},
      {"corrections that cancel", {2, 5}, {{37, "100"}, {38, "-100"}}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    // Ticks and amounts of the previous case would otherwise be counted again.
    core::resetValueStore();
    for (int box : c.ticked) form().VA(0, box) = kTick;
    for (const auto& [index, text] : c.corrections) form().VN(0, index) = QLatin1String(text);
    write("DF");
    // Skips field 1 and takes fields 2, 3 and 4.
    EXPECT_EQ(items(0).mid(1, 3), c.fields) << c.name;
  }
  // Only the tick character ticks a box.
  core::resetValueStore();
  form().VA(0, 17) = QStringLiteral("x");
  form().VN(0, 42) = QStringLiteral("100");
  write("DF");
  EXPECT_EQ(items(0).mid(1, 3), (QStringList{"", "", ""}));
}

TEST_F(FlHandOver, TheAnnexFormsHandOverTheirComputedResults) {
  struct Case {
    const char* code;
    std::vector<QString> records;  // pages A and B
  };
  // HB's second field is the sum of N000 to N003: 3000 + 3001 + 3002 + 3003.5 = 12006.5, rounded
  // to 12007. An empty second entry means that page B gets no record.
  const Case cases[] = {
      {"HB", {rec({"3051", "12007", "12022", "12038", "2003", "1000", "1010", "1011", "1023", "1012", "1020"}), {}}},
      {"HD", {rec({"2041", "1040", "3037", "4041"}), {}}},
      {"HH",
       {rec({"1020"}), rec({"2080", "2081", "2090", "2091", "2092", "2082", "2083", "2033", "2034", "2036", "2037"})}},
      {"HI",
       {rec({"1020"}), rec({"2063", "2039", "2071", "2072", "2073", "2055", "2064", "2018", "2019", "2021", "2023"})}},
      {"HE", {rec({"1015"}), {}}},
      {"HF", {rec({"1003", "1008", "1007"}), {}}},
      {"HG", {rec({"1008"}), {}}},
  };
  for (const Case& c : cases) {
    core::resetValueStore();
    fillNumbered();
    form().VN(0, 3) = QStringLiteral("3003.5");  // rounded in its sum
    // With R002 the sum is 1001.4 + 1002 = 2003.4, handed over as 2003.
    form().VR(0, 1) = QStringLiteral("1001.4");
    // No annex form here writes a record for page D, so this text disappears only if the writer
    // empties the other pages too.
    core::valueStore().gUebergabePages.at(3) = QStringLiteral("stale");
    write(c.code);
    EXPECT_EQ(record(0), c.records.at(0)) << c.code;
    EXPECT_EQ(record(1), c.records.at(1)) << c.code;
    EXPECT_EQ(record(3), QString()) << c.code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(FlHandOver, TheValuationFormsHandOverTheirTextsAmountsAndTotals) {
  struct Field {
    int n;
    const char* text;
  };
  struct Case {
    const char* code;
    int count;
    std::vector<Field> fields;
  };
  // Texts come first, then the numeric fields in index order, then the totals. In HC, N000 is
  // field 19, so N127 is field 146; in HA, N000 is field 25, so N129 is field 154. HC's field 149
  // adds R037 and R039: 1037 + 1039 = 2076.
  const Case cases[] = {
      {"HC",
       150,
       {{1, "1044"}, {2, "2069"}, {3, "T0"}, {18, "T15"}, {19, "3000"}, {146, "3127"}, {147, "1040"}, {148, "1041"},
        {149, "2076"}, {150, "1038"}}},
      {"HA",
       157,
       {{1, "T0"}, {24, "T23"}, {25, "3000"}, {154, "3129"}, {155, "1052"}, {156, "1054"}, {157, "1057"}}},
  };
  for (const Case& c : cases) {
    core::resetValueStore();
    fillNumbered();
    write(c.code);
    const QStringList fields = items(0);
    // A shorter record must end the test here, as the loop below reads fields by position.
    ASSERT_EQ(fields.size(), c.count) << c.code;
    // The positions are counted from 1, the list from 0.
    for (const Field& f : c.fields) EXPECT_EQ(fields.at(f.n - 1), QLatin1String(f.text)) << c.code << " #" << f.n;
    EXPECT_EQ(record(1), QString()) << c.code;
  }
}

TEST_F(FlHandOver, TheMainReturnHandsNoAnnexRecordOverFromItsOtherPages) {
  form().VR(1, 0) = QStringLiteral("5000");
  write("DF");
  // Without a record left by the annex form, the empty pages below would prove nothing.
  ASSERT_FALSE(record(1).isEmpty());
  write("GH");
  for (int page = 0; page < 4; ++page) EXPECT_EQ(record(page), QString()) << page;
  EXPECT_EQ(federal->calls, (QStringList{"WriteFederalForm(GH)"}));
}

TEST_F(FlHandOver, AnAmountTooLargeLeavesNoRecord) {
  form().VN(0, 0) = QStringLiteral("1e40");
  // The earlier record must go as well: after the error neither it nor a partly built one may
  // remain.
  core::valueStore().gUebergabePages.at(0) = QStringLiteral("before");
  EXPECT_THROW(write("HB"), core::Error);
  for (int page = 0; page < 4; ++page) EXPECT_EQ(record(page), QString()) << page;
}

}  // namespace
