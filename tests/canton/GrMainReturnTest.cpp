/*
 * Runs KalkHauptformularOn on a main return held in memory and checks the fields it leaves in gh,
 * the result it returns and the master data it writes back. SetUp supplies master data, address
 * lines and typed amounts, and inputs() is built anew for each run(), so a test may change master,
 * address, street or a sub-form record between runs. A second run() starts from the fields the
 * first one left. Tests whose cases must not influence each other therefore put a saved copy of gh
 * back first.
 */
#include "MainReturnFixture.h"

#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrMainReturn.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::FieldValues;
using canton_testing::handOverRecord;

const QString kTick = QStringLiteral("ü");

// The main return of a Graubünden company in memory: master data, letter address, the
// records of the holding and participation forms, tax year 2015. Every switch is on, as the
// reader leaves a new return.
class GrMainReturn : public canton_testing::MainReturnFixture {
 protected:
  // The typed amounts lead to the figures most tests come back to: 100000 + 20000 - 5000 = 115000
  // of profit and 800000 + 50000 = 850000 of capital.
  void SetUp() override {
    MainReturnFixture::SetUp();
    master = {{"RegisterNr", "CH-350.3.012.345-6"}, {"NameSt", "Bergbahnen Calanda AG"}, {"VornameSt", ""},
              {"Strasse", "Bahnhofstrasse 8"}, {"PLZ", "7000"}, {"Ort", "Chur"}, {"VGmdID", "3901"},
              {"IBANNr", "CH93 0076 2011 6238 5295 7"}, {"PostkontoNr", "70-1234-5"}, {"BankKontoNr", "12.345.678"},
              {"KontoInhaber", "Bergbahnen Calanda AG"}, {"Bank", "Graubündner Kantonalbank"}, {"Filiale", "Chur"},
              {"VerName", "Treuhand Rhein"}, {"VerVorname", "Anna"}, {"VerAdresse", "Quaderstrasse 5"},
              {"VerPLZ", "7001"}, {"VerOrt", "Chur"}, {"VerTel", "081 250 10 10"}, {"VerEmail", "anna@rhein.ch"}};
    // Keep five entries here, empty ones included: the address callback reads with at(), which
    // throws std::out_of_range for a line beyond the vector.
    address = {"Firma", "Bergbahnen Calanda AG", "Bahnhofstrasse 8", "7000 Chur", ""};
    switchEverythingOn();
    set({{"AVA044", "01.01.2014"}, {"AVA045", "31.12.2014"}, {"BVN000", "100000"}, {"BVN002", "20000"},
         {"BVN016", "5000"}, {"CVN000", "800000"}, {"CVN002", "50000"}, {"DVA039", "Chur"}});
  }

  // The callbacks capture the fixture, so the inputs must not outlive the test. Address and street
  // are read when the calculation asks for them, and setMaster writes into the same map that the
  // tests inspect afterwards.
  canton::gr::GrCalcInputs inputs() {
    canton::gr::GrCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.setMaster = [this](const QString& column, const QString& value) {
      master[column.toStdString()] = value.toStdString();
    };
    in.address = [this](int line) { return QString::fromUtf8(address.at(static_cast<std::size_t>(line))); };
    in.street = [this] { return QString::fromUtf8(street); };
    in.municipality = QStringLiteral("Chur");
    in.municipalityPostcode = QStringLiteral("7000");
    in.taxOffice = QStringLiteral("Steueramt der Stadt Chur, Masanserstrasse 2");
    in.year = 2015;
    return in;
  }

  canton::gr::GrMainReturnResult run() { return canton::gr::KalkHauptformularOn(gh, inputs()); }

  std::vector<const char*> address;
  const char* street = "Bahnhofstrasse 8";
};

