// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

// The Solothurn writers with the master-data columns they fill.
class SoHandOver : public canton_testing::HandOverFixture {
 protected:
  SoHandOver() : HandOverFixture("SO") {}
  // Adds the two fields after the base set-up. Mitarbeit starts as false, so a true value later
  // can come just from a writer, and LaufNr gets a value the tests can recognise.
  void SetUp() override {
    HandOverFixture::SetUp();
    core::gFelder().Add(QStringLiteral("Mitarbeit"), false);
    core::gFelder().Add(QStringLiteral("LaufNr"), QStringLiteral("17"));
  }

  static bool mitarbeit() {
    // as<bool>() gives a pointer, which is tested before it is read, so a field holding another
    // type counts as false.
    const bool* flag = core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert.as<bool>();
    return flag && *flag;
  }
};

TEST_F(SoHandOver, TheRecordsOfTheSupplementarySheets) {
  // Each row names form and sheet, the values to set as array, page, index and text, and then the
  // records expected for pages A and B. In E0's second record 10.5 + 20 + 30 = 60.5 is rounded to
  // 61, and 1 + 2 + 3 gives 6. E5's second record swaps its pairs: R3 before R2, R5 before R4.
  expectRecords({
      {"E0", "E01",
       {{'R', 0, 23, "1200"}, {'R', 0, 24, "300"}, {'N', 1, 8, "10.5"}, {'N', 1, 19, "20"}, {'N', 1, 30, "30"}, {'R', 1, 2, "1"},
        {'R', 1, 5, "2"}, {'R', 1, 8, "3"}, {'R', 1, 20, "400"}, {'R', 1, 21, "500"}},
       rec({"1200", "300"}), rec({"61", "6", "400", "500"})},
      {"K1", "E10", {{'R', 1, 6, "600"}, {'R', 1, 7, "700"}, {'R', 1, 10, "1000"}, {'R', 1, 11, "1100"}},
       rec({"600", "700", "1000", "1100"}), {}},
      {"E3", "E30", {{'R', 1, 0, "1"}, {'R', 1, 1, "2"}, {'R', 1, 2, "3"}, {'R', 1, 3, "4"}}, {}, rec({"1", "2", "3", "4"})},
      {"E5", "E50",
       {{'N', 1, 35, "5"}, {'N', 1, 36, "6"}, {'R', 1, 0, "R0"}, {'R', 1, 1, "R1"}, {'R', 1, 2, "R2"}, {'R', 1, 3, "R3"},
        {'R', 1, 4, "R4"}, {'R', 1, 5, "R5"}},
       rec({"5", "6", "R0"}), rec({"R3", "R2", "R5", "R4"})},
      {"BC", "BCA",
       {{'R', 0, 1, "C.N000"}, {'A', 0, 0, "text 0"}, {'A', 0, 2, "text 2"}, {'A', 0, 3, "text 3"}, {'A', 0, 4, "text 4"},
        {'A', 0, 5, "text 5"}, {'A', 0, 6, "text 6"}},
       rec({"text 0", "", "text 2", "text 3", "text 4", "text 5", "text 6"}), {}},
  });
}

TEST_F(SoHandOver, TheDomicileSheetSetsMitarbeitAndNeverClearsIt) {
  write("E4", "E4A");
  EXPECT_EQ(record(0), rec({"", ""}));
  EXPECT_FALSE(mitarbeit());
  vr(0, 11) = "90000";
  vr(0, 15) = "40000";
  write("E4", "E4A");
  EXPECT_EQ(record(0), rec({"90000", "40000"}));
  EXPECT_TRUE(mitarbeit());
  fresh();
  // The values are empty again, as in the first write, but the field keeps its true; the writer
  // sets it and has no way back.
  write("E4", "E4A");
  EXPECT_TRUE(mitarbeit());
}

TEST_F(SoHandOver, ItemsTakenByTheirSignOrLine) {
  struct Case {
    const char* name;
    const char* code;
    const char* sheet;
    std::function<void()> fill;
    int page;
    QStringList expected;
  };
  const Case cases[] = {
      {"GL, a negative line 4", "GL", "E80", [] { vr(1, 4) = "-500"; vr(1, 9) = "9"; }, 1,
       {"", "", "-500", "", ""}},
      {"GL, line 4 at 0 takes value 9", "GL", "E80", [] { vr(1, 9) = ""; vr(1, 0) = "1"; vn(1, 80) = "1.5"; vn(1, 82) = "2"; },
       1, {"1", "", "", "", "4"}},
      {"BV, a negative hidden equity", "BV", "BVA", [] { vn(0, 23) = "-100"; vn(0, 48) = "250.7"; }, 0, {"", "250"}},
      {"VJ, no federal line", "VJ", "VJS", [] { vn(1, 11) = "8000"; vn(1, 14) = "0"; vn(2, 10) = "5"; }, 0,
       {"8000", "8000", "5"}},
      {"VJ, a federal line", "VJ", "VJS", [] { vn(1, 11) = "8000"; vn(1, 14) = "100"; va(0, 70) = "CHE-1"; }, 0,
       {"8000", "", ""}},
  };
  for (const Case& c : cases) {
    // Empties the values, so that a case sees just what its own fill sets.
    fresh();
    c.fill();
    write(c.code, c.sheet);
    EXPECT_EQ(items(c.page), c.expected) << c.name;
  }
  // The running number stays as the reader set it, whatever the association's field holds.
  EXPECT_EQ(core::feldText(QStringLiteral("LaufNr")), QStringLiteral("17"));
}

