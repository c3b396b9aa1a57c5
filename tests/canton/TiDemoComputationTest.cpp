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

// The demo's Modulo A: a profit of 180'000 in both columns, a capital of 1'180'000 and a net
// real estate of 800'000, an ordinary company for the whole year in Pontevecchio (75 %).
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
  EXPECT_EQ(shown, (QStringList{"Calcolo imposta", "Pontevecchio", "360", "180'000", "180'000", "1'180'000", "800'000",
                                "16'200.00", "15'300.00", "1'770.00", "17'970.00", "19'570.00", "14'277.50", "33'847.50",
                                "15'300.00", "49'147.50"}));
  EXPECT_TRUE(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << pages.toStdString();
  canton_testing::expectInOrder(
      printed, {QStringLiteral("Calcolo imposta 2014 Cantone TI"), QStringLiteral("Società di capitali e cooperative"),
                QStringLiteral("Sostanza immobiliare netta 800'000"), QStringLiteral("Imposta sull'utile 9.0% 16'200.00 8.5% 15'300.00"),
                QString::fromUtf8("Imposta sul capitale 1.5‰ 1'770.00"), QStringLiteral("Imposta comunale*, Pontevecchio 14'277.50"),
                QStringLiteral("Onere fiscale totale 49'147.50"),
                QString::fromUtf8("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa"),
                QStringLiteral("Calcolo provvisorio con riserva")});
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
