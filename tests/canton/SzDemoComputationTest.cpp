// The Schwyz demo returns as the demo tool computed and saved them through the layer, worked by
// hand from the seeded inputs: the main return, its sheets and the record of the capital company
// Mythenblick Apparatebau AG, and of the holding Höfner Beteiligungen AG; the company window on
// each as the computation command opens it, with the sample multipliers of Schwyz (165) and
// Freienbach (110); a loss typed on the depreciation sheet reaching the main return once saved;
// and the print dialog's PDF of the demo return with the computation ticked.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/BusinessYearDaysDialog.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/sz/SzFirmenBerechnung.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoSchwyzReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

struct Cell {
  int page;
  char kind;  // 'N' input, 'R' result
  int index;
  const char* value;
};

QString valueOf(const core::ValueArrays& arrays, const Cell& c) {
  return c.kind == 'R' ? arrays.VR(c.page, c.index) : arrays.VN(c.page, c.index);
}

void expectCells(const core::ValueArrays& arrays, std::initializer_list<Cell> cells) {
  for (const Cell& c : cells)
    EXPECT_EQ(valueOf(arrays, c), QLatin1String(c.value)) << "page " << c.page << " " << c.kind << c.index;
}

QStringList items(const QString& record) {
  QStringList all = record.split(QChar(0xFF));
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class SzDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  SzDemoComputation() : DemoBuildFixture("SZ") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::sz::SzFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  // The window the command opens: municipality, days, inputs, results, the two labels of the
  // canton and municipal tax, both boxes and the capital rate; pictured as `picture`.
  QStringList computation(const char* picture = nullptr) {
    QStringList shown;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
        shown << w->Cmbo->currentText() << w->txt[0]->text().trimmed();
        for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
        for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w->VR[i]->text();
        shown << w->Label1[9]->text() << w->Label1[10]->text() << QString::number(w->SSCheck1->isChecked())
              << QString::number(w->SSCheck2->isChecked()) << w->mstrSatzKapital;
        // What the simple tax is made of, beside it.
        shown << (w->HinweisEinfacheSteuer->isVisibleTo(w) ? w->HinweisEinfacheSteuer->text() : QString());
        if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); picture && !folder.isEmpty()) {
          QDir().mkpath(folder);
          w->show();
          QApplication::processEvents();
          w->grab().save(folder + QStringLiteral("/sz-demo-window-") + QLatin1String(picture) + QStringLiteral("-1.png"));
          w->SSActiveTabs1->setCurrentIndex(1);
          QApplication::processEvents();
          w->grab().save(folder + QStringLiteral("/sz-demo-window-") + QLatin1String(picture) + QStringLiteral("-2.png"));
        }
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    EXPECT_EQ(look.shown(), 1);
    return shown;
  }
};

