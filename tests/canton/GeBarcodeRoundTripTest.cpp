// The demo company's barcode page printed to PDF, rasterised and read back by a real barcode
// reader: the symbols put together by their heads and unzipped give the return's document.
#include "tests/canton/BarcodeDocumentForms.h"
#include "tests/canton/DemoReturnFixture.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/canton/PdfPagePrint.h"

#include "canton/ge/GeBarcodeImport.h"
#include "canton/ge/GeBarcodeXml.h"
#include "clients/KundeInit.h"
#include "core/Environment.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Zip.h"
#include "exchange/Compression.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/Formular.h"
#include "forms/PageGlobals.h"

#include <libxml/parser.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>


#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The PDF417 symbols of every page of the PDF, rasterised at 300 dpi.
std::vector<QByteArray> symbols(const QString& pdf, const QString& prefix) {
  std::vector<QByteArray> found;
  for (const canton_tests::PageBarcodes& page : canton_tests::readPdfBarcodes(pdf, prefix, true))
    found.insert(found.end(), page.pdf417.begin(), page.pdf417.end());
  return found;
}

// The document the shipped maps give for the open return, with the layer's own store.
QByteArray shippedDocument() {
  return exchange::ansiBytes(canton::ge::barcode::BarcodeDocument(
      core::cantonLayer(), canton::ge::barcode::shippedMaps(),
      [](const QString& code, const QString& group, const QString& pages, bool noParent) {
        core::Speichern(false, code, group, pages, false, noParent, false, false);
      }));
}

class GeBarcodeRoundTrip : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    core::gProjekt().PDF417 = true;
    exchange::installExchange();
    canton_tests::wirePdfPagePrint();
  }
  void TearDown() override {
    canton_tests::unwirePdfPagePrint();
    DemoReturnFixture::TearDown();
  }

  void print(const char* key, const QString& pdf) {
    forms::Formular window;
    ASSERT_TRUE(canton_tests::loadPage(window, key));
    // The page prints without the calibration question.
    core::gProjekt().ShowDRInit = 1;
    canton_tests::drawIntoPdf(window, pdf);
    window.Unload();
  }

  // The demo company's barcode page printed to PDF, read by the barcode reader, its symbols put
  // together by their heads and unzipped: the path of the one document inside.
  QString printedDocument() {
    core::cantonLayer().WriteBarcodeXml(false);
    const QString pdf = out_.path() + QStringLiteral("/b1a.pdf");
    print("B1A B1A", pdf);
    std::vector<QByteArray> read = symbols(pdf, out_.path() + QStringLiteral("/b1a"));
    std::sort(read.begin(), read.end(), [](const QByteArray& a, const QByteArray& b) { return a.at(8) < b.at(8); });
    QByteArray archive;
    for (const QByteArray& symbol : read) archive += symbol.mid(10);
    const QStringList names = canton_tests::unzippedMembers(archive, out_.path());
    return names.size() == 1 ? out_.path() + QStringLiteral("/unzipped/") + names[0] : QString();
  }

  QTemporaryDir out_;
};

