// The Zurich main return: master data into page A, the federal column from the state column,
// the profits and their fall-backs without saved annex forms, the allocation's results, the
// capital of page C, the kept result for the participations sheet and the hand-over record.
#include "tests/canton/ZhSheetFixture.h"

#include "canton/zh/ZhMainReturn.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

// Each test fills `sheet` and the saved annex records, runs the Zurich computation through
// compute() and checks the fields it wrote. Field keys give the page letter, then V or R, the
// array and the index: BVN021 is B.N021. A flag such as B.D001 decides whether its field is
// recomputed or keeps what was typed.
class ZhMainReturn : public ZhSheetFixture {
 protected:
  void SetUp() override {
    ZhSheetFixture::SetUp();
    open("GHS", "GH");
    fresh();
  }
  // A new main return with every flag on, as its reader leaves it; B.D100 (page D of the
  // allocation) is no flag and stays off.
  void fresh() {
    // The blank form comes from a newly built store, and the saved annex records go with it, so a
    // loop over cases can't carry an amount or a record from one case into the next.
    sheet = core::ValueStore().mainForm;
    records.clear();
    linkAll();
    // Set after linkAll(), so that the 0 is what the computation sees.
    at("BVD100") = QStringLiteral("0");
  }
  // Works on `sheet` in place and collects the inputs anew at each call, so a second call sees
  // changed master data and records but also the results the first one left.
  canton::zh::ZhMainReturnResult compute() { return canton::zh::KalkHauptformularOn(sheet, inputs()); }
  // Runs a computation of its own. Each item of the record ends with the character 0xFF, so the
  // split leaves one empty piece after the last separator, which is dropped.
  QStringList handedOver() {
    QStringList items = compute().record.split(QChar(0xFF));
    items.removeLast();
    return items;
  }
};

// With the flags on, master data replaces typed text: "typed" in A.A011 gives way to the
// representative's name.
TEST_F(ZhMainReturn, MasterDataRepresentativeAndDeliveryAddressGoIntoPageA) {
  set({{"AVA011", "typed"}});
  compute();
  expect({{"AVA006", "Firma"},
          {"AVA007", "Seeweid Maschinenbau AG"},
          {"AVA009", "8810 Horgen"},
          {"AVA010", ""},
          {"AVA046", "CHE-123.456.789"},
          {"AVA000", "CH-020.3.012.345-6"},
          {"AVA001", "Horgen"},
          {"AVA011", "Treuhand Limmat AG"},
          {"AVA013", "8001 Zürich"},
          {"AVA027", "01.01.2014"},
          {"AVA028", "31.12.2014"},
          {"AVA038", "Treuhand Limmat AG"},
          {"AVA039", "Bahnhofstrasse 10, 8001 Zürich    044 111 22 33"}});

  // Switched off, the typed texts stay; a first name follows the name.
  fresh();
  master["VerVorname"] = "Anna";
  set({{"AVD002", "0"}, {"AVA027", "typed"}, {"AVD003", "0"}, {"AVA038", "kept"}});
  // The flag A.D002 holds A.A027 and A.D003 holds A.A038, while A.A011 is still filled, now as
  // name, space and first name.
  compute();
  expect({{"AVA011", "Treuhand Limmat AG Anna"}, {"AVA027", "typed"}, {"AVA038", "kept"}});

  // Without a representative the delivery address is left alone.
  fresh();
  set({{"AVD001", "0"}, {"AVA038", "kept"}});
  // A.A011 is emptied, yet A.A038 keeps its text although its own flag is still on.
  compute();
  expect({{"AVA011", ""}, {"AVA038", "kept"}});
}

