// The demo company's return printed through the form-drawing dialog with the real page window
// and schedule print-outs: the products schedule of annex M, printed whole as a supplementary
// sheet after the annex's first page, comes out as a page of its own, to PDF right after that
// page, which reads exactly as it reads in a run without the schedule, and on the duplex unit
// after the annex's pages.
#include "core/CantonLayer.h"
#include "core/SkinnedButton.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/DruckMitForm.h"
#include "printing/PagePrintServices.h"
#include "printing/PageStates.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/ScheduleState.h"
#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"
#include "tests/canton/DemoPrintFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kProducts = QStringLiteral("TRLTRAVX000");

class GeSupplementSheet : public canton_tests::DemoPrintFixture {
 protected:
  void SetUp() override {
    canton_tests::DemoPrintFixture::SetUp();
    previousSchedules_ = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  }
  void TearDown() override {
    schedules::setSchedulePrinting(std::move(previousSchedules_));
    canton_tests::DemoPrintFixture::TearDown();
  }
  // The filed file's text page by page, without the foot lines' time and sheet count, which
  // differ from run to run.
  QStringList filedPages(const QString& copyName, bool raw = false) {
    const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")});
    text.waitForFinished(-1);
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    if (raw) {
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QFile::remove(folder + QLatin1Char('/') + copyName);
        QFile::copy(filed, folder + QLatin1Char('/') + copyName);
      }
      QFile::remove(filed);
      return pages;
    }
    static const QRegularExpression time(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d(:\\d\\d)?"));
    static const QRegularExpression count(QStringLiteral("Page (\\d+)/\\d+"));
    for (QString& page : pages) page.replace(time, QStringLiteral("<time>")).replace(count, QStringLiteral("Page \\1/m"));
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QFile::remove(folder + QLatin1Char('/') + copyName);
      QFile::copy(filed, folder + QLatin1Char('/') + copyName);
    }
    QFile::remove(filed);
    return pages;
  }
  // Prints the return to PDF twice in one opening of the dialog, first with no schedule
  // marked, then with the products schedule alone: the pages of both filed files.
  std::pair<QStringList, QStringList> printToPdfBothWays() {
    forms::printRun().gPdfRun = true;
    std::pair<QStringList, QStringList> pages;
    bool listed = false;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
      // The copy: the observations the second run's check reports only ask whether to go on.
      dialog.model().setWatermark(true);
      for (const bool withProducts : {false, true}) {
        for (auto& row : dialog.model().schedules().rows()) {
          row.mark = withProducts && row.key == kProducts;
          listed = listed || row.key == kProducts;
        }
        dialog.model().schedules().refresh();
        dialogs().msgBoxAnswers = {7, 7};  // No: the run goes on without form 103, with the observations
        dialog.Command1(0).click();
        (withProducts ? pages.second : pages.first) =
            filedPages(withProducts ? QStringLiteral("supplement-sheet-with.pdf") : QStringLiteral("supplement-sheet-without.pdf"));
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    EXPECT_TRUE(listed);
    return pages;
  }

 private:
  std::unique_ptr<schedules::SchedulePrinting> previousSchedules_;
};

TEST_F(GeSupplementSheet, TheSheetIsThePageAfterItsFormPageWhichItLeavesUntouched) {
  const auto [without, with] = printToPdfBothWays();
  ASSERT_FALSE(without.isEmpty());
  ASSERT_EQ(with.size(), without.size() + 1);
  qsizetype sheet = 0;
  while (sheet < with.size() && !with[sheet].contains(QStringLiteral("Ventes"))) ++sheet;
  ASSERT_LT(sheet, with.size());
  ASSERT_GT(sheet, 0);
  // The page before the sheet is annex M's first page, as it reads in the run without it.
  const QString& form = with[sheet - 1];
  EXPECT_TRUE(form.contains(QStringLiteral("M Répartition du résultat fiscal"))) << form.toStdString();
  EXPECT_EQ(form, without[sheet - 1]);
  EXPECT_FALSE(with[sheet].contains(QStringLiteral("M Répartition du résultat fiscal")));
  for (const char* line : {"Loyers", "Intérêts", "Divers", "10'012"}) EXPECT_TRUE(with[sheet].contains(QString::fromUtf8(line))) << line;
  EXPECT_FALSE(std::any_of(without.begin(), without.end(), [](const QString& page) { return page.contains(QStringLiteral("Ventes")); }));
}

