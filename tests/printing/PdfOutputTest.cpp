#include "printing/PdfOutput.h"

#include "clients/Kunde.h"
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "platform/ReplaceFile.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <vector>

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int exitCode(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return process.exitCode();
}

// One line of pdfinfo's output, the value after its key.
QString infoValue(const QString& info, const QString& key) {
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
  return {};
}

// A page of a run's job: its paper, orientation and the text drawn on it.
struct JobPage {
  std::int16_t paper;
  std::int16_t orientation;
  const char* text;
};

class PdfOutputTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
    clients::gKunde().STypBez = QStringLiteral("Déclaration 2015 personnes morales");
    core::gProjekt().NatJur = QStringLiteral("J");
    core::gProjekt().DbPfad = dir();
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
    core::gFelder().Add(QStringLiteral("VornameSt"), QString());
    forms::printRun().gPdfRun = true;
    forms::printRun().gPdfPartNumber = 0;
    QFile::remove(printing::PdfJoinedFile());
  }
  void TearDown() override {
    clients::resetVertreter();
    QFile::remove(printing::PdfJoinedFile());
    printing::ForgetPdfRun();
    forms::resetPrintRun();
    PrintingFixture::TearDown();
  }
  // One job of the run: its pages drawn on the PDF printer, then the job ended.
  void printJob(const std::vector<JobPage>& pages) {
    ASSERT_TRUE(printing::PdfPrinterInit());
    for (std::size_t n = 0; n < pages.size(); ++n) {
      if (n > 0) pdf.NewPage();
      pdf.setPaperSize(pages[n].paper);
      pdf.setOrientation(pages[n].orientation);
      pdf.CurrentX = 20;
      pdf.CurrentY = 20;
      pdf.Print(QString::fromUtf8(pages[n].text));
    }
    ASSERT_TRUE(pdf.EndDoc());
  }
  void printPart(const char* text) { printJob({{platform::PaperA4, 1, text}}); }
  void threeParts() {
    printPart("Erste");
    printPart("Zweite");
    printPart("Dritte");
  }
  QStringList hiddenInTemp() const {
    return QDir(QFileInfo(printing::PdfJoinedFile()).absolutePath()).entryList({QStringLiteral(".*1J*")}, QDir::Files | QDir::Hidden);
  }
  platform::PdfPrinter pdf;
};

// Jobs of every paper and orientation, one of two pages and one that draws nothing: one
// document, a page per drawn page in run order, each in its own size, every font once.
TEST_F(PdfOutputTest, ARunIsOneDocumentWithEachPageInItsOwnLayout) {
  printJob({{platform::PaperA4, 1, "Erste"}});
  printJob({{platform::PaperA4, 2, "Quer"}, {platform::PaperA4, 1, "Hoch"}});
  ASSERT_TRUE(printing::PdfPrinterInit());
  EXPECT_TRUE(pdf.EndDoc());  // a job that draws nothing
  printJob({{platform::PaperA3, 2, "Doppelseite"}});
  printJob({{platform::PaperA3, 1, "Hoch A3"}});
  EXPECT_EQ(platform::pdfRunDocumentPages(), 5);
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_FALSE(platform::pdfRunDocumentOpen());
  const QString joined = printing::PdfJoinedFile();
  EXPECT_TRUE(joined.endsWith(QStringLiteral("/1J.pdf")));
  EXPECT_TRUE(hiddenInTemp().isEmpty()) << hiddenInTemp().join(QLatin1Char(' ')).toStdString();
  const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("5"), joined});
  EXPECT_EQ(infoValue(info, QStringLiteral("Pages")), QStringLiteral("5"));
  const char* sizes[] = {"595 x 842", "842 x 595", "595 x 842", "1191 x 842", "842 x 1191"};
  const char* texts[] = {"Erste", "Quer", "Hoch", "Doppelseite", "Hoch A3"};
  for (int n = 0; n < 5; ++n) {
    const QString page = QString::number(n + 1);
    EXPECT_TRUE(infoValue(info, QStringLiteral("Page %1 size").arg(page, 4)).startsWith(QLatin1String(sizes[n]))) << n << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), page, QStringLiteral("-l"), page, joined, QStringLiteral("-")});
    EXPECT_EQ(text.trimmed(), QLatin1String(texts[n])) << n;
  }
  EXPECT_EQ(exitCode(QStringLiteral("qpdf"), {QStringLiteral("--check"), joined}), 0);
  const QStringList fonts = run(QStringLiteral("pdffonts"), {joined}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  EXPECT_EQ(fonts.size(), 1) << fonts.join(QLatin1Char('\n')).toStdString();
  // The document information of the return; without a representative firm the taxpayer is
  // its author (the filed copy below has one).
  const QString about = run(QStringLiteral("pdfinfo"), {joined});
  EXPECT_EQ(infoValue(about, QStringLiteral("Title")), QStringLiteral("Déclaration 2015 personnes morales - Lumen SA"));
  EXPECT_EQ(infoValue(about, QStringLiteral("Author")), QStringLiteral("Lumen SA"));
  EXPECT_EQ(infoValue(about, QStringLiteral("Creator")), core::gProjekt().ApplicationName());
  EXPECT_EQ(infoValue(about, QStringLiteral("Producer")), QStringLiteral("Fiskaro PDF 4.0"));
}

