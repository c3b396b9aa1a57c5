// The capital-gain sheets: the name lines of each sheet's participation row, the four
// transactions and the totals, the first of them kept with its decimals.
#include "tests/canton/ShSheetFixture.h"

#include <gtest/gtest.h>

namespace {

class ShCapitalGains : public ShSheetFixture {
 protected:
  void SetUp() override {
    ShSheetFixture::SetUp();
    open("K00", "KB");
  }
  void run(int sheetNumber) { canton::sh::KalkFormKBOn(sheet, inputs(), QStringLiteral("Munotblick AG"), sheetNumber); }
};

// A participation row takes six fields, number first and name second. Sheet 8 is the ninth row of
// AB0, at 8 × 6 = 48, and sheet 9 starts AB1. Sheet 38 is the tenth row of AB3, at 9 × 6 = 54.
// Sheets 39 and -1 have no row and keep what was typed.
TEST_F(ShCapitalGains, EachSheetTakesTheNameLinesOfItsParticipationRow) {
  QStringList first(54);
  first[48] = QStringLiteral(" 9");
  first[49] = QStringLiteral("Randen Holding AG");
  record("AB0 A", first);
  record("AB1 A", {" 1", "Klettgau Immobilien AG"});
  QStringList third(60);
  third[54] = QStringLiteral(" 10");
  third[55] = QStringLiteral("Reiat Beteiligungen AG");
  record("AB3 A", third);
  const struct {
    int sheet;
    const char* number;
    const char* name;
  } cases[] = {{8, " 9", "Randen Holding AG"}, {9, " 1", "Klettgau Immobilien AG"},
               {38, " 10", "Reiat Beteiligungen AG"}, {39, "typed", "typed"}, {-1, "typed", "typed"}};
  for (const auto& c : cases) {
    set({{"AVD001", "1"}, {"AVA003", "typed"}, {"AVA004", "typed"}});
    run(c.sheet);
    expect({{"AVA003", c.number}, {"AVA004", c.name}}, std::to_string(c.sheet));
  }
  set({{"AVD001", "0"}});
  // Sheet 9 has a row, yet with the flag at 0 the typed lines stay. Company name and closing date
  // are filled in all the same.
  run(9);
  expect({{"AVA003", "typed"}, {"AVA001", "Munotblick AG"}, {"AVA014", "31.12.2014"}});
}

TEST_F(ShCapitalGains, TheTransactionsAndTheirTotals) {
  set({{"AVD002", "1"}, {"AVD003", "1"}, {"AVD004", "1"}, {"AVA006", "3.4.2014"}});
  set({{"AVN000", "10.5"}, {"AVN004", "0.25"}, {"AVN001", "1000"}, {"AVN002", "250"}, {"AVN005", "3"}, {"AVN006", "1"}});
  set({{"AVN016", "5000"}, {"AVN017", "500"}, {"AVN018", "1500"}, {"AVN020", "2000"}});
  run(0);
  // The shares are percentages with three decimals: 250 of 1000 gives 25.000, and 1 of 3 gives
  // 33.333.
  expect({{"AVN003", "25.000"}, {"AVN007", "33.333"}, {"AVN019", "4000"}, {"AVN021", "500"}, {"AVA006", "03.04.2014"}});
  // The totals add up the transactions: 10.5 + 0.25 = 10.75, 1000 + 3 = 1003 and 250 + 1 = 251.
  expect({{"AVR000", "10.75"}, {"AVR001", "1003"}, {"AVR002", "251"}, {"AVR003", "500"}, {"AVR005", "4000"}});
  expect({{"AVR007", "500"}, {"AVR008", "-249"}});
}

}  // namespace