// Page B: the federal column's 850'000 and 45'000 of income and 20'000 of deductions copied
// into the canton column (895'000 less 20'000 = 875'000 in both); the depreciation sheet's loss
// of 100'000 less the later profit of 60'000 leaves 40'000 to offset, so 835'000 taxable in both.
// Page C: equity 2'400'000 plus the profit of 850'000 less 150'000 is 3'100'000, which with the
// 1'000'000 typed in both columns of the row above makes a capital of 4'100'000. The record
// carries them.
TEST_F(SzDemoComputation, TheCapitalCompanysReturnIsComputedFromItsInputs) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("GHS GHB");
  const core::ValueArrays& main = core::valueStore().mainForm;
  expectCells(main, {{kB, 'N', 0, "850000"},   {kB, 'N', 1, "45000"},    {kB, 'N', 14, "20000"},  {kB, 'R', 0, "895000"},
                     {kB, 'R', 5, "895000"},   {kB, 'R', 1, "20000"},    {kB, 'R', 6, "20000"},   {kB, 'R', 2, "875000"},
                     {kB, 'R', 7, "875000"},   {kB, 'N', 21, "-40000"},  {kB, 'N', 47, "-40000"}, {kB, 'R', 3, "835000"},
                     {kB, 'R', 8, "835000"},   {kB, 'N', 52, "835000"},  {kB, 'N', 53, "835000"}, {kC, 'N', 11, "1000000"},
                     {kC, 'N', 40, "850000"},  {kC, 'N', 41, "3250000"}, {kC, 'R', 2, "150000"},  {kC, 'N', 42, "3100000"},
                     {kC, 'N', 23, "3100000"}, {kC, 'N', 24, "3100000"}, {kC, 'N', 45, "4100000"}, {kC, 'N', 46, "4100000"},
                     {kC, 'N', 43, "4100000"}, {kC, 'N', 44, "4100000"}, {kC, 'N', 39, "4100000"}});
  EXPECT_EQ(main.VA(kA, 1), "Mythenblick Apparatebau AG") << "the head from the master data";
  const QStringList record = items(core::Ueb_Read(kA, QStringLiteral("GHS")));
  ASSERT_EQ(record.size(), 14);
  EXPECT_EQ(record.at(0), "850000");
  EXPECT_EQ(record.mid(9), (QStringList{"4100000", "835000", "835000", "835000", "4100000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The sheets: depreciation's asset columns and its loss table (the loss copied into the first
// column, offset by the later profit), the supplementary sheet's columns, the securities list's
// first sheet with the follow-up sheet's 50'000 and 1'000 in its totals, the debt list and the
// sector accounts' share of 450'000 in 2'100'000 (21.429 %).
TEST_F(SzDemoComputation, TheSheetsAreComputedFromTheirInputs) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const core::ValueArrays& pages = core::valueStore().pages;
  openPage("AAA AAA");
  expectCells(pages, {{kA, 'R', 0, "640000"}, {kA, 'R', 6, "640000"}, {kA, 'R', 12, "96000"}, {kA, 'R', 1, "85000"},
                      {kA, 'R', 13, "8500"}});
  openPage("AAA AAB");
  expectCells(pages, {{kB, 'N', 4, "-100000"}, {kB, 'N', 6, "60000"},   {kB, 'R', 4, "-100000"}, {kB, 'R', 5, "-100000"},
                      {kB, 'N', 20, "60000"},  {kB, 'N', 21, "60000"},  {kB, 'R', 6, "-40000"},  {kB, 'R', 7, "-40000"}});
  openPage("AK1 AKA");
  expectCells(pages, {{kA, 'R', 0, "180000"}, {kA, 'R', 1, "42000"}, {kA, 'R', 12, "27000"}, {kA, 'R', 13, "6300"}});
  openPage("WJ0 WJA");
  expectCells(pages, {{kA, 'N', 60, "50000"}, {kA, 'N', 62, "1000"}, {kA, 'R', 0, "315000"}, {kA, 'R', 2, "4320"}});
  openPage("WJ0 WJB");
  expectCells(pages, {{kB, 'R', 0, "40000"}, {kB, 'R', 2, "1200"}});
  openPage("SJ0 SJA");
  expectCells(pages, {{kA, 'R', 0, "900000"}, {kA, 'R', 1, "20250"}});
  openPage("SJ0 SJB");
  expectCells(pages, {{kB, 'R', 0, "120000"}});
  openPage("SRA SRA");
  expectCells(pages, {{kA, 'R', 0, "450000"}, {kA, 'R', 17, "2100000"}, {kA, 'R', 18, "450000"}, {kA, 'R', 20, "21.429"},
                      {kA, 'R', 21, "78.571"}});
  openPage("SRA SRB");
  EXPECT_EQ(pages.VN(kB, 108), "") << "no rate proposed for an ordinary capital company";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A further loss of 30'000 typed on depreciation's page B after the profit year stays open in
// full: saved, the main return offsets 70'000 and taxes 805'000.
TEST_F(SzDemoComputation, ALossTypedOnTheDepreciationSheetReachesTheMainReturnOnceSaved) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("AAA AAB");
  typeOver(page, "N009", QStringLiteral("-30000"));
  EXPECT_EQ(core::valueStore().pages.VR(kB, 6), "-70000");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-demo-aab.png"));
  core::Speichern(false, QStringLiteral("AA"), QStringLiteral("AAA"), QStringLiteral("AB--"), false, true, false, false);
  openPage("GHS GHB");
  EXPECT_EQ(core::valueStore().mainForm.VN(kB, 21), "-70000");
  EXPECT_EQ(field("R003").Text, "805'000.00");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-demo-ghb.png"));
  openPage("GHS GHC");
  testing_support::saveScreenshot(*window_, QStringLiteral("sz-demo-ghc.png"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The option icon of page B's rate-determining profit opens the helper dialog on the computed
// profit of 835'000 over the 360 days stored; OK with the transfer on writes no amount, so the
// field keeps what the user typed.
TEST_F(SzDemoComputation, TheIconOfTheRateDeterminingProfitOpensTheHelperDialog) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHB");
  int icon = 0;
  const auto& options = page.content().colOptions;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].FeldType == QLatin1String("VN") && options[i].FeldIndex == 49) icon = static_cast<int>(i) + 1;
  ASSERT_GT(icon, 0);
  core::valueStore().mainForm.VN(kB, 49) = QStringLiteral("700000");
  QStringList shown;
  shell_tests::WhenShown<canton::DLGGJVN014_1> look([&](canton::DLGGJVN014_1& dialog) {
    shown << dialog.windowTitle() << dialog.SE(0).text() << dialog.SE150().text() << dialog.SETotal(0).text();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QStringLiteral("/sz-demo-helper-dialog.png"));
    }
    dialog.cmdOKEnd_Click(1);
  });
  page.imgOptions_Click(icon);
  QApplication::processEvents();
  ASSERT_EQ(look.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"Satzbestimmender Reingewinn bzw. Verlust", "835000", "360", "835000"}));
  EXPECT_EQ(core::valueStore().mainForm.VN(kB, 49), "700000");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The capital company: 2.25 % of 835'000 is 18'787.50, above the capital tax of 0.4 per mille of
