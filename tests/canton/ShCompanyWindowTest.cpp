// The Schaffhausen company window through the real window code on a small client database:
// the worked examples of an ordinary company, a holding, the minimum taxes and the days, the
// municipality list with the canton multiplier, the labels, the kind-of-company buttons, a
// refused amount, and the print-out read back from its PDF.
#include "CompanyWindowChecks.h"
#include "ComputationPrintout.h"
#include "SchaffhausenFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/sh/ShFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "tests/platform/DatabaseFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using canton_testing::addCompanyMaster;
using canton_testing::comboRows;
using canton_testing::openClientDb;
using testing_support::must;

// The demo company's record: N052, N053 and R003 123'456, R008 1'234'567, no quotas.
const QString kDemoRecord = QStringLiteral("123456ÿ123456ÿÿÿ123456ÿ123456ÿ123456ÿÿ1234567ÿ1234567ÿÿ");

// Runs the company window against a client database seeded for two cantons, two years and four
// municipalities. SetUp() fills the shared state the window reads (database, client, master data,
// cached hand-over record), a test may then change it, and Form_Load() loads the window and
// computes once. After that the tests type into VN or txt, call Kalk() and read the results in VR
// and the labels. The state is global, so TearDown() has to empty it for the next test.
class ShCompanyWindow : public canton_testing::SchaffhausenFixture {
 protected:
  void SetUp() override {
    SchaffhausenFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::sh::ShFirmenBerechnung>());
    // Several rows are there to be passed over: the year 2013 (120 and 99), the multiplier of type
    // 20 (50) and everything of Zürich. For 2014 the canton's 110 and Rheinau's 90 of type 8
    // remain. Buchberg-Hemmental deliberately has no multiplier row.
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (1, 'SH', 'Schaffhausen'), (2, 'ZH', 'Zürich')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (7, 2013), (8, 2014)",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (1, 8, 1, 110), (2, 7, 1, 120), (3, 8, 2, 100)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (10, 1, 'Randen'), (20, 2, 'Zürich')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3801, 10, 'Rheinau am Randen'), (3802, 10, 'Lindental'), "
        "(3803, 10, 'Buchberg-Hemmental'), (261, 20, 'Zürich')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 8, 3801, 8, 90), (2, 8, 3801, 20, 50), (3, 7, 3801, 8, 99), (4, 8, 3802, 8, 95), (5, 8, 261, 8, 119)",
    };
    openClientDb(dir(), seeds);
    clients::gKunde().Kanton = QStringLiteral("SH");
    clients::gKunde().Jahr = QStringLiteral("2014");
    addCompanyMaster(3801, {std::pair{"VerName", "Treuhand Lindental AG"}, {"VerAdresse", "Kirchgasse 5"}, {"VerPLZ", "8227"},
                            {"VerOrt", "Lindental"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}});
    // Has to be cached before a test loads its window, because Form_Load() takes the amounts of
    // profit and capital from this record.
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), kDemoRecord);
  }
  // Releases the report form, the printer, the canton's computation and the database before the
  // base fixture takes down what SetUp() built on.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    SchaffhausenFixture::TearDown();
  }
  // The results VR(0) to VR(10) as shown.
  static QStringList results(const canton::frmBerechnung& w) {
    // The list keeps the position of each result, including VR[7], which stays empty in these
    // tests, so expected lists need an empty string there.
    QStringList shown;
    for (const QLabel* result : w.VR) shown << result->text();
    return shown;
  }
  // Only sets the text; the tests call Kalk() afterwards to get results for the new amount.
  // QLatin1String limits the input to Latin-1, which is enough for digits.
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QLatin1String(text)); }
};