TEST_F(GeBarcodeRoundTrip, ThePrintedSymbolsCarryTheReturnsDocument) {
  // A first build stores the securities form and the collected schedules; the print builds
  // the document again.
  core::cantonLayer().WriteBarcodeXml(false);
  const QString pdf = out_.path() + QStringLiteral("/b1a.pdf");
  print("B1A B1A", pdf);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf, folder + QStringLiteral("/barcode-xml-b1a")});
  }
  const forms::PageGlobals& g = forms::pageGlobals();
  ASSERT_GT(g.gBarcodeSymbolCount, 1) << "the demo return fills more than one symbol";
  std::vector<QByteArray> read = symbols(pdf, out_.path() + QStringLiteral("/b1a"));
  ASSERT_EQ(read.size(), static_cast<std::size_t>(g.gBarcodeSymbolCount));
  std::sort(read.begin(), read.end(), [](const QByteArray& a, const QByteArray& b) { return a.at(8) < b.at(8); });
  QByteArray archive;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i], g.gBarcodeData.mid(static_cast<qsizetype>(i) * 800, 800)) << "symbol " << i + 1;
    EXPECT_EQ(static_cast<int>(read[i].at(9)), g.gBarcodeSymbolCount);
    archive += read[i].mid(10);
  }
  const QStringList names = canton_tests::unzippedMembers(archive, out_.path());
  const QString folder = out_.path() + QStringLiteral("/unzipped");
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names[0].endsWith(QStringLiteral(" fiskaro.xml")));
  EXPECT_FALSE(names[0].endsWith(QStringLiteral(".xml.xml")));
  QFile xml(folder + QLatin1Char('/') + names[0]);
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray document = xml.readAll();
  EXPECT_EQ(document, shippedDocument()) << "the printed document is the one every build gives";
  xmlDoc* doc = xmlReadMemory(document.constData(), static_cast<int>(document.size()), nullptr, nullptr, XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr);
  xmlFreeDoc(doc);
  EXPECT_TRUE(document.contains("<td>")) << "the securities rows and sheets are in the document";
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The document read from the printed symbols imported as a new client: the document of the new
// return carries the same records, form by form, apart from the forms the save computes again
// from the collected schedules. The demo folder ships this document in its barcode folder.
TEST_F(GeBarcodeRoundTrip, TheDocumentReadFromThePrintComesBackAsANewReturn) {
  const QString path = printedDocument();
  ASSERT_FALSE(path.isEmpty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray decoded = file.readAll();
  file.close();
  QFile shipped(dataFolder() + QStringLiteral("Barcode/") + QFileInfo(path).fileName());
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
  EXPECT_EQ(shipped.readAll(), decoded) << "the demo's barcode document is the one the print carries";

  const std::int32_t id = canton::ge::barcode::DeCodierungBC(path);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(clients::KundeInit(id, true));
  const auto before = canton_tests::barcodeFormBlocks(QString::fromLatin1(decoded));
  const auto after = canton_tests::barcodeFormBlocks(QString::fromLatin1(shippedDocument()));
  int same = 0;
  for (const auto& [formId, text] : before) {
    if (canton_tests::scheduleDependentForms().contains(formId)) continue;
    EXPECT_EQ(after.count(formId) ? after.at(formId) : QString(), text) << formId.toStdString();
    ++same;
  }
  EXPECT_GE(same, 4) << "the declaration, annex A and the forms beside the sheets";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The debts schedule's and the real-estate schedule's rows fill their forms' totals.
void expectPendingRows(const QByteArray& document) {
  for (const char* record : {R"(<dr f="120" c="AR007" m="0" v="10500"/>)", R"(<dr f="120" c="AR008" m="0" v="16000"/>)",
                             R"(<dr f="160" c="AR001" m="0" v="3338500"/>)", R"(<dr f="160" c="AR002" m="0" v="72000"/>)"})
    EXPECT_TRUE(document.contains(record)) << record;
}

TEST_F(GeBarcodeRoundTrip, AnUnchangedReturnGivesTheSameDocumentAtEveryBuild) {
  // The walk stores the securities form and the collected schedules; what it stores must not
  // change what the next walk reads.
  const QByteArray first = shippedDocument();
  const QByteArray second = shippedDocument();
  expectPendingRows(second);
  EXPECT_EQ(first, second);
  EXPECT_EQ(shippedDocument(), second);
}

// The pre-print check reads the same forms for their observations and stores none of them: the
// document built after it still carries the rows those forms had not taken over yet.
TEST_F(GeBarcodeRoundTrip, TheCheckBeforeAPrintLeavesTheRowsForTheDocument) {
  core::cantonLayer().CheckBarcodeData();
  expectPendingRows(shippedDocument());
}

}  // namespace
