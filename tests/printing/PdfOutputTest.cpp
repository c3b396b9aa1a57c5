#include "printing/PdfOutput.h"

#include "clients/Kunde.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "tests/printing/PrintingFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfOutputTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
    core::gProjekt().NatJur = QStringLiteral("J");
    core::gProjekt().DbPfad = dir();
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
    core::gFelder().Add(QStringLiteral("VornameSt"), QString());
    forms::printRun().gPdfRun = true;
    forms::printRun().gPdfPartNumber = 0;
    QFile::remove(printing::PdfJoinedFile());
  }
  void TearDown() override {
    QFile::remove(printing::PdfJoinedFile());
    forms::resetPrintRun();
    platform::setPendingPdfFile(QString());
    PrintingFixture::TearDown();
  }
  // One page with the text, printed to the PDF printer into the next part file.
  void printPart(const QString& text) {
    ASSERT_TRUE(printing::PdfPrinterInit());
    platform::PdfPrinter pdf;
    pdf.CurrentX = 20;
    pdf.CurrentY = 20;
    pdf.Print(text);
    ASSERT_TRUE(pdf.EndDoc());
  }
  void threeParts() {
    printPart(QStringLiteral("Erste"));
    printPart(QStringLiteral("Zweite"));
    printPart(QStringLiteral("Dritte"));
  }
};

TEST_F(PdfOutputTest, ARunOfThreePagesIsJoinedInOrderAndThePartsGo) {
  threeParts();
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(QFileInfo::exists(printing::PdfPartFile(n))) << n;
  QFile::remove(printing::PdfPartFile(2));
  printPart(QStringLiteral("Zwei"));  // part 4; part 2 has no file and is skipped
  ASSERT_TRUE(printing::MergePdfParts());
  const QString joined = printing::PdfJoinedFile();
  EXPECT_TRUE(joined.endsWith(QStringLiteral("/1J.pdf")));
  EXPECT_EQ(printing::PdfPageCount(joined), 3);
  const QString text = run(QStringLiteral("pdftotext"), {joined, QStringLiteral("-")});
  EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
  EXPECT_LT(text.indexOf(QStringLiteral("Erste")), text.indexOf(QStringLiteral("Dritte")));
  EXPECT_LT(text.indexOf(QStringLiteral("Dritte")), text.indexOf(QStringLiteral("Zwei")));
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(QFileInfo::exists(printing::PdfPartFile(n))) << n;
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), joined});
  check.waitForFinished(30000);
  EXPECT_EQ(check.exitCode(), 0);
}

TEST_F(PdfOutputTest, ADamagedPartIsNamedAndNothingIsJoined) {
  threeParts();
  QFile part(printing::PdfPartFile(2));
  ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
  part.write("not a pdf");
  part.close();
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(printing::MergePdfParts());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("1J2.pdf")));
  EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
  EXPECT_TRUE(QFileInfo::exists(printing::PdfPartFile(1)));
}

// Part 2 of three is spoilt before the join. A missing part is a number without a page and is
// passed over; any other damage names the part, joins nothing and leaves no file behind
// beside the joined one, so that an earlier joined file cannot be delivered either.
TEST_F(PdfOutputTest, DamagedPartsAreReportedAndLeaveNoHalfJoinedFile) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> spoil;
    bool joined;
    QString reason;  // empty: the library's own words
  };
  const Case cases[] = {
      {"truncated",
       [](const QString& part) {
         QFile file(part);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.resize(file.size() / 2));
       },
       false, QString()},
      {"a directory",
       [](const QString& part) {
         ASSERT_TRUE(QFile::remove(part));
         ASSERT_TRUE(QDir().mkpath(part + QStringLiteral("/inner")));
       },
       false, QString::fromLocal8Bit(std::strerror(EISDIR))},
      {"empty",
       [](const QString& part) {
         QFile file(part);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
       },
       false, QString()},
      {"missing", [](const QString& part) { ASSERT_TRUE(QFile::remove(part)); }, true, QString()},
  };
  const QDir temporary(QFileInfo(printing::PdfJoinedFile()).absolutePath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::printRun().gPdfPartNumber = 0;
    dialogs().msgBoxes.clear();
    threeParts();
    const QString damaged = printing::PdfPartFile(2);
    c.spoil(damaged);
    // The joined file of an earlier run.
    {
      QFile earlier(printing::PdfJoinedFile());
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("%PDF-1.4 earlier");
    }
    dialogs().msgBoxAnswers.push_back(1);
    EXPECT_EQ(printing::MergePdfParts(), c.joined);
    const QStringList stray = temporary.entryList({QStringLiteral(".1J.pdf*")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(stray.isEmpty()) << stray.join(QLatin1Char(' ')).toStdString();
    if (c.joined) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
      EXPECT_EQ(printing::PdfPageCount(printing::PdfJoinedFile()), 2);
      EXPECT_FALSE(QFileInfo::exists(printing::PdfPartFile(1)));
      EXPECT_FALSE(QFileInfo::exists(printing::PdfPartFile(3)));
    } else {
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      const QString& message = dialogs().msgBoxes[0].text;
      // The part and the library's reason.
      EXPECT_TRUE(message.startsWith(QDir::toNativeSeparators(damaged) + QStringLiteral(": "))) << message.toStdString();
      EXPECT_GT(message.size(), damaged.size() + 4) << message.toStdString();
      if (!c.reason.isEmpty()) {
        EXPECT_EQ(message, QDir::toNativeSeparators(damaged) + QStringLiteral(": ") + c.reason);
      }
      EXPECT_FALSE(QFileInfo::exists(printing::PdfJoinedFile()));
      EXPECT_TRUE(QFileInfo::exists(printing::PdfPartFile(1)));
      EXPECT_TRUE(QFileInfo::exists(printing::PdfPartFile(3)));
    }
    for (int n = 1; n <= 3; ++n) {
      const QString part = printing::PdfPartFile(n);
      if (QFileInfo(part).isDir()) QDir(part).removeRecursively();
      else QFile::remove(part);
    }
  }
}

TEST_F(PdfOutputTest, WithoutOptionsTheFileIsFiledInThePdfFolder) {
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  printing::PdfPrinterEnd(false, false, false, QString());
  const QString filed = dir() + QStringLiteral("FiskaroPDF/1J.pdf");
  EXPECT_EQ(printing::PdfPageCount(filed), 3);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(platform::pendingPdfFile().isEmpty());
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

TEST_F(PdfOutputTest, AFailedPrintKeepsThePdfRun) {
  threeParts();
  ASSERT_TRUE(printing::MergePdfParts());
  recorder().failFileJob = true;
  dialogs().msgBoxAnswers.push_back(1);
  printing::PdfPrinterEnd(false, false, true, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("1J.pdf")));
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
  dialogs().msgBoxAnswers = {4, 2};  // Retry, then Cancel
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("75: ")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("1J.pdf")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("1J.pdf/older.txt")));
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(printing::PdfJoinedFile()));

  // A PDF folder below a plain file cannot be made.
  dialogs().msgBoxes.clear();
  QFile blocker(dir() + QStringLiteral("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("PDF"), dir() + QStringLiteral("blocker/pdf/"));
  dialogs().msgBoxAnswers = {2};
  printing::PdfPrinterEnd(false, false, false, QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("blocker")));
  EXPECT_TRUE(QFileInfo::exists(printing::PdfJoinedFile()));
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
