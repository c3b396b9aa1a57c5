// The deadline outputs on the demo data folder: the Geneva request file of Lumen, the
// deadline authorities with the sample rule's date, and a receipt letter from the demo
// template.
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/EmpfangsBriefe.h"
#include "office/FristBehoerdenModell.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "office/frmFristenBehoerden.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "tests/canton/DeadlineMenu.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>

namespace canton_tests {
namespace {

using office::frmBlaetternFristen;
namespace spalte = office::spalte;

// Holds the steps the tests share: marking one return, choosing its paper list, and counting its
// stored requests. Tests compare the count before and after a run, because the demo data already
// contains requests.
class GeDemoDeadlineOutputs : public DemoFolderFixture {
 protected:
  // Writes the mark cell of every row, so marks set earlier are cleared too: "-1" is marked, "0"
  // is not. A return fills one row per request, so marking return 1 can mark two rows.
  static void markOnly(frmBlaetternFristen& window, const QString& returnId) {
    for (int r = 0; r < window.grid().rowCount(); ++r)
      window.grid().setCell(r, spalte::Mark, window.grid().cell(r, spalte::ReturnId) == returnId ? "-1" : "0");
  }
  // Lumen marked alone, listed per authority on paper, its extension asked until 30.09.2015.
  static void chooseListOfLumen(frmBlaetternFristen& window) {
    markOnly(window, QStringLiteral("1"));
    window.chkEmail().setChecked(false);
    window.setAusgabe(frmBlaetternFristen::Ausgabe::ListeProBehoerde);
    // A final run stores this date with the request; the PDF test reads it back from AntragBis.
    window.txtExtendUntil().setText(QStringLiteral("30.09.2015"));
  }
  // COUNT(*) yields one row even for a return without requests, so front() has a row to read and
  // the result is then 0.
  qint64 requests(int returnId) {
    return core::gKundeDB()
        ->select(QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {returnId})
        .value()
        .rows.front()
        .at(0)
        .toLongLong();
  }
};

TEST_F(GeDemoDeadlineOutputs, TheGenevaFileOfLumenOpensAndItsRequestIsRecorded) {
  auto launcher = std::make_unique<testing_support::RecordingLauncher>();
  // The reference is taken before the move, which leaves the unique_ptr empty; the recorder itself
  // lives on as the current launcher.
  testing_support::RecordingLauncher& started = *launcher;
  auto previous = platform::setLauncher(std::move(launcher));
  // The firm in use, as the start-up reads it.
  clients::LoadVertreter({});
  // The menu choice comes before the window is constructed, because it decides which mode and rows
  // the window opens with.
  chooseDeadlineMenu("BESTIMMTERKUNDE");
  frmBlaetternFristen window;
  markOnly(window, QStringLiteral("1"));
  window.setAusgabe(frmBlaetternFristen::Ausgabe::Datei);
  window.chkSpeichern().setChecked(false);
  const qint64 before = requests(1);
  // Argument 1 is the final run, which records the request; the list test passes 3 for a preview,
  // which does not.
  window.cmdOKEnd_Click(1);
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  QFile file(core::GetTmpDir() + QStringLiteral("/Délais") + today + QStringLiteral(".csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared byte for byte, CRLF included, since the file is opened without text translation.
  // Dates lose their dots, so 30.09.2015 becomes 30092015, and the company name ends mid-word
  // after 33 characters. Return 1 is marked in two rows but gives a single C line.
  EXPECT_EQ(file.readAll(), "T;Fiduciaire Demoval SA;1;" + today.toLatin1().replace(".", "") +
                                "\r\nC;660000101;Atelier Lumen SA Optique et horlo;30092015;20150042;-\r\n");
  // Either way of launching counts: the check fails only if nothing was opened and nothing was
  // started.
  EXPECT_FALSE(started.opened.isEmpty() && started.starts.empty());
  EXPECT_EQ(requests(1), before + 1);
  // Comes after the last use of started, because replacing the launcher ends the recorder's life.
  platform::setLauncher(std::move(previous));
}

TEST_F(GeDemoDeadlineOutputs, TheGenevaAuthoritiesShowTheSampleRulesDate) {
  office::frmFristenBehoerden window;
  // Without this minimum the loop below would pass on an empty list.
  ASSERT_GE(window.modell().rowCount(), 2);
  for (const auto& row : window.modell().zeilen()) EXPECT_EQ(row.at(office::behoerde::Datum), "30.09.2015");
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + QStringLiteral("/fristen-behoerden-demo.png"));
  }
}

TEST_F(GeDemoDeadlineOutputs, AReceiptLetterFillsTheDemoTemplate) {
  printing::EnumeratePrinters();
  QStringList page;
  // Set up before the printing call, since the report window opens during that call. The texts are
  // copied out before reject() closes the window.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    page = window.VSPrinter1().pageTexts(0);
    window.reject();
  });
  ASSERT_TRUE(office::EmpfangsBriefeDrucken({1}, true, 1));
  printing::UnloadBerichtForm();
  // The page comes as separate pieces of text; joining them lets one search cover the whole page.
  const QString text = page.join(QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("Atelier Lumen SA"))) << text.toStdString();
  EXPECT_TRUE(text.contains(platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))));
  EXPECT_TRUE(text.contains(QStringLiteral("2014")));
  EXPECT_FALSE(text.contains(QStringLiteral("[verort]"), Qt::CaseInsensitive));
  // A placeholder that nothing fills prints nothing.
  EXPECT_FALSE(text.contains(QStringLiteral("[Rueckfrage]")));
}


