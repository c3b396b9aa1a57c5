// The Basel-Landschaft company window through the real window code on a small client
// database: the worked examples of an ordinary, a holding and a domicile company, the
// municipality list and its missing rates, the profit-tax rate, the two boxes kept in the
// master data, the amounts beyond range and the print-out read back from its PDF.
#include "tests/canton/BaselLandFixture.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/bl/BlFirmenSteuer.h"
#include "canton/common/frmBerechnung.h"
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

// Notes each master-data save with the two box columns it stores; `fails` makes the save put
// the stored values back, as a failed save does.
class BlSaves final : public shell::ReturnServices {
 public:
  // One entry for each successful save, in the form Mitarbeit/Einelternfam with 1 for true.
  // SSCheck1 drives the first figure and SSCheck2 the second, so "0/1" is a domicile company.
  QStringList saved;
  bool fails = false;
  void StammdatenSpeichern(const QString&) override {
    if (fails) {
      // Both columns go back to false, the value SetUp gives them, whatever was saved in between.
      // Nothing is added to `saved`, so a failed save leaves no entry.
      core::gFelder().Item(QStringLiteral("Einelternfam")).Wert = core::Variant(false);
      core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(false);
      return;
    }
    saved << QStringLiteral("%1/%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("Einelternfam")));
  }
};

// Items 11 to 16 of the main return's record feed the window: the participation deductions,
// the canton's taxable profit, the federal one, the rate-determining profit and the capital.
QString record(const char* profit, const char* capital, const char* rateProfit = nullptr, const char* federal = nullptr) {
  // The indexes count from zero, so index 12 is item 13. The items left unset stay empty but keep
  // their separators, and the record also ends with one, so every position holds. Without a
  // rate-determining or federal profit of its own, the record repeats the canton's profit there.
  QStringList items(16);
  items[12] = QLatin1String(profit);
  items[13] = QLatin1String(federal ? federal : profit);
  items[14] = QLatin1String(rateProfit ? rateProfit : profit);
  items[15] = QLatin1String(capital);
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Sets up a 2014 return in BL with seat in Birsmatt, a profit of 150'000 and a capital of
// 1'000'000. A test that needs another municipality or canton changes the global state itself, for
// the municipality before it loads a window.
class BlCompanyWindow : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    core::gKundeDB().emplace(must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015)));
    // Rows that must not reach the window stand among the wanted ones: Birsmatt's 9 belongs to
    // 2013, its 60 to another rate type, and Lorzenau to a district of Zug. A query that drops its
    // year, type or canton condition shows up in the list test.
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (5, 'BL', 'Bâle-Campagne'), (25, 'ZG', 'Zug')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (50, 5, 'Ergolztal'), (250, 25, 'Zug')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3561, 50, 'Birsmatt'), (3562, 50, 'Ergolzau'), "
        "(3563, 50, 'Frenkenau'), (3564, 50, 'Zunzgerau'), (3951, 250, 'Lorzenau')",
        // Birsmatt: profit 5 %, capital 2 per mille; Ergolzau a rate that is no number; Frenkenau
        // only a profit rate; Zunzgerau no rates at all; the year before and another canton differ.
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3561, 10, '5'), (2, 14, 3561, 11, '2'), (3, 13, 3561, 10, '9'), (4, 14, 3561, 8, '60'), "
        "(5, 14, 3562, 10, 'fünf'), (6, 14, 3562, 11, '3'), (7, 14, 3563, 10, '5.5'), (8, 14, 3951, 10, '7')",
    };
    for (const char* sql : seeds) must(core::gKundeDB()->execute(QString::fromUtf8(sql)));
    clients::gKunde().Kanton = QStringLiteral("BL");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gProjekt().setKanton(QStringLiteral("BL"));
    core::Felder& f = core::gFelder();
    // The municipality is found by this key, and 3561 is Birsmatt with 5 % on profit and 2 per
    // mille on capital.
    f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(3561));
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("Einelternfam"), core::Variant(false));
    // No box writes this column; it is here so that a test can prove it stays untouched beside the
    // similarly named Mitarbeit.
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Ergolzau AG"}, {"VerVorname", "Marco Gysin"}, {"VerAdresse", "Bahnhofweg 7"},
          {"VerPLZ", "4415"}, {"VerOrt", "Ergolzau"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record("150000", "1000000"));
    auto saves = std::make_unique<BlSaves>();
    // The plain pointer is taken before ownership moves to the shell. It stays usable until
    // TearDown puts the previous services back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::bl::BlFirmenBerechnung>());
  }
  // Each global that SetUp replaced is put back or emptied before the base fixture cleans up, so
  // that no window state, printer or client database reaches the next test.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    BaselLandFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // Setting the text only fills the field; the tests call Kalk themselves before they read
  // results.
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    // VR[3] is left out. The expected lists in the tests follow this same order, so a change here
    // shifts all of them.
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  BlSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

