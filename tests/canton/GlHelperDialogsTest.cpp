// The three helper dialogs of the Glarus main return on the real dialog frame and the main
// return's arrays: what each shows from the stored state and how it recomputes, what OK stores
// (the switch, the sources, separate values and days, never the field itself) and that the main
// return's calculation then fills or keeps the field, the field's link adapted on the main
// return's arrays, and the option icons' keys opening them (cancel and OK without an open page
// are checked with other builds' in EveryBuildHelperDialogsTest.cpp).
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlHelperDialogs.h"
#include "canton/gl/GlMainReturn.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"
#include "tests/shell/StartupFixture.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class GlHelperDialogs : public canton_testing::HelperDialogFixture<canton::gl::GlCantonLayer> {
 protected:
  // The main return's calculation as the dispatcher runs it after OK.
  static void recalculate() { canton::gl::KalkHauptformularOn(main(), mainReturnInputs()); }
  // Page B with its profits after the loss offset, the profit dialog's state stored.
  static void profitPage() {
    main().VN(kB, 0) = QStringLiteral("255000");
    main().VN(kB, 25) = QStringLiteral("259000");
    for (const int i : {1, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
    main().VD(kB, 153) = QStringLiteral("11");
    main().VD(kB, 154) = QStringLiteral("180000");
    recalculate();
  }
};

TEST_F(GlHelperDialogs, TheProfitDialogsColumnsSourcesAndOk) {
  profitPage();
  open("B", 1);
  canton::gl::DLGGJVN049_1 d;
  EXPECT_EQ(d.windowTitle(), "Steuerbarer Reingewinn bzw. Verlust");
  EXPECT_EQ((QStringList{d.SE(1).text(), d.SE(3).text(), d.SE(0).text(), d.SE(2).text()}),
            (QStringList{"255000", "259000", "11", "180000"}))
      << "the cantonal column first";
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "259000"}));
  choose(d.SSDBCombo3(), "Aufstellung");
  d.SE(2).setText(QStringLiteral("190000"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "190000"}));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(hidden(kB, {1, 150, 151, 153, 154}), (QStringList{"1", "1", "0", "11", "190000"}));
  EXPECT_EQ((QStringList{main().VN(kB, 49), main().VN(kB, 52)}), (QStringList{"255000", "259000"}))
      << "OK writes no amount; the calculation does";
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,1,1,1)", "ColorChange"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  recalculate();
  EXPECT_EQ((QStringList{main().VN(kB, 49), main().VN(kB, 52)}), (QStringList{"255000", "190000"}));
}

// Switched off, the first total is emptied and the second keeps what it showed, also when its
// inputs change; OK stores the switch alone; the calculation then keeps what the user types.
TEST_F(GlHelperDialogs, TheProfitDialogSwitchedOff) {
  profitPage();
  open("B", 1);
  {
    canton::gl::DLGGJVN049_1 d;
    d.chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"", "259000"}));
    choose(d.SSDBCombo3(), "Aufstellung");
    EXPECT_EQ(d.SETotal(1).text(), "259000");
    choose(d.SSDBCombo3(), "Reingewinn");
    choose(d.SSDBCombo2(), "Aufstellung");
    d.SE(0).setText(QStringLiteral("5"));
    EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"", "259000"}));
    d.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(hidden(kB, {1, 150, 151, 152, 153, 154}), (QStringList{"0", "1", "1", "", "11", "180000"}));
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,1,1,1)", "ColorChange"})) << "the colour follows the switch";
  main().VN(kB, 49) = QStringLiteral("100000");
  main().VN(kB, 52) = QStringLiteral("120000");
  recalculate();
  EXPECT_EQ((QStringList{main().VN(kB, 49), main().VN(kB, 52)}), (QStringList{"100000", "120000"}));
}

