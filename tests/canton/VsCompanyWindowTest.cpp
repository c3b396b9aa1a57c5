// The Valais company window through the real window code: the starting amounts from the main
// return's record, the two-band profit and capital rates, the worked examples of the state,
// municipal and church taxes with the property tax, the holding and domicile rate, the boxes
// stored on click, bad input, and the print-out read back from its PDF.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/ValaisFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/vs/VsFirmenBerechnung.h"
#include "canton/vs/VsFirmenSteuer.h"
#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using core::Currency;

// The holding and domicile flags of the master data at each save.
class NoSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QStringLiteral("%1%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
};

// The six items of the main return's record.
QString record(const QStringList& items) { return items.join(QChar(0xFF)) + QChar(0xFF); }

class VsCompanyWindow : public canton_testing::ValaisFixture {
 protected:
  void SetUp() override {
    ValaisFixture::SetUp();
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] : {std::pair{"VerName", "Fiduciaire du Rhône SA"}, {"SteuerPflVonSt", "01.01.2014"},
                                        {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record({"", "200000", "210000", "200000.40", "1000000", "1200000"}));
    auto saves = std::make_unique<NoSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::vs::VsFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    ValaisFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static QLineEdit& vn(canton::frmBerechnung& w, int i) { return i < 8 ? *w.VN[static_cast<std::size_t>(i)] : *canton::vs::VsEingabe(w, i); }
  std::unique_ptr<shell::ReturnServices> previous_;
  NoSaves* saves_ = nullptr;
};

TEST_F(VsCompanyWindow, TheWindowReadsTheRecordAndComputesAtOnce) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), "360");
  QStringList inputs;
  for (const int i : {0, 1, 6, 2, 8, 7, 9}) inputs << vn(w, i).text();
  EXPECT_EQ(inputs, (QStringList{"200'000", "210'000", "200'000", "1'000'000", "1'200'000", "", ""}));
  EXPECT_EQ(w.VR[0]->text(), "9'250.00");
  EXPECT_EQ(w.VR[1]->text(), "17'850.00");
  EXPECT_TRUE(w.Label1[9]->text().contains(QStringLiteral("0.08%"))) << w.Label1[9]->text().toStdString();
  EXPECT_FALSE(w.Label1[9]->text().contains(QStringLiteral("0.1%")));
  EXPECT_TRUE(w.Label1[10]->text().contains(QStringLiteral("0.125%")));
}

// Profit in both columns, capital (also rate-determining), real estate, church percentage and
// days, and VR(0), VR(1), VR(2), VR(4) … VR(10).
TEST_F(VsCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, domizil;
    QStringList in;  // VN(0), VN(1), VN(2), VN(8), VN(9), VN(7), days
    QStringList results;
    const char* capitalRate;
  };
  const Case cases[] = {
      {"ordinary", false, false, {"200000", "200000", "1000000", "1000000", "1000000", "10", "360"},
       {"9'250.00", "17'000.00", "1'750.00", "11'000.00", "11'800.00", "12'250.00", "1'100.00", "25'150.00", "17'000.00", "42'150.00"},
       "1.75"},
      {"holding", true, false, {"200000", "200000", "1000000", "1000000", "", "", "360"},
       {"0.00", "17'000.00", "100.00", "100.00", "100.00", "100.00", "", "200.00", "17'000.00", "17'200.00"}, "0.1"},
      // A domicile company keeps its profit tax at the holding capital rate.
      {"domicile", false, true, {"200000", "200000", "1000000", "1000000", "", "", "360"},
       {"9'250.00", "17'000.00", "100.00", "9'350.00", "9'350.00", "9'350.00", "", "18'700.00", "17'000.00", "35'700.00"}, "0.1"},
      // The profit is taxed in full; the federal tax is rounded to 0.05, the profit tax is not.
      {"small profit", false, false, {"12345.60", "12345", "", "", "", "", "360"},
       {"370.37", "1'049.35", "0.00", "370.37", "370.35", "370.35", "", "740.70", "1'049.35", "1'790.05"}, "0.0"},
      // Half a year halves the capital tax only; the capital is cut to thousands.
      {"180 days", false, false, {"100000", "", "500999", "500000", "", "", "180"},
       {"3'000.00", "0.00", "250.00", "3'250.00", "3'250.00", "3'250.00", "", "6'500.00", "0.00", "6'500.00"}, "1.0"},
      // The property tax is due also without any simple tax.
      {"real estate only", false, false, {"", "", "", "", "1000000", "", "360"},
       {"0.00", "0.00", "0.00", "0.00", "800.00", "1'250.00", "", "2'050.00", "0.00", "2'050.00"}, "0.0"},
      {"non-numbers count as 0", false, false, {"abc", "x", "", "", "", "zehn", "360"},
       {"0.00", "0.00", "0.00", "0.00", "", "", "", "0.00", "0.00", "0.00"}, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    const int fields[] = {0, 1, 2, 8, 9, 7};
    for (int i = 0; i < 6; ++i) vn(w, fields[i]).setText(c.in[i]);
    vn(w, 6).clear();
    w.txt[0]->setText(c.in[6]);
    ASSERT_TRUE(w.Kalk());
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    EXPECT_EQ(shown, c.results);
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
    // Computing twice gives the same.
    ASSERT_TRUE(w.Kalk());
    QStringList again;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) again << w.VR[i]->text();
    EXPECT_EQ(again, shown);
  }
  // Decimals typed stay, so that the next computation takes the same amount.
  canton::frmBerechnung w;
  w.Form_Load();
  vn(w, 0).setText(QStringLiteral("12345.60"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(vn(w, 0).text(), QStringLiteral("12'345.60"));
}

// A click on a box recomputes and stores it in the master data at once; the next opening shows it.
// The real estate and the church percentage typed are stored nowhere.
TEST_F(VsCompanyWindow, TheBoxesAreStoredOnClickAndNothingTyped) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    vn(w, 9).setText(QStringLiteral("1000000"));
    vn(w, 7).setText(QStringLiteral("10"));
    w.SSCheck1->click();
    EXPECT_EQ(saves_->saved, QStringList{"10"});
    EXPECT_EQ(w.VR[0]->text(), "0.00") << "a holding company pays no profit tax";
    EXPECT_EQ(w.mstrSatzKapital, "0.1");
    EXPECT_EQ(w.VR[5]->text(), "900.00") << "the capital tax of 100.00 and the property tax of 800.00";
  }
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  EXPECT_FALSE(again.SSCheck2->isChecked());
  EXPECT_EQ(vn(again, 9).text(), QString());
  EXPECT_EQ(vn(again, 7).text(), QString());
  EXPECT_EQ(again.VR[0]->text(), "0.00");
  again.SSCheck1->click();
  again.SSCheck2->click();
  EXPECT_EQ(saves_->saved, (QStringList{"10", "00", "01"}));
  EXPECT_EQ(again.VR[0]->text(), "9'250.00") << "a domicile company keeps its profit tax";
}