// With the demo's own marks, the securities list among them, and the products schedule: the
// foot lines count the pages that really print, the sheet showing its own number, and its
// footer shows its sections without the separators.
TEST_F(GeSupplementSheet, TheFootLinesCountThePrintedPagesWithTheSheetInItsPlace) {
  forms::printRun().gPdfRun = true;
  QStringList pages;
  bool securitiesMarked = false;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.model().setWatermark(true);
    for (auto& row : dialog.model().schedules().rows()) {
      const schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(row.key);
      securitiesMarked = securitiesMarked || (row.mark && schedule && schedule->Typ.startsWith(QLatin1Char('W')));
      row.mark = row.mark || row.key == kProducts;
    }
    dialog.model().schedules().refresh();
    dialogs().msgBoxAnswers = {7, 7};
    dialog.Command1(0).click();
    pages = filedPages(QStringLiteral("supplement-sheet-numbered.pdf"), true);
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_TRUE(securitiesMarked);
  ASSERT_FALSE(pages.isEmpty());
  const QRegularExpression foot(QStringLiteral("Page (\\d+)/(\\d+)"));
  int numbered = 0;
  int total = 0;
  qsizetype sheet = -1;
  for (qsizetype n = 0; n < pages.size(); ++n) {
    if (pages[n].contains(QStringLiteral("Ventes"))) sheet = n;
    const QRegularExpressionMatch m = foot.match(pages[n]);
    if (!m.hasMatch()) continue;
    EXPECT_EQ(m.captured(1).toInt(), ++numbered) << "page " << n + 1;
    if (total == 0) total = m.captured(2).toInt();
    EXPECT_EQ(m.captured(2).toInt(), total) << "page " << n + 1;
  }
  EXPECT_EQ(numbered, total);
  ASSERT_GT(sheet, 0);
  const QRegularExpressionMatch own = foot.match(pages[sheet]);
  ASSERT_TRUE(own.hasMatch());
  const QRegularExpressionMatch before = foot.match(pages[sheet - 1]);
  ASSERT_TRUE(before.hasMatch());
  EXPECT_EQ(own.captured(1).toInt(), before.captured(1).toInt() + 1);
  EXPECT_FALSE(pages[sheet].contains(QLatin1Char('|'))) << pages[sheet].toStdString();
  // The right section stands beside the left one: the page number on the name's line.
  static const QRegularExpression nameAndPage(QStringLiteral("CTB .*Page \\d+/\\d+"));
  EXPECT_TRUE(nameAndPage.match(pages[sheet]).hasMatch()) << pages[sheet].toStdString();
}

TEST_F(GeSupplementSheet, OnTheDuplexUnitTheSheetBeginsAPageOfItsOwnAfterTheAnnexPages) {
  auto owned = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Recorder"));
  platform::RecordingPrinter& recorder = *owned;
  platform::setCurrentPrinter(std::move(owned));
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    dialog.model().setWatermark(true);
    dialog.model().setSides(2);
    for (auto& row : dialog.model().schedules().rows()) row.mark = row.key == kProducts;
    dialog.model().schedules().refresh();
    dialogs().msgBoxAnswers = {7, 7};
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  auto has = [](const platform::RecordedPage& page, const char* text) {
    return std::any_of(page.draws.begin(), page.draws.end(), [text](const platform::RecordedDraw& d) {
      return d.kind == platform::RecordedDraw::Text && d.text.contains(QString::fromUtf8(text));
    });
  };
  int sheets = 0;
  for (const platform::RecordedDocument& document : recorder.documents) {
    for (std::size_t n = 0; n < document.pages.size(); ++n) {
      if (!has(document.pages[n], "Ventes")) continue;
      ++sheets;
      EXPECT_FALSE(has(document.pages[n], "Répartition du résultat fiscal")) << "the sheet is drawn over a form page";
      ASSERT_GT(n, 0u) << "the sheet follows the annex's pages in their job";
      EXPECT_TRUE(has(document.pages[n - 1], "Répartition du résultat fiscal"));
      EXPECT_NE(document.job.duplex, 1) << "a job of the duplex unit";
    }
  }
  EXPECT_EQ(sheets, 1);
}

}  // namespace
