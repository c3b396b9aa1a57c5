// The Fribourg tax computation windows through the real window code on a small client database:
// the two rates; the company window's worked examples of ordinary, holding and domicile
// companies and of the minimum tax on gross receipts, its municipality list with missing and
// long entries, the two boxes kept in the master data, the window in French and the print-out
// read back from its PDF; the associations' window with the Fribourg limits and rates.
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/FribourgFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/fr/FrFirmenBerechnung.h"
#include "canton/fr/FrFirmenSteuer.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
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

#include <optional>
#include <utility>

namespace {

// Notes each master-data save with the two box columns; `storedBefore` makes the save fail and
// put those values back, as a failed save does.
class FrSaves final : public shell::ReturnServices {
 public:
  // One entry per successful save, "Mitarbeit/Einelternfam" with each flag as 1 or 0, so "1/0"
  // means the first column was true and the second false at the moment of saving.
  QStringList saved;
  // While this holds a pair, every save fails; while it is empty, every save succeeds.
  std::optional<std::pair<bool, bool>> storedBefore;
  void StammdatenSpeichern(const QString&) override {
    // The early return keeps a failed save out of `saved`, so a test can tell a failure from a
    // success by the number of entries.
    if (storedBefore) {
      core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(storedBefore->first);
      core::gFelder().Item(QStringLiteral("Einelternfam")).Wert = core::Variant(storedBefore->second);
      return;
    }
    saved << QStringLiteral("%1/%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("Einelternfam")));
  }
};

// The ten items of the main return's record: the two reductions (3, 4), the cantonal and the
// federal profit (5, 6), the rate-determining profit (7), the capital (8) and the gross
// receipts from wholesale and manufacturing and the other ones (9, 10).
QString record(const char* profit, const char* capital, const char* wholesale = "", const char* other = "") {
  // Counted from 0, the reductions are items 2 and 3 and stay empty here. The one profit fills
  // items 4, 5 and 6, so a test that needs different profits has to build its own record.
  const QStringList items = {"", "", "", "", profit, profit, profit, capital, wholesale, other};
  // The separator also follows the last item, so an empty last item still has its own end mark.
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Prepares everything the company window reads when it loads: client database, project, fields,
// handed-over record and the Fribourg computation. A test that wants another municipality,
// language or record must change it before Form_Load, since the window takes these values over at
// that point.
class FrCompanyWindow : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    // Two rows are there to be ignored: the type 8 multiplier of 5 beside Sarinemont's type 4
    // multiplier of 80, and Birsmatt, which hangs on the other canton through its district. The
    // tests expect neither in the municipality list.
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (7, 'FR', 'Fribourg'), (5, 'BL', 'Bâle-Campagne')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (56, 7, 'Sarine'), (50, 5, 'Ergolztal')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3621, 56, 'Sarinemont'), (3622, 56, 'Broyeval'), "
        "(3624, 56, 'Villars-sur-Glâne-Haut'), (3561, 50, 'Birsmatt')",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (65, 14, 7, '100')",
        // Sarinemont 80 %; Broyeval has a multiplier of type 4 only for 2013; the long name 80 %;
        // another canton's municipality is not listed.
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3621, 4, '80'), (2, 14, 3621, 8, '5'), (3, 13, 3622, 4, '70'), (4, 14, 3624, 4, '80'), (5, 14, 3561, 4, '60')",
    };
    canton_testing::openClientDb(dir(), seeds);
    clients::gKunde().Kanton = QStringLiteral("FR");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gProjekt().setKanton(QStringLiteral("FR"));
    core::Felder& f = core::gFelder();
    // Selects Sarinemont, whose multiplier of 80 % underlies the municipal tax in most of the
    // expected figures.
    f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(3621));
    // Both boxes start cleared. MitarbeitVoll is added as well so that a test can show that
    // ticking the boxes leaves it alone.
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("Einelternfam"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    // The tax period and the business year both span the whole of 2014, which the loaded window is
    // expected to show as 360 days.
    for (const auto& [column, value] :
         {std::pair{"VerName", "Fiduciaire Sarine SA"}, {"VerAdresse", "Rue du Pont 3"}, {"VerPLZ", "1791"},
          {"VerOrt", "Sarinemont"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"},
          {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // The default record: 100'000 for all three profits, a capital of 1'234'567, no reductions and
    // no gross receipts.
    handOver(record("100000", "1234567"));
    auto saves = std::make_unique<FrSaves>();
    // The raw pointer is taken before ownership moves to the shell, because `saves` is empty
    // afterwards. It may be used only while this service stays installed.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::fr::FrFirmenBerechnung>());
  }
  // The services replaced in SetUp go back before the base fixture tears down, the reverse of the
  // order in which they were set up.
  void TearDown() override {
    canton_testing::putBackCompanyWindow(std::move(previous_));
    FribourgFixture::TearDown();
  }
  // Replaces the cached record of the company return. The associations' tests use the same cache
  // under the key VEA.
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // In Qt, setText does not emit textEdited as a user's typing would, so the tests call Kalk()
  // themselves after filling the boxes.
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static void receipts(canton::frmBerechnung& w, const char* wholesale, const char* other) {
    canton::fr::Bruttoeinnahmen(w, 8)->setText(QLatin1String(wholesale));
    canton::fr::Bruttoeinnahmen(w, 9)->setText(QLatin1String(other));
  }
  // The inputs of one case: profit in both columns and as the rate-determining one, capital,
  // days, church multiplier 10 %.
  static void inputs(canton::frmBerechnung& w, const char* profit, const char* capital, const char* days = "360") {
    for (const std::size_t i : {0, 1, 6}) type(w, i, profit);
    type(w, 2, capital);
    // VN 3 and 4 are the cantonal and the federal reduction in per cent.
    type(w, 3, "");
    type(w, 4, "");
    type(w, 7, "10");
    receipts(w, "", "");
    w.txt[0]->setText(QLatin1String(days));
  }
  // VR 0, 1, 2, 4, 5, 6, 7, 3, 11, 8, 9, 10.
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    // The order follows the calculation: cantonal and federal profit tax, capital tax, their
    // simple cantonal sum, then state, municipal and church tax and, in VR 3, the total of these
    // three. After that come the minimum tax, the cantonal burden, the federal burden and the
    // grand total.
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 3}) shown << w.VR[i]->text();
    shown << w.VR11->text();
    for (const std::size_t i : {8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  FrSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST(FrCompanyRates, TheProfitAndTheHoldingCapitalRate) {
  using core::Currency;
  // The expected rates fit 4.2 % on the first 25'000 and 12.8 % on the next 25'000: 40'000 gives
  // 1'050 + 1'920 = 2'970, which is 7.425 %. At 50'000 the average reaches 8.5 % and stays there.
  // Zero and negative profits have rate 0.
  for (const auto& [amount, rate] : {std::pair{20000, 0.042}, {40000, 0.07425}, {50000, 0.085}, {50001, 0.085}, {900000, 0.085},
                                     {25000, 0.042}, {0, 0.0}, {-1, 0.0}})
    EXPECT_DOUBLE_EQ(canton::fr::SteuersatzVerein(Currency::fromInt(amount)), rate) << amount;
  // The rate holds at 0.17 per mille up to 500 million, a tax of 85'000. At 600 million the
  // average falls to 0.155 per mille, a tax of 93'000, so the tax still grows with the capital.
  for (const auto& [capital, rate] : {std::pair{1000000LL, 0.00017}, {500000000LL, 0.00017}, {600000000LL, 0.000155}, {0LL, 0.0},
                                      {-5LL, 0.0}})
    EXPECT_DOUBLE_EQ(canton::fr::Steuersatz_HG(Currency::fromInt(capital)), rate) << capital;
  // The associations' window asks the layer, which answers with the same scale.
  canton::fr::FrCantonLayer layer;
  EXPECT_DOUBLE_EQ(layer.SteuersatzVereinFR(Currency::fromInt(40000)), 0.07425);
  EXPECT_DOUBLE_EQ(layer.SteuersatzVereinFR(Currency::fromInt(-1)), 0.0);
}

TEST_F(FrCompanyWindow, TheRecordAndTheListLoadAndTheOrdinaryCompanyComputes) {
  // Every filled item has a different value, so two items read into each other's boxes would show
  // up in the comparison below.
  handOver(QStringList{"", "", "12.5", "30", "100000", "12345", "150000", "1234567", "2500000", "1000000"}.join(QChar(0xFF)) +
           QChar(0xFF));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Fiduciaire Sarine SA");
  ASSERT_EQ(w.CmboModel->rowCount(), 3);
  QStringList rows;
  for (int r = 0; r < 3; ++r) {
    QStringList cells;
    for (int c = 0; c < 3; ++c) cells << w.CmboModel->item(r, c)->text();
    rows << cells.join(QLatin1Char('|'));
  }
  // Rows are sorted by name and hold name, multiplier and municipality number. Broyeval's
  // multiplier belongs to 2013, so its 2014 cell is empty, yet the municipality stays selectable.
  EXPECT_EQ(rows, (QStringList{"Broyeval||3622", "Sarinemont|80|3621", "Villars-sur-Glâne-Haut|80|3624"}));
  EXPECT_EQ(w.Cmbo->currentText(), "Sarinemont");
  EXPECT_EQ(w.SSCheck1->text(), "Holdinggesellschaft");
  EXPECT_EQ(w.SSCheck2->text(), "Domizil- oder Verwaltungsgesellschaft");
  EXPECT_EQ(w.Label1[19]->text(), "Total ordentliche Steuer");
  EXPECT_EQ(w.Label20->text(), "Minimalsteuer auf Bruttoertrag");
  // isVisibleTo asks whether a widget would show if the window did, so the window need not be
  // opened.
  for (QWidget* shown : std::initializer_list<QWidget*>{w.SSCheck2, w.VN[7], w.VR[3], w.VR11, canton::fr::Bruttoeinnahmen(w, 8)})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  EXPECT_FALSE(w.VN[5]->isVisibleTo(&w));
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";

  const QStringList read = {w.VN[0]->text(), w.VN[1]->text(), w.VN[6]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text(),
                            canton::fr::Bruttoeinnahmen(w, 8)->text(), canton::fr::Bruttoeinnahmen(w, 9)->text()};
  // Amounts get apostrophes and reductions three decimals. The federal profit keeps its full
  // 12'345 in the box; it is cut to hundreds only inside the calculation.
  EXPECT_EQ(read, (QStringList{"100'000", "12'345", "150'000", "1'234'567", "12.500", "30.000", "2'500'000", "1'000'000"}));
  // The rate of the rate-determining profit on the taxable one, less the reductions.
  EXPECT_EQ(w.mstrSatzGewinn, "8.5");
  // 100'000 at 8.5 %, the rate for 150'000, is 8'500.00; less 12.5 % that leaves 7'437.50.
  EXPECT_EQ(w.VR[0]->text(), "7'437.50");
  // 12'345 is cut to 12'300; at 8.5 % that is 1'045.50, and less 30 % it is 731.85.
  EXPECT_EQ(w.VR[1]->text(), "731.85");
}

TEST_F(FrCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, domicile;
    const char* profit;
    const char* capital;
    const char* days;
    const char* wholesale;
    const char* other;
    // The capital rate in per mille, as the text the window keeps: 1.6 for an ordinary company,
    // 0.17 for a holding or domicile company.
    const char* satzKapital;
    QStringList shown;  // VR 0, 1, 2, 4, 5, 6, 7, 3, 11, 8, 9, 10
  };
  // Taxes are rounded to five centimes: 80 % of 10'474.40 is 8'379.52 and shows as 8'379.50. A
  // holding pays at least 170.00 of capital tax. The loss year's 1'700.00 fits an allowance of
  // 500'000 on each kind of receipts: 2'000'000 at 0.5 per mille is 1'000, and 500'000 at 1.4 per
  // mille is 700. It replaces the ordinary 608.00 because it is higher.
  const Case cases[] = {
      {"ordinary, the capital taxed on whole thousands", false, false, "100000", "1234567", "360", "", "", "1.6",
       {"8'500.00", "8'500.00", "1'974.40", "10'474.40", "10'474.40", "8'379.50", "1'047.45", "19'901.35", "0.00", "19'901.35",
        "8'500.00", "28'401.35"}},
      {"holding: no cantonal profit tax, capital at the holding rate", true, false, "50000", "1000000", "360", "", "", "0.17",
       {"", "4'250.00", "170.00", "170.00", "170.00", "136.00", "17.00", "323.00", "0.00", "323.00", "4'250.00", "4'573.00"}},
      {"holding: a capital tax of 17.00 raised to the minimum", true, false, "50000", "100000", "360", "", "", "0.17",
       {"", "4'250.00", "170.00", "170.00", "170.00", "136.00", "17.00", "323.00", "0.00", "323.00", "4'250.00", "4'573.00"}},
      {"domicile: the holding rate, the profit tax and no minimum", false, true, "50000", "100000", "360", "", "", "0.17",
       {"4'250.00", "4'250.00", "17.00", "4'267.00", "4'267.00", "3'413.60", "426.70", "8'107.30", "0.00", "8'107.30", "4'250.00",
        "12'357.30"}},
      {"a loss year pays the minimum tax on its gross receipts", false, false, "", "200000", "360", "2500000", "1000000", "1.6",
       {"0.00", "0.00", "320.00", "320.00", "320.00", "256.00", "32.00", "608.00", "1'700.00", "1'700.00", "0.00", "1'700.00"}},
      {"gross receipts within the allowance", false, false, "100000", "1234567", "360", "400000", "400000", "1.6",
       {"8'500.00", "8'500.00", "1'974.40", "10'474.40", "10'474.40", "8'379.50", "1'047.45", "19'901.35", "0.00", "19'901.35",
        "8'500.00", "28'401.35"}},
      {"half a year halves the capital tax alone", false, false, "100000", "1234567", "180", "", "", "1.6",
       {"8'500.00", "8'500.00", "987.20", "9'487.20", "9'487.20", "7'589.75", "948.70", "18'025.65", "0.00", "18'025.65",
        "8'500.00", "26'525.65"}},
      {"amounts typed with apostrophes", false, false, "100'000", "1'234'567", "360", "", "", "1.6",
       {"8'500.00", "8'500.00", "1'974.40", "10'474.40", "10'474.40", "8'379.50", "1'047.45", "19'901.35", "0.00", "19'901.35",
        "8'500.00", "28'401.35"}},
  };
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both boxes are set for every case, since the window would otherwise keep the previous case's
    // state. setChecked does not emit clicked, unlike the click() that the test of the saved boxes
    // uses.
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domicile);
    inputs(w, c.profit, c.capital, c.days);
    // Must follow inputs(), which empties the two receipts boxes.
    receipts(w, c.wholesale, c.other);
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.shown);
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.satzKapital));
    // The percentages in the three captions come from different places: the canton's row for 2014,
    // the selected municipality's list row and the church multiplier typed into VN 7.
    EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (100.0%)");
    EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Sarinemont (80.0%)");
    EXPECT_EQ(w.Label1[11]->text(), "Kirchensteuer (10.0%)");
    EXPECT_EQ(w.VN[7]->text(), "10") << "the church multiplier stays as typed";
  }
  EXPECT_EQ(w.mstrSatzGewinn, "8.5");
}

