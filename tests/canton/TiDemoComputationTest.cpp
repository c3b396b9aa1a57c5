// The demo company's Ticino tax computation as a user asks for it: the computation command on
// the open return opens the company window with the figures the demo save stored in the main
// return's hand-over record, and its print-out goes to a one-page PDF.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ti/TiFirmenBerechnung.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoTicinoReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class TiDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  TiDemoComputation() : DemoBuildFixture("TI") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::ti::TiFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The demo's Modulo A: a profit of 233'000, of which 139'800 (60 %) stays in Ticino by
// Allegato 8, the federal column keeping all of it; the reduction of 24.678 % by Allegato 6; a
// capital of 1'234'000 less the 560'915 Allegato 8 gives the other cantons; a net real estate of
// 800'000; an ordinary company for the whole year in Pontevecchio (75 %). 9 % of 139'800 less
// 24.678 % is 9'477.01, 8.5 % of 233'000 less the same 14'917.52, 1.5 per mille of 673'000 is
// 1'009.50; the canton's 100 % of the simple tax of 10'486.51 with 2 per mille of the real
// estate, the municipality's 75 % with 1 per mille, each to 5 centimes.
TEST_F(TiDemoComputation, TheCommandOpensTheWindowWithTheDemoRecordAndPrintsOnePage) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kCastagnetoReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  QStringList printed;
  QString pages;
  const QString pdf = dir() + QStringLiteral("ti-demo-computation.pdf");
  platform::setCurrentPrinter(platform::openPdfPrinter());
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2, 6}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) shown << w->VR[i]->text();
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/ti-demo-company-window.png"));
      }
      platform::setPendingPdfFile(pdf);
      w->Drucken(true);
      QProcess info;
      info.start(QStringLiteral("pdfinfo"), {pdf});
      info.waitForFinished(-1);
      pages = QString::fromUtf8(info.readAllStandardOutput());
      printed = canton_testing::printout(pdf, [&] { w->Drucken(true); }).lines;
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"Calcolo imposta", "Pontevecchio", "360", "139'800", "233'000", "673'085", "800'000",
                                "9'477.01", "14'917.52", "1'009.50", "10'486.51", "12'086.50", "8'664.90", "20'751.40",
                                "14'917.52", "35'668.92"}));
  EXPECT_TRUE(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << pages.toStdString();
  canton_testing::expectInOrder(
      printed, {QStringLiteral("Calcolo imposta 2014 Cantone TI"), QStringLiteral("Società di capitali e cooperative"),
                QStringLiteral("Riduzione per partecipazioni, imposta 24.678% 24.678%"), QStringLiteral("Sostanza immobiliare netta 800'000"),
                QStringLiteral("Imposta sull'utile 9.0% 9'477.01 8.5% 14'917.52"),
                QString::fromUtf8("Imposta sul capitale 1.5‰ 1'009.50"), QStringLiteral("Imposta comunale*, Pontevecchio 8'664.90"),
                QStringLiteral("Onere fiscale totale 35'668.92"),
                QString::fromUtf8("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa"),
                QStringLiteral("Calcolo provvisorio con riserva")});
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
