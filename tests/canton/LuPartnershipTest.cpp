/*
 * Runs KalkKLOn on the partnership questionnaire and checks the partners' shares, the equity, the
 * ratios and the header. The setup turns on the switches; the tests then type values, run the
 * calculation and read the fields back. Pages A to D share one set of values, so a result on page
 * B feeds the shares on page C, and a second run in the same test starts from what the first one
 * left.
 */
#include "tests/canton/LuSheetFixture.h"

namespace {

using canton::lu::KalkKLOn;

// The questionnaire of a partnership (KLS), its switches as the reader sets them.
class LuPartnership : public canton_testing::LuSheetFixture {
 protected:
  void SetUp() override {
    LuSheetFixture::SetUp();
    for (const char* code : {"AVD000", "AVD001", "AVD003", "CVD001", "DVD001"}) at(code) = QStringLiteral("1");
  }
};

TEST_F(LuPartnership, SharesAreCutAndTheRestIsNotDistributed) {
  struct Case {
    const char* result;
    const char* percents[4];
    const char* shares[4];
  };
  // Shares are rounded down to whole units: half of 1001 is 500.5 and gives 500, and the missing
  // unit is not handed to another partner. Down means towards the lower number, so half of -1001
  // gives -501. A share of nothing is stored as empty text.
  const Case cases[] = {
      {"1001", {"50", "30", "20", "0"}, {"500", "300", "200", ""}},
      {"300", {"33.333", "33.333", "33.334", ""}, {"99", "99", "100", ""}},
      {"-1001", {"50", "50", "", ""}, {"-501", "-501", "", ""}},
  };
  for (const Case& c : cases) {
    set({{"BVN000", c.result}});
    // A partner takes four cells on page C, with the percentage in the first and the share in the
    // next. All four percentages are rewritten, which removes those of the previous case.
    for (int i = 0; i < 4; ++i) form.VN(2, 4 * i) = QLatin1String(c.percents[i]);
    run(KalkKLOn);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form.VN(2, 4 * i + 1), QLatin1String(c.shares[i])) << c.result << " " << i;
    EXPECT_EQ(at("CVR000"), QLatin1String(c.shares[0])) << c.result;
  }
  // With the switch off a typed share stays.
  set({{"CVD001", "0"}, {"CVN001", "123"}, {"CVN002", "7"}});
  run(KalkKLOn);
  expect({{"CVN001", "123"}, {"CVR000", "130"}});
}

TEST_F(LuPartnership, ResultEquityAndPageD) {
  set({{"BVN000", "50000"}, {"BVN001", "5000"}, {"BVN017", "10000"}, {"BVN022", "300"}, {"BVN030", "200"},
       {"BVN026", "1000"}, {"BVN028", "400"}, {"CVN000", "100"}, {"CVN080", "5"}, {"CVN018", "20"}, {"CVN021", "30"},
       {"CVN081", "1"}, {"CVN028", "700"}, {"CVN029", "10000"}, {"CVN053", "1000"}, {"CVN046", "99"},
       {"CVN075", "100.4"}, {"CVN077", "0.4"}, {"DVN000", "60"}, {"DVN001", "40"}, {"DVN008", "500"},
       {"DVN012", "100"}, {"DVN020", "1"}, {"DVN018", "8"}, {"DVN019", "2"}});
  run(KalkKLOn, 2);
  // 50000 - 10000 = 40000, plus 300 + 200 and 1000 - 400, gives 41100. On page D, 9000 splits 60
  // to 40 into 5400 and 3600, and 5400 + 500 - 100 gives 5800.
  expect({{"BVN001", ""}, {"BVR000", "50000"}, {"BVR001", "10000"}, {"BVR002", "40000"}, {"BVR003", "500"},
          {"BVR005", "1000"}, {"BVR006", "600"}, {"BVR004", "41100"}, {"CVN001", "40000"}, {"CVR000", "40000"},
          {"CVR004", "40005"}, {"CVR005", "51"}, {"CVN046", ""}, {"CVR006", "700"}, {"CVR007", "10000"},
          {"CVR009", "1000"}, {"CVR011", "9000"}, {"CVR014", "100"}, {"CVR013", "99"}, {"CVR012", "9099"},
          {"DVN004", "5400"}, {"DVN005", "3600"}, {"DVR002", "5800"}, {"DVR003", "3600"}, {"DVR006", "9401"},
          {"DVR007", "6"}, {"DVR008", "75"}});
}

TEST_F(LuPartnership, RatiosKeepFourDecimalsOrTheirText) {
  set({{"DVN016", "3"}, {"DVN017", "2"}});
  run(KalkKLOn);
  // The ratio is the difference over the first value: (3 - 2) / 3 gives 33.3333.
  expect({{"DVR000", "1"}, {"DVR001", "33.3333"}});
  // A zero or empty divisor must leave the earlier text in place instead of failing or clearing
  // it.
  for (const char* divisor : {"0", ""}) {
    set({{"DVN016", divisor}, {"DVN017", "2"}, {"DVR001", "alt"}});
    run(KalkKLOn);
    expect({{"DVR001", "alt"}}, divisor);
  }
}

TEST_F(LuPartnership, HeaderAndBusinessYearAfterTheDateCheck) {
  // The master data's date is copied to AVA024 as it stands, while the same text typed in DVA017
  // is rewritten to 01.02.2014.
  master["BeginnGJahr"] = "1.2.14";
  set({{"DVA014", "Seeweil"}, {"DVA017", "1.2.14"}});
  EXPECT_EQ(run(KalkKLOn).defaultPlace, QStringLiteral("Seeweil"));
  expect({{"AVA050", "CH-100.3.000.666-1"}, {"AVA056", "6"}, {"AVA051", "Unterbach-Seeweil"},
          {"AVA024", "1.2.14"}, {"AVA025", "31.12.2014"}, {"DVA017", "01.02.2014"}, {"AVA005", "Zeile 0"},
          {"AVA000", ""}});
}

}  // namespace
