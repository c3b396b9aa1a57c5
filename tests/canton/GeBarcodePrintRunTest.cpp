// The demo company's return printed to PDF through the form-drawing dialog on a fresh demo
// folder, its barcode sheets rasterised and read back by a real barcode reader: with a
// securities list long enough for three barcode sheets, the symbols carry the return's barcode
// data, the barcode sheets come first and the foot lines count the pages the filed file holds.
// A failing encoder is shown once and leaves the page unstamped.
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/LesenDB.h"
#include "core/SkinnedButton.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/Zip.h"
#include "exchange/BarcodeSheet.h"
#include "exchange/InstallExchange.h"
#include "exchange/Pdf417Symbol.h"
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
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "schedules/Aufstellung.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/PageNumbering.h"
#include "tests/canton/PdfBarcodes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>


#include <gtest/gtest.h>

#include <algorithm>

namespace {

using canton_tests::output;

// What one run through the dialog left: the barcode data and the counts as the run had them,
// the marked pages of the rows it stamped, and the filed file read back.
struct PdfRun {
  QByteArray data;
  int symbols = 0;
  int sheetCount = 0;
  int pagesStamped = 0;
  QStringList states;
  QString filed;
  int pages = 0;
  QStringList texts;
  std::vector<canton_tests::PageBarcodes> read;
};

// The value arrays as a page reader leaves them.
QStringList storedValues(const char* key) {
  core::LesenDB(QLatin1String(key), QStringLiteral("A---"));
  QStringList values;
  core::ValueArrays& arrays = core::valueArrays(false);
  for (const core::ValueArray* array : {&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD})
    for (const QString& value : array->row(0)) values << value;
  return values;
}

class GeBarcodePrintRun : public canton_tests::DemoPrintFixture {
 protected:
  void TearDown() override {
    exchange::setSymbolEncoder(nullptr);
    canton_tests::DemoPrintFixture::TearDown();
  }

  // More rows for the securities list, each its own security, until the barcode needs more
  // symbols.
  void addSecurities(int rows) {
    schedules::Aufstellung* list = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN065"));
    ASSERT_NE(list, nullptr);
    schedules::LoadScheduleContent(*list);
    const QChar item(0xA6);
    QStringList parts = list->Inhalt.split(item);
    const int stored = parts.at(0).toInt();
    QString lines;
    QRandomGenerator random(61);
    for (int n = 0; n < rows; ++n) {
      QString name;
      for (int c = 0; c < 14; ++c) name += QChar(u'a' + random.bounded(26));
      const QString amount = QString::number(1000 + random.bounded(90000));
      lines += QStringList{QString::number(10 + random.bounded(900)), QStringLiteral("Titre ") + name, amount, QString(), amount,
                           QString(), QString(), QString::number(random.bounded(5000)), QString(), QString::number(7 + n),
                           QStringLiteral("CHF"), QStringLiteral("CH"), QStringLiteral("GE"), QString::number(1000000 + random.bounded(8000000))}
                   .join(QLatin1Char('\t')) +
               QString(14, QLatin1Char('\t')) + item;
    }
    list->Inhalt = QString::number(stored + rows) + list->Inhalt.mid(parts.at(0).size()) + lines;
    bool unchanged = false;
    schedules::MarkScheduleEdited(*list, 0, unchanged);
  }

  // The dialog in PDF mode with its marks as they come, the three PDF boxes cleared, "&OK";
  // The answers to the messages it shows.
  PdfRun printToPdf(std::initializer_list<int> answers = {}) {
    PdfRun run;
    dialogs().msgBoxAnswers = answers;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      dialog.Command1(0).click();
      run.data = forms::pageGlobals().gBarcodeData;
      run.symbols = forms::pageGlobals().gBarcodeSymbolCount;
      run.sheetCount = forms::printRun().gSheetCount;
      const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
      for (const auto& row : dialog.model().table().Cells) {
        run.states << printing::CellText(row[printing::kGroup]).trimmed() + QLatin1Char(' ') + printing::CellText(row[printing::kStateText]);
        if (printing::CellText(row[printing::kStateText]) != printed) continue;
        // The barcode page is printed on each of its sheets.
        const int sheets = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("BCA") ? (run.symbols + 1) / 2 : 1;
        for (int j = 0; j < 4; ++j)
          if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)])) run.pagesStamped += sheets;
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    run.filed = dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf");
    if (!QFileInfo::exists(run.filed)) return run;
    run.pages = output(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), run.filed}).trimmed().toInt();
    run.texts = output(QStringLiteral("pdftotext"), {run.filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
    // The barcode sheets come first: three at the most and the page after them are enough.
    run.read = canton_tests::readPdfBarcodes(run.filed, out_.path() + QStringLiteral("/page"), true, true, 4);
    return run;
  }

  // The numbered pages come first and read "Page n/m" with n counting them from 1 without a
  // gap; m is their number and the run's sheet count. Pages outside the numbering follow.
  static void expectFootLines(const PdfRun& run) {
    ASSERT_GE(run.texts.size(), run.pages);
    const QRegularExpression foot(QStringLiteral("Page (\\d+)/(\\d+)"));
    const int numbered = canton_testing::expectNumberedPagesFirst(run.texts, run.pages, foot, run.sheetCount);
    // Outside the numbering: the list of supplementary sheets, the address change and the
    // federal forms, which take the number last given and print no foot line of their own.
    const QString sheetList = core::GetSprachText(QStringLiteral("Hilfsblätter")).remove(QLatin1Char('&'));
    for (int n = numbered; n < run.pages; ++n) {
      const QString text = run.texts[n].simplified();
      EXPECT_TRUE(text.startsWith(QLatin1String("Changement d'adresse")) || text.startsWith(QLatin1String("Formulaire 1")) ||
                  text.startsWith(sheetList))
          << "page " << n + 1 << ": " << text.left(60).toStdString();
    }
  }

  // The symbols of the first pages, in the order of their chunk numbers, are the barcode data;
  // their archive holds the document under one ".xml".
  void expectBarcodeData(const PdfRun& run, int sheets) {
    ASSERT_GE(static_cast<int>(run.read.size()), sheets + 1);
    std::vector<QByteArray> symbols;
    for (int page = 0; page < sheets; ++page) {
      EXPECT_EQ(run.read[static_cast<std::size_t>(page)].pdf417.size(), page + 1 < sheets ? 2u : static_cast<std::size_t>(2 - (run.symbols % 2)))
          << "barcode sheet " << page + 1;
      symbols.insert(symbols.end(), run.read[static_cast<std::size_t>(page)].pdf417.begin(), run.read[static_cast<std::size_t>(page)].pdf417.end());
    }
    EXPECT_TRUE(run.read[static_cast<std::size_t>(sheets)].pdf417.empty()) << "the barcode sheets come first";
    ASSERT_EQ(static_cast<int>(symbols.size()), run.symbols);
    std::sort(symbols.begin(), symbols.end(), [](const QByteArray& a, const QByteArray& b) { return a.at(8) < b.at(8); });
    QByteArray joined;
    QByteArray archive;
    for (const QByteArray& symbol : symbols) {
      joined += symbol;
      archive += symbol.mid(10);
    }
    EXPECT_EQ(joined, run.data);
    const QStringList names = canton_tests::unzippedMembers(archive, out_.path());
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names[0].endsWith(QStringLiteral(" fiskaro.xml"))) << names[0].toStdString();
    EXPECT_FALSE(names[0].endsWith(QStringLiteral(".xml.xml"))) << names[0].toStdString();
  }

  void printWithFailingEncoder(bool raises, const QString& message);

  QTemporaryDir out_;
};

