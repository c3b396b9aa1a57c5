// The Basel-Stadt participations on a form in memory: each row's result after the flat
// administration share and its share of the financing costs, the first sheet's collection of
// the later sheets and its deduction percentages, and the conversion of page D's older layout.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsSheetForms.h"

#include <gtest/gtest.h>

namespace {

class BsParticipations : public BsSheetFixture {
 protected:
  void SetUp() override {
    BsSheetFixture::SetUp();
    open("ABA", "AB");
    linkAll();
    // A page D already in the current layout, so that only the cases about it convert.
    set({{"DVD003", "1"}});
  }
  void calc() { run(canton::bs::participations); }
};

TEST_F(BsParticipations, EachRowNetsTheAdministrationShareAndItsShareOfTheFinancingCosts) {
  const struct {
    const char* name;
    FieldValues given;
    FieldValues shown;
  } cases[] = {
      {"a gain",
       {{"BVN029", "100000"}, {"BVN020", "10000"}, {"BVN026", "40000"}, {"BVN051", "40000"}},
       {{"BVR001", "100000"}, {"BVA011", "25.000"}, {"BVN046", "5000"}, {"BVN041", "10000"}, {"BVR013", "85000"},
        {"BVR019", ""}, {"BVR024", "85000"}, {"BVR025", ""}}},
      {"a loss shown as a positive amount",
       {{"BVN029", "3000"}, {"BVN020", "10000"}, {"BVN026", "40000"}, {"BVN051", "40000"}},
       {{"BVN046", "150"}, {"BVN041", "10000"}, {"BVR013", ""}, {"BVR019", "7150"}, {"BVR025", "7150"}}},
      {"a negative result has no administration share",
       {{"BVN029", "1000"}, {"BVN035", "3000"}},
       {{"BVR001", "-2000"}, {"BVN046", ""}, {"BVR019", "2000"}}},
      {"shares off keep what was typed",
       {{"BVD003", "0"}, {"BVD004", "0"}, {"BVN029", "100000"}, {"BVN046", "1000"}, {"BVN041", "2000"}},
       {{"BVN046", "1000"}, {"BVN041", "2000"}, {"BVR013", "97000"}}},
      {"a result equal to its shares is neither gain nor loss",
       {{"BVN030", "1000"}, {"BVD004", "0"}, {"BVN047", "1000"}, {"BVD003", "0"}},
       {{"BVR002", "1000"}, {"BVR014", ""}, {"BVR020", ""}}},
  };
  for (const auto& c : cases) {
    sheet = core::ValueStore().pages;
    linkAll();
    set({{"DVD003", "1"}});
    set(c.given);
    calc();
    expect(c.shown, c.name);
  }
}

TEST_F(BsParticipations, QuotientsKeepTheirDecimalsAndAnEmptyDivisorGivesNothing) {
  set({{"BVN000", "3"}, {"BVN005", "1"}, {"BVN001", "0"}, {"BVN006", "5"}, {"BVN002", "-4"}, {"BVN007", "2"},
       {"BVN020", "1"}, {"BVN026", ""}});
  calc();
  expect({{"BVN010", "33.3333"}, {"BVN011", ""}, {"BVN012", ""}, {"BVA011", ""}, {"BVA016", ""}});
}

TEST_F(BsParticipations, TheLastRowsShareSettlesOnTheSecondCalculation) {
  set({{"BVN020", "30000"}, {"BVN027", "10000"}, {"BVN026", "40000"}});
  calc();
  // The first run divides by the total as it stood before, here empty.
  expect({{"BVN025", "30000"}, {"BVA010", "100.000"}, {"BVA016", "75.000"}});
  calc();
  expect({{"BVA010", "25.000"}});
}

TEST_F(BsParticipations, TheFirstSheetCollectsTheLaterSheetsAndGivesThePercentages) {
  record("AB1 B", {"", "60000"});
  at("GHBVR003") = "200000";
  calc();
  expect({{"CVN020", "60000"}, {"CVN021", ""}, {"CVN022", "200000"}, {"CVR017", "60000"}, {"CVR018", "30.000"}});

  at("GHBVR003") = "";
  calc();
  expect({{"CVN022", ""}, {"CVR018", ""}});

  // The sheet's own net results plus the later sheets' records; the flag is tested trimmed.
  set({{"CVD001", " 1 "}, {"GHBVR003", "200000"}, {"GHBVR006", "180000"}, {"BVN029", "20000"}, {"BVD003", "0"},
       {"BVD004", "0"}, {"CVN000", "5000"}, {"CVD003", "0"}});
  record("AB1 B", {"", "30000"});
  record("AB2 B", {"", "10000"});
  record("AB1 C", {"1000"});
  calc();
  expect({{"CVN020", "60000"}, {"CVN021", "6000"}, {"CVN022", "200000"}, {"CVN023", "60000"}, {"CVN024", "6000"},
          {"CVN025", "180000"}, {"CVR017", "66000"}, {"CVR018", "33.000"}, {"CVR019", "66000"}, {"CVR020", "36.667"}});

  // Off, the typed amounts stay and give the percentages.
  set({{"CVD001", "0"}, {"CVN020", "1000"}, {"CVN021", ""}, {"CVN022", "4000"}});
  calc();
  expect({{"CVN020", "1000"}, {"CVN023", "60000"}, {"CVR018", "25.000"}});
}

TEST_F(BsParticipations, LaterSheetsTakeTheFirstSheetsAmountsAndNeverShowPercentages) {
  open("AB2", "AB");
  linkAll();
  set({{"DVD003", "1"}, {"BVN026", "typed"}, {"BVN020", "10000"}, {"BVN029", "100000"}, {"CVN020", "60000"},
       {"CVN022", "200000"}, {"CVR018", "30.000"}, {"CVN025", "1"}, {"CVR020", "1"}});
  record("ABA B", {"40000", "", "40000"});
  at("GHBVR003") = "200000";
  calc();
  expect({{"BVN026", "40000"}, {"BVN051", "40000"}, {"BVA011", "25.000"}, {"BVN041", "10000"}, {"BVR013", "85000"}});
  for (const char* code : {"CVN020", "CVN021", "CVN022", "CVN023", "CVN024", "CVN025", "CVR017", "CVR018", "CVR019",
                           "CVR020"})
    EXPECT_EQ(at(code), "") << code;

  // A missing record of the first sheet reads as empty.
  records.clear();
  calc();
  expect({{"BVN026", ""}, {"BVN051", ""}, {"BVN041", ""}});
}

TEST_F(BsParticipations, PageCRowsNetTheirShareAndCosts) {
  set({{"CVN001", "50000"}, {"CVN006", "10000"}, {"CVN016", "30000"}});
  calc();
  expect({{"CVR001", "40000"}, {"CVN011", "2000"}, {"CVR006", "8000"}, {"CVR011", ""}, {"CVR015", "8000"}});
  set({{"CVN016", "50000"}});
  calc();
  expect({{"CVR006", ""}, {"CVR011", "12000"}, {"CVR016", "12000"}});
}

TEST_F(BsParticipations, PageDInTheOlderLayoutIsConvertedOnceAndTheRowsAreTotalled) {
  set({{"DVD003", " "}});
  for (int r = 0; r <= 4; ++r) {
    at(QStringLiteral("DVA%1").arg(r, 3, 10, QLatin1Char('0')).toLatin1().constData()) = QStringLiteral("name %1").arg(r);
    at(QStringLiteral("DVA%1").arg(r + 5, 3, 10, QLatin1Char('0')).toLatin1().constData()) = QStringLiteral("seat %1").arg(r);
    for (int i = 0; i < 14; ++i)
      at(QStringLiteral("DVN%1").arg(14 * r + i, 3, 10, QLatin1Char('0')).toLatin1().constData()) =
          QString::number(100 * (r + 1) + i);
  }
  calc();
  // Row 1 came from positions 14 to 27: 200 to 213.
  expect({{"DVD003", "1"}, {"DVA004", "name 1"}, {"DVA005", "seat 1"}, {"DVA001", "seat 0"}, {"DVN008", "200"},
          {"DVN009", "201"}, {"DVN010", ""}, {"DVN011", "1435"}, {"DVN012", "842"}, {"DVN013", "213"},
          {"DVN014", "380"}, {"DVA006", ""}, {"DVN032", "500"}, {"DVN037", "513"}, {"DVN040", ""}, {"DVN069", ""}});
  // The column totals over nine rows.
  expect({{"DVR000", "1500"}, {"DVR005", "1565"}});

  // A second opening finds the marker and changes nothing.
  const core::ValueArrays converted = sheet;
  calc();
  for (int i = 0; i <= 71; ++i) EXPECT_EQ(sheet.VN(canton::kD, i), converted.VN(canton::kD, i)) << i;
  for (int i = 0; i <= 35; ++i) EXPECT_EQ(sheet.VA(canton::kD, i), converted.VA(canton::kD, i)) << i;
}

}  // namespace
