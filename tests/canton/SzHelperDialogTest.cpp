// The Schwyz helper dialog of GHB.N049 on the shared dialog frame with the real Schwyz layer:
// the profit of page B over the working days of the business year, what OK stores and
// recomputes with the switch on and off, that cancel and OK without an open page store nothing.
#include "tests/canton/SchwyzFixture.h"

#include "canton/common/BusinessYearDaysDialog.h"
#include "clients/ReturnHooks.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogChecks.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/Recorders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using canton::DLGGJVN014_1;

using namespace canton_testing::page_rows;

// Drives the working days dialog against the real Schwyz layer and the global value store. SetUp
// puts a profit into the main return, switches the transfer on and computes the return, so a
// dialog finds its figures when it is constructed. The tests then read the dialog's fields, change
// days or switch, close it with OK or cancel, and compare the store. Link refreshes are recorded
// in linkCalls_, so a test can also check which ones OK sets off.
class SzHelperDialog : public canton_testing::SchwyzFixture {
 protected:
  void SetUp() override {
    SchwyzFixture::SetUp();
    canton_testing::recordLinkRefreshes(linkCalls_);
    canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
    // OK stores only while this is set; the cancel test clears it to stand for no open page.
    core::gProjekt().FB = true;
    core::gProjekt().Kapital = true;
    // A profit of 90000 in the federal column, computed by the main return.
    main().VN(kB, 24) = QStringLiteral("90000");
    // The transfer switch: "1" shows as Einschalten in the dialog, and switching off stores "0".
    main().VD(kB, 49) = QStringLiteral("1");
    core::TaxForm& open = core::gTaxForm();
    open.IsGH = true;
    open.Name = QStringLiteral("GH");
    open.page = QStringLiteral("B");
    open.SelVD = 49;
    bool noRedraw = true;
    // Must come after the profit is entered: it fills VR 8 of page B with the 90000 that the tests
    // expect.
    core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("GH"));
  }
  // The link recorder writes into linkCalls_, which ends with this fixture, so the hooks are reset
  // first.
  void TearDown() override {
    clients::resetReturnHooks();
    SchwyzFixture::TearDown();
  }
  // A reference into the global store, so what a test writes here is what the dialog reads.
  static core::ValueArrays& main() { return core::valueStore().mainForm; }

  QStringList linkCalls_;
};

TEST_F(SzHelperDialog, TheProfitOverTheWorkingDaysOfTheBusinessYear) {
  struct Case {
    const char* stored;
    const char* days;
    const char* converted;
  };
  // The converted profit is 90000 times 360 over the days: 180 days give 180000 and 400 days
  // 81000, so days above 360 are not capped. Empty and 0 both count as 360, which also avoids a
  // division by zero.
  const Case cases[] = {{"", "360", "90000"}, {"0", "360", "90000"}, {"180", "180", "180000"}, {"400", "400", "81000"}};
  ASSERT_EQ(main().VR(kB, 8), "90000");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Set before the dialog is constructed, because the days field is already filled when the
    // checks below read it.
    main().VD(kB, 150) = QLatin1String(c.stored);
    DLGGJVN014_1 dialog(canton::kWorkingDays49);
    EXPECT_EQ(dialog.windowTitle(), "Satzbestimmender Reingewinn bzw. Verlust");
    EXPECT_EQ(dialog.Label2(0).text(), "Reingewinn");
    EXPECT_EQ(dialog.Label2(2).text(), "Anzahl Werktage");
    EXPECT_EQ(dialog.Label2(7).text(), "Total zu übertragen");
    EXPECT_TRUE(dialog.SE(0).isReadOnly()) << "the profit comes from the main return";
    EXPECT_EQ(dialog.SSDBCombo1().currentText(), "Einschalten");
    EXPECT_EQ((QStringList{dialog.SE(0).text(), dialog.SE150().text(), dialog.SE(3).text(), dialog.SETotal(0).text()}),
              (QStringList{"90000", QLatin1String(c.days), QLatin1String(c.converted), QLatin1String(c.converted)}));
    // Switching off blanks only the total; the converted profit stays visible.
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ(dialog.SE(3).text(), QLatin1String(c.converted));
    EXPECT_EQ(dialog.SETotal(0).text(), "") << "nothing to transfer while off";
  }
}

// The dialog writes no amount: the field keeps what the user typed, also with the transfer on.
TEST_F(SzHelperDialog, OkStoresTheSwitchAndTheDaysWhileOnAndLeavesTheFieldAsTyped) {
  main().VD(kB, 150) = QStringLiteral("360");
  main().VN(kB, 49) = QStringLiteral("75000");
  {
    // The block ends this dialog before the next one is built, which must then get its days from
    // the store.
    DLGGJVN014_1 dialog(canton::kWorkingDays49);
    dialog.SE150().clear();
    // Typed as key presses, so the total must follow the input before OK is pressed: 90000 times
    // 360 over 180.
    QTest::keyClicks(&dialog.SE150(), QStringLiteral("180"));
    EXPECT_EQ(dialog.SETotal(0).text(), "180000");
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 49), "1");
  EXPECT_EQ(main().VD(kB, 150), "180");
  EXPECT_EQ(main().VN(kB, 49), "75000") << "the total shown is not written";
  EXPECT_EQ(main().VR(kB, 8), "90000") << "recomputed, and the main return reads nothing of the dialog";
  // The whole list is compared, so one more refresh, or the two in another order, fails the test.
  EXPECT_EQ(linkCalls_, (QStringList{"AdaptVD(1,49,1,1,0)", "ColorChange"}));
  {
    DLGGJVN014_1 dialog(canton::kWorkingDays49);
    EXPECT_EQ(dialog.SE150().text(), "180");
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    // 90 differs from the stored 180, so a write made while the switch is off would show below.
    dialog.SE150().setText(QStringLiteral("90"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 49), "0");
  EXPECT_EQ(main().VD(kB, 150), "180") << "the days are stored only while on";
  EXPECT_EQ(main().VN(kB, 49), "75000");
}

TEST_F(SzHelperDialog, CancelAndOkWithoutAnOpenPageStoreNothing) {
  main().VD(kB, 150) = QStringLiteral("360");
  // A copy, not a reference: it keeps the values from before both dialogs for the comparison at
  // the end.
  const core::ValueArrays before = main();
  {
    DLGGJVN014_1 dialog(canton::kWorkingDays49);
    dialog.SE150().setText(QStringLiteral("90"));
    // Button 2 is cancel and button 1 is OK.
    dialog.cmdOKEnd(2).click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  core::gProjekt().FB = false;
  {
    DLGGJVN014_1 dialog(canton::kWorkingDays49);
    dialog.SE150().setText(QStringLiteral("90"));
    dialog.cmdOKEnd_Click(1);
    // The dialog still closes as accepted, so its result alone does not tell whether anything was
    // stored.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // One comparison covers both dialogs: the switch, the days and the typed amount must be as
  // before.
  canton_testing::expectPageUnchanged(before, kB, {49, 150}, {49}, linkCalls_);
}

// Runs only when a screenshot folder is set. With 180 days the picture shows a total of 180000
// that differs from the profit of 90000.
TEST_F(SzHelperDialog, Screenshot) {
  const QString folder = canton_testing::screenshotFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  main().VD(kB, 150) = QStringLiteral("180");
  DLGGJVN014_1 dialog(canton::kWorkingDays49);
  canton_testing::saveShown(dialog, folder, "sz-dialog-n049.png");
}

}  // namespace