// The rate comes from the rate-determining profit (the taxable one while it is empty) and applies
// to the taxable profit; the federal profit is cut to hundreds; a reduction above 100 is 100.
TEST_F(FrCompanyWindow, RatesReductionsAndTheFederalHundreds) {
  struct Case {
    const char* name;
    const char* profit;
    const char* federal;
    const char* rateProfit;
    const char* reduction;
    const char* shownReduction;
    // The rate as shown, rounded to two decimals. The tax uses the unrounded one: 10'000 at 7.425
    // % gives 742.50, while the shown 7.43 would give 743.00.
    const char* satzGewinn;
    const char* vr0;
    const char* vr1;
  };
  // The federal tax has its own flat 8.5 % and does not fall back on the taxable profit: with an
  // empty federal box it is 0.00. In the last case the cantonal rate is 0.0 because both cantonal
  // profits are empty, and the federal tax is still due.
  const Case cases[] = {
      {"the rate of 40'000 on 10'000", "10000", "", "40000", "", "0.000", "7.43", "742.50", "0.00"},
      {"no rate-determining profit: the taxable one's rate", "20000", "", "", "", "0.000", "4.2", "840.00", "0.00"},
      {"a reduction of 120 becomes 100", "100000", "", "", "120", "100.000", "8.5", "0.00", "0.00"},
      {"a quarter's reduction", "100000", "", "", "25", "25.000", "8.5", "6'375.00", "0.00"},
      {"12'345 federal profit at 8.5 % of 12'300", "", "12345", "", "", "0.000", "0.0", "0.00", "1'045.50"},
  };
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties everything first, so that each of the four boxes below holds just what the case
    // names.
    inputs(w, "", "");
    type(w, 0, c.profit);
    type(w, 1, c.federal);
    type(w, 6, c.rateProfit);
    type(w, 3, c.reduction);
    ASSERT_TRUE(w.Kalk());
    // Kalk() writes the reduction back into its box, limited and formatted: 120 returns as 100.000
    // and an empty entry as 0.000.
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownReduction));
    EXPECT_EQ(w.mstrSatzGewinn, QLatin1String(c.satzGewinn));
    EXPECT_EQ(w.VR[0]->text(), QLatin1String(c.vr0));
    EXPECT_EQ(w.VR[1]->text(), QLatin1String(c.vr1));
  }
}

