/*
 * Drives the PDF and CUPS printers through whole documents and judges the results from outside,
 * with pdfinfo, pdftotext, pdffonts, pdfimages and qpdf. In the PDF tests a target path is set or
 * a save answer queued, the first drawing call opens the document, and EndDoc or KillDoc closes
 * it. The target path, document information, start folder and missing-bin notice are set through
 * platform functions rather than on a printer, so tests put back the settings that could reach a
 * later one. Dialog answers are queued before the call that raises the dialog. Folder listings
 * then show whether partial or spool files stayed behind.
 */
#include "tests/printing/PrintingFixture.h"

#include "forms/PrintRun.h"
#include "platform/CupsPrinter.h"
#include "platform/PdfPrinter.h"
#include "platform/TempDir.h"
#include "platform/PrinterFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace printing_tests {
namespace {

// GoogleTest builds a new fixture for each test, so pdf starts without an open document or changed
// paper settings, while values set through platform functions outlive it.
class PdfPrinterTest : public PrintingFixture {
 protected:
  QStringList folderEntries(const QString& folder) const {
    // Hidden is needed because part files begin with a dot; without it a leftover would go
    // unnoticed. Subfolders are not listed, which the blocked-part test relies on.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // Waits without a time limit and returns standard output only. A tool that cannot be started
  // gives an empty string, so the caller's contains() check fails rather than passing unnoticed.
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  platform::PdfPrinter pdf;
};

TEST_F(PdfPrinterTest, ADocumentGoesToThePendingFileWithAFiveMillimetreBorder) {
  // A4 is 210 x 297 mm, and the border takes 5 mm from each side: 210 - 10 = 200 and 297 - 10 =
  // 287.
  EXPECT_EQ(pdf.capability(platform::DeviceCap::HorzSize), 200);
  EXPECT_EQ(pdf.capability(platform::DeviceCap::VertSize), 287);
  const QString target = dir() + QStringLiteral("out/page.pdf");
  platform::setPendingPdfFile(target);
  pdf.CurrentX = 20;
  pdf.CurrentY = 30;
  pdf.Print(QStringLiteral("Erste Zeile"));
  // The orientation is changed before NewPage, so it applies to the second page; the first stays
  // 595 x 842 and the second becomes 842 x 595.
  pdf.setOrientation(2);
  pdf.NewPage();
  pdf.Print(QStringLiteral("Quer"));
  // The pending path is used up when the document opens, before EndDoc, so it cannot name a second
  // document by accident.
  EXPECT_TRUE(platform::pendingPdfFile().isEmpty());
  ASSERT_TRUE(pdf.EndDoc());
  EXPECT_EQ(folderEntries(dir() + QStringLiteral("out")), QStringList{"page.pdf"});
  const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), target});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Page    1 size:  595 x 842 pts (A4)"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Page    2 size:  842 x 595 pts (A4)"))) << info.toStdString();
  // The text is real text, its top-left 5 + 20 mm from the sheet's left edge.
  const QString box = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                        QStringLiteral("1"), target, QStringLiteral("-")});
  // With -bbox each word is an element of its own, so the first word is found between its tags.
  // Searching backwards from there reaches the xMin of that same word, and the 6 skips the
  // characters up to and including the opening quote.
  const int at = box.indexOf(QStringLiteral(">Erste<"));
  ASSERT_GE(at, 0) << box.toStdString();
  const int xMin = box.lastIndexOf(QStringLiteral("xMin=\""), at);
  const double x = box.mid(xMin + 6, box.indexOf(QLatin1Char('"'), xMin + 6) - xMin - 6).toDouble();
  // PDF coordinates are in points, 72 to the inch: about 70.9 pt * 25.4 / 72 gives 25 mm, the 5 mm
  // border plus CurrentX of 20.
  EXPECT_NEAR(x * 25.4 / 72.0, 25.0, 0.5);
  EXPECT_TRUE(run(QStringLiteral("pdffonts"), {target}).contains(QStringLiteral("LiberationSans")));
}

