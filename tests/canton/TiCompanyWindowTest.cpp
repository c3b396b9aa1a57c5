// The Ticino company window through the real window code on a small client database: the
// worked examples of an ordinary company, a holding and a branch with the property tax on the
// net real estate, the municipality list with a municipality that has no multiplier, the box
// kept in the master data, the amounts beyond range and the print-out read back from its PDF.
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/TicinoFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/ti/TiFirmenBerechnung.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Notes each master-data save with the box it stores.
class TiSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override { saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit"))); }
};

// Items 2 to 7 of the main return's record feed the window: the two participation deductions,
// the net real estate, the canton's and the federal taxable profit and the capital.
QString record(const char* profit, const char* capital, const char* realEstate = "", const char* deduction = "",
               const char* federalDeduction = "") {
  const QStringList items = {"", deduction, federalDeduction, realEstate, profit, profit, capital};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

constexpr int kMendrisiano = 3571;
constexpr int kWithoutMultiplier = 3573;

class TiCompanyWindow : public canton_testing::TicinoFixture {
 protected:
  void SetUp() override {
    TicinoFixture::SetUp();
    core::gKundeDB().emplace(must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015)));
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (21, 'TI', 'Ticino'), (25, 'ZG', 'Zug')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (51, 21, 'Valle'), (250, 25, 'Zug')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3571, 51, 'Castagneto'), "
        "(3572, 51, 'Monte Carasso di Sopra'), (3573, 51, 'Ronco'), (3951, 250, 'Lorzenau')",
        // Castagneto 90 % of kind 4 (another kind and the year before differ), the long name 85 %,
        // Ronco only a multiplier of another kind.
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3571, 4, '90'), (2, 14, 3571, 8, '70'), (3, 13, 3571, 4, '95'), (4, 14, 3572, 4, '85'), "
        "(5, 14, 3573, 8, '60'), (6, 14, 3951, 4, '50')",
    };
    for (const char* sql : seeds) must(core::gKundeDB()->execute(QString::fromUtf8(sql)));
    clients::gKunde().Kanton = QStringLiteral("TI");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gProjekt().setKanton(QStringLiteral("TI"));
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(kMendrisiano));
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Fiduciaria Ceresio SA"}, {"VerAdresse", "Via Lago 3"}, {"VerPLZ", "6900"},
          {"VerOrt", "Lugano"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(QStringLiteral("GHS"), record("100000", "1234567", "1000000"));
    auto saves = std::make_unique<TiSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ti::TiFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    core::gProjekt().Ausser = false;
    clients::resetReturnContext();
    TicinoFixture::TearDown();
  }
  static void handOver(const QString& group, const QString& text) { core::setCachedUebergabe(group, QStringLiteral("A"), text); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static void choose(canton::frmBerechnung& w, const char* name) {
    w.Cmbo->setCurrentIndex(w.Cmbo->findText(QString::fromUtf8(name)));
  }
  // VR(0), VR(1), VR(2), VR(4) to VR(10).
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  TiSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(TiCompanyWindow, TheRecordLoadsInItalianWithTheMunicipalityListAndComputesTheOrdinaryCompany) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Calcolo imposta");
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.SSCheck1->text(), "Società holding, di domicilio o d'amministrazione");
  EXPECT_EQ(w.Label1[18]->text(), "Sostanza immobiliare netta");
  EXPECT_EQ(w.Label1[4]->text(), "Utile netto imponibile");
  EXPECT_TRUE(w.Cmbo->isVisibleTo(&w));
  EXPECT_TRUE(w.VN[6]->isVisibleTo(&w));
  // No church tax, no second box, no deduction on the capital and no tax value of real estate.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label1[11], w.VR[7], w.SSCheck2, w.SSOption1, w.VN[5], w.VN[7]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_EQ(canton_testing::comboRows(w),
            (QStringList{"Castagneto|90|3571|", "Monte Carasso di Sopra|85|3572|", "Ronco||3573|"}));
  EXPECT_EQ(w.CmboModel->headerData(0, Qt::Horizontal).toString(), "Comune");
  EXPECT_EQ(w.CmboModel->headerData(1, Qt::Horizontal).toString(), "");
  auto* list = qobject_cast<QTableView*>(w.Cmbo->view());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isColumnHidden(2));
  EXPECT_TRUE(list->isColumnHidden(3));
  EXPECT_EQ(w.Cmbo->currentText(), "Castagneto");

  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[1]->text(), "100'000");
  EXPECT_EQ(w.VN[2]->text(), "1'234'567");
  EXPECT_EQ(w.VN[6]->text(), "1'000'000");
  EXPECT_EQ(w.VN[3]->text(), "0.000");
  EXPECT_EQ(w.VN[4]->text(), "0.000");
  EXPECT_EQ(results(w), (QStringList{"9'000.00", "8'500.00", "1'851.00", "10'851.00", "12'851.00", "10'765.90", "",
                                     "23'616.90", "8'500.00", "32'116.90"}));
  EXPECT_EQ(w.mstrSatzGewinn, "9.0");
  EXPECT_EQ(w.mstrSatzKapital, "1.5");
  EXPECT_EQ(w.Label1[9]->text(), "Imposta cantonale* (100.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Imposta comunale*, Castagneto (90.0%)");
  EXPECT_EQ(w.Label1[11]->text(), "Imposta di culto (0.0%)");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";
}

