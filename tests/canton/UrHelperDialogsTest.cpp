// The three helper dialogs of the Uri main return on the real dialog frame and the main
// return's arrays: what each shows from the stored state, how its sources, switch and boxes
// recompute, what OK stores (and that the main return's calculation then keeps it), the link of
// the field adapted on the main return's arrays where its switch is written (cancel and OK
// without an open page are checked with other builds' in EveryBuildHelperDialogsTest.cpp).
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/ur/UrMainReturn.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class UrHelperDialogs : public canton_testing::HelperDialogFixture<core::CantonLayer> {
 protected:
  // The page is not a main-return page for the window, as a sheet's would be: the dialogs keep
  // to the main return's arrays all the same.
  static void open(const char* page, std::int16_t selVD) { HelperDialogFixture::open(page, selVD, false); }
  // The main return's calculation as the dispatcher runs it after OK.
  static void recalculate() { canton::ur::KalkHauptformularOn(main(), mainReturnInputs(), [](const QString&) {}); }
};

TEST_F(UrHelperDialogs, TheEquityDialogWithASeparateStatement) {
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  canton::DLGGJVN045_2 d;
  EXPECT_EQ(d.windowTitle(), "Steuerbares Eigenkapital");
  EXPECT_EQ(d.SE(1).text(), "640000");
  EXPECT_EQ(d.SSDBCombo2().currentText(), "Eigenkapital");
  EXPECT_EQ(d.SETotal(0).text(), "640000");
  choose(d.SSDBCombo2(), "Aufstellung");
  d.SE(0).setText(QStringLiteral("750000"));
  EXPECT_EQ(d.SETotal(0).text(), "750000");
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VN(kC, 45), "750000");
  EXPECT_EQ(main().VD(kC, 150), "0");
  EXPECT_EQ(main().VD(kC, 153), "750000");
  EXPECT_EQ(main().VD(kC, 45), "1");
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,45,1,2)", "ColorChange"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  // Every later calculation keeps the separate statement.
  main().VN(kC, 27) = QStringLiteral("900000");
  recalculate();
  EXPECT_EQ(main().VN(kC, 45), "750000");
}

TEST_F(UrHelperDialogs, TheEquityDialogSwitchedOffStoresOnlyItsSwitch) {
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VN(kC, 45) = QStringLiteral("typed");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  main().VD(kC, 153) = QStringLiteral("5");
  canton::DLGGJVN045_2 d;
  d.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ(d.SETotal(0).text(), "");
  d.SE(0).setText(QStringLiteral("750000"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kC, 45), "0");
  EXPECT_EQ(main().VN(kC, 45), "typed");
  EXPECT_EQ(main().VD(kC, 150), "1");
  EXPECT_EQ(main().VD(kC, 153), "5");
  recalculate();
  EXPECT_EQ(main().VN(kC, 45), "typed") << "switched off, the calculation leaves it";
}

TEST_F(UrHelperDialogs, TheProfitDialogsTwoColumns) {
  open("B", 46);
  main().VR(kB, 6) = QStringLiteral("255000");
  main().VR(kB, 7) = QStringLiteral("259000");
  main().VD(kB, 46) = QStringLiteral("1");
  main().VD(kB, 150) = QStringLiteral("1");
  main().VD(kB, 151) = QStringLiteral("1");
  main().VD(kB, 154) = QStringLiteral("180000");
  canton::DLGGJVN046_1 d;
  EXPECT_EQ(d.windowTitle(), "Wert aus Interkantonale Steuerausscheidung");
  EXPECT_EQ((QStringList{d.SE(1).text(), d.SE(3).text(), d.SE(2).text()}), (QStringList{"255000", "259000", "180000"}));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "259000"}));
  choose(d.SSDBCombo3(), "Aufstellung");
  d.SE(2).setText(QStringLiteral("190000"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "190000"}));
  d.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"", ""}));
  d.chooseTransfer(QStringLiteral("Einschalten"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ((QStringList{main().VN(kB, 46), main().VN(kB, 47)}), (QStringList{"255000", "190000"}));
  EXPECT_EQ((QStringList{main().VD(kB, 46), main().VD(kB, 47), main().VD(kB, 150), main().VD(kB, 151), main().VD(kB, 154)}),
            (QStringList{"1", "1", "1", "0", "190000"}));
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,46,1,1)", "ColorChange"}));
}

TEST_F(UrHelperDialogs, TheBusinessYearDialog) {
  open("B", 49);
  main().VN(kB, 47) = QStringLiteral("90000");
  main().VD(kB, 49) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("270");
  canton::DLGGJVN049_1 d;
  EXPECT_EQ(d.windowTitle(), "Geschäftsjahre");
  EXPECT_EQ(d.SE(0).text(), "90000");
  EXPECT_EQ(d.SE152().text(), "270");
  EXPECT_EQ(d.SE(3).text(), "120000");
  EXPECT_EQ(d.SETotal(0).text(), "120000");
  d.SE152().setText(QString());
  EXPECT_EQ(d.SE152().text(), "360") << "an emptied day box shows 360 again";
  EXPECT_EQ(d.SE(3).text(), "90000");
  d.SE152().setText(QStringLiteral("270"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VN(kB, 49), "120000");
  EXPECT_EQ(main().VD(kB, 152), "270");
  EXPECT_EQ(main().VD(kB, 49), "1");
  recalculate();
  EXPECT_EQ(main().VN(kB, 49), "120000");
}

// Each dialog with the values of its worked example, for the developer to look at.
TEST_F(UrHelperDialogs, Screenshots) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("0");
  main().VD(kC, 153) = QStringLiteral("750000");
  {
    canton::DLGGJVN045_2 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-equity.png"));
  }
  open("B", 46);
  main().VR(kB, 6) = QStringLiteral("255000");
  main().VR(kB, 7) = QStringLiteral("259000");
  main().VD(kB, 46) = QStringLiteral("1");
  main().VD(kB, 150) = QStringLiteral("1");
  main().VD(kB, 151) = QStringLiteral("0");
  main().VD(kB, 154) = QStringLiteral("190000");
  {
    canton::DLGGJVN046_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-profit.png"));
  }
  open("B", 49);
  main().VN(kB, 47) = QStringLiteral("90000");
  main().VD(kB, 49) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("270");
  {
    canton::DLGGJVN049_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-business-year.png"));
  }
}

}  // namespace
