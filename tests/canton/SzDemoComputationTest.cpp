// The Schwyz demo returns as the demo tool computed and saved them through the layer, worked by
// hand from the seeded inputs: the main return, its sheets and the record of the capital company
// Mythenblick Apparatebau AG; a loss typed on the depreciation sheet reaching the main return
// once saved; the icon of the rate-determining profit opening its helper dialog.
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
#include "tests/canton/RecordItems.h"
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

using namespace canton_testing::page_rows;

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

}  // namespace