// A municipality without a multiplier of the year shows an empty cell, one not in the list leaves
// the list empty; both compute at 0. A long name is cut in the label.
TEST_F(FrCompanyWindow, TheMunicipalityGivesTheMultiplierAndTheLabel) {
  struct Case {
    int gmd;
    const char* listed;
    const char* label10;
    const char* municipal;
  };
  // At multiplier 0 the municipal tax is an empty text, not 0.00. The long name has 22 characters;
  // the label keeps 17 of them and adds three dots, 20 in all.
  for (const Case& c : {Case{3622, "Broyeval", "Gemeindesteuer, Broyeval (0.0%)", ""},
                        Case{9999, "", "Gemeindesteuer,  (0.0%)", ""},
                        Case{3624, "Villars-sur-Glâne-Haut", "Gemeindesteuer, Villars-sur-Glâne... (80.0%)", "8'379.50"}}) {
    SCOPED_TRACE(c.gmd);
    // The field has to change before the window exists, and each case builds a new window, because
    // the selection is made on loading.
    core::gFelder().Item(QStringLiteral("VGmdID")).Wert = core::Variant(core::Currency::fromInt(c.gmd));
    canton::frmBerechnung w;
    // Loading also computes: the figures below are there without a call to Kalk().
    w.Form_Load();
    EXPECT_EQ(w.Cmbo->currentText(), QString::fromUtf8(c.listed));
    EXPECT_EQ(w.Label1[10]->text(), QString::fromUtf8(c.label10));
    EXPECT_EQ(w.VR[6]->text(), QLatin1String(c.municipal));
    // The state tax, 8'500.00 + 1'974.40, must not depend on the municipality.
    EXPECT_EQ(w.VR[5]->text(), "10'474.40");
  }
  // A missing multiplier or an unknown municipality is accepted without a message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Each box computes, then its own master-data column takes its state and is saved; the next load
// shows it. A failed save puts the box back.
TEST_F(FrCompanyWindow, EachBoxIsKeptInItsOwnColumn) {
  {
    // Each block destroys its window before the next one loads, so a box found ticked later can
    // only have come from the stored column.
    canton::frmBerechnung w;
    w.Form_Load();
    // click() acts like the user's mouse and emits clicked, so this runs the whole path of
    // computing, storing the flag and saving.
    w.SSCheck1->click();
    EXPECT_EQ(saves_->saved, QStringList{"1/0"});
    // A holding shows an empty cantonal profit tax, which proves that the ticked box was used.
    EXPECT_EQ(w.VR[0]->text(), "") << "computed with the box";
  }
  {
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_TRUE(w.SSCheck1->isChecked());
    // The two boxes do not exclude each other: the holding box stays ticked, and the save records
    // 1/1.
    w.SSCheck2->click();
    EXPECT_EQ(saves_->saved, (QStringList{"1/0", "1/1"}));
    EXPECT_FALSE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_TRUE(w.SSCheck2->isChecked());
  // From here on saves fail and restore both flags to true. The click below tries to clear the
  // second box, so the window has to read the flag back after the save to show the tick again.
  saves_->storedBefore = {true, true};
  w.SSCheck2->click();
  EXPECT_TRUE(w.SSCheck2->isChecked()) << "the failed save puts the box back";
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Einelternfam")));
  // Still the two earlier entries, as the failed save records nothing.
  EXPECT_EQ(saves_->saved.size(), 2);
  EXPECT_EQ(w.mstrSatzKapital, "0.17") << "computed again with the stored boxes";
}

TEST_F(FrCompanyWindow, AnAmountBeyondRangeNamesItsFieldAndAnotherCantonComputesNothing) {
  canton::frmBerechnung w;
  w.Form_Load();
  // Twenty digits exceed even a 64-bit integer, so the text cannot become an amount.
  receipts(w, "99999999999999999999", "");
  // The answer has to be waiting before Kalk() opens the message box.
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("Grosshandel und Fabrikation")))
      << dialogs().msgBoxes.back().text.toStdString();
  // Loading had already computed figures, so empty fields here mean that refused input clears the
  // results instead of leaving old totals beside the new entries.
  EXPECT_EQ(w.VR11->text(), QString());
  EXPECT_EQ(w.VR[10]->text(), QString());
  EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";

  // With the oversized amount gone the same window computes again; the refusal leaves no lasting
  // state.
  receipts(w, "", "");
  ASSERT_TRUE(w.Kalk());
  core::gProjekt().setKanton(QStringLiteral("BL"));
  // A marker text that any computation would overwrite. For another canton Kalk() still reports
  // success but leaves the result fields as they are.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(FrCompanyWindow, TheWindowFollowsTheUsersLanguage) {
  // 2 is French and 1 German. It is set before the window is built, so that loading already picks
  // the French captions.
  core::gProjekt().Sprachwahl = 2;
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Calcul de l'impôt");
  EXPECT_EQ(w.SSCheck1->text(), "Société holding");
  EXPECT_EQ(w.SSCheck2->text(), "Société de domicile ou d'administration");
  EXPECT_EQ(w.Label20->text(), "Impôt minimal sur les recettes brutes");
  EXPECT_EQ(canton::fr::ZusatzLabel(w, 23)->text(), "Recettes brutes");
  EXPECT_EQ(w.Label1[9]->text(), "Impôt cantonal (100.0%)");
  EXPECT_EQ(w.Label1[10]->text(), "Impôt communal, Sarinemont (80.0%)");
  // The handed-over record has no church multiplier, so the box is empty after loading and counts
  // as 0.
  EXPECT_EQ(w.Label1[11]->text(), "Impôt ecclésiastique (0.0%)");
}

