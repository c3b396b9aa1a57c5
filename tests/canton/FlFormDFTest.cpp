/*
 * Runs the calculation of the data-capture form on values set by field name and compares the
 * resulting texts. A name such as AVN024 is page A, array VN, index 24; page A is 0 and page B is
 * 1 in the direct calls. Amounts of other forms come in through record(), and the link switches in
 * VD decide whether they replace what the user typed. A test fills form and records first, then
 * calls run(), then expect(); both keep their content between runs unless a test resets them.
 */
#include "FlAnnexFormFixture.h"

#include "canton/fl/FlFormDF.h"
#include "core/Error.h"

#include <QChar>

#include <set>

namespace {

// U+00FC as its two UTF-8 bytes. A box holding this text is ticked, an empty one is clear.
const char* const kTick = "\xC3\xBC";  // "ü"

// A new data-capture form: every link switch on, as the reader leaves it.
class FlFormDF : public canton_testing::FlAnnexForm {
 protected:
  FlFormDF() : FlAnnexForm("DFLDF") {
    for (int i = 0; i <= 6; ++i) form.VD(0, i) = QStringLiteral("1");
    for (int i = 0; i <= 23; ++i) form.VD(1, i) = QStringLiteral("1");
  }
  void run() { canton::fl::KalkFormDFOn(form, inputs()); }
  // Both bounds are included.
  void switchesOff(int page, int first, int last) {
    for (int i = first; i <= last; ++i) form.VD(page, i) = QStringLiteral("0");
  }
};

TEST_F(FlFormDF, ExpenseRowsTurnNegativeAndTheOthersKeepTheirSign) {
  const std::set<int> kept = {0, 1, 2, 6, 22, 23, 24, 25, 26, 31, 32, 34, 35};
  // With the switches on, the takeovers would replace some of the typed 500s, as no record is set.
  switchesOff(0, 0, 6);
  for (int row = 0; row <= 36; ++row) form.VN(0, row) = QStringLiteral("500");
  // Row 4 is an expense row that is already negative: it must stay -12.5 and not turn positive.
  form.VN(0, 4) = QStringLiteral("-12.5");
  run();
  for (int row = 0; row <= 36; ++row) {
    const char* expected = row == 4 ? "-12.5" : kept.count(row) ? "500" : "-500";
    EXPECT_EQ(form.VN(0, row), QLatin1String(expected)) << "row " << row;
  }
  // 13 rows of 500 kept, 23 made negative, one of -12.5 (rounded to -13 in the sum).
  EXPECT_EQ(form.VR(0, 0), QStringLiteral("-5013"));
}

TEST_F(FlFormDF, TakeoversOfTheIncomeStatementAndTheirBoxes) {
  struct Case {
    const char* name;
    canton_testing::FieldValues typed;
    std::map<int, const char*> hch;
    std::map<int, const char*> hcs;
    canton_testing::FieldValues expected;
  };
  // The amount comes from HCH A and the correction is HCS A less HCH A: 1200 - 1000 = 200, and 0 -
  // 700 = -700 when HCS A is missing. Equal amounts give an empty correction, not a 0. Row 24
  // ticks its first box on a correction whatever the others hold, row 26 only if the user has not
  // chosen another box, and the N074 row goes by the amount.
  const std::vector<Case> cases = {
      {"row 24 with a correction is ticked", {}, {{147, "1000"}}, {{147, "1200"}},
       {{"AVN024", "1000"}, {"AVN061", "200"}, {"AVA074", kTick}}},
      {"row 24 without a correction is cleared", {{"AVA074", kTick}}, {{147, "1000"}}, {{147, "1000"}},
       {{"AVN024", "1000"}, {"AVN061", ""}, {"AVA074", ""}}},
      {"row 24 is ticked whatever its other boxes hold", {{"AVA075", kTick}}, {{147, "10"}}, {{147, "20"}},
       {{"AVA074", kTick}, {"AVA075", kTick}}},
      {"row 26 with the user's second box stays unticked", {{"AVA081", kTick}}, {{149, "500"}}, {{149, "800"}},
       {{"AVN026", "500"}, {"AVN063", "300"}, {"AVA080", ""}, {"AVA081", kTick}}},
      {"row 26 with blank boxes is ticked", {{"AVA080", ""}}, {{149, "500"}}, {{149, "800"}},
       {{"AVN063", "300"}, {"AVA080", kTick}}},
      {"the N074 row tests the amount, not the correction", {}, {{150, "700"}}, {{150, "700"}},
       {{"AVN074", "700"}, {"AVN075", ""}, {"AVA113", kTick}}},
      {"the N074 row with a correction but no amount stays unticked", {{"AVA113", kTick}}, {}, {{150, "400"}},
       {{"AVN074", ""}, {"AVN075", "400"}, {"AVA113", ""}}},
      {"the N074 row with the user's third box", {{"AVA115", kTick}}, {{150, "700"}}, {},
       {{"AVN075", "-700"}, {"AVA113", ""}, {"AVA115", kTick}}},
      {"a single field is copied as the record holds it", {}, {{147, "1234.56"}, {148, "99.5"}}, {{147, "1234.56"}},
       {{"AVN024", "1234.56"}, {"AVN025", "99.5"}, {"AVN061", ""}}},
      {"missing records empty the targets", {{"AVN024", "5"}, {"AVN025", "6"}, {"AVN029", "7"}, {"AVN066", "8"}, {"AVN076", "9"}},
       {}, {}, {{"AVN024", ""}, {"AVN025", ""}, {"AVN029", ""}, {"AVN066", ""}, {"AVN076", ""}, {"AVN077", ""}}},
  };
  for (const Case& c : cases) {
    // A fresh store also wipes the switches set by the constructor, so those of page A are set
    // again; page B's stay blank, and no case looks at that page.
    form = core::ValueStore().pages;
    for (int i = 0; i <= 6; ++i) form.VD(0, i) = QStringLiteral("1");
    records.clear();
    set(c.typed);
    // An empty map means that the record is missing altogether, not that it exists without values.
    if (!c.hch.empty()) record("HCH A", c.hch);
    if (!c.hcs.empty()) record("HCS A", c.hcs);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(FlFormDF, AssetScheduleAndFundsRowsAndTheTotals) {
  record("HAH A", {{155, "300"}, {156, "400"}});
  record("HAS A", {{155, "350"}, {156, "380"}});
  // The funds row adds both forms: 1000 + 200 = 1200 is the amount, and 1300 + 200.4 less 1200
  // comes out as 300.
  record("H00 B", {{8, "1000"}, {9, "1300"}});
  record("I00 B", {{8, "200"}, {9, "200.4"}});
  set({{"AVA117", kTick}, {"AVN000", "10000"}, {"AVN037", "5"}});
  run();
  // The takeovers follow the sign rule, so a taken-over amount shows as the record holds it;
  // the funds row keeps the user's box and gets no other.
  expect({{"AVN029", "300"}, {"AVN066", "50"}, {"AVN031", "400"}, {"AVN068", "-20"}, {"AVN076", "1200"},
          {"AVN077", "300"}, {"AVA116", ""}, {"AVA117", kTick}});
  EXPECT_EQ(form.VR(0, 0), QStringLiteral("11900"));  // 10000 + 300 + 400 + 1200
  EXPECT_EQ(form.VR(0, 1), QStringLiteral("335"));    // 5 + 50 - 20 + 300

  form.VA(0, 117).clear();
  run();
  expect({{"AVA116", kTick}});
  form.VN(0, 76).clear();
  // Switch 6 governs the funds row: once it is off, the cleared N076 is not filled again, while
  // N077 and the box still show what the run before left.
  form.VD(0, 6) = QStringLiteral("0");
  run();
  expect({{"AVN076", ""}, {"AVN077", "300"}, {"AVA116", kTick}}, "switch off");
}

TEST_F(FlFormDF, BalanceSheetTakeoversSignsAndTotals) {
  record("HAH A", {{157, "50000"}});
  record("HBL A", {{1, "1000"}, {2, "200"}, {3, "300"}, {4, "400"}, {5, "5"}, {6, "6"}, {10, "10"}, {11, "11.25"}});
  record("HCH A", {{1, "7000"}});
  record("HGL A", {{1, "300"}});
  record("HEL A", {{1, "8"}});
  record("HFL A", {{1, "9"}, {2, "92"}, {3, "93"}});
  record("HDL A", {{1, "31"}, {4, "34"}});
  // Each half is rounded up before the two are added: 101 + 201 = 302 in BVN043, where adding
  // first would give 301.
  record("H00 A", {{1, "100.5"}});
  record("I00 A", {{1, "200.5"}});
  record("H00 B", {{1, "41"}});
  record("I00 B", {{1, "42"}});
  set({{"BVN004", "20"}, {"BVN003", "3"}, {"BVN044", "4"}, {"BVN014", "14"}, {"BVN024", "-24"}});
  run();
  expect({{"BVN000", "50000"}, {"BVN001", "1000"}, {"BVN002", "7000"}, {"BVN027", "-200"}, {"BVN028", "-300"},
          {"BVN029", "400"}, {"BVN031", "-300"}, {"BVN033", "8"}, {"BVN034", "9"}, {"BVN045", "92"}, {"BVN046", "93"},
          {"BVN035", "31"}, {"BVN047", "34"}, {"BVN037", "5"}, {"BVN038", "-6"}, {"BVN039", ""}, {"BVN042", "10"},
          {"BVN048", "11.25"}, {"BVN049", "41"}, {"BVN050", "42"}, {"BVN043", "302"}, {"BVN004", "-20"}});
  // 50000 + 1000 + 7000 + 3 - 20 + 302 + 4
  EXPECT_EQ(form.VR(1, 0), QStringLiteral("58289"));
  // 14 - 24, the two amounts typed for this total.
  EXPECT_EQ(form.VR(1, 1), QStringLiteral("-10"));
}

// The switches stop the takeovers but not the sign rule: BVN000 keeps 10 against the record's
// 50000, yet the typed 27 still becomes -27. The first total is 10 + 43 = 53, and the second stays
// empty because none of its rows has an amount.
TEST_F(FlFormDF, WithEverySwitchOffTheBalanceSheetKeepsTheUsersAmounts) {
  switchesOff(1, 0, 23);
  record("HAH A", {{157, "50000"}});
  record("HGL A", {{1, "300"}});
  set({{"BVN000", "10"}, {"BVN031", "31"}, {"BVN027", "27"}, {"BVN043", "43"}, {"BVN048", "48"}, {"BVN036", "-36"}});
  run();
  expect({{"BVN000", "10"}, {"BVN031", "31"}, {"BVN027", "-27"}, {"BVN043", "43"}, {"BVN048", "48"}, {"BVN036", "-36"},
          {"BVR000", "53"}, {"BVR001", ""}});
}

// The amount that fails is on page B, but page A must be untouched as well: AVN003 is an expense
// row and would read -500 had any part of the result been written back.
TEST_F(FlFormDF, AnAmountTooLargeLeavesTheFormAsItWas) {
  set({{"AVN003", "500"}, {"BVN010", "99999999999999999999"}});
  EXPECT_THROW(run(), core::Error);
  expect({{"AVN003", "500"}, {"AVR000", ""}});
}

}  // namespace
