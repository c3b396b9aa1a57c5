// The Basel-Stadt sheets and lists of the demo as the build opens them: the participations,
// the real-estate sheets, the securities list with its schedule's rows, the debts schedule
// window computing its change column and handing its totals to the list, and the tax-exempt
// foundation opening on its questionnaire. With FISKARO_SCREENSHOTS set, the debts schedule
// window is kept as a picture for the developer to look at.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"
#include "tools/demodata/DemoBaselSheets.h"

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "schedules/frmAufstellung.h"
#include "shell/SwitchProgram.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BsSheetsDemo : public canton_tests::DemoBuildFixture {
 protected:
  BsSheetsDemo() : DemoBuildFixture("BS") {}

  const QString& n(int page, int index) { return core::valueStore().pages.VN(page, index); }
  const QString& r(int page, int index) { return core::valueStore().pages.VR(page, index); }
  const QString& a(int page, int index) { return core::valueStore().pages.VA(page, index); }
};

TEST_F(BsSheetsDemo, TheCompanysSheetsAndListsAreComputed) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("ABA ABB");
  // 150'000 of 500'000 held; the dividend less 5 % and its share of the financing costs.
  EXPECT_EQ(n(1, 10), QStringLiteral("30"));
  EXPECT_EQ(a(1, 11), QStringLiteral("16.000"));
  EXPECT_EQ(n(1, 46), QStringLiteral("3000"));
  EXPECT_EQ(n(1, 41), QStringLiteral("4000"));
  EXPECT_EQ(r(1, 13), QStringLiteral("53000"));
  openPage("AB1 ABB");
  EXPECT_EQ(n(1, 10), QStringLiteral("100"));
  EXPECT_EQ(r(1, 1), QStringLiteral("40000"));

  // Sheet 1 adds what the later sheet handed over to its own value.
  openPage("GL0 GLA");
  EXPECT_EQ(r(0, 0), core::FnAdd({QStringLiteral("1200000"), n(0, 3)}));
  EXPECT_EQ(n(0, 19), QStringLiteral("3000"));
  EXPECT_EQ(n(0, 20), QStringLiteral("1200"));
  EXPECT_EQ(r(0, 1), QStringLiteral("12000"));
  openPage("GL1 GLA");
  EXPECT_EQ(r(0, 0), QStringLiteral("700000"));

  // The securities schedule's three rows in WJA's lines, column 1 defaulted where it was empty.
  openPage("WJ0 WJA");
  EXPECT_EQ(a(0, 8), QStringLiteral("Rheinhafen Logistik AG Namenaktien"));
  EXPECT_EQ(a(0, 16), QStringLiteral("Birsfonds Obligationen Schweiz"));
  EXPECT_EQ(n(0, 3), QStringLiteral("101200"));
  EXPECT_EQ(r(0, 0), QStringLiteral("212000"));
  EXPECT_EQ(r(0, 1), QStringLiteral("3530"));
}

// Leaving a changed later sheet saves it and computes the first sheet as the first sheet: its
// own total and financing costs stay, which a calculation as a later sheet would replace by the
// first sheet's hand-over record.
TEST_F(BsSheetsDemo, LeavingALaterParticipationsSheetComputesTheFirstAsItself) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("AB1 ABB");
  core::valueStore().pages.VN(1, 29) = QStringLiteral("45000");
  core::valueStore().gPageChanged = true;
  shell::FormsQueryUnload();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  openPage("AB1 ABB");
  EXPECT_EQ(r(1, 1), QStringLiteral("45000"));
  openPage("ABA ABB");
  EXPECT_EQ(n(1, 26), QStringLiteral("2500000"));
  EXPECT_EQ(n(1, 51), QStringLiteral("25000"));
  EXPECT_EQ(r(1, 13), QStringLiteral("53000"));
}

TEST_F(BsSheetsDemo, TheDebtsScheduleComputesItsChangeAndHandsItsTotalsToTheList) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("SJ0 SJB");
  EXPECT_EQ(n(1, 15), QStringLiteral("400000"));
  EXPECT_EQ(n(1, 16), QStringLiteral("380000"));
  EXPECT_EQ(r(1, 5), QStringLiteral("-20000"));
  EXPECT_EQ(r(1, 6), QStringLiteral("30000"));

  QString change;
  QString edited;
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  const bool shown = canton_tests::withSchedule("SJ0SJBVA027", [&](schedules::frmAufstellung& w) {
    change = w.grids().data.TextMatrix(1, 4);
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      w.grab().save(folder + QStringLiteral("/bs-schedule-SJB.png"));
    }
    QApplication::setActiveWindow(&w);
    canton_tests::typeInCell(w, 2, 3, QStringLiteral("95000"));
    edited = w.grids().data.TextMatrix(2, 4);
    QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(change.remove(QLatin1Char('\'')).section(QLatin1Char('.'), 0, 0), QStringLiteral("-20000"));
  EXPECT_EQ(edited.remove(QLatin1Char('\'')).section(QLatin1Char('.'), 0, 0), QStringLiteral("45000"));
  EXPECT_EQ(n(1, 19), QStringLiteral("95000"));
  EXPECT_EQ(r(1, 6), QStringLiteral("45000"));
  EXPECT_EQ(r(1, 13), QStringLiteral("475000"));
}

TEST_F(BsSheetsDemo, TheFoundationOpensOnItsComputedQuestionnaire) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kRheinbordFoundationReturn, true));
  EXPECT_TRUE(core::gProjekt().Steuerbefreit);
  // Opening a return of another type builds the menus again, with the questionnaire as the
  // main return's start page.
  QString key;
  ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GGS GGA"));
  openPage("GGS GGB");
  EXPECT_EQ(n(1, 6), QStringLiteral("103500"));
  EXPECT_EQ(n(1, 7), QStringLiteral("12000"));
  EXPECT_EQ(n(1, 8), QStringLiteral("115500"));
  EXPECT_EQ(n(1, 20), QStringLiteral("71500"));
  EXPECT_EQ(n(1, 33), QStringLiteral("464000"));
}

}  // namespace
