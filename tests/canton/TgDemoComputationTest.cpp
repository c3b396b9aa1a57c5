// The Thurgau demo companies' tax computation as a user asks for it: the computation command on
// the open return opens the company window with the figures the demo save stored in the record
// of the main return, or for the company seated outside the canton in the record of its own
// return, and the sample multipliers of the company's municipality; a profit typed on page B of
// the main return reaches the window once saved; and the print dialog's PDF of the demo return
// with the computation ticked.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/tg/TgFirmenBerechnung.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoThurgauReturn.h"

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

#include <algorithm>

namespace {

class TgDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  TgDemoComputation() : DemoBuildFixture("TG") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::tg::TgFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  // The window the command opens: its inputs, results, labels and boxes; pictured as `picture`.
  QStringList computation(const char* picture = nullptr) {
    QStringList shown;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) {
        shown << w->Cmbo->currentText() << w->txt[0]->text().trimmed();
        for (const std::size_t i : {0, 1, 2, 3, 4}) shown << w->VN[i]->text();
        for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w->VR[i]->text();
        shown << w->Label1[9]->text() << w->Label1[10]->text() << QString::number(w->SSCheck2->isChecked());
        rows_.clear();
        for (int row = 0; row < w->CmboModel->rowCount(); ++row) {
          QStringList cells;
          for (int column = 0; column < w->CmboModel->columnCount(); ++column) cells << w->CmboModel->item(row, column)->text();
          rows_ << cells.join(QLatin1Char('|'));
        }
        if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); picture && !folder.isEmpty()) {
          QDir().mkpath(folder);
          w->show();
          w->Cmbo->showPopup();
          QApplication::processEvents();
          w->grab().save(folder + QStringLiteral("/tg-demo-window-") + QLatin1String(picture) + QStringLiteral("-1.png"));
          w->Cmbo->hidePopup();
          w->SSActiveTabs1->setCurrentIndex(1);
          QApplication::processEvents();
          w->grab().save(folder + QStringLiteral("/tg-demo-window-") + QLatin1String(picture) + QStringLiteral("-2.png"));
        }
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    EXPECT_EQ(look.shown(), 1);
    return shown;
  }
  QStringList rows_;
};

// The demo's main return: a profit of 445'000 in both columns after the open loss of 50'000, the
// participation sheet's deduction of 7.685 %, a taxable capital of 7'960'000; the sample
// multipliers of the canton (117) and of Frauenfeld (267 of type 8, so 150.0, and 11 of type 2).
TEST_F(TgDemoComputation, TheCommandOpensTheWindowWithTheDemoRecord) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(computation("company"),
            (QStringList{"Frauenfeld", "360", "445'000", "445'000", "7'960'000", "7.685", "0.000", "16'432.07", "37'825.00",
                         "2'388.00", "16'432.07", "19'225.50", "24'648.10", "43'873.60", "81'698.60", "Staatssteuer (117.0%)",
                         "Gemeindesteuer, Frauenfeld (150.0%)", "0"}));
  EXPECT_EQ(rows_, (QStringList{"Frauenfeld|117|150.0|11|3641", "Kreuzlingen|117|155.0|12|3643", "Weinfelden|117|145.0|13|3642"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A higher profit typed on page B changes the taxable profit at once and, saved, the window's.
TEST_F(TgDemoComputation, AProfitTypedOnPageBReachesTheWindowOnceSaved) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHB");
  EXPECT_EQ(field("R004").Text, "445'000.00");
  typeOver(page, "N002", QStringLiteral("135000"));
  EXPECT_EQ(core::valueStore().mainForm.VR(1, 4), "545000");
  EXPECT_EQ(field("R004").Text, "545'000.00");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-ghb.png"));
  openPage("GHS GHD");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-ghd.png"));
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  const QStringList shown = computation();
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[2], "545'000");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The participation sheet's deduction, one rounding of 61'234 of a profit base of 400'001, reaches
// the main return as 15.308 and the window's canton profit tax: 445'000 less 15.308 % at 4 % is
// 15'075.18 (15.309 would give 15'075.00).
TEST_F(TgDemoComputation, TheParticipationDeductionReachesTheProfitTaxRoundedOnce) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("ABA ABC");
  core::ValueArrays& sheet = core::valueStore().pages;
  constexpr int kC = 2;
  for (const int link : {0, 1, 2}) sheet.VD(kC, link) = QStringLiteral("0");
  sheet.VN(kC, 0) = QStringLiteral("61234");
  sheet.VN(kC, 18).clear();
  sheet.VN(kC, 27).clear();
  sheet.VN(kC, 45) = QStringLiteral("400001");
  core::Speichern(true, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("ABCD"), false, true, false, false);
  EXPECT_EQ(sheet.VR(kC, 20), "15.308");
  openPage("GHS GHB");
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 22), "15.308");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  const QStringList shown = computation();
  ASSERT_GE(shown.size(), 8);
  EXPECT_EQ(shown[5], "15.308");
  EXPECT_EQ(shown[7], "15'075.18");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The company seated outside the canton: its own return's profit of 137'000, no federal amounts,
// the capital of 2'100'000; its status box ticked in the master data, so the capital tax is the
// minimum of 300; Kreuzlingen's sample multiplier 272 of type 8 gives 155.0.
TEST_F(TgDemoComputation, TheCompanyOutsideTheCantonGetsTheWindowFromItsOwnReturn) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kSeerheinReturn, true));
  shell::RunFormMenus(QStringLiteral("GAS GAA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(computation("outside"),
            (QStringList{"Kreuzlingen", "360", "137'000", "", "2'100'000", "6.241", "0.000", "5'137.99", "0.00", "300.00",
                         "5'137.99", "6'011.45", "7'963.90", "13'975.35", "13'975.35", "Staatssteuer (117.0%)",
                         "Gemeindesteuer, Kreuzlingen (155.0%)", "1"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The demo's computed pages, pictured for the developer.
TEST_F(TgDemoComputation, ScreenshotsOfTheComputedPages) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  for (const auto& [key, file] : {std::pair{"ABA ABC", "tg-demo-abc.png"}, std::pair{"BVA BVA", "tg-demo-bva.png"}}) {
    openPage(key);
    testing_support::saveScreenshot(*window_, QLatin1String(file));
  }
  ASSERT_TRUE(clients::KundeInit(demodata::kSeerheinReturn, true));
  openPage("GAS GAC");
  testing_support::saveScreenshot(*window_, QStringLiteral("tg-demo-gac.png"));
}

}  // namespace

namespace {

class TgDemoPrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  TgDemoPrint() : DemoPrintWiring("TG") {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    canton::installBerechnungDrucken();
    canton::setFirmenBerechnung(std::make_unique<canton::tg::TgFirmenBerechnung>());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kThurauReturn, true));
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }
  int reports = 0;
};

// The computation ticked in the schedule list prints after the forms, into the same document,
// without its window; no report or message stops the run.
TEST_F(TgDemoPrint, TheDemoReturnPrintsWithItsComputation) {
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
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kThurauReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  const QString text = canton_tests::output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Gemeindesteuer, Frauenfeld (150.0%)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("81'698.60")));
  EXPECT_TRUE(text.contains(QStringLiteral("Kapitalgesellschaften und Genossenschaften")));
  EXPECT_TRUE(text.contains(QStringLiteral("Provisorische Rechnung unter Vorbehalt")));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/tg-demo-print-with-computation.pdf"));
    QFile::copy(filed, folder + QStringLiteral("/tg-demo-print-with-computation.pdf"));
  }
}

}  // namespace
