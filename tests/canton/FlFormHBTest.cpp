/*
 * Runs the calculation of the modified-equity form on a form held in memory and compares the
 * fields it leaves. A test fills runs of numeric fields with row(), sets boxes, switches and
 * single fields with set(), calls run() and compares texts with expect(). The calculation rewrites
 * the form in place, so a further case starts from reset(); reset() leaves the stored annex
 * records alone.
 */
#include "FlAnnexFormFixture.h"

#include "canton/fl/FlFormHB.h"

namespace {

const char* const kTick = "\xC3\xBC";  // "ü"

// A new modified-equity form: its link switches on, as the reader leaves it.
class FlFormHB : public canton_testing::FlAnnexForm {
 protected:
  FlFormHB() : FlAnnexForm("HBLHB") { reset(); }
  void reset() {
    // The pages of a newly built store are empty, so no value of an earlier case survives.
    form = core::ValueStore().pages;
    for (int i = 0; i <= 3; ++i) form.VD(0, i) = QStringLiteral("1");
  }
  void run() { canton::fl::KalkFormHBOn(form, inputs()); }
  // Writes consecutive numeric fields of page A: row(12, five values) fills N012 to N016.
  void row(int first, std::initializer_list<const char*> values) {
    for (const char* value : values) form.VN(0, first++) = QLatin1String(value);
  }
};

TEST_F(FlFormHB, ThePeriodicityChoosesTheAverageAndEmptiesTheUnusedQuarters) {
  struct Case {
    const char* name;
    canton_testing::FieldValues boxes;
    const char* average;
    canton_testing::FieldValues row;
  };
  // The averages come from 100, 100, 200, 200, 200 with the first and last value counted half.
  // Quarterly: (50 + 100 + 200 + 200 + 100) / 4 = 162.5, shown as 163. Half-yearly: (50 + 200 +
  // 100) / 2 = 175. Yearly: (50 + 100) / 1 = 150.
  const std::vector<Case> cases = {
      {"quarterly when no box is ticked", {}, "163",
       {{"AVN012", "100"}, {"AVN013", "100"}, {"AVN014", "200"}, {"AVN015", "200"}, {"AVA004", kTick}, {"AVA014", kTick}}},
      {"half-yearly", {{"AVA003", kTick}}, "175", {{"AVN013", ""}, {"AVN014", "200"}, {"AVN015", ""}, {"AVA004", ""}}},
      {"yearly", {{"AVA002", kTick}}, "150", {{"AVN013", ""}, {"AVN014", ""}, {"AVN015", ""}, {"AVN016", "200"}}},
      {"the yearly box wins", {{"AVA002", kTick}, {"AVA003", kTick}}, "150", {{"AVN013", ""}, {"AVN014", ""}}},
  };
  for (const Case& c : cases) {
    reset();
    set(c.boxes);
    row(12, {"100", "100", "200", "200", "200"});
    run();
    expect({{"AVR003", c.average}, {"AVR012", c.average}, {"AVR016", c.average}}, c.name);
    expect(c.row, c.name);
    // The column totals are formed after the averaging emptied the quarters.
    EXPECT_EQ(at("AVN058"), at("AVN013")) << c.name;
  }
}

TEST_F(FlFormHB, GroupTwoFollowsTheBoxesAndGroupThreeIsAlwaysQuarterly) {
  set({{"AVA002", kTick}});
  row(47, {"100", "100", "200", "200", "200"});
  row(27, {"100", "100", "200", "200", "200"});
  // The closing value 2000 in N081 stays only because D003 is set to 0 below; switched on, the
  // takeover would replace it.
  row(77, {"1000", "5", "5", "5", "2000"});
  set({{"AVA013", kTick}, {"AVD003", "0"}});
  run();
  expect({{"AVR010", "150"}, {"AVN048", ""}, {"AVR006", "163"}, {"AVN028", "100"}, {"AVR024", "163"}});
  // The single row is half-yearly by its own boxes: 1000 + 3 (5 - 1000) / 4 + (2000 - 5) / 4.
  expect({{"AVR017", "753"}, {"AVN078", ""}, {"AVN079", "5"}, {"AVN080", ""}, {"AVA014", ""}});
}

TEST_F(FlFormHB, MovementsAreNegativeAndWeightedByQuarter) {
  row(0, {"", "400"});
  row(4, {"-100", "", "", "100"});
  row(8, {"100", "100", "100", "100"});
  row(67, {"10", "-20"});
  // A movement counts from the middle of its quarter, with weights 7/8, 5/8, 3/8 and 1/8. So -400
  // in the second quarter gives -250, and four times 100 gives 200.
  run();
  expect({{"AVN001", "-400"}, {"AVR000", "-250"}, {"AVN007", "-100"}, {"AVR001", "-100"}, {"AVR002", "200"},
          {"AVN067", "-10"}, {"AVN068", "-20"}});
}

TEST_F(FlFormHB, TheResultsAreNeverNegative) {
  struct Case {
    const char* name;
    const char* single;     // the single row, each value the same
    const char* allowance;  // N082
    canton_testing::FieldValues expected;
  };
  // In the second case 1000 - 163 leaves 837, 6 % of it is 50, and 4 % of 10000 less the allowance
  // of 100 gives 300. In the first case both differences fall below zero and leave empty fields.
  const std::vector<Case> cases = {
      {"R017 below R012", "100", "500", {{"AVR017", "100"}, {"AVR018", "-163"}, {"AVR019", ""}, {"AVR020", ""}, {"AVR023", ""}}},
      {"R017 above R012", "1000", "100", {{"AVR019", "837"}, {"AVR020", "50"}, {"AVR022", "400"}, {"AVR023", "300"}}},
  };
  for (const Case& c : cases) {
    reset();
    row(12, {"100", "100", "200", "200", "200"});
    row(77, {c.single, c.single, c.single, c.single, c.single});
    row(37, {"10000", "10000", "10000", "10000", "10000"});
    set({{"AVN082", c.allowance}, {"AVD003", "0"}});
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(FlFormHB, TakeoversUnderTheirSwitches) {
  record("HCS A", {{1, "5600.5"}, {2, "5200"}});
  record("H00 B", {{1, "13.5"}});
  record("I00 B", {{1, "14"}});
  record("DFL B", {{18, "1800"}});
  set({{"AVN051", "51"}, {"AVN081", "typed"}});
  // N081 becomes 51 from N051 plus 1800 from the DFL record, over the typed text.
  run();
  expect({{"AVN052", "5200"}, {"AVN056", "5600.5"}, {"AVR013", "13.5"}, {"AVR014", "14"}, {"AVN081", "1851"}});

  reset();
  for (int i = 1; i <= 3; ++i) form.VD(0, i) = QStringLiteral("0");
  set({{"AVN052", "7"}, {"AVN056", "8"}, {"AVN081", "9"}});
  // With the switches off the typed values stay, but R013 has no switch and still follows its
  // record.
  run();
  expect({{"AVN052", "7"}, {"AVN056", "8"}, {"AVN081", "9"}, {"AVR013", "13.5"}});
  records.clear();
  run();
  expect({{"AVR013", ""}, {"AVR014", ""}});
}

}  // namespace