// A job given its own file writes a document of its own; the run's document goes on around it.
TEST_F(PdfOutputTest, AJobWithItsOwnFileIsADocumentOfItsOwn) {
  printPart("Erste");
  const QString own = dir() + QStringLiteral("own.pdf");
  ASSERT_TRUE(printing::PdfPrinterInit(own));
  pdf.Print(QStringLiteral("Eigen"));
  ASSERT_TRUE(pdf.EndDoc());
  printPart("Zweite");
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_EQ(run(QStringLiteral("pdftotext"), {own, QStringLiteral("-")}).trimmed(), QStringLiteral("Eigen"));
  EXPECT_EQ(printing::PdfPageCount(own), 1);
  const QString joined = run(QStringLiteral("pdftotext"), {printing::PdfJoinedFile(), QStringLiteral("-")});
  EXPECT_EQ(joined.count(QLatin1Char('\f')), 2);
  EXPECT_FALSE(joined.contains(QStringLiteral("Eigen")));
}

// Pages of a job cancelled after it drew are left out of the joined file; a run of nothing
// but such a job has nothing to join.
TEST_F(PdfOutputTest, ACancelledJobLeavesItsPagesOut) {
  printPart("Erste");
  ASSERT_TRUE(printing::PdfPrinterInit());
  pdf.Print(QStringLiteral("Verworfen"));
  pdf.NewPage();
  pdf.Print(QStringLiteral("Auch verworfen"));
  pdf.KillDoc();
  printPart("Dritte");
  ASSERT_TRUE(printing::MergePdfParts());
  const QString text = run(QStringLiteral("pdftotext"), {printing::PdfJoinedFile(), QStringLiteral("-")});
  EXPECT_EQ(printing::PdfPageCount(printing::PdfJoinedFile()), 2);
  EXPECT_TRUE(text.contains(QStringLiteral("Erste")) && text.contains(QStringLiteral("Dritte"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("verworfen"), Qt::CaseInsensitive)) << text.toStdString();
  EXPECT_TRUE(hiddenInTemp().isEmpty());

  forms::printRun().gPdfPartNumber = 0;
  ASSERT_TRUE(printing::PdfPrinterInit());
  pdf.Print(QStringLiteral("Verworfen"));
  pdf.KillDoc();
  EXPECT_FALSE(printing::MergePdfParts());
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
}

// Each job takes its own colour mode within the one document (for pictures the document
// has not embedded yet: one it has is used again as it was embedded).
TEST_F(PdfOutputTest, EachJobOfTheRunHasItsOwnColour) {
  for (const std::int16_t mode : {std::int16_t(1), std::int16_t(2), std::int16_t(1)}) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(printing::PdfPrinterInit());
    pdf.setColorMode(mode);
    pdf.PaintPicture(red, 10, 10, 20, 20);
    ASSERT_TRUE(pdf.EndDoc());
  }
  ASSERT_TRUE(printing::MergePdfParts());
  const QStringList images =
      run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printing::PdfJoinedFile()}).split(QLatin1Char('\n')).filter(QStringLiteral("image"));
  ASSERT_EQ(images.size(), 3);
  EXPECT_TRUE(images[0].contains(QStringLiteral("gray"))) << images[0].toStdString();
  EXPECT_TRUE(images[1].contains(QStringLiteral("rgb"))) << images[1].toStdString();
  EXPECT_TRUE(images[2].contains(QStringLiteral("gray"))) << images[2].toStdString();
}

