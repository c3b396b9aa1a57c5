// The Schwyz demo return printed to PDF through the form-drawing dialog as the build wires it:
// every printed page rasterised and read by a real barcode reader carries the Code 128 form
// number the layer makes for that page in that run, and a page the layer leaves without a
// number shows no symbol.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/canton/PrintModeFixture.h"

#include "canton/sz/SzFormNumbers.h"
#include "core/CantonLayer.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "printing/PageStates.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

class SzBarcodePrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  SzBarcodePrint() : DemoPrintWiring("SZ") {}

  // The demo return through the dialog into its filed PDF, the PDF boxes cleared: the pages the
  // run printed, in order, as "GHS GHA".
  QStringList printToPdf() {
    QStringList printed;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      dialog.Command1(0).click();
      const QString done = core::GetSprachText(QStringLiteral("Gedruckt"));
      for (const auto& row : dialog.model().table().Cells) {
        const QString key = printing::CellText(row[printing::kFormKey]).left(6);
        const QString letters = printing::CellText(row[printing::kPageLetters]);
        for (int j = 0; j < 4 && j < letters.size(); ++j)
          if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) && letters.at(j) != QLatin1Char('-') &&
              printing::CellText(row[printing::kStateText]) == done)
            printed << key + letters.at(j);
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    forms::printRun().gPdfRun = false;
    EXPECT_EQ(look.shown(), 1);
    return printed;
  }

  QTemporaryDir out_;
};

TEST_F(SzBarcodePrint, EveryPrintedPageCarriesItsFormNumber) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const QStringList printed = printToPdf();
  const QString pdf = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(build().demoReturn);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_EQ(output(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).contains(QStringLiteral("No syntax or stream encoding errors")),
            true);
  for (const char* key : {"GHS GHA", "GHS GHD", "AAA AAB", "WJ0 WJA", "WJ1 WJB"})
    EXPECT_TRUE(printed.contains(QLatin1String(key))) << key << " in " << printed.join(QLatin1Char(',')).toStdString();
  const std::vector<canton_tests::PageBarcodes> pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/sz"), false);
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(printed.size()));
  core::TaxForm& form = core::gTaxForm();
  for (qsizetype i = 0; i < printed.size(); ++i) {
    const QString& key = printed.at(i);
    SCOPED_TRACE(key.toStdString());
    form.Name = key.mid(4, 2);
    form.page = key.mid(6, 1);
    // The page drawing asks for the first placeholder with page number 1.
    const QString number = core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString());
    ASSERT_EQ(number.size(), 16);
    EXPECT_EQ(pages[static_cast<std::size_t>(i)].linear, QStringList{number});
  }
  EXPECT_EQ(pages.front().linear, QStringList{"0196141701711000"});
}

class SzPagePrint : public canton_tests::PrintModeFixture {
 protected:
  SzPagePrint() : PrintModeFixture("SZ") {}
};

// The checklist has no form number: its printed page shows no symbol.
TEST_F(SzPagePrint, APageWithoutANumberShowsNoSymbol) {
  EXPECT_FALSE(canton::sz::SzNumberedPage(QStringLiteral("CGA")));
  showPage("CGA CGA");
  const QString pdf = printCurrentPage(QStringLiteral("cga.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const std::vector<canton_tests::PageBarcodes> pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/cga"), false);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].linear.isEmpty());
}

}  // namespace
