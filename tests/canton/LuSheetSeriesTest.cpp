#include "tests/canton/LuSheetFixture.h"

namespace {

using canton::lu::KalkAAOn;
using canton::lu::KalkASOn;
using canton::lu::KalkBLOn;
using canton::lu::KalkD2On;
using canton::lu::KalkD3On;

using LuSheetSeries = canton_testing::LuSheetFixture;

TEST_F(LuSheetSeries, FirstAllocationSheetAddsTheOtherSheetsRecords) {
  group = QStringLiteral("S00");
  // S03 as its writer hands it over: row totals 1 to 6, total of column totals, second grid, last row.
  record(QStringLiteral("S03"), {"50", "", "", "", "", "", "70", "5", "", "", "", "", "", "", "9"});
  record(QStringLiteral("S07"), {"1", "", "", "", "", "", "1"});
  set({{"AVN004", "100"}, {"AVN009", "20"}, {"AVN028", "10"}, {"AVN031", "5"}, {"AVN057", "3"}, {"AVD000", "1"}});
  run(KalkASOn);
  expect({{"AVR001", "151"}, {"AVR002", "20"}, {"AVR008", "100"}, {"AVR009", "20"}, {"AVR007", "191"},
          {"AVR012", "20"}, {"AVR019", "12"}, {"AVA000", "Unterbach-Seeweil"}, {"AVA001", "CH-100.3.000.666-1"},
          {"AVA002", "Seeblick"}, {"AVA018", "Unterbach"}});
}

TEST_F(LuSheetSeries, FurtherAllocationSheetShowsOnlyColumnTotals) {
  group = QStringLiteral("S03");
  set({{"AVN004", "100"}, {"AVN028", "10"}, {"AVN056", "x"}, {"AVR019", "9"}, {"AVD000", "0"}});
  run(KalkASOn);
  expect({{"AVR001", ""}, {"AVR007", ""}, {"AVR012", ""}, {"AVR019", ""}, {"AVN056", ""}, {"AVR008", "100"},
          {"AVA000", ""}});
}

TEST_F(LuSheetSeries, DepreciationSheetMovesOlderTextsIntoAmounts) {
  group = QStringLiteral("A02");
  set({{"AVA009", "1500"}, {"AVA010", "abc"}, {"AVN046", "9"}, {"AVN000", "1000"}, {"AVN001", "200.5"},
       {"AVN002", "60"}, {"AVN003", "40"}, {"AVN004", "30"}, {"AVN005", "20"}, {"AVN009", "10"}, {"AVA016", "1.2.14"}});
  run(KalkAAOn, 2);
  expect({{"AVN045", "1500"}, {"AVA009", ""}, {"AVN046", "0"}, {"AVA010", ""}, {"AVR000", "799"}, {"AVR001", "899"},
          {"AVR002", "849"}, {"AVR003", "10"}, {"AVR004", "10"}, {"AVR005", "10"}, {"AVA016", "01.02.2014"},
          {"AVA015", "Unterbach"}});
  EXPECT_TRUE(dates.contains(QStringLiteral("A02AAAVA016|1.2.14|DD.MM.YYYY")));
}

TEST_F(LuSheetSeries, Form12aFollowsTheCertificatesWhileSwitchesAreSet) {
  record(QStringLiteral("L02"), {"85000"});
  record(QStringLiteral("L00"), {"1"});
  set({{"BVD003", "1"}, {"BVD001", "0"}, {"BVN000", "4000"}, {"BVN011", "7"}, {"BVD012", "-1"}});
  run(KalkBLOn);
  expect({{"BVN002", "85000"}, {"BVN000", "4000"}, {"BVN011", ""}, {"BVA053", "Unterbach"}});
}

TEST_F(LuSheetSeries, Da2AddressTotalsAndTakeover) {
  master["VerName"] = "Treuhand Muster";
  master["IBANNr"] = "CH93 0076 2011 6238 5295 7";
  set({{"BVN000", "10"}, {"BVN004", "20"}, {"BVN092", "1"}, {"BVN001", "5"}, {"AVD001", "1"}, {"AVN019", "1"},
       {"AVN000", "100"}, {"AVN001", "7"}, {"AVN002", "3"}, {"AVA047", "Seeweil"}});
  run(KalkD2On);
  expect({{"AVA048", "Zeile 0"}, {"AVA050", "Zeile 2"}, {"AVA051", "CH-100.3.000.666-1"}, {"AVA052", "Zeile 4"},
          {"AVA032", "Treuhand Muster"}, {"AVA034", " "}, {"AVA037", "CH93 0076 2011 6238 5295 7"},
          {"AVA047", "Seeweil"}, {"BVR000", "31"}, {"BVR001", "5"}, {"AVN016", "31"}, {"AVN017", "5"},
          {"AVN018", ""}, {"AVR000", "132"}, {"AVR001", "12"}, {"AVR002", "3"}});
  // Taken over by the user, the amounts from page B stay as typed.
  set({{"AVD001", "0"}, {"AVN016", "2"}});
  run(KalkD2On);
  expect({{"AVN016", "2"}, {"AVR000", "103"}});
}

TEST_F(LuSheetSeries, Da3KeepsTypedMunicipalitiesAndAddsItsLists) {
  defaultDate = QStringLiteral("27.12.2026");
  master["Bank"] = "Seebank";
  master["Filiale"] = "Luzern";
  set({{"AVA001", "Meine Gemeinde"}, {"BVN000", "10"}, {"BVN125", "5"}, {"BVN001", "2"}, {"BVN003", "4"},
       {"BVN128", "1"}, {"AVN005", "1"}, {"AVN023", "100"}, {"AVN008", "6"}});
  run(KalkD3On, 2);
  expect({{"AVA001", "Meine Gemeinde"}, {"AVA002", "Unterbach-Seeweil"}, {"AVA039", "Unterbach 27.12.2026"},
          {"BVA092", "Übertrag aus allfälligen Beiblättern"}, {"AVA000", "CH-100.3.000.666-1"}, {"AVA003", "Zeile 0"},
          {"AVA007", "Zeile 4"}, {"AVA014", "Seebank Luzern"}, {"BVR000", "15"}, {"BVR001", "2"}, {"BVR002", "5"},
          {"AVN020", "15"}, {"AVN021", "2"}, {"AVN022", "5"}, {"AVR000", "116"}, {"AVR001", "2"}, {"AVR002", "11"}});
}

}  // namespace