// Follows the typed amounts to the hand-over record: BVR000 is 100000 + 20000 = 120000, BVR004 is
// the deduction of 5000, and BVR006 the remaining 115000.
TEST_F(GrMainReturn, TheWorkedExampleComputesProfitCapitalAndRecord) {
  const auto result = run();
  expect({{"AVD004", "01"}, {"BVN001", "100000"}, {"BVN003", "20000"}, {"BVN017", "5000"}, {"BVR000", "120000"},
          {"BVR001", "120000"}, {"BVR004", "5000"}, {"BVR005", "5000"}, {"BVR006", "115000"}, {"BVR007", "115000"},
          {"BVN026", "115000"}, {"BVN027", "115000"}, {"BVR008", "115000"}, {"BVN031", "115000"}, {"BVN035", ""},
          {"BVN034", ""}, {"CVN003", "850000"}, {"CVN011", "850000"}, {"CVN019", "850000"}, {"CVN020", "850000"},
          {"CVR000", "850000"}, {"CVR001", "850000"}, {"CVR002", "850000"}});
  // Seven values, each closed by its own separator, so the empty third, sixth and seventh values
  // still hold their places for a reader that goes by position.
  EXPECT_EQ(result.record, QStringLiteral("115000ÿ115000ÿÿ850000ÿ850000ÿÿÿ"));
  EXPECT_EQ(result.profit, QStringLiteral("115000"));
  EXPECT_EQ(result.place, QStringLiteral("Chur"));
  // The master data's register number is cut to six characters, and the headings show it.
  EXPECT_EQ(master["RegisterNr"], "CH-350");
  // BVA002 ends in a blank because the name is followed by one even though VornameSt is empty.
  // AVA025 stays empty as long as AVA047 is not ticked.
  expect({{"AVA023", "Steueramt der Stadt Chur, Masanserstrasse 2"}, {"AVA024", "7000 Chur"},
          {"AVA001", "Firma"}, {"AVA002", "Bergbahnen Calanda AG"}, {"AVA004", "7000 Chur"}, {"AVA025", ""},
          {"AVA040", "CH93 0076 2011 6238 5295 7"}, {"AVA041", "Bergbahnen Calanda AG"},
          {"AVA042", "Graubündner Kantonalbank Chur"}, {"AVA019", "Treuhand Rhein Anna"},
          {"AVA021", "Quaderstrasse 5"}, {"AVA022", "7001 Chur"}, {"AVA020", "081 250 10 10"},
          {"AVA028", "anna@rhein.ch"}, {"BVA000", "Chur"}, {"BVA001", "CH-350"}, {"BVA002", "Bergbahnen Calanda AG "},
          {"BVA015", "Bahnhofstrasse 8, 7000 Chur"}, {"CVA012", "Bahnhofstrasse 8, 7000 Chur"},
          {"DVA040", "Bahnhofstrasse 8, 7000 Chur"}});
}

// In the first column DVR000 holds the losses, DVN007 the profits set against them and DVR002 what
// stays open. With -100, 30 and 200 the profits reach 230 but only 100 is offset, and the zero
// remainder shows as an empty field. With -500, 120 and 80.6 the offset is 200, without the
// fraction, and -300 stays open. A profit without any loss, the 7 in the third case, offsets
// nothing.
TEST_F(GrMainReturn, TheLossCarryForwardOffsetsProfitsOnlyUpToTheOpenLosses) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  const Case cases[] = {
      {"rows -100, 30, 200 in both columns",
       {{"DVN000", "-100"}, {"DVN001", "30"}, {"DVN002", "200"}},
       {{"DVR000", "-100"}, {"DVN007", "100"}, {"DVR002", ""}, {"DVN008", "-100"}, {"DVR001", "-100"},
        {"DVN015", "100"}, {"DVR003", ""}}},
      {"a loss larger than the profits stays open",
       {{"DVN000", "-500"}, {"DVN003", "120"}, {"DVN004", "80.6"}},
       {{"DVR000", "-500"}, {"DVN007", "200"}, {"DVR002", "-300"}}},
      {"the second column typed on its own",
       {{"DVD001", "0"}, {"DVD002", "0"}, {"DVD003", "0"}, {"DVN008", "-40"}, {"DVN009", "-60"}, {"DVN010", "30"}, {"DVN000", "7"}},
       {{"DVN008", "-40"}, {"DVR001", "-100"}, {"DVN015", "30"}, {"DVR003", "-70"}, {"DVR000", ""}, {"DVN007", ""}}},
      {"a typed offset line is kept and counted",
       {{"DVD009", "0"}, {"DVN000", "-100"}, {"DVN007", "40"}},
       {{"DVN007", "40"}, {"DVR002", "-60"}}},
  };
  // Each case starts from this copy of the SetUp state; otherwise the switches turned off and the
  // amounts typed in one case would still count in the next.
  const core::ValueArrays start = gh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gh = start;
    set(c.typed);
    run();
    expect(c.expected);
  }
  // The labels depend on the tax year 2015 from inputs(), not on the typed rows: DVA009 is two
  // years back, and each lower index tested goes back accordingly, down to 2007 at DVA003.
  expect({{"DVA009", "2013 (2012/13)"}, {"DVA008", "2012 (2011/12)"}, {"DVA003", "2007 (2006/07)"}});
}

