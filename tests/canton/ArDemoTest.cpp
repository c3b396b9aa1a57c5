// The Appenzell Ausserrhoden demo companies on the demo folder: the company opens on its main
// return with the losses offset in both columns, its benefits sheets' names in the forms menu
// also after the return is opened again, the computation command shows the demo figures, the
// holding's window has its box ticked from the master data, and the main return's IBAN and
// company kind reach the client database with the master-data save while a mistyped IBAN never
// replaces the stored one.
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "clients/StammdatenSpeichern.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/RunOtherMenus.h"
#include "shell/ShellHelpers.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tests/canton/RecordItems.h"
#include "tools/demodata/DemoAppenzellReturn.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class ArDemo : public canton_tests::DemoReturnsFixture {
 protected:
  ArDemo() : DemoReturnsFixture("AR") {}
  void SetUp() override {
    DemoReturnsFixture::SetUp();
    installTaxComputation();
  }
  static QString menuText(const char* key) {
    const QAction* action = core::gProjekt().menuAction(shell::FindMenu(QLatin1String(key), true));
    return action ? action->text() : QStringLiteral("<no entry>");
  }
  // What the computation window shows when the command opens it.
  static QStringList window(bool* holding = nullptr) {
    QStringList shown;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
        shown << w->txt[0]->text();
        for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
        for (const std::size_t i : {0, 1, 2, 5, 6, 8, 10}) shown << w->VR[i]->text();
        if (holding) *holding = w->SSCheck1->isChecked();
        if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
          QDir().mkpath(folder);
          w->grab().save(folder + QStringLiteral("/ar-demo-company-window.png"));
        }
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    EXPECT_EQ(look.shown(), 1);
    return shown;
  }
};

TEST_F(ArDemo, TheCompanyOpensOnItsMainReturnAndItsMenuShowsTheShareholdersNames) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kSaentisblickReturn));
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  EXPECT_EQ(menuText("A00 AAA"), "Frehner Hans");
  EXPECT_EQ(menuText("A01 AAA"), "Zellweger Anna");
  EXPECT_EQ(menuText("A02 AAA"), "Blatt &3");
  openPage("GHS GHD");
  const core::ValueArrays& gh = core::valueStore().mainForm;
  // Losses of 70'000 in both columns, 30'000 of them offset: 40'000 still to carry forward.
  for (const int c : {0, 1}) {
    EXPECT_EQ(gh.VR(kD, 2 * c), "-70000") << c;
    EXPECT_EQ(gh.VN(kD, 9 * c + 8), "30000") << c;
    EXPECT_EQ(gh.VR(kD, 2 * c + 1), "-40000") << c;
  }
  EXPECT_EQ(gh.VA(kA, 25), "CH93 0076 2011 6238 5295 7");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The demo company: 299'000 of canton profit and 301'000 of federal profit (both columns less
// last years' 40'000), a taxable capital of 1'780'000, a full year.
TEST_F(ArDemo, TheCommandShowsTheDemoFigures) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kSaentisblickReturn));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  bool holding = true;
  EXPECT_EQ(window(&holding), (QStringList{"360", "299'000", "301'000", "1'780'000", "17'940.00", "25'585.00", "178.00", "569.60",
                                           "712.00", "19'221.60", "44'806.60"}));
  EXPECT_FALSE(holding);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(ArDemo, TheHoldingsBoxIsTickedFromItsMasterData) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kHundwilerReturn));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  EXPECT_EQ(core::valueStore().mainForm.VA(kD, 28), QStringLiteral("ü"));
  bool holding = false;
  const QStringList shown = window(&holding);
  EXPECT_TRUE(holding);
  ASSERT_EQ(shown.size(), 11);
  EXPECT_EQ(shown.at(9), "300.00") << "the holding's canton burden is the minimum";
}

TEST_F(ArDemo, TheIbanAndTheCompanyKindReachTheClientDatabase) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kSaentisblickReturn));
  openPage("GHS GHD");
  core::ValueArrays& gh = core::valueStore().mainForm;
  const auto saveAndReopen = [&] {
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
    clients::StammdatenSpeichern(QString());
    ASSERT_TRUE(clients::KundeInit(demodata::kSaentisblickReturn, true));
  };
  // A mistyped IBAN stays on the page and the stored one is kept.
  gh.VA(kA, 25) = QStringLiteral("CH93 0076 2011 6238 5295 8");
  gh.VA(kD, 28).clear();
  gh.VA(kD, 29) = QStringLiteral("ü");
  ASSERT_NO_FATAL_FAILURE(saveAndReopen());
  EXPECT_EQ(core::feldText(QStringLiteral("IBANNr")), "CH9300762011623852957");
  EXPECT_FALSE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  // A valid one replaces it; the reader shows the company kind again.
  openPage("GHS GHA");
  core::valueStore().mainForm.VA(kA, 25) = QStringLiteral("CH56 0483 5012 3456 7800 9");
  ASSERT_NO_FATAL_FAILURE(saveAndReopen());
  EXPECT_EQ(core::feldText(QStringLiteral("IBANNr")), "CH56 0483 5012 3456 7800 9");
  openPage("GHS GHD");
  EXPECT_EQ(core::valueStore().mainForm.VA(kD, 29), QStringLiteral("ü"));
  EXPECT_EQ(core::valueStore().mainForm.VA(kA, 25), "CH56 0483 5012 3456 7800 9");
}

}  // namespace