TEST_F(ShCompanyWindow, TheDemoCompanyLoadsAndComputesToTheCent) {
  canton::frmBerechnung w;
  w.Form_Load();
  // Each row reads name, multiplier, municipality number. The rows come sorted by name, not in the
  // order of insertion, and the tests below pick municipalities by these positions. The missing
  // multiplier of Buchberg-Hemmental shows as blank, and the Zürich municipality is left out.
  EXPECT_EQ(comboRows(w), (QStringList{"Buchberg-Hemmental||3803||", "Lindental|95|3802||", "Rheinau am Randen|90|3801||"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Rheinau am Randen");
  EXPECT_TRUE(w.SSOption1->isVisibleTo(&w));
  EXPECT_TRUE(w.SSOption1->isChecked());
  EXPECT_EQ(w.SSOption2->text(), "Genossenschaft");
  EXPECT_TRUE(w.VN[5]->isVisibleTo(&w));
  EXPECT_TRUE(w.VN[7]->isVisibleTo(&w));
  EXPECT_TRUE(w.VR[3]->isVisibleTo(&w));
  EXPECT_FALSE(w.SSCheck2->isVisibleTo(&w));
  EXPECT_EQ(w.Label1[11]->text(), "Steuerwert Grundstücke");
  EXPECT_EQ(w.Label1[19]->text(), "Minimalsteuer auf Grundstücken");
  // The liability from 01.01. to 31.12.2014 counts as 360 days, twelve months of 30.
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Lindental AG");
  EXPECT_EQ(w.txt[9]->text(), "8227 Lindental");

  EXPECT_EQ(w.VN[0]->text(), "123'456");
  EXPECT_EQ(w.VN[1]->text(), "123'456");
  EXPECT_EQ(w.VN[2]->text(), "1'234'567");
  EXPECT_EQ(w.VN[6]->text(), "123'456");
  EXPECT_EQ(w.VN[3]->text(), "0.000");
  EXPECT_EQ(w.VN[7]->text(), "");
  // Profit counts in full hundreds and capital in full thousands: 5 % of 123'400 is 6'170.00, 8.5
  // % of it 10'489.00 for the federal tax, and 1 per mille of 1'234'000 is 1'234.00. The simple
  // tax of 7'404.00 gives 8'144.40 at 110 % and 6'663.60 at 90 %, together 14'808.00; with the
  // federal tax 25'297.00.
  EXPECT_EQ(results(w), (QStringList{"6'170.00", "10'489.00", "1'234.00", "0.00", "7'404.00", "8'144.40", "6'663.60", "",
                                     "14'808.00", "10'489.00", "25'297.00"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (110.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Rheinau am Randen (90.0%)");
  EXPECT_EQ(w.mstrSatzGewinn, "5.0");
  EXPECT_EQ(w.mstrSatzKapital, "1.0");

  // Half a year halves the capital tax.
  w.txt[0]->setText(QStringLiteral("180"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[2]->text(), "617.00");
}

// A holding's blank canton deduction becomes 100 %: no canton profit tax, no minimum simple
// tax, a capital tax at 0.025 per mille raised to 100 in whole francs.
TEST_F(ShCompanyWindow, AHoldingPaysTheRaisedCapitalTaxOnly) {
  // Set before the window loads, since Form_Load() turns this field into the holding tick and the
  // deduction of 100 %.
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(w.SSCheck1->isChecked());
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  // 0.025 per mille of 1'234'000 would be 30.85, so the minimum of 100 applies, and 110 % plus 90
  // % of it make 200.00. The federal profit tax is untouched by the canton's deduction.
  EXPECT_EQ(results(w), (QStringList{"0.00", "10'489.00", "100.00", "0.00", "100.00", "110.00", "90.00", "", "200.00",
                                     "10'489.00", "10'689.00"}));
  // The rate is kept as display text with two decimals, so 0.025 becomes 0.03.
  EXPECT_EQ(w.mstrSatzKapital, "0.03");
}

TEST_F(ShCompanyWindow, TheMinimumTaxesByKindOfCompanyAndOnRealEstate) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 0, "1850");
  // With these two profits emptied no federal tax arises, so the total in VR[10] shows the canton
  // and municipal side alone.
  type(w, 1, "");
  type(w, 6, "");
  type(w, 2, "50000");
  ASSERT_TRUE(w.Kalk());
  // 1'850 counts as 1'800, at 5 % 90.00; with 50.00 on the capital that makes 140.00, which a
  // capital company has raised to 200.00.
  EXPECT_EQ(w.VR[0]->text(), "90.00");
  EXPECT_EQ(w.VR[2]->text(), "50.00");
  EXPECT_EQ(w.VR[4]->text(), "200.00");
  // The click recomputes by itself, without a call of Kalk(). A cooperative keeps its 140.00, as
  // its minimum does not exceed that; at 110 % and 90 % this gives 154.00 + 126.00 = 280.00.
  w.SSOption2->click();
  EXPECT_EQ(w.VR[4]->text(), "140.00");
  EXPECT_EQ(w.VR[8]->text(), "280.00");
  EXPECT_EQ(w.VR[10]->text(), "280.00");

  // 0.75 per mille of 2'000'000 at 110 % + 90 % is above the canton and municipal total.
  type(w, 7, "2000000");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VN[7]->text(), "2'000'000");
  // 0.75 per mille of 2'000'000 is 1'500, times 1.1 plus 0.9 gives 3'000.00. It replaces the
  // 280.00 in the total instead of being added, while VR[8] goes on showing the ordinary tax.
  EXPECT_EQ(w.VR[3]->text(), "3'000.00");
  EXPECT_EQ(w.VR[8]->text(), "280.00");
  EXPECT_EQ(w.VR[10]->text(), "3'000.00");
}

// A municipality without a multiplier of its kind computes at 0 and shows it; a long name is
// cut; a deduction above 100 is cut to 100.
TEST_F(ShCompanyWindow, TheMunicipalityLabelAndTheDeductions) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.Cmbo->setCurrentIndex(0);
  type(w, 4, "120");
  ASSERT_TRUE(w.Kalk());
  // The name has 18 characters and is cut after 17; "Rheinau am Randen" with exactly 17 appears
  // whole in the first test.
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Buchberg-Hemmenta... (0.0%)");
  EXPECT_EQ(w.VR[6]->text(), "0.00");
  EXPECT_EQ(w.VN[4]->text(), "100.000");
  EXPECT_EQ(w.VR[1]->text(), "0.00");
  w.Cmbo->setCurrentIndex(1);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Lindental (95.0%)");
  // 95 % of the simple tax of 7'404.00; the federal deduction typed above has no effect on it.
  EXPECT_EQ(w.VR[6]->text(), "7'033.80");
}

TEST_F(ShCompanyWindow, AReturnOutsideTheListAndAMissingCantonRowComputeAtZero) {
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Variant(core::Currency::fromInt(9999));
  // Deletes the canton's rows of both years, so that no multiplier of 2013 is left either.
  must(core::gKundeDB()->execute(QStringLiteral("DELETE FROM Fuss_Kt WHERE KantonID = 1")));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.Cmbo->currentIndex(), -1);
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (0.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer,  (0.0%)");
  EXPECT_EQ(w.VR[5]->text(), "0.00");
  // Both multipliers are 0, which leaves the federal tax as the whole total, and the window
  // reports nothing to the user.
  EXPECT_EQ(w.VR[10]->text(), "10'489.00");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ShCompanyWindow, AnAmountTooLargeNamesTheFieldAndEmptiesTheResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 7, "99999999999999999999");
  // Queues the answer to the message box that Kalk() is about to raise.
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Steuerwert Grundstücke"))) << dialogs().msgBoxes[0].text.toStdString();
  // Form_Load() had already computed a total, so an empty field proves that the failed run cleared
  // the old results.
  EXPECT_TRUE(w.VR[10]->text().isEmpty());
}

// The report's rows in order; the deduction rows only with a deduction above 0.
TEST_F(ShCompanyWindow, ThePrintOutShowsItsRowsInOrder) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Randenblick Werkzeugbau AG"));
  // The tax on real estate of 3'000.00 stays below the 14'808.00 of canton and municipality here,
  // so its rows are printed but the total remains 25'297.00.
  type(w, 7, "2000000");
  ASSERT_TRUE(w.Kalk());
  bool wentOut = false;
  QStringList lines = canton_testing::printout(dir() + QStringLiteral("sh-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(lines, {
      QStringLiteral("Steuerberechnung 2014 Kanton SH"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Lindental AG"),
      QStringLiteral("Randenblick Werkzeugbau AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 123'456 123'456"),
      QStringLiteral("Satzbestimmender Reingewinn 123'456"),
      QStringLiteral("Gewinnsteuer 5.0% 6'170.00 8.5% 10'489.00"),
      QStringLiteral("Steuerbares Kapital 1'234'567"),
      QStringLiteral("Kapitalsteuer 1.0‰ 1'234.00"),
      QStringLiteral("Einfache Staatssteuer 7'404.00"),
      QStringLiteral("Staatssteuer (110.0%) 8'144.40"),
      // The label wraps in its column: its rate stands on the next line.
      QStringLiteral("Gemeindesteuer, Rheinau am Randen 6'663.60"),
      QStringLiteral("Total 14'808.00"),
      QStringLiteral("Steuerwert Grundstücke 2'000'000"),
      QStringLiteral("Minimalsteuer auf Grundstücken 3'000.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 14808.00 10'489.00"),
      QStringLiteral("Steuerbelastung Bund 10'489.00"),
      QStringLiteral("Steuerbelastung total 25'297.00"),
  });
  // The deductions still stand at 0, so their rows must be missing from this first print-out.
  EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug")), -1);

  // Fills the canton's profit deduction and the capital deduction but not the federal one, which
  // is therefore printed as 0.000% beside the 40.000%.
  type(w, 3, "40");
  type(w, 5, "25");
  ASSERT_TRUE(w.Kalk());
  lines = canton_testing::printout(dir() + QStringLiteral("sh-firma.pdf"), [&] { w.Drucken(true); }).lines;
  canton_testing::expectInOrder(lines, {QStringLiteral("Staatssteuer Direkte Bundessteuer"),
                                        QStringLiteral("Beteiligungsabzug Gewinnsteuer: 40.000% 0.000%"),
                                        QStringLiteral("Beteiligungsabzug Kapitalsteuer: 25.000%"),
                                        QStringLiteral("Steuerbarer Reingewinn")});
}

}  // namespace
