// The Bern company window through the real window code on a small client database: the worked
// examples of the ordinary company, half a year, the capital tax as the floor, the holding and
// the second box, a municipality without multipliers, the tariffs, the labels with the
// multipliers and a long municipality name, the boxes of the master data and the print-out read
// back from its PDF; and a typed amount beyond the range.
#include "tests/canton/BernFixture.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/be/BeFirmenBerechnung.h"
#include "canton/be/BeFirmenSteuer.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Notes each master-data save with the two boxes it stores.
class BeSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QStringLiteral("%1%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
};

// The items of the main return's record the window reads: 14 (rate-determining capital), 19
// and 20 (deductions), 22 (profit), 23 (rate-determining profit), 24 (federal profit) and 25
// (capital).
QString record(const char* profit, const char* rateProfit, const char* federal, const char* capital, const char* rateCapital,
               const char* deductionState = "", const char* deductionFederal = "") {
  QStringList items;
  for (int i = 0; i < 26; ++i) items << QString();
  items[13] = QLatin1String(rateCapital);
  items[18] = QLatin1String(deductionState);
  items[19] = QLatin1String(deductionFederal);
  items[21] = QLatin1String(profit);
  items[22] = QLatin1String(rateProfit);
  items[23] = QLatin1String(federal);
  items[24] = QLatin1String(capital);
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class BeCompanyWindow : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (4, 'BE', 'Bern')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (14, 2014)",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (45, 14, 4, '3.06')",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (52, 4, 'Aaretal')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3581, 52, 'Aarmatt'), "
        "(3584, 52, 'Oberdiessbach-Aeschlen'), (3583, 52, 'Emmenhalden')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(250, 14, 3581, 4, '1.54'), (251, 14, 3581, 8, '0.184'), (254, 14, 3584, 4, '1.7'), (255, 14, 3584, 8, '0.2')",
    };
    canton_testing::openClientDb(dir(), seeds);
    clients::gKunde().Kanton = QStringLiteral("BE");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gProjekt().setKanton(QStringLiteral("BE"));
    canton_testing::addCompanyMaster(3581, {{"VerName", "Treuhand Emmenhalden AG"}, {"VerVorname", "Hanna Rüegg"},
                                            {"VerAdresse", "Marktgasse"}, {"VerHausNr", "3"}, {"VerPLZ", "3393"},
                                            {"VerOrt", "Emmenhalden"}, {"SteuerPflVonSt", "01.01.2014"},
                                            {"SteuerPflBisSt", "31.12.2014"}});
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    handOver(record("100000", "100000", "", "1000000", "1000000"));
    auto saves = std::make_unique<BeSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::be::BeFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    BernFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  // VR(0), VR(2), VR(4) to VR(10).
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }
  int rowOf(const canton::frmBerechnung& w, const char* name) {
    for (int r = 0; r < w.CmboModel->rowCount(); ++r)
      if (w.CmboModel->item(r, 0)->text() == QLatin1String(name)) return r;
    return -1;
  }

  BeSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(BeCompanyWindow, TheRecordLoadsWithTheMunicipalityListAndComputesTheOrdinaryExample) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(canton_testing::comboRows(w),
            (QStringList{"Aarmatt|3.06|1.54|0.184|3581", "Emmenhalden|3.06|||3583", "Oberdiessbach-Aeschlen|3.06|1.7|0.2|3584"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Aarmatt");
  EXPECT_EQ(w.CmboModel->headerData(0, Qt::Horizontal).toString(), "Gemeinde");
  EXPECT_EQ(w.CmboModel->headerData(1, Qt::Horizontal).toString(), "");
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[8]->text(), "Marktgasse 3");
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
  EXPECT_EQ(w.SSCheck2->text(), "");
  EXPECT_TRUE(w.VN[7]->isVisibleTo(&w));
  EXPECT_FALSE(w.VN[5]->isVisibleTo(&w));

  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[1]->text(), "100'000") << "item 24 empty: item 23 in hundreds";
  EXPECT_EQ(w.VN[2]->text(), "1'000'000");
  EXPECT_EQ(w.VN[3]->text(), "0.000");
  EXPECT_EQ(results(w), (QStringList{"3'240.00", "300.00", "3'240.00", "9'914.40", "4'989.60", "596.15", "15'500.15",
                                     "8'500.00", "24'000.15"}));
  EXPECT_EQ(w.VR[1]->text(), "8'500.00");
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (306.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Aarmatt (154.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (18.4%)");
  EXPECT_EQ(w.mstrSatzGewinn, "3.24");
  EXPECT_EQ(w.mstrSatzKapital, "0.30");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";
}

// Each case typed into the window and computed at the sample multipliers 3.06 / 1.54 / 0.184.
TEST_F(BeCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, second;
    const char* profit;
    const char* rateProfit;
    const char* capital;
    const char* rateCapital;
    const char* days;
    QStringList results;  // VR(0), VR(2), VR(4) to VR(10)
    const char* deduction;  // VN(3) as shown after the computation
  };
  const Case cases[] = {
      {"ordinary", false, false, "100000", "100000", "1000000", "1000000", "360",
       {"3'240.00", "300.00", "3'240.00", "9'914.40", "4'989.60", "596.15", "15'500.15", "8'500.00", "24'000.15"}, "0.000"},
      {"half a year prorates the capital tax only", false, false, "100000", "100000", "1000000", "1000000", "180",
       {"3'240.00", "150.00", "3'240.00", "9'914.40", "4'989.60", "596.15", "15'500.15", "8'500.00", "24'000.15"}, "0.000"},
      {"the capital tax as the floor", false, false, "10000", "10000", "2000000", "2000000", "360",
       {"155.00", "600.00", "600.00", "1'836.00", "924.00", "110.40", "2'870.40", "850.00", "3'720.40"}, "0.000"},
      {"holding", true, false, "", "", "5000000", "5000000", "360",
       {"", "800.00", "800.00", "800.00", "800.00", "64.00", "1'664.00", "0.00", "1'664.00"}, "100.000"},
      {"the second box: holding rate and sum, municipal multipliers", false, true, "100000", "100000", "1000000", "1000000",
       "360", {"0.00", "200.00", "200.00", "612.00", "308.00", "36.80", "956.80", "8'500.00", "9'456.80"}, "100.000"},
  };
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.second);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 6, c.rateProfit);
    type(w, 2, c.capital);
    type(w, 7, c.rateCapital);
    type(w, 3, "");
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.deduction));
  }
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (306.0%)");
  EXPECT_EQ(w.mstrSatzKapital, "0.20");
  w.SSCheck2->setChecked(false);
  w.SSCheck1->setChecked(true);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (100.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (8.0%)");
  EXPECT_EQ(w.mstrSatzKapital, "0.20") << "the holding tariff on 1,000,000";

  // A deduction above 100 is shown as 100; an empty rate-determining profit takes the profit.
  w.SSCheck1->setChecked(false);
  type(w, 3, "120");
  type(w, 6, "");
  type(w, 0, "30000");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VN[6]->text(), "30'000");
  EXPECT_EQ(w.mstrSatzGewinn, "2.58");
}

