// The Zug demo return through the form-drawing dialog, as a user prints it: to PDF with the
// defaults it shows no report, the check command finds nothing, and the document holds the
// main return and the data sheet, each page with the Code 128 the build gives it; an empty
// case-officer field is warned of and the run goes on; the sheet counters start again in
// every run.
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeChecks.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The installed barcode routines, with the content of every Code 128 drawn, in order.
class CodeLog final : public forms::BarcodeRoutines {
 public:
  explicit CodeLog(std::unique_ptr<forms::BarcodeRoutines> real) : real_(std::move(real)) {}
  QString Code39Content(const QString& pictureName, std::int16_t pageNumber) override {
    return real_->Code39Content(pictureName, pageNumber);
  }
  QString Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text,
                         const QString& pageKey) override {
    return real_->Code128Content(pictureName, pageNumber, text, pageKey);
  }
  void DrawCode39(const QString& name, bool keepPictureBox) override { real_->DrawCode39(name, keepPictureBox); }
  void DrawCode128(const QString& name, bool keepPictureBox, bool option, const QString& pageKey) override {
    drawn << forms::pageGlobals().gCode128Content;
    real_->DrawCode128(name, keepPictureBox, option, pageKey);
  }
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                       bool noComment) override {
    real_->DrawAztecSymbol(content, symbolName, comment, outputPath, noComment);
  }
  bool EncodeStart(const QString& fileName) override { return real_->EncodeStart(fileName); }
  std::int16_t AnzahlBarcodes() override { return real_->AnzahlBarcodes(); }
  std::int16_t BarcodesPerPage() override { return real_->BarcodesPerPage(); }

  QStringList drawn;

 private:
  std::unique_ptr<forms::BarcodeRoutines> real_;
};

// The page code of a Zug page of the tax period 2014: form type and page.
QString pageCode(const char* type, int page) {
  return QLatin1String(type) + QStringLiteral("61425") + QStringLiteral("%1").arg(page, 2, 10, QLatin1Char('0')) +
         QStringLiteral("032");
}

class ZgPrintRun : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  ZgPrintRun() : DemoPrintWiring("ZG") {}

  void SetUp() override {
    DemoPrintWiring::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    auto log = std::make_unique<CodeLog>(forms::setBarcodeRoutines(nullptr));
    codes_ = log.get();
    forms::setBarcodeRoutines(std::move(log));
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
  }
  // The fixture's timer hands every report window shown modally here and closes it, so that
  // no run waits for a user; with `reportPicture` set the window is pictured first.
  void reportShown(printing::BerichtForm& report) override {
    const printing::ReportDocument& document = report.VSPrinter1();
    for (std::int32_t page = 0; page < document.PageCount(); ++page) reportLines << document.pageTexts(page);
    ++reports;
    if (reportPicture.isEmpty()) return;
    report.resize(900, 800);
    QApplication::processEvents();
    report.grab().save(reportPicture);
  }

  // One run of the dialog in PDF mode, its options set by `choose`, what it shows after the run
  // handed to `after`; the filed document's path.
  QString printToPdf(const std::function<void(printing::DruckMitForm&)>& choose = {},
                     const std::function<void(printing::DruckMitForm&)>& after = {}) {
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      if (choose) choose(dialog);
      dialog.Command1(0).click();
      if (after) after(dialog);
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    return dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(build().demoReturn);
  }

  // Leaves only the given pages of the group's rows marked; the schedules keep their marks.
  static void markOnly(printing::DruckMitForm& dialog, const QString& group, std::initializer_list<int> pages = {0}) {
    for (auto& row : dialog.model().table().Cells) {
      const bool on = printing::CellText(row[printing::kGroup]).trimmed() == group;
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] =
            on && std::find(pages.begin(), pages.end(), j) != pages.end() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
  }

  CodeLog* codes_ = nullptr;
  QString reportPicture;
  int reports = 0;
  QStringList reportLines;
};

