/*
 * Runs the main-return computation on values held in memory and compares the fields it writes and
 * the result it returns. A test puts typed fields, master data and annex records into the fixture,
 * then calls run(), which gathers them through inputs() and passes them to KalkHauptformularOn
 * together with gh. Fields stay as they are between two runs of one test, so a second run works on
 * what the first one left. The table of income cases therefore calls fresh() before each case.
 */
#include "MainReturnFixture.h"

#include "canton/fl/FlMainReturn.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

using canton_testing::FieldValues;

// The main return of a Liechtenstein company in memory: master data, letter address and the
// hand-over records of the annex forms. The switches are "1" as the reader leaves a new
// return; the business year is the calendar year 2014.
class FlMainReturn : public canton_testing::MainReturnFixture {
 public:
  // The base is reset first, so the settings made here stand on top of its fresh state. The
  // refused texts belong to this class and have to be emptied here as well, or one case would see
  // those of another.
  void fresh() override {
    MainReturnFixture::fresh();
    refused.clear();
    for (const char* code : {"AVD000", "AVD001", "BVD001", "CVD001", "DVD001", "DVD002"}) at(code) = QStringLiteral("1");
    at("AVA008") = QStringLiteral("Rheinbogen Handels AG");
    // VornameEG holds a phone number here, because the page A test expects that column in AVA020
    // as long as the master data name no representative.
    master = {{"PID", "123.45.6789-0"}, {"RegisterNr", "FL-0002.123.456-7"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}, {"Zustandig", "M. Frick"}, {"TelGSt", "+423 230 00 00"},
              {"VornameEG", "+423 230 00 01"}, {"EmailSt", "info@rheinbogen.li"}};
  }

  // Built anew for each run, so changes a test makes to master or records between two runs take
  // effect.
  canton::fl::FlCalcInputs inputs() {
    canton::fl::FlCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.address = letterLine;
    // Validity hangs on the prefix alone: a text starting with XX is refused and any other passes,
    // so a test picks the outcome without computing check digits.
    in.ibanValid = [](const QString& iban) { return !iban.startsWith(QLatin1String("XX")); };
    in.ibanRefused = [this](const QString& iban) { refused << iban; };
    in.municipality = QStringLiteral("Schaan");
    in.yearDays = 360;
    return in;
  }

  // Writes its figures into the fields that at() and expect() read; the returned result carries
  // the hand-over record and the net profit.
  canton::fl::FlMainReturnResult run() { return canton::fl::KalkHauptformularOn(gh, inputs()); }

  // Items 1, 2, ... of the hand-over record of a page ("DFL A"); the others empty.
  void recordItems(const char* page, std::initializer_list<std::pair<int, const char*>> items) {
    // Replaces the whole record of the page. A case that calls this after workedExample()
    // therefore loses the example's items for that page unless it lists them again.
    records[QLatin1String(page)] = canton_testing::sparseRecord(items);
  }
  // The worked example: equity 1'000'000, profit 300'000, a correction of 30'000, losses of
  // 50'000 carried forward.
  void workedExample() {
    at("CVN000") = QStringLiteral("1000000");
    recordItems("DFL A", {{1, "300000"}, {10, "30000"}});
    recordItems("DFL B", {{17, "50000"}});
  }

  // Texts handed to the refusal callback, in the order of the calls; they add up over the runs of
  // one test.
  QStringList refused;
};

