// The Solothurn demo company's data sheet printed to PDF through the form-drawing dialog, wired
// as `scripts/run SO` wires it: its PDF417 symbols read back from the filed PDF at 300 dpi by a
// real barcode reader carry the symbol file byte for byte, and the file unpacks to the record
// text the program builds for the return.
#include "canton/so/SoBarcodeRecords.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/SkinnedButton.h"
#include "core/Projekt.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/GrDemoFixture.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray inflate(const QByteArray& stream) {
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(1u << 24, prefixed.data());
  return qUncompress(prefixed + stream);
}

// The macro PDF417 symbols read from one band of a page.
std::vector<ZXing::Result> symbolsIn(const QImage& band) {
  const ZXing::ImageView view(band.constBits(), band.width(), band.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(band.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setTryHarder(true);
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  return ZXing::ReadBarcodes(view, hints);
}

// The bands of a page between rows that are blank across the symbols' middle, as a scanner
// takes each symbol by itself: the symbols of a sheet stand one above the other with only their
// quiet zone between them, which a reader of the whole page takes for one taller symbol.
std::vector<QImage> bandsOf(const QImage& page) {
  std::vector<QImage> bands;
  int start = -1;
  for (int y = 0; y <= page.height(); ++y) {
    bool dark = false;
    if (y < page.height()) {
      const uchar* row = page.constScanLine(y);
      for (int x = page.width() * 35 / 100; x < page.width() * 60 / 100 && !dark; ++x) dark = row[x] < 128;
    }
    if (dark && start < 0) start = y;
    if (!dark && start >= 0) {
      // The band on a white field, with room above and below it as a quiet zone.
      constexpr int kMargin = 120;
      QImage band(page.width(), y - start + 2 * kMargin, QImage::Format_Grayscale8);
      band.fill(255);
      for (int row = start; row < y; ++row)
        std::copy_n(page.constScanLine(row), page.width(), band.scanLine(row - start + kMargin));
      bands.push_back(band);
      start = -1;
    }
  }
  return bands;
}

// The macro PDF417 symbols of the PDF's pages at 300 dpi: by their index in the series, and
// how many each page holds.
struct Series {
  std::map<int, QByteArray> symbols;
  std::vector<int> perPage;
};
Series seriesOf(const QString& pdf, const QString& prefix) {
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, prefix});
  Series series;
  const QFileInfo info(prefix);
  for (const QString& name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
    const QImage grey = QImage(info.path() + QLatin1Char('/') + name).convertToFormat(QImage::Format_Grayscale8);
    int found = 0;
    for (const QImage& band : bandsOf(grey)) {
      for (const ZXing::Result& result : symbolsIn(band)) {
        const auto& bytes = result.bytes();
        series.symbols[result.sequenceIndex()] =
            QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        ++found;
      }
    }
    series.perPage.push_back(found);
  }
  return series;
}

class SoBarcodeRoundTrip : public canton_tests::DemoPrintWiring<canton_tests::GrDemoFixture> {
 protected:
  void SetUp() override {
    DemoPrintWiring::SetUp();
    core::setCantonLayer(std::make_unique<canton::so::SoCantonLayer>());
    ASSERT_EQ(startBuild(canton::so::solothurnIdentity()), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAarefeldReturn, true));
  }
  void TearDown() override {
    forms::pageGlobals().gBarcodeData.clear();
    forms::pageGlobals().gBarcodeFile.clear();
    DemoPrintWiring::TearDown();
  }
  QTemporaryDir out_;
};

TEST_F(SoBarcodeRoundTrip, TheDataSheetsSymbolsCarryThePackedRecordsOfTheReturn) {
  QByteArray file;
  QByteArray data;
  QString text;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    // Only the data sheet is ticked.
    for (auto& row : dialog.model().table().Cells) {
      const bool dataSheet = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("BCA");
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] = dataSheet && j == 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    // The records as the return stands when the print starts (the print's stamps change the
    // master data's last change afterwards).
    text = canton::so::SoBarcodeText(canton::so::SoBarcodeSourceOfReturn());
    dialog.Command1(0).click();
    file = fileBytes(forms::pageGlobals().gBarcodeFile);
    data = forms::pageGlobals().gBarcodeData;
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kAarefeldReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), filed, folder + QStringLiteral("/so-data-sheet-bca")});
  }
  ASSERT_FALSE(file.isEmpty()) << "the print wrote the symbol file";
  const std::vector<QByteArray> segments = exchange::segments(file);
  ASSERT_GT(segments.size(), 1u);

  const Series read = seriesOf(filed, out_.path() + QStringLiteral("/bca"));
  ASSERT_EQ(read.symbols.size(), segments.size()) << "every symbol of the series is read";
  QByteArray joined;
  for (const auto& [index, bytes] : read.symbols) joined += bytes;
  EXPECT_EQ(joined, file) << "the symbols carry the symbol file, its CR LF too";
  // Two symbols to a sheet, the last sheet the rest.
  ASSERT_EQ(read.perPage.size(), (segments.size() + 1) / 2);
  for (std::size_t sheet = 0; sheet + 1 < read.perPage.size(); ++sheet) EXPECT_EQ(read.perPage[sheet], 2) << sheet;

  // "05", the kind letter, the text's length and the version, then the zlib stream.
  ASSERT_TRUE(file.endsWith("\r\n"));
  EXPECT_EQ(file.chopped(2), data);
  EXPECT_EQ(data.left(11), QByteArray("05J") + QByteArray::number(text.size()).rightJustified(7, '0') + QByteArray("1"));
  EXPECT_EQ(inflate(data.mid(11)), exchange::ansiBytes(text)) << "the records the program builds for the return";
}

}  // namespace
