// The Zug company window through the real window code on a small client database: the worked
// examples of the four kinds of company, the days and the multipliers of the municipality
// list, the deductions, the label of a long municipality name, the option of the master
// data and its save, and the print-out read back from its PDF.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/ZugFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/zg/ZgFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/platform/DatabaseFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Notes each master-data save with the kind of taxation it stores.
class ZgSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override { saved << core::feldText(QStringLiteral("GradSt")); }
};

// Items 2, 3, 5, 6, 7 and 10 of the main return's record feed the window.
QString record(const char* profitKanton, const char* rateProfit, const char* profitBund, const char* capital,
               const char* deductionKanton = "", const char* deductionBund = "") {
  const QStringList items = {"", deductionKanton, deductionBund, "", rateProfit, profitBund, profitKanton, "", "", capital, ""};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class ZgCompanyWindow : public canton_testing::ZugFixture {
 protected:
  void SetUp() override {
    ZugFixture::SetUp();
    core::gKundeDB().emplace(must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015)));
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (25, 'ZG', 'Zug'), (26, 'ZH', 'Zürich')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (30, 14, 25, '82'), (31, 13, 25, '85')",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (250, 25, 'Zug'), (260, 26, 'Zürich')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3951, 250, 'Lorzenau'), "
        "(3952, 250, 'Oberwil-Lorzenauberg'), (261, 260, 'Zürich')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(220, 14, 3951, 4, '60'), (221, 14, 3951, 5, '2.5'), (222, 14, 3951, 6, '8'), (223, 13, 3951, 4, '65'), "
        "(224, 14, 3952, 4, '55'), (225, 14, 261, 4, '119')",
    };
    for (const char* sql : seeds) must(core::gKundeDB()->execute(QString::fromUtf8(sql)));
    clients::gKunde().Kanton = QStringLiteral("ZG");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(3951));
    f.Add(QStringLiteral("GradSt"), core::Currency::fromInt(0));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Seehalden AG"}, {"VerVorname", "Monika Keiser"}, {"VerAdresse", "Kirchweg 5"},
          {"VerPLZ", "6398"}, {"VerOrt", "Seehalden"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record("100000", "100000", "100000", "1234567"));
    auto saves = std::make_unique<ZgSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::zg::ZgFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    ZugFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static QRadioButton* option(const canton::frmBerechnung& w, int i) { return canton::zg::gesellschaftsOption(w, i); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }

  ZgSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(ZgCompanyWindow, TheDemoRecordLoadsWithTheMunicipalityAndComputesTheWorkedExample) {
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_EQ(w.CmboModel->rowCount(), 2);
  EXPECT_EQ(w.Cmbo->currentText(), "Lorzenau");
  EXPECT_EQ(w.CmboModel->item(0, 1)->text(), "82");
  EXPECT_EQ(w.CmboModel->item(0, 2)->text(), "60");
  EXPECT_EQ(w.CmboModel->item(0, 3)->text(), "10.500");
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Seehalden AG");
  for (int i = 0; i < 4; ++i) ASSERT_NE(option(w, i), nullptr);
  EXPECT_TRUE(option(w, 0)->isChecked());
  EXPECT_EQ(option(w, 3)->text(), "Domizilgesellschaft");
  EXPECT_FALSE(w.SSCheck1->isVisibleTo(&w));
  EXPECT_FALSE(w.VN[5]->isVisibleTo(&w));
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";

  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[2]->text(), "1'234'567");
  const QStringList shown = {w.VR[0]->text(), w.VR[2]->text(), w.VR[4]->text(), w.VR[5]->text(), w.VR[6]->text(),
                             w.VR[7]->text(), w.VR[8]->text(), w.VR[9]->text(), w.VR[10]->text()};
  EXPECT_EQ(shown, (QStringList{"3'000.00", "617.00", "3'617.00", "2'965.95", "2'170.20", "379.80", "5'515.95", "8'500.00",
                                "14'015.95"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (82.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Lorzenau (60.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (10.5%)");
  EXPECT_EQ(w.mstrSatzGewinn, "3.0");
  EXPECT_EQ(w.mstrSatzKapital, "0.5");
}

// Each case is typed into the window of the kind of company and computed.
TEST_F(ZgCompanyWindow, TheRatesByKindOfCompany) {
  struct Case {
    const char* name;
    int kind;
    const char* profit;     // VN(0), also the rate-determining VN(6) unless given
    const char* rate;       // VN(6)
    const char* capital;    // VN(2)
    const char* days;
    const char* deduction;  // VN(3)
    const char* profitTax;  // VR(0)
    const char* capitalTax; // VR(2)
    const char* rateText;
  };
  const Case cases[] = {
      {"ordinary, the lower step", 0, "100000", "100000", "", "360", "", "3'000.00", "0.00", "3.0"},
      {"ordinary, both steps", 0, "200000", "200000", "", "360", "", "8'750.00", "0.00", "4.38"},
      {"holding, the flat rate and the minimum tax", 1, "200000", "200000", "1000000", "360", "", "11'500.00", "250.00", "5.75"},
      {"mixed, the minimum tax", 2, "", "", "1000000", "360", "", "0.00", "250.00", "0.0"},
      {"domicile company without capital", 3, "", "", "", "360", "", "0.00", "0.00", "0.0"},
      {"ordinary capital rounded down", 0, "", "", "1234567", "360", "", "0.00", "617.00", "0.0"},
      {"ordinary capital for half a year", 0, "", "", "1234567", "180", "", "0.00", "308.50", "0.0"},
      {"a deduction above 100", 0, "100000", "100000", "", "360", "150", "0.00", "0.00", "3.0"},
      {"no rate-determining profit", 0, "50000", "", "", "360", "", "1'500.00", "0.00", "3.0"},
      {"a loss", 0, "-5000", "-5000", "", "360", "", "0.00", "0.00", "0.0"},
  };
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    option(w, c.kind)->setChecked(true);
    type(w, 0, c.profit);
    type(w, 6, c.rate);
    type(w, 2, c.capital);
    type(w, 3, c.deduction);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VR[0]->text(), QLatin1String(c.profitTax));
    EXPECT_EQ(w.VR[2]->text(), QLatin1String(c.capitalTax));
    EXPECT_EQ(w.mstrSatzGewinn, QLatin1String(c.rateText));
  }
  type(w, 0, "50000");
  type(w, 6, "");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VN[6]->text(), "50'000");
  type(w, 3, "150");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VN[3]->text(), "100.000");
}

