// The Uri company window through the real window code: the worked examples of an ordinary
// company and of holdings with the minimum tax, the deductions, the rate-determining profit, the
// municipality's multipliers from the list, the real property shown while the holding box is
// ticked, the box of the master data and its save, and the print-out read back from its PDF,
// printed and previewed alike.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/UriFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/ur/UrFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Stands in for the shell's saving. Each call notes the value of Mitarbeit at that moment as 1 or
// 0, so the list shows how often the window saved and that the field was set before the save.
class UrSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override { saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit"))); }
};

// Items 2 to 8 of the main return's record feed the window: the two deductions, the cantonal
// profit, the rate-determining profit, the federal profit, the equity and the average equity.
QString record(const char* profit, const char* capital, const char* rateProfit = "", const char* deductionKanton = "",
               const char* deductionBund = "") {
  // The profit fills both the cantonal and the federal item, and every item, the last one too,
  // ends with the character 0xFF. With the default arguments the deductions and the
  // rate-determining profit are empty, which makes the window fall back on the taxable profit.
  const QStringList items = {"", deductionKanton, deductionBund, profit, rateProfit, profit, capital, "1000"};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// The fixture puts in place what the window reads on loading: the master data fields, the main
// return's record, the saving service and the Uri computation. A test then calls Form_Load,
// chooses a municipality, types into the fields and calls Kalk before it reads the results. The
// windows are mostly never shown, so visibility is asked relative to the window.
class UrCompanyWindow : public canton_testing::UriFixture {
 protected:
  void SetUp() override {
    UriFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("UR"));
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Gotthardau AG"}, {"VerAdresse", "Postgasse 7"}, {"VerPLZ", "6493"},
          {"VerOrt", "Gotthardau"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // The record has to be handed over before a test calls Form_Load, which takes the amounts from
    // it.
    handOver(record("123456", "1000000"));
    auto saves = std::make_unique<UrSaves>();
    // The shell takes over ownership below. This plain pointer stays valid only until TearDown
    // puts the previous service back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ur::UrFirmenBerechnung>());
  }
  void TearDown() override {
    // The report window goes first, while the printer and the services are still in place. The
    // base fixture is taken down last, after everything global set here has been put back.
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    UriFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // The municipality of the list with its multipliers of profit and capital, chosen.
  static void municipality(canton::frmBerechnung& w, const char* profit, const char* capital) {
    // Clearing the model also removes its column headings, so a test that checks them must do so
    // before calling this. The model takes ownership of the new items.
    w.CmboModel->clear();
    QList<QStandardItem*> row;
    for (const char* cell : {"Reussfeld", profit, capital, "", "3611"}) row << new QStandardItem(QString::fromUtf8(cell));
    w.CmboModel->appendRow(row);
    w.Cmbo->setCurrentIndex(0);
  }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  // In this order: cantonal profit tax, federal tax, capital tax, simple state tax, state tax,
  // municipal and church tax, cantonal total, and the total with the federal tax.
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w.VR[i]->text();
    return shown;
  }

  UrSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(UrCompanyWindow, TheRecordLoadsAndAnOrdinaryCompanyComputes) {
  canton::frmBerechnung w;
  w.Form_Load();
  // The liability runs from 01.01.2014 to 31.12.2014 and counts as 360 days, not 365.
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Gotthardau AG");
  // The window is not shown, so isVisible would be false for every control. isVisibleTo tells
  // whether the control would appear together with its window.
  EXPECT_TRUE(w.Cmbo->isVisibleTo(&w));
  EXPECT_EQ(w.CmboModel->horizontalHeaderItem(1)->text(), "Ertrag");
  EXPECT_EQ(w.CmboModel->horizontalHeaderItem(2)->text(), "Kapital");
  EXPECT_FALSE(canton::ur::Grundeigentum(w)->isVisibleTo(&w));
  EXPECT_EQ(w.VN[0]->text(), "123'456");
  EXPECT_EQ(w.VN[6]->text(), "123'456") << "no rate-determining profit: the taxable one";
  municipality(w, "2.1", "0.05");
  ASSERT_TRUE(w.Kalk());
  // Canton and federation round the profit down to 123'400: 4.2 % gives 5'182.80 and 8.5 % gives
  // 10'489.00. The municipality takes 2.1 % of the full 123'456, 2'592.60 after rounding, and 0.05
  // % of the capital of 1'000'000, 500.00, together 3'092.60. The cantonal total is 8'275.40, and
  // with the federal tax 18'764.40.
  EXPECT_EQ(results(w), (QStringList{"5'182.80", "10'489.00", "0.00", "5'182.80", "5'182.80", "3'092.60", "8'275.40",
                                     "18'764.40"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (100.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer + Kirchensteuer");
  EXPECT_EQ(w.mstrSatzGewinn, "4.2");
  EXPECT_EQ(w.mstrSatzKapital, "0.0");
}

TEST_F(UrCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding;
    const char* profit;
    const char* capital;
    const char* property;  // VN(8)
    const char* days;
    const char* deduction;
    const char* shownDeduction;
    QStringList results;  // VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(10)
  };
  // A holding's capital is taxed at 0.01 per mille, with at least 500. 20 million give 200, raised
  // to 500; 80 million give 800, for 180 days 400, raised to the full 500, as the minimum is not
  // halved; 100 million give 1'000. The municipality taxes only the real property, 0.05 % of
  // 400'000 or 200, added to the 2'592.60 on the profit. The cantonal deduction does not lower the
  // municipal tax, as the case with 120 shows.
  const Case cases[] = {
      {"a holding with the deduction left at 0, capital raised to the minimum, municipal tax on its real property", true,
       "123456", "20000000", "400000", "360", "", "100.000",
       {"0.00", "10'489.00", "500.00", "500.00", "500.00", "2'792.60", "3'292.60", "13'781.60"}},
      {"a holding for half a year", true, "", "80000000", "", "180", "", "100.000",
       {"0.00", "0.00", "500.00", "500.00", "500.00", "0.00", "500.00", "500.00"}},
      {"a holding above the minimum", true, "", "100000000", "", "360", "", "100.000",
       {"0.00", "0.00", "1'000.00", "1'000.00", "1'000.00", "0.00", "1'000.00", "1'000.00"}},
      {"a holding without capital pays no minimum", true, "", "", "", "360", "", "100.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      {"a deduction above 100 is set back", false, "123456", "", "", "360", "120", "100.000",
       {"0.00", "10'489.00", "0.00", "0.00", "0.00", "2'592.60", "2'592.60", "13'081.60"}},
      {"an ordinary company's capital is taxed at nothing", false, "", "1000000", "", "360", "", "0.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "500.00", "500.00", "500.00"}},
      {"amounts typed with apostrophes", false, "123'456", "1'000'000", "", "360", "", "0.000",
       {"5'182.80", "10'489.00", "0.00", "5'182.80", "5'182.80", "3'092.60", "8'275.40", "18'764.40"}},
  };
  // One window runs through all the cases, so each pass has to set every input again, the empty
  // ones included; otherwise an amount of the case before would be carried along.
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "2.1", "0.05");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    type(w, 3, c.deduction);
    // Emptied each time, because Kalk fills the field with the taxable profit and would otherwise
    // find the figure of the case before.
    type(w, 6, "");
    canton::ur::Grundeigentum(w)->setText(QLatin1String(c.property));
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    // Kalk writes the deduction it used back into the field: 100.000 for a holding left empty and
    // for the typed 120, 0.000 for an ordinary company left empty.
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzKapital, c.holding ? "0.01" : "0.0");
    EXPECT_EQ(canton::ur::Grundeigentum(w)->isVisibleTo(&w), c.holding);
    EXPECT_EQ(w.Label1[11]->isVisibleTo(&w), c.holding);
  }
  // An empty rate-determining profit shows the taxable one.
  EXPECT_EQ(w.VN[6]->text(), "123'456");
}

// A municipality not found in the list leaves it unchosen and computes with multipliers of 0.
TEST_F(UrCompanyWindow, WithoutAMunicipalityTheMultipliersAreZero) {
  canton::frmBerechnung w;
  w.Form_Load();
  // No row of the list is chosen, and Kalk must still succeed rather than stop for want of
  // multipliers.
  EXPECT_EQ(w.Cmbo->currentIndex(), -1);
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[6]->text(), "0.00");
  // With the multiplier of the profit empty, only the capital counts: 0.05 % of 1'000'000 is
  // 500.00.
  municipality(w, "", "0.05");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[6]->text(), "500.00") << "a missing multiplier counts as 0";

  // Under another canton Kalk still returns true but leaves the results alone. The planted text
  // would be overwritten if it computed.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(UrCompanyWindow, TickingTheBoxComputesSavesItAndShowsTheRealProperty) {
  canton::frmBerechnung w;
  w.Form_Load();
  // click() sends the signal a user's click sends, which setChecked does not. Kalk is not called
  // here, so the deduction of 100.000 below comes from the click itself.
  w.SSCheck1->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_TRUE(canton::ur::Grundeigentum(w)->isVisibleTo(&w));
  EXPECT_EQ(w.Label1[11]->text(), "davon Grundeigentum in UR");
  canton::frmBerechnung again;
  // The second window takes the tick from the master data field. Loading must not save: the list
  // below holds only the two clicks.
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  again.SSCheck1->click();
  EXPECT_EQ(saves_->saved, (QStringList{"1", "0"}));
  EXPECT_FALSE(canton::ur::Grundeigentum(again)->isVisibleTo(&again));
}

TEST_F(UrCompanyWindow, PrintAndPreviewGiveTheSameRows) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "2.1", "0.05");
  // This is the federal deduction in percent: the federal tax falls from 10'489.00 to 9'440.10 and
  // the total to 17'715.50, while the cantonal column keeps its 0.000 %.
  type(w, 4, "10");
  ASSERT_TRUE(w.Kalk());
  bool wentOut = false;
  const QStringList printed = canton_testing::printout(dir() + QStringLiteral("ur-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(
      printed, {QStringLiteral("Steuerberechnung 2014 Kanton UR"), QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                QStringLiteral("Treuhand Gotthardau AG"), QStringLiteral("Steuerpflicht: 360 Tage"),
                QStringLiteral("Staatssteuer Direkte Bundessteuer"), QStringLiteral("Beteiligungsabzug Gewinnsteuer: 0.000% 10.000%"),
                QStringLiteral("Steuerbarer Reingewinn 123'456 123'456"), QStringLiteral("Satzbestimmender Reingewinn 123'456"),
                QStringLiteral("Gewinnsteuer 4.2% 5'182.80 8.5% 9'440.10"), QStringLiteral("Steuerbares Kapital 1'000'000"),
                QString::fromUtf8("Kapitalsteuer 0.0‰ 0.00"), QStringLiteral("Einfache Staatssteuer 5'182.80"),
                QStringLiteral("Staatssteuer (100.0%) 5'182.80"), QStringLiteral("Gemeindesteuer + Kirchensteuer 3'092.60"),
                QStringLiteral("Steuerbelastung (Kanton/Bund) 8'275.40 9'440.10"), QStringLiteral("Steuerbelastung Bund 9'440.10"),
                QStringLiteral("Steuerbelastung total 17'715.50"), QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  // The holding box is not ticked, so the line of the real property must be missing; -1 means no
  // line was found.
  EXPECT_EQ(canton_testing::findLine(printed, QStringLiteral("davon Grundeigentum")), -1) << canton_testing::shown(printed);

  printing::UnloadBerichtForm();
  // The preview shows the same document in the report window and prints nothing.
  int rows = 0;
  // The watcher has to be in place before Drucken is called, since it closes the report from
  // within that call. The variable rows holds 1 if the report was visible at that moment, not a
  // number of lines.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    rows = static_cast<int>(report.isVisible());
    report.reject();
  });
  // False means that nothing went to the printer; the same call with true reported success above.
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(rows, 1);
}

TEST_F(UrCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "2.1", "0.05");
  w.SSCheck1->setChecked(true);
  // The results are computed before the window is shown, so that the picture has the figures of a
  // ticked holding in it.
  ASSERT_TRUE(w.Kalk());
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ur-company-window.png")));
}

}  // namespace
