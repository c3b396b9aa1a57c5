// The Uri demo company printed to PDF through the form-drawing dialog, wired as `scripts/run UR`
// wires it, with the tax computation marked besides the forms the dialog marks: the file is
// written at the first try without a report or a message, the computation is stamped as
// printed, and its page closes the file after the forms, with the demo's figures.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/BerechnungsFormular.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

// The fixture adds the tax computation and its print routine to the shared demo wiring and counts
// the reports shown, so that the test can demand that none appeared.
class UrPrintRun : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  UrPrintRun() : DemoPrintWiring("UR") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    installTaxComputation();
    canton::installBerechnungDrucken();
  }
  void TearDown() override {
    // The print routine is a hook outside the fixture object; cleared here, it cannot be called by
    // a later test.
    printing::setBerechnungDrucken(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }

  int reports = 0;
};

TEST_F(UrPrintRun, TheMarkedComputationClosesTheDemoReturnsPdf) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const QString printedText = core::GetSprachText(QStringLiteral("Gedruckt"));
  int formPages = 0;
  QString computationState;
  QString computationDate;
  forms::printRun().gPdfRun = true;
  // The watcher has to exist before AufrufDruck opens the dialog. Its lambda works the open dialog
  // and copies what the test needs into the locals above, because the rows are read before
  // Command1(1) closes it.
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    auto& schedules = dialog.model().schedules().rows();
    // The empty check comes first, since back() on an empty list is undefined. This path clicks
    // Command1(1) too, so that the dialog is not left open.
    if (schedules.empty() || schedules.back().key != QLatin1String("STB")) {
      ADD_FAILURE() << "the schedule list ends with the tax computation";
      dialog.Command1(1).click();
      return;
    }
    schedules.back().mark = true;
    dialog.model().schedules().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    for (const auto& row : dialog.model().table().Cells) {
      const QString letters = printing::CellText(row[printing::kPageLetters]);
      // A row holds up to four page letters, and a '-' among them is not counted. Letters "AB-D"
      // with all four marks set in a printed row add 3 pages.
      for (int j = 0; j < 4 && j < letters.size(); ++j)
        if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) && letters.at(j) != QLatin1Char('-') &&
            printing::CellText(row[printing::kStateText]) == printedText)
          ++formPages;
    }
    computationState = dialog.model().schedules().rows().back().stateText;
    computationDate = dialog.model().schedules().rows().back().date;
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_EQ(computationState, printedText);
  EXPECT_EQ(computationDate, platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(build().demoReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed}), 0);
  // With no form counted, a file of the computation alone would pass the page count below.
  ASSERT_GT(formPages, 0);
  const int pages = output(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), filed}).trimmed().toInt();
  EXPECT_EQ(pages, formPages + 1) << "the forms and the computation's one page";
  // pdftotext ends each page with a form feed. A page without any text would be dropped by the
  // split, and the size check then stops the test before an index goes wrong.
  const QStringList texts = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")})
                                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(texts.size(), pages);
  const QString& last = texts.last();
  // The title with the tax year, the company's profit and the total of the demo's computation,
  // the provisional note at the foot.
  EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("Steuerberechnung 2014 +Kanton UR")))) << last.toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("255'000"))) << last.toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("38'677.50"))) << last.toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("Provisorische Rechnung unter Vorbehalt"))) << last.toStdString();
  // The note must be missing from each page but the last, which shows that the computation is
  // printed once and at the end.
  for (int n = 0; n + 1 < pages; ++n)
    EXPECT_FALSE(texts[n].contains(QStringLiteral("Provisorische Rechnung unter Vorbehalt"))) << "page " << n + 1;
  // Only when the variable names a folder is the last page rendered to an image; no check depends
  // on it.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QString::number(pages),
                       QStringLiteral("-l"), QString::number(pages), filed, folder + QStringLiteral("/ur-demo-print-computation")});
  }
}

}  // namespace
