// The demo company's return of every build printed to PDF through the form-drawing dialog with
// its defaults, as a user does it after opening and leaving every page of its print list: PDF
// mode, the three PDF boxes cleared, "&OK". It prints at the first try, without a pre-print
// report or a message, and is filed as one checked PDF with each font once; every marked page
// is printed and stamped with today, and the PDF holds one page for each. The symbols of the
// barcode sheets, which follow each other, read back by a real barcode reader, carry the
// build's barcode file, which unpacks to the content the build makes for the return.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/PageNumbering.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/canton/SchemaCheck.h"

#include "core/Texts.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "printing/PageStates.h"
#include "shell/Beiblaetter.h"
#include "exchange/BarcodeChunks.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using canton_testing::BarcodeKind;
using canton_testing::BuildRow;
using canton_tests::output;

// What one run through the dialog left: the content the build made for the return as the run
// started, the barcode data and file and the counts as the run had them, the rows' groups,
// state texts and marked page letters, and the filed file read back.
struct PdfRun {
  QByteArray content;
  QByteArray data;
  QByteArray file;
  int sheetCount = 0;
  bool sheetWindowLeftOpen = true;
  QStringList printed;
  QStringList notPrinted;
  QStringList schedules;
  QString filed;
  int pages = 0;
  QStringList texts;
};

class DemoPrint : public canton_tests::DemoPrintWiring<canton_tests::EveryBuildDemo> {
 protected:
  void reportShown(printing::BerichtForm& report) override {
    const printing::ReportDocument& document = report.VSPrinter1();
    for (std::int32_t page = 0; page < document.PageCount(); ++page) reportLines << document.pageTexts(page);
    ++reports;
  }

