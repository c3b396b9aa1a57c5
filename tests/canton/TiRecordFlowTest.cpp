// The Ticino forms through their stored records on one small form-data database: a later sheet
// of Allegato 6 saved brings the first sheet's reduction percentages up to date and Modulo A
// takes them; a later sheet of Allegato 8 saved brings the main sheet's totals and remainders up
// to date and Modulo A takes the allocated profit and capital; Modulo C takes the totals of
// Allegati 1 and 2; a salary certificate saved brings Allegato 5 up to date.
#include "tests/canton/SavedFormsFixture.h"

#include "canton/ti/TiMainReturn.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class TiRecordFlow : public canton_testing::SavedFormsFixture {
 protected:
  TiRecordFlow()
      : SavedFormsFixture("TI", {"B00 B2A", "B01 B2A", "SA0 SAA", "SA1 SAA", "WJV WJA", "BLA BLA", "BLA BLB"}) {}
  // The open page of the form on the sheet computed, then saved as leaving it for Modulo A does.
  static void computeAndSave(const char* code, const char* group, const char* pages) {
    current(code, group);
    core::cantonLayer().KalkForm(QLatin1String(code));
    saveForMainReturn(code, group, pages);
  }
  // Modulo A computed on the main return in memory, from the stored records.
  static void computeModuloA() {
    canton::ti::TiCalcInputs in;
    in.item = [](const QString& group, int page, int n) {
      return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
    };
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
    in.municipality = [] { return QString(); };
    canton::ti::KalkHauptformularOn(core::valueStore().mainForm, in);
  }
  // A participation in the first row of a fresh sheet, its share and its yield, with Modulo A's
  // profits in memory.
  static void participation(const char* yield) {
    fresh();
    core::valueStore().mainForm.VR(kB, 4) = QStringLiteral("200000");
    core::valueStore().mainForm.VR(kB, 10) = QStringLiteral("100000");
    for (const int flag : {1, 2, 3}) core::VD()(kA, flag) = QStringLiteral("1");
    core::VN()(kA, 0) = QStringLiteral("100000");
    core::VN()(kA, 1) = QStringLiteral("100000");
    core::VN()(kA, 6) = QLatin1String(yield);
  }
  static QString pod(const char* group, int page, int n) {
    return core::POD(QLatin1String(group), static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  }
};