// The holding box DVA012 gives 03 whatever else is set. Only the domicile box DVA013 makes the
// code depend on the HB record: 02 with neither item, 04 with item 3, 05 with item 4 and 06 with
// both. Without a box the code is 01, even when both items are ticked.
TEST_F(GrMainReturn, TheStatusCodeFollowsTheBoxesOfPageDAndTheHoldingForm) {
  struct Case {
    const char* name;
    const char* holding;
    const char* domicile;
    const char* hbItem3;
    const char* hbItem4;
    const char* code;
  };
  const Case cases[] = {
      {"neither box", "", "", "ü", "ü", "01"},   {"holding box, whatever HB holds", "ü", "ü", "ü", "", "03"},
      {"domicile box, HB neither", "", "ü", "", "", "02"}, {"domicile box, HB item 4", "", "ü", "", "ü", "05"},
      {"domicile box, HB item 3", "", "ü", "ü", "", "04"}, {"domicile box, HB both", "", "ü", "ü", "ü", "06"},
  };
  // No reset of gh is needed here, since each case overwrites both boxes and the whole HBL A
  // record.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set({{"DVA012", c.holding}, {"DVA013", c.domicile}});
    record("HBL A", {QString(), QString(), QString::fromUtf8(c.hbItem3), QString::fromUtf8(c.hbItem4), QString()});
    run();
    EXPECT_EQ(at("AVD004"), QLatin1String(c.code));
  }
}

// The holding box takes 70000 and 90000 from HBL A, the domicile box 30000 and 40000 from HBL B.
// The profit also moves to the field of its status: BVN032 for holding, BVN033 for domicile.
TEST_F(GrMainReturn, TheHoldingFiguresReplaceTheOwnOnes) {
  record("HBL A", {"70000", "", "", "", "90000"});
  record("HBL B", {"30000", "40000"});
  record("ABA B", {"", "12000"});
  set({{"DVA012", "ü"}});
  auto result = run();
  expect({{"BVN026", "70000"}, {"BVR006", "90000"}, {"BVN031", ""}, {"BVN032", "70000"}, {"BVN033", ""},
          {"BVN037", "12000"}, {"BVN036", ""}});
  // The second value stays at the return's own 115000 although the first is now the holding
  // figure. The participation income of 12000 stands in the seventh place only, because BVN036 is
  // empty under the holding box.
  EXPECT_EQ(result.record, handOverRecord({"70000", "115000", "", "850000", "850000", "", "12000"}));

  set({{"DVA012", ""}, {"DVA013", "ü"}});
  run();
  expect({{"BVN026", "30000"}, {"BVR006", "40000"}, {"BVN032", ""}, {"BVN033", "30000"}, {"AVD005", ""}});

  // Without either box the participation income counts as the return's own.
  set({{"DVA013", ""}});
  result = run();
  expect({{"BVN036", "12000"}, {"BVN026", "115000"}});
  EXPECT_EQ(result.record, handOverRecord({"115000", "115000", "", "850000", "850000", "12000", "12000"}));
}

// Switch and field numbers need not agree: BVD016 guards BVN031 to BVN033, and AVD002 guards
// AVA040. Kept values still enter the sums, so BVR001 is 99 + 20000 = 20099.
TEST_F(GrMainReturn, SwitchedOffFieldsKeepWhatTheUserTyped) {
  set({{"BVD016", "0"}, {"BVN031", "1000"}, {"BVN032", "200.4"}, {"BVN033", "30"}, {"BVD001", "0"},
       {"BVN001", "99"}, {"AVD002", "0"}, {"AVA040", "typed"}});
  const auto result = run();
  expect({{"BVN031", "1000"}, {"BVN032", "200.4"}, {"BVN033", "30"}, {"BVN001", "99"}, {"BVR001", "20099"},
          {"AVA040", "typed"}});
  // The first value adds the three kept fields, 1000 + 200.4 + 30 = 1230.4, and is written without
  // the fraction.
  EXPECT_TRUE(result.record.startsWith(QStringLiteral("1230ÿ")));
}

// Days count with months of 30: July to December gives 6 x 30 = 180, where the calendar has 184. A
// full year leaves BVN035 empty, which is also why the typed 77 disappears. AVD005 becomes 1 with
// text in DVA010 alone, and a lone blank counts as empty.
TEST_F(GrMainReturn, DatesDaysAndFlagsOfPageA) {
  struct Case {
    const char* name;
    FieldValues typed;
    FieldValues expected;
  };
  const Case cases[] = {
      {"half a year", {{"AVA044", "1.7.14"}, {"AVA045", "31122014"}},
       {{"AVA044", "01.07.2014"}, {"AVA045", "31.12.2014"}, {"BVN035", "180"}}},
      {"an unreadable begin stays as typed", {{"AVA044", "Anfang Juli"}},
       {{"AVA044", "Anfang Juli"}, {"BVN035", ""}}},
      {"a typed day count is replaced", {{"BVN035", "77"}}, {{"BVN035", ""}}},
      {"both lines of the tax assessment filled", {{"DVA010", "Chur"}, {"DVA011", ""}}, {{"AVD005", "1"}}},
      {"neither line filled", {{"DVA010", " "}, {"DVA011", ""}}, {{"AVD005", ""}}},
  };
  const core::ValueArrays start = gh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gh = start;
    set(c.typed);
    run();
    expect(c.expected);
  }
}