// Each case is typed into the window and computed with Castagneto's 90 %.
TEST_F(TiCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding;
    const char* profit;     // VN(0) and VN(1)
    const char* capital;    // VN(2)
    const char* realEstate; // VN(6)
    const char* days;
    const char* deduction;  // VN(3)
    const char* shownDeduction;
    QStringList results;    // VR(0), VR(1), VR(2), VR(4) … VR(10)
    const char* capitalRate;
  };
  const Case cases[] = {
      {"ordinary company", false, "100000", "1234567", "1000000", "360", "", "0.000",
       {"9'000.00", "8'500.00", "1'851.00", "10'851.00", "12'851.00", "10'765.90", "", "23'616.90", "8'500.00", "32'116.90"}, "1.5"},
      {"the capital tax prorated for 180 days", false, "", "1234567", "", "180", "", "0.000",
       {"0.00", "0.00", "925.50", "925.50", "925.50", "832.95", "", "1'758.45", "0.00", "1'758.45"}, "1.5"},
      {"a negative net real estate adds nothing", false, "100000", "", "-1000000", "360", "", "0.000",
       {"9'000.00", "8'500.00", "0.00", "9'000.00", "9'000.00", "8'100.00", "", "17'100.00", "8'500.00", "25'600.00"}, "1.5"},
      {"the profit is not cut to hundreds", false, "12345", "", "", "360", "", "0.000",
       {"1'111.05", "1'049.33", "0.00", "1'111.05", "1'111.05", "999.95", "", "2'111.00", "1'049.33", "3'160.33"}, "1.5"},
      {"a holding: the deduction becomes 100, the capital tax its minimum", true, "100000", "2000000", "", "360", "", "100.000",
       {"0.00", "8'500.00", "500.00", "500.00", "500.00", "450.00", "", "950.00", "8'500.00", "9'450.00"}, "0.15"},
      {"a holding's minimum after the proration, in whole francs", true, "", "9000000", "", "180", "0", "100.000",
       {"0.00", "0.00", "675.00", "675.00", "675.00", "607.50", "", "1'282.50", "0.00", "1'282.50"}, "0.15"},
      {"a holding without capital pays no capital tax", true, "", "0", "", "360", "", "100.000",
       {"0.00", "0.00", "0.00", "0.00", "", "", "", "0.00", "0.00", "0.00"}, "0.15"},
      {"no profit and no capital: no minimum", false, "", "", "", "360", "", "0.000",
       {"0.00", "0.00", "0.00", "0.00", "", "", "", "0.00", "0.00", "0.00"}, "1.5"},
      {"a deduction above 100 is cut", false, "100000", "", "", "360", "120", "100.000",
       {"0.00", "8'500.00", "0.00", "0.00", "", "", "", "0.00", "8'500.00", "8'500.00"}, "1.5"},
      {"amounts typed with apostrophes", false, "100'000", "1'234'567", "1'000'000", "360", "", "0.000",
       {"9'000.00", "8'500.00", "1'851.00", "10'851.00", "12'851.00", "10'765.90", "", "23'616.90", "8'500.00", "32'116.90"}, "1.5"},
  };
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    type(w, 6, c.realEstate);
    type(w, 3, c.deduction);
    type(w, 4, "");
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(w.VN[4]->text(), "0.000");
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzGewinn, "9.0");
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
  }
}