// A run that was never completed leaves nothing to the next one: not its pages, not its
// joined file, not its waiting states.
TEST_F(PdfOutputTest, ARunNeverPicksUpWhatAnEarlierFailedRunLeft) {
  int stamped = 0;
  printPart("Alt");
  printing::StampPrinted([&] { ++stamped; });
  {
    QFile earlier(printing::PdfJoinedFile());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-1.4 earlier");
  }
  // The next run, without the earlier one's end.
  printing::ForgetPdfRun();
  forms::printRun().gPdfPartNumber = 0;
  EXPECT_FALSE(platform::pdfRunDocumentOpen());
  printPart("Alt ohne Ende");
  forms::printRun().gPdfPartNumber = 0;
  printPart("Neu");
  printing::StampPrinted([&] { stamped += 10; });
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_EQ(run(QStringLiteral("pdftotext"), {printing::PdfJoinedFile(), QStringLiteral("-")}).trimmed(), QStringLiteral("Neu"));
  printing::PdfPrinterEnd(false, false, false, QString());
  EXPECT_EQ(stamped, 10);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(hiddenInTemp().isEmpty());
}

// The joined file cannot take the completed document's place (a folder with a file stands
// there): no PDF was saved, and why; neither the drawn file nor a joined file is left, and
// the end of the run says nothing more.
TEST_F(PdfOutputTest, AFailedCompletionSaysNoPdfWasSavedAndWhy) {
  threeParts();
  const QString joined = printing::PdfJoinedFile();
  ASSERT_TRUE(QDir().mkpath(joined + QStringLiteral("/inner")));
  int stamped = 0;
  printing::StampPrinted([&] { ++stamped; });
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(printing::MergePdfParts());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString& message = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(message.startsWith(core::GetSprachText(QStringLiteral("msgKeinPDF")))) << message.toStdString();
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(joined) + QStringLiteral(": "))) << message.toStdString();
  EXPECT_TRUE(message.endsWith(core::GetSprachText(QStringLiteral("msgKeinPDFZustand")))) << message.toStdString();
  EXPECT_TRUE(hiddenInTemp().isEmpty()) << hiddenInTemp().join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(QFileInfo(joined + QStringLiteral("/inner")).isDir());
  printing::PdfPrinterEnd(false, false, false, QString());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(stamped, 0);
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("FiskaroPDF/1J.pdf")));
  QDir(joined).removeRecursively();
}

// The drawn file of the run's document cannot be made: the first job names it and the
// system's reason, nothing is drawn, and the run ends with nothing printed.
TEST_F(PdfOutputTest, ARunDocumentThatCannotBeginNamesItsFileOnce) {
  const QString drawn = platform::besideTarget(printing::PdfJoinedFile(), QStringLiteral(".part"));
  ASSERT_TRUE(printing::PdfPrinterInit());
  QFile::remove(drawn);
  ASSERT_TRUE(QDir().mkpath(drawn + QStringLiteral("/inner")));
  dialogs().msgBoxAnswers = {1, 1};
  pdf.Print(QStringLiteral("x"));
  pdf.Print(QStringLiteral("y"));
  EXPECT_FALSE(pdf.documentOpen());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(printing::PdfJoinedFile() + QStringLiteral(": "))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_FALSE(printing::MergePdfParts());
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text, core::GetSprachText(QStringLiteral("msgNichtgedruckt")));
  QDir(drawn).removeRecursively();
}

// The return's own representative firm prepares it, whatever firm the session works for.
TEST_F(PdfOutputTest, TheReturnsOwnRepresentativeFirmIsTheAuthor) {
  clients::gVertreterFelder().Add(QStringLiteral("VName"), QStringLiteral("Fiduciaire Demoval SA"));
  core::gFelder().Add(QStringLiteral("VerName"), QStringLiteral(" Treuhand Bergtal AG "));
  printPart("Erste");
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_EQ(infoValue(run(QStringLiteral("pdfinfo"), {printing::PdfJoinedFile()}), QStringLiteral("Author")),
            QStringLiteral("Treuhand Bergtal AG"));
}

