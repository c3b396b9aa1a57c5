// The Geneva demo's further returns printed to PDF through the form-drawing dialog on the data
// folder scripts/run prepares, as a user does it: PDF mode with the dialog's defaults, the three
// PDF boxes cleared, "&OK". The association's return prints at the first try, also after it was
// opened; the foundation's observations stop its print; a cancelled save dialog stamps nothing.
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

#include <gtest/gtest.h>

namespace {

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
      for (const auto& row : dialog.model().table().Cells)
        states << printing::CellText(row[printing::kGroup]).trimmed() + QLatin1Char(' ') + printing::CellText(row[printing::kStateText]);
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    return states;
  }

  int reports = 0;
  // The lines of the reports shown, in order.
  QStringList reportLines;
};

constexpr std::int32_t kHorlogers = 2;
constexpr std::int32_t kBelleSource = 3;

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

}  // namespace
