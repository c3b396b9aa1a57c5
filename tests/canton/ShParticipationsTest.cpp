// The participation sheets: the capital gain handed back by each row's sheet, the loss column,
// the quota total and its cap, and the first sheet's totals of the supplementary sheets.
#include "tests/canton/ShSheetFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test opens one AB sheet, sets its fields, and calls run() to compute the form in place.
// Records added before openSheet() are still found afterwards, while values set on the earlier
// form are gone.
class ShParticipations : public ShSheetFixture {
 protected:
  void SetUp() override {
    ShSheetFixture::SetUp();
    openSheet("AB0");
  }
  void openSheet(const char* group) {
    open(group, "AB");
    p.currentField = QLatin1String(group);
    p.openField = QLatin1String(group);
  }
  void run() { canton::sh::KalkFormABOn(sheet, inputs(), p); }

  canton::sh::ShParticipationInputs p{QStringLiteral("Munotblick Feinmechanik AG"), {}, {}, QStringLiteral("80000")};
};

TEST_F(ShParticipations, EachRowTakesTheGainOfItsOwnCapitalGainSheet) {
  record("K08 A", {"800"});
  record("K09 A", {"900"});
  record("K18 A", {"1800"});
  // AB0 has nine live rows, K00 to K08, so its row 9 stays empty although K09 holds 900 and the
  // row is ticked. AB1 goes on with K09 in row 0 and reaches K18 in row 9; its row 8 would need
  // K17, which has no record.
  const struct {
    const char* group;
    const char* row0;
    const char* row8;
    const char* row9;
  } cases[] = {{"AB0", "1", "800", ""}, {"AB1", "900", "", "1800"}};
  for (const auto& c : cases) {
    openSheet(c.group);
    record("K00 A", {"1"});
    set({{"BVD004", "1"}, {"BVD012", "1"}, {"BVD013", "1"}, {"AVA010", "ü"}, {"AVA082", "ü"}, {"AVA091", "ü"}});
    run();
    expect({{"BVN001", c.row0}, {"BVN049", c.row8}, {"BVN055", c.row9}}, c.group);
  }
  // Without its tick the row's gain stays empty while the flag is on; with the flag off the
  // typed gain stays.
  openSheet("AB0");
  set({{"BVD012", "1"}, {"BVN049", "5"}, {"BVD004", "0"}, {"BVN001", "7"}});
  run();
  expect({{"BVN049", ""}, {"BVN001", "7"}, {"BVR000", "7"}});
}

TEST_F(ShParticipations, ALossGoesToTheOddFieldAndTheTotalsAddThemApart) {
  set({{"BVN000", "1000"}, {"BVN002", "200"}, {"BVN006", "100"}, {"BVN008", "500"}, {"BVD001", "1"}});
  run();
  // Row 0: 800 less 5 % (40); row 1: -400 less nothing (5 % of a loss is negative: -20).
  expect({{"BVN003", "800"}, {"BVN004", "40"}, {"BVR000", "760"}, {"BVR001", ""}});
  // For row 1, -400 less -20 is -380, shown without its sign in BVR003. The totals are not netted:
  // BVR020 keeps the 760 and BVR023 the 380.
  expect({{"BVN009", "-400"}, {"BVR002", ""}, {"BVR003", "380"}, {"BVR020", "760"}, {"BVR023", "380"}});
}

TEST_F(ShParticipations, TheQuotasAreSummedUnroundedAndCappedAt100) {
  set({{"AVN100", "3"}, {"AVN004", "1"}, {"AVN014", "1"}, {"AVN024", "2"}, {"AVN101", "3000"}, {"BVD002", "1"}});
  run();
  // The parts 1, 1 and 2 of 3 add up to more than 133 %, so BVR024 stops at 100 while the single
  // quotas stand.
  expect({{"AVA007", "33.333"}, {"AVA016", "33.333"}, {"AVA025", "66.667"}, {"BVR024", "100"}});
  expect({{"BVN005", "1000"}, {"BVN011", "1000"}, {"BVN017", "2000"}});

  set({{"AVN024", ""}});
  run();
  // 66.666 is the sum of the two shown quotas of 33.333; two exact thirds rounded at the end would
  // give 66.667.
  expect({{"BVR024", "66.666"}});

  openSheet("AB2");
  record("AB0 B", {"", "", "", "3", "3000"});
  set({{"AVN004", "5"}, {"BVN060", "1"}, {"BVR021", "1"}});
  run();
  // A supplementary sheet reads its base figures from the stored page B of AB0. A single quota is
  // not capped (5 of 3 is 166.667), and values left in the profit fields are emptied.
  expect({{"AVN100", "3"}, {"AVN101", "3000"}, {"AVA007", "166.667"}, {"BVR024", ""}, {"BVN060", ""}, {"BVR021", ""}});
}

TEST_F(ShParticipations, TheFirstSheetCollectsTheSupplementarySheetsAndTheQuotaOfTheProfit) {
  record("AB1 B", {"3000", "", "", "", "", "50", "12.5", "100"});
  record("AB3 B", {"1000", "", "", "", "", "25", "0.25", ""});
  set({{"BVN000", "4000"}, {"BVD003", "1"}, {"AVA008", "1.2.2014"}});
  run();
  // AB2 has no record, yet AB3 still counts: 50 + 25 = 75 and 3000 + 1000 = 4000.
  expect({{"AVN094", "75"}, {"AVA088", "12.75"}, {"AVA086", "Hertrag aus Zusatzblatt"}, {"BVR018", "4000"}});
  expect({{"BVR019", "100"}, {"BVR020", "8000"}, {"BVR023", "100"}, {"BVR021", "8000"}, {"BVN060", "80000"}});
  // The sheet's own 4000 and the 4000 collected make 8000, which is 10 % of the profit of 80000 in
  // p.
  expect({{"BVR022", "10"}, {"AVA008", "01.02.2014"}, {"AVA001", "Munotblick Feinmechanik AG"}});

  records.clear();
  set({{"BVN000", ""}});
  // Without any income the profit stays off the form too, although p still holds it.
  run();
  expect({{"BVR021", ""}, {"BVN060", ""}, {"BVR022", ""}});
}

}  // namespace