TEST_F(GrMainReturn, TheCorrespondenceAddressAndTheAccount) {
  struct AddressCase {
    const char* name;
    std::vector<const char*> lines;
    FieldValues expected;
  };
  const AddressCase addressCases[] = {
      {"three lines", {"Firma", "Bergbahnen AG", "", "7000 Chur", ""},
       {{"AVA025", "Firma"}, {"AVA026", "Bergbahnen AG"}, {"AVA027", "7000 Chur"}}},
      {"line 2 filled", {"Firma", "Bergbahnen AG", "Bahnhofstrasse 8", "7000 Chur", ""},
       {{"AVA025", "Firma Bergbahnen AG"}, {"AVA026", "Bahnhofstrasse 8"}, {"AVA027", "7000 Chur"}}},
      {"lines 2 and 4 filled", {"Firma", "Bergbahnen AG", "c/o Verwaltung", "Bahnhofstrasse 8", "7000 Chur"},
       {{"AVA025", "Firma Bergbahnen AG"}, {"AVA026", "c/o Verwaltung Bahnhofstrasse 8"}, {"AVA027", "7000 Chur"}}},
  };
  set({{"AVA047", "ü"}});
  for (const AddressCase& c : addressCases) {
    SCOPED_TRACE(c.name);
    address = c.lines;
    run();
    expect(c.expected);
    expect({{"AVA001", "Treuhand Rhein"}, {"AVA002", "Quaderstrasse 5"}, {"AVA003", "7001 Chur"},
            {"AVA004", "081 250 10 10"}, {"AVA005", "anna@rhein.ch"}});
  }
  set({{"AVA047", ""}});
  // Without the tick the five lines go one to one into AVA001 to AVA005, here those of the last
  // case, and the three correspondence fields filled before are emptied.
  run();
  expect({{"AVA001", "Firma"}, {"AVA005", "7000 Chur"}, {"AVA025", ""}, {"AVA026", ""}, {"AVA027", ""}});

  struct AccountCase {
    const char* iban;
    const char* postal;
    const char* account;
  };
  // The IBAN comes first, then the postal account, then the bank account from SetUp. An IBAN of
  // one blank counts as missing, so 70-1 is taken.
  for (const AccountCase& c : {AccountCase{"CH93", "70-1", "CH93"}, AccountCase{" ", "70-1", "70-1"},
                               AccountCase{"", "", "12.345.678"}}) {
    master["IBANNr"] = c.iban;
    master["PostkontoNr"] = c.postal;
    run();
    EXPECT_EQ(at("AVA040"), QString::fromUtf8(c.account)) << c.iban << "/" << c.postal;
  }
}

// The numbers after the inputs are the first index, the page, the index of the two dates and that
// of the address. With -1 the dates are left out, and the address falls back to the third place
// after the first index.
TEST_F(GrMainReturn, TheHeadingOfASubFormLeavesOutTheCommaWithoutStreet) {
  core::ValueArray va(60);
  master["BeginnGJahr"] = "01.01.2014";
  master["EndeGJahr"] = "31.12.2014";
  canton::gr::KopfdatenSetzen(va, inputs(), 0, 1, 5, -1);
  EXPECT_EQ(va(1, 0), QStringLiteral("Chur"));
  // The register number is still complete because no run() has shortened it in the master data.
  EXPECT_EQ(va(1, 1), QStringLiteral("CH-350.3.012.345-6"));
  EXPECT_EQ(va(1, 3), QStringLiteral("Bahnhofstrasse 8, 7000 Chur"));
  EXPECT_EQ(va(1, 5), QStringLiteral("01.01.2014"));
  EXPECT_EQ(va(1, 6), QStringLiteral("31.12.2014"));
  street = "";
  // Only the street callback is empty now; master still holds a street, so the result shows that
  // this heading takes it from the callback.
  canton::gr::KopfdatenSetzen(va, inputs(), 0, 1, -1, 30);
  EXPECT_EQ(va(1, 30), QStringLiteral("7000 Chur"));
  master["Strasse"] = "";
  // The main return's own heading differs: it keeps the comma when there is no street.
  canton::gr::KopfdatenSetzenGH(va, inputs(), 0, 2, -1, 12);
  EXPECT_EQ(va(2, 12), QStringLiteral(", 7000 Chur"));
}

}  // namespace
