// The Lucerne main form printed from the print-mode menu as the build wires it: the Code 128
// form number of page B read back from the PDF by a real barcode reader; the association
// without a person identifier stopped by the check.
#include "tests/canton/PrintModeFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "core/Texts.h"
#include "exchange/BarcodeChecks.h"
#include "printing/BerichtForm.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Does nothing unless FISKARO_SCREENSHOTS names a folder. The exit code of pdftoppm is ignored, so
// a missing tool doesn't fail the test.
void screenshot(const QString& pdf, const char* name) {
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QLatin1Char('/') + QLatin1String(name)});
  }
}

class LuBarcodePrint : public canton_tests::PrintModeFixture {
 protected:
  LuBarcodePrint() : PrintModeFixture("LU") {}
};

TEST_F(LuBarcodePrint, PageBOfTheMainFormCarriesItsFormNumber) {
  showPage("GHS GHB");
  const QString pdf = printCurrentPage(QStringLiteral("ghb.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  screenshot(pdf, "lu-main-form-ghb");
  const std::vector<canton_tests::PageBarcodes> pages = canton_tests::readPdfBarcodes(pdf, out_.path() + QStringLiteral("/ghb"), false);
  ASSERT_EQ(pages.size(), 1u);
  // The expected number comes from the layer itself, asked for form GH, page B. The test thus
  // proves that the printed barcode agrees with the layer, not which digits it has.
  core::gTaxForm().Name = QStringLiteral("GH");
  core::gTaxForm().page = QStringLiteral("B");
  const QString number = core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString());
  // The length is checked first so that an empty or short number can't pass as the expected value.
  ASSERT_EQ(number.size(), 13);
  // Comparing whole lists also fails when the page carries a second linear barcode.
  EXPECT_EQ(pages[0].linear, QStringList{number});
}

TEST_F(LuBarcodePrint, TheAssociationWithoutPersonIdentifierIsStopped) {
  ASSERT_TRUE(clients::KundeInit(build().associationReturn, true));
  showPage("BCA BCA");
  QStringList seen;
  // The watcher must exist before printing starts, because the report window appears during
  // printCurrentPage. It copies the texts while the window is open and then closes it with
  // `reject`.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    seen = window.VSPrinter1().pageTexts(0);
    window.reject();
  });
  const QString pdf = printCurrentPage(QStringLiteral("association.pdf"));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing printed";
  const QStringList expected{core::GetSprachText(QStringLiteral("Barcodeunvollständig")),
                             QStringLiteral(" - ") + core::GetSprachText(QStringLiteral("UngültigePersonenid"))};
  // Only the first two texts are compared, the heading and its reason; the full list is shown on
  // failure.
  EXPECT_EQ(seen.mid(0, 2), expected) << seen.join(QLatin1Char('|')).toStdString();
}

}  // namespace
