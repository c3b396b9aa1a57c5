// The Zurich main return printed from the print-mode menu as the build wires it: the Code 128
// page code of page A read back from the PDF at 300 dpi by a real barcode reader.
#include "tests/canton/PrintModeFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "core/CantonLayer.h"
#include "core/TaxForms.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class ZhBarcodePrint : public canton_tests::PrintModeFixture {
 protected:
  ZhBarcodePrint() : PrintModeFixture("ZH") {}
};

TEST_F(ZhBarcodePrint, PageAOfTheMainReturnCarriesItsPageCode) {
  showPage("GHS GHA");
  const QString pdf = printCurrentPage(QStringLiteral("gha.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QStringLiteral("/zh-main-return-gha")});
  }
  const std::vector<canton_tests::PageBarcodes> pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/gha"), false);
  ASSERT_EQ(pages.size(), 1u);
  core::gTaxForm().Name = QStringLiteral("GH");
  core::gTaxForm().page = QStringLiteral("A");
  const QString content = core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString());
  EXPECT_EQ(content, "5006142601711");
  EXPECT_EQ(pages[0].linear, QStringList{content});
}

}  // namespace
