// The demo company's pages printed to PDF with their page codes and barcode symbols, rasterised
// at 300 dpi and read back by a real barcode reader.
#include "tests/canton/GenevaStartFixture.h"
#include "tests/canton/PdfPagePrint.h"

#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/InstallExchange.h"
#include "exchange/PrintedSheetPages.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/MmfSource.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "platform/PdfPrinter.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/printing/ModalScript.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The Geneva content writer of the tests: three records of 800 bytes as the Geneva writer frames
// them (2000, the record length, number and count, 790 data bytes).
class ThreeRecords final : public canton::ge::GeCantonLayer {
 public:
  // Holds what the last WriteBarcodeXml call produced, 2400 bytes for the three records; the sheet
  // test compares the decoded symbols with it through writer_.
  QByteArray data;
  // The generator starts from the same seed at each call and data is emptied first, so repeated
  // calls give identical bytes and never append a fourth record.
  QString WriteBarcodeXml(bool) override {
    QRandomGenerator generator(48);
    data.clear();
    for (int n = 1; n <= 3; ++n) {
      // The literal keeps its embedded zero bytes because QByteArrayLiteral takes the length from
      // the array, not from the first null. Both numbers are big-endian: 07 d0 is 2000, 03 20 is
      // 800. These 8 bytes, the number at index 8, the count at index 9 and 790 data bytes add up
      // to 800.
      data += QByteArrayLiteral("\x00\x00\x07\xd0\x00\x00\x03\x20");
      data += static_cast<char>(n);
      data += static_cast<char>(3);
      for (int i = 0; i < 790; ++i) data += static_cast<char>(generator.bounded(256));
    }
    forms::pageGlobals().gBarcodeData = data;
    forms::pageGlobals().gBarcodeSymbolCount = 3;
    return exchange::fnCreatePDF(0);
  }
};