// Every document carries the printer's document information, added so that the file stays
// sound, whatever characters the texts hold.
TEST_F(PdfPrinterTest, ADocumentCarriesTheDocumentInformation) {
  // Parentheses and the backslash have a meaning of their own inside PDF strings, and the accented
  // letters lie outside ASCII, so this title fails if escaping or encoding is wrong.
  platform::setPdfDocumentInfo({QStringLiteral("Déclaration (2015) \\ « ß »"), QStringLiteral("Lumen SA"), QStringLiteral("FISKJGE15"),
                                QStringLiteral("Fiskaro PDF 4.0")});
  const QString target = dir() + QStringLiteral("info.pdf");
  platform::setPendingPdfFile(target);
  pdf.Print(QStringLiteral("x"));
  ASSERT_TRUE(pdf.EndDoc());
  // The information is not held by pdf, so it is cleared here to keep it out of the documents of
  // later tests.
  platform::setPdfDocumentInfo({});
  const QString info = run(QStringLiteral("pdfinfo"), {target});
  EXPECT_TRUE(info.contains(QStringLiteral("Title:           Déclaration (2015) \\ « ß »"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Author:          Lumen SA"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Creator:         FISKJGE15"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Producer:        Fiskaro PDF 4.0"))) << info.toStdString();
  // run() hands back only output, and here the exit code matters: qpdf returns 0 only when it
  // finds neither errors nor warnings.
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), target});
  check.waitForFinished(-1);
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

TEST_F(PdfPrinterTest, ACancelledOrFailedDocumentLeavesTheOlderFileAndNoPart) {
  const QString target = dir() + QStringLiteral("keep.pdf");
  writeFile(QStringLiteral("keep.pdf"), "older");
  platform::setPendingPdfFile(target);
  pdf.Print(QStringLiteral("x"));
  pdf.KillDoc();
  // The exact list proves two things: the old file is still there, and no hidden part file lies
  // beside it.
  EXPECT_EQ(folderEntries(dir()), QStringList{"keep.pdf"});
  QFile older(target);
  ASSERT_TRUE(older.open(QIODevice::ReadOnly));
  EXPECT_EQ(older.readAll(), QByteArray("older"));

  // A folder that cannot be made (a file stands in its place): the file and the reason are
  // named, nothing is printed.
  const QString locked = dir() + QStringLiteral("keep.pdf");
  platform::setPendingPdfFile(locked + QStringLiteral("/new.pdf"));
  // The message box is raised inside Print, when the document opens, so its answer must be queued
  // first.
  dialogs().msgBoxAnswers.push_back(1);
  pdf.Print(QStringLiteral("x"));
  EXPECT_FALSE(pdf.documentOpen());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(locked + QStringLiteral("/new.pdf: "))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(folderEntries(dir()), QStringList{"keep.pdf"});
}

// One printer prints document after document: each takes the paper and colour it begins
// with, not what the one before ended with, and each is a complete file of its own.
TEST_F(PdfPrinterTest, EachDocumentOfOnePrinterHasItsOwnPaperAndColour) {
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  struct Document {
    std::int16_t colorMode;
    std::int16_t orientation;
    const char* pageSize;
    const char* imageColour;
  };
  // The sequence changes colour in both directions and returns from landscape to portrait, so a
  // setting kept from the previous document would show in the next one.
  const Document documents[] = {{1, 2, "842 x 595", "gray"}, {2, 1, "595 x 842", "rgb"}, {1, 1, "595 x 842", "gray"}};
  for (std::size_t n = 0; n < std::size(documents); ++n) {
    const Document& d = documents[n];
    const QString target = dir() + QStringLiteral("doc%1.pdf").arg(n);
    platform::setPendingPdfFile(target);
    // Both settings come before the first drawing call, because that call opens the document and
    // fixes its first page.
    pdf.setColorMode(d.colorMode);
    pdf.setOrientation(d.orientation);
    pdf.PaintPicture(red, 10, 10, 20, 20);
    pdf.Print(QStringLiteral("Dokument %1").arg(n));
    ASSERT_TRUE(pdf.EndDoc()) << n;
    const QString info = run(QStringLiteral("pdfinfo"), {target});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << n << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String(d.pageSize))) << n << info.toStdString();
    // The filter keeps the rows whose type is "image" and drops the table's heading and rule,
    // leaving one row for the one picture.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target}).split(QLatin1Char('\n')).filter(QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1) << n;
    EXPECT_TRUE(images[0].contains(QLatin1String(d.imageColour))) << n << images[0].toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {target, QStringLiteral("-")}).contains(QStringLiteral("Dokument %1").arg(n))) << n;
  }
}

// In the private temporary folder the document is drawn beside its target under a fixed name;
// a drawing that cannot make that file names the target and the system's reason.
TEST_F(PdfPrinterTest, InThePrivateFolderADocumentThatCannotBeWrittenIsNamedAndLeavesNothing) {
  const QString own = platform::tempDir() + QStringLiteral("/");
  // The temporary folder may already hold other files, so the checks compare with this listing
  // instead of expecting an empty folder.
  const QStringList before = folderEntries(own);
  platform::setPendingPdfFile(own + QStringLiteral("page.pdf"));
  pdf.Print(QStringLiteral("x"));
  ASSERT_TRUE(pdf.EndDoc());
  EXPECT_EQ(folderEntries(own), before + QStringList{"page.pdf"});
  ASSERT_TRUE(QFile::remove(own + QStringLiteral("page.pdf")));

  // A folder standing under the part file's name, a dot, the target's name and ".part", makes
  // creating that file fail. Being a folder, it does not appear in folderEntries.
  ASSERT_TRUE(QDir().mkpath(own + QStringLiteral(".blocked.pdf.part")));
  platform::setPendingPdfFile(own + QStringLiteral("blocked.pdf"));
  dialogs().msgBoxAnswers.push_back(1);
  pdf.Print(QStringLiteral("x"));
  EXPECT_FALSE(pdf.documentOpen());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString& text = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(text.startsWith(own + QStringLiteral("blocked.pdf: "))) << text.toStdString();
  // The wording of the reason depends on the system, so only its presence is checked: more than
  // three characters after the prefix.
  EXPECT_GT(text.size(), (own + QStringLiteral("blocked.pdf: ")).size() + 3) << text.toStdString();
  EXPECT_EQ(folderEntries(own), before);
  QDir().rmdir(own + QStringLiteral(".blocked.pdf.part"));

  // The same printer draws the next document as before.
  platform::setPendingPdfFile(own + QStringLiteral("next.pdf"));
  pdf.Print(QStringLiteral("x"));
  ASSERT_TRUE(pdf.EndDoc());
  EXPECT_EQ(folderEntries(own), before + QStringList{"next.pdf"});
  QFile::remove(own + QStringLiteral("next.pdf"));
}