TEST_F(BeCompanyWindow, TheTariffs) {
  using canton::be::Steuersatz_Gewinn;
  using canton::be::Steuersatz_Holding;
  using core::Currency;
  const std::pair<int, double> profits[] = {{5000, 0.0155}, {30000, 775.0 / 30000}, {100000, 0.0324}, {1000000, 0.03915},
                                            {100099, 0.0324}, {0, 0}, {-5000, 0}};
  for (const auto& [profit, rate] : profits) EXPECT_NEAR(Steuersatz_Gewinn(Currency::fromInt(profit)), rate, 1e-12) << profit;
  const std::pair<std::int64_t, double> capitals[] = {{5000000, 0.00016}, {1000000, 0.0002}, {1000999, 0.0002}, {0, 0},
                                                      {211000000, (200.0 + 1500 + 10000 + 5000) / 211000000}};
  for (const auto& [capital, rate] : capitals)
    EXPECT_NEAR(Steuersatz_Holding(Currency::fromInt(capital)), rate, 1e-12) << capital;
}

TEST_F(BeCompanyWindow, TheReadingOfTheRecord) {
  struct Case {
    const char* name;
    QString record;
    QStringList vn;  // VN(0), VN(1), VN(2), VN(3), VN(4), VN(6), VN(7) as read
  };
  const Case cases[] = {
      {"the federal profit in hundreds", record("100099", "100099", "100099", "1000", "1000", "12.5", "7"),
       {"100099", "100000", "1000", "12.5", "7", "100099", "1000"}},
      {"no federal profit: the rate-determining one", record("5000", "5099", "", "", ""), {"5000", "5000", "", "", "", "5099", ""}},
      {"losses read as 0", record("-5000", "-5000", "-5000", "-10", "-10"), {"", "", "", "", "", "", ""}},
      {"a record with fewer items", QStringLiteral("01.01.2014") + QChar(0xFF) + QChar(0xFF), {"", "", "", "", "", "", ""}},
  };
  canton::frmBerechnung w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handOver(c.record);
    w.Kalk_LESEN();
    QStringList got;
    for (const std::size_t i : {0, 1, 2, 3, 4, 6, 7}) got << w.VN[i]->text();
    EXPECT_EQ(got, c.vn);
  }
}

