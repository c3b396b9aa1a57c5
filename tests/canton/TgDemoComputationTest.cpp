// The Thurgau demo companies' tax computation as a user asks for it: a profit typed on page B
// of the main return reaches the company window once saved, and the participation deduction
// reaches the profit tax rounded once.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/tg/TgFirmenBerechnung.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoThurgauReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TgDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  TgDemoComputation() : DemoBuildFixture("TG") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::tg::TgFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  // The window the command opens: its municipality, days, inputs and results.
  QStringList computation() {
    QStringList shown;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
        shown << w->Cmbo->currentText() << w->txt[0]->text().trimmed();
        for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
        for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w->VR[i]->text();
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    EXPECT_EQ(look.shown(), 1);
    return shown;
  }
};

// A higher profit typed on page B changes the taxable profit at once and, saved, the window's.
TEST_F(TgDemoComputation, AProfitTypedOnPageBReachesTheWindowOnceSaved) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHB");
  EXPECT_EQ(field("R004").Text, "445'000.00");
  typeOver(page, "N002", QStringLiteral("135000"));
  EXPECT_EQ(core::valueStore().mainForm.VR(1, 4), "545000");
  EXPECT_EQ(field("R004").Text, "545'000.00");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-ghb.png"));
  openPage("GHS GHD");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-ghd.png"));
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  const QStringList shown = computation();
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[2], "545'000");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The participation sheet's deduction, one rounding of 61'234 of a profit base of 400'001, reaches
// the main return as 15.308 and the window's canton profit tax: 445'000 less 15.308 % at 4 % is
// 15'075.18 (15.309 would give 15'075.00).
TEST_F(TgDemoComputation, TheParticipationDeductionReachesTheProfitTaxRoundedOnce) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("ABA ABC");
  core::ValueArrays& sheet = core::valueStore().pages;
  constexpr int kC = 2;
  for (const int link : {0, 1, 2}) sheet.VD(kC, link) = QStringLiteral("0");
  sheet.VN(kC, 0) = QStringLiteral("61234");
  sheet.VN(kC, 18).clear();
  sheet.VN(kC, 27).clear();
  sheet.VN(kC, 45) = QStringLiteral("400001");
  core::Speichern(true, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("ABCD"), false, true, false, false);
  EXPECT_EQ(sheet.VR(kC, 20), "15.308");
  openPage("GHS GHB");
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 22), "15.308");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  const QStringList shown = computation();
  ASSERT_GE(shown.size(), 8);
  EXPECT_EQ(shown[5], "15.308");
  EXPECT_EQ(shown[7], "15'075.18");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The demo's computed pages, pictured for the developer.
TEST_F(TgDemoComputation, ScreenshotsOfTheComputedPages) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  for (const auto& [key, file] : {std::pair{"ABA ABC", "tg-demo-abc.png"}, std::pair{"BVA BVA", "tg-demo-bva.png"}}) {
    openPage(key);
    testing_support::saveScreenshot(*window_, QLatin1String(file));
  }
  ASSERT_TRUE(clients::KundeInit(demodata::kSeerheinReturn, true));
  openPage("GAS GAC");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-gac.png"));
}

}  // namespace