  PdfRun printToPdf() {
    PdfRun run;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      if (GetParam().barcodeContent) run.content = GetParam().barcodeContent();
      for (const auto& row : dialog.model().schedules().rows()) run.schedules << row.key;
      dialog.Command1(0).click();
      run.data = forms::pageGlobals().gBarcodeData;
      run.file = canton_tests::fileBytes(forms::pageGlobals().gBarcodeFile);
      run.sheetCount = forms::printRun().gSheetCount;
      run.sheetWindowLeftOpen = shell::beiblaetterWindow() != nullptr;
      const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
      for (const auto& row : dialog.model().table().Cells) {
        const QString group = printing::CellText(row[printing::kGroup]).trimmed();
        const QString letters = printing::CellText(row[printing::kPageLetters]);
        for (int j = 0; j < 4 && j < letters.size(); ++j) {
          if (!printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) || letters.at(j) == QLatin1Char('-'))
            continue;
          (printing::CellText(row[printing::kStateText]) == printed ? run.printed : run.notPrinted) << group + letters.at(j);
        }
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    run.filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(GetParam().demoReturn);
    if (!QFileInfo::exists(run.filed)) return run;
    run.pages = output(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), run.filed}).trimmed().toInt();
    run.texts = output(QStringLiteral("pdftotext"), {run.filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
    return run;
  }

  // The PDF417 symbols the reader finds on each page, the pages without any left out: by page.
  std::map<int, std::vector<QByteArray>> symbolsByPage(const PdfRun& run) {
    std::map<int, std::vector<QByteArray>> found;
    const std::vector<canton_tests::PageBarcodes> pages =
        canton_tests::readPdfBarcodes(run.filed, out_.path() + QStringLiteral("/page"), true);
    for (std::size_t page = 0; page < pages.size(); ++page)
      if (!pages[page].pdf417.empty()) found[static_cast<int>(page)] = pages[page].pdf417;
    return found;
  }

  // The symbols of the barcode sheets in their series; the sheets follow each other, each but
  // the last full.
  std::vector<QByteArray> barcodeSheets(const PdfRun& run, int& sheets) {
    const std::map<int, std::vector<QByteArray>> found = symbolsByPage(run);
    sheets = static_cast<int>(found.size());
    std::vector<QByteArray> symbols;
    if (found.empty()) return symbols;
    if (GetParam().barcodeSheetsFirst) {
      EXPECT_EQ(found.begin()->first, 0) << "the barcode sheets come first";
    }
    EXPECT_EQ(found.rbegin()->first - found.begin()->first + 1, sheets) << "the barcode sheets follow each other";
    for (auto it = found.begin(); it != found.end(); ++it) {
      if (std::next(it) != found.end()) {
        EXPECT_EQ(static_cast<int>(it->second.size()), GetParam().symbolsPerSheet) << "barcode sheet on page " << it->first + 1;
      }
      symbols.insert(symbols.end(), it->second.begin(), it->second.end());
    }
    return symbols;
  }

  // The barcode file the series carries, its CR LF too; every symbol of the series is read.
  void expectSeriesCarriesTheFile(const PdfRun& run, int& sheets) {
    ASSERT_FALSE(run.file.isEmpty()) << "the print wrote the symbol file";
    const std::vector<QByteArray> segments = exchange::segments(run.file);
    const canton_tests::Pdf417Series series = canton_tests::readPdf417Series(run.filed, out_.path() + QStringLiteral("/series"));
    ASSERT_EQ(series.symbols.size(), segments.size()) << "every symbol of the series is read";
    QByteArray joined;
    for (const auto& [index, bytes] : series.symbols) joined += bytes;
    EXPECT_EQ(joined, run.file);
    sheets = static_cast<int>(std::count_if(series.perPage.begin(), series.perPage.end(), [](int n) { return n > 0; }));
    const auto first = std::find_if(series.perPage.begin(), series.perPage.end(), [](int n) { return n > 0; });
    if (GetParam().barcodeSheetsFirst) {
      EXPECT_EQ(first - series.perPage.begin(), 0) << "the barcode sheets come first";
    }
    for (auto page = first; page != series.perPage.end() && page + 1 != series.perPage.end() && *(page + 1) > 0; ++page)
      EXPECT_EQ(*page, GetParam().symbolsPerSheet) << "barcode sheet on page " << page - series.perPage.begin() + 1;
    EXPECT_EQ(static_cast<int>(std::count_if(first, series.perPage.end(), [](int n) { return n > 0; })), sheets)
        << "the barcode sheets follow each other";
    ASSERT_TRUE(run.file.endsWith("\r\n"));
  }

  // What the symbols carry, unpacked as the build's kind of barcode packs it; the number of
  // barcode sheets.
  int expectBarcodeCarriesTheContent(const PdfRun& run) {
    const BuildRow& build = GetParam();
    int sheets = 0;
    QByteArray unpacked;
    switch (build.barcode) {
      case BarcodeKind::None:
      case BarcodeKind::Code128PageCodes:
        return 0;
      case BarcodeKind::Aztec: {
        // Each symbol a piece behind "<AZn>;"; the pieces in order make "05", the text's
        // length in eight digits, "1", the PID padded to 50, the zlib stream short of its last
        // two bytes and "<#E>".
        // The first symbol of a sheet stands in its middle, where a reader that looks at the whole
        // page finds it; the reader finds the others in tiles of the page.
        const std::vector<canton_tests::PageBarcodes> whole =
            canton_tests::readPdfBarcodes(run.filed, out_.path() + QStringLiteral("/aztec"), false, true, 0, false);
        for (std::size_t page = 0; page < whole.size(); ++page)
          for (const QByteArray& symbol : whole[page].aztecBytes)
            EXPECT_TRUE(symbol.startsWith("<AZ")) << "page " << page + 1 << ": " << symbol.left(8).toStdString();
        EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](const canton_tests::PageBarcodes& page) {
          return std::any_of(page.aztecBytes.begin(), page.aztecBytes.end(), [](const QByteArray& symbol) { return symbol.startsWith("<AZ1>;"); });
        })) << "the first symbol reads from the whole page";
        const std::vector<canton_tests::PageBarcodes> pages =
            canton_tests::readPdfBarcodes(run.filed, out_.path() + QStringLiteral("/aztec"), false, false, 0, true);
        std::map<int, QByteArray> pieces;
        int firstSheet = -1;
        for (std::size_t page = 0; page < pages.size(); ++page) {
          if (pages[page].aztecBytes.empty()) continue;
          if (firstSheet < 0) firstSheet = static_cast<int>(page);
          EXPECT_EQ(static_cast<int>(page), firstSheet + sheets) << "the barcode sheets follow each other";
          ++sheets;
          for (const QByteArray& symbol : pages[page].aztecBytes) {
            const qsizetype close = symbol.indexOf(">;");
            EXPECT_TRUE(symbol.startsWith("<AZ") && close > 3) << symbol.left(8).toStdString();
            pieces[symbol.mid(3, close - 3).toInt()] = symbol.mid(close + 2);
          }
        }
        // The barcode sheets as the reader saw them, for the developer to look at.
        if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
          QFile::remove(folder + QStringLiteral("/barcode-%1.pdf").arg(QLatin1String(build.kanton)));
          QFile::copy(run.filed, folder + QStringLiteral("/barcode-%1.pdf").arg(QLatin1String(build.kanton)));
        }
        if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty() && firstSheet >= 0) {
          const QStringList files = QDir(out_.path()).entryList({QStringLiteral("aztec-*.png")}, QDir::Files, QDir::Name);
          for (int sheet = 0; sheet < sheets && firstSheet + sheet < files.size(); ++sheet) {
            const QString target = folder + QStringLiteral("/barcode-%1-%2.png").arg(QLatin1String(build.kanton)).arg(sheet + 1);
            QFile::remove(target);
            QFile::copy(out_.path() + QLatin1Char('/') + files[firstSheet + sheet], target);
          }
        }
        EXPECT_FALSE(pieces.empty()) << "the reader finds the Aztec symbols";
        if (pieces.empty()) return sheets;
        EXPECT_EQ(pieces.begin()->first, 1);
        EXPECT_EQ(pieces.rbegin()->first, static_cast<int>(pieces.size())) << "every symbol is read";
        QByteArray joined;
        for (const auto& [n, piece] : pieces) joined += piece;
        EXPECT_TRUE(joined.endsWith("<#E>")) << joined.right(8).toStdString();
        if (!joined.endsWith("<#E>")) return sheets;
        EXPECT_EQ(joined.left(2), "05");
        EXPECT_EQ(joined.at(10), '1');
        const qsizetype pidAt = run.content.indexOf("<HB>") + 4;
        const QByteArray pid = run.content.mid(pidAt, run.content.indexOf(';', pidAt) - pidAt);
        EXPECT_EQ(joined.mid(11, 50), pid.leftJustified(50, ' ', true));
        unpacked = canton_tests::inflateShortened(joined.mid(61).chopped(4));
        EXPECT_EQ(joined.mid(2, 8), QByteArray::number(unpacked.size()).rightJustified(8, '0'));
        break;
      }
      case BarcodeKind::Pdf417Chunks: {
        // Each symbol a chunk behind its head of ten bytes: its number and the count last.
        std::vector<QByteArray> symbols = barcodeSheets(run, sheets);
        std::sort(symbols.begin(), symbols.end(), [](const QByteArray& a, const QByteArray& b) { return a.at(8) < b.at(8); });
        QByteArray joined;
        QByteArray archive;
        for (const QByteArray& symbol : symbols) {
          EXPECT_EQ(static_cast<std::size_t>(symbol.at(9)), symbols.size());
          joined += symbol;
          archive += symbol.mid(10);
        }
        EXPECT_EQ(joined, run.data);
        const QStringList members = canton_tests::unzippedMembers(archive, out_.path());
        EXPECT_EQ(members.size(), 1) << members.join(QLatin1Char(',')).toStdString();
        if (members.size() == 1) unpacked = canton_tests::fileBytes(out_.path() + QStringLiteral("/unzipped/") + members[0]);
        break;
      }
      case BarcodeKind::Pdf417Container: {
        // A block of tags (each its length in two bytes, a byte, name=value) behind a head of
        // ten bytes whose last four give the block's length, then the zlib stream.
        expectSeriesCarriesTheFile(run, sheets);
        const QByteArray packed = run.file.chopped(2);
        const quint32 n = qFromBigEndian<quint32>(packed.constData() + 6);
        const QByteArray block = packed.mid(10, n);
        std::map<QByteArray, QByteArray> tags;
        for (qsizetype at = 0; at + 2 < block.size();) {
          const int length = static_cast<unsigned char>(block[at]) * 255 + static_cast<unsigned char>(block[at + 1]);
          if (length <= 3) break;
          const QByteArray tag = block.mid(at + 3, length - 3);
          tags[tag.left(tag.indexOf('='))] = tag.mid(tag.indexOf('=') + 1);
          at += length;
        }
        const QByteArray stream = packed.mid(10 + n);
        EXPECT_EQ(tags["sha-1"], QCryptographicHash::hash(stream, QCryptographicHash::Sha1));
        EXPECT_EQ(tags["kanton"], QByteArray(build.kanton));
        EXPECT_EQ(tags["type"], "jur");
        unpacked = canton_tests::inflateZlib(stream);
        break;
      }
      case BarcodeKind::Pdf417Zip: {
        // A header of thirty characters, then the archive with the one document.
        expectSeriesCarriesTheFile(run, sheets);
        const QStringList members = canton_tests::unzippedMembers(run.file.mid(30).chopped(2), out_.path());
        EXPECT_EQ(members.size(), 1) << members.join(QLatin1Char(',')).toStdString();
        if (members.size() == 1) unpacked = canton_tests::fileBytes(out_.path() + QStringLiteral("/unzipped/") + members[0]);
        break;
      }
      case BarcodeKind::TaggedText: {
        // "05", the kind letter, the text's length in seven digits and the version, then the
        // zlib stream.
        expectSeriesCarriesTheFile(run, sheets);
        const QByteArray packed = run.file.chopped(2);
        unpacked = canton_tests::inflateZlib(packed.mid(11));
        EXPECT_EQ(packed.left(10), QByteArray("05J") + QByteArray::number(unpacked.size()).rightJustified(7, '0'));
        EXPECT_TRUE(QChar::fromLatin1(packed.at(10)).isDigit()) << packed.left(11).toStdString();
        break;
      }
    }
    EXPECT_FALSE(run.content.isEmpty());
    EXPECT_EQ(unpacked, run.content) << "the content the build made for the return";
    if (build.barcodeSchema) {
      EXPECT_EQ(canton_tests::validateXml(unpacked, core::gProjekt().Pfad + QLatin1String(build.barcodeSchema)), QString());
    }
    return sheets;
  }

  int reports = 0;
  QStringList reportLines;
  QTemporaryDir out_;
};