TEST_F(PdfPrinterTest, WithoutAPendingFileTheSaveDialogAsksAndCancelDiscards) {
  // The callback captures this test object, so it is replaced at the end of the test, before the
  // object goes away.
  platform::setPdfStartFolder([this] { return dir(); });
  // An empty optional stands for a cancelled dialog. The dialog comes up in Print, so no document
  // is open afterwards and EndDoc is not needed.
  dialogs().saveAnswers.push_back(std::nullopt);
  pdf.Print(QStringLiteral("x"));
  EXPECT_FALSE(pdf.documentOpen());
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  EXPECT_EQ(dialogs().saveRequests[0].title, QStringLiteral("Fiskaro PDF 4.0"));
  EXPECT_EQ(dialogs().saveRequests[0].filter, QStringLiteral("Pdf (*.pdf)|*.pdf"));
  EXPECT_EQ(dialogs().saveRequests[0].initDir, dir());
  EXPECT_TRUE(folderEntries(dir()).isEmpty());

  dialogs().saveAnswers.push_back(dir() + QStringLiteral("chosen.pdf"));
  pdf.Print(QStringLiteral("x"));
  EXPECT_TRUE(pdf.EndDoc());
  EXPECT_EQ(folderEntries(dir()), QStringList{"chosen.pdf"});
  // The document has the mode a new file gets, not its temporary file's owner-only one.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(dir() + QStringLiteral("chosen.pdf")).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
  platform::setPdfStartFolder({});
}

TEST_F(PdfPrinterTest, ARefusingQueueIsNamedWithCupsReasonAndLeavesNoSpoolFile) {
  platform::CupsPrinter queue(QStringLiteral("Fiskaro-Test-Gone"));
  const QStringList before = folderEntries(platform::tempDir());
  queue.Print(QStringLiteral("x"));
  // The refusal comes from EndDoc, when the finished document is handed to the queue, so the
  // answer is queued after Print.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(queue.EndDoc());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Fiskaro-Test-Gone: "))) << dialogs().msgBoxes[0].text.toStdString();
  // The name with its colon and space takes 19 characters, so a length above 20 means that a
  // reason follows.
  EXPECT_GT(dialogs().msgBoxes[0].text.size(), 20);
  EXPECT_EQ(folderEntries(platform::tempDir()), before);
}

TEST_F(PdfPrinterTest, AMissingBinIsToldOncePerRun) {
  std::vector<std::pair<QString, std::int16_t>> told;
  platform::setMissingBinNotice([&](const QString& printer, std::int16_t bin) { told.emplace_back(printer, bin); });
  platform::CupsPrinter queue(QStringLiteral("Fiskaro-Test-Gone"));
  queue.setPaperBin(3);
  // Two documents in the same run must give one notice, although each refused EndDoc needs its own
  // message box answer.
  for (int document = 0; document < 2; ++document) {
    queue.Print(QStringLiteral("x"));
    dialogs().msgBoxAnswers.push_back(1);
    queue.EndDoc();
  }
  EXPECT_EQ(told, (std::vector<std::pair<QString, std::int16_t>>{{QStringLiteral("Fiskaro-Test-Gone"), 3}}));
  // Resetting the run makes the printer forget what it has told, so the same bin is reported again
  // and the count rises to 2.
  forms::resetPrintRun();
  queue.Print(QStringLiteral("x"));
  dialogs().msgBoxAnswers.push_back(1);
  queue.EndDoc();
  EXPECT_EQ(told.size(), 2u);
  // The earlier notice refers to the local vector, so an empty one takes its place before the
  // vector is destroyed.
  platform::setMissingBinNotice([](const QString&, std::int16_t) {});
}

TEST(PrinterFonts, TheFacesOfThePagesResolveToInstalledFamilies) {
  const std::pair<const char*, const char*> cases[] = {{"Arial", "Liberation Sans"},      {"Times New Roman", "Liberation Serif"},
                                                       {"Courier New", "Liberation Mono"}, {"Wingdings", "DejaVu Sans"},
                                                       {"OCR-B-10 BT", "OCR B"},           {"OCR A Std", "OCR B"}};
  for (const auto& [face, family] : cases) {
    const QFont font(platform::printerFontFamily(QLatin1String(face)));
    // QFont only repeats the family asked for; QFontInfo gives the one really used, so a family
    // that is not installed shows up as a substitute.
    EXPECT_EQ(QFontInfo(font).family(), QLatin1String(family)) << face;
  }
}

}  // namespace
}  // namespace printing_tests