TEST_F(GeDemoDeadlineOutputs, TheListOfLumenShowsItsCoveringLetterAndTableAndAFinalRunRecords) {
  clients::LoadVertreter({});
  chooseDeadlineMenu("BESTIMMTERKUNDE");
  frmBlaetternFristen window;
  chooseListOfLumen(window);
  std::vector<QStringList> pages;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    // Collects the pages of the preview in order: the covering letter first, then the list.
    for (int p = 0; p < report.VSPrinter1().PageCount(); ++p) pages.push_back(report.VSPrinter1().pageTexts(p));
    report.reject();
  });
  const qint64 before = requests(1);
  window.cmdOKEnd_Click(3);
  ASSERT_EQ(pages.size(), 2u);
  const QString letter = pages[0].join(QLatin1Char(' '));
  EXPECT_TRUE(letter.contains(QStringLiteral("Fiduciaire Demoval SA"))) << letter.toStdString();
  EXPECT_TRUE(letter.contains(QStringLiteral("30.09.2015")));
  const QString list = pages[1].join(QLatin1Char('|'));
  EXPECT_EQ(pages[1].front(), core::GetSprachText(QStringLiteral("Fristenverlängerungsgesuch"), 2));
  EXPECT_TRUE(list.contains(QStringLiteral("Atelier Lumen SA"))) << list.toStdString();
  // The recorded text has two spaces before the page number; the PDF test expects one because
  // simplified() collapses runs of whitespace.
  EXPECT_TRUE(list.contains(core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral("  1")));
  EXPECT_EQ(requests(1), before) << "a preview records nothing";

  // The second run reuses the same window, so Lumen's marks and the chosen output still apply;
  // only the printer and the button argument change.
  auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Laser"));
  platform::RecordingPrinter& printer = *recording;
  platform::setCurrentPrinter(std::move(recording));
  window.chkSpeichern().setChecked(false);
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents.front().pages.size(), 2u);
  EXPECT_EQ(requests(1), before + 1) << "Lumen stands in two marked rows and is listed once";
  printing::UnloadBerichtForm();
}

// The final list goes through the program's PDF printer: pdftotext reads the covering letter
// with the authority and the firm, the list's title, Lumen's row and the footer's page.
TEST_F(GeDemoDeadlineOutputs, AFinalListPrintedToThePdfPrinterReadsBackAndRecordsTheRequest) {
  const QString pdf = QDir(dataFolder()).filePath(QStringLiteral("Fristgesuche.pdf"));
  // The target path is set before the run, so that the PDF printer has its file when the list is
  // printed.
  platform::setPendingPdfFile(pdf);
  platform::setCurrentPrinter(std::make_unique<platform::PdfPrinter>());
  clients::LoadVertreter({});
  chooseDeadlineMenu("BESTIMMTERKUNDE");
  frmBlaetternFristen window;
  chooseListOfLumen(window);
  window.chkSpeichern().setChecked(false);
  const qint64 before = requests(1);
  window.cmdOKEnd_Click(1);
  // Releases the PDF printer before the file is checked and read.
  platform::setCurrentPrinter(nullptr);
  printing::UnloadBerichtForm();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();

  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // pdftotext ends each page with a form feed; skipping empty parts drops the piece after the last
  // one, so two pages give two entries.
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << text.toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Administration fiscale de Valmont"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Fiduciaire Demoval SA"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("période fiscale 2014"))) << pages[0].toStdString();
  const QString list = pages[1].simplified();
  EXPECT_TRUE(list.contains(core::GetSprachText(QStringLiteral("Fristenverlängerungsgesuch"), 2))) << list.toStdString();
  EXPECT_TRUE(list.contains(QStringLiteral("Atelier Lumen SA"))) << list.toStdString();
  EXPECT_TRUE(list.contains(QStringLiteral("Valmont-sur-Rhône"))) << list.toStdString();
  // The footer is the last text on the page, so the page number has to end it.
  EXPECT_TRUE(list.endsWith(core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" 1"))) << list.toStdString();
  // The known placeholders are filled; the demo letter's unknown one prints nothing.
  EXPECT_EQ(text.count(QLatin1Char('[')), 0) << text.toStdString();

  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(requests(1), before + 1);
  // The highest FristID belongs to the request just added, which keeps the older demo requests of
  // return 1 out of the check.
  const auto last = core::gKundeDB()
                        ->select(QStringLiteral("SELECT Eingereicht, AntragBis FROM A_Frist WHERE SteuerPflVID = 1 "
                                                "ORDER BY FristID DESC LIMIT 1"))
                        .value()
                        .rows.front();
  // The stored values go through fnEnDeCr to be compared as dd.MM.yyyy text.
  EXPECT_EQ(core::fnEnDeCr(last.at(0)), today);
  EXPECT_EQ(core::fnEnDeCr(last.at(1)), QStringLiteral("30.09.2015"));
}

}  // namespace
}  // namespace canton_tests