TEST_F(ZgPrintRun, TheDemoReturnPrintsWithoutAReportAndEveryPageCarriesItsCode) {
  // The check command finds nothing to name.
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  dialogs().msgBoxAnswers.assign(1, 1);
  EXPECT_FALSE(exchange::CheckBarcode(false));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, core::GetSprachText(QStringLiteral("msgCheckBarcode1")) + QLatin1Char('\r') +
                                                 core::GetSprachText(QStringLiteral("msgCheckBarcode2")));
  shell::CloseMainForm(false);
  dialogs().msgBoxes.clear();
  ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));

  const QString filed = printToPdf();
  EXPECT_EQ(reports, 0) << reportLines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  ASSERT_TRUE(QFileInfo::exists(filed));

  // The main return's four pages and the data sheet with the case number.
  const QStringList& drawn = codes_->drawn;
  // (The first page is drawn once more for the page read before the run.)
  const qsizetype first = drawn.indexOf(pageCode("300", 2)) - 1;
  ASSERT_GE(first, 0) << drawn.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(drawn.mid(first, 4), (QStringList{pageCode("300", 1), pageCode("300", 2), pageCode("300", 3), pageCode("300", 4)}));
  EXPECT_TRUE(drawn.contains(core::feldText(QStringLiteral("LaufNr")))) << drawn.join(QLatin1Char(',')).toStdString();

  // A real reader finds the data sheet's form number and case number on the first page of the
  // document, and the main return's first page code on the page after it.
  QTemporaryDir out;
  const std::vector<canton_tests::PageBarcodes> pages =
      canton_tests::readPdfBarcodes(filed, out.path() + QStringLiteral("/page"), false, true, 2);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].linear, (QStringList{pageCode("309", 1), core::feldText(QStringLiteral("LaufNr"))}));
  EXPECT_FALSE(pages[0].pdf417.empty());
  EXPECT_EQ(pages[1].linear, QStringList{QStringLiteral("3006142501032")});
}

TEST_F(ZgPrintRun, AnEmptyCaseOfficerIsWarnedOfInTwoLinesAndThePagesPrintAll) {
  QStringList record = core::Ueb_Read(0, QStringLiteral("GHS")).split(core::valueStore().gFieldSep);
  ASSERT_GT(record.size(), 10);
  record[10].clear();
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), record.join(core::valueStore().gFieldSep));
  ASSERT_FALSE(canton::zg::SachbearbeiterErfasst());
  dialogs().msgBoxAnswers.assign(1, 1);

  printToPdf([](printing::DruckMitForm& dialog) { markOnly(dialog, QStringLiteral("GHS"), {0, 1, 2, 3}); });
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            QStringLiteral("Sie haben auf Seite 1 der Steuererklärung das Feld Sachbearbeitung leer gelassen.\n"
                           "Bitte erfassen Sie den Namen des Sachbearbeiters."));
  EXPECT_EQ(codes_->drawn.mid(codes_->drawn.indexOf(pageCode("300", 1)), 4),
            (QStringList{pageCode("300", 1), pageCode("300", 2), pageCode("300", 3), pageCode("300", 4)}))
      << codes_->drawn.join(QLatin1Char(',')).toStdString();
}

