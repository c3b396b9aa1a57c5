/*
 * Runs the main return's calculation on a company held in memory and checks its fields, the
 * returned record and the callbacks. fresh lays down the base company, a test changes fields,
 * master data or other sheets' records, and run makes one or more passes over the same fields. A
 * pass finds what the one before it left, so tests either call fresh between cases or build on the
 * carried-over state.
 */
#include "MainReturnFixture.h"

#include "canton/so/SoMainReturn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using canton_testing::FieldValues;

// The main return of a Solothurn company in memory: master data, letter address, hand-over
// records of other sheets, tax year 2015. Every switch is "1", as the reader leaves a new
// return; the business year 2014 with a profit of 200'000 and a capital of 800'000.
class SoMainReturn : public canton_testing::MainReturnFixture {
 protected:
  // The base reset comes first, then the members this class adds. Without clearing ibanChecks and
  // mitarbeit, callbacks from one case would count in the next.
  void fresh() override {
    MainReturnFixture::fresh();
    ibanChecks.clear();
    mitarbeit = false;
    master = {{"PID", "5"}, {"RegisterNr", "CH-241.3.000.555-1"}, {"UID", "CHE-123.456.789"},
              {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}, {"IBANNr", "CH9300762011623852957"},
              {"Bank", "Solothurner Bank"}, {"VerName", "Treuhand Aare"}, {"VerVorname", "Urs"},
              {"VerAdresse", "Hauptgasse 1"}, {"VerPLZ", "4500"}, {"VerOrt", "Solothurn"}};
    switchEverythingOn();
    set({{"BVN000", "200000"}, {"CVN000", "800000"}, {"DVA024", "Aarstetten,"}, {"DVA025", "30.04.2015"}});
  }

  // Built anew for each pass, so a pass gets the master data and records as they stand at that
  // moment. The callbacks capture this fixture and must not outlive it.
  canton::so::SoCalcInputs inputs() {
    canton::so::SoCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.markMitarbeit = [this] { mitarbeit = true; };
    in.address = letterLine;
    // Notes the number as received, then empties one that starts with XX through the reference, so
    // the calculation gets the changed text back.
    in.formatIban = [this](QString& iban) {
      ibanChecks << iban;
      if (iban.startsWith(QLatin1String("XX"))) iban.clear();
    };
    in.municipality = QStringLiteral("Aarstetten");
    in.year = 2015;
    return in;
  }

  canton::so::SoMainReturnResult run(int passes = 1) {
    return runPasses(passes, [this] { return canton::so::KalkHauptformularOn(gh, inputs()); });
  }

  QStringList ibanChecks;
  bool mitarbeit = false;
};

TEST_F(SoMainReturn, TheDemoYearComputesProfitCapitalAndRecord) {
  const auto result = run();
  // The profit enters the capital through CVN006: 800000 + 200000 = 1000000. A full business year
  // needs no conversion, so lines of page C such as CVN042 stay empty.
  expect({{"BVD152", "1"}, {"BVR000", "200000"}, {"BVR001", "200000"}, {"BVN013", "200000"}, {"BVN016", "200000"},
          {"BVN028", "200000"}, {"BVR004", "200000"}, {"BVN036", "200000"}, {"BVN017", "0.000"}, {"BVN018", ""},
          {"BVN024", ""}, {"CVN006", "200000"}, {"CVR000", "1000000"}, {"CVN013", "1000000"}, {"CVN017", "800000"},
          {"CVN034", ""}, {"CVN037", ""}, {"CVN038", ""}, {"CVN039", ""}, {"CVN040", ""}, {"CVN041", ""},
          {"CVN042", ""}, {"BVA010", "2013"}, {"BVA023", "2013"}, {"BVA004", "2007"}, {"BVA017", "2007"}});
  // Six items, each followed by the separator 0xFF, the last one too. Their order matters, since
  // items are picked out by position.
  EXPECT_EQ(result.record, QStringLiteral("0.000ÿ0.000ÿ200000ÿ200000ÿ200000ÿ1000000ÿ"));
  EXPECT_EQ(result.profit, QStringLiteral("200000"));
  EXPECT_EQ(result.profitDBSt, QStringLiteral("200000"));
  EXPECT_EQ(result.place, QStringLiteral("30.04.2015"));
  EXPECT_FALSE(mitarbeit);
  // Identity, business year, bank and the hidden texts of the signature.
  expect({{"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"}, {"AVA005", "Aarstetten"}, {"AVA006", "5"},
          {"AVA007", "CH-241.3.000.555-1"}, {"AVA069", "CHE-123.456.789"}, {"AVA022", "01.01.2014"},
          {"AVA023", "31.12.2014"}, {"AVA020", "CH9300762011623852957"}, {"AVA021", "Solothurner Bank"},
          {"DVD161", "Aarstetten, 30.04.2015"}, {"DVD010", "Aarstetten, 30.04.2015"},
          {"DVA040", "Treuhand Aare"}, {"DVA041", "Hauptgasse 1 4500 Solothurn"}});
  EXPECT_EQ(ibanChecks, QStringList{"CH9300762011623852957"});
}