// State line n is copied to federal line n - 21, so B.N021 goes to B.N000 and B.N038 to B.N017;
// B.N049 to B.N051 go to B.N046 to B.N048, three lower.
TEST_F(ZhMainReturn, TheFederalColumnFollowsTheStateColumnUntilB005IsTicked) {
  for (int i = 21; i <= 38; ++i) at(QStringLiteral("BVN%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData()) = "100";
  set({{"BVN049", "7"}, {"BVN050", "7"}, {"BVN051", "7"}});
  set({{"BVN006", "6"}, {"BVN009", "9"}, {"BVN015", "15"}});
  compute();
  expect({{"BVN000", "100"}, {"BVN017", "100"}, {"BVN046", "7"}, {"BVN048", "7"}});
  // Lines 6, 9 and 15 are never copied.
  expect({{"BVN006", "6"}, {"BVN009", "9"}, {"BVN015", "15"}});
  // B.N039 has no federal counterpart: the state deductions count six lines.
  set({{"BVN039", "1000"}});
  compute();
  expect({{"BVR002", "422"}, {"BVR003", "1507"}});

  // A switched-off line keeps its typed value; ticking B.A005 empties every flagged line.
  set({{"BVD001", "0"}, {"BVN001", "55"}, {"BVA005", "\u00FC"}});
  compute();
  expect({{"BVN000", ""}, {"BVN001", "55"}, {"BVN017", ""}, {"BVN046", ""}, {"BVN048", ""}, {"BVN006", "6"}});
}

// The sums are cut, not rounded: 80000.6 gives 80000 and 80001.2 gives 80001. The federal net
// profit is 420000 - 1000 (B.N045) = 419000, the state one 419999 - 20000 (B.N044) = 399999. With
// no annex record, both pass unchanged into B.N018 and B.N040.
TEST_F(ZhMainReturn, WithoutSavedAnnexFormsTheNetProfitsAreTheTaxableOnes) {
  // The deductions add unrounded: 80000 + 0.6 + 0.6 in the state column, 80000 + 0.6 in the
  // federal one (line 15 is never copied).
  set({{"BVN021", "500000.4"}, {"BVN034", "80000"}, {"BVN035", "0.6"}, {"BVN036", "0.6"}, {"BVN044", "20000"},
       {"BVN045", "1000"}});
  compute();
  expect({{"BVR000", "500000"},
          {"BVR002", "80000"},
          {"BVR004", "420000"},
          {"BVR001", "500000"},
          {"BVR003", "80001"},
          {"BVR005", "419999"},
          {"BVN052", "419000"},
          {"BVN053", "399999"},
          {"BVN018", "419000"},
          {"BVN040", "399999"},
          {"BVN019", ""},
          {"BVN042", ""},
          {"BVN020", ""},
          {"BVN043", ""}});
}

// Page C's record holds the state profit in item 1 and the federal one in item 2; page D's holds
// them in items 0 and 1. B.N019 is the federal net profit less the federal taxable one: 400000 -
// 350000 = 50000. Results of 0 count as none, and the domicile supplement replaces the state
// profit only.
TEST_F(ZhMainReturn, TheAnnexFormsRecordsChooseTheTaxableProfits) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, QStringList>> saved;
    const char* d100;
    const char* federal;
    const char* state;
    const char* exempt;
  } cases[] = {
      {"page C of the allocation", {{"SAA C", {"", "300000", "350000"}}, {"SAA D", {"1", "2"}}}, "0", "350000", "300000", "50000"},
      {"page D when B.D100 chooses it", {{"SAA C", {"", "300000", "350000"}}, {"SAA D", {"310000", "360000"}}}, "2", "360000",
       "310000", "40000"},
      {"all results 0", {{"SAA C", {"", "0", "0"}}, {"SAA D", {"", ""}}}, "1", "400000", "400000", ""},
      {"the domicile supplement's net profit", {{"EAA B", {" 250000 "}}}, "", "400000", "250000", ""},
  };
  for (const auto& c : cases) {
    fresh();
    set({{"BVN021", "400000"}, {"BVD100", c.d100}});
    for (const auto& [key, items] : c.saved) record(key, items);
    compute();
    expect({{"BVN018", c.federal}, {"BVN040", c.state}, {"BVN019", c.exempt}}, c.name);
  }
}

// The first item of each record is taken over with its decimals.
TEST_F(ZhMainReturn, TheParticipationPercentagesFollowTheStateNetProfit) {
  record("ABA B", {"12.5"});
  record("BEA A", {"30.125"});
  set({{"BVN021", "100000"}});
  compute();
  expect({{"BVN020", "12.5"}, {"BVN043", "30.125"}});

  // No state net profit: both emptied although the federal column has one.
  set({{"BVA005", "x"}, {"BVD000", "0"}, {"BVN000", "100000"}, {"BVN021", ""}});
  // Ticking B.A005 stops the copying and B.D000 = 0 protects the typed B.N000, which is how the
  // federal column has a profit while the state column has none.
  compute();
  expect({{"BVN052", "100000"}, {"BVN053", ""}, {"BVN020", ""}, {"BVN043", ""}});

  // A flag of 0 keeps what was typed.
  set({{"BVD020", "0"}, {"BVN020", "5"}});
  compute();
  expect({{"BVN020", "5"}});
}