TEST_P(DemoPrint, PrintsAtTheFirstTryAsOneCheckedPdfWithEveryPageStamped) {
  const BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const QStringList keys = printListPages();
  ASSERT_FALSE(keys.isEmpty());
  // Closing the dialog releases the return.
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));
  for (const QString& key : keys) {
    if (shell::isSpecialPageKey(key)) continue;
    shell::RunFormMenus(key);
    QApplication::processEvents();
  }
  shell::CloseMainForm(false);
  ASSERT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  ASSERT_TRUE(clients::KundeInit(build.demoReturn, true));

  const PdfRun run = printToPdf();
  // Neither the pre-print report nor a note of the federal forms stops or questions the run.
  EXPECT_EQ(reports, 0) << reportLines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  // The document's progress shows once (a build that checks its barcode data first shows the
  // check's progress before it).
  QStringList progress;
  for (const auto& start : dialogs().progressStarts) progress << start.line1;
  EXPECT_EQ(progress.count(core::GetSprachText(QStringLiteral("Ihr Dokument wird erstellt"))), 1)
      << progress.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(run.sheetWindowLeftOpen);
  // The schedule list ends with the tax computation, in every build whose computation is a window.
  if (build.firmenBerechnung) {
    EXPECT_EQ(run.schedules.isEmpty() ? QString() : run.schedules.last(), QStringLiteral("STB"))
        << run.schedules.join(QLatin1Char(',')).toStdString();
  }
  EXPECT_TRUE(run.notPrinted.isEmpty()) << run.notPrinted.join(QLatin1Char(',')).toStdString();

  ASSERT_TRUE(QFileInfo::exists(run.filed));
  EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), run.filed}), 0);
  // The document, for the developer to look at.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    const QString copy = folder + QStringLiteral("/demo-print-%1.pdf").arg(QLatin1String(build.kanton));
    QFile::remove(copy);
    QFile::copy(run.filed, copy);
  }
  const QStringList fonts =
      output(QStringLiteral("pdffonts"), {run.filed}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  std::set<QString> names;
  for (const QString& font : fonts) {
    EXPECT_TRUE(names.insert(font.section(QLatin1Char(' '), 0, 0)).second) << font.toStdString();
  }

  const QString today = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  for (const QString& page : run.printed) {
    EXPECT_EQ(printing::ReadFormState(page.left(3), page.right(1)), today) << page.toStdString();
  }

  // One PDF page for each printed page, the barcode page once for each of its sheets.
  const int sheets = expectBarcodeCarriesTheContent(run);
  const bool barcodePrinted = std::any_of(run.printed.begin(), run.printed.end(),
                                          [](const QString& page) { return page.startsWith(QLatin1String("BCA")); });
  EXPECT_EQ(run.pages, static_cast<int>(run.printed.size()) + (barcodePrinted && sheets > 0 ? sheets - 1 : 0))
      << run.printed.join(QLatin1Char(',')).toStdString();

  // The numbered pages come first and read 1 to m without a gap, m being the run's sheet count.
  if (!build.footLine) return;
  canton_testing::expectNumberedPagesFirst(run.texts, run.pages, QRegularExpression(QLatin1String(build.footLine)), run.sheetCount);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoPrint, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