TEST_F(FrCompanyWindow, ThePrintOutShowsItsRowsInTheUsersLanguage) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    const char* name;
    int language;
    bool holding, domicile;
    const char* reduction;
    const char* wholesale;
    // These texts must be found in the print-out in this order; those in `absent` must not occur
    // at all.
    QStringList rows;
    QStringList absent;
  };
  // The print-out leaves out rows that have nothing to say: the reduction row without a reduction,
  // and the receipts, minimum tax and ordinary total without receipts. With a capital of 1'234'000
  // after cutting, 0.17 per mille is 209.78 for the domicile company, while the holding shows
  // 209.00 without the centimes. The French case forbids "Steuer" to catch any caption left in
  // German.
  const Case cases[] = {
      {"ordinary, no reduction and no minimum tax", 1, false, false, "", "",
       {"Steuerberechnung 2014 Kanton FR", "Kapitalgesellschaften und Genossenschaften", "Fiduciaire Sarine SA",
        "Steuerpflicht: 360 Tage", "Staatssteuer Direkte Bundessteuer", "Steuerbarer Reingewinn 100'000 100'000",
        "Satzbestimmender Reingewinn 100'000", "Gewinnsteuer 8.5% 8'500.00 8.5% 8'500.00", "Steuerbares Kapital 1'234'567",
        "Kapitalsteuer 1.6‰ 1'974.40", "Einfache Staatssteuer 10'474.40", "Staatssteuer (100.0%) 10'474.40",
        "Gemeindesteuer, Sarinemont (80.0%) 8'379.50", "Kirchensteuer (10.0%) 1'047.45",
        "Steuerbelastung (Kanton/Bund) 19'901.35 8'500.00", "Steuerbelastung Bund 8'500.00", "Steuerbelastung total 28'401.35",
        "Provisorische Rechnung unter Vorbehalt"},
       {"Beteiligungsabzug", "Total ordentliche Steuer", "Bruttoeinnahmen", "Minimalsteuer"}},
      {"domicile with a reduction and the minimum tax", 1, false, true, "20", "2500000",
       {"Kapitalgesellschaften und Genossenschaften", "Beteiligungsabzug Gewinnsteuer: 20.000% 0.000%",
        "Kapitalsteuer 0.17‰ 209.78", "Total ordentliche Steuer", "Bruttoeinnahmen", "Grosshandel und Fabrikation (0.5‰) 2'500'000",
        "Sonstige Erträge (1.4‰) 1'000'000", "Minimalsteuer auf Bruttoertrag 1'700.00", "Steuerbelastung (Kanton/Bund)",
        "Steuerbelastung total"},
       {"(0.2‰)"}},
      {"holding: its kind and an empty canton profit amount", 1, true, false, "", "",
       {"Holding-, Domizil- oder Verwaltungsgesellschaft", "Gewinnsteuer 8.5% 8.5% 8'500.00", "Kapitalsteuer 0.17‰ 209.00"},
       {"Kapitalgesellschaften"}},
      {"in French", 2, false, false, "", "",
       {"Calcul de l'impôt 2014 Canton FR", "Sociétés de capitaux et coopératives", "Assujettissement: 360 jours",
        "Impôt cantonal Impôt fédéral direct", "Bénéfice net imposable 100'000 100'000", "Impôt sur le bénéfice 8.5% 8'500.00",
        "Impôt communal, Sarinemont (80.0%) 8'379.50", "Charge fiscale fédérale 8'500.00", "Charge fiscale totale",
        "Calcul provisoire sous réserve"},
       {"Steuer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    canton::frmBerechnung w;
    w.Form_Load();
    // Comes before the reduction and the receipts are entered below, because it clears both.
    inputs(w, "100000", "1234567");
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domicile);
    type(w, 3, c.reduction);
    // Tests the first character: a case with an empty wholesale text gets no other receipts
    // either, any other case gets 1'000'000.
    receipts(w, c.wholesale, *c.wholesale ? "1000000" : "");
    ASSERT_TRUE(w.Kalk());
    // The lambda passes Drucken's answer out through this variable, since printout() returns only
    // what was read from the PDF.
    bool wentOut = false;
    const canton_testing::Printout out =
        canton_testing::printout(dir() + QStringLiteral("fr-firma.pdf"), [&] { wentOut = w.Drucken(true); });
    EXPECT_TRUE(wentOut);
    canton_testing::expectInOrder(out.lines, c.rows);
    for (const QString& absent : c.absent)
      EXPECT_EQ(canton_testing::findLine(out.lines, absent), -1) << absent.toStdString() << '\n' << canton_testing::shown(out.lines);
    // The whole calculation has to fit on one page, with its text inside the page.
    EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);
  }
  // GoogleTest evaluates the streamed message only when the check fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The associations' window on the record of the associations' return: items 1 (taxable profit),