TEST_F(VsCompanyWindow, TheBandLimitsOfTheTwoRates) {
  using canton::vs::Steuersatz_Gewinn;
  using canton::vs::Steuersatz_Kapital;
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(150000), 2015), 0.03);
  EXPECT_GT(Steuersatz_Gewinn(Currency::fromInt(150001), 2015), 0.03);
  EXPECT_NEAR(Steuersatz_Gewinn(Currency::fromInt(150001), 2015), (4500 + 0.095) / 150001, 1e-12);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(200000), 2015), 0.04625);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(100000), 2013), 0.03);
  EXPECT_DOUBLE_EQ(Steuersatz_Gewinn(Currency::fromInt(150000), 2013), (3000 + 4750) / 150000.0);
  EXPECT_EQ(Steuersatz_Gewinn(Currency(), 2015), 0);
  EXPECT_EQ(Steuersatz_Gewinn(Currency::fromInt(-5), 2015), 0);
  EXPECT_DOUBLE_EQ(Steuersatz_Kapital(Currency::fromInt(500000)), 0.001);
  EXPECT_DOUBLE_EQ(Steuersatz_Kapital(Currency::fromInt(1000000)), 0.00175);
  EXPECT_EQ(Steuersatz_Kapital(Currency()), 0);
  // Another canton computes nothing.
  canton::vs::VsFirmenEingaben ein;
  ein.kanton = QStringLiteral("NE");
  EXPECT_FALSE(std::get<canton::vs::VsFirmenErgebnis>(canton::vs::Kalk(ein)).berechnet);
}

TEST_F(VsCompanyWindow, AnAmountBeyondTheRangeEmptiesTheResults) {
  for (const int field : {0, 8, 9}) {
    SCOPED_TRACE(field);
    canton::frmBerechnung w;
    w.Form_Load();
    vn(w, field).setText(QStringLiteral("1e40"));
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    EXPECT_FALSE(w.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(field == 0   ? w.Label1[4]->text()
                                                        : field == 8 ? w.Label1[19]->text()
                                                                     : canton::vs::VsGrundstueckeLabel(w)->text()))
        << dialogs().msgBoxes.back().text.toStdString();
    for (QLabel* result : w.VR) EXPECT_EQ(result->text(), QString());
    EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";
  }
}

// A stored record whose capital is too large for an amount: the window opens with the item as it
// stands, and its one message names the field.
TEST_F(VsCompanyWindow, AnOversizeRecordItemOpensTheWindowAndIsNamed) {
  handOver(record({"", "200000", "210000", "200000", "1e40", "1200000"}));
  dialogs().msgBoxAnswers = {1};
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(vn(w, 2).text(), "1e40");
  EXPECT_EQ(vn(w, 0).text(), "200000") << "as read: the refused computation formats nothing";
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(w.EingabeName(2))) << dialogs().msgBoxes[0].text.toStdString();
  for (QLabel* result : w.VR) EXPECT_EQ(result->text(), QString());
}

TEST_F(VsCompanyWindow, ThePrintOutShowsThePropertyTaxAndChurchRows) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  vn(w, 9).setText(QStringLiteral("1000000"));
  vn(w, 7).setText(QStringLiteral("10"));
  ASSERT_TRUE(w.Kalk());
  bool wentOut = false;
  const QStringList lines =
      canton_testing::printout(dir() + QStringLiteral("vs-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(lines, {QStringLiteral("2014 Canton VS"), QStringLiteral("Fiduciaire du Rhône SA"),
                                        QStringLiteral("360"), QStringLiteral("200'000"), QStringLiteral("4.63%"),
                                        QStringLiteral("1'000'000"), QStringLiteral("(y.c. 0.08% impôt foncier) 11'925.00"),
                                        QStringLiteral("(y.c. 0.125% impôt foncier) 12'375.00"), QStringLiteral("(10.0%) 1'112.50"),
                                        QStringLiteral("43'262.50"), QStringLiteral("Calcul provisoire sous réserve")});
}

// The window's two tabs as the developer looks at them.
TEST_F(VsCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  vn(w, 9).setText(QStringLiteral("1000000"));
  vn(w, 7).setText(QStringLiteral("10"));
  ASSERT_TRUE(w.Kalk());
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/vs-company-window.png")));
  w.SSActiveTabs1->setCurrentIndex(1);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/vs-company-window-address.png")));
}

}  // namespace
