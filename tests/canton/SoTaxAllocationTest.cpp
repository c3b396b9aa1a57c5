// The tax allocation sheets on their arrays: page A's capital quotas and shares, page B's
// advance share, remainder, losses and offsets, the boxes acting as choices and the rows
// gathered from the other sheets' records.
#include "tests/canton/SoSheetFixture.h"

#include "clients/ReturnHooks.h"

namespace {

using canton::so::KalkSAOn;

const char* const kTick = "\xc3\xbc";  // the character of code 252

class SoTaxAllocation : public SoSheetFixture {
 protected:
  // Sheet 0 with Solothurn and Bern, 600 and 400 in row 0, both for the whole year, and a
  // capital of 1000000 in the main return.
  void twoCantons() {
    open("S00", "SA");
    set({{"AVA002", "SO"}, {"AVA003", "BE"}, {"AVA021", "Solothurn"}, {"AVA022", "Bern"},
         {"AVN001", "600"}, {"AVN002", "400"}, {"AVN096", "360"}, {"AVN097", "360"}});
    gh.VR(2, 0) = QStringLiteral("1000000");
  }
};

TEST_F(SoTaxAllocation, PageAProratesTheColumnsAndAllocatesTheCapital) {
  twoCantons();
  run(KalkSAOn);
  expect({{"AVR010", "1000"}, {"AVR019", "1000"}, {"AVR005", "60.000"}, {"AVR006", "60.000"}, {"AVR007", "40.000"},
          {"AVR008", ""}, {"AVR065", "600"}, {"AVR066", "400"}, {"AVR063", "1000"}, {"AVR064", "600"},
          {"AVR038", "600"}, {"AVR039", "600"}, {"AVR040", "400"}, {"AVR043", "60.000"}, {"AVR044", "60.000"},
          {"AVR045", "40.000"}, {"AVR053", "600000"}, {"AVR055", "400000"}, {"AVA012", "360"},
          {"AVN104", "1000000"}, {"AVA000", "01.01.2014"}, {"AVA001", "31.12.2014"}, {"BVA018", "CHE-123.456.789"},
          {"BVA000", "SO"}, {"BVA001", "BE"}, {"BVA020", "Bern"}, {"BVA012", "Aarstetten"}});
}

TEST_F(SoTaxAllocation, DaysProrateTheirColumn) {
  const struct {
    const char* days;
    const char* stored;
    const char* prorated;
    const char* total;
    const char* common;
  } cases[] = {{"180", "180", "200", "800", ""},
               {"400", "360", "400", "1000", "360"},
               {"-90", "90", "100", "700", ""},
               {"", "360", "400", "1000", "360"}};
  for (const auto& c : cases) {
    twoCantons();
    set({{"AVN097", c.days}});
    run(KalkSAOn);
    expect({{"AVN097", c.stored}, {"AVR066", c.prorated}, {"AVR063", c.total}, {"AVA012", c.common}}, c.days);
  }
  twoCantons();
  run(KalkSAOn);
  EXPECT_EQ(at("AVR044"), QStringLiteral("60.000"));
  twoCantons();
  set({{"AVN097", "180"}});
  run(KalkSAOn);
  expect({{"AVR044", "75.000"}, {"AVR045", "25.000"}});
  // A column without amounts has no days.
  twoCantons();
  set({{"AVN002", ""}, {"AVN098", "200"}});
  run(KalkSAOn);
  expect({{"AVN097", ""}, {"AVN098", ""}});
}

TEST_F(SoTaxAllocation, BoxesActAsChoices) {
  twoCantons();
  run(KalkSAOn);
  expect({{"AVA013", ""}, {"AVA014", kTick}, {"AVA015", ""}, {"AVA016", kTick}, {"AVA007", kTick}, {"BVA013", kTick}});
  EXPECT_EQ(choices.value(QStringLiteral("gSAChoiceA13")), 1);
  // A newly ticked first box clears the second.
  set({{"AVA013", kTick}});
  run(KalkSAOn);
  expect({{"AVA013", kTick}, {"AVA014", ""}});
  EXPECT_EQ(choices.value(QStringLiteral("gSAChoiceA13")), 0);
  // The first choice clears the advance share's column, which sheet 0 then ticks again.
  set({{"AVA016", ""}, {"AVA018", kTick}});
  run(KalkSAOn);
  expect({{"AVA016", ""}, {"AVA018", kTick}});
  EXPECT_EQ(choices.value(QStringLiteral("gSAChoiceA16")), 2);
  // Sheets 1 to 3 have no column of their own for it.
  open("S01", "SA");
  set({{"AVA016", kTick}, {"AVA017", kTick}, {"AVA018", kTick}});
  run(KalkSAOn);
  expect({{"AVA016", ""}, {"AVA017", ""}, {"AVA018", ""}});
}

TEST_F(SoTaxAllocation, PageBGivesTheAdvanceShareAndTheRemainderByQuota) {
  twoCantons();
  gh.VR(1, 1) = QStringLiteral("100000");
  set({{"BVD003", "1"}, {"BVD004", "1"}});
  run(KalkSAOn);
  expect({{"BVN071", "100000"}, {"BVN077", "20.00"}, {"BVR051", "20000"}, {"BVR049", "20000"}, {"BVR050", "20000"},
          {"BVR055", "80000"}, {"BVN089", "48000"}, {"BVN090", "32000"}, {"BVN088", "48000"}, {"BVR062", "68000"},
          {"BVR063", "68000"}, {"BVR064", "32000"}, {"BVD010", "68000"}, {"BVR068", "68000"}, {"BVR070", "32000"},
          {"BVR010", "60.000"}, {"BVR011", "40.000"}});
}

TEST_F(SoTaxAllocation, ALossStandsWholeInTheChosenColumn) {
  twoCantons();
  set({{"AVA013", kTick}, {"BVN071", "-50000"}, {"BVD004", "1"}});
  run(KalkSAOn);
  expect({{"BVN089", "-50000"}, {"BVN090", ""}, {"BVR055", "-50000"}, {"BVN088", "-50000"}, {"BVN077", ""},
          {"BVR051", ""}, {"BVR063", "-50000"}});
}

TEST_F(SoTaxAllocation, ALossOfAColumnIsOffsetFromTheChosenColumn) {
  twoCantons();
  // Solothurn is assigned 30000 directly, Bern a deduction of 10000; the remainder is 0.
  set({{"BVN021", "30000"}, {"BVN032", "10000"}, {"BVN071", "20000"}, {"BVD001", "1"}});
  run(KalkSAOn);
  expect({{"BVR063", "30000"}, {"BVR064", "-10000"}, {"BVN080", "10000"}, {"BVN079", "-10000"}, {"BVN078", ""},
          {"BVR068", "30000"}, {"BVR069", "20000"}, {"BVR070", ""}});
}

TEST_F(SoTaxAllocation, RowsGatherTheOtherSheetsRecords) {
  twoCantons();
  QStringList itemsA(53);
  itemsA[3] = QStringLiteral("100");  // item 4: SO part of row 0
  record("S01 A", itemsA);
  run(KalkSAOn);
  expect({{"AVN000", "700"}, {"AVR010", "1100"}, {"AVR019", "1100"}});

  // Sheets 1 to 3 take the company's profit, the advance share and the choices from sheet 0.
  open("S01", "SA");
  QStringList first(53);
  first[47] = kTick;  // item 48: box B.A013
  first[49] = QStringLiteral("6");
  first[50] = QStringLiteral("20.00");
  first[51] = QStringLiteral("100000");
  first[52] = QStringLiteral("500");
  record("S00 A", first);
  QStringList firstB(39);
  firstB[37] = QStringLiteral("20000");
  firstB[38] = QStringLiteral("15000");
  record("S00 B", firstB);
  run(KalkSAOn);
  expect({{"BVN071", "100000"}, {"BVN077", "20.00"}, {"BVA013", kTick}, {"BVA004", "6"}, {"BVN045", "500"},
          {"BVR049", "20000"}, {"BVR050", "15000"}});
}

// The choices belong to the open return: another return's sheet 1 starts from column 0.
TEST_F(SoTaxAllocation, ChoicesStartAgainWithEveryReturn) {
  twoCantons();
  set({{"AVA016", ""}, {"AVA018", kTick}, {"AVA014", kTick}});
  run(KalkSAOn);
  EXPECT_EQ(choices.value(QStringLiteral("gSAChoiceA16")), 2);
  // The layer keeps them in the value store, which closing and opening a return clear.
  core::valueStore().formChoices = choices;
  clients::ClearReturn(true);
  choices = core::valueStore().formChoices;
  EXPECT_TRUE(choices.isEmpty());
  open("S01", "SA");
  QStringList first(53);
  first[51] = QStringLiteral("-50000");
  record("S00 A", first);
  set({{"AVA002", "SO"}, {"AVN001", "100"}, {"BVD004", "1"}});
  run(KalkSAOn);
  expect({{"BVN089", "-50000"}, {"BVN091", ""}});
}

}  // namespace
