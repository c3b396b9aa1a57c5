// The Bern sheets through the layer: each computed by the dispatcher and its record written by
// the Bern writer, the records then read by the main return and the associations' return — the
// E0 totals, the allocation's profit share and the participation deductions.
#include "tests/canton/HandOverFixture.h"

#include "core/CantonLayer.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class BeSheetFlow : public canton_testing::HandOverFixture {
 protected:
  BeSheetFlow() : HandOverFixture("BE") {}
  // Computes the open sheet through the dispatcher, writes its record and keeps it for POD.
  static void save(const char* code, const char* sheet) {
    core::TaxForm& current = core::gTaxForm();
    current.Name = current.curName = QLatin1String(code);
    current.DBField = current.curDBField = QLatin1String(sheet);
    current.FormStyle = 2;
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, true, noRedraw, QLatin1String(code));
    write(code, sheet);
    core::setCachedUebergabe(QLatin1String(sheet), QStringLiteral("A"), record(kA));
    core::valueStore().pages.clear();
  }
  static QString& n(int i) { return core::valueStore().pages.VN(kA, i); }
};

TEST_F(BeSheetFlow, TheSheetsReachTheMainReturnAndTheAssociationsReturn) {
  // Two sheets of Einlageblatt 10: depreciation differences and book values.
  n(4) = QStringLiteral("1000");
  n(5) = QStringLiteral("400");
  n(45) = QStringLiteral("50");
  n(65) = QStringLiteral("7");
  save("E0", "E00");
  n(4) = QStringLiteral("300");
  n(0) = QStringLiteral("5000");
  n(2) = QStringLiteral("6000");
  save("E0", "E09");
  core::ValueArrays& main = core::valueStore().mainForm;
  for (const int i : {1, 3, 4, 13, 14, 21, 23, 24, 25}) main.VD(kB, i) = QStringLiteral("1");
  for (const int i : {8, 9, 10, 13, 160}) main.VD(kC, i) = QStringLiteral("1");
  main.VD(kB, 150) = QStringLiteral("360");
  main.VD(kB, 151) = QStringLiteral("0");
  main.VD(kB, 152) = QStringLiteral("1");
  main.VD(kC, 151) = QStringLiteral("1");
  main.VN(kB, 0) = QStringLiteral("100000");
  // The sheets' writers read the main return's profit as it stands in memory.
  core::cantonLayer().KalkHauptformular();
  // The allocation: 60 % in Bern's column, the capital totals copied into rows 11 to 14.
  n(0) = QStringLiteral("60");
  n(1) = QStringLiteral("40");
  core::valueStore().pages.VD(kA, 3) = QStringLiteral("1");
  save("E2", "E20");
  // A participation giving a deduction.
  n(0) = QStringLiteral("1000");
  n(5) = QStringLiteral("500");
  n(6) = QStringLiteral("2000");
  core::valueStore().pages.VD(kA, 2) = QStringLiteral("1");
  core::valueStore().pages.VD(kA, 54) = QStringLiteral("1");
  save("E3", "E30");
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(main.VN(kB, 1), "900") << "600 of E00 and 300 of E09";
  EXPECT_EQ(main.VN(kB, 3), "50");
  EXPECT_EQ(main.VN(kB, 4), "7");
  EXPECT_EQ(main.VN(kC, 8), "1900") << "E00's 600 and E09's 1300";
  EXPECT_EQ(main.VN(kC, 9), "50");
  EXPECT_EQ(main.VN(kC, 10), "7");
  EXPECT_EQ(main.VR(kB, 1), "100957");
  EXPECT_EQ(core::POD(QStringLiteral("E20"), 0, 27), "60.000");
  EXPECT_EQ(main.VN(kB, 13), "60574.2");
  EXPECT_EQ(main.VN(kB, 24), "1.981") << "E30's net income of 2000 over the profit";
  EXPECT_EQ(main.VN(kB, 23), "1.981");

  // The associations' return reads the same E0 records.
  core::ValueArrays& vj = core::valueStore().pages;
  for (const int i : {7, 8, 9}) vj.VD(kB, i) = QStringLiteral("1");
  vj.VD(kC, 4) = QStringLiteral("1");
  core::gTaxForm().Name = QStringLiteral("VJ");
  core::gTaxForm().DBField = QStringLiteral("VJS");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("VJ"));
  EXPECT_EQ(vj.VN(kB, 1), "900");
  EXPECT_EQ(vj.VN(kB, 4), "7");
  EXPECT_EQ(vj.VN(kC, 3), "1900");
}

}  // namespace
