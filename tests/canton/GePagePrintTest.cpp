/*
 * Prints Geneva pages into PDF files and examines the results with command line tools. Each test
 * loads a page into a window, puts known values into its fields, draws it into a file in a
 * temporary folder and reads text, page size, fonts or word positions back. The tools qpdf,
 * pdfinfo, pdftotext, pdffonts and pdfimages must therefore be installed. One test prints nothing
 * and compares the size of the shipped position files with the number of values of their pages.
 */
#include "GenevaFixture.h"
#include "tests/canton/PageWindowOpening.h"
#include "tests/canton/PdfPagePrint.h"

#include "core/Felder.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PagePrinting.h"
#include "platform/PdfPrinter.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "tests/printing/ModalScript.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a tool to its end, without a time limit, and returns its standard output as text. Error
// output is not part of the result; the exit code is handed over only when the caller asks for it.
QString run(const QString& program, const QStringList& arguments, int* code = nullptr) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  if (code) *code = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The Geneva pages printed through the PDF printer, as a print run does it.
class GePagePrint : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    preparePageWindows(std::make_unique<canton_testing::WithoutDatabase>());
    canton_tests::wirePdfPagePrint();
    // The program asks before each page: the calibration dialog prints as it opens.
    calibration.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the print wiring goes before the fixture that it was
    // set up on.
    canton_tests::unwirePdfPagePrint();
    GenevaFixture::TearDown();
  }

  // A member, so that the handler registered in SetUp stays in place for every page a test prints.
  printing_tests::ModalScript calibration;
  // Prints the page of the key into the file; the text of one of its fields is given.
  void printPage(const char* key, std::int16_t orientation, const QString& file, const QString& value, std::int32_t where = 2,
                 const QString& amount = QString()) {
    forms::Formular window;
    ASSERT_TRUE(canton_tests::loadPage(window, key, QSize(900, 700)));
    forms::PageContent& content = window.content();
    // The page must have brought its fields along, or the access to colVA below would have nothing
    // to reach.
    ASSERT_GT(content.colVA.count(), 0);
    content.colVA.at(1).setValue(value);
    if (!amount.isEmpty()) {
      content.colVN.at(1).setValue(amount);
      // The same two values go into the main form's arrays, so that the window and the stored
      // values agree. Only the data-only prints pass an amount.
      core::GHVA()(0, 0) = value;
      core::GHVN()(0, 0) = amount;
    }
    canton_tests::drawIntoPdf(window, file, orientation, where);
    window.Unload();
  }

  // The folder is deleted with the fixture, and the printed files with it.
  QTemporaryDir out;
};

TEST_F(GePagePrint, APortraitAndALandscapePageBecomeCheckedPdfFilesWithRealText) {
  // A copy, in French: the mark "COPIE" top right.
  core::gProjekt().Pfad = canton_testing::kProgramDir;
  core::gProjekt().Sprachwahl = 2;
  core::gProjekt().WatermarkCOPY = true;
  const QString portrait = out.path() + QStringLiteral("/gha.pdf");
  printPage("GHS GHA", 1, portrait, QStringLiteral("Lumen SA"));
  // A fatal failure inside printPage leaves only that helper, so the test has to stop here itself
  // before the tools are given a file that does not exist.
  ASSERT_TRUE(QFileInfo::exists(portrait));
  int code = -1;
  run(QStringLiteral("qpdf"), {QStringLiteral("--check"), portrait}, &code);
  EXPECT_EQ(code, 0);
  const QString info = run(QStringLiteral("pdfinfo"), {portrait});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
  // All spaces are removed, because the extracted text may be spaced differently from the typed
  // value; "Lumen SA" is therefore looked for as "LumenSA".
  const QString text = run(QStringLiteral("pdftotext"), {portrait, QStringLiteral("-")}).simplified().remove(QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("LumenSA"))) << text.toStdString();
  EXPECT_GT(text.size(), 100);
  // A font in the file shows that the text was written as text and not drawn as shapes or a
  // picture.
  EXPECT_TRUE(run(QStringLiteral("pdffonts"), {portrait}).contains(QStringLiteral("LiberationSans")));
  // Counts the rows of type image in the tool's table; there must be exactly one.
  EXPECT_EQ(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), portrait}).count(QStringLiteral("image ")), 1);
  // The project is global, so the mark would also be printed on the landscape page.
  core::gProjekt().WatermarkCOPY = false;

  const QString landscape = out.path() + QStringLiteral("/tra.pdf");
  printPage("TRL TRA", 2, landscape, QStringLiteral("Lumen SA"));
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {landscape}).contains(QStringLiteral("842 x 595 pts (A4)")));
  // Pictures of both pages are made for viewing only when the variable names a folder; nothing is
  // checked on them.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), portrait, folder + QStringLiteral("/print-gha")});
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), landscape, folder + QStringLiteral("/print-tra")});
  }
}

