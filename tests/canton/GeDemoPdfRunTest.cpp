// The demo company's return printed to PDF through the form-drawing dialog on the data folder
// scripts/run prepares, as a user does it: PDF mode, the three PDF boxes cleared, "&OK". The
// joined file is filed in the data folder's PDF folder with one page per printed page, in run
// order, each numbered page with its foot line "Page n/m".
#include "core/CantonLayer.h"
#include "core/SkinnedButton.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "printing/BerichtForm.h"
#include "printing/DruckMitForm.h"
#include "printing/PagePrintServices.h"
#include "printing/PageStates.h"
#include "printing/PdfOutput.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"
#include "tests/canton/DemoFolderFixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

class GeDemoPdfRun : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    // Printing wired as the build's start routine wires it.
    exchange::installExchange();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    shell::setPrintTargets(std::make_unique<printing::PrintTargetsImpl>());
    printing::RegisterDruckMitForm();
    printing::EnumeratePrinters();
    // Report windows the run shows modally are counted and closed.
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->objectName() == QLatin1String("BerichtForm")) {
        ++reports;
        modal->close();
      }
    });
    closer_.start(20);
  }
  void TearDown() override {
    closer_.stop();
    printing::UnloadBerichtForm();
    forms::printRun().gPdfRun = false;
    printing::resetPrintDialogs();
    shell::setPrintTargets(nullptr);
    forms::setPrintServices(nullptr);
    forms::setBarcodeRoutines(nullptr);
    printing::resetStateDatabase();
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    shell::UnloadBeiblaetter();
    DemoFolderFixture::TearDown();
  }
  // Opens the dialog in PDF mode with its marks as they come, clears the three PDF boxes and
  // clicks "&OK"; the rows' groups and state texts afterwards.
  QStringList printToPdf() {
    QStringList states;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      dialog.Command1(0).click();
      sheetCount = forms::printRun().gSheetCount;
      sheetWindowLeftOpen = shell::beiblaetterWindow() != nullptr;
      const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
      for (const auto& row : dialog.model().table().Cells) {
        states << printing::CellText(row[printing::kGroup]).trimmed() + QLatin1Char(' ') + printing::CellText(row[printing::kStateText]);
        if (printing::CellText(row[printing::kStateText]) != printed) continue;
        // The barcode page is printed on each of its sheets, two symbols a sheet.
        const int sheets = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("BCA")
                               ? (forms::pageGlobals().gBarcodeSymbolCount + 1) / 2
                               : 1;
        for (int j = 0; j < 4; ++j)
          if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)])) pagesStamped += sheets;
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    return states;
  }

  int reports = 0;
  // The run's sheet count, as the run left it, and the marked pages of the rows it stamped.
  std::int16_t sheetCount = 0;
  // Whether the list of supplementary sheets, which the run opens for its row, stayed open.
  bool sheetWindowLeftOpen = true;
  int pagesStamped = 0;

 private:
  QTimer closer_;
};

TEST_F(GeDemoPdfRun, TheJoinedFileHoldsThePrintedPagesWithTheirFootLines) {
  // The demo company's annex A holds an observation the barcode check reports, which stops a
  // print without the copy watermark; the user has dealt with it first.
  core::cantonLayer().KantonLesen(QStringLiteral("WJV WJ"), QStringLiteral("A---"));
  core::VD()(0, 30).clear();
  core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJV"), QStringLiteral("A"), true, true, true, true);
  dialogs().msgBoxAnswers = {7};  // No: the run goes on without form 103
  const QStringList states = printToPdf();
  // Form 103 lacks its printing date: its note comes first, then the question.
  EXPECT_EQ(reports, 1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Wollen Sie den Ausdruck abbrechen?")));
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  EXPECT_EQ(dialogs().progressStarts[0].line1, core::GetSprachText(QStringLiteral("Ihr Dokument wird erstellt")));

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf");
  ASSERT_TRUE(QFileInfo::exists(filed)) << states.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed}), 0);
  const int pages = output(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), filed}).trimmed().toInt();
  EXPECT_EQ(pages, pagesStamped);
  // The numbered pages read 1 to m in run order; m is the sheet count.
  const QStringList texts = output(QStringLiteral("pdftotext"), {filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  const QRegularExpression foot(QStringLiteral("Page (\\d+)/(\\d+)"));
  int expected = 0;
  for (int n = 0; n < pages && n < texts.size(); ++n) {
    const QRegularExpressionMatch m = foot.match(texts[n]);
    if (!m.hasMatch()) continue;
    EXPECT_EQ(m.captured(1).toInt(), ++expected) << "page " << n + 1;
    EXPECT_EQ(m.captured(2).toInt(), sheetCount) << "page " << n + 1;
  }
  EXPECT_EQ(expected, sheetCount);
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Feuille de données")));
  EXPECT_FALSE(sheetWindowLeftOpen);

  // Printed rows are stamped with today, form 103 is not.
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  EXPECT_TRUE(states.contains(QStringLiteral("GHS ") + printed));
  EXPECT_FALSE(states.contains(QStringLiteral("VSA ") + printed));
  const QString state = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("GHS"), QStringLiteral("D")), state);
  EXPECT_NE(printing::ReadFormState(QStringLiteral("VSA"), QStringLiteral("A")), state);
}

}  // namespace
