// The Obwalden company window through the real window code: the worked examples of the profit,
// capital and federal taxes with the days, the deductions and the holding box, the minimum
// tax, the box of the master data and its save, a return without a main return and the
// print-out read back from its PDF.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/ObwaldenFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/ow/OwFirmenBerechnung.h"
#include "clients/Kunde.h"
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

namespace {

// Notes each master-data save with the holding box it stores.
class OwSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    // Reads the field at the moment of saving, so a "1" in the list also proves that the box was
    // written to the master data before the save was called.
    saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  }
};

// Items 2 to 6 of the main return's record feed the window: the two participation
// deductions, the two taxable profits and the capital.
QString record(const char* profitKanton, const char* profitBund, const char* capital, const char* deductionKanton = "",
               const char* deductionBund = "") {
  // The first item stays empty because the window's values begin with the second. The items are
  // separated by character 0xFF, and one more closes the record.
  const QStringList items = {"", deductionKanton, deductionBund, profitKanton, profitBund, capital};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Sets up what the window reads on loading: master data with a liability of half a year, a
// handed-over record with profits of 100000 and a capital of 1000000, and the Obwalden
// computation. Services and computation are installed globally, so TearDown has to undo them.
class OwCompanyWindow : public canton_testing::ObwaldenFixture {
 protected:
  void SetUp() override {
    ObwaldenFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("OW"));
    core::Felder& f = core::gFelder();
    // The holding box is kept in this master-data field; the tests start with it off.
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Sarnenblick AG"}, {"VerAdresse", "Seestrasse 4"}, {"VerPLZ", "6061"},
          {"VerOrt", "Sarnenblick"}, {"SteuerPflVonSt", "01.01.2015"}, {"SteuerPflBisSt", "30.06.2015"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record("100000", "100000", "1000000"));
    auto saves = std::make_unique<OwSaves>();
    // The raw pointer is taken before the ownership moves on to the shell. It stays valid until
    // TearDown puts the previous services back, which destroys the recorder.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ow::OwFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    ObwaldenFixture::TearDown();
  }
  // Stores the record where the window looks for it when loading, so a changed record takes effect
  // only in a window loaded afterwards.
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    // The order used in the expectations: state profit tax, federal profit tax, capital tax, then
    // the state total, the federal total and the sum of both.
    for (const std::size_t i : {0, 1, 2, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  OwSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

// The figures follow from the record: 6% of 100000 is 6000, 8.5% is 8500, and 2 per mille of
// 1000000 is 2000, halved to 1000 for 180 of 360 days. The state total is 6000 + 1000 = 7000 and
// the overall sum 15500.
TEST_F(OwCompanyWindow, TheRecordLoadsWithTheDaysOfLiabilityAndComputes) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Steuerberechnung");
  // January to June counts as 180 days, six months of 30 days each.
  EXPECT_EQ(w.txt[0]->text(), "180");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Sarnenblick AG");
  EXPECT_EQ(w.txt[9]->text(), "6061 Sarnenblick");
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
  EXPECT_TRUE(w.SSCheck1->isVisibleTo(&w));
  EXPECT_FALSE(w.SSCheck1->isChecked());
  // These controls belong to the shared window but are not used for this canton, so they have to
  // be hidden after loading.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.Cmbo, w.VN[5], w.VN[6], w.VN[7], w.VR[4], w.VR[7]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_EQ(w.CmboModel->rowCount(), 0);
  EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";
  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[2]->text(), "1'000'000");
  EXPECT_EQ(w.VN[3]->text(), "0.000");
  // The capital tax for half a year; the profit taxes are not prorated.
  EXPECT_EQ(results(w), (QStringList{"6'000.00", "8'500.00", "1'000.00", "7'000.00", "8'500.00", "15'500.00"}));
  EXPECT_EQ(w.mstrSatzGewinn, "6.0");
  EXPECT_EQ(w.mstrSatzKapital, "2.0");
}

// Each case is typed into the window and computed.
TEST_F(OwCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding;
    const char* profit;      // VN(0) and VN(1)
    const char* capital;     // VN(2)
    const char* days;
    const char* deduction;   // VN(3)
    const char* shownDeduction;
    QStringList results;     // VR(0), VR(1), VR(2), VR(8), VR(9), VR(10)
    const char* capitalRate;
  };
  // The minimum of 500 raises the state total VR(8) and leaves the single taxes as computed: a
  // capital of 100000 gives 200 in VR(2) but 500 in VR(8). A state tax of zero is not raised. A
  // holding with an empty deduction gets 100, a typed 50 is kept, and 120 is limited to 100. The
  // deduction is rounded to three decimals before use: 6000 less 12.346% is 5259.24, whereas
  // 12.3456% would give 5259.26.
  const Case cases[] = {
      {"profit only", false, "100000", "", "360", "", "0.000",
       {"6'000.00", "8'500.00", "0.00", "6'000.00", "8'500.00", "14'500.00"}, "2.0"},
      {"a participation deduction on the state tax", false, "100000", "", "360", "25.5", "25.500",
       {"4'470.00", "8'500.00", "0.00", "4'470.00", "8'500.00", "12'970.00"}, "2.0"},
      {"capital for a year", false, "", "1000000", "360", "", "0.000",
       {"0.00", "0.00", "2'000.00", "2'000.00", "0.00", "2'000.00"}, "2.0"},
      {"capital for half a year", false, "", "1000000", "180", "", "0.000",
       {"0.00", "0.00", "1'000.00", "1'000.00", "0.00", "1'000.00"}, "2.0"},
      {"capital of a holding, raised to the minimum tax", true, "", "1000000", "360", "", "100.000",
       {"0.00", "0.00", "10.00", "500.00", "0.00", "500.00"}, "0.01"},
      {"a small capital raised to the minimum tax", false, "0", "100000", "360", "", "0.000",
       {"0.00", "0.00", "200.00", "500.00", "0.00", "500.00"}, "2.0"},
      {"nothing to tax, no minimum", false, "", "", "360", "", "0.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, "2.0"},
      {"no days of liability", false, "", "1000000", "0", "", "0.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, "2.0"},
      {"a holding's profit wholly deducted, the federal tax stays", true, "100000", "", "360", "", "100.000",
       {"0.00", "8'500.00", "0.00", "0.00", "8'500.00", "8'500.00"}, "0.01"},
      {"a holding keeps a typed deduction", true, "100000", "", "360", "50", "50.000",
       {"3'000.00", "8'500.00", "0.00", "3'000.00", "8'500.00", "11'500.00"}, "0.01"},
      {"a deduction above 100", false, "100000", "", "360", "120", "100.000",
       {"0.00", "8'500.00", "0.00", "0.00", "8'500.00", "8'500.00"}, "2.0"},
      {"a deduction with four decimals", false, "100000", "", "360", "12.3456", "12.346",
       {"5'259.24", "8'500.00", "0.00", "5'259.24", "8'500.00", "13'759.24"}, "2.0"},
      {"a loss is taxed at nothing", false, "-5000", "-5000", "360", "", "0.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, "2.0"},
      {"amounts typed with apostrophes", false, "100'000", "1'000'000", "360", "", "0.000",
       {"6'000.00", "8'500.00", "2'000.00", "8'000.00", "8'500.00", "16'500.00"}, "2.0"},
  };
  // One window serves all the cases, so each case sets every input again, including the empty
  // ones; otherwise an amount of the case before would be taxed.
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    // Typed after the box is set, so the calculation sees the case's own deduction whatever the
    // box did to the field.
    type(w, 3, c.deduction);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    // The calculation writes the deduction it used back into the input, with three decimals, so
    // the field is read again here.
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzGewinn, "6.0");
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
  }
}

TEST_F(OwCompanyWindow, TickingTheBoxComputesAndSavesIt) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 3, "");
  // A real click is needed: setChecked() does not emit Qt's clicked signal. The expectations that
  // follow want the results and the save without a call of Kalk().
  w.SSCheck1->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VR[0]->text(), "0.00");
  // The holding's deduction of 100 lowers the state profit tax alone. The capital tax falls to
  // 0.01 per mille: 10 for a year and 5 for the 180 days.
  EXPECT_EQ(w.VR[1]->text(), "8'500.00");
  EXPECT_EQ(w.VR[2]->text(), "5.00");

  // The next opening takes the box from the master data.
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  EXPECT_EQ(again.VR[0]->text(), "0.00");
}