TEST_F(PdfOutputTest, WithoutOptionsTheFileIsFiledInThePdfFolderAndTheStatesWritten) {
  // The representative firm the session works for prepares the return.
  clients::gVertreterFelder().Add(QStringLiteral("VName"), QStringLiteral("Fiduciaire Demoval SA"));
  threeParts();
  int stamped = 0;
  printing::StampPrinted([&] { ++stamped; });
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_EQ(stamped, 0) << "not before the delivery";
  printing::PdfPrinterEnd(false, false, false, QString());
  const QString filed = dir() + QStringLiteral("FiskaroPDF/1J.pdf");
  EXPECT_EQ(printing::PdfPageCount(filed), 3);
  EXPECT_EQ(exitCode(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed}), 0);
  EXPECT_EQ(infoValue(run(QStringLiteral("pdfinfo"), {filed}), QStringLiteral("Author")), QStringLiteral("Fiduciaire Demoval SA"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(platform::pendingPdfFile().isEmpty());
  EXPECT_EQ(stamped, 1);
  EXPECT_TRUE(QDir(dir() + QStringLiteral("FiskaroPDF")).entryList(QDir::Files | QDir::Hidden) == QStringList{"1J.pdf"});

  // Outside a PDF run a state is written at once.
  forms::printRun().gPdfRun = false;
  printing::StampPrinted([&] { ++stamped; });
  EXPECT_EQ(stamped, 2);
}

// The save dialog cancelled, or the chosen file not writable: no PDF was saved, the user is
// told why, no state is written, and no file is left behind, neither chosen nor joined.
TEST_F(PdfOutputTest, AnUndeliveredDocumentWritesNoStatesAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    std::vector<int> msgBoxAnswers;
    QString reason;  // in the message; empty: the chosen file's name
  };
  const QString blocked = dir() + QStringLiteral("out/blocked.pdf");
  const Case cases[] = {
      {"cancelled", [this] { dialogs().saveAnswers.push_back(std::nullopt); }, {1},
       core::GetSprachText(QStringLiteral("msgKeinPDFAbbruch"))},
      // A folder holding a file stands where the file should go: it cannot be replaced.
      {"not writable",
       [&] {
         ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inner")));
         dialogs().saveAnswers.push_back(blocked);
       },
       {4, 2, 1}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::printRun().gPdfPartNumber = 0;
    dialogs().msgBoxes.clear();
    threeParts();
    int stamped = 0;
    printing::StampPrinted([&] { ++stamped; });
    ASSERT_TRUE(printing::MergePdfParts());
    c.answer();
    dialogs().msgBoxAnswers.assign(c.msgBoxAnswers.begin(), c.msgBoxAnswers.end());
    printing::PdfPrinterEnd(false, true, false, QString());
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    const QString& message = dialogs().msgBoxes.back().text;
    EXPECT_TRUE(message.startsWith(core::GetSprachText(QStringLiteral("msgKeinPDF")))) << message.toStdString();
    EXPECT_TRUE(message.contains(c.reason.isEmpty() ? QStringLiteral("blocked.pdf") : c.reason))
        << message.toStdString() << " / " << c.reason.toStdString();
    EXPECT_TRUE(message.endsWith(core::GetSprachText(QStringLiteral("msgKeinPDFZustand")))) << message.toStdString();
    EXPECT_EQ(stamped, 0);
    EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
    EXPECT_TRUE(hiddenInTemp().isEmpty());
    EXPECT_TRUE(QDir(dir() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(platform::pendingPdfFile().isEmpty());
  }
  EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inner")).isDir());
}

TEST_F(PdfOutputTest, SaveAndPrintMoveTheFileThenPrintItOnTheStandardPrinter) {
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  const QString chosen = dir() + QStringLiteral("out/Lumen.pdf");
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("out")));
  dialogs().saveAnswers.push_back(chosen);
  printing::PdfPrinterEnd(false, true, true, QString());
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
  EXPECT_EQ(printing::PdfPageCount(chosen), 3);
  ASSERT_EQ(recorder().fileJobs.size(), 1u);
  EXPECT_EQ(recorder().fileJobs[0].path, chosen);
  EXPECT_EQ(recorder().fileJobs[0].firstPage, 1);
  EXPECT_EQ(recorder().fileJobs[0].lastPage, 3);
  EXPECT_EQ(recorder().fileJobs[0].copies, 1);
  EXPECT_TRUE(forms::printRun().gPdfRun);
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), QString()), dir() + QStringLiteral("out/"));
}

// Shown with no program for PDF files: the user is told that the return was saved and where,
// not that a guide was, in a message of the program's own title that offers nothing to open.
TEST_F(PdfOutputTest, ShowingWithoutAViewerSaysWhereTheReturnWasSaved) {
  auto owned = std::make_unique<testing_support::RecordingLauncher>();
  testing_support::RecordingLauncher& launcher = *owned;
  launcher.urlsOpen = false;
  auto previous = platform::setLauncher(std::move(owned));
  dialogs().msgBoxAnswers = {1};
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  const QString chosen = dir() + QStringLiteral("out/Lumen.pdf");
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("out")));
  dialogs().saveAnswers.push_back(chosen);
  printing::PdfPrinterEnd(true, true, false, QString());
  EXPECT_EQ(printing::PdfPageCount(chosen), 3) << "the return is saved";
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString& message = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(message.startsWith(core::GetSprachText(QStringLiteral("msgPDFkeinBetrachter")))) << message.toStdString();
  EXPECT_TRUE(message.endsWith(QDir::toNativeSeparators(chosen))) << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String("xdg-open"))) << message.toStdString();
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
  EXPECT_EQ(dialogs().msgBoxes[0].style, 64) << "information, OK alone";
  EXPECT_EQ(launcher.opened, QStringList{QUrl::fromLocalFile(chosen).toString()}) << "no download page";
  platform::setLauncher(std::move(previous));
}

