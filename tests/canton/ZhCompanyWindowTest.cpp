// The Zurich company window on a small client database: the worked examples of an ordinary and
// a holding company through the real window, the municipality list, the advance payments kept
// on closing, the holding box saved at once, refused inputs and the print-out.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "core/SkinnedButton.h"
#include "tests/canton/ZhComputationFixture.h"
#include "tests/canton/WindowPreview.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTabWidget>

namespace {

class ZhCompanyWindow : public canton_testing::ZhComputationWindow {
 protected:
  static QLineEdit* canton(const canton::frmBerechnung& w) { return canton::zh::VorauszahlungKanton(w); }
};

TEST_F(ZhCompanyWindow, TheOrdinaryCompanyOfTheWorkedExample) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(canton_testing::comboRows(w), (QStringList{"Hügelbach-Oberdorf|100|112|-5|3702", "Seeweid|100|119|10|3701", "Talmattbergweiler|100|||3703"}));
  QStringList heads;
  for (int c = 0; c < w.CmboModel->columnCount(); ++c) heads << w.CmboModel->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(heads, (QStringList{"", "Staat", "Gemeinde", "Kirche", ""}));
  EXPECT_EQ(w.Cmbo->currentText(), "Seeweid");
  EXPECT_EQ(w.txt[0]->text(), "360");
  // The representative on three lines: name, address, postcode and place.
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Limmat AG");
  EXPECT_EQ(w.txt[7]->text(), "Bahnhofstrasse");
  EXPECT_EQ(w.txt[8]->text(), "");
  EXPECT_EQ(w.txt[9]->text(), "8001 Zürich");
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.VN[5], w.VN[6], w.Label1[17], w.Label1[18], w.SSCheck2, w.VR[3]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Cmbo, w.VN[7], canton(w), w.Label1[19], w.SSCheck1})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  EXPECT_EQ(w.Label1[19]->text(), "Vorrauszahlungen (Kanton/DBSt)");
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");

  EXPECT_EQ(w.VN[0]->text(), "123'400");
  EXPECT_EQ(w.VN[1]->text(), "123'400");
  EXPECT_EQ(w.VN[2]->text(), "1'000'000");
  EXPECT_EQ(w.VN[6]->text(), "123'400");
  EXPECT_EQ(results(w), (QStringList{"9'872.00", "10'489.00", "750.00", "10'622.00", "10'622.00", "12'640.20", "1'062.20",
                                     "24'324.00", "10'489.00", "34'813.00"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (100.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Seeweid (119.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (10.0%)");
  EXPECT_EQ(w.mstrSatzGewinn, "8.0");
  EXPECT_EQ(w.mstrSatzKapital, "0.75");

  // Another municipality recomputes: a name of 18 characters is cut, a negative church
  // multiplier counts as 0; one without multipliers leaves its taxes empty.
  w.Cmbo->setCurrentIndex(0);
  w.Kalk();
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Hügelbach-Oberdor... (112.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (0.0%)");
  EXPECT_EQ(w.VR[6]->text(), "11'896.65");
  EXPECT_EQ(w.VR[7]->text(), "");
  w.Cmbo->setCurrentIndex(2);
  w.Kalk();
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Talmattbergweiler (0.0%)");
  EXPECT_EQ(w.VR[6]->text(), "");
  EXPECT_EQ(w.VR[8]->text(), "10'622.00");
}

TEST_F(ZhCompanyWindow, TheHoldingBoxIsStoredAtOnceAndGivesTheHoldingExample) {
  canton::frmBerechnung w;
  w.Form_Load();
  switchHoldingOn(w);
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VN[4]->text(), "");
  EXPECT_EQ(results(w), (QStringList{"0.00", "10'489.00", "150.00", "150.00", "150.00", "178.50", "15.00", "343.00", "10'489.00",
                                     "10'832.00"}));
  EXPECT_EQ(w.mstrSatzKapital, "0.15");

  expectFailedSaveKeepsHolding(w, "150.00");
}

TEST_F(ZhCompanyWindow, AdvancePaymentsAreKeptOnClosingAndComeBack) {
  master("WerteStbGE", QStringLiteral("20000ÿ10000ÿ"));
  {
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(canton(w)->text(), "20'000.00");
    EXPECT_EQ(w.VN[7]->text(), "10'000.00");
    EXPECT_EQ(w.VR[8]->text(), "4'324.00");
    EXPECT_EQ(w.VR[9]->text(), "489.00");
    EXPECT_EQ(w.VR[10]->text(), "4'813.00");
    canton(w)->setText(QStringLiteral("30'000"));
    w.Kalk();
    // Advance payments above the tax: cut downwards to the next whole franc.
    EXPECT_EQ(w.VR[8]->text(), "-5'676.00");
    w.Command1[1]->click();
  }
  EXPECT_EQ(saves_->count, 1);
  const QChar s(0xFF);
  EXPECT_EQ(saves_->stored, QStringList{QStringLiteral("30000.00") + s + "10000.00" + s});

  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(canton(w)->text(), "30'000.00");
  EXPECT_EQ(w.VN[7]->text(), "10'000.00");
}

TEST_F(ZhCompanyWindow, RecordsAndAdvancePaymentsWithoutNumbersReadAsZero) {
  handOver(QStringLiteral("xÿyÿGewinnÿÿKapitalÿ"));
  master("WerteStbGE", QStringLiteral("vielÿ"));
  canton::frmBerechnung w;
  w.Form_Load();
  for (QLineEdit* box : {w.VN[0], w.VN[1], w.VN[2], canton(w), w.VN[7]}) EXPECT_EQ(box->text(), "");
  EXPECT_EQ(results(w), (QStringList{"0.00", "0.00", "0.00", "0.00", "", "", "", "", "0.00", "0.00"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ZhCompanyWindow, UnreadableLiabilityDatesGiveNoDaysAndNoCapitalTax) {
  master("SteuerPflVonSt", QStringLiteral("irgendwann"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), "0");
  EXPECT_EQ(w.VR[2]->text(), "0.00");
  EXPECT_EQ(w.VR[0]->text(), "9'872.00");
  w.txt[0]->setText(QStringLiteral("180"));
  w.Kalk();
  EXPECT_EQ(w.VR[2]->text(), "375.00");
}

TEST_F(ZhCompanyWindow, AnAmountTooLargeNamesTheFieldAndEmptiesTheResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  canton(w)->setText(QStringLiteral("99999999999999999999"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Vorrauszahlungen (Kanton/DBSt) (Staatssteuer)")))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(results(w), QStringList(10, QString()));
  EXPECT_FALSE(w.Drucken(true)) << "nothing printed from refused inputs";
}

TEST_F(ZhCompanyWindow, ThePrintOutHasItsRowsInOrder) {
  master("WerteStbGE", QStringLiteral("20000ÿ10000ÿ"));
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Seeweid Maschinenbau AG"));
  bool wentOut = false;
  const QStringList lines = printed([&] { wentOut = w.Drucken(true); });
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(
      lines, {"Steuerberechnung 2014 Kanton ZH", "Kapitalgesellschaften und Genossenschaften",
              "Treuhand Limmat AG Seeweid Maschinenbau AG", "Steuerpflicht: 360 Tage", "Staatssteuer Direkte Bundessteuer",
              "Steuerbarer Reingewinn 123'400 123'400", "Gewinnsteuer 8.0% 9'872.00 8.5% 10'489.00",
              "Steuerbares Kapital 1'000'000", "Kapitalsteuer 0.75‰ 750.00", "Einfache Staatssteuer 10'622.00",
              "Staatssteuer (100.0%) 10'622.00", "Gemeindesteuer, Seeweid (119.0%) 12'640.20", "Kirchensteuer (10.0%) 1'062.20",
              "Vorrauszahlungen (Kanton/DBSt) 20'000.00 10'000.00", "Steuerbelastung (Kanton/Bund) 4'324.00 489.00",
              "Steuerbelastung Bund 489.00", "Steuerbelastung total 4'813.00", "Provisorische Rechnung unter Vorbehalt"});
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug")), -1);
}

TEST_F(ZhCompanyWindow, TheHoldingPrintOutFromThePrintRunShowsItsDeduction) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  canton::installBerechnungDrucken();
  const QStringList lines = printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  canton_testing::expectInOrder(lines, {"Holding-, Domizil- und Verwaltungsgesellschaften",
                                        "Beteiligungsabzug Gewinnsteuer: 100.000%", "Gewinnsteuer 8.0% 0.00 8.5% 10'489.00",
                                        "Kapitalsteuer 0.15‰ 150.00", "Steuerbelastung (Kanton/Bund) 343.00 10'489.00",
                                        "Steuerbelastung total 10'832.00"});
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Vorrauszahlungen")), -1);
  // The window the print run loaded is never closed by the user: nothing is saved.
  EXPECT_EQ(saves_->count, 0);
}

TEST_F(ZhCompanyWindow, ThePreviewButtonComputesAndShowsOnePage) {
  canton::frmBerechnung w;
  w.Form_Load();
  canton_testing::saveWindowPictures(w, "zh-company", false);
  EXPECT_EQ(canton_testing::previewPages(w, "zh-company-print-preview.png"), 1);
}

}  // namespace