TEST_F(SoHandOver, TheTaxSplitSharesAmountsByTheirColumnsCanton) {
  va(0, 2) = "SO";
  va(0, 3) = "BE";
  vn(0, 1) = "600";
  vn(0, 2) = "400.4";
  vn(0, 6) = "100";
  vn(0, 7) = "-100";  // row 1 adds up to 0
  vr(0, 65) = "50";
  vr(0, 66) = "70";
  vr(0, 53) = "900000";
  vr(1, 68) = "123000";
  vn(1, 1) = "10";
  vd(1, 10) = "3";
  vn(1, 45) = "45";
  write("SA", "S00");
  const QStringList a = items(0);
  ASSERT_EQ(a.size(), 53);
  // After three leading items each row gives two: the Solothurn share and the sum of the other
  // cantons. The canton code in va decides which column counts where, so row 0 gives 600 and 400.4
  // cut to 400. A new row starts five values further on, at vn(0, 6).
  EXPECT_EQ(a.mid(0, 7), (QStringList{"1", "123000", "900000", "600", "400", "100", "-100"}));
  // The 21 rows of two items fill positions 3 to 44, so the next values start at 45.
  EXPECT_EQ(a.mid(45, 2), (QStringList{"50", "70"}));
  EXPECT_EQ(a.at(52), QStringLiteral("45"));
  const QStringList b = items(1);
  ASSERT_EQ(b.size(), 39);
  EXPECT_EQ(b.mid(0, 2), (QStringList{"10", ""}));
  EXPECT_EQ(b.at(36), QStringLiteral("3"));

  // Only other cantons: every Solothurn share empty; a row adding up to 0 gives two empty items.
  fresh();
  va(0, 2) = "BE";
  va(0, 3) = "AG";
  vn(0, 1) = "600";
  vn(0, 2) = "-600";
  vn(0, 6) = "300";
  write("SA", "S01");
  const QStringList other = items(0);
  // Row 0 has 600 and -600 in two other cantons, which add up to 0 and leave an empty item. Row 1
  // has 300 outside Solothurn.
  EXPECT_EQ(other.mid(3, 4), (QStringList{"", "", "", "300"}));
  for (int row = 0; row <= 20; ++row) EXPECT_TRUE(other.at(3 + 2 * row).isEmpty()) << row;
}

// A record of empty items is still stored (the forms without a writer of their own are checked
// over the table of builds).
TEST_F(SoHandOver, ARecordOfEmptyItemsIsStillStored) {
  for (const QChar letter : QStringLiteral("AB"))
    addPage(QStringLiteral("E10"), QStringLiteral("K1"), letter, QStringLiteral("AB--"), false);
  core::gTaxForm().curName = QStringLiteral("K1");
  core::gTaxForm().curDBField = QStringLiteral("E10");
  core::Speichern(false, QStringLiteral("K1"), QStringLiteral("E10"), QStringLiteral("AB--"), false, true, false, true);
  // K1 hands over four items, so the stored text is separators alone; a missing record would be a
  // different result.
  EXPECT_EQ(stored(QStringLiteral("UEBERGABE"), QStringLiteral("A1234"), QStringLiteral("E10")), rec({"", "", "", ""}).trimmed());
}

TEST_F(SoHandOver, SavingASheetBSComputesAndSavesItsParentBL) {
  addPage(QStringLiteral("BLA"), QStringLiteral("BL"), QLatin1Char('A'), QStringLiteral("A---"), false);
  for (const QChar letter : QStringLiteral("A"))
    addPage(QStringLiteral("BS1"), QStringLiteral("BS"), letter, QStringLiteral("A---"), false);
  // Names BS1 as the open sheet. Updating the parent switches to BL for a while, and the checks
  // below need these names to come back.
  core::gTaxForm().curName = QStringLiteral("BS");
  core::gTaxForm().curDBField = QStringLiteral("BS1");
  vn(0, 0) = "1000";
  core::valueStore().gPageChanged = true;
  core::cantonLayer().ParentFormUpdate(QStringLiteral("BS"), QStringLiteral("BS1"));
  // The order matters: the parent is read before it is computed, and written after that.
  EXPECT_EQ(federal->calls, (QStringList{"ReadFederalForm(BL)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}));
  EXPECT_TRUE(stored(QStringLiteral("FORMULARE"), QStringLiteral("A1234"), QStringLiteral("BLA")).has_value());
  // The open sheet is put back.
  EXPECT_EQ(vn(0, 0), QStringLiteral("1000"));
  EXPECT_EQ(core::gTaxForm().curDBField, QStringLiteral("BS1"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  federal->calls.clear();
  // These forms have no parent to update, so the federal side must not be called at all.
  for (const char* code : {"BL", "GH", "E5"}) core::cantonLayer().ParentFormUpdate(QLatin1String(code), QString());
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