// The figures chain down page B: 4 % of 1'000'000 is the deduction of 40'000, and with the
// correction of 30'000 that makes -70'000. 300'000 - 70'000 = 230'000, plus 6'363 = 236'363, less
// the losses of 50'000 = 186'363. The losses are used up, so BVN021 stays empty.
TEST_F(FlMainReturn, WorkedExampleGivesTheFinalAmountAndTheRecord) {
  workedExample();
  const canton::fl::FlMainReturnResult result = run();
  expect({{"CVN003", "300000"}, {"BVN000", "300000"}, {"CVR004", "1000000"}, {"BVN007", "-40000"}, {"BVN014", "-30000"},
          {"BVR001", "-70000"}, {"BVR002", "230000"}, {"BVN017", "6363"}, {"BVR003", "236363"}, {"BVN020", "-50000"},
          {"BVR004", "186363"}, {"BVN021", ""}, {"BVN022", "-40000"}});
  // The separator follows each part, the last one included, so the record ends with it.
  const QChar sep(0xFF);
  EXPECT_EQ(result.record, QStringLiteral("186363") + sep + QStringLiteral("Rheinbogen Handels AG") + sep);
  EXPECT_EQ(result.netProfit, QStringLiteral("186363"));
  // The company name typed in AVA008 is repeated on pages B, C and D.
  expect({{"BVA000", "Rheinbogen Handels AG"}, {"CVA000", "Rheinbogen Handels AG"}, {"DVA031", "Rheinbogen Handels AG"}});
}

