// The two helper dialogs of the Neuchâtel main return on the real dialog frame and the main
// return's arrays: what each shows, what OK stores, that the main return's calculation then takes
// the chosen profit, the field's link adapted on the main return's arrays and the days written at
// once (cancel and OK without an open page are checked with other builds' in
// EveryBuildHelperDialogsTest.cpp).
#include "canton/ne/NeCantonLayer.h"
#include "canton/ne/NeForms.h"
#include "canton/ne/NeHelperDialogs.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class NeHelperDialogs : public canton_testing::HelperDialogFixture<canton::ne::NeCantonLayer> {
 protected:
  NeHelperDialogs() : HelperDialogFixture(2) {}
  // The main return's calculation as the dispatcher runs it after OK.
  static void recalculate() { canton::ne::KalkHauptformularOn(main(), mainReturnInputs()); }
  static void profitPage() {
    main().VN(kB, 0) = QStringLiteral("50000");
    main().VN(kB, 23) = QStringLiteral("60000");
    for (const int i : {1, 2, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
    main().VD(kB, 6) = QStringLiteral("180");
    main().VD(kB, 153) = QStringLiteral("11");
    main().VD(kB, 154) = QStringLiteral("22");
    recalculate();
  }
};

TEST_F(NeHelperDialogs, TheSeparateStatementOfTheCantonColumnReachesTheProfit) {
  profitPage();
  open("B", 2);
  canton::ne::DLGGJVR004_1 d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Chiffre 7: Bénéfice imposable ou perte"));
  EXPECT_EQ((QStringList{d.SE(1).text(), d.SE(3).text(), d.SE(0).text(), d.SE(2).text()}),
            (QStringList{"50000", "60000", "11", "22"}));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"50000", "60000"}));
  choose(d.SSDBCombo2(), "Relevé");
  d.SE(0).setText(QStringLiteral("12000"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"12000", "60000"}));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ((QStringList{main().VD(kB, 2), main().VD(kB, 150), main().VD(kB, 151), main().VD(kB, 153)}),
            (QStringList{"1", "0", "1", "12000"}));
  // The field's colour follows the switch on the main return's arrays.
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,2,1,1)", "ColorChange"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  recalculate();
  EXPECT_EQ(main().VR(kB, 4), QStringLiteral("12000"));
  EXPECT_EQ(main().VN(kB, 20), QStringLiteral("50000"));
}

TEST_F(NeHelperDialogs, SwitchedOffOkStoresTheSwitchAlone) {
  profitPage();
  open("B", 2);
  canton::ne::DLGGJVR004_1 d;
  d.chooseTransfer(core::GetSprachText(QStringLiteral("Ausschalten")));
  choose(d.SSDBCombo3(), "Relevé");
  d.SE(2).setText(QStringLiteral("5"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"", ""}));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kB, 2), QStringLiteral("0"));
  EXPECT_EQ((QStringList{main().VD(kB, 150), main().VD(kB, 151), main().VD(kB, 153), main().VD(kB, 154)}),
            (QStringList{"1", "1", "11", "22"}));
}

// The rate-determining profit on 360 days from page B; from page C the capital, shown on 360
// days only; the days written at once and kept by cancel.
TEST_F(NeHelperDialogs, TheDaysDialogOnBothPages) {
  profitPage();
  open("B", 1);
  {
    canton::ne::DLGGJVR003_1 d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bénéfice net"));
    EXPECT_EQ(d.SSFrame2().title(), QStringLiteral("Chiffre 8: Bénéfice déterminant pour le taux ou perte"));
    EXPECT_EQ((QStringList{d.SE(0).text(), d.SE(1).text(), d.SE(2).text(), d.SETotal(0).text()}),
              (QStringList{"50000", "180", "100000", "100000"}));
    d.SE(1).setText(QStringLiteral("0"));
    emit d.SE(1).textEdited(QStringLiteral("0"));
    EXPECT_EQ(main().VD(kB, 6), QStringLiteral("0"));
    EXPECT_EQ(d.SE(2).text(), QStringLiteral("100000")) << "no days: the conversion stays";
    d.SE(1).setText(QStringLiteral("240"));
    emit d.SE(1).textEdited(QStringLiteral("240"));
    EXPECT_EQ(d.SE(2).text(), QStringLiteral("75000"));
    d.cmdOKEnd_Click(2);
  }
  EXPECT_EQ(main().VD(kB, 6), QStringLiteral("240"));
  EXPECT_TRUE(calls.isEmpty());

  main().VR(kC, 3) = QStringLiteral("1000000");
  main().VN(kC, 29) = QStringLiteral("1000000");
  main().VD(kC, 1) = QStringLiteral("1");
  open("C", 1);
  canton::ne::DLGGJVR003_1 d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Capital et réserves"));
  EXPECT_EQ(d.SSFrame2().title(), QStringLiteral("Chiffre 21: Capital imposable"));
  EXPECT_EQ(d.SE(2).text(), QStringLiteral("1500000"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VN(kC, 29), QStringLiteral("1000000"));
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,1,1,2)", "ColorChange"}));
}

TEST_F(NeHelperDialogs, Screenshots) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  profitPage();
  main().VD(kB, 150) = QStringLiteral("0");
  main().VD(kB, 153) = QStringLiteral("12000");
  open("B", 2);
  {
    canton::ne::DLGGJVR004_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("ne-dialog-profit.png"));
  }
  open("B", 1);
  canton::ne::DLGGJVR003_1 d;
  testing_support::saveScreenshot(d, QStringLiteral("ne-dialog-days.png"));
}

}  // namespace
