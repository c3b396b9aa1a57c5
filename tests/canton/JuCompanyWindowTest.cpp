// The Jura company window through the real window code: the starting amounts cut down from the
// main return's record, the worked examples of the simple state tax on profit and capital, the
// holding and domicile cases with their minimum, the state, municipal and church taxes by the
// multipliers, the municipality's name in its caption, and the print-out read back from its PDF.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/JuraFixture.h"

#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ju/JuFirmenBerechnung.h"
#include "canton/ju/JuFirmenSteuer.h"
#include "canton/ju/JuKalkLesen.h"
#include "clients/Kunde.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Runs the company tax window and its calculation routines for canton JU on amounts of the test's
// own. The fixture puts a main return record into the hand-over cache, Form_Load fills the window
// from it and calculates at once, and a test that then changes fields calls Kalk again before it
// reads results or prints. Other tests call the routines directly, without a window. The return
// services, the calculation object, the printer and the cached record are shared by the whole
// process, so the fixture installs its own and takes services, calculation and printer back out at
// the end. NoSaves stands in for the return services and turns saving master data into a no-op.
class NoSaves final : public shell::ReturnServices {
 public:
  void StammdatenSpeichern(const QString&) override {}
};

// Items 2 to 7 of the main return's record: the two deductions, the cantonal profit (twice),
// the federal profit and the capital.
QString record(const char* profit, const char* federalProfit, const char* capital, const char* deduction = "") {
  // The deduction goes to item 2 and item 3 stays empty. The last item needs its closing 0xFF as
  // well, because join only puts the separator between items.
  const QStringList items = {"", deduction, "", profit, profit, federalProfit, capital};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class JuCompanyWindow : public canton_testing::JuraFixture {
 protected:
  // The base fixture goes first, since the fields and the record are added to the state it
  // prepares. The period from 01.01.2014 to 31.12.2014 gives the 365 days that the tests expect.
  void SetUp() override {
    JuraFixture::SetUp();
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] : {std::pair{"VerName", "Fiduciaire Sorne SA"}, {"SteuerPflVonSt", "01.01.2014"},
                                        {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record("123456", "123456", "1234567"));
    // The returned services are kept so that TearDown can put them back; dropping them would
    // destroy the object that was installed before.
    previous_ = shell::setReturnServices(std::make_unique<NoSaves>());
    canton::setFirmenBerechnung(std::make_unique<canton::ju::JuFirmenBerechnung>());
  }
  // Undoes SetUp before the base fixture is torn down. The printer is reset here for all tests,
  // although only the print-out test sets one.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    JuraFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // A municipality with its multiplier chosen in the list, the canton's multiplier beside it.
  static void municipality(canton::frmBerechnung& w, const QString& name, const char* multiplier, double canton) {
    // The model takes ownership of the new items. The row is appended, so rowCount() - 1 selects
    // it however many rows the list already holds.
    w.CmboModel->appendRow({new QStandardItem(name), new QStandardItem(QLatin1String(multiplier)), new QStandardItem("1")});
    w.Cmbo->setCurrentIndex(w.CmboModel->rowCount() - 1);
    w.setProperty("kantonSteuerfuss", canton);
  }
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(JuCompanyWindow, TheRecordIsCutDownAndTheYearHas365Days) {
  // Profits are cut down to full hundreds and the capital to full thousands: 123456 gives 123400
  // and 1234567 gives 1234000. The negative federal profit becomes empty, while the deduction
  // passes through unchanged.
  EXPECT_EQ(canton::ju::Kalk_LESEN(record("123456", "-50", "1234567", "12.5")),
            (std::array<QString, 5>{"123400", "", "1234000", "12.5", ""}));
  // Amounts below one step, such as 99.99 and 999, become empty and not "0".
  EXPECT_EQ(canton::ju::Kalk_LESEN(record("-0.5", "99.99", "999")), (std::array<QString, 5>{"", "", "", "", ""}));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), "365");
  EXPECT_EQ(w.SSCheck1->text(), QStringLiteral("Société holding"));
  EXPECT_EQ(w.SSCheck2->text(), QStringLiteral("Société de domicile"));
  EXPECT_EQ(w.VN[0]->text(), "123'400");
  EXPECT_EQ(w.VN[2]->text(), "1'234'000");
  // 3.56 % of 123'400 is 4'393.04, 8.5 % of it is 10'489.00, and 0.75 per mille of 1'234'000 is
  // 925.50.
  EXPECT_EQ(w.VR[0]->text(), "4'393.04");
  EXPECT_EQ(w.VR[1]->text(), "10'489.00");
  EXPECT_EQ(w.VR[2]->text(), "925.50");
  EXPECT_EQ(w.mstrSatzGewinn, "3.56");
  EXPECT_EQ(w.mstrSatzKapital, "0.75");
  // No municipality in the list: its multiplier is 0 and the caption names none.
  EXPECT_EQ(w.VR[6]->text(), "0.00");
  // The two spaces after the comma are intended: the empty name still has a space on either side.
  EXPECT_EQ(w.Label1[10]->text(), QStringLiteral("Impôt communal,  (0.0%)"));
}