TEST_F(OwCompanyWindow, WithoutAMainReturnEveryResultIsZeroAndAnotherCantonComputesNothing) {
  handOver(QString());
  canton::frmBerechnung w;
  w.Form_Load();
  for (const std::size_t i : {0, 1, 2}) EXPECT_EQ(w.VN[i]->text(), "") << i;
  EXPECT_EQ(results(w), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));

  // The canton is changed after loading. Kalk() still reports success but must leave the results
  // alone, which the marker text in VR[0] makes visible.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  w.VR[0]->setText(QStringLiteral("unberührt"));
  type(w, 0, "100000");
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(OwCompanyWindow, ThePrintOutShowsTheKindOfCompanyRatesAndBurdens) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  struct Case {
    bool holding;
    const char* kind;
    const char* deductionRow;
    const char* profitRow;
    const char* capitalRow;
    const char* burdenRow;
  };
  // The federal deduction of 10 typed below gives 8500 - 850 = 7650 in both cases. For the holding
  // the state burden is 500 although its capital tax is only 5.00: the minimum is not reduced for
  // the half year.
  const Case cases[] = {
      {false, "Kapitalgesellschaften und Genossenschaften", "Beteiligungsabzug Gewinnsteuer: 0.000% 10.000%",
       "Gewinnsteuer 6.0% 6'000.00 8.5% 7'650.00", "Kapitalsteuer 2.0‰ 1'000.00", "Steuerbelastung (Kanton/Bund) 7'000.00 7'650.00"},
      {true, "Holding-, Domizil- und Verwaltungsgesellschaften", "Beteiligungsabzug Gewinnsteuer: 100.000% 10.000%",
       "Gewinnsteuer 6.0% 0.00 8.5% 7'650.00", "Kapitalsteuer 0.01‰ 5.00", "Steuerbelastung (Kanton/Bund) 500.00 7'650.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    // VN(4) is the federal deduction; the state deduction in VN(3) is left as loaded, so the
    // holding case also shows 0.000 being replaced by 100.000.
    type(w, 4, "10");
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    // The holding flag is part of the file name, so the second case does not write over the first
    // one's PDF. The callback does the printing and keeps its result for the check below.
    const QStringList lines =
        canton_testing::printout(dir() + QStringLiteral("ow-firma-%1.pdf").arg(c.holding), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    // Checks the order of the rows as read back from the PDF, not just their presence. The heading
    // names 2014, one year before the program year 2015 set by the fixture.
    canton_testing::expectInOrder(
        lines, {QStringLiteral("Steuerberechnung 2014 Kanton OW"), QLatin1String(c.kind), QStringLiteral("Treuhand Sarnenblick AG"),
                QStringLiteral("Steuerpflicht: 180 Tage"), QStringLiteral("Staatssteuer Direkte Bundessteuer"),
                QLatin1String(c.deductionRow), QStringLiteral("Steuerbarer Reingewinn 100'000 100'000"),
                QLatin1String(c.profitRow), QStringLiteral("Steuerbares Kapital 1'000'000"), QString::fromUtf8(c.capitalRow),
                QLatin1String(c.burdenRow), QStringLiteral("Steuerbelastung Bund 7'650.00"),
                QStringLiteral("Steuerbelastung total"), QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    // The row for a simple state tax must not appear in this canton's print-out; -1 means that no
    // line was found.
    EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("Einfache Staatssteuer")), -1) << canton_testing::shown(lines);
  }
}

// The window as the developer looks at it: a holding with its results.
TEST_F(OwCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Skipped unless the variable names a folder, so an ordinary run writes no picture.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  w.SSCheck1->setChecked(true);
  ASSERT_TRUE(w.Kalk());
  w.show();
  // The folder is created first, because saving a picture does not create missing directories.
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ow-company-window.png")));
}

}  // namespace