TEST_F(ZhMainReturn, TheCapitalOfPageC) {
  const struct {
    const char* name;
    FieldValues in;
    std::vector<std::pair<const char*, QStringList>> saved;
    FieldValues out;
  } cases[] = {
      {"a profit of the year",
       {{"CVN000", "500000"}, {"BVN021", "200000"}, {"CVN028", "1000000"}, {"CVN029", "9"}, {"CVN047", "300"}, {"CVN048", "200"}},
       {},
       {{"CVN001", "200000"}, {"CVR000", "700000"}, {"CVN029", "500"}, {"CVN012", "500"}, {"CVN018", "700000"},
        {"CVN035", "700000"}, {"CVN027", ""}, {"CVR004", "1700500"}, {"CVR006", "1700500"}, {"CVN046", "1000000"},
        {"CVN045", "1000000"}}},
      {"a loss moves into lines 27 and 44 as a positive amount",
       {{"CVN000", "100000"}, {"CVN002", "150000.4"}, {"CVN028", "900000"}, {"CVN018", "9"}},
       {},
       {{"CVR001", "150000"}, {"CVR002", "-50000"}, {"CVN018", ""}, {"CVN027", "50000"}, {"CVN035", ""}, {"CVN044", "50000"},
        {"CVR005", "850000"}, {"CVR006", "850000"}, {"CVN046", "850000"}}},
      {"both blank give 0", {}, {}, {{"CVN046", "0"}, {"CVN045", "0"}, {"CVR006", ""}}},
      {"the canton's allocated capital", {{"CVN028", "900000"}}, {{"SAA B", {"650000"}}}, {{"CVN046", "900000"}, {"CVN045", "650000"}}},
      {"an allocated capital of 0 falls back", {{"CVN028", "900000"}}, {{"SAA B", {"0"}}}, {{"CVN045", "900000"}}},
      {"a negative allocated capital falls back", {{"CVN028", "900000"}}, {{"SAA B", {"-5"}}}, {{"CVN045", "900000"}}},
      {"a blank C.A013 keeps the copies but, not empty, drops the year's result on the left",
       {{"CVA013", " "}, {"CVN000", "100000"}, {"CVN028", "400000"}},
       {},
       {{"CVN011", "400000"}, {"CVN018", ""}, {"CVN035", "100000"}}},
      {"a ticked C.A013 empties the left block's copies",
       {{"CVA013", "x"}, {"CVN000", "100000"}, {"CVN011", "5"}, {"CVN028", "400000"}},
       {},
       {{"CVN011", ""}, {"CVN018", ""}, {"CVN035", "100000"}}},
      {"the state lines of page B and the emptied lines",
       {{"BVN035", "35"}, {"BVN036", "36"}, {"CVN007", "7"}, {"CVN024", "24"}, {"CVN041", "41"}, {"CVN025", "25"}, {"CVN042", "42"}},
       {},
       {{"CVN006", "35"}, {"CVN008", "36"}, {"CVN007", ""}, {"CVN024", ""}, {"CVN041", ""}, {"CVN025", ""}, {"CVN042", ""},
        {"CVR001", "71"}}},
      {"the end of the business year", {{"AVD002", "0"}, {"AVA028", "30.06.2014"}}, {}, {{"CVA002", "30.06.2014"}, {"CVA003", "30.06.2014"}}},
  };
  for (const auto& c : cases) {
    fresh();
    set(c.in);
    for (const auto& [key, items] : c.saved) record(key, items);
    compute();
    expect(c.out, c.name);
  }
}

// Items 1 and 2 alone give the allocated state profit, 300000. A value in item 5 or in item 9,
// either one being enough, switches the result to the state net profit before allocation, 400000.
TEST_F(ZhMainReturn, TheParticipationsSheetGetsTheStateNetProfitOnceTheAllocationHasFactors) {
  set({{"BVN021", "400000"}});
  record("SAA C", {"", "300000", "350000"});
  EXPECT_EQ(compute().hauptErgebnis, "300000");
  record("SAA C", {"", "300000", "350000", "", "", "0.5"});
  EXPECT_EQ(compute().hauptErgebnis, "400000");
  record("SAA C", {"", "300000", "350000", "", "", "", "", "", "1"});
  EXPECT_EQ(compute().hauptErgebnis, "400000");
}

// The federal profit is held at 390000 so that it can be told from the state's 400000 in the
// record. Percentages and amounts are handed over trimmed, and 1400500 is the capital of 1000500
// plus the year's 400000.
TEST_F(ZhMainReturn, TheHandOverRecordAndTheGlobals) {
  record("ABA B", {"12.5"});
  record("BEA A", {" 30 "});
  set({{"BVN021", "400000"}, {"BVN041", " 380000 "}, {"BVA005", "x"}, {"BVD000", "0"}, {"BVN000", "390000"}, {"CVN028", "1000500"},
       {"DVA020", "Horgen"}});
  const canton::zh::ZhMainReturnResult result = compute();
  EXPECT_EQ(handedOver(), (QStringList{"30", "12.5", "400000", "380000", "1000500", "1400500", "390000", "400000", "390000"}));
  EXPECT_EQ(result.netProfit, "390000");
  EXPECT_EQ(result.place, "Horgen");
}

// The computation is all or nothing: B.N000 has its flag on, so a run that stopped halfway could
// have replaced its 5, and "stale" would be gone from B.R000.
TEST_F(ZhMainReturn, AnAmountTooLargeNamesItsFieldAndLeavesTheReturnAsItWas) {
  set({{"BVN021", "1e300"}, {"BVN000", "5"}, {"BVR000", "stale"}});
  try {
    compute();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QLatin1String("N021"))) << error.description().toStdString();
  }
  EXPECT_EQ(at("BVN000"), "5");
  EXPECT_EQ(at("BVN021"), "1e300");
  EXPECT_EQ(at("BVR000"), "stale");
}

}  // namespace