class GeBarcodeSheetPrint : public canton_tests::GenevaStartFixture {
 protected:
  // The raw pointer is taken before ownership passes to the caller, so writer_ is usable only as
  // long as the fixture's layer lives.
  std::unique_ptr<core::CantonLayer> newLayer() override {
    auto layer = std::make_unique<ThreeRecords>();
    writer_ = layer.get();
    return layer;
  }
  void SetUp() override {
    GenevaStartFixture::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the setup would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    core::gProjekt().PDF417 = true;  // as the Geneva build's identity has it
    exchange::installExchange();
    canton_tests::wirePdfPagePrint();
    // The program asks before each page: the calibration dialog prints as it opens.
    calibration.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  // Undone in the reverse order of SetUp: the page print is unwired while the base fixture is
  // still up.
  void TearDown() override {
    canton_tests::unwirePdfPagePrint();
    GenevaStartFixture::TearDown();
  }

  printing_tests::ModalScript calibration;
  // Opens the page of the key and prints it into the PDF file; with a screenshot name, the page
  // at 100 % is kept in the screenshot folder.
  void print(const char* key, const QString& pdf, const char* screenshot = nullptr) {
    forms::Formular window;
    // A failed ASSERT here leaves only print, not the calling test, which then goes on without a
    // PDF from this call.
    ASSERT_TRUE(canton_tests::loadPage(window, key));
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (screenshot && !folder.isEmpty()) {
      QDir().mkpath(folder);
      window.CheckForDraw();
      QApplication::processEvents();
      window.grab().save(folder + QLatin1Char('/') + QLatin1String(screenshot));
    }
    canton_tests::drawIntoPdf(window, pdf);
    window.Unload();
  }

  // Not owned; set by newLayer.
  ThreeRecords* writer_ = nullptr;
  QTemporaryDir out_;
};

TEST_F(GeBarcodeSheetPrint, TheMainPageCarriesItsCode39) {
  const QString pdf = out_.path() + QStringLiteral("/gha.pdf");
  print("GHS GHA", pdf, "GHA-page-code_100.png");
  const auto pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/gha"), false);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].linear, QStringList{"GAPM14-1"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GeBarcodeSheetPrint, ARegisterNumberMarkOfElevenDigitsDecodes) {
  // A page of our own with the mark: its description in a folder of its own.
  const QByteArray source =
      "10|10|10|200|287|1|1|0|16777215|1|0\n"
      "00|15|13|195|21|0|Arial|12|2|1|Marque du num\xc3\xa9ro de registre|700|0|0|0|0||0|0|0\n"
      "36|20|30|38|48|0|NDC.WMF\n";
  const forms::mmf::ParsedSource parsed = forms::mmf::parseSource(source);
  ASSERT_FALSE(parsed.error);
  const QString folder = out_.path() + QStringLiteral("/mmf/");
  QDir().mkpath(folder);
  QFile page(folder + QStringLiteral("GE15GHA.MMF"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  // The description must be on disk and the file closed before print loads the page from the
  // folder set below.
  page.write(forms::mmf::writeRecords(parsed.records));
  page.close();
  core::gProjekt().setMMFPfad(folder);
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = core::Variant(QStringLiteral("123.456.789.01"));
  const QString pdf = out_.path() + QStringLiteral("/ndc.pdf");
  print("GHS GHA", pdf);
  // The reader looks for an Aztec symbol from the middle of the picture: the mark's surroundings.
  const QString prefix = out_.path() + QStringLiteral("/ndc");
  // At 300 dpi the crop of 400 by 400 pixels from 140, 260 covers about 12 to 46 mm across and 22
  // to 56 mm down. If the mark moves on the page, these offsets have to move with it.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-x"),
                                                 QStringLiteral("140"), QStringLiteral("-y"), QStringLiteral("260"), QStringLiteral("-W"),
                                                 QStringLiteral("400"), QStringLiteral("-H"), QStringLiteral("400"), pdf, prefix});
  // The picture already lies under prefix from the call above, so the last argument is false here,
  // unlike in the other tests, which leave it at its default.
  const auto pages = canton_tests::readPdfBarcodes(pdf, prefix, false, false);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].aztec, QStringList{"12345678901"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GeBarcodeSheetPrint, TheBarcodeSheetPrintsThreeRecordsOnTwoSheetsWithTheirPageCodes) {
  const QString pdf = out_.path() + QStringLiteral("/b1a.pdf");
  print("B1A B1A", pdf);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf, folder + QStringLiteral("/print-b1a")});
  }
  const auto pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/b1a"), false);
  ASSERT_EQ(pages.size(), 2u);
  // Read only after print: the test never calls WriteBarcodeXml itself, the printing of the page
  // does, and that call fills data.
  const QByteArray& data = writer_->data;
  EXPECT_EQ(pages[0].pdf417.size(), 2u);
  EXPECT_EQ(pages[1].pdf417.size(), 1u);
  std::vector<QByteArray> read = pages[0].pdf417;
  read.insert(read.end(), pages[1].pdf417.begin(), pages[1].pdf417.end());
  // The order in which the reader finds symbols on a sheet is not relied on. Index 8 holds the
  // record number, 1 to 3, so sorting by it restores the order of writing.
  std::sort(read.begin(), read.end(), [](const QByteArray& a, const QByteArray& b) { return a.at(8) < b.at(8); });
  EXPECT_EQ(read, (std::vector<QByteArray>{data.mid(0, 800), data.mid(800, 800), data.mid(1600, 800)}));
  // The page code's last digit follows the sheet: Z1 on the first, Z2 on the second.
  EXPECT_EQ(pages[0].linear, QStringList{"GAPM14Z1"});
  EXPECT_EQ(pages[1].linear, QStringList{"GAPM14Z2"});
  EXPECT_EQ(forms::pageGlobals().gBarcodePage, 0);
  EXPECT_FALSE(forms::pageGlobals().gBarcodeFile.isEmpty()) << "the writer's result is kept";
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GeBarcodeSheetPrint, AContinuationFormOfAnotherPageIsDrawnInAWindowOfItsOwn) {
  // The form must be current before the window loads; it is also the one draw has to bring back
  // below.
  core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("B1A B1A"));
  forms::Formular window;
  window.resize(1000, 760);
  ASSERT_TRUE(window.Load());
  // Counted before the other form is opened, so that a picture it added to this window would show
  // as a difference.
  const int pictures = window.content().imgBilder.count();
  auto drucker = std::make_unique<printing::Drucker>();
  drucker->WhereToPrint = 2;
  drucker->setScaleMode(6);
  drucker->setOrientation(1);
  core::setDrucker(std::move(drucker));
  const QString pdf = out_.path() + QStringLiteral("/bca.pdf");
  // The target file is named before anything is drawn, so that the output goes to this path.
  platform::setPendingPdfFile(pdf);

  exchange::PrintedSheetPages pages;
  // Opening switches both the current form and the current page window to the continuation form;
  // draw switches both back.
  pages.open(QStringLiteral("BCA BCA"));
  EXPECT_EQ(core::gTaxForm().key, "BCA BCA");
  EXPECT_NE(forms::pageWindowState().gPageWindow, &window);
  pages.draw();
  EXPECT_EQ(core::gTaxForm().key, "B1A B1A") << "the page being printed is current again";
  EXPECT_EQ(forms::pageWindowState().gPageWindow, &window);
  EXPECT_EQ(window.content().imgBilder.count(), pictures);
  // The document is ended before the file is looked for, since a PDF still being written need not
  // be on disk.
  platform::currentPrinter().EndDoc();
  EXPECT_TRUE(QFileInfo::exists(pdf));
  // Only EXPECT checks follow setDrucker, so this reset is reached even when one of them fails and
  // the printer does not leak into the next test.
  core::resetDrucker();
  window.Unload();
}

}  // namespace