TEST_F(TiCompanyWindow, ABranchReadsModuloBAndHasNoFederalColumn) {
  core::gProjekt().Ausser = true;
  handOver(QStringLiteral("GMS"), record("50000", "300000", "200000", "10", "20"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), "50'000");
  EXPECT_EQ(w.VN[1]->text(), "");
  EXPECT_EQ(w.VN[2]->text(), "300'000");
  EXPECT_EQ(w.VN[6]->text(), "200'000");
  EXPECT_EQ(w.VN[3]->text(), "10.000");
  EXPECT_EQ(w.VN[4]->text(), "0.000");
  // 9 % of 45'000, 1.5 per mille of 300'000; the property tax 400 and 200.
  EXPECT_EQ(results(w), (QStringList{"4'050.00", "0.00", "450.00", "4'500.00", "4'900.00", "4'250.00", "", "9'150.00", "0.00",
                                     "9'150.00"}));
}

TEST_F(TiCompanyWindow, AMunicipalityWithoutMultiplierLeavesTheMunicipalTaxBlankAndSaysSoOnce) {
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Currency::fromInt(kWithoutMultiplier);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.Cmbo->currentText(), "Ronco");
  EXPECT_EQ(w.VR[6]->text(), "");
  EXPECT_EQ(w.VR[5]->text(), "12'851.00") << "the canton's tax and its property tax stay";
  EXPECT_EQ(w.VR[8]->text(), "12'851.00");
  EXPECT_EQ(w.Label1[10]->text(), "Imposta comunale*, Ronco (0.0%)");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            "Per questo comune non è registrato alcun moltiplicatore per l'anno fiscale; l'imposta comunale resta vuota.");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "computing again says nothing more";

  // A municipality with a multiplier, then one that is not in the list.
  choose(w, "Monte Carasso di Sopra");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.Label1[10]->text(), "Imposta comunale*, Monte Carasso di ... (85.0%)") << "cut to 17 characters";
  EXPECT_EQ(w.VR[6]->text(), "10'223.35");
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Currency::fromInt(9999);
  canton::frmBerechnung elsewhere;
  elsewhere.Form_Load();
  EXPECT_EQ(elsewhere.Cmbo->currentIndex(), -1);
  EXPECT_EQ(elsewhere.VR[6]->text(), "");
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

TEST_F(TiCompanyWindow, AnAmountBeyondRangeNamesItsFieldAndAShortRecordReadsEmpty) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 6, "99999999999999999999");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(w.Label1[18]->text())) << dialogs().msgBoxes.back().text.toStdString();
  EXPECT_EQ(w.VR[10]->text(), QString());
  EXPECT_EQ(w.VR[0]->text(), QString());
  EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";

  // A record of three items: the real estate, the profits and the capital read empty.
  handOver(QStringLiteral("GHS"), QStringLiteral("\xFF" "25\xFF" "30\xFF"));
  canton::frmBerechnung shortRecord;
  shortRecord.Form_Load();
  EXPECT_EQ(shortRecord.VN[3]->text(), "25.000");
  EXPECT_EQ(shortRecord.VN[4]->text(), "30.000");
  for (const std::size_t i : {0, 1, 2, 6}) EXPECT_EQ(shortRecord.VN[i]->text(), "") << i;
  EXPECT_EQ(shortRecord.VR[10]->text(), "0.00");
}

TEST_F(TiCompanyWindow, TheBoxIsStoredWhenClickedAndTheNextLoadShowsIt) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    type(w, 2, "2000000");
    w.SSCheck1->click();
    EXPECT_EQ(saves_->saved, QStringList{"1"});
    EXPECT_EQ(w.VR[2]->text(), "500.00");
    EXPECT_EQ(w.mstrSatzKapital, "0.15");
    w.reject();
  }
  EXPECT_EQ(saves_->saved, QStringList{"1"}) << "closing stores nothing more";
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  EXPECT_EQ(again.VN[3]->text(), "100.000");
  EXPECT_EQ(again.VR[0]->text(), "0.00");
}

