/*
 * Runs the main return's calculation on arrays in memory and checks the fields it writes and the
 * record it returns. SetUp types one base case into gh; a test adds typed fields, other forms'
 * records or master data, runs the calculation and compares. The arrays are changed in place, so
 * tests that loop over cases give each case its own copy of gh, while a second run() goes on from
 * the results of the first. A field code such as DVA016 means page D, kind VA, index 16, which the
 * arrays address as VA(3, 16).
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeMainReturn.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;

using canton_testing::kSep;
using canton_testing::record;

// The main return of a company with a typed profit and capital and no sub-forms.
class GeMainReturn : public canton_testing::GeCalcFixture {
 protected:
  // The base for the amounts expected below: a profit of 480000 and a capital of 550000, with 60
  // and 30 as the typed percentages. Changing a figure here shifts the expected values of nearly
  // every test.
  void SetUp() override {
    GeCalcFixture::SetUp();
    set(gh, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}, {"AVA046", "Co"}, {"BVN000", "500000"},
             {"BVN002", "20000"}, {"BVN028", "30000"}, {"BVN052", "60"}, {"CVN000", "100000"}, {"CVN002", "50000"},
             {"CVN042", "30"}, {"DVN000", "10000"}, {"AVD000", "0"}, {"AVD001", "0"}, {"DVD009", "0"}});
    readGH();
  }
  QString run() { return canton::ge::KalkHauptformularOn(gh, inputs(), steps); }

  // Left as constructed except in the last test, which fills in one step.
  canton::ge::GeTaxSteps steps;
};

TEST_F(GeMainReturn, ComputesProfitCapitalAndRecordFromTypedFigures) {
  // Profit: 500000 + 20000 is 520000, less 30000 and the 10000 from page D is 480000. Capital:
  // 100000 + 500000 is 600000, less 50000 is 550000. BVN053 is 60 % of the profit, 288000; CVN035
  // and CVN036 split the capital 30 to 70.
  EXPECT_EQ(run(), QStringLiteral("ÿÿ480000ÿ480000ÿ550000ÿJAÿÿ"));
  expectAmounts(gh, {{"DVN001", "10000"}, {"DVR000", "10000"}, {"DVR001", "10000"}, {"BVN042", "-10000"},
                     {"BVN043", "-10000"}, {"BVN003", "20000"}, {"BVN029", "30000"}, {"BVR000", "520000"},
                     {"BVR001", "520000"}, {"BVR002", "30000"}, {"BVR003", "30000"}, {"BVR004", "490000"},
                     {"BVR005", "490000"}, {"BVR006", "480000"}, {"BVR007", "480000"}, {"BVR008", "480000"},
                     {"BVR009", "480000"}, {"BVR010", "480000"}, {"BVR011", "480000"}, {"BVN053", "288000"},
                     {"CVN001", "500000"}, {"CVR000", "600000"}, {"CVR001", "50000"}, {"CVN010", "550000"},
                     {"CVN047", "550000"}, {"CVN048", "550000"}, {"CVR002", "550000"}, {"CVR003", "550000"},
                     {"CVR004", "550000"}, {"CVR005", "550000"}, {"CVN035", "165000"}, {"CVN036", "385000"},
                     {"CVN023", ""}, {"CVN029", ""}});
  expectTexts(gh, {{"CVN042", "30.000"}, {"CVN043", "70.000"}, {"AVD007", "1"}, {"CVD029", "0"},
                   {"AVD005", "01.01.2014"}, {"AVD006", "31.12.2014"}});
}

TEST_F(GeMainReturn, TakesTheAnnexesRecords) {
  records = {{"HJA A", record({"10000", "11909", "6716", "6716"})},
             {"EAL A", record({"137500"})},
             {"EAL B", record({"108000"})}};
  // Profit: 480000 + 6716 + 11909 is 498625, less 108000 from EAL B is 390625. Capital: 550000 +
  // 10000 is 560000, less 137500 from EAL A is 422500. The percentages then apply to the reduced
  // amounts, as in 60 % of 390625 = 234375.
  EXPECT_EQ(run(), QStringLiteral("ÿÿ390625ÿ390625ÿ422500ÿJAÿÿ"));
  expectAmounts(gh, {{"BVN014", "6716"}, {"BVN015", "6716"}, {"BVN022", "11909"}, {"BVN023", "11909"},
                     {"BVD035", "11909"}, {"BVR000", "538625"}, {"BVR008", "498625"}, {"BVN046", "-108000"},
                     {"BVR010", "390625"}, {"BVR011", "390625"}, {"BVN053", "234375"}, {"CVN029", "10000"},
                     {"CVN030", "10000"}, {"CVN047", "560000"}, {"CVN033", "-137500"}, {"CVR004", "422500"},
                     {"CVR005", "422500"}, {"CVN035", "126750"}, {"CVN036", "295750"}});
}

TEST_F(GeMainReturn, ResultAllocationSplitsTheCapital) {
  // With this mark set, the share in the TRL B record takes the place of the typed 30 in CVN042.
  gh.VA(3, 16) = QStringLiteral("ü");
  records = {{"TRL B", record({"-60523", "83.3333333333333"})}};
  run();
  // The split uses the full share and not the three decimals shown: 83.3333333333 % of 550000
  // rounds to 458333, where 83.333 % would give less than 458332. CVN036 is the rest, 91667.
  expectAmounts(gh, {{"BVN047", "-60523"}, {"BVR011", "419477"}, {"BVN053", "251686"}, {"CVN035", "458333"},
                     {"CVN036", "91667"}});
  expectTexts(gh, {{"CVN042", "83.333"}, {"CVN043", "16.667"}});
}

TEST_F(GeMainReturn, AShareBelowTwentyPercentIsNotTaken) {
  gh.VA(3, 16) = QStringLiteral("ü");
  struct Case {
    const char* share;
    const char* first;
    const char* second;
    const char* capital;
  };
  // The limit itself still counts: 20 splits 550000 into 110000 and 440000. With 19.99 the shares
  // and both amounts are empty, and the typed 30 does not come back.
  for (const Case& c : {Case{"20", "20.000", "80.000", "110000"}, Case{"19.99", "", "", ""}}) {
    SCOPED_TRACE(c.share);
    core::ValueArrays arrays = gh;
    records = {{"TRL B", record({"", c.share})}};
    canton::ge::KalkHauptformularOn(arrays, inputs(), steps);
    expectTexts(arrays, {{"CVN042", c.first}, {"CVN043", c.second}});
    // The second character tells the two cases apart: it is 0 in "20" and 9 in "19.99".
    expectAmounts(arrays, {{"CVN035", c.capital}, {"CVN036", c.share[1] == '0' ? "440000" : ""}});
  }
}

TEST_F(GeMainReturn, PageBTakesPageCsFiguresOneRunLateInItsSecondColumn) {
  set(gh, {{"CVN007", "4000"}, {"BVN030", "1000"}});
  run();
  // CVN007 brings 4000 into BVN030, while BVN031 gets the 1000 that BVN030 held before the run. So
  // BVR002 is 30000 + 4000 and BVR003 is 30000 + 1000.
  expectAmounts(gh, {{"BVN030", "4000"}, {"BVN031", "1000"}, {"BVR002", "34000"}, {"BVR003", "31000"}});
  // BVN030 now holds 4000 from the first run, so the second column catches up. This needs the same
  // arrays, not a fresh copy.
  run();
  expectAmounts(gh, {{"BVR003", "34000"}});
}

TEST_F(GeMainReturn, OverriddenCapital) {
  struct Case {
    FieldValues typed;
    FieldValues expected;
  };
  // In the first case the typed 700000 less 100000 replaces the calculated capital all the way to
  // CVR005. In the second the mark in CVA002 leaves CVR005 empty and sets CVD029 to 1.
  const Case cases[] = {
      {{{"CVN040", "700000"}, {"CVN041", "100000"}},
       {{"CVR006", "600000"}, {"CVN021", ""}, {"CVN029", ""}, {"CVN047", "600000"}, {"CVN048", "600000"},
        {"CVR005", "600000"}}},
      {{{"CVA002", "ü"}}, {{"CVD029", "1"}, {"CVN021", ""}, {"CVN023", ""}, {"CVN029", ""}, {"CVR005", ""}}},
  };
  // The HJA record is there on purpose: its 10000 would otherwise appear in CVN029, so the empty
  // field shows that the override shuts it out.
  records = {{"HJA A", record({"10000", "", "", ""})}, {"WJV A", record({"", "", "", "", "", "", "5000"})}};
  for (const Case& c : cases) {
    core::ValueArrays arrays = gh;
    set(arrays, c.typed);
    canton::ge::KalkHauptformularOn(arrays, inputs(), steps);
    expectAmounts(arrays, c.expected);
  }
}

TEST_F(GeMainReturn, StatusCodeAndTheRecordsFlag) {
  struct Case {
    const char* status;
    const char* code;
    const char* flag;
  };
  // The code accepts "pa" and "Pa" alike, but the flag is dropped for the exact spelling "Pa"
  // only. An unknown status has no code and keeps the flag.
  for (const Case& c : {Case{"pa", "3", "JA"}, Case{"Pa", "3", ""}, Case{"CA", "2", "JA"}, Case{"xx", "", "JA"}}) {
    SCOPED_TRACE(c.status);
    core::ValueArrays arrays = gh;
    arrays.VA(0, 46) = QLatin1String(c.status);
    const QStringList items = canton::ge::KalkHauptformularOn(arrays, inputs(), steps).split(kSep);
    EXPECT_EQ(arrays.VD(0, 7), QLatin1String(c.code));
    EXPECT_EQ(items.at(5), QLatin1String(c.flag));
  }
}

TEST_F(GeMainReturn, DeclarationCode) {
  struct Case {
    const char* typed;
    const char* stored;
    bool message;
  };
  // Eight digits are grouped as 2-3-3, an already grouped code stays as it is, and a ninth digit
  // is cut off. Too few digits or a letter empty the field with a message; an empty field stays
  // empty without one.
  for (const Case& c : {Case{"12345678", "12-345-678", false}, Case{"12-345-678", "12-345-678", false},
                        Case{"123456789", "12-345-678", false}, Case{"1234567", "", true}, Case{"12a45678", "", true},
                        Case{"", "", false}}) {
    SCOPED_TRACE(c.typed);
    dialogs().msgBoxes.clear();
    // The answer is queued before the run because the box opens inside the calculation.
    if (c.message) dialogs().msgBoxAnswers.push_back(1);
    core::ValueArrays arrays = gh;
    arrays.VA(0, 51) = QLatin1String(c.typed);
    canton::ge::KalkHauptformularOn(arrays, inputs(), steps);
    EXPECT_EQ(arrays.VA(0, 51), QLatin1String(c.stored));
    // Has to be fatal, since front() below must not be called on an empty list.
    ASSERT_EQ(dialogs().msgBoxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Code déclaration pas valide"));
    }
  }
}

TEST_F(GeMainReturn, BankAccountFromTheMasterData) {
  master.insert(QStringLiteral("KontoInhaber"), QStringLiteral("Atelier Lumen SA"));
  set(gh, {{"DVD009", "1"}, {"DVA030", "Rue 1"}});
  struct Case {
    const char* iban;
    const char* typed;
    FieldValues expected;
    bool message;
  };
  // The second number differs from the first in its last digit alone, which breaks the IBAN
  // checksum: the remainder modulo 97 is 28 instead of 1. The number is then dropped with a
  // message, but the holder's name is still filled in. In the third case a number typed in DVA023
  // empties the whole master data account, the typed address included, although the IBAN is valid.
  const Case cases[] = {
      {"CH5200000000012345678", "",
       {{"DVA028", "5200000000012345678"}, {"DVD010", "CH5200000000012345678"}, {"DVD011", "Atelier Lumen SA"},
        {"DVD012", "Rue 1"}},
       false},
      {"CH5200000000012345679", "",
       {{"DVA028", ""}, {"DVD010", ""}, {"DVA029", "Atelier Lumen SA"}, {"DVD011", "Atelier Lumen SA"}},
       true},
      {"CH5200000000012345678", "CH5200000000012345678",
       {{"DVA028", ""}, {"DVA029", ""}, {"DVA030", ""}, {"DVA032", ""}, {"DVD010", ""}, {"DVD011", ""},
        {"DVD012", ""}, {"DVD014", ""}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iban);
    dialogs().msgBoxes.clear();
    if (c.message) dialogs().msgBoxAnswers.push_back(1);
    master.insert(QStringLiteral("IBANNr"), QLatin1String(c.iban));
    core::ValueArrays arrays = gh;
    arrays.VA(3, 23) = QLatin1String(c.typed);
    canton::ge::KalkHauptformularOn(arrays, inputs(), steps);
    expectTexts(arrays, c.expected);
    ASSERT_EQ(dialogs().msgBoxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("N° IBAN pas valide"));
      EXPECT_EQ(dialogs().msgBoxes.front().style, 0);
      EXPECT_TRUE(dialogs().msgBoxes.front().title.isEmpty());
    }
  }
}

TEST_F(GeMainReturn, AddressRepresentativeDatesAndLongTexts) {
  master.insert(QStringLiteral("Zustandig"), QStringLiteral("M. Perret"));
  master.insert(QStringLiteral("TelPrivat"), QStringLiteral("022 700 00 00"));
  master.insert(QStringLiteral("VerTel"), QStringLiteral("022 311 11 11"));
  set(gh, {{"AVD000", "1"}, {"AVD001", "1"}, {"AVA028", "31.02.2014"}, {"AVA030", "1.3.2014"}, {"AVA050", "abc"}});
  gh.VA(0, 52) = QString(200, QLatin1Char('x'));
  run();
  // 31.02.2014 is no calendar date and is emptied, as is "abc"; 1.3.2014 is valid and gets its
  // leading zeros.
  expectTexts(gh, {{"AVA006", "Société anonyme"}, {"AVA008", "Rue du Rhône 12"}, {"AVA035", "M. Perret"},
                   {"AVA036", "022 700 00 00"}, {"AVA028", ""}, {"AVA030", "01.03.2014"}, {"AVA050", ""}});
  EXPECT_EQ(gh.VA(0, 52).size(), 150);
  // VerTel was set before the first run, yet the phone came from TelPrivat. It is the name in
  // VerName that switches both fields to the representative.
  master.insert(QStringLiteral("VerName"), QStringLiteral("Fiduciaire Arve"));
  run();
  expectTexts(gh, {{"AVA035", "Fiduciaire Arve"}, {"AVA036", "022 311 11 11"}});
}

TEST_F(GeMainReturn, RunsTheStatusDefaultsFirst) {
  steps.aztecInhalt = [](core::ValueArrays& arrays) { arrays.VA(0, 46) = QStringLiteral("Pa"); };
  // The base status "Co" would give "JA" here. The empty flag shows that the step's "Pa" was in
  // place before the status was read.
  EXPECT_EQ(run().split(kSep).at(5), QString());
}

}  // namespace