TEST_F(ZgCompanyWindow, TheUpperRateFollowsTheProgramYear) {
  for (const auto& [year, tax] : {std::pair{2013, "9'250.00"}, {2014, "9'000.00"}, {2015, "8'750.00"}}) {
    SCOPED_TRACE(year);
    core::gProjekt().setYear(year);
    canton::frmBerechnung w;
    w.Form_Load();
    type(w, 0, "200000");
    type(w, 6, "200000");
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VR[0]->text(), QLatin1String(tax));
  }
}

TEST_F(ZgCompanyWindow, ALongMunicipalityNameIsCutAndAnotherCantonComputesNothing) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.Cmbo->setCurrentIndex(1);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Oberwil-Lorzenaub... (55.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (0.0%)");

  core::gProjekt().setKanton(QStringLiteral("ZH"));
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

// The church multiplier of the list carries three decimals (1.125 + 8 = 9.125 %) and counts to the
// cent; a share of 0 shows nothing while the sums show 0.00.
TEST_F(ZgCompanyWindow, TheSharesCountEveryDecimalOfTheMultiplierAndStayEmptyForNothing) {
  must(core::gKundeDB()->execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3953, 250, 'Baarau')")));
  must(core::gKundeDB()->execute(QStringLiteral("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
                                                "(226, 14, 3953, 4, '60'), (227, 14, 3953, 5, '1.125'), (228, 14, 3953, 6, '8')")));
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Variant(core::Currency::fromInt(3953));
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_EQ(w.Cmbo->currentText(), "Baarau");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (9.125%)");
  type(w, 2, "");
  ASSERT_TRUE(w.Kalk());
  // 3'000 x 9.125 % = 273.75 (at 9.12 % it would be 273.60).
  EXPECT_EQ(w.VR[7]->text(), "273.75");
  EXPECT_EQ(w.VR[8]->text(), "4'533.75");

  // Oberwil-Lorzenauberg has no church multiplier; without profit and capital nothing is shared.
  w.Cmbo->setCurrentIndex(2);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[6]->text(), "1'650.00");
  EXPECT_EQ(w.VR[7]->text(), "");
  type(w, 0, "");
  type(w, 6, "");
  ASSERT_TRUE(w.Kalk());
  const QStringList shown = {w.VR[4]->text(), w.VR[5]->text(), w.VR[6]->text(), w.VR[7]->text(), w.VR[8]->text(), w.VR[10]->text()};
  EXPECT_EQ(shown, (QStringList{"0.00", "", "", "", "0.00", "8'500.00"}));
}

// The stored kind is selected on load without a save; choosing another computes and saves it.
TEST_F(ZgCompanyWindow, ChoosingAKindOfCompanyComputesAndSavesIt) {
  core::gFelder().Item(QStringLiteral("GradSt")).Wert = core::Variant(core::Currency::fromInt(3));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(option(w, 3)->isChecked());
  EXPECT_TRUE(saves_->saved.isEmpty());
  EXPECT_EQ(w.VR[2]->text(), "250.00");
  option(w, 1)->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VR[0]->text(), "5'750.00");
}

TEST_F(ZgCompanyWindow, ThePrintOutShowsTheKindOfCompanyAndItsRows) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    int kind;
    const char* row2;
  };
  for (const Case& c : {Case{0, "Kapitalgesellschaften und Genossenschaften"}, Case{1, "Holding-, Domizil- und Verwaltungsgesellschaften"},
                        Case{2, "Gemischte Gesellschaften"}, Case{3, "Kapitalgesellschaften und Genossenschaften"}}) {
    SCOPED_TRACE(c.kind);
    canton::frmBerechnung w;
    w.Form_Load();
    option(w, c.kind)->setChecked(true);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const QStringList lines =
        canton_testing::printout(dir() + QStringLiteral("zg-firma-%1.pdf").arg(c.kind), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    canton_testing::expectInOrder(lines, {QStringLiteral("Steuerberechnung 2014 Kanton ZG"), QLatin1String(c.row2),
                                          QStringLiteral("Treuhand Seehalden AG"), QStringLiteral("Steuerpflicht: 360 Tage"),
                                          QStringLiteral("Staatssteuer (82.0%)"), QStringLiteral("Kirchensteuer"),
                                          QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  }
}

}  // namespace
