// The demo company's Ticino tax computation as a user asks for it: the company window's
// print-out of the computation goes to a one-page PDF.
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

// The fixture installs the process-wide tool targets, Ticino computation and printer that the
// window needs, and the test drives the window through the menu. The checks run in two stages: a
// callback prints while the dialog is up and fills local variables, and the expectations read them
// once the menu call has returned.
class TiDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  TiDemoComputation() : DemoBuildFixture("TI") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::ti::TiFirmenBerechnung>());
  }
  // gtest also calls this after a failed ASSERT has left the test early, so the globals are reset
  // on that path too. The base fixture goes last, mirroring SetUp.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

// The company window prints the computation of the demo's Modulo A on one page, in Italian.
TEST_F(TiDemoComputation, TheWindowPrintsTheComputationOnOnePage) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kCastagnetoReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList printed;
  QString pages;
  const QString pdf = dir() + QStringLiteral("ti-demo-computation.pdf");
  platform::setCurrentPrinter(platform::openPdfPrinter());
  // This has to exist before the menu command below, because the dialog appears during that call.
  // It captures the locals by reference; if another kind of dialog shows up, they stay empty and
  // the expectations fail.
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
      platform::setPendingPdfFile(pdf);
      w->Drucken(true);
      QProcess info;
      info.start(QStringLiteral("pdfinfo"), {pdf});
      // -1 waits without a timeout. If pdfinfo cannot be started, the output is empty and the page
      // check fails.
      info.waitForFinished(-1);
      pages = QString::fromUtf8(info.readAllStandardOutput());
      // The window prints a second time here, since the first print only served the page count.
      printed = canton_testing::printout(pdf, [&] { w->Drucken(true); }).lines;
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  // The newline after the 1 matters: without it a count of 10 would match as well.
  EXPECT_TRUE(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << pages.toStdString();
  canton_testing::expectInOrder(
      printed, {QStringLiteral("Calcolo imposta 2014 Cantone TI"), QStringLiteral("Società di capitali e cooperative"),
                QStringLiteral("Riduzione per partecipazioni, imposta 24.678% 24.678%"), QStringLiteral("Sostanza immobiliare netta 800'000"),
                QStringLiteral("Imposta sull'utile 9.0% 9'477.01 8.5% 14'917.52"),
                QString::fromUtf8("Imposta sul capitale 1.5‰ 1'009.50"), QStringLiteral("Imposta comunale*, Pontevecchio 8'664.90"),
                QStringLiteral("Onere fiscale totale 35'668.92"),
                QString::fromUtf8("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa"),
                QStringLiteral("Calcolo provvisorio con riserva")});
  // front() is evaluated only when the expectation fails, so it is never called on an empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
