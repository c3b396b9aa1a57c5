// The Bern sheets saved and read again on one small form-data database, as leaving their pages
// does: Einlageblatt 11's totals reach the main return's N005, N006 and N008, a following sheet
// of Einlageblatt 12 in "Beiblatt" mode collects the stored sheets before and after it, and
// Einlageblatt 15 totals over the stored records of its five sheets, a later change counting once
// it is saved.
#include "tests/canton/SavedFormsFixture.h"

#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class BeSheetSaveFlow : public canton_testing::SavedFormsFixture {
 protected:
  BeSheetSaveFlow()
      : SavedFormsFixture("BE", {"EE0 E1A", "EE1 E1A", "E20 E2A", "E21 E2A", "E22 E2A", "E50 E5A", "E51 E5A", "E52 E5A",
                                 "E53 E5A", "E54 E5A"}) {}
  // The open sheet computed through the dispatcher and saved as leaving it for the main return.
  static void computeAndSave(const char* code, const char* group) {
    current(code, group);
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, true, noRedraw, QLatin1String(code));
    saveForMainReturn(code, group, "A---");
  }
  // The sheet read from storage, as opening its page reads it.
  static void reread(const char* code, const char* group) {
    fresh();
    current(code, group);
    core::cantonLayer().KantonLesen(QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code), QStringLiteral("A---"));
  }
  static QString& n(int i) { return core::valueStore().pages.VN(kA, i); }
  static QString& r(int i) { return core::valueStore().pages.VR(kA, i); }
  static QString pod(const char* group, int n) { return core::POD(QLatin1String(group), 0, static_cast<std::int16_t>(n)); }
};

// Each addend rounded first: 100 + 200 + 300.4 on the first sheet, 50 on the second; the first
// sheet's two further sums.
TEST_F(BeSheetSaveFlow, Einlageblatt11ReachesTheMainReturnThroughItsStoredRecords) {
  fresh();
  n(0) = QStringLiteral("100");
  n(11) = QStringLiteral("200");
  n(22) = QStringLiteral("300.4");
  n(33) = QStringLiteral("70");
  n(37) = QStringLiteral("30");
  computeAndSave("E1", "EE0");
  fresh();
  n(0) = QStringLiteral("50");
  computeAndSave("E1", "EE1");
  EXPECT_EQ(pod("EE0", 1), "600");
  EXPECT_EQ(pod("EE1", 1), "50");

  fresh();
  core::ValueArrays& main = core::valueStore().mainForm;
  for (const int flag : {5, 6, 8}) main.VD(kB, flag) = QStringLiteral("1");
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(main.VN(kB, 5), "650");
  EXPECT_EQ(main.VN(kB, 6), "70");
  EXPECT_EQ(main.VN(kB, 8), "30");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// E21 in "Beiblatt" mode puts the row totals of the stored E20 and E22 into its fifth column.
TEST_F(BeSheetSaveFlow, AFollowingAllocationSheetCollectsTheOthersInBeiblattMode) {
  fresh();
  n(0) = QStringLiteral("600");
  n(1) = QStringLiteral("400");
  computeAndSave("E2", "E20");
  fresh();
  n(0) = QStringLiteral("100");
  n(5) = QStringLiteral("50");
  computeAndSave("E2", "E22");
  fresh();
  core::valueStore().pages.VD(kA, 1) = QStringLiteral("1");
  n(0) = QStringLiteral("10");
  computeAndSave("E2", "E21");

  reread("E2", "E21");
  EXPECT_EQ(core::valueStore().pages.VA(kA, 9), core::GetSprachText(QStringLiteral("Beiblatt")));
  EXPECT_EQ(n(4), "1100") << "row 0 of E20 and E22";
  EXPECT_EQ(n(9), "50") << "row 1 of E22 alone";
  EXPECT_EQ(r(10), "1110");
  EXPECT_EQ(r(11), "50");
  EXPECT_EQ(core::valueStore().pages.VA(kA, 5), QString()) << "only E20 is Bern's";
}

// E50 adds the stored totals of E51 to E54 to its own, never its own stale record; a value typed
// on E52 later counts once E52 is saved and E50 is computed again.
TEST_F(BeSheetSaveFlow, Einlageblatt15TotalsOverTheStoredRecordsOfItsFiveSheets) {
  const char* const later[] = {"E51", "E52", "E53", "E54"};
  for (int k = 0; k < 4; ++k) {
    fresh();
    n(0) = QString::number(100 * (k + 1));
    computeAndSave("E5", later[k]);
  }
  fresh();
  n(0) = QStringLiteral("500");
  computeAndSave("E5", "E50");
  EXPECT_EQ(pod("E50", 1), "500");
  reread("E5", "E50");
  EXPECT_EQ(r(10), "1500");
  // Computed again from storage, its own record is not added.
  computeAndSave("E5", "E50");
  reread("E5", "E50");
  EXPECT_EQ(r(10), "1500");

  reread("E5", "E52");
  n(0) = QStringLiteral("1200");
  computeAndSave("E5", "E52");
  reread("E5", "E52");
  EXPECT_EQ(r(10), "2500") << "its own 1200 and the other four's 1300";
  reread("E5", "E50");
  EXPECT_EQ(r(10), "1500") << "E50 not yet computed again";
  computeAndSave("E5", "E50");
  reread("E5", "E50");
  EXPECT_EQ(r(10), "2500");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
