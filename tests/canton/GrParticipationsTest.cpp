/*
 * Checks the calculations of the participation sheet (ABA) and of a capital gain sheet (K03) by
 * typing values into a form, running the calculation and comparing cells. The first fixture
 * supplies a net profit for the relation to the main return, the second a participation record for
 * the gain sheet to look up. Values stay in the form between the runs of one test, so a second run
 * starts from the first one's results plus the new input.
 */
#include "tests/canton/GrSheetFormsFixture.h"

namespace {

using canton::gr::KalkABOn;
using canton::gr::KalkKBOn;

class GrParticipations : public GrSheetForms {
 protected:
  void SetUp() override {
    GrSheetForms::SetUp();
    sheet("AB", "ABA");
    cx.netProfit = QStringLiteral("115000");
  }
  void run() { KalkABOn(form, inputs(), cx); }
};

// 10000 - 1000 = 9000 (BVN003); less 450, which is 5 %, and 500 it leaves 8050. Of the net profit
// of 115000 that is 7 %, hence 7.000 in BVR022.
TEST_F(GrParticipations, AProfitStaysInTheEvenColumnAndIsRelatedToTheMainReturn) {
  set({{"BVN000", "10000"}, {"BVN002", "1000"}, {"AVN101", "2000"}, {"AVN004", "50000"}, {"AVN100", "200000"},
       {"AVN000", "400"}, {"AVN001", "100"}});
  run();
  expect({{"AVA007", "25.00"}, {"AVN002", "25.00"}, {"BVN003", "9000"}, {"BVN004", "450"}, {"BVN005", "500"},
          {"BVR000", "8050"}, {"BVR001", ""}, {"BVR020", "8050"}, {"BVR021", "8050"}, {"BVR023", ""},
          {"BVN060", "115000"}, {"BVR022", "7.000"}});
}

// 1000 - 3000 = -2000, and the 5 % follow the sign (-100), so -1900 remains and is shown as 1900
// in BVR001. The 9 typed into BVN060 proves that the net profit overwrites it.
TEST_F(GrParticipations, ALossMovesAsAPositiveAmountToTheOddColumn) {
  set({{"BVN000", "1000"}, {"BVN002", "3000"}, {"BVN006", "500"}, {"BVN060", "9"}});
  run();
  expect({{"BVR000", ""}, {"BVR001", "1900"}, {"BVR002", "475"}, {"BVR020", "475"}, {"BVR023", "1900"},
          {"BVN060", "115000"}});
  set({{"BVN006", ""}});
  run();
  expect({{"BVR021", ""}, {"BVN060", ""}, {"BVR022", ""}});
}

TEST_F(GrParticipations, TheGainComesFromTheLastSheetNamingTheParticipation) {
  set({{"AVA019", "ü"}});
  records.insert(QStringLiteral("K00 A"), record({"7000", "2", "Muster AG"}));
  // K00 and K04 both name the participation, so the later 3000 wins over 7000; the blank before
  // the 2 must not prevent the match.
  records.insert(QStringLiteral("K04 A"), record({"3000", " 2", "Muster AG"}));
  records.insert(QStringLiteral("K05 A"), record({"9999", "3", "Andere AG"}));
  set({{"BVN001", "5"}, {"BVN007", "8"}});
  run();
  expect({{"BVN001", ""}, {"BVN007", "3000"}, {"BVN009", "3000"}});
  set({{"AVA019", ""}});
  run();
  expect({{"BVN007", ""}});
  set({{"AVA019", "ü"}, {"BVD005", "0"}, {"BVN007", "1234"}});
  // With the switch BVD005 at "0" the typed 1234 survives, although the tick is back and the
  // records still offer 3000.
  run();
  expect({{"BVN007", "1234"}});
}

TEST_F(GrParticipations, DatesAreNormalisedAndUnreadableOnesCleared) {
  set({{"AVA008", "1.2.2014"}, {"AVA009", "31.02.2014"}});
  run();
  expect({{"AVA008", "01.02.2014"}, {"AVA009", ""}});
}

class GrGainSheet : public GrSheetForms {
 protected:
  void SetUp() override {
    GrSheetForms::SetUp();
    sheet("KB", "K03");
    QStringList items;
    // Numbered items make the expected text show which position was read: "item 19" is the item at
    // index 18.
    for (int n = 1; n <= 60; ++n) items << QStringLiteral("item %1").arg(n);
    records.insert(QStringLiteral("ABA A"), record(items));
  }
  void run() { KalkKBOn(form, inputs(), cx); }
};

TEST_F(GrGainSheet, TheSheetReadsItsOwnParticipationWithOrWithoutAWindow) {
  for (bool window : {true, false}) {
    cx.windowOpen = window;
    run();
    expect({{"AVA003", "item 19"}, {"AVA004", "item 20"}});
  }
}

// The gain is 80000 + 5000 - 20000 = 65000, and 25 % of 10000 gives 2500. AVR008 is 250 + 100 +
// 700 = 1050 less 2500, so it may go negative. AVN005 is 0, so AVN007 stays empty instead of
// dividing by zero.
TEST_F(GrGainSheet, SalesGiveTheirShareAndTheGain) {
  set({{"AVN000", "0.5"}, {"AVN004", "0.25"}, {"AVN001", "1000"}, {"AVN002", "250"}, {"AVN005", "0"},
       {"AVN006", "100"}, {"AVN016", "80000"}, {"AVN017", "5000"}, {"AVN018", "20000"}, {"AVN020", "10000"},
       {"AVN023", "1000"}, {"AVN010", "700"}, {"AVA006", "3.4.14"}});
  run();
  expect({{"AVN003", "25.000"}, {"AVN007", ""}, {"AVN019", "65000"}, {"AVN021", "2500"}, {"AVR000", "0.75"},
          {"AVR001", "1000"}, {"AVR002", "1050"}, {"AVR003", "6000"}, {"AVR004", "20000"}, {"AVR005", "66000"},
          {"AVR006", "10000"}, {"AVR007", "2500"}, {"AVR008", "-1450"}, {"AVA006", "03.04.2014"}});
}

}  // namespace