// One-sided A4 with the defaults, which leave the receivables' page unmarked: the marked
// schedule, stamped printed, goes out after the form pages; with its page marked it comes out
// right behind that page, under the printer's duplex after the row's pages. Always once. (Before, a schedule whose page was not printed was
// stamped and never printed.)
TEST_F(ZgPrintRun, AMarkedScheduleGoesOutBehindItsPageOrAfterTheFormsButAlwaysOnce) {
  auto previous = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  const QString stamp = QStringLiteral("WJVWJAVA002 ") + core::GetSprachText(QStringLiteral("Gedruckt")) + QLatin1Char(' ') +
                        platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const struct {
    bool pageMarked;
    std::int16_t sides;  // 0 one-sided, 2 the printer's duplex (the third choice)
    int schedulePage;    // the PDF page that holds the schedule's entries, from the end when negative
  } cases[] = {{false, 0, -1}, {true, 0, 1}, {true, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pageMarked << " " << c.sides);
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
    QStringList stamped;
    const QString filed = printToPdf(
        [&](printing::DruckMitForm& dialog) {
          if (c.pageMarked) markOnly(dialog, QStringLiteral("WJV"), {0, 1});
          dialog.model().setSides(c.sides);
          for (auto& row : dialog.model().schedules().rows()) row.mark = row.key == QLatin1String("WJVWJAVA002");
          dialog.model().schedules().refresh();
        },
        [&](printing::DruckMitForm& dialog) {
          for (const auto& row : dialog.model().schedules().rows())
            if (row.mark) stamped << row.key + QLatin1Char(' ') + row.stateText + QLatin1Char(' ') + row.date;
        });
    ASSERT_TRUE(QFileInfo::exists(filed));
    QStringList pages = canton_tests::output(QStringLiteral("pdftotext"), {filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    const int at = c.schedulePage < 0 ? static_cast<int>(pages.size()) + c.schedulePage : c.schedulePage;
    ASSERT_TRUE(at >= 0 && at < pages.size()) << pages.size();
    EXPECT_TRUE(pages[at].contains(QStringLiteral("Iten Beteiligungen AG"))) << pages[at].left(300).toStdString();
    EXPECT_EQ(pages.filter(QStringLiteral("Iten Beteiligungen AG")).size(), 1) << "printed once";
    EXPECT_EQ(stamped, QStringList{stamp});
  }
  schedules::setSchedulePrinting(std::move(previous));
}

// The main return's schedule sheets follow its four pages: sheet 5 is the first in every run,
// whatever the run before counted.
TEST_F(ZgPrintRun, TheSheetCountersStartAgainInEveryRun) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Closing the dialog released the return.
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
    canton::zg::sheetCounters().next(QStringLiteral("GHA"));
    printToPdf([](printing::DruckMitForm& dialog) { markOnly(dialog, QStringLiteral("WJV")); });
    EXPECT_EQ(canton::zg::sheetCounters().next(QStringLiteral("GHA")), 5);
  }
}

// With FISKARO_SCREENSHOTS set: the data sheet of the demo return as its first PDF page, and the
// report window of the check command on the return once its numbers are emptied.
TEST_F(ZgPrintRun, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);

  const QString filed = printToPdf([](printing::DruckMitForm& dialog) { markOnly(dialog, QStringLiteral("BCA")); });
  ASSERT_TRUE(QFileInfo::exists(filed));
  QTemporaryDir out;
  const std::vector<canton_tests::PageBarcodes> pages =
      canton_tests::readPdfBarcodes(filed, out.path() + QStringLiteral("/sheet"), false, true, 1);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(pages.front().pdf417.empty());
  EXPECT_TRUE(pages.front().linear.contains(core::feldText(QStringLiteral("LaufNr"))))
      << pages.front().linear.join(QLatin1Char(',')).toStdString();

  // The check command on a return without register number and case number: its report.
  ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  for (const char* column : {"RegisterNr", "LaufNr"}) core::gFelder().Item(QLatin1String(column)).Wert = core::Variant(QString());
  reportPicture = folder + QStringLiteral("/zg-check-report.png");
  dialogs().msgBoxAnswers.assign(2, 1);
  exchange::CheckBarcode(false);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(reportLines.join(QLatin1Char(' ')).contains(QStringLiteral("Geschäftsfallnummer"))) << reportLines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(QFileInfo::exists(reportPicture));
  shell::CloseMainForm(false);
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                  QStringLiteral("-l"), QStringLiteral("1"), filed, folder + QStringLiteral("/zg-data-sheet")});
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/zg-data-sheet.png")));
}

}  // namespace
