// The Lucerne main form printed from the print-mode menu as the build wires it: the Code 128
// form number of page B read back from the PDF by a real barcode reader; the association
// without a person identifier stopped by the check.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "core/Drucker.h"
#include "core/Texts.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintModeClicks.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/printing/ModalScript.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

void screenshot(const QString& pdf, const char* name) {
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QLatin1Char('/') + QLatin1String(name)});
  }
}

class LuBarcodePrint : public canton_tests::DemoBuildFixture {
 protected:
  LuBarcodePrint() : DemoBuildFixture("LU") {}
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
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  QString print(const char* name) {
    const QString pdf = out_.path() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".pdf");
    dialogs().saveAnswers = {pdf};
    dialogs().msgBoxAnswers = {1, 1, 1, 1};
    printing::AktuelleSeite();
    return pdf;
  }
  QTemporaryDir out_;
  printing_tests::ModalScript calibration_;
};

TEST_F(LuBarcodePrint, PageBOfTheMainFormCarriesItsFormNumber) {
  openPage("GHS GHB");
  const QString pdf = print("ghb");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  screenshot(pdf, "lu-main-form-ghb");
  const std::vector<canton_tests::PageBarcodes> pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/ghb"), false);
  ASSERT_EQ(pages.size(), 1u);
  core::gTaxForm().Name = QStringLiteral("GH");
  core::gTaxForm().page = QStringLiteral("B");
  const QString number = core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString());
  ASSERT_EQ(number.size(), 13);
  EXPECT_EQ(pages[0].linear, QStringList{number});
}

TEST_F(LuBarcodePrint, TheAssociationWithoutPersonIdentifierIsStopped) {
  ASSERT_TRUE(clients::KundeInit(build().associationReturn, true));
  openPage("BCA BCA");
  QStringList seen;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    seen = window.VSPrinter1().pageTexts(0);
    window.reject();
  });
  const QString pdf = print("association");
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing printed";
  const QStringList expected{core::GetSprachText(QStringLiteral("Barcodeunvollständig")),
                             QStringLiteral(" - ") + core::GetSprachText(QStringLiteral("UngültigePersonenid"))};
  EXPECT_EQ(seen.mid(0, 2), expected) << seen.join(QLatin1Char('|')).toStdString();
}

}  // namespace