TEST_F(TiRecordFlow, ALaterParticipationSheetRefreshesTheFirstAndModuloATakesItsPercentages) {
  participation("40000");
  computeAndSave("B2", "B00", "AB--");
  // 40'000 less 5 % is the net yield 38'000: 19 % of the canton's profit, 38 % of the federal one.
  EXPECT_EQ(pod("B00", kA, 1), "19.000");
  EXPECT_EQ(pod("B00", kA, 2), "38.000");

  participation("12000");
  computeAndSave("B2", "B01", "AB--");
  // The first sheet was read, computed with the second's record and saved: 38'000 + 11'400.
  EXPECT_EQ(pod("B00", kA, 1), "24.700");
  EXPECT_EQ(pod("B00", kA, 2), "49.400");

  core::ValueArrays& main = core::valueStore().mainForm;
  for (const int flag : {29, 30}) main.VD(kB, flag) = QStringLiteral("1");
  computeModuloA();
  EXPECT_EQ(main.VN(kB, 25), "24.700");
  EXPECT_EQ(main.VN(kB, 50), "49.400");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The main sheet with Ticino and one canton, the later sheet with a third: the quotas of the
// profit, typed, and of the capital, from the assets, run over both sheets, the main sheet's
// first column taking the remainder.
TEST_F(TiRecordFlow, ALaterAllocationSheetRefreshesTheMainSheetAndModuloATakesTheOtherCantonsShare) {
  const QString tick = QStringLiteral("\u00fc");
  // Modulo A's profit and capital in memory, on every fresh start.
  auto start = [] {
    fresh();
    core::valueStore().mainForm.VR(kB, 4) = QStringLiteral("100000");
    core::valueStore().mainForm.VR(kC, 5) = QStringLiteral("500000");
  };
  start();
  for (const int flag : {4, 5}) core::VD()(kA, flag) = QStringLiteral("1");
  for (const int flag : {3, 6}) core::VD()(kB, flag) = QStringLiteral("1");
  core::VN()(kA, 0) = QStringLiteral("600000");
  core::VN()(kA, 1) = QStringLiteral("300000");
  core::VA()(kB, 7) = tick;
  core::VN()(kB, 51) = QStringLiteral("60");
  core::VN()(kB, 52) = QStringLiteral("30");
  computeAndSave("SA", "SA0", "AB--");
  // Alone, the main sheet gives Ticino 60 of 90 parts of the profit: 66'667 of 100'000.
  EXPECT_EQ(pod("SA0", kB, 40), "33333");

  start();
  core::VN()(kA, 0) = QStringLiteral("100000");
  core::VN()(kB, 51) = QStringLiteral("10");
  core::VD()(kA, 5) = QStringLiteral("1");
  core::VD()(kB, 6) = QStringLiteral("1");
  computeAndSave("SA", "SA1", "AB--");
  // The later sheet's tenth went to its canton; the main sheet was read, computed with the later
  // sheet's record and saved: Ticino keeps 60'000 of the profit and 300'000 of the capital of
  // 500'000 (60 % of the assets of 1'000'000).
  EXPECT_EQ(pod("SA1", kB, 32), "10000");
  EXPECT_EQ(pod("SA0", kB, 21), "90");
  EXPECT_EQ(pod("SA0", kB, 32), "90000");
  EXPECT_EQ(pod("SA0", kB, 40), "40000");
  EXPECT_EQ(pod("SA0", kA, 15), "900000");
  EXPECT_EQ(pod("SA0", kA, 31), "200000");

  core::ValueArrays& main = core::valueStore().mainForm;
  main.VD(kB, 28) = QStringLiteral("1");
  main.VD(kC, 27) = QStringLiteral("1");
  computeModuloA();
  EXPECT_EQ(main.VN(kB, 24), "40000");
  EXPECT_EQ(main.VN(kC, 43), "200000");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(TiRecordFlow, ModuloCTakesTheTotalsOfAllegati1And2) {
  fresh();
  core::VN()(kA, 0) = QStringLiteral("5000");
  core::VN()(kA, 2) = QStringLiteral("300");
  core::VN()(kA, 3) = QStringLiteral("40");
  core::VN()(kB, 0) = QStringLiteral("80000");
  core::VN()(kB, 2) = QStringLiteral("1600");
  // The third and fourth blocks of debts.
  core::VN()(kB, 30) = QStringLiteral("7000");
  core::VN()(kB, 45) = QStringLiteral("9000");
  computeAndSave("WJ", "WJV", "AB--");
  const QString a2 = pod("WJV", kA, 2);
  const QString a3 = pod("WJV", kA, 3);
  const QString b5 = pod("WJV", kB, 5);
  const QString b7 = pod("WJV", kB, 7);
  for (const QString* item : {&a2, &a3, &b5, &b7}) EXPECT_FALSE(item->isEmpty());

  fresh();
  core::VD()(kB, 20) = QStringLiteral("1");
  for (const int flag : {22, 23, 24}) core::VD()(kC, flag) = QStringLiteral("1");
  current("VJ", "VJS");
  core::cantonLayer().KalkForm(QStringLiteral("VJ"));
  EXPECT_EQ(core::VN()(kB, 2), a3);
  EXPECT_EQ(core::VN()(kC, 14), a2);
  EXPECT_EQ(core::VN()(kC, 28), b5);
  EXPECT_EQ(core::VN()(kC, 36), b7);
  EXPECT_EQ(core::VA()(kC, 4), "Allegato 2");
}

// A salary certificate saved brings Allegato 5 up to date in storage: its line from the
// certificate's record while the line's flag is on.
TEST_F(TiRecordFlow, ASavedSalaryCertificateBringsAllegato5UpToDate) {
  fresh();
  core::VD()(kA, 1) = QStringLiteral("1");
  computeAndSave("BL", "BLA", "A---");
  core::setCachedUebergabe(QStringLiteral("L00"), QStringLiteral("A"),
                           QStringLiteral("90000\xFFRossi\xFFMario\xFF" "Direttore\xFF"));
  core::cantonLayer().ParentFormUpdate(QStringLiteral("LA"), QStringLiteral("L00"));
  fresh();
  core::cantonLayer().KantonLesen(QStringLiteral("BLA BL"), QStringLiteral("A---"));
  EXPECT_EQ(core::VN()(kA, 0), "90000");
  EXPECT_EQ(core::VA()(kA, 0), "Rossi, Mario");
  EXPECT_EQ(core::VA()(kA, 1), "Direttore");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