// 2 (federal profit), 3 (capital) and 5 (rate-determining profit).
class FrAssociationWindow : public FrCompanyWindow {
 protected:
  // The items are given in record order; the fourth is passed as an empty text by the cases below.
  // The layout is the same as for companies, with a separator after every item.
  static void association(std::initializer_list<const char*> items) {
    QStringList record;
    for (const char* item : items) record << QLatin1String(item);
    core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), record.join(QChar(0xFF)) + QChar(0xFF));
  }
  static QStringList shown(const canton::frmBerechnungVerein& w) {
    QStringList texts;
    // The taxable, the federal and the rate-determining profit as the window shows them after
    // loading, followed by the two profit taxes, the capital tax, the cantonal burden and the
    // total.
    for (const std::size_t i : {0, 1, 5}) texts << w.VN[i]->text();
    for (const std::size_t i : {0, 1, 2, 8, 10}) texts << w.VR[i]->text();
    return texts;
  }
};

TEST_F(FrAssociationWindow, TheLimitsAndTheRateOfTheRateDeterminingProfit) {
  struct Case {
    const char* name;
    // The lists' arrays live as long as `cases`, because its braces initialise them directly. A
    // Case copied and kept longer would point to arrays that are gone.
    std::initializer_list<const char*> record;
    QStringList shown;  // VN 0, 1, 5; VR 0, 1, 2, 8, 10
  };
  // The cantonal burden is the simple tax times 1.8, from 100 % state and 80 % municipal tax
  // without church tax: 371.25 becomes 668.25. The federal rate is 4.25 %, so 5'000 gives 212.50
  // and a total of 880.75. Unlike in the company window, an empty federal profit takes the taxable
  // one cut to hundreds. The limits apply below 5'000 of profit and 100'000 of capital; the exact
  // amounts are already taxed.
  const Case cases[] = {
      {"a profit below 5'000 pays no profit tax", {"4999", "", "", "", "4999"}, {"4'999", "4'900", "4'999", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      {"5'000 at the rate of the rate-determining profit", {"5000", "", "", "", "40000"},
       {"5'000", "5'000", "40'000", "371.25", "212.50", "0.00", "668.25", "880.75"}},
      {"capital below 100'000 pays nothing", {"", "", "99999", "", ""}, {"", "", "", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      {"100'000 of capital at 2.55 per mille", {"", "", "100000", "", ""}, {"", "", "", "0.00", "0.00", "255.00", "459.00", "459.00"}},
      {"a federal 5'050 is cut to 5'000", {"", "5050", "", "", ""}, {"", "5'000", "", "0.00", "212.50", "0.00", "0.00", "212.50"}},
      {"no federal profit: the taxable one cut to hundreds", {"12345", "", "", "", "12345"},
       {"12'345", "12'300", "12'345", "518.50", "522.75", "0.00", "933.30", "1'456.05"}},
      {"a loss empties the profits", {"-500", "-500", "", "", "-500"}, {"", "", "", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      {"7.425 % of 40'000 on 10'000", {"10000", "", "", "", "40000"},
       {"10'000", "10'000", "40'000", "742.50", "425.00", "0.00", "1'336.50", "1'761.50"}},
  };
  // Marks the open return as an association's; it has to be set before the window loads.
  core::gProjekt().Verein = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record must be in the cache before Form_Load, which reads it and computes at once; no
    // case calls Kalk().
    association(c.record);
    canton::frmBerechnungVerein w;
    w.Form_Load();
    EXPECT_EQ(w.Cmbo->currentText(), "Sarinemont");
    EXPECT_EQ(shown(w), c.shown);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