TEST_F(PdfOutputTest, AFailedPrintKeepsThePdfRun) {
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  recorder().failFileJob = true;
  dialogs().msgBoxAnswers = {1, 1};
  int stamped = 0;
  printing::StampPrinted([&] { ++stamped; });
  printing::PdfPrinterEnd(false, false, true, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("1J.pdf")));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.startsWith(core::GetSprachText(QStringLiteral("msgKeinPDF"))));
  EXPECT_EQ(stamped, 0);
  EXPECT_TRUE(forms::printRun().gPdfRun);
}

TEST_F(PdfOutputTest, NoJoinedFileSaysNothingWasPrinted) {
  dialogs().msgBoxAnswers.push_back(1);
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgNichtgedruckt")));
}

TEST_F(PdfOutputTest, AFilingThatCannotBeWrittenIsReportedAndLosesNothing) {
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  // The target is a folder that holds a file: it cannot be replaced, and stays as it was.
  const QString folder = dir() + QStringLiteral("FiskaroPDF/");
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("1J.pdf")));
  {
    QFile older(folder + QStringLiteral("1J.pdf/older.txt"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
  }
  dialogs().msgBoxAnswers = {4, 2, 1};  // Retry, then Cancel
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("75: ")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("1J.pdf")));
  EXPECT_TRUE(dialogs().msgBoxes[2].text.startsWith(core::GetSprachText(QStringLiteral("msgKeinPDF"))));
  EXPECT_TRUE(dialogs().msgBoxes[2].text.contains(QStringLiteral("1J.pdf")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("1J.pdf/older.txt")));
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));

  // A PDF folder below a plain file cannot be made.
  dialogs().msgBoxes.clear();
  QFile blocker(dir() + QStringLiteral("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), dir() + QStringLiteral("blocker/pdf/"));
  forms::printRun().gPdfPartNumber = 0;
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  dialogs().msgBoxAnswers = {2, 1};
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("blocker")));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.contains(QStringLiteral("blocker")));
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
}

TEST_F(PdfOutputTest, TheProposedNameFollowsTheLanguage) {
  struct Case {
    std::int16_t language;
    const char* name;
    const char* first;
    const char* expected;
  };
  const Case cases[] = {
      {2, "Lumen SA", "", "Lumen SA  PM2014.pdf"},
      {1, "Lumen SA", "", "Lumen SA  JP2014.pdf"},
      {3, "Lumen SA", "", "Lumen SA  PG2014.pdf"},
      {2, "A/B\\C", "Eva", "ABC Eva PM2014.pdf"},
      {2, "///", "", "  PM2014.pdf"},
  };
  core::gProjekt().setYear(2015);
  for (const Case& c : cases) {
    core::gProjekt().Sprachwahl = c.language;
    core::gFelder().Item(QStringLiteral("NameSt")).Wert = QString::fromUtf8(c.name);
    core::gFelder().Item(QStringLiteral("VornameSt")).Wert = QString::fromUtf8(c.first);
    EXPECT_EQ(printing::ProposedPdfName(), QString::fromUtf8(c.expected)) << c.name;
  }
}

TEST_F(PdfOutputTest, TheSaveDialogStartsInTheDefaultWhenTheStoredFolderIsGone) {
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), dir() + QStringLiteral("gone/"));
  dialogs().saveAnswers.push_back(std::nullopt);
  EXPECT_TRUE(printing::AskPdfTarget().isEmpty());
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  EXPECT_EQ(dialogs().saveRequests[0].initDir, dir() + QStringLiteral("FiskaroPDF/"));
  EXPECT_EQ(dialogs().saveRequests[0].title, QStringLiteral("Fiskaro PDF 4.0"));
  EXPECT_EQ(dialogs().saveRequests[0].filter, QStringLiteral("Pdf (*.pdf)|*.pdf"));
}

}  // namespace
}  // namespace printing_tests