TEST_F(SoMainReturn, BusinessYearsAndLossesTable) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> master;
    FieldValues typed;
    int passes;
    FieldValues expected;
  };
  // The half year from 01.07. to 31.12.2014 counts as 180 days, so 90000 becomes 90000 * 360 / 180
  // = 180000. After one pass page C is still empty and BVN016 shows the plain 90000; the second
  // pass brings the 180000. Losses of -100 + 30 + 200 = 130 do not raise the profit: BVN012 is
  // emptied. A text that is no number counts as nothing.
  const Case cases[] = {
      {"a half year, after a second pass",
       {{"BeginnGJahr", "01.07.2014"}},
       {{"BVN000", "90000"}},
       2,
       {{"BVD152", "4"}, {"CVN042", "180"}, {"CVN034", "90000"}, {"CVN037", "90000"}, {"CVN038", "180000"},
        {"CVR004", "180000"}, {"BVN016", "180000"}}},
      {"a half year reaches page C only at the second pass",
       {{"BeginnGJahr", "01.07.2014"}},
       {{"BVN000", "90000"}},
       1,
       {{"CVN042", ""}, {"CVR004", ""}, {"BVN016", "90000"}}},
      {"a year across two calendar years", {{"BeginnGJahr", "01.07.2013"}, {"EndeGJahr", "30.06.2014"}}, {}, 1,
       {{"BVD152", "1"}}},
      {"a start in 2012", {{"BeginnGJahr", "01.07.2012"}, {"EndeGJahr", "30.06.2014"}}, {}, 1, {{"BVD152", "4"}}},
      {"invalid dates", {{"BeginnGJahr", "kein Datum"}}, {}, 1, {{"BVD152", "4"}}},
      {"losses that turn positive", {}, {{"BVN042", "-100"}, {"BVN043", "30"}, {"BVN044", "200"}}, 1,
       {{"BVN012", ""}, {"BVR001", "200000"}}},
      {"one loss", {}, {{"BVN042", "-50000"}}, 1, {{"BVN012", "-50000"}, {"BVR001", "150000"}}},
      {"a deduction typed positive", {}, {{"BVN010", "500"}}, 1, {{"BVN010", "-500"}, {"BVR000", "199500"}}},
      {"a text that is no number", {}, {{"BVN002", "abc"}}, 1, {{"BVR000", "200000"}}},
      {"the federal losses", {}, {{"BVN049", "-20000"}, {"BVN038", "5000"}}, 1,
       {{"BVN023", "-15000"}, {"BVN018", "200000"}, {"BVR003", "185000"}}},
  };
  for (const Case& c : cases) {
    // Master data and typed values of the previous case would otherwise remain.
    fresh();
    for (const auto& [column, value] : c.master) master[column] = value;
    set(c.typed);
    run(c.passes);
    expect(c.expected, c.name);
  }
}

