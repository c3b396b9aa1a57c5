#pragma once

#include "tests/canton/DemoBuildFixture.h"

#include "core/Drucker.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintModeClicks.h"
#include "shell/CommandTargets.h"
#include "tests/printing/ModalScript.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <initializer_list>
#include <string_view>

namespace canton_tests {

// The build started on the demo folder with its demo company's return open, printing the open
// page with "Aktuelle Seite" to PDF as its start wires it: the barcode routines and the test
// button, the page print services and the PDF printer. The calibration dialog, which the
// program shows before each page, prints as it opens.
class PrintModeFixture : public DemoBuildFixture {
 protected:
  explicit PrintModeFixture(std::string_view kanton) : DemoBuildFixture(kanton) {}

  void SetUp() override {
    DemoBuildFixture::SetUp();
    exchange::installExchange();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
    forms::resetPrintRun();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    platform::setCurrentPrinter(platform::openPdfPrinter());
    core::gProjekt().ShowDRInit = 0;
    calibration_.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    if (shell::pageWindow()) shell::CloseMainForm(false);
    printing::resetDRInit();
    core::resetDrucker();
    shell::setBarcodeTargets(nullptr);
    forms::setBarcodeRoutines(nullptr);
    forms::setPrintServices(nullptr);
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    forms::pageGlobals().gBarcodeData.clear();
    forms::pageGlobals().gBarcodeFile.clear();
    DemoBuildFixture::TearDown();
  }

  // The page of the key opened from the forms menu, in the program's page window.
  static void showPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }

  // "Aktuelle Seite" into the named PDF of the test's folder, the messages it shows answered
  // as given; the PDF's path.
  QString printCurrentPage(const QString& name, std::initializer_list<int> answers = {1, 1, 1, 1}) {
    const QString pdf = out_.path() + QLatin1Char('/') + name;
    dialogs().saveAnswers = {pdf};
    dialogs().msgBoxAnswers = answers;
    printing::AktuelleSeite();
    dialogs().saveAnswers.clear();
    return pdf;
  }

  QTemporaryDir out_;

 private:
  printing_tests::ModalScript calibration_;
};

}  // namespace canton_tests
