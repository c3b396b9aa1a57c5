/*
 * Checks the partnership return (KJ), the data sheets drawn from it and from other returns, and
 * the heading of page five. Most tests type cells, run one calculation and compare the form, while
 * figures from other forms are planted in `records` under keys such as "WJV A". The partnership
 * calculation covers several pages in one run, and a total that page B takes from page D arrives
 * one run later, so the order of runs matters there.
 */
#include "GrSubFormFixture.h"

#include "canton/gr/GrPartnershipForms.h"

namespace {

using canton_testing::FieldValues;
using canton::gr::DataSheetKind;

class GrPartnershipForms : public canton_testing::GrSubFormFixture {
 protected:
  void runKJ() { canton::gr::KalkKJOn(form, inputs()); }
};

struct Case {
  const char* name;
  FieldValues typed;
  FieldValues expected;
};

// An empty form gets the first option and code 01. The "x" case shows the limit of that default:
// the cell is neither empty nor the tick "ü", so no option is ticked and the stored code 09 stays.
TEST_F(GrPartnershipForms, TheOptionsGiveTheStatusCode) {
  const Case cases[] = {
      {"a new return ticks the first option", {}, {{"AVA058", "ü"}, {"AVD004", "01"}}},
      {"the second option", {{"AVA059", "ü"}}, {{"AVA058", ""}, {"AVD004", "02"}}},
      {"the third option", {{"AVA060", "ü"}}, {{"AVA058", ""}, {"AVD004", "03"}}},
      {"a blank is no tick: the code is kept", {{"AVA059", "x"}, {"AVD004", "09"}}, {{"AVA058", ""}, {"AVD004", "09"}}},
  };
  const core::ValueArrays start = form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the same form; otherwise the tick and code of the case before would
    // still be there.
    form = start;
    set(c.typed);
    runKJ();
    expect(c.expected);
  }
}

TEST_F(GrPartnershipForms, TheResultIsSharedByThePartners) {
  set({{"BVN000", "100000"}, {"DVN000", "60"}, {"DVN007", "40"}, {"AVA012", "1.1.14"}, {"AVA013", "bis heute"}});
  runKJ();
  expect({{"BVR001", "100000"}, {"BVR003", "100000"}, {"BVR004", "100000"}, {"DVN001", "60000"},
          {"DVN008", "40000"}, {"DVN005", "60000"}, {"DVN012", "40000"}, {"DVR000", "100"}, {"DVR001", "100000"},
          {"DVR005", "100000"}, {"AVA012", "01.01.2014"}, {"AVA013", ""}, {"AVA051", "Steueramt der Stadt Chur"},
          {"AVA048", "Treuhand Rhein Anna"}, {"AVA057", "081 250 10 10"}, {"AVA056", "anna@rhein.ch"},
          {"BVA009", "Loestrasse 3, 7000 Chur"}, {"CVA006", "Loestrasse 3, 7000 Chur"},
          {"DVA024", "Loestrasse 3, 7000 Chur"}});
  // A change on page D reaches page B at the next calculation.
  set({{"DVD001", "0"}, {"DVN004", "5000"}, {"DVN011", "5000"}});
  // After this run DVR004 already holds 5000 + 5000 = 10000 while BVN013 is still empty, because
  // page B was worked out with the page D total from before. The next run picks it up, and BVR004
  // becomes 100000 - 10000 = 90000.
  runKJ();
  expect({{"DVR004", "10000"}, {"BVN013", ""}});
  runKJ();
  expect({{"BVN013", "10000"}, {"BVR004", "90000"}});
}

// The third block rounds each amount before adding: 10.5 and 10.5 become 11 and 11, so DVR013 is
// 22 and not 21. The other two keep their decimals, as in 33.3 + 33.4 = 66.7.
TEST_F(GrPartnershipForms, PageDTotalsAreExactExceptTheThirdBlock) {
  set({{"DVD001", "0"}, {"DVD002", "0"}, {"DVD003", "0"}, {"DVN000", "33.3"}, {"DVN007", "33.4"},
       {"DVN056", "0.5"}, {"DVN063", "0.25"}, {"DVN112", "10.5"}, {"DVN118", "10.5"}});
  runKJ();
  expect({{"DVR000", "66.7"}, {"DVR006", "0.75"}, {"DVR013", "22"}});
}

