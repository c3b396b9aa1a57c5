/*
 * Runs the Graubünden calculations KalkSSOn and KalkGZOn on the fixture's form and compares the
 * fields they leave. Values stay in the form between runs of one test, so a second run builds on
 * the first.
 */
#include "tests/canton/GrSheetFormsFixture.h"

namespace {

class GrTaxAllocation : public GrSheetForms {
 protected:
  void runSS() {
    sheet("SS", "SSL");
    canton::gr::KalkSSOn(form, inputs(), cx);
  }
};

TEST_F(GrTaxAllocation, BlockZeroTotalsTheBlocksAndTheSheetsThenTakesItsOwnSubtotals) {
  set({{"AVN027", "1000"}, {"AVN028", "2000"}, {"AVN054", "100"}, {"AVN089", "7"}, {"AVN096", "50"}, {"AVN105", "10"}});
  runSS();
  // The 1000 and 100 make AVN000; AVN006 adds the 2000, AVN014 the 7, and AVN016 takes off the 50.
  expect({{"AVN000", "1100"}, {"AVN001", "2000"}, {"AVN006", "3100"}, {"AVN033", "3000"}, {"AVN014", "3107"},
          {"AVN016", "3057"}, {"AVN008", "7"}, {"AVN013", "7"}, {"AVN094", "7"}, {"AVN095", "7"},
          {"AVN097", "-43"}, {"AVN106", "-10"}, {"AVN024", "10"}, {"AVN025", "-10"}});
  // The 500 lifts AVN000 and AVN006 alike; the 999 in the next record moves neither.
  records.insert(QStringLiteral("G00 A"), record({"500"}));
  records.insert(QStringLiteral("G07 A"), record({"", "x", "", "", "", "", "999"}));
  runSS();
  expect({{"AVN000", "1600"}, {"AVN001", "2000"}, {"AVN006", "3600"}});
}

TEST_F(GrTaxAllocation, ASupplementarySheetShowsItsNumberOnlyInAWindow) {
  sheet("GZ", "G03");
  set({{"AVN000", "1"}, {"AVN005", "2"}, {"AVA011", "x"}});
  canton::gr::KalkGZOn(form, inputs(), cx);
  expect({{"AVA011", "4"}, {"AVN006", "3"}, {"AVN014", "3"}});
  // With the window closed the 4 from G03 stays; once open, G00 gives 1.
  cx.windowOpen = false;
  sheet("GZ", "G00");
  canton::gr::KalkGZOn(form, inputs(), cx);
  expect({{"AVA011", "4"}});
  cx.windowOpen = true;
  canton::gr::KalkGZOn(form, inputs(), cx);
  expect({{"AVA011", "1"}});
}

}  // namespace
