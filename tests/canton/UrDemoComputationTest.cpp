// The demo company's Uri tax computation as a user asks for it: the computation command on the
// open return opens the company window with the figures the demo save stored in the main
// return's hand-over record and the multipliers of the demo company's municipality.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ur/UrFirmenBerechnung.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoUriReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class UrDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  UrDemoComputation() : DemoBuildFixture("UR") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::ur::UrFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The demo's main return: a profit of 255'000 in both columns after last year's open loss of
// 20'000, a taxable equity of 1'320'000 (the closing equity with the year's profit); Reussfeld's
// sample multipliers 1.95 (profit) and 0.10 (capital).
TEST_F(UrDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kReussfeldReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  bool holding = true;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 3, 4, 6}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w->VR[i]->text();
      holding = w->SSCheck1->isChecked();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/ur-demo-company-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(holding);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Reussfeld", "360", "255'000", "255'000", "1'320'000", "0.000", "0.000",
                                "255'000", "10'710.00", "21'675.00", "0.00", "10'710.00", "10'710.00", "6'292.50", "17'002.50",
                                "38'677.50"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace

namespace {

// The equity dialog on the demo's page 3, through the real page window: its field's colour
// (its font, as the link states show) follows the switch OK stores, off and on again.
TEST_F(UrDemoComputation, TheEquityFieldsColourFollowsItsSwitch) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHC");
  const auto colourAfter = [&](const char* transfer) {
    page.FeldClicken(QStringLiteral("N045"));
    QApplication::processEvents();
    core::gTaxForm().SelVD = 45;
    canton::DLGGJVN045_2 dialog;
    dialog.chooseTransfer(QString::fromUtf8(transfer));
    dialog.cmdOKEnd_Click(1);
    QApplication::processEvents();
    return std::pair{core::valueStore().mainForm.VD(2, 45), field("N045").Fontcolor};
  };
  const auto [offSwitch, offColour] = colourAfter("Ausschalten");
  EXPECT_EQ(offSwitch, "0");
  const auto [onSwitch, onColour] = colourAfter("Einschalten");
  EXPECT_EQ(onSwitch, "1");
  EXPECT_NE(offColour, onColour) << "the field shows its link state";
  const auto [againSwitch, againColour] = colourAfter("Ausschalten");
  EXPECT_EQ(againSwitch, "0");
  EXPECT_EQ(againColour, offColour);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