TEST_F(FlMainReturn, CasesOfTheIncomeComputation) {
  // The preparation gets the fixture as a parameter, so the table's lambdas need no capture.
  // Expected lists just the fields that matter to the case; the others are not compared.
  struct Case {
    std::string name;
    std::function<void(FlMainReturn&)> given;
    FieldValues expected;
  };
  const std::vector<Case> cases{
      {"negative equity gives no deduction",
       [](FlMainReturn& t) {
         t.workedExample();
         // Equity below zero must not turn the deduction into an addition to the profit; the field
         // stays empty.
         t.at("CVN000") = QStringLiteral("-1000000");
       },
       {{"CVR004", "-1000000"}, {"BVN007", ""}}},
      {"an allocated amount is taken whatever the percentage",
       [](FlMainReturn& t) {
         t.workedExample();
         // Item 2 is the allocated amount, item 3 the percentage. With both given, 5'000 is
         // deducted and the percentage is not even shown in BVN004.
         t.recordItems("HDL A", {{2, "5000"}, {3, "20"}});
       },
       {{"BVN004", ""}, {"BVN005", "-5000"}}},
      {"without an allocated amount the percentage of profit and correction",
       [](FlMainReturn& t) {
         t.workedExample();
         t.recordItems("DFL A", {{1, "300000"}, {5, "10000"}, {10, "30000"}});
         // The base is the profit after the correction in BVN011: 300'000 - 10'000 = 290'000, and
         // 20 % of it is 58'000. The 30'000 of item 10 does not enter the base.
         t.recordItems("HDL A", {{3, "20"}});
       },
       {{"BVR000", "300000"}, {"BVN011", "-10000"}, {"BVN004", "20"}, {"BVN005", "-58000"}}},
      {"a negative sum gives 0 and the whole correction",
       [](FlMainReturn& t) {
         t.workedExample();
         // The new record has no item 1, so the profit is gone and the deductions of 70'000 stand
         // alone. The sum is held at 0, the correction of 30'000 is added back in full, and 30'000
         // of the 50'000 losses are set against it, which leaves 20'000 to carry forward.
         t.recordItems("DFL A", {{10, "30000"}});
       },
       {{"BVR000", ""}, {"BVR002", "0"}, {"BVN017", "30000"}, {"BVR003", "30000"}, {"BVN020", "-30000"}, {"BVR004", ""},
        {"BVN021", "-20000"}}},
      {"losses above the profit are carried forward",
       [](FlMainReturn& t) {
         t.recordItems("DFL A", {{1, "30000"}});
         // Losses are used up to the profit at most: 30'000 of 50'000, with -20'000 left in
         // BVN021.
         t.recordItems("DFL B", {{17, "50000"}});
       },
       {{"BVR003", "30000"}, {"BVN020", "-30000"}, {"BVR004", ""}, {"BVN021", "-20000"}}},
      {"a negative final amount adds to the losses to carry forward",
       [](FlMainReturn& t) {
         t.recordItems("DFL A", {{8, "12000"}});
         // With a negative result no loss is offset, so BVN020 stays empty; the result joins the
         // losses instead: -3'000 - 5'000 = -8'000.
         t.recordItems("DFL B", {{16, "-3000"}, {17, "-5000"}});
       },
       {{"BVN013", "-12000"}, {"BVR002", "0"}, {"BVR003", "-3000"}, {"BVN020", ""}, {"BVR004", "-3000"}, {"BVN021", "-8000"}}},
      {"the second half of the year counts 180 days",
       [](FlMainReturn& t) {
         t.workedExample();
         // 1'000'000 x 4 % x 180 / 360 = 20'000, half the deduction of the full year.
         t.master["BeginnGJahr"] = "01.07.2014";
       },
       {{"BVN007", "-20000"}}},
      {"a deduction below one half is none",
       [](FlMainReturn& t) { t.at("CVN000") = QStringLiteral("12"); },
       {{"BVN007", ""}}},
      {"a deduction of one half rounds away from zero",
       [](FlMainReturn& t) {
         // 25 x 4 % x 180 / 360 is exactly 0.5 and gives -1. The case before it stays just under
         // the limit: 12 x 4 % = 0.48 leaves the field empty, not "0".
         t.at("CVN000") = QStringLiteral("25");
         t.master["BeginnGJahr"] = "01.07.2014";
       },
       {{"BVN007", "-1"}}},
  };
  for (const Case& c : cases) {
    // Without this the fields and records of the previous case would leak into the next one.
    fresh();
    c.given(*this);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(FlMainReturn, TakesOverTheAnnexRecords) {
  // Many items hold their own number, so a value taken from the wrong item shows up in the
  // expected figure. The first four add up to BVR000: 100 + 200 + 300 + 41 = 641.
  recordItems("DFL A", {{1, "100"}, {2, "200"}, {3, "300"}, {4, "41"}, {6, "6"}, {7, "7"}, {9, "9"}, {12, "12"}});
  recordItems("DFL B", {{3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "70"}, {8, "8"}, {9, "9"}, {11, "11"}, {12, "12"},
                   {13, "13"}, {14, "14"}, {15, "15"}, {16, "16"}, {19, "19"}, {20, "20"}, {21, "21"}});
  recordItems("HBL A", {{9, "900"}, {11, "1100"}});
  recordItems("H00 B", {{10, "10"}});
  recordItems("I00 B", {{10, "5"}});
  run();
  // CVR004 adds up the fields from CVN013 on: 6 + 49 - 8 - 9 - 19 - 11 - 20 - 1'100 = -1'112. The
  // total of 612 in CVR003 does not enter it.
  expect({{"CVN003", "100"}, {"CVN008", "200"}, {"CVN010", "300"}, {"BVN000", "100"}, {"BVN001", "200"}, {"BVN002", "300"},
          {"BVN003", "41"}, {"BVN012", "-25"}, {"BVN014", "-9"}, {"BVN023", "-15"}, {"CVN018", "-11"}, {"CVN017", "-19"},
          {"CVN019", "-20"}, {"CVN020", "-1100"}, {"CVN004", "3"}, {"CVN005", "4"}, {"CVN006", "5"}, {"CVN013", "6"},
          {"CVN014", "49"}, {"CVN015", "-8"}, {"CVN016", "-9"}, {"BVN008", "12"}, {"BVN009", "13"}, {"BVN010", "14"},
          {"BVN018", "36"}, {"BVN019", "16"}, {"BVN006", "900"}, {"BVR000", "641"}, {"CVN012", ""}});
  // C.N014 less half of B.N003 (20.5, rounded to 21); page C's totals over the taken values.
  expect({{"CVR000", "112"}, {"CVR001", "200"}, {"CVR002", "300"}, {"CVR003", "612"}, {"CVR004", "-1112"}});
}

TEST_F(FlMainReturn, MasterDataOverwritePageAAndTheContactFollowsItsSwitch) {
  set({{"AVA001", "getippt"}, {"AVA033", "getippt"}, {"AVA011", "Vaduz"}, {"AVA017", "Eigene Person"}});
  run();
  expect({{"AVA032", "Kunden-Nr."}, {"AVA033", "123.45.6789-0"}, {"AVA051", "Akt-Nr."}, {"AVA001", "FL-0002.123.456-7"},
          {"AVA002", "Zeile 0"}, {"AVA006", "Zeile 4"}, {"AVA009", "01.01.2014"}, {"AVA010", "31.12.2014"},
          {"AVA011", "Schaan"}, {"AVA017", "M. Frick"}, {"AVA019", "+423 230 00 00"}, {"AVA020", "+423 230 00 01"},
          {"AVA000", "info@rheinbogen.li"}});

  // Once the representative's columns are filled they take precedence over the company's own
  // contact.
  master["VerName"] = "Treuhand Vaduz";
  master["VerTel"] = "+423 111";
  master["VerFaxNr"] = "+423 112";
  master["VerEmail"] = "post@treuhand.li";
  run();
  expect({{"AVA017", "Treuhand Vaduz"}, {"AVA019", "+423 111"}, {"AVA020", "+423 112"}, {"AVA000", "post@treuhand.li"}});

  // With the switch off the typed contact stays, although the representative is still in the
  // master data.
  at("AVD001") = QStringLiteral("0");
  set({{"AVA017", "Eigene Person"}, {"AVA019", "1"}, {"AVA020", "2"}, {"AVA000", "ich@example.li"}});
  run();
  expect({{"AVA017", "Eigene Person"}, {"AVA019", "1"}, {"AVA020", "2"}, {"AVA000", "ich@example.li"}});
}

// Products are rounded down, also below zero: 2.5 x 3 = 7.5 gives 7, -1.5 x 3 = -4.5 gives -5 and
// 7 x 0.5 = 3.5 gives 3. The total adds the rounded values: 7 - 5 + 250 + 3 + 10 = 265.
TEST_F(FlMainReturn, PageDMultipliesAndTotalsUnderItsSwitches) {
  set({{"DVN030", "2.5"}, {"DVN031", "3"}, {"DVN033", "-1.5"}, {"DVN034", "3"}, {"DVN042", "1000"}, {"DVN043", "0.25"},
       {"DVN046", "7"}, {"DVN047", "0.5"}, {"DVN049", "10"}, {"DVN032", "alt"}});
  run();
  expect({{"DVN032", "7"}, {"DVN035", "-5"}, {"DVN038", ""}, {"DVN044", "250"}, {"DVN048", "3"}, {"DVN045", "265"}});

  set({{"DVD001", "0"}, {"DVD002", ""}, {"DVN032", "1"}, {"DVN045", "getippt"}});
  run();
  expect({{"DVN032", "1"}, {"DVN045", "getippt"}});
}

TEST_F(FlMainReturn, RefusedIbanIsEmptiedAndShownOncePerText) {
  // The field is emptied, but the callback receives the text as it was typed.
  at("AVA048") = QStringLiteral("XX00 1234");
  run();
  EXPECT_EQ(at("AVA048"), QString());
  EXPECT_EQ(refused, QStringList{QStringLiteral("XX00 1234")});
  at("AVA048") = QStringLiteral("  ");
  run();
  EXPECT_EQ(refused.size(), 1) << "a blank IBAN is not checked";
  at("AVA048") = QStringLiteral("LI21 0881 0000 2324 013A A");
  run();
  EXPECT_EQ(at("AVA048"), QStringLiteral("LI21 0881 0000 2324 013A A"));

  geneva(dir());
  QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  QString last;
  const auto show = canton::fl::ibanMessageOncePerText(last);
  // Two answers for three calls: the repeated XX1 must not open a box, while the different text
  // XX2 must.
  dialogs().msgBoxAnswers = {1, 1};
  show(QStringLiteral("XX1"));
  show(QStringLiteral("XX1"));
  show(QStringLiteral("XX2"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QString::fromUtf8("Ungültige IBAN"));
  EXPECT_EQ(dialogs().msgBoxes.front().title, QString());
}

}  // namespace
