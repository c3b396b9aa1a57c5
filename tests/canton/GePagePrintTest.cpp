#include "GenevaFixture.h"

#include "core/Drucker.h"
#include "core/Felder.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
};

QString run(const QString& program, const QStringList& arguments, int* code = nullptr) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  if (code) *code = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The Geneva pages printed through the PDF printer, as a print run does it.
class GePagePrint : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    buildCatalogue(canton_testing::Kind::Kapital);
    core::setCantonLayer(std::make_unique<WithoutDatabase>());
    core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
    forms::resetPrintRun();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    core::resetDrucker();
    forms::setPrintServices(nullptr);
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    GenevaFixture::TearDown();
  }

  // Prints the page of the key into the file; the text of one of its fields is given.
  void printPage(const char* key, std::int16_t orientation, const QString& file, const QString& value) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    forms::Formular window;
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.Load());
    forms::PageContent& content = window.content();
    ASSERT_GT(content.colVA.count(), 0);
    content.colVA.at(1).setValue(value);
    auto drucker = std::make_unique<printing::Drucker>();
    drucker->WhereToPrint = 2;
    drucker->setScaleMode(6);
    drucker->setOrientation(orientation);
    core::setDrucker(std::move(drucker));
    platform::setPendingPdfFile(file);
    window.Draw_Form(QStringLiteral("PRINTER"));
    core::resetDrucker();
    window.Unload();
  }

  QTemporaryDir out;
};

TEST_F(GePagePrint, APortraitAndALandscapePageBecomeCheckedPdfFilesWithRealText) {
  // A copy, in French: the mark "COPIE" top right.
  core::gProjekt().Pfad = canton_testing::kProgramDir;
  core::gProjekt().Sprachwahl = 2;
  core::gProjekt().WatermarkCOPY = true;
  const QString portrait = out.path() + QStringLiteral("/gha.pdf");
  printPage("GHS GHA", 1, portrait, QStringLiteral("Lumen SA"));
  ASSERT_TRUE(QFileInfo::exists(portrait));
  int code = -1;
  run(QStringLiteral("qpdf"), {QStringLiteral("--check"), portrait}, &code);
  EXPECT_EQ(code, 0);
  const QString info = run(QStringLiteral("pdfinfo"), {portrait});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
  const QString text = run(QStringLiteral("pdftotext"), {portrait, QStringLiteral("-")}).simplified().remove(QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("LumenSA"))) << text.toStdString();
  EXPECT_GT(text.size(), 100);
  EXPECT_TRUE(run(QStringLiteral("pdffonts"), {portrait}).contains(QStringLiteral("LiberationSans")));
  EXPECT_EQ(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), portrait}).count(QStringLiteral("image ")), 1);
  core::gProjekt().WatermarkCOPY = false;

  const QString landscape = out.path() + QStringLiteral("/tra.pdf");
  printPage("TRL TRA", 2, landscape, QStringLiteral("Lumen SA"));
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {landscape}).contains(QStringLiteral("842 x 595 pts (A4)")));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), portrait, folder + QStringLiteral("/print-gha")});
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), landscape, folder + QStringLiteral("/print-tra")});
  }
}

}  // namespace
