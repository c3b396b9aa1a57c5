// The Lucerne data sheet and main form printed from the print-mode menu as the build wires
// them: the PDF417 symbols of the data sheet and the Code 128 form number of page B read back
// from the PDF by a real barcode reader; the association without a person identifier stopped
// by the check.
#include "tests/canton/GrDemoFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "canton/lu/LuBarcodeRecords.h"
#include "canton/lu/LuBarcodeXml.h"
#include "canton/lu/LuCantonLayer.h"
#include "core/Drucker.h"
#include "core/Texts.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/Compression.h"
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
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucerneReturn.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using canton_tests::fileBytes;
using canton_tests::inflateZlib;
using canton_tests::readPdf417Series;

void screenshot(const QString& pdf, const char* name) {
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QLatin1Char('/') + QLatin1String(name)});
  }
}

class LuBarcodePrint : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
    exchange::installExchange();
    ASSERT_EQ(startBuild(canton::lu::luzernIdentity()), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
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
    GrDemoFixture::TearDown();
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

TEST_F(LuBarcodePrint, TheDataSheetCarriesThePackedRecordsInItsSymbols) {
  openPage("BCA BCA");
  const QString pdf = print("bca");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  screenshot(pdf, "lu-data-sheet-bca");
  const forms::PageGlobals& g = forms::pageGlobals();
  ASSERT_FALSE(g.gBarcodeFile.isEmpty());
  const QByteArray file = fileBytes(g.gBarcodeFile);
  const std::vector<QByteArray> segments = exchange::segments(file);
  ASSERT_FALSE(segments.empty());

  const std::map<int, QByteArray> read = readPdf417Series(pdf, out_.path() + QStringLiteral("/bca")).symbols;
  ASSERT_EQ(read.size(), segments.size()) << "every symbol of the series is read";
  QByteArray joined;
  for (const auto& [index, symbol] : read) joined += symbol;
  EXPECT_EQ(joined, file) << "the symbols carry the symbol file";

  ASSERT_TRUE(file.endsWith("\r\n"));
  const QByteArray packed = file.chopped(2);
  QStringList unreadable;
  QStringList unreadablePages;
  const QByteArray records = exchange::ansiBytes(canton::lu::LuBarcodeText(canton::lu::LuBarcodeSourceOfReturn(unreadable, unreadablePages)));
  EXPECT_EQ(packed.left(11), QStringLiteral("05J%1").arg(records.size(), 7, 10, QLatin1Char('0')).toLatin1() + '2');
  EXPECT_EQ(inflateZlib(packed.mid(11)), records) << "after the prefix the records the program builds";
}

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
  ASSERT_TRUE(clients::KundeInit(demodata::kLuAssociationReturn, true));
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