TEST_F(TiCompanyWindow, ThePrintOutShowsItsRowsInItalian) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    const char* name;
    bool holding;
    bool branch;
    const char* deduction;
    const char* row2;
    const char* capitalRow;
  };
  const Case cases[] = {
      {"ordinary, no deduction", false, false, "", "Società di capitali e cooperative", "Imposta sul capitale 1.5‰ 1'851.00"},
      {"ordinary with a deduction", false, false, "10", "Società di capitali e cooperative", "Imposta sul capitale 1.5‰ 1'851.00"},
      {"holding", true, false, "", "Società holding, di domicilio o d'amministrazione", "Imposta sul capitale 0.15‰ 500.00"},
      // The branches' long text wraps within its column.
      {"branch", false, true, "", "per le succursali di società con sede in Svizzera e per le aziende",
       "Imposta sul capitale 1.5‰ 1'851.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::gProjekt().Ausser = c.branch;
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, "100000");
    type(w, 1, "100000");
    type(w, 2, "1234567");
    type(w, 3, c.deduction);
    type(w, 6, "1000000");
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const canton_testing::Printout out =
        canton_testing::printout(dir() + QStringLiteral("ti-firma.pdf"), [&] { wentOut = w.Drucken(true); });
    const QStringList& lines = out.lines;
    EXPECT_TRUE(wentOut);
    // The title starts 0.7 cm (about 20 points) below the top edge, not an inch.
    EXPECT_GT(canton_testing::firstWordTop(out.bbox), 15);
    EXPECT_LT(canton_testing::firstWordTop(out.bbox), 40);
    canton_testing::expectInOrder(
        lines, {QStringLiteral("Calcolo imposta 2014 Cantone TI"), QString::fromUtf8(c.row2), QStringLiteral("Fiduciaria Ceresio SA"),
                QStringLiteral("Assoggettamento: 360 giorni"), QStringLiteral("Imposta cantonale Imposta federale diretta"),
                QStringLiteral("Sostanza immobiliare netta 1'000'000"), QStringLiteral("Utile netto imponibile 100'000"),
                QStringLiteral("Imposta sull'utile 9.0%"), QStringLiteral("Capitale imponibile 1'234'567"),
                QString::fromUtf8(c.capitalRow), QStringLiteral("Imposta cantonale semplice"),
                // The long Italian captions wrap in the first column.
                QStringLiteral("Imposta cantonale* (100.0%)"), QStringLiteral("Imposta comunale*, Castagneto"),
                QStringLiteral("(90.0%)"), QStringLiteral("Imposta di culto (0.0%)"), QStringLiteral("Onere fiscale"),
                QStringLiteral("(Cantone/Confederazione)"), QStringLiteral("Onere fiscale federale 8'500.00"),
                QStringLiteral("Onere fiscale totale"),
                QString::fromUtf8("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa"),
                QStringLiteral("Calcolo provvisorio con riserva")});
    const int deductionRow = canton_testing::findLine(lines, QStringLiteral("Riduzione per partecipazioni, imposta"));
    EXPECT_EQ(deductionRow >= 0, *c.deduction != '\0' || c.holding) << "a holding's deduction is 100" << canton_testing::shown(lines);
    if (!c.holding && !c.branch && !*c.deduction) {
      canton_testing::expectInOrder(lines, {QStringLiteral("Imposta cantonale* (100.0%) 12'851.00"),
                                            QStringLiteral("Imposta comunale*, Castagneto 10'765.90"),
                                            QStringLiteral("Onere fiscale 23'616.90 8'500.00"),
                                            QStringLiteral("Onere fiscale totale 32'116.90")});
    }
    if (!c.holding && !c.branch) {
      EXPECT_GE(canton_testing::findLine(lines, QStringLiteral("Imposta sull'utile 9.0% ") +
                                                    (*c.deduction ? QStringLiteral("8'100.00") : QStringLiteral("9'000.00")) +
                                                    QStringLiteral(" 8.5% 8'500.00")),
                0)
          << canton_testing::shown(lines);
    }
  }
}

// The window as the developer looks at it, both tabs.
TEST_F(TiCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ti-company-window.png")));
  w.SSActiveTabs1->setCurrentIndex(1);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ti-company-window-address.png")));
  w.SSActiveTabs1->setCurrentIndex(0);
  w.Cmbo->showPopup();
  EXPECT_TRUE(w.Cmbo->view()->window()->grab().save(folder + QStringLiteral("/ti-company-window-list.png")));
}

}  // namespace
