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
#include "tests/canton/PdfBarcodes.h"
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

using canton_tests::fileBytes;
using canton_tests::inflateZlib;
using canton_tests::readPdf417Series;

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
  QStringList unreadablePages;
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
    text = canton::so::SoBarcodeText(canton::so::SoBarcodeSourceOfReturn(unreadablePages));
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

  const canton_tests::Pdf417Series read = readPdf417Series(filed, out_.path() + QStringLiteral("/bca"));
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
  EXPECT_EQ(inflateZlib(data.mid(11)), exchange::ansiBytes(text)) << "the records the program builds for the return";
}

}  // namespace