TEST_F(SoMainReturn, TheSourceOfTheTaxableProfitAndTheFederalColumn) {
  // Items are taken by position. From E4A A, 90000 less 40000 gives the 50000 of BVN015, and the
  // 20000 of E50 B is 10.000% of the profit of 200000.
  record("S00 A", {"", "123000", "700000"});
  record("E4A A", {"90000", "40000"});
  record("E50 B", {"", "20000", "", "18500"});
  struct Case {
    const char* source;
    const char* taxable;
  };
  // Source "2" takes the second item of S00 A and "3" the second of E4A A, while "5" leaves BVN013
  // as typed.
  for (const Case& c : {Case{"2", "123000"}, Case{"3", "40000"}, Case{"5", "kept"}}) {
    at("BVN013") = QStringLiteral("kept");
    at("BVD150") = QLatin1String(c.source);
    run();
    EXPECT_EQ(at("BVN013"), QLatin1String(c.taxable)) << c.source;
  }
  // The domicile company's figures, the allocated capital and the participation deduction.
  expect({{"BVN015", "50000"}, {"CVN013", "700000"}, {"BVN017", "10.000"}, {"CVN018", "1000000"}});
  EXPECT_TRUE(mitarbeit);

  at("BVD150") = QStringLiteral("1");
  // BVD154 does for the federal BVN024 what BVD150 does for BVN013: "2" fetches the 123000 of S00
  // A.
  at("BVD154") = QStringLiteral("2");
  auto result = run();
  EXPECT_EQ(at("BVN024"), QStringLiteral("123000"));

  // "1" goes back to the form's own figures: 200000 + 1000 = 201000. The fourth item of E50 B then
  // gives 18500 / 201000 = 9.204%.
  at("BVD154") = QStringLiteral("1");
  at("BVN019") = QStringLiteral("1000");
  result = run();
  expect({{"BVN018", "200000"}, {"BVR002", "201000"}, {"BVR003", "201000"}, {"BVN024", "201000"},
          {"BVN026", "9.204"}});
  EXPECT_EQ(result.profitDBSt, QStringLiteral("201000"));
  // Positions count from 0, so 1 is the federal share and 4 the federal profit. The closing
  // separator adds an empty last item.
  const QStringList items = result.record.split(QChar(0xFF));
  EXPECT_EQ(items.at(1), QStringLiteral("9.204"));
  EXPECT_EQ(items.at(4), QStringLiteral("201000"));
}

TEST_F(SoMainReturn, CapitalNeverBelowTheTypedCapital) {
  // Without a profit nothing is added to the capital, so CVN000 and CVN001 alone decide: the total
  // stays at the typed 100000, neither 150000 nor 50000.
  at("BVN000").clear();
  set({{"CVN000", "100000"}, {"CVN001", "50000"}});
  run();
  expect({{"CVR000", "100000"}, {"CVN013", "100000"}, {"CVR001", ""}});
  EXPECT_FALSE(mitarbeit);
  // The flag is not reset between the runs; only because it was still false above does the next
  // check show that CVN014 set it.
  at("CVN014") = QStringLiteral("1");
  run();
  EXPECT_TRUE(mitarbeit);
}

TEST_F(SoMainReturn, TheSheetsRecordsFillTheLinkedLines) {
  // The amounts differ in their digits so that a sum shows which records went in: BVN001 is 1000 +
  // 100 + 10 + 1 = 1111 and BVN003 is 22 + 2 = 24. A record left out or counted twice would show
  // at once.
  record("E00 A", {"1000", "2000"});
  record("E00 B", {"100", "200", "10", "20"});
  record("E01 A", {"1", "2"});
  record("E10 A", {"11", "22", "33", "44"});
  record("E13 A", {"1", "2", "3", "4"});
  record("BVA A", {"300000", "4500"});
  run();
  expect({{"BVN001", "1111"}, {"BVN003", "24"}, {"BVN004", "48"}, {"BVN007", "4500"}, {"CVN008", "2222"},
          {"CVN009", "12"}, {"CVN010", "36"}, {"CVN012", "300000"}});
  // A line the user took over keeps its value.
  at("BVD001") = QStringLiteral("0");
  at("BVN001") = QStringLiteral("7");
  run();
  EXPECT_EQ(at("BVN001"), QStringLiteral("7"));
}

TEST_F(SoMainReturn, TheRepresentativeFollowsTheTickedBox) {
  at("AVA068") = QStringLiteral("ü");
  run();
  expect({{"AVA062", "Treuhand Aare"}, {"AVA063", "Urs"}, {"AVA064", "Hauptgasse 1"}, {"AVA065", "4500 Solothurn"}});
  // An unticked box holds a blank and not an empty text. The lines filled by the first run must be
  // cleared again, not just left alone.
  at("AVA068") = QStringLiteral(" ");
  run();
  expect({{"AVA062", ""}, {"AVA063", ""}, {"AVA064", ""}, {"AVA065", ""}});
}

}  // namespace