// Loading alone must fill the list, the fields and the results, as Kalk is not called here.
TEST_F(BlCompanyWindow, TheRecordLoadsWithTheMunicipalityListAndComputesTheOrdinaryCompany) {
  canton::frmBerechnung w;
  w.Form_Load();
  // The canton's municipalities by name: profit rate, capital rate, "0" beside a capital rate.
  ASSERT_EQ(w.CmboModel->rowCount(), 4);
  QStringList rows;
  for (int r = 0; r < 4; ++r) {
    QStringList cells;
    for (int c = 0; c < 5; ++c) cells << w.CmboModel->item(r, c)->text();
    rows << cells.join(QLatin1Char('|'));
  }
  // The last column is the municipality's key. Ergolzau's unreadable profit rate becomes 0, while
  // a rate with no row at all stays blank, as with Frenkenau's capital rate.
  EXPECT_EQ(rows, (QStringList{"Birsmatt|5|2|0|3561", "Ergolzau|0|3|0|3562", "Frenkenau|5.5|||3563", "Zunzgerau||||3564"}));
  const QStringList headings = {w.CmboModel->headerData(1, Qt::Horizontal).toString(),
                                w.CmboModel->headerData(2, Qt::Horizontal).toString(),
                                w.CmboModel->headerData(3, Qt::Horizontal).toString()};
  EXPECT_EQ(headings, (QStringList{"Ertrag", "Kapital", "Fürsorge"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Birsmatt");
  // The days follow from the liability dates in the master data, 01.01.2014 to 31.12.2014.
  EXPECT_EQ(w.txt[0]->text(), "365");
  EXPECT_EQ(w.SSCheck1->text(), "Holdinggesellschaft");
  EXPECT_EQ(w.SSCheck2->text(), "Domizilgesellschaft");
  // The window is never shown, so isVisible would be false for every control; isVisibleTo asks
  // whether the control would appear with its window.
  EXPECT_TRUE(w.SSCheck2->isVisibleTo(&w));
  EXPECT_TRUE(w.VR[7]->isVisibleTo(&w));
  for (QWidget* hidden : {static_cast<QWidget*>(w.VN[5]), static_cast<QWidget*>(w.VN[7]), static_cast<QWidget*>(w.Label1[17]),
                          static_cast<QWidget*>(w.Label1[19]), static_cast<QWidget*>(w.SSOption1)})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";

  EXPECT_EQ(w.VN[0]->text(), "150'000");
  EXPECT_EQ(w.VN[6]->text(), "150'000");
  EXPECT_EQ(w.VN[2]->text(), "1'000'000");
  // The profit tax is 8 % of 150'000 = 12'000, the capital tax 1 per mille of 1'000'000 = 1'000,
  // and the larger one, 12'000, is the simple tax. The municipality takes 7'500 on profit and
  // 2'000 on capital, the church 5 % of 12'000 = 600, together 22'100 with the state tax. The
  // federal tax of 8.5 %, 12'750, brings the total to 34'850.
  EXPECT_EQ(results(w), (QStringList{"12'000.00", "12'750.00", "1'000.00", "12'000.00", "12'000.00", "9'500.00", "600.00",
                                     "22'100.00", "12'750.00", "34'850.00"}));
  EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (100.00%)");
  // The stored capital rate of 2 per mille is written as 0.20%; only the holding and domicile
  // labels use "prom.".
  EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer (Kap. à 0.20%, Ert. à 5.00%)");
  EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (5.0%)");
  EXPECT_EQ(w.mstrSatzGewinn, "8.0");
  EXPECT_EQ(w.mstrSatzKapital, "1.0");
}

// Each case is typed into the window with its boxes and computed.
TEST_F(BlCompanyWindow, TheWorkedExamplesByKindOfCompany) {
  struct Case {
    const char* name;
    bool holding, domicile;
    const char* profit;  // VN(0) and VN(6)
    const char* capital;
    const char* days;
    // An empty string means the field is blank, as the profit tax is under the holding treatment;
    // "0.00" means it was computed and came to nothing.
    QStringList shown;  // VR 0, 1, 2, 4, 5, 6, 7, 8, 9, 10
    const char* label10;
  };
  const char* const ordinaryLabel = "Gemeindesteuer (Kap. à 0.20%, Ert. à 5.00%)";
  // For the holding, 0.1 per mille of 500'000 would be 50, so the minimum of 100 applies. Over 182
  // days it becomes 100 x 182 / 365 = 49.86, and the state and municipal taxes are rounded to five
  // centimes, 49.85. For the ordinary company over 182 days the municipality's 2'000 on capital
  // becomes 997.26, which with 7'500 on profit gives 8'497.25 after rounding. The domicile company
  // adds its two taxes, 12'000 + 500, where the ordinary one takes the larger.
  const Case cases[] = {
      {"holding: the minimum capital tax, no profit tax", true, false, "", "500000", "365",
       {"", "0.00", "100.00", "100.00", "100.00", "100.00", "5.00", "205.00", "0.00", "205.00"},
       "Gemeindesteuer (Kap. à 0.10 prom., Ert. à 5.00%)"},
      {"holding for 182 days", true, false, "", "500000", "182",
       {"", "0.00", "49.86", "49.86", "49.85", "49.85", "2.50", "102.20", "0.00", "102.20"},
       "Gemeindesteuer (Kap. à 0.10 prom., Ert. à 5.00%)"},
      {"domicile: capital at 0.5 per mille beside the full profit tax", false, true, "150000", "1000000", "365",
       {"12'000.00", "12'750.00", "500.00", "12'500.00", "12'500.00", "8'000.00", "625.00", "21'125.00", "12'750.00", "33'875.00"},
       "Gemeindesteuer (Kap. à 0.50 prom., Ert. à 5.00%)"},
      {"both boxes: the domicile rate with the holding treatment", true, true, "150000", "1000000", "365",
       {"", "12'750.00", "500.00", "500.00", "500.00", "500.00", "25.00", "1'025.00", "12'750.00", "13'775.00"},
       "Gemeindesteuer (Kap. à 0.50 prom., Ert. à 5.00%)"},
      {"ordinary, the capital tax the larger", false, false, "10000", "1500000", "365",
       {"600.00", "850.00", "1'500.00", "1'500.00", "1'500.00", "3'500.00", "75.00", "5'075.00", "850.00", "5'925.00"},
       ordinaryLabel},
      {"ordinary for 182 days: only the capital parts prorated", false, false, "150000", "1000000", "182",
       {"12'000.00", "12'750.00", "498.63", "12'000.00", "12'000.00", "8'497.25", "600.00", "21'097.25", "12'750.00", "33'847.25"},
       ordinaryLabel},
      {"ordinary, a loss and a negative capital are taxed as nothing", false, false, "-5000", "-300000", "365",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, ordinaryLabel},
  };
  // One window serves all cases, so each case must set both boxes and every input; a field left
  // out would keep the figure of the case before.
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domicile);
    // Three fields take the same amount, so these cases cannot tell them apart.
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 6, c.profit);
    type(w, 2, c.capital);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.shown);
    EXPECT_EQ(w.Label1[10]->text(), QString::fromUtf8(c.label10));
    // The hint beside the simple tax follows the rule the boxes choose.
    EXPECT_TRUE(w.HinweisEinfacheSteuer->isVisibleTo(&w));
    EXPECT_EQ(w.HinweisEinfacheSteuer->text(), c.holding || c.domicile ? QStringLiteral("Summe von Gewinn- und Kapitalsteuer")
                                                                      : QStringLiteral("höhere von Gewinn- und Kapitalsteuer"));
  }
}