TEST_F(BeCompanyWindow, ALongNameIsCutAndAMunicipalityWithoutMultipliersLeavesTheCantonsTaxesEmpty) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.Cmbo->setCurrentIndex(rowOf(w, "Oberdiessbach-Aeschlen"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Oberdiessbach-Aes... (170.0%)");

  w.Cmbo->setCurrentIndex(rowOf(w, "Emmenhalden"));
  dialogs().msgBoxAnswers = {1};
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(results(w), (QStringList{"3'240.00", "300.00", "3'240.00", "9'914.40", "", "", "9'914.40", "8'500.00", "18'414.40"}));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("kein Steuerfuss"))) << dialogs().msgBoxes[0].text.toStdString();

  w.Cmbo->setCurrentIndex(-1);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(results(w), (QStringList{"3'240.00", "300.00", "3'240.00", "", "", "", "0.00", "8'500.00", "8'500.00"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (0.0%)");
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "said once per window";

  core::gProjekt().setKanton(QStringLiteral("ZH"));
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(BeCompanyWindow, AnAmountBeyondTheRangeNamesItsFieldAndEmptiesTheResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 7, "99999999999999999999");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  EXPECT_EQ(w.VR[10]->text(), "");
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("Satzbestimmendes Kapital")))
      << dialogs().msgBoxes.back().text.toStdString();
}

// A click stores the box in its master-data column and saves; the next window shows it.
TEST_F(BeCompanyWindow, TheBoxesAreStoredInTheMasterData) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->click();
    EXPECT_EQ(w.VR[4]->text(), "200.00") << "holding: no profit tax, 0.2 per mille of 1,000,000";
    w.SSCheck2->click();
  }
  EXPECT_EQ(saves_->saved, (QStringList{"10", "11"}));
  canton::frmBerechnung next;
  next.Form_Load();
  EXPECT_TRUE(next.SSCheck1->isChecked());
  EXPECT_TRUE(next.SSCheck2->isChecked());
}

TEST_F(BeCompanyWindow, ThePrintOutHasItsRowsInOrder) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  {
    canton::frmBerechnung w;
    w.Form_Load();
    bool wentOut = false;
    const canton_testing::Printout out =
        canton_testing::printout(dir() + QStringLiteral("be-firma.pdf"), [&] { wentOut = w.Drucken(true); });
    EXPECT_TRUE(wentOut);
    EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);
    canton_testing::expectInOrder(
        out.lines, {QStringLiteral("Steuerberechnung 2014 Kanton BE"), QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                    QStringLiteral("Treuhand Emmenhalden AG"), QStringLiteral("Steuerpflicht: 360 Tage"),
                    QStringLiteral("Steuerbarer Reingewinn 100'000 100'000"), QStringLiteral("Satzbestimmender Reingewinn 100'000"),
                    QStringLiteral("Gewinnsteuer 3.24% 3'240.00 8.5% 8'500.00"), QStringLiteral("Steuerbares Kapital 1'000'000"),
                    QString::fromUtf8("Kapitalsteuer 0.30‰ 300.00"), QStringLiteral("Einfache Staatssteuer 3'240.00"),
                    QStringLiteral("Staatssteuer (306.0%) 9'914.40"), QStringLiteral("Gemeindesteuer, Aarmatt (154.0%) 4'989.60"),
                    QStringLiteral("Kirchensteuer (18.4%) 596.15"), QStringLiteral("15'500.15 8'500.00"),
                    QStringLiteral("Steuerbelastung Bund 8'500.00"), QStringLiteral("Steuerbelastung total 24'000.15"),
                    QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    EXPECT_EQ(canton_testing::findLine(out.lines, QStringLiteral("Beteiligungsabzug")), -1);
    EXPECT_EQ(canton_testing::findLine(out.lines, QStringLiteral("Satzbestimmendes Kapital")), -1);
  }
  canton::frmBerechnung w;
  w.Form_Load();
  w.SSCheck1->setChecked(true);
  type(w, 4, "40");
  ASSERT_TRUE(w.Kalk());
  const QStringList lines = canton_testing::printout(dir() + QStringLiteral("be-holding.pdf"), [&] { w.Drucken(true); }).lines;
  canton_testing::expectInOrder(lines, {QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"),
                                        QStringLiteral("Beteiligungsabzug Gewinnsteuer: 100.000% 40.000%"),
                                        QStringLiteral("Steuerbares Kapital 1'000'000"),
                                        QStringLiteral("Satzbestimmendes Kapital 1'000'000"), QStringLiteral("Kapitalsteuer")});
}

// The window as the developer looks at it: both tabs of the ordinary example.
TEST_F(BeCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  w.show();
  w.Cmbo->showPopup();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/be-company-window.png")));
  EXPECT_TRUE(w.Cmbo->view()->window()->grab().save(folder + QStringLiteral("/be-company-window-list.png")));
  w.Cmbo->hidePopup();
  w.SSActiveTabs1->setCurrentIndex(1);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/be-company-window-address.png")));
}

}  // namespace
