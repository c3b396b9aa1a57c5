// The Lucerne company window on a small client database: its rows and the five-column
// municipality list, reading the main return's record and the master data, the computation,
// the holding box saved at once, and the real estate and prepayments kept on closing.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "core/SkinnedButton.h"
#include "tests/canton/LuComputationFixture.h"
#include "tests/canton/WindowPreview.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTabWidget>

namespace {

class LuCompanyWindow : public canton_testing::LuComputationWindow {
 protected:
  void SetUp() override {
    LuComputationWindow::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::lu::LuFirmenBerechnung>());
  }
};

TEST_F(LuCompanyWindow, TheDemoCompanyLoadsAndComputes) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(canton_testing::comboRows(w), (QStringList{"Adligen|1.6|2.05|0.30|3402", "Unterbach-Seeweiler|1.6|1.75|0.25|3401",
                                  "Ziegelried|1.6|||3403"}));
  QStringList heads;
  for (int c = 0; c < w.CmboModel->columnCount(); ++c) heads << w.CmboModel->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(heads, (QStringList{"Gemeinde", "Staat", "Gmd", "Kirche", "ID"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Unterbach-Seeweiler");
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Seeblick AG");
  EXPECT_EQ(w.txt[8]->text(), "Bahnhofplatz 3");
  EXPECT_EQ(w.txt[9]->text(), "6288 Seewil");
  const canton::lu::LuZusatz x = canton::lu::luZusatz(w);
  for (QWidget* shown : std::initializer_list<QWidget*>{w.VN[5], w.VN[6], w.VR[3], x.VN8, x.VN9, x.VR11, w.SSCheck1})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.VN[7], x.VR12}) EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck1->text(), "Holdinggesellschaft");
  EXPECT_EQ(x.Label22->text(), "Total Staats-und Gemeindesteuer");
  EXPECT_EQ(w.Label1[18]->text(), "Steuerwert Grundstücke");

  EXPECT_EQ(w.VN[0]->text(), "175'000");
  EXPECT_EQ(w.VN[1]->text(), "175'000");
  EXPECT_EQ(w.VN[2]->text(), "1'200'000");
  EXPECT_EQ(results(w), (QStringList{"2'625.00", "14'875.00", "600.00", "0.00", "3'225.00", "5'160.00", "5'643.75", "806.25",
                                     "11'610.00", "14'875.00", "26'485.00", "11'610.00"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (160.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Unterbach-Seeweil... (175.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (25.0%)");

  // Another municipality recomputes with its multipliers.
  w.Cmbo->setCurrentIndex(0);
  w.Kalk();
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Adligen (205.0%)");
  EXPECT_EQ(w.VR[6]->text(), "6'611.25");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The return's municipality is not in the list: no name and no multipliers, so no state,
// municipal or church tax.
TEST_F(LuCompanyWindow, WithoutTheReturnsMunicipalityTheThreeTaxesStayEmpty) {
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Variant(core::Currency::fromInt(9999));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.Cmbo->currentText(), QString());
  EXPECT_EQ(w.VR[4]->text(), "3'225.00");
  for (const std::size_t i : {5, 6, 7}) EXPECT_EQ(w.VR[i]->text(), QString()) << i;
  EXPECT_EQ(w.VR[10]->text(), "14'875.00");
}

TEST_F(LuCompanyWindow, TheHoldingBoxIsStoredAtOnceAndAFailedSavePutsItBack) {
  canton::frmBerechnung w;
  w.Form_Load();
  switchHoldingOn(w);
  EXPECT_EQ(w.VR[2]->text(), "500.00");
  EXPECT_EQ(w.VR[0]->text(), "0.00");
  EXPECT_EQ(canton::lu::luZusatz(w).VR11->text(), "500.00");
  EXPECT_EQ(w.Label1[8]->text(), "Einfache Staatssteuer Gewinn");

  expectFailedSaveKeepsHolding(w, "500.00");
}

TEST_F(LuCompanyWindow, ClosingKeepsTheRealEstateAndPrepaymentsAndTheyComeBack) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    const canton::lu::LuZusatz x = canton::lu::luZusatz(w);
    w.VN[6]->setText(QStringLiteral("20'000'000"));
    x.VN9->setText(QStringLiteral("30'000"));
    x.VN8->setText(QStringLiteral("20000"));
    w.Kalk();
    EXPECT_EQ(w.VR[3]->text(), "20'000.00");
    EXPECT_EQ(w.VR[8]->text(), "-10'000.00");
    EXPECT_EQ(x.VN9->text(), "30'000.00");
    w.Command1[1]->click();
  }
  EXPECT_EQ(saves_->count, 1);
  const QChar s(0xFF);
  EXPECT_EQ(saves_->stored, (QStringList{"20000000", QStringLiteral("30000.00") + s + "20000.00" + s}));

  canton::frmBerechnung w;
  w.Form_Load();
  const canton::lu::LuZusatz x = canton::lu::luZusatz(w);
  EXPECT_EQ(w.VN[6]->text(), "20'000'000");
  EXPECT_EQ(x.VN9->text(), "30'000.00");
  EXPECT_EQ(x.VN8->text(), "20'000.00");
  EXPECT_EQ(w.VR[9]->text(), "-5'125.00");
}

TEST_F(LuCompanyWindow, AnAmountTooLargeNamesTheFieldAndEmptiesTheResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  canton::lu::luZusatz(w).VN8->setText(QStringLiteral("99999999999999999999"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Vorrauszahlungen (Kanton/DBSt) (Direkte Bundessteuer)")))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(results(w), QStringList(12, QString()));
}

TEST_F(LuCompanyWindow, ThePrintOutHasItsRowsInOrder) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Reusstal Präzision AG"));
  bool wentOut = false;
  const QStringList lines = printed([&] { wentOut = w.Drucken(true); });
  EXPECT_TRUE(wentOut);
  inOrder(lines, {"Steuerberechnung 2014 Kanton LU", "Kapitalgesellschaften und Genossenschaften", "Treuhand Seeblick AG",
                  "Reusstal Präzision AG", "Steuerpflicht: 360 Tage", "Staatssteuer Direkte Bundessteuer",
                  "Steuerbarer Reingewinn 175'000 175'000", "Gewinnsteuer 1.5% 2'625.00 8.5% 14'875.00",
                  "Steuerbares Kapital 1'200'000", "Kapitalsteuer 0.5‰ 600.00", "Einfache Staatssteuer 3'225.00",
                  "Staatssteuer (160.0%) 5'160.00", "Gemeindesteuer, Unterbach-Seeweil... 5'643.75", "(175.0%)",
                  "Kirchensteuer (25.0%) 806.25", "Total Staats-und Gemeindesteuer 11'610.00",
                  "Steuerbelastung (Kanton/Bund) 11'610.00 14'875.00", "Steuerbelastung Bund 14'875.00",
                  "Steuerbelastung total 26'485.00", "Provisorische Rechnung unter Vorbehalt"});
  for (const char* absent : {"Beteiligungsabzug", "Minimalsteuer", "Vorrauszahlungen"})
    EXPECT_EQ(find(lines, QString::fromUtf8(absent)), -1) << absent;
}

TEST_F(LuCompanyWindow, TheHoldingPrintOutWithDeductionsRealEstateAndPrepaymentsFromThePrintRun) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  core::gFelder().Item(QStringLiteral("Wertschriften")).Wert = core::Variant(QStringLiteral("20000000"));
  core::gFelder().Item(QStringLiteral("WerteStbGE")).Wert = core::Variant(QStringLiteral("1000ÿ2000ÿ"));
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("20ÿ20ÿ175000ÿ1200000ÿ175000ÿ10ÿ"));
  canton::installBerechnungDrucken();
  const QStringList lines = printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  inOrder(lines, {"Holding-, Domizil- und Verwaltungsgesellschaften", "Beteiligungsabzug Gewinnsteuer: 20.000% 20.000%",
                  "Beteiligungsabzug Kapitalsteuer: 10.000%", "Gewinnsteuer 1.5% 0.00 8.5% 11'900.00",
                  "Kapitalsteuer 0.01‰ 500.00", "Einfache Staatssteuer Gewinn 0.00",
                  "Total Staats-und Gemeindesteuer 500.00", "Steuerwert Grundstücke 20'000'000",
                  "Minimalsteuer auf Grundstücken 1‰ 20'000.00", "Vorrauszahlungen (Kanton/DBSt) 1'000.00 2'000.00",
                  "Steuerbelastung (Kanton/Bund) 19'000.00 9'900.00", "Steuerbelastung total 28'900.00"});
  // The window the print run loaded is never closed by the user: nothing is saved.
  EXPECT_EQ(saves_->count, 0);
}

TEST_F(LuCompanyWindow, ThePreviewButtonComputesAndShowsOnePage) {
  canton::frmBerechnung w;
  w.Form_Load();
  canton_testing::saveWindowPictures(w, "lu-company", true);
  w.VN[0]->setText(QStringLiteral("100000"));
  EXPECT_EQ(canton_testing::previewPages(w, "lu-company-print-preview.png"), 1);
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("1'500.00"));
}

}  // namespace