TEST_F(GePagePrint, ThePrintedPagesCarryTheCaptionsOfTheirFields) {
  core::gProjekt().Pfad = canton_testing::kProgramDir;
  core::gProjekt().Sprachwahl = 2;
  struct Case {
    const char* key;
    std::int16_t orientation;
    QStringList captions;
  } cases[] = {
      {"GHS GHA", 1, {QStringLiteral("Raison sociale"), QStringLiteral("Code déclaration"), QStringLiteral("Capital propre")}},
      {"GHS GHB", 1, {QStringLiteral("Gains en capital"), QStringLiteral("Pertes reportées"), QStringLiteral("Différence")}},
      {"IBS IBC", 1, {QStringLiteral("Total de la charge fiscale"), QStringLiteral("Impôt de base sur le capital")}},
      {"TRL TRC", 2, {QStringLiteral("Total du bloc 2")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Named after the page, the last three characters of the key, so that "GHS GHB" goes to
    // GHB.pdf and no case overwrites another.
    const QString file = out.path() + QLatin1Char('/') + QLatin1String(c.key).right(3) + QStringLiteral(".pdf");
    printPage(c.key, c.orientation, file, QStringLiteral("Lumen SA"));
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
    for (const QString& caption : c.captions) EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    // Either code will do, since a page need not show both kinds of field.
    EXPECT_TRUE(text.contains(QStringLiteral("N000")) || text.contains(QStringLiteral("A000"))) << "the codes stay";
  }
}

TEST_F(GePagePrint, EveryLaidOutPageShipsARecordForEachOfItsValues) {
  const struct {
    const char* key;
    const char* file;
  } pages[] = {{"GHS GHA", "GE15GHA.POS"}, {"GHS GHB", "GE15GHB.POS"}, {"GHS GHC", "GE15GHC.POS"}, {"GHS GHD", "GE15GHD.POS"}};
  for (const auto& page : pages) {
    const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(page.key));
    ASSERT_NE(form, nullptr) << page.key;
    // The three numbers are last indexes counted from 0, hence the + 1 for each. With 9, 4 and 2
    // there would be 10 + 5 + 3 = 18 records, and a file of 18 * 222 = 3996 bytes.
    const qint64 records = (form->AnzVA + 1) + (form->AnzVN + 1) + (form->AnzVR + 1);
    EXPECT_EQ(QFileInfo(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/") + QLatin1String(page.file)).size(), records * 222)
        << page.file;
  }
}

TEST_F(GePagePrint, DataOnlyPutsTheValuesWhereThePositionFileSays) {
  // The scale of the print; its factor 125 / 126 comes back in the expected position further down.
  core::runState().gDrMultX = core::runState().gDrMultY = 1.28 * 125 / 126;
  core::gFelder().Add(QStringLiteral("KurzBez"), QStringLiteral("Lumen"));
  const QString file = out.path() + QStringLiteral("/gha-data.pdf");
  // The 1 selects the data-only print, where the other tests use the default 2 and get the
  // captions too.
  printPage("GHS GHA", 1, file, QStringLiteral("Lumen SA"), 1, QStringLiteral("1234.5"));
  ASSERT_TRUE(QFileInfo::exists(file));
  int code = -1;
  run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
  EXPECT_EQ(code, 0);
  // A message during printing does not stop the run, so each one is reported as a failure with its
  // text.
  for (const auto& m : dialogs().msgBoxes) ADD_FAILURE() << m.text.toStdString();
  const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Lumen SA"))) << text.toStdString();
  // The typed 1234.5 is printed with a thousands mark and two decimals.
  EXPECT_TRUE(text.contains(QStringLiteral("1'234.50"))) << text.toStdString();
  // Neither word was typed, so finding one would mean that the form's own texts were printed along
  // with the data.
  EXPECT_FALSE(text.contains(QStringLiteral("Champ"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Déclaration"))) << text.toStdString();
  // The amount ends at the field's layout edge: X 171.56 + 12 cells of 2.12 mm, scaled, after
  // the 3 mm calibration shift from the sheet's edge.
  const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  // The output with word boxes is markup, in which the apostrophe of 1'234.50 is written as an
  // entity.
  const qsizetype at = boxes.indexOf(QStringLiteral(">1&apos;234.50<"));
  ASSERT_GE(at, 0) << boxes.right(900).toStdString();
  // The box stands in front of its word, so the nearest xMax before the match belongs to the
  // amount. The 6 skips the characters of xMax=" to reach the number.
  const qsizetype start = boxes.lastIndexOf(QStringLiteral("xMax=\""), at);
  const double xMax = boxes.mid(start + 6, boxes.indexOf(QLatin1Char('"'), start + 6) - start - 6).toDouble() * 25.4 / 72;
  // The box is in points, converted above at 72 to the inch of 25.4 mm. The field ends at 171.56 +
  // 25.44 = 197 mm, scaled to 195.44 and shifted by 3 to about 198.44 mm.
  EXPECT_NEAR(xMax, 3 + (171.56 + 2.12 * 12) * 125 / 126, 0.3);

  // With this value in KurzBez the same print shows the fields' labels, such as VA053.
  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral("AUSDRUCK");
  const QString test = out.path() + QStringLiteral("/gha-test.pdf");
  printPage("GHS GHA", 1, test, QStringLiteral("Lumen SA"), 1, QStringLiteral("1234.5"));
  const QString labels = run(QStringLiteral("pdftotext"), {test, QStringLiteral("-")});
  EXPECT_TRUE(labels.contains(QStringLiteral("VA053"))) << labels.toStdString();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), file, folder + QStringLiteral("/print-gha-data")});
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), test, folder + QStringLiteral("/print-gha-test")});
  }
}

}  // namespace