TEST_F(GlHelperDialogs, TheRateDeterminingProfitOverTheBusinessYear) {
  open("B", 2);
  main().VN(kB, 49) = QStringLiteral("50000");
  main().VD(kB, 2) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("180");
  {
    canton::gl::DLGGJVN050_1 d;
    EXPECT_EQ(d.windowTitle(), "Satzbestimmender Reingewinn bzw. Verlust");
    EXPECT_EQ(d.SE(0).text(), "50000");
    EXPECT_EQ(d.SE152().text(), "180");
    EXPECT_EQ(d.SE(3).text(), "100000");
    EXPECT_EQ(d.SETotal(0).text(), "100000");
    d.SE152().setText(QStringLiteral("0"));
    d.Ueb_Kalk();
    EXPECT_EQ(d.SE152().text(), "360") << "0 days show a year of 360";
    EXPECT_EQ(d.SE(3).text(), "50000");
    d.SE152().setText(QStringLiteral(" 270 "));
    d.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 152), "270");
  EXPECT_EQ(main().VD(kB, 2), "1");
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,2,1,1)", "ColorChange"}));
  // Switched off, the days stay.
  {
    canton::gl::DLGGJVN050_1 d;
    d.chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ(d.SETotal(0).text(), "");
    d.SE152().setText(QStringLiteral("90"));
    d.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 152), "270");
  EXPECT_EQ(main().VD(kB, 2), "0");
}

TEST_F(GlHelperDialogs, TheEquityDialogStoresItsSourceAndStatement) {
  open("C", 1);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 1) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  canton::gl::DLGGJVN011_2 d;
  EXPECT_EQ(d.windowTitle(), "Steuerbares Eigenkapital");
  EXPECT_EQ(d.SE(1).text(), "640000");
  EXPECT_EQ(d.SETotal(0).text(), "640000");
  choose(d.SSDBCombo2(), "Aufstellung");
  d.SE(0).setText(QStringLiteral("750000"));
  EXPECT_EQ(d.SETotal(0).text(), "750000");
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(hidden(kC, {1, 150, 153}), (QStringList{"1", "0", "750000"}));
  EXPECT_EQ(main().VN(kC, 11), "");
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,1,1,2)", "ColorChange"}));
  recalculate();
  EXPECT_EQ(main().VN(kC, 11), "750000");
}

// The option icons' keys, in any case, open the dialogs.
TEST_F(GlHelperDialogs, TheKeysOpenTheirDialogs) {
  core::CantonLayer& layer = core::cantonLayer();
  struct Case {
    const char* key;
    const char* page;
    std::int16_t selVD;
    const char* title;
  } cases[] = {{"dlgghvn049_1", "B", 1, "Steuerbarer Reingewinn bzw. Verlust"},
               {"DLGGHVN050_1", "B", 2, "Satzbestimmender Reingewinn bzw. Verlust"},
               {"DLGGHVN011_2", "C", 1, "Steuerbares Eigenkapital"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    open(c.page, c.selVD);
    QString title;
    shell_tests::WhenShown<canton::HelperDialog> look([&](canton::HelperDialog& d) {
      title = d.windowTitle();
      d.cmdOKEnd_Click(2);
    });
    layer.ShowFieldDialog(QLatin1String(c.key));
    EXPECT_EQ(look.shown(), 1);
    EXPECT_EQ(title, QString::fromUtf8(c.title));
  }
}

// Each dialog with the values of its worked example, for the developer to look at.
TEST_F(GlHelperDialogs, Screenshots) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  profitPage();
  main().VD(kB, 151) = QStringLiteral("0");
  open("B", 1);
  {
    canton::gl::DLGGJVN049_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("gl-dialog-profit.png"));
  }
  open("B", 2);
  main().VN(kB, 49) = QStringLiteral("50000");
  main().VD(kB, 2) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("180");
  {
    canton::gl::DLGGJVN050_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("gl-dialog-rate-profit.png"));
  }
  open("C", 1);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 1) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("0");
  main().VD(kC, 153) = QStringLiteral("750000");
  {
    canton::gl::DLGGJVN011_2 d;
    testing_support::saveScreenshot(d, QStringLiteral("gl-dialog-equity.png"));
  }
}

}  // namespace