TEST_F(BlCompanyWindow, TheProfitRateIsOneAverageOfTheTwoSteps) {
  struct Case {
    double profit, rate;
  };
  // The first 100'000 bear 6 % and the rest 12 %: for 150'000 that is 6'000 + 6'000 = 12'000, or 8
  // % on average, and for 300'000 it is 6'000 + 24'000 = 30'000, or 10 %. Zero and negative
  // profits have the rate 0.
  for (const Case& c : {Case{150000, 0.08}, Case{100000, 0.06}, Case{50000, 0.06}, Case{300000, 0.10}, Case{0, 0}, Case{-1, 0}})
    EXPECT_DOUBLE_EQ(canton::bl::Steuersatz_Gewinn(c.profit), c.rate) << c.profit;
  canton::frmBerechnung w;
  w.Form_Load();
  // The window keeps the same rate as text in percent with one decimal, 0.06 as "6.0".
  for (const auto& [profit, text] : {std::pair{"100000", "6.0"}, {"300000", "10.0"}, {"-3000", "0.0"}}) {
    type(w, 0, profit);
    type(w, 6, profit);
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.mstrSatzGewinn, QLatin1String(text)) << profit;
  }
}

// A municipality without rates of its own, or a return whose municipality is not in the list,
// computes its part at 0 and names the rates in the label; no message.
TEST_F(BlCompanyWindow, MissingOrUnreadableRatesComputeWithZero) {
  struct Case {
    int gmd;
    const char* label10;
    const char* municipal;
  };
  // Ergolzau's readable 3 per mille still gives 3'000 on the capital, and Frenkenau's 5.5 % gives
  // 8'250 on the profit. The key 9999 is in no seeded row.
  for (const Case& c : {Case{3562, "Gemeindesteuer (Kap. à 0.30%, Ert. à 0.00%)", "3'000.00"},
                        Case{3563, "Gemeindesteuer (Kap. à 0.00%, Ert. à 5.50%)", "8'250.00"},
                        Case{3564, "Gemeindesteuer (Kap. à 0.00%, Ert. à 0.00%)", "0.00"},
                        Case{9999, "Gemeindesteuer (Kap. à 0.00%, Ert. à 0.00%)", "0.00"}}) {
    SCOPED_TRACE(c.gmd);
    // The key must be set before Form_Load, which selects the municipality and computes with it.
    core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Variant(core::Currency::fromInt(c.gmd));
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(w.Label1[10]->text(), QString::fromUtf8(c.label10));
    EXPECT_EQ(w.VR[6]->text(), QLatin1String(c.municipal));
    // The total is still filled in, so a missing rate does not stop the calculation.
    EXPECT_EQ(w.VR[10]->text().isEmpty(), false);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Each box computes, then its own master-data column takes its state and is saved; the next
// load shows it. A failed save puts the box back.
TEST_F(BlCompanyWindow, EachBoxIsKeptInItsOwnColumn) {
  {
    // Each block ends its window before the next one loads, so a box state can only come back
    // through the master-data columns.
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck2->click();
    EXPECT_EQ(saves_->saved, QStringList{"0/1"});
    // The domicile rate of 0.5 per mille on 1'000'000; the ordinary rate would show 1'000.00.
    EXPECT_EQ(w.VR[2]->text(), "500.00");
    EXPECT_FALSE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
  {
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_TRUE(w.SSCheck2->isChecked());
    EXPECT_FALSE(w.SSCheck1->isChecked());
    w.SSCheck1->click();
    // The second entry still carries the domicile mark, so saving one box does not clear the
    // other's column.
    EXPECT_EQ(saves_->saved, (QStringList{"0/1", "1/1"}));
  }
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(w.SSCheck1->isChecked());
  EXPECT_TRUE(w.SSCheck2->isChecked());
  saves_->fails = true;
  w.SSCheck2->click();
  EXPECT_FALSE(w.SSCheck2->isChecked());
  // This is the holding rate of 0.1 per mille on 1'000'000, as SSCheck1 is still ticked.
  EXPECT_EQ(w.VR[2]->text(), "100.00") << "computed again with the stored boxes";
}

TEST_F(BlCompanyWindow, AnAmountBeyondRangeNamesItsFieldAndAnotherCantonComputesNothing) {
  canton::frmBerechnung w;
  w.Form_Load();
  // Twenty digits are more than an amount can hold. Kalk must then return false, name the field by
  // its caption and leave the total blank, so that no earlier result stands beside the refused
  // input.
  type(w, 2, "99999999999999999999");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(w.Label1[6]->text())) << dialogs().msgBoxes.back().text.toStdString();
  EXPECT_EQ(w.VR[10]->text(), QString());
  EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";

  // A valid amount in the same window is enough to compute again.
  type(w, 2, "1000000");
  ASSERT_TRUE(w.Kalk());
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  // The marker text shows whether Kalk wrote anything. For another canton it returns true and
  // leaves the result fields alone.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(BlCompanyWindow, ThePrintOutShowsItsRowsForEachKindOfCompany) {
  // The print-out needs a current printer; TearDown clears it again.
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    bool holding, domicile;
    const char* row2;
  };
  // With both boxes ticked the print-out names the domicile company, in line with the capital
  // rate, which is the domicile one too.
  for (const Case& c : {Case{false, false, "Kapitalgesellschaften und Genossenschaften"}, Case{true, false, "Holdinggesellschaften"},
                        Case{false, true, "Domizilgesellschaften"}, Case{true, true, "Domizilgesellschaften"}}) {
    SCOPED_TRACE(c.row2);
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domicile);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    // The printing runs inside the callback, and its result is carried out through wentOut because
    // the helper returns the lines read from the PDF.
    const QStringList lines =
        canton_testing::printout(dir() + QStringLiteral("bl-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    // The expected rows are put together from the window's own captions and results. This checks
    // that the sheet repeats the window in the right order; the amounts themselves are checked in
    // the worked examples.
    canton_testing::expectInOrder(
        lines, {QStringLiteral("Steuerberechnung 2014 Kanton BL"), QLatin1String(c.row2), QStringLiteral("Treuhand Ergolzau AG"),
                QStringLiteral("Steuerpflicht: 365 Tage"), w.Label1[4]->text() + QStringLiteral(" 150'000 150'000"),
                w.Label1[18]->text() + QStringLiteral(" 150'000"),
                w.Label1[5]->text() + QLatin1Char(' ') + w.mstrSatzGewinn + QStringLiteral("%"), w.Label1[6]->text() + QStringLiteral(" 1'000'000"),
                w.Label1[7]->text() + QLatin1Char(' ') + w.mstrSatzKapital + QStringLiteral("‰ ") + w.VR[2]->text(),
                w.Label1[8]->text() + QLatin1Char(' ') + w.VR[4]->text(), w.Label1[9]->text() + QLatin1Char(' ') + w.VR[5]->text(),
                w.Label1[10]->text() + QLatin1Char(' ') + w.VR[6]->text(), w.Label1[11]->text() + QLatin1Char(' ') + w.VR[7]->text(),
                w.Label1[12]->text() + QLatin1Char(' ') + w.VR[8]->text() + QLatin1Char(' ') + w.VR[9]->text(),
                QStringLiteral("Steuerbelastung Bund"), w.Label1[13]->text() + QLatin1Char(' ') + w.VR[10]->text(),
                QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    // The result -1 means that no line matches, so these two rows must be absent for every kind of
    // company.
    EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Beteiligungsabzug Kapitalsteuer")), -1);
    EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Total ")), -1);
  }
}

}  // namespace