QString printedToday() { return QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

TEST_F(GeBarcodePrintRun, ThreeBarcodeSheetsAreCountedOnceAndComeFirst) {
  addSecurities(52);
  const PdfRun run = printToPdf();
  ASSERT_TRUE(QFileInfo::exists(run.filed)) << run.states.join(QLatin1Char(',')).toStdString();
  ASSERT_GE(run.symbols, 5) << run.data.size();
  ASSERT_LE(run.symbols, 6) << "three barcode sheets; " << run.data.size();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-l"),
                                                   QStringLiteral("4"), run.filed, folder + QStringLiteral("/barcode-three-sheets")});
  }
  expectBarcodeData(run, 3);
  EXPECT_EQ(run.pages, run.pagesStamped);
  expectFootLines(run);
}

// The encoder fails on the second symbol, after reading another form's values as the content
// writer and the continuation sheets do; it refuses the chunk or raises an error. The failure
// is shown once; the page prints with the one symbol encoded, on one sheet, and is not
// stamped; nothing of the other form is stored as the barcode page.
void GeBarcodePrintRun::printWithFailingEncoder(bool raises, const QString& message) {
  const QStringList before = storedValues("B1A B1");
  exchange::setSymbolEncoder([raises](exchange::Pdf417Symbol& symbol, const QByteArray& data, const exchange::Pdf417Settings& settings) {
    if (static_cast<unsigned char>(data.at(8)) < 2) return symbol.encode(data, settings);
    core::LesenDB(QStringLiteral("WJV WJ"), QStringLiteral("A---"));
    if (raises) throw core::Error(5, QStringLiteral("stand-in"));
    return ZINT_ERROR_TOO_LONG;
  });
  const PdfRun run = printToPdf({1, 1});
  ASSERT_TRUE(QFileInfo::exists(run.filed));
  ASSERT_FALSE(message.isEmpty());
  QStringList shown;
  for (const auto& box : dialogs().msgBoxes) shown << box.text;
  EXPECT_EQ(shown.count(message), 1) << shown.join(QLatin1Char('|')).toStdString();
  // Then the end of the run names the data sheet as not printed.
  ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(shown[0], message);
  EXPECT_TRUE(shown[1].startsWith(core::GetSprachText(QStringLiteral("msgSeitenNichtGedruckt")))) << shown[1].toStdString();
  EXPECT_TRUE(shown[1].endsWith(core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" A"))) << shown[1].toStdString();
  EXPECT_NE(printing::ReadFormState(QStringLiteral("BCA"), QStringLiteral("A")), printedToday());
  EXPECT_FALSE(run.states.contains(QStringLiteral("BCA ") + core::GetSprachText(QStringLiteral("Gedruckt"))));
  ASSERT_FALSE(run.read.empty());
  ASSERT_EQ(run.read[0].pdf417.size(), 1u);
  EXPECT_EQ(run.read[0].pdf417[0], run.data.left(800));
  EXPECT_EQ(run.pages, run.pagesStamped + 1);
  expectFootLines(run);
  EXPECT_EQ(storedValues("B1A B1"), before);
}

TEST_F(GeBarcodePrintRun, ASymbolTheEncoderRefusesIsShownOnceAndItsPageIsNotStamped) {
  printWithFailingEncoder(false, core::GetSprachText(QStringLiteral("Fehler in Verabeitung, Code: ")) + QString::number(ZINT_ERROR_TOO_LONG));
}

// The symbols are counted, and so encoded, before the run prints: the error is raised there.
TEST_F(GeBarcodePrintRun, AnErrorOfTheEncoderIsShownOnceWithItsProcedure) {
  printWithFailingEncoder(true, QStringLiteral("5 stand-in in Prozedur: AnzahlBarcodes"));
}

}  // namespace
