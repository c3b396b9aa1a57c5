// The demo's returns printed to PDF through the form-drawing dialog on the data folder
// scripts/run prepares, as a user does it: PDF mode with the dialog's defaults, the three PDF
// boxes cleared, "&OK". The company's and the association's returns print at the first try and
// are filed in the data folder's PDF folder, one page per printed page in run order, each
// numbered page with its foot line "Page n/m"; the foundation's observations stop its print.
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
#include "clients/KundeInit.h"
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
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoPrintFixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

class GeDemoPdfRun : public canton_tests::DemoPrintFixture {
 protected:
  // Report windows the run shows are counted, their lines kept.
  void reportShown(printing::BerichtForm& report) override {
    ++reports;
    const printing::ReportDocument& document = report.VSPrinter1();
    for (std::int32_t page = 0; page < document.PageCount(); ++page) reportLines << document.pageTexts(page);
  }
  // Opens the dialog in PDF mode with its marks as they come, clears the three PDF boxes (or
  // ticks "save as" alone) and clicks "&OK"; the rows' groups and state texts afterwards.
  QStringList printToPdf(bool saveAs = false) {
    QStringList states;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      dialog.chkPDFFile().setChecked(saveAs);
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
  // The lines of the reports shown, in order.
  QStringList reportLines;
  // The run's sheet count, as the run left it, and the marked pages of the rows it stamped.
  std::int16_t sheetCount = 0;
  // Whether the list of supplementary sheets, which the run opens for its row, stayed open.
  bool sheetWindowLeftOpen = true;
  int pagesStamped = 0;
};

constexpr std::int32_t kHorlogers = 2;
constexpr std::int32_t kBelleSource = 3;

TEST_F(GeDemoPdfRun, TheCompanyPrintsAtTheFirstTryWithItsPagesAndFootLines) {
  const QStringList states = printToPdf();
  // Neither the pre-print report nor a note of the federal forms stops or questions the run.
  EXPECT_EQ(reports, 0) << reportLines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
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
  // The barcode sheet comes first.
  EXPECT_TRUE(texts.first().contains(QStringLiteral("Feuille de données")));
  EXPECT_FALSE(sheetWindowLeftOpen);

  // Every marked form is stamped with today, the federal forms too.
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  for (const char* group : {"BCA", "GHS", "WJV", "EAL", "EA2", "TRL", "VSA", "VTA"})
    EXPECT_TRUE(states.contains(QLatin1String(group) + QLatin1Char(' ') + printed)) << group;
  const QString state = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("GHS"), QStringLiteral("D")), state);
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("VSA"), QStringLiteral("A")), state);
}

// The foundation keeps its observations: the report shows them, the run refuses to print
// without the copy watermark and files nothing.
TEST_F(GeDemoPdfRun, TheFoundationsObservationsStopItsPrint) {
  ASSERT_TRUE(clients::KundeInit(kBelleSource, true));
  dialogs().msgBoxAnswers = {1};
  const QStringList states = printToPdf();
  EXPECT_EQ(reports, 1);
  // Its name is missing, and the date that goes with its answer on the register entry.
  EXPECT_EQ(reportLines, QStringList({QStringLiteral("Impossible d'imprimer la déclaration. Voir observations ci-après:"),
                                      QStringLiteral("Page de garde 1:"), QStringLiteral("La raison sociale n'est pas indiquée."),
                                      QStringLiteral("Indiquez la date de l'inscription au registre du commerce.")}));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Die Steuererklärung kann nicht ausgedruckt werden")));
  EXPECT_TRUE(dialogs().progressStarts.empty());
  EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("FiskaroPDF/3J.pdf")));
  EXPECT_FALSE(states.contains(QStringLiteral("BCA ") + core::GetSprachText(QStringLiteral("Gedruckt"))));
}