// 4'100'000 (1'640.00), so the simple tax, as the hint beside it says; 120 % for the canton (22'545.00) and Schwyz's 165 %
// (30'999.375, rounded to the 5 rappen 30'999.40); the federal 8.5 % of 835'000 is 70'975.00.
TEST_F(SzDemoComputation, TheCommandOpensTheWindowWithTheCapitalCompanysFigures) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(computation("company"),
            (QStringList{"Schwyz", "360", "835'000", "835'000", "4'100'000", "0.000", "0.000", "18'787.50", "70'975.00",
                         "1'640.00", "18'787.50", "22'545.00", "30'999.40", "53'544.40", "124'519.40",
                         "Staatssteuer (120.0%)", "Gemeinde- und Kirchensteuer, Schwyz (165.0%)", "0", "0", "0.4",
                         "höhere von Gewinn- und Kapitalsteuer"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The holding: its main return sets the holding flag from page D and its master data has the
// box ticked; no profit tax, the whole profit deducted (100 %), the capital of 7'880'000 plus
// the profit of 120'000 taxed at the reduced 0.025 per mille (200.00, above the minimum of 100);
// 120 % and Freienbach's 110 % of it; the federal 8.5 % of 120'000 is 10'200.00.
TEST_F(SzDemoComputation, TheHoldingsWindowHasItsBoxTickedAndTheReducedCapitalRate) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSzHoldingReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHB"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  const QStringList record = items(core::Ueb_Read(kA, QStringLiteral("GHS")));
  ASSERT_EQ(record.size(), 14);
  EXPECT_EQ(record.mid(9), (QStringList{"8000000", "120000", "120000", "120000", "8000000"}));
  EXPECT_EQ(computation("holding"),
            (QStringList{"Freienbach", "360", "120'000", "120'000", "8'000'000", "100.000", "0.000", "0.00", "10'200.00",
                         "200.00", "200.00", "240.00", "220.00", "460.00", "10'660.00", "Staatssteuer (120.0%)",
                         "Gemeinde- und Kirchensteuer, Freienbach (110.0%)", "1", "0", "0.03",
                         "höhere von Gewinn- und Kapitalsteuer"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace

namespace {

class SzDemoPrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  SzDemoPrint() : DemoPrintWiring("SZ") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    canton::installBerechnungDrucken();
    canton::setFirmenBerechnung(std::make_unique<canton::sz::SzFirmenBerechnung>());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kMythenblickReturn, true));
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }
  int reports = 0;
};

// The computation ticked in the schedule list prints after the forms, into the same document,
// at the first try: no report or message stops the run, and the file is a sound PDF.
TEST_F(SzDemoPrint, TheDemoReturnPrintsWithItsComputationAtTheFirstTry) {
  forms::printRun().gPdfRun = true;
  bool ticked = false;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    for (auto& row : dialog.model().schedules().rows()) {
      if (row.key != QLatin1String("STB")) continue;
      row.mark = true;
      ticked = true;
    }
    dialog.model().schedules().refresh();
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_TRUE(ticked) << "the schedule list offers the computation";
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kMythenblickReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  EXPECT_TRUE(canton_tests::output(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed})
                  .contains(QStringLiteral("No syntax or stream encoding errors")));
  const QString text = canton_tests::output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")});
  for (const char* printed : {"Kapitalgesellschaften und Genossenschaften", "Gemeinde- und Kirchensteuer, Schwyz",
                              "30'999.40", "Kirchensteuer (0.0%)", "124'519.40", "Provisorische Rechnung unter Vorbehalt"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n" << text.toStdString();
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/sz-demo-print-with-computation.pdf"));
    QFile::copy(filed, folder + QStringLiteral("/sz-demo-print-with-computation.pdf"));
  }
}

}  // namespace
