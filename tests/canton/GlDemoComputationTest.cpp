// The demo company's Glarus tax computation as a user asks for it: the computation command on
// the open return opens the company window with the figures the demo save stored in the main
// return's hand-over record and the sample multipliers of the demo company's municipality; and
// the equity dialog on the demo's page C, whose field shows its link state; and the print dialog's
// PDF of the demo return with the computation ticked, at the first try.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gl/GlFirmenBerechnung.h"
#include "canton/gl/GlHelperDialogs.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoGlarusReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GlDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  GlDemoComputation() : DemoBuildFixture("GL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::gl::GlFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The demo's main return: a profit of 180'000 in both columns after last year's open loss of
// 40'000, a taxable equity of 2'150'000 (page C with the year's closing equity); the sample
// multipliers of the canton (54) and of Näfels (52 of kind 4 and 0.60 of kind 8).
TEST_F(GlDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kLinthbodenReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  bool holding = true;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w->VR[i]->text();
      shown << w->Label1[9]->text() << w->Label1[10]->text();
      holding = w->SSCheck1->isChecked();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/gl-demo-company-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(holding);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Näfels", "360", "180'000", "180'000", "2'150'000", "0.000", "10.075", "14'400.00",
                                "13'758.53", "4'300.00", "18'700.00", "10'098.00", "9'836.20", "19'934.20", "33'692.73",
                                "Staatssteuer (54.0%)", "Gemeindesteuer, Näfels (52.6%)"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The equity dialog on the demo's page C, through the real page window: its field's colour
// (its font, as the link states show) follows the switch OK stores, off and on again.
TEST_F(GlDemoComputation, TheEquityFieldsColourFollowsItsSwitch) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHC");
  const auto colourAfter = [&](const char* transfer) {
    page.FeldClicken(QStringLiteral("N011"));
    QApplication::processEvents();
    core::gTaxForm().SelVD = 1;
    canton::gl::DLGGJVN011_2 dialog;
    dialog.chooseTransfer(QString::fromUtf8(transfer));
    dialog.cmdOKEnd_Click(1);
    QApplication::processEvents();
    return std::pair{core::valueStore().mainForm.VD(2, 1), field("N011").Fontcolor};
  };
  const auto [offSwitch, offColour] = colourAfter("Ausschalten");
  EXPECT_EQ(offSwitch, "0");
  const auto [onSwitch, onColour] = colourAfter("Einschalten");
  EXPECT_EQ(onSwitch, "1");
  EXPECT_NE(offColour, onColour) << "the field shows its link state";
  EXPECT_EQ(core::valueStore().mainForm.VN(2, 11), "2150000") << "switched on, the calculation fills it again";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace

namespace {

class GlDemoPrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  GlDemoPrint() : DemoPrintWiring("GL") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    canton::installBerechnungDrucken();
    canton::setFirmenBerechnung(std::make_unique<canton::gl::GlFirmenBerechnung>());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kLinthbodenReturn, true));
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }
  int reports = 0;
};

// The computation ticked in the schedule list prints after the forms, into the same document;
// no report or message stops the run.
TEST_F(GlDemoPrint, TheDemoReturnPrintsWithItsComputationAtTheFirstTry) {
  forms::printRun().gPdfRun = true;
  bool ticked = false;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    for (auto& row : dialog.model().schedules().rows()) {
      if (row.key != QLatin1String("STB")) continue;
      row.mark = true;
      ticked = true;
    }
    dialog.model().schedules().refresh();
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_TRUE(ticked) << "the schedule list offers the computation";
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kLinthbodenReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  const QStringList pages =
      canton_tests::output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  const auto computation = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
    return page.contains(QStringLiteral("Steuerberechnung  2014")) || page.contains(QStringLiteral("Steuerberechnung 2014"));
  });
  ASSERT_NE(computation, pages.end()) << pages.join(QStringLiteral("\n----\n")).toStdString();
  EXPECT_TRUE(computation->contains(QStringLiteral("Gemeindesteuer, Näfels (52.6%)")));
  EXPECT_TRUE(computation->contains(QStringLiteral("33'692.73")));
  EXPECT_TRUE(computation->contains(QStringLiteral("Provisorische Rechnung unter Vorbehalt")));
  EXPECT_FALSE(std::any_of(pages.begin(), pages.end(), [](const QString& page) { return page.contains(QStringLiteral("Barcode")); }))
      << "no barcode sheet";
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/gl-demo-print-with-computation.pdf"));
    QFile::copy(filed, folder + QStringLiteral("/gl-demo-print-with-computation.pdf"));
  }
}

}  // namespace