// The first column adds 7000 + 100 + 50 + 3 = 7153 and the second 3000 + 200 + 50 + 3 = 3253. Both
// then lose CVR002, which is 20 + 30 = 50. The single 50 in the WJV record and the 3 from CVN036
// and CVN040 count in both columns.
TEST_F(GrPartnershipForms, PageCTakesTheOtherFormsRecords) {
  // Replaces the last character by the separator 0xFF and adds one more item, so that 7000 and
  // 3000 stand next to each other in the record.
  records[QStringLiteral("HJ0 A")] = recordWith(61, QStringLiteral("7000")).chopped(1) + QChar(0xFF) +
                                     QStringLiteral("3000") + QChar(0xFF);
  records[QStringLiteral("WJV A")] = record({"100", "200", "", "", "", "666", "", "", "", "50"});
  records[QStringLiteral("AAA B")] = record({"20", "30"});
  set({{"CVN036", "1"}, {"CVN040", "2"}});
  runKJ();
  expect({{"CVN000", "7000"}, {"CVN001", "3000"}, {"CVN012", "100"}, {"CVN013", "200"}, {"CVN014", "50"},
          {"CVN015", "50"}, {"CVN018", "3"}, {"CVN019", "3"}, {"CVN026", "20"}, {"CVN028", "30"},
          {"CVR000", "7153"}, {"CVR001", "3253"}, {"CVR002", "50"}, {"CVR004", "7103"}, {"CVR005", "3203"},
          {"BVN022", "666"}});
}

TEST_F(GrPartnershipForms, TheDataSheetsShowTheReturnByKind) {
  core::ValueArrays gh = core::ValueStore().mainForm;
  gh.VA(0, 1) = QStringLiteral("Firma");
  gh.VA(0, 25) = QStringLiteral("Client");
  gh.VN(1, 31) = QStringLiteral("100");
  gh.VN(1, 33) = QStringLiteral("20");
  gh.VR(1, 8) = QStringLiteral("115000");
  gh.VR(2, 0) = QStringLiteral("850000");
  gh.VR(2, 2) = QStringLiteral("800000");
  gh.VN(1, 36) = QStringLiteral("6");
  gh.VN(1, 37) = QStringLiteral("7");
  // The distinct numbers expose the order of reading: an association's first two items land
  // crosswise, 11 in AVN001 and 22 in AVN000.
  records[QStringLiteral("VEA A")] = record({"11", "22", "33", "44"});
  records[QStringLiteral("KJA A")] = record({"55", "66"});
  struct KindCase {
    const char* name;
    DataSheetKind kind;
    std::int16_t total;
    FieldValues expected;
  };
  const KindCase cases[] = {
      {"a company outside a print", DataSheetKind::Company, 0,
       {{"AVA006", "1"}, {"AVN000", "115000"}, {"AVN001", "120"}, {"AVN002", "800000"}, {"AVN003", "850000"},
        {"AVN004", "7"}, {"AVN005", "6"}}},
      {"an association", DataSheetKind::Association, 3,
       {{"AVA006", "3"}, {"AVN000", "22"}, {"AVN001", "11"}, {"AVN002", "33"}, {"AVN003", "44"}, {"AVN004", ""},
        {"AVN005", ""}}},
      {"a partnership", DataSheetKind::Partnership, 0,
       {{"AVN000", "55"}, {"AVN001", "66"}, {"AVN002", ""}, {"AVN005", ""}}},
  };
  // The form is deliberately the same for the whole loop. The empty cells expected for the later
  // kinds therefore prove that the figures of the kind before are removed, such as the 7 and 6 of
  // the company.
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A total of 0 is shown as page count 1, as the company case expects; 3 is shown as it is.
    canton::gr::KalkBCOn(form, gh, inputs(), c.kind, c.total);
    expect(c.expected);
  }
  expect({{"AVA000", "Firma"}, {"AVA012", "Client"}, {"AVA007", "CH-350"}, {"AVA008", "2014"},
          {"AVA009", "01.01.2014 - 31.12.2014"}});

  canton::gr::KalkB1On(form, inputs(), QStringLiteral("Alpenrose Verein"), 0, 0);
  // The municipality's postcode, not the client's.
  expect({{"AVA000", "7001 Chur"}, {"AVA001", "CH-350"}, {"AVA002", "Alpenrose Verein"}, {"AVA003", ""},
          {"AVA004", "1"}, {"AVA005", "1"}});
  canton::gr::KalkB1On(form, inputs(), QString(), 2, 3);
  expect({{"AVA004", "2"}, {"AVA005", "3"}});
}

TEST_F(GrPartnershipForms, PageFiveTakesItsHeadingAndGivesTheDefaultPlace) {
  set({{"AVA028", "Davos"}});
  // The place typed in AVA028 comes back as the return value, so the caller has to take it from
  // there.
  EXPECT_EQ(canton::gr::KalkK5On(form, inputs()), QStringLiteral("Davos"));
  expect({{"AVA000", "Chur"}, {"AVA002", "Verein Alpenrose "}, {"AVA003", "Loestrasse 3, 7000 Chur"}});
}

}  // namespace
