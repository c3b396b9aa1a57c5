// The Valais demo returns on the demo folder: the forms menu stands in for the guided-input
// menu; on page 4 a protected field takes no input and typing over a loss year unlinks it, its
// protected fields' states beyond the page's hidden values touched by neither; a factor typed on
// the intercantonal sheet and saved changes the main return's shares and record (a picture of
// the whole sheet behind the screenshots switch). The shared checks of the table of builds open
// every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "forms/ShellServices.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class VsDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  VsDemoReturn() : DemoBuildFixture("VS") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
};

// The context menu's forms entry opens the forms menu "&Formulaires" although guided input is
// offered: the shared start-up builds no guided-input menu for a legal-entity build, so there
// is none.
TEST_F(VsDemoReturn, TheFormsMenuStandsInForTheGuidedInputMenu) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHA");
  QMenu* forms = forms::shellServices().formsMenu();
  ASSERT_NE(forms, nullptr);
  QStringList titles;
  for (QAction* action : shell::menuMdi().menuBar()->actions()) titles << action->text();
  EXPECT_EQ(forms->title(), QString::fromUtf8("&Formulaires")) << titles.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(forms::shellServices().guidedInputMenu(), nullptr) << titles.join(QLatin1Char('|')).toStdString();
  testing_support::saveScreenshot(*window_, QStringLiteral("vs-gha.png"));
  testing_support::saveScreenshot(shell::menuMdi(), QStringLiteral("vs-main-window.png"));
}

// Page 4's protected fields name hidden value 100 although the page has nine: Tab skips them and
// typing over a loss year clears that year's state only.
TEST_F(VsDemoReturn, PageFourTakesInputWithoutStatesBeyondItsHiddenValues) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& d = openPage("GHS GHD");
  d.FeldClicken(QStringLiteral("N000"));
  QApplication::processEvents();
  QStringList visited;
  for (int i = 0; i < 40; ++i) {
    canton_tests::pressKey(d, Qt::Key_Tab);
    visited << canton_tests::currentFieldCode();
  }
  for (const char* locked : {"N001", "N002", "N008", "N009", "N027"}) EXPECT_FALSE(visited.contains(QLatin1String(locked))) << locked;
  d.FeldClicken(QStringLiteral("N027"));
  QApplication::processEvents();
  QTest::keyClicks(d.editControl(), QStringLiteral("999"));
  QApplication::processEvents();
  core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VN(kD, 27), "1200000.00");
  ASSERT_EQ(main.VD(kD, 2), "1");
  typeOver(d, "N013", QStringLiteral("30000"));
  EXPECT_EQ(main.VN(kD, 13), "30000.00");
  EXPECT_EQ(main.VD(kD, 2), "0");
  for (const int other : {0, 1, 3, 7, 8}) EXPECT_EQ(main.VD(kD, other), "1") << other;
  EXPECT_EQ(main.VD(kD, 100), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A second factor typed on the intercantonal sheet halves Valais's quota; the sheet's save
// stores its new record, which the main return's calculation takes into its profit and capital
// shares and, saved, its own record: 59'000 in advance plus half of 236'000, half of 4'850'000,
// the column outside the canton the rest.
TEST_F(VsDemoReturn, SavingTheIntercantonalSheetGivesTheMainReturnItsNewShares) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& sheet = openPage("SAA SAA");
  typeOver(sheet, "N047", QStringLiteral("900000"));
  core::Speichern(false, QStringLiteral("SA"), QStringLiteral("SAA"), QStringLiteral("A"), false, true, false, false);
  EXPECT_EQ(canton_tests::recordItems(core::Ueb_Read(kA, QStringLiteral("SAA"))), (QStringList{"2425000", "177000", "2425000", "118000"}));
  forms::Formular& b = openPage("GHS GHB");
  const core::ValueArrays& main = core::valueStore().mainForm;
  typeOver(b, "N003", main.VN(1, 3));
  EXPECT_EQ((QStringList{main.VN(1, 26), main.VN(1, 28), main.VN(2, 12)}), (QStringList{"177000", "118000", "2425000"}));
  // Saved, the main return's record carries them to the tax computation.
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  EXPECT_EQ(canton_tests::recordItems(core::Ueb_Read(kA, QStringLiteral("GHS"))).mid(1, 4), (QStringList{"177000", "295000", "295000", "2425000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The whole intercantonal sheet for the developer to look at: Valais and the column outside the
// canton with their factors, quotas and shares.
TEST_F(VsDemoReturn, ScreenshotOfTheWholeIntercantonalSheet) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& sheet = openPage("SAA SAA");
  sheet.resize(1000, 1500);
  QApplication::processEvents();
  testing_support::saveScreenshot(sheet, QStringLiteral("vs-demo-saa-whole.png"));
}

}  // namespace