TEST_F(JuCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, domizil;
    const char* profit;
    const char* deduction;
    const char* capital;
    const char* days;
    double s;
    const char* g;
    // VR(0), VR(2), VR(4), VR(5), VR(6), VR(7)
    QStringList results;
    // Per mille, rounded to two decimals for display: 25'000 on 300 million is 0.0833, shown as
    // "0.08".
    const char* capitalRate;
  };
  // In the holding and domicile rows the multipliers leave the capital tax alone. Domicile: 1'000
  // × 2.0 + 300 = 2'300 for the state and 1'000 × 1.5 + 300 = 1'800 for the municipality. The
  // church tax is taken from the state tax after its multiplier: 8.1 % of 2'300 is 186.30. The
  // first holding row would owe 150 on its million and is raised to 200, and its empty first
  // result differs from the "0.00" of an ordinary company without profit.
  const Case cases[] = {
      {"capital for a year", false, false, "", "", "1234567", "365", 1, "1", {"0.00", "925.50", "925.50", "925.50", "925.50", "74.95"}, "0.75"},
      {"capital for 182 days", false, false, "", "", "1234567", "182", 1, "1", {"0.00", "461.48", "461.48", "461.50", "461.50", "37.40"}, "0.75"},
      {"holding raised to the minimum", true, false, "", "", "1000000", "365", 2.85, "1.95",
       {"", "200.00", "200.00", "200.00", "200.00", "16.20"}, "0.15"},
      {"holding with 300 million", true, false, "", "", "300000000", "365", 1, "1",
       {"", "25'000.00", "25'000.00", "25'000.00", "25'000.00", "2'025.00"}, "0.08"},
      // 1780.00 of profit tax less 43.82 % is 1000.00.
      {"domicile", false, true, "50000", "43.82", "2000000", "365", 2.0, "1.5",
       {"1'000.00", "300.00", "1'300.00", "2'300.00", "1'800.00", "186.30"}, "0.15"},
      {"ordinary", false, false, "34600", "", "", "365", 2.85, "2",
       {"1'231.76", "0.00", "1'231.76", "3'510.50", "2'463.50", "284.35"}, "0.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canton::frmBerechnung w;
    w.Form_Load();
    municipality(w, QStringLiteral("Vorbourg-les-Prés"), c.g, c.s);
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    // These overwrite what Form_Load took from the fixture's record, so an empty string clears the
    // loaded amount; without it the capital rows would also be taxed on 123'400 of profit.
    w.VN[0]->setText(QLatin1String(c.profit));
    w.VN[3]->setText(QLatin1String(c.deduction));
    w.VN[2]->setText(QLatin1String(c.capital));
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    QStringList shown;
    for (const std::size_t i : {0, 2, 4, 5, 6, 7}) shown << w.VR[i]->text();
    EXPECT_EQ(shown, c.results);
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
  }
}

