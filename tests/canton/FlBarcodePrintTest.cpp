// The Liechtenstein data sheet printed with "Aktuelle Seite" to PDF on the demo company's
// return: its PDF417 symbols read back by a real barcode reader carry the barcode file, whose
// archive holds the e-tax XML the program builds, valid against the schema.
#include "tests/canton/FlDemoFixture.h"

#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlEtaxXml.h"
#include "core/Drucker.h"
#include "core/FeldValues.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeMap.h"
#include "exchange/InstallExchange.h"
#include "exchange/MapXml.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintModeClicks.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/FlEtaxCheck.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/printing/ModalScript.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using canton_tests::fileBytes;
using canton_tests::inflateZlib;
using canton_tests::readPdf417Series;

// The print goes through the real page print services to a PDF printer, and a script answers the
// dialogs, so a run needs no user. The printer, the print services, the barcode targets and
// routines and the print run are set through free functions and outlive the fixture, which is why
// TearDown puts them back.
class FlBarcodePrint : public canton_tests::FlDemoFixture {
 protected:
  void beforeStart() override { exchange::installExchange(); }
  void SetUp() override {
    FlDemoFixture::SetUp();
    forms::resetPrintRun();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    platform::setCurrentPrinter(platform::openPdfPrinter());
    core::gProjekt().ShowDRInit = 0;
    // A modal dialog would hold the test in its own event loop, so the script presses the print
    // button whenever the calibration dialog comes up.
    calibration_.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  // The page window is closed while the print services and barcode routines are still set, so that
  // whatever the closing runs still finds them; they are cleared afterwards.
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
    GrDemoFixture::TearDown();
  }
  // Takes the PDF, the symbol reader's files and the unzipped archive, and is deleted with its
  // content when the fixture is destroyed.
  QTemporaryDir out_;
  printing_tests::ModalScript calibration_;
};

TEST_F(FlBarcodePrint, TheDataSheetCarriesTheZippedEtaxXmlInItsSymbols) {
  shell::RunFormMenus(QStringLiteral("BCA BCA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  const QString pdf = out_.path() + QStringLiteral("/bca.pdf");
  // The answers are queued first because the dialogs come up inside AktuelleSeite: the PDF's path
  // for the save dialog and 1 for two message boxes.
  dialogs().saveAnswers = {pdf};
  dialogs().msgBoxAnswers = {1, 1};
  printing::AktuelleSeite();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    // The exit code of pdftoppm is not looked at, so a failed picture does not fail the test.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QStringLiteral("/fl-data-sheet-bca")});
  }
  const forms::PageGlobals& g = forms::pageGlobals();
  ASSERT_FALSE(g.gBarcodeFile.isEmpty());
  const QByteArray file = fileBytes(g.gBarcodeFile);
  const std::vector<QByteArray> segments = exchange::segments(file);
  ASSERT_FALSE(segments.empty());

  // The map is keyed by the symbol's index, so the loop below joins the pieces in series order,
  // whatever order they were read in.
  const std::map<int, QByteArray> read = readPdf417Series(pdf, out_.path() + QStringLiteral("/bca")).symbols;
  ASSERT_EQ(read.size(), segments.size()) << "every symbol of the series is read";
  QByteArray joined;
  for (const auto& [index, bytes] : read) joined += bytes;
  EXPECT_EQ(joined, file) << "the symbols carry the barcode file, its CR LF too";

  // The file is a header of 30 bytes, the archive and CR LF. This check makes sure that the two
  // bytes chopped off next are the line end: of 1032 bytes, 1000 are archive, and 1000 is the
  // length the header has to state.
  ASSERT_TRUE(file.endsWith("\r\n"));
  const QByteArray archive = file.mid(30).chopped(2);
  EXPECT_EQ(file.left(30), canton::fl::EtaxContentHeader(archive.size(), 2014, core::feldText(QStringLiteral("PID"))));
  const QStringList members = canton_tests::unzippedMembers(archive, out_.path());
  // Must stop the test on failure, as members[0] is read next.
  ASSERT_EQ(members.size(), 1);
  EXPECT_EQ(members[0], canton::fl::EtaxBaseName(core::feldText(QStringLiteral("PID"))) + QStringLiteral(".xml"));
  const QByteArray member = fileBytes(out_.path() + QStringLiteral("/unzipped/") + members[0]);

  // The document the program builds for the return, byte for byte.
  const QByteArray built = exchange::latin1WithReferences(canton::fl::EtaxDocument(
      core::cantonLayer(), canton::fl::openReturnIdentity(), [] { return exchange::ReadBarcodeMap(); }));
  EXPECT_EQ(member, built);
  EXPECT_TRUE(member.contains("<fh ")) << "the main return's record is in the document";
  for (const char* form : {"GH", "DF", "HB", "HD", "HH", "HI"})
    EXPECT_TRUE(member.contains(QByteArray("<fh fn=\"") + form + '"')) << form << " is in the printed document";
  const QString schema = core::gProjekt().Pfad + QStringLiteral("FL/FL15J_etax.xsd");
  // An empty text is the result for a document that validates; otherwise the message appears in
  // the failure.
  EXPECT_EQ(canton_tests::validateXml(member, schema), QString());
}

}  // namespace