// The association prints, and still prints after its return was opened and left untouched.
TEST_F(GeDemoPdfRun, TheAssociationPrintsBeforeAndAfterItsReturnWasOpened) {
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/2J.pdf");
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "after opening" : "first");
    ASSERT_TRUE(clients::KundeInit(kHorlogers, true));
    if (opened) {
      for (const char* page : {"VES VEA", "VES VED"}) {
        shell::RunFormMenus(QLatin1String(page));
        QApplication::processEvents();
        ASSERT_NE(shell::pageWindow(), nullptr) << page;
      }
      shell::CloseMainForm(false);
      QFile::remove(filed);
    }
    reports = 0;
    reportLines.clear();
    dialogs().msgBoxes.clear();
    // The return is marked done: the dialog opens with its notice.
    dialogs().rtfAnswers = {1};
    printToPdf();
    EXPECT_EQ(reports, 0) << reportLines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    EXPECT_TRUE(QFileInfo::exists(filed));
  }
}

// "Save as" cancelled in the save dialog: no PDF anywhere, the user told so and why, and no
// page or row stamped printed.
TEST_F(GeDemoPdfRun, ACancelledSaveDialogStampsNothingAndSaysNoPdfWasSaved) {
  // The pages the run would print that are stamped printed today; the run adds none.
  auto stampedToday = [] {
    const QString today = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
    QStringList result;
    for (const char* group : {"BCA", "GHS", "WJV", "TRL", "HJA", "BBA"})
      for (const char* letter : {"A", "B", "C", "D"})
        if (printing::ReadFormState(QLatin1String(group), QLatin1String(letter)) == today) result << QLatin1String(group) + QLatin1String(letter);
    return result;
  };
  const QStringList before = stampedToday();
  dialogs().saveAnswers.push_back(std::nullopt);
  dialogs().msgBoxAnswers = {1};
  const QStringList states = printToPdf(true);
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString& message = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(message.startsWith(core::GetSprachText(QStringLiteral("msgKeinPDF")))) << message.toStdString();
  EXPECT_TRUE(message.contains(core::GetSprachText(QStringLiteral("msgKeinPDFAbbruch")))) << message.toStdString();
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  EXPECT_EQ(states.filter(QLatin1Char(' ') + printed), QStringList{QStringLiteral("WJV ") + printed});
  for (const QString& page : stampedToday()) EXPECT_TRUE(before.contains(page)) << page.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf")));
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
}

// A user who opens every page of the company's print list in turn and leaves each without
// typing stores the pages again; the return still prints at the first try.
TEST_F(GeDemoPdfRun, TheCompanyStillPrintsAfterEveryPageOfItsListWasOpenedAndLeft) {
  // The page keys the dialog marks to print, read from its rows.
  QStringList keys;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (const auto& row : dialog.model().table().Cells) {
      const QString formKey = printing::CellText(row[printing::kFormKey]);
      const QString letters = printing::CellText(row[printing::kPageLetters]);
      for (int j = 0; j < 4 && j < letters.size(); ++j)
        if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) && letters.at(j) != QLatin1Char('-'))
          keys << formKey.left(6) + letters.at(j);
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  forms::printRun().gPdfRun = false;
  ASSERT_EQ(look.shown(), 1);
  ASSERT_TRUE(keys.contains(QStringLiteral("GHS GHA"))) << keys.join(QLatin1Char(',')).toStdString();
  ASSERT_TRUE(keys.contains(QStringLiteral("TRL TRB"))) << keys.join(QLatin1Char(',')).toStdString();

  ASSERT_TRUE(clients::KundeInit(1, true));
  int opened = 0;
  for (const QString& key : keys) {
    if (shell::isSpecialPageKey(key)) continue;
    shell::RunFormMenus(key);
    QApplication::processEvents();
    if (shell::pageWindow() != nullptr) ++opened;
  }
  shell::CloseMainForm(false);
  EXPECT_GE(opened, 20);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();

  ASSERT_TRUE(clients::KundeInit(1, true));
  printToPdf();
  EXPECT_EQ(reports, 0) << reportLines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf")));
}

}  // namespace