TEST_F(JuCompanyWindow, TheSharesRoundToFiveCentsAndTheLabelsShowTheMultipliers) {
  canton::ju::JuFirmenEingaben ein;
  ein.kanton = QStringLiteral("JU");
  ein.textStaatssteuer = QStringLiteral("Impôt d'Etat");
  ein.textGemeindesteuer = QStringLiteral("Impôt communal");
  ein.textKirchensteuer = QStringLiteral("Impôt ecclésiastique");
  ein.gemeinde = QStringLiteral("Clos-du-Tabeillon");  // 17 characters: whole
  // A simple state tax of 1234.57: 1231.76 on the profit, 2.81 on 4000 of capital for 342 days.
  ein.VN[0] = QStringLiteral("34600");
  ein.VN[2] = QStringLiteral("4000");
  ein.tage = QStringLiteral("342");
  // std::get throws if the routine returns its other alternative, which fails the test. The simple
  // tax is kept to the cent, and only the share is rounded to five cents: 1'234.57 × 2.85 =
  // 3'518.52 becomes 3'518.50.
  auto result = std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk_Kap(ein, 2.85, 1.5, 0.081, 0.00075));
  EXPECT_EQ(result.VR[4], "1'234.57");
  EXPECT_EQ(result.VR[5], "3'518.50");
  EXPECT_EQ(result.label9, QStringLiteral("Impôt d'Etat (285.0%)"));
  EXPECT_EQ(result.label10, QStringLiteral("Impôt communal, Clos-du-Tabeillon (150.0%)"));
  EXPECT_EQ(result.label11, QStringLiteral("Impôt ecclésiastique (8.1%)"));
  ein.gemeinde = QStringLiteral("Vorbourg-les-Prés-Dessus");  // 24 characters
  result = std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk_Kap(ein, 2.85, 1.5, 0.081, 0.00075));
  EXPECT_EQ(result.label10, QStringLiteral("Impôt communal, Vorbourg-les-Prés... (150.0%)"));
  EXPECT_EQ(canton::kurzerGemeindename(QStringLiteral("Vorbourg-les-Prés")), QStringLiteral("Vorbourg-les-Prés"));
  // A name of 21 characters is cut to its first 17 plus three dots, 20 in all, while one of 17
  // stays whole.
  EXPECT_EQ(canton::kurzerGemeindename(QStringLiteral("Vorbourg-les-Près-Sud")), QStringLiteral("Vorbourg-les-Près..."));
  // The holding capital rate: 0.15 per mille up to 100 million, 0.05 above.
  EXPECT_DOUBLE_EQ(canton::ju::SatzKapitalHolding(QStringLiteral("1'000'000")), 0.00015);
  // The rate is an average over both brackets: 100 million at 0.15 per mille is 15'000 and 200
  // million at 0.05 is 10'000, together 25'000 on 300 million.
  EXPECT_NEAR(canton::ju::SatzKapitalHolding(QStringLiteral("300000000")), 25000.0 / 300000000, 1e-15);
  EXPECT_EQ(canton::ju::SatzKapitalHolding(QStringLiteral("0")), 0);
  // Another canton computes nothing.
  ein.kanton = QStringLiteral("OW");
  // The inputs still hold the amounts used above, so it is the canton alone that leaves berechnet
  // false.
  EXPECT_FALSE(std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk(ein)).berechnet);
}

TEST_F(JuCompanyWindow, ThePrintOutShowsTheKindOfCompanyAndTheRows) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    bool holding, domizil;
    const char* kind;
  };
  // With both boxes ticked the print-out names the holding company.
  for (const Case& c : {Case{false, false, "Sociétés de capitaux et coopératives"}, Case{true, true, "Société holding"},
                        Case{false, true, "Société de domicile"}}) {
    SCOPED_TRACE(c.kind);
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    // The two flags in the name give each case a PDF of its own: 00, 11 and 01.
    const QStringList lines = canton_testing::printout(dir() + QStringLiteral("ju-firma-%1%2.pdf").arg(c.holding).arg(c.domizil),
                                                       [&] { wentOut = w.Drucken(true); })
                                  .lines;
    EXPECT_TRUE(wentOut);
    // The lines must appear in this order. The capital rate is checked by its sign only, since it
    // differs between the kinds of company.
    canton_testing::expectInOrder(lines, {QStringLiteral("Calcul de l'impôt 2014 Canton JU"), QString::fromUtf8(c.kind),
                                          QStringLiteral("Fiduciaire Sorne SA"), QStringLiteral("365"),
                                          QStringLiteral("Bénéfice net imposable 123'400 123'400"), QStringLiteral("3.56%"),
                                          QStringLiteral("Capital imposable 1'234'000"), QString::fromUtf8("‰")});
  }
}

// The window as the developer looks at it: both boxes and the results.
TEST_F(JuCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Without the variable the test counts as skipped, so a normal run writes no picture.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, QStringLiteral("Vorbourg-les-Prés"), "1.95", 2.85);
  w.SSCheck1->setChecked(true);
  w.SSCheck2->setChecked(true);
  ASSERT_TRUE(w.Kalk());
  w.show();
  // save() does not create missing folders.
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ju-company-window.png")));
}

}  // namespace
