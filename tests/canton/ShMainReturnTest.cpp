// The Schaffhausen main return's calculation on its arrays: the demo year's figures and the
// eleven-item record, the loss years, the profit columns and participation quotas in their
// edge cases, page A from the master data and the case worker, the sums of the other sheets,
// the published values, the status tick and an amount beyond the range.
#include "MainReturnFixture.h"

#include "canton/sh/ShMainReturn.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using canton_testing::FieldValues;
using canton_testing::handOverRecord;

// A Schaffhausen company's main return in memory as the reader leaves a new one, with a profit
// of 123'456 and a capital of 1'234'567; as in the demo, the capital's profit line is unlinked.
class ShMainReturn : public canton_testing::MainReturnFixture {
 protected:
  void fresh() override {
    MainReturnFixture::fresh();
    mitarbeit = false;
    worker.reset();
    master = {{"PID", "928"},         {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
              {"VerName", "Treuhand"}, {"VerAdresse", "Kirchgasse 5"}, {"VerPLZ", "8227"},
              {"VerOrt", "Lindental"}, {"VerTel", "052 555 38 38"}};
    switchEverythingOn();
    set({{"BVD150", "360"}, {"CVD001", "0"}, {"BVN000", "123456"}, {"CVN013", "1000000"}, {"CVN015", "234567"}, {"DVA014", "Rheinau"}});
  }

  canton::sh::ShCalcInputs inputs() {
    canton::sh::ShCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.markMitarbeit = [this] { mitarbeit = true; };
    in.address = letterLine;
    in.caseWorker = [this] { return worker; };
    return in;
  }
  canton::sh::ShMainReturnResult run() { return canton::sh::KalkHauptformularOn(gh, inputs()); }

  bool mitarbeit = false;
  std::optional<canton::sh::ShCaseWorker> worker;
};

TEST_F(ShMainReturn, TheDemoYearComputesProfitCapitalAndTheRecord) {
  const auto result = run();
  expect({{"BVN018", "123456"}, {"BVR000", ""}, {"BVR002", "123456"}, {"BVR008", "123456"}, {"BVN041", "0"}, {"BVN048", "0"},
          {"BVR003", "123456"}, {"BVR009", "123456"}, {"BVR010", "123456"}, {"BVN052", "123456"}, {"BVN053", "123456"},
          {"BVN050", ""}, {"BVN051", ""}, {"BVN060", ""}, {"BVA000", "31.12.2014"}, {"CVN001", ""},
          {"CVR000", ""}, {"CVN021", ""}, {"CVR004", "1234567"}, {"CVR008", "1234567"}, {"CVA002", "31.12.2014"}, {"CVN054", ""},
          {"DVR001", ""}, {"AVA041", "928"}, {"AVA017", "01.01.2014"}, {"AVA018", "31.12.2014"}, {"AVD050", "0"}});
  EXPECT_EQ(result.record, handOverRecord({"123456", "123456", "", "", "123456", "123456", "123456", "", "1234567", "1234567", ""}));
  EXPECT_EQ(result.place, QStringLiteral("Rheinau"));
  EXPECT_EQ(result.profitKt, QStringLiteral("123456"));
  EXPECT_EQ(result.profitDBSt, QStringLiteral("123456"));
  EXPECT_FALSE(mitarbeit);
  // Linked, the capital's profit line takes the profit, and the equity after deductions counts in
  // the taxable capital.
  set({{"CVD001", "1"}});
  run();
  expect({{"CVN001", "123456"}, {"CVR000", "123456"}, {"CVR002", "123456"}, {"CVN021", "123456"}, {"CVR004", "1358023"}});
  // Item 8 is page C's N002 rounded, N003 being cleared first.
  set({{"CVN002", "1234.6"}, {"CVN003", "99"}});
  EXPECT_EQ(run().record.split(QChar(0xFF)).at(7), QStringLiteral("1235"));
}

TEST_F(ShMainReturn, TheEdgeCasesOfTheLossYearsProfitsAndQuotas) {
  struct Case {
    const char* name;
    FieldValues given;
    std::vector<std::pair<const char*, QStringList>> records;
    FieldValues expected;
  };
  const Case cases[] = {
      {"a loss, then a larger profit",
       {{"DVN000", "-5000"}, {"DVN001", "8000"}},
       {},
       {{"DVR000", "-5000"}, {"DVN007", "5000"}, {"DVR001", ""}, {"DVN009", "8000"}, {"DVR003", ""}, {"BVN041", "0"},
        {"BVN048", "0"}, {"BVR003", "123456"}}},
      {"losses in years 1 and 3, a profit in year 2",
       {{"DVN000", "-3000"}, {"DVN001", "2000"}, {"DVN002", "-4000"}},
       {},
       {{"DVR000", "-7000"}, {"DVN007", "2000"}, {"DVR001", "-5000"}, {"BVN041", "5000"}, {"BVN048", "5000"},
        {"BVR003", "118456"}, {"BVR009", "118456"}, {"BVN052", "118456"}}},
      {"the holding tick",
       {{"DVA021", "ü"}},
       {{"AB0 B", {"20000", "", "50"}}, {"MVA A", {"1000"}}},
       {{"BVN060", "123456"}, {"BVN052", ""}, {"BVN053", "123456"}, {"BVN050", ""}, {"BVN051", "16.2"}, {"CVN054", ""}}},
      {"the participation income above the profit",
       {},
       {{"AB0 B", {"200000", "", "12.5"}}},
       {{"BVN050", "100"}, {"BVN051", "100"}, {"CVN054", "12.5"}}},
      {"a quota rounded to three decimals",
       {},
       {{"AB0 B", {"1000"}}},
       {{"BVN050", "0.81"}, {"BVN051", "0.81"}}},
      {"no profit",
       {{"BVN000", ""}},
       {{"AB0 B", {"20000"}}},
       {{"BVN052", ""}, {"BVN050", ""}, {"BVN051", ""}, {"CVN001", ""}}},
      {"an overwritten loss offset",
       {{"BVD041", "0"}, {"BVN041", "7000"}, {"DVN000", "-3000"}},
       {},
       {{"BVN041", "7000"}, {"BVN048", ""}, {"BVR003", "116456"}, {"BVR009", "123456"}}},
      {"the administrative part and the other cantons' shares",
       {},
       {{"MVA A", {"23456"}}, {"S00 A", {"1000", "2000", "30000"}}, {"S03 A", {"500", "", "4567"}}},
       {{"BVN060", "100000"}, {"BVN042", "1500"}, {"BVN061", "2000"}, {"BVN052", "21956"}, {"BVN053", "121456"},
        {"CVN055", "34567"}, {"CVR008", "1200000"}}},
      {"a federal column of its own",
       {{"BVD018", "0"}, {"BVN018", "100000"}, {"BVD019", "0"}, {"BVN019", "500"}, {"BVD102", "0"}, {"BVN058", "300"}, {"BVN059", "200"}},
       {},
       {{"BVR006", "500"}, {"BVR007", "200"}, {"BVR008", "100300"}, {"BVR001", "300"}, {"BVR002", "123156"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    records.clear();
    set(c.given);
    for (const auto& [page, items] : c.records) record(page, items);
    run();
    expect(c.expected, c.name);
  }
}

// With the address block linked, an empty "to the representative" field heads the return with
// the client's letter address; a filled one with the representative, the client's address
// moving below. The case worker comes from the client database; no row keeps the fields.
TEST_F(ShMainReturn, PageAFromTheMasterDataAndTheCaseWorker) {
  set({{"AVA036", "alt"}, {"AVA026", "Frei"}, {"AVA047", "frei@x.example"}});
  run();
  expect({{"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"}, {"AVA036", ""}, {"AVA040", ""}, {"AVA028", "Treuhand"},
          {"AVA030", "8227 Lindental"}, {"AVA031", "052 555 38 38"}, {"AVA026", "Frei"}, {"AVA047", "frei@x.example"}});

  set({{"AVA005", "x"}});
  worker = canton::sh::ShCaseWorker{QStringLiteral("Bachofen"), QStringLiteral("Regula"), QStringLiteral("052 1"), QString()};
  run();
  expect({{"AVA000", "Treuhand"}, {"AVA001", "Kirchgasse 5"}, {"AVA002", "8227 Lindental"}, {"AVA003", ""}, {"AVA004", ""},
          {"AVA036", "Zeile 0"}, {"AVA040", "Zeile 4"}, {"AVA026", "Bachofen"}, {"AVA027", "Regula"}, {"AVA048", "052 1"},
          {"AVA047", ""}});

  // Switched off, the blocks keep what the user typed.
  set({{"AVD003", "0"}, {"AVD001", "0"}, {"AVD002", "0"}, {"AVA000", "eigen"}, {"AVA028", "eigen"}, {"AVA026", "eigen"}});
  run();
  expect({{"AVA000", "eigen"}, {"AVA028", "eigen"}, {"AVA026", "eigen"}});
}

TEST_F(ShMainReturn, AnyStatusTickMarksTheCompanyAndNothingClearsIt) {
  for (const char* field : {"DVA021", "DVA022", "DVA023"}) {
    fresh();
    set({{field, "ü"}});
    run();
    EXPECT_TRUE(mitarbeit) << field;
  }
  fresh();
  set({{"DVA022", "  "}});
  run();
  EXPECT_FALSE(mitarbeit);
}

// An amount beyond the range names its field and changes nothing.
TEST_F(ShMainReturn, AnAmountBeyondTheRangeNamesItsFieldAndChangesNothing) {
  set({{"CVN020", "99999999999999999999"}});
  const QStringList before = canton_testing::allValues(gh);
  try {
    run();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("GHSGHCVN020"))) << error.description().toStdString();
  }
  EXPECT_EQ(canton_testing::allValues(gh), before);
}

}  // namespace
