// The Solothurn demo's company, holding company and partnership as a user meets them: the
// records their saved sheets hand over, the main return that takes them, and the computation
// window that reads them.
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoCantonLayer.h"
#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/FormRows.h"
#include "core/Felder.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using canton_tests::handOverItems;

// Works on the saved demo returns of the Solothurn build and adds the tax computation, which the
// computation window needs.
class SoSheetsDemo : public canton_tests::DemoReturnsFixture {
 protected:
  SoSheetsDemo() : DemoReturnsFixture("SO") {}
  void SetUp() override {
    DemoReturnsFixture::SetUp();
    installTaxComputation();
  }
};

TEST_F(SoSheetsDemo, TheHoldingCompanysSheetsHandOverWhatItsMainReturnTakes) {
  open(demodata::kSoHoldingReturn);
  // The first argument of record() is the page, 0 for A and 1 for B, and the expected items are
  // listed in the order they are handed over.
  EXPECT_EQ(record(0, "E50"), handOverItems({"40000", "8000", "7500"}));
  EXPECT_EQ(record(1, "E50"), handOverItems({"3.750", "7500", "3.750", "7500"}));
  EXPECT_EQ(record(0, "E10"), handOverItems({"20000", "15000", "", ""}));
  EXPECT_EQ(record(0, "BVA"), handOverItems({"50000", "2000"}));
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));

  // Opening the main return brings the records into its arrays, so the fields can be checked only
  // after this.
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  const core::ValueArrays& gh = core::valueStore().mainForm;
  EXPECT_EQ(gh.VR(1, 1), QStringLiteral("200000"));
  // The 3.750 is the first item of page B of E50. Likewise 15000 is the second item of E10, while
  // 2000 and 50000 are the two items of BVA, which land on different pages of the main form.
  EXPECT_EQ(gh.VN(1, 17), QStringLiteral("3.750"));
  EXPECT_EQ(gh.VN(1, 3), QStringLiteral("15000"));
  EXPECT_EQ(gh.VN(1, 7), QStringLiteral("2000"));
  EXPECT_EQ(gh.VN(2, 12), QStringLiteral("50000"));
  int windows = 0;
  bool ticked = false;
  // Set up before the menu call so that it is waiting when the window appears. Any dialog is
  // rejected, which closes it again, but only a frmBerechnung is counted.
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      ++windows;
      ticked = w->SSCheck1->isChecked();
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(ticked);
}

TEST_F(SoSheetsDemo, LeavingAFieldComputesTheOpenSheetAndSavingKeepsIt) {
  open(demodata::kSoHoldingReturn);
  forms::Formular& page = openPage("E50 E5B");
  page.FeldClicken(QStringLiteral("N001"));
  QApplication::processEvents();
  QTest::keyClicks(page.editControl(), QStringLiteral("100"));
  // Tab leaves the field, and leaving it starts the computation; the 50 is there before anything
  // is saved.
  QTest::keyClick(page.editControl(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(core::valueStore().pages.VN(1, 2), QStringLiteral("50"));
  core::Speichern(false, QStringLiteral("E5"), QStringLiteral("E50"), QStringLiteral("AB"), false, true, true, true);
  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kSoHoldingReturn));
  // The typed 100 alters the sheet but none of the four items page B hands over, so the record
  // reads as in the test above.
  EXPECT_EQ(record(1, "E50"), handOverItems({"3.750", "7500", "3.750", "7500"}));
  openPage("E50 E5B");
  // After reopening, the typed 100 comes back with two decimals, while the computed 50 has none.
  EXPECT_EQ(core::valueStore().pages.VN(1, 1), QStringLiteral("100.00"));
  EXPECT_EQ(core::valueStore().pages.VN(1, 2), QStringLiteral("50"));
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

TEST_F(SoSheetsDemo, ThePartnershipsSecuritiesListAndQuestionnaireAreComputed) {
  open(demodata::kSoPartnershipReturn);
  // Sections 0 to 2 are the first three items; whatever follows in the record is not compared.
  EXPECT_EQ(record(0, "WK0").section(QChar(0xFF), 0, 2), QStringLiteral("15000ÿ15000ÿ300"));
  // The questionnaire is saved; its federal writer hands nothing over, so it stores no record
  // (nor another form's).
  EXPECT_TRUE(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("KKA"), QStringLiteral("ZUSTAND")).value().startsWith(
      QStringLiteral("E ")));
  EXPECT_EQ(record(0, "KKA"), QString());
}

// The company's securities list of DA-2: its two rows summed on the form, whose record the
// carry-over line of EB-17 takes.
TEST_F(SoSheetsDemo, TheSecuritiesOfDa2AreSummedIntoTheCarryOverLineOfEb17) {
  open(demodata::kAarefeldReturn);
  const QStringList da2 = record(0, "DA2").split(QChar(0xFF));
  // Stops the test on a short record, since at() below must not go past the end of the list.
  ASSERT_GE(da2.size(), 3);
  EXPECT_EQ(da2.at(0), QStringLiteral("70000")) << "50'000 and 20'000";
  EXPECT_EQ(da2.at(2), QStringLiteral("1950")) << "750 and 1'200 of yield";
  openPage("E30 E3B");
  const core::ValueArrays& b = core::valueStore().pages;
  // The first three items of DA2 fill N145 to N147 of E3B in order, so the 70000 stands in N145
  // and the yield of 1950 in N147.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.VN(1, 145 + i), da2.at(i)) << "E3B N" << 145 + i;
}

}  // namespace
