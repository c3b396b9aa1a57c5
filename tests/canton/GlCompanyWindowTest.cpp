// The Glarus company window through the real window code: the record read in whole hundreds and
// thousands, the worked examples of an ordinary company and of holdings with the minimum tax, the
// days prorating only the capital tax, the deductions, the municipality's name and multiplier
// from the list, the holding box of the master data and its save, and the print-out read back
// from its PDF, printed and previewed alike.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/GlarusFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/gl/GlFirmenBerechnung.h"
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

// Stands in for the program's return services and keeps, for each save, what the field Mitarbeit
// holds at that moment, as "1" or "0". A test can so tell how often the window saved and that the
// field was set before the save was called.
class GlSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override { saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit"))); }
};

// Items 2 to 7 of the main return's record feed the window: the two deductions, the cantonal
// profit, the rate-determining profit, the federal profit and the taxable equity.
QString record(const char* profit, const char* capital, const char* rateProfit = "", const char* deductionKanton = "",
               const char* deductionBund = "") {
  // The one profit goes in twice, as the cantonal and as the federal profit, so the two start
  // equal. The empty last item and the separator added after the join leave the text ending in two
  // separators: record("100000", "1000000") ends in 1000000, 0xFF, 0xFF.
  const QStringList items = {"410000", deductionKanton, deductionBund, profit, rateProfit, profit, capital, ""};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Gives each test a Glarus company with a profit of 100000 and equity of 1000000 in its hand-over
// record, the holding mark off, and the Glarus computation installed. The tests build the window
// themselves, because Form_Load reads the record and the fields at that moment.
class GlCompanyWindow : public canton_testing::GlarusFixture {
 protected:
  void SetUp() override {
    GlarusFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("GL"));
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Sernftal AG"}, {"VerAdresse", "Landsgemeindeplatz 3"}, {"VerPLZ", "8750"},
          {"VerOrt", "Ennenda"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // Needed before a window loads; a test that wants other figures hands over its own record
    // first.
    handOver(record("100000", "1000000"));
    auto saves = std::make_unique<GlSaves>();
    // The raw pointer is taken before the object moves into the shell, which owns it from then on.
    // It stays valid until TearDown puts the previous services back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::gl::GlFirmenBerechnung>());
  }
  // Undoes SetUp before the base fixture goes down. Putting back the previous services destroys
  // the GlSaves object, so saves_ must not be used after that line.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    GlarusFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // A municipality of the list with its multiplier, chosen, and the cantonal multiplier.
  static void municipality(canton::frmBerechnung& w, const char* name, const char* multiplier, double kanton = 53) {
    // Without the clearing, a second call would add its row below the first and index 0 would
    // still choose the old municipality. Clearing a QStandardItemModel drops its header items as
    // well, so a test of the headers has to run before this helper.
    w.CmboModel->clear();
    QList<QStandardItem*> row;
    for (const char* cell : {name, multiplier, "3631"}) row << new QStandardItem(QString::fromUtf8(cell));
    // The model takes ownership of the new items here.
    w.CmboModel->appendRow(row);
    w.Cmbo->setCurrentIndex(0);
    w.setProperty("kantonSteuerfuss", kanton);
  }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  // The amounts in the order the expected lists use: cantonal profit tax, federal profit tax,
  // capital tax, the sum of the two cantonal ones, the canton's share, the municipality's share,
  // those two shares together, and the total with the federal tax.
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << w.VR[i]->text();
    return shown;
  }

  GlSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(GlCompanyWindow, TheRecordIsReadInWholeHundredsAndThousands) {
  struct Case {
    const char* name;
    QString record;
    QStringList shown;  // VN(0), VN(1), VN(2), VN(6), VN(3), VN(4)
  };
  // Amounts are cut, not rounded: a profit of 123456 shows 123'400, a rate-determining profit of
  // 246999 shows 246'900, and equity of 1234567 shows 1'234'000. Equity of 999 has no whole
  // thousand and leaves its box empty, as a negative amount does, while an empty deduction shows
  // 0.000.
  const Case cases[] = {
      {"cut down", record("123456", "1234567", "246999", "12.5", "20"),
       {"123'400", "123'400", "1'234'000", "246'900", "12.500", "20.000"}},
      {"losses give empty profits and equity", record("-120050", "-1", "-50"), {"", "", "", "", "0.000", "0.000"}},
      {"no rate-determining profit: the taxable one", record("99999", "999"), {"99'900", "99'900", "", "99'900", "0.000", "0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handOver(c.record);
    // A new window for each case, since the record is read while the form loads.
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ((QStringList{w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[6]->text(), w.VN[3]->text(), w.VN[4]->text()}),
              c.shown);
  }
}

TEST_F(GlCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding;
    const char* profit;
    const char* capital;
    const char* days;
    const char* deduction;
    const char* shownDeduction;
    QStringList results;  // VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(10)
  };
  // Ordinary company: 8% of 100'000 is 8'000 and 2‰ of 1'000'000 is 2'000, together 10'000; 53%
  // and 60% of that give 5'300 and 6'000, and the federal 8.5% adds 8'500, in total 19'800. The
  // shares are rounded to five hundredths: 53% of 2'468 is 1'308.04 and shows 1'308.05. The
  // rounded deduction is the one applied: 8'000 less 12.346% is 7'012.32, where 12.3456% would
  // give 7'012.35.
  const Case cases[] = {
      {"an ordinary company", false, "100000", "1000000", "360", "", "0.000",
       {"8'000.00", "8'500.00", "2'000.00", "10'000.00", "5'300.00", "6'000.00", "11'300.00", "19'800.00"}},
      {"a holding: no profit tax, 50.00 of capital tax raised to the minimum", true, "100000", "1000000", "360", "", "100.000",
       {"0.00", "8'500.00", "500.00", "500.00", "265.00", "300.00", "565.00", "9'065.00"}},
      {"a holding above the minimum", true, "", "20000000", "360", "", "100.000",
       {"0.00", "0.00", "1'000.00", "1'000.00", "530.00", "600.00", "1'130.00", "1'130.00"}},
      {"a holding without equity pays no minimum", true, "", "", "360", "", "100.000",
       {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      {"equity taxed on whole thousands", false, "", "1234567", "360", "", "0.000",
       {"0.00", "0.00", "2'468.00", "2'468.00", "1'308.05", "1'480.80", "2'788.85", "2'788.85"}},
      {"180 days halve the capital tax only", false, "100000", "1000000", "180", "", "0.000",
       {"8'000.00", "8'500.00", "1'000.00", "9'000.00", "4'770.00", "5'400.00", "10'170.00", "18'670.00"}},
      {"a deduction above 100 is cut to 100", false, "100000", "", "360", "150", "100.000",
       {"0.00", "8'500.00", "0.00", "0.00", "0.00", "0.00", "0.00", "8'500.00"}},
      {"a deduction of 12.3456 is rounded to three decimals", false, "100000", "", "360", "12.3456", "12.346",
       {"7'012.32", "8'500.00", "0.00", "7'012.32", "3'716.55", "4'207.40", "7'923.95", "16'423.95"}},
      {"amounts typed with apostrophes", false, "100'000", "1'000'000", "360", "", "0.000",
       {"8'000.00", "8'500.00", "2'000.00", "10'000.00", "5'300.00", "6'000.00", "11'300.00", "19'800.00"}},
  };
  // One window serves all cases, so each case has to set the box, the amounts, the deduction and
  // the days again; otherwise the values of the case before would carry over.
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Näfels", "60");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tick comes before the deduction is typed. The holding cases then type an empty
    // deduction, so the 100.000 they expect has to be filled in after the typing.
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    type(w, 3, c.deduction);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(results(w), c.results);
    // The profit rate stays 8.0 for a holding too; its profit tax is zero through the deduction of
    // 100%, not through another rate.
    EXPECT_EQ(w.mstrSatzGewinn, "8.0");
    EXPECT_EQ(w.mstrSatzKapital, c.holding ? "0.05" : "2.0");
    EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (53.0%)");
    EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer, Näfels (60.0%)");
  }
}

TEST_F(GlCompanyWindow, TheMunicipalityAndTheCantonalMultiplier) {
  canton::frmBerechnung w;
  w.Form_Load();
  // The window is never shown here, so isVisible() would be false for both; isVisibleTo asks
  // whether the control would appear along with the window.
  EXPECT_TRUE(w.Cmbo->isVisibleTo(&w));
  EXPECT_FALSE(w.SSCheck2->isVisibleTo(&w));
  // Checked before the first call of municipality(), which clears the headers.
  EXPECT_EQ(w.CmboModel->horizontalHeaderItem(0)->text(), "Gemeinde");
  struct Case {
    const char* name;
    const char* municipality;
    const char* multiplier;
    double kanton;
    const char* label9;
    const char* label10;
    const char* vr5;
    const char* vr6;
  };
  // A name longer than 17 characters keeps its first 17 and gets three dots, so one of 18 ends up
  // at 20. Characters count, not bytes: the ü of "Glarus Süd" is one. The tax base is 10'000 from
  // the record of SetUp, so a multiplier of 62.5 gives 6'250.00, and a missing one counts as 0.
  const Case cases[] = {
      {"a name of 20 characters shows 17 and the dots", "Glarus Süd / Schwand", "62.5", 53, "Staatssteuer (53.0%)",
       "Gemeindesteuer, Glarus Süd / Schw... (62.5%)", "5'300.00", "6'250.00"},
      {"18 characters are cut too", "Glarus Nord / Bilt", "60", 53, "Staatssteuer (53.0%)", "Gemeindesteuer, Glarus Nord / Bil... (60.0%)",
       "5'300.00", "6'000.00"},
      {"17 characters stay", "Glarus Nord / Bil", "60", 53, "Staatssteuer (53.0%)", "Gemeindesteuer, Glarus Nord / Bil (60.0%)",
       "5'300.00", "6'000.00"},
      {"no cantonal multiplier: no cantonal tax", "Näfels", "60", 0, "Staatssteuer (0.0%)", "Gemeindesteuer, Näfels (60.0%)", "0.00",
       "6'000.00"},
      {"a municipality without multiplier", "Näfels", "", 53, "Staatssteuer (53.0%)", "Gemeindesteuer, Näfels (0.0%)", "5'300.00",
       "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    municipality(w, c.municipality, c.multiplier, c.kanton);
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.Label1[9]->text(), QString::fromUtf8(c.label9));
    EXPECT_EQ(w.Label1[10]->text(), QString::fromUtf8(c.label10));
    EXPECT_EQ(w.VR[5]->text(), QLatin1String(c.vr5));
    EXPECT_EQ(w.VR[6]->text(), QLatin1String(c.vr6));
  }
  // Outside Glarus nothing is computed.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  // A text no computation would write, so any write to the box shows. Kalk still returns true, so
  // its result does not tell whether something was computed.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(GlCompanyWindow, TickingTheHoldingBoxComputesAndSavesIt) {
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Näfels", "60");
  // click() acts as the user does and emits clicked, which setChecked would not. The amounts below
  // are expected without a call of Kalk by the test: 0.05‰ of 1'000'000 is 50.00, raised to
  // 500.00.
  w.SSCheck1->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VR[2]->text(), "500.00");
  // The second window takes its tick from the field the first one set. Loading must not save: the
  // list checked at the end holds just the two clicks.
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  again.SSCheck1->click();
  EXPECT_EQ(saves_->saved, (QStringList{"1", "0"}));
}

TEST_F(GlCompanyWindow, PrintAndPreviewGiveTheSameRows) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Näfels", "60");
  // The federal deduction, apart from the cantonal one in VN(3): 8'500 less 10% is 7'650 in both
  // runs, whether or not the holding box takes the cantonal profit tax to zero.
  type(w, 4, "10");
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding);
    w.SSCheck1->setChecked(holding);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const QStringList printed =
        canton_testing::printout(dir() + QStringLiteral("gl-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    // The four rows that differ between the two kinds of company: the heading, the deductions, the
    // profit tax and the capital tax. In the rows with two columns the canton stands before the
    // federal side.
    const QStringList rows =
        holding ? QStringList{QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften"),
                              QStringLiteral("Beteiligungsabzug Gewinnsteuer: 100.000% 10.000%"),
                              QStringLiteral("Gewinnsteuer 8.0% 0.00 8.5% 7'650.00"), QString::fromUtf8("Kapitalsteuer 0.05‰ 500.00")}
                : QStringList{QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                              QStringLiteral("Beteiligungsabzug Gewinnsteuer: 0.000% 10.000%"),
                              QStringLiteral("Gewinnsteuer 8.0% 8'000.00 8.5% 7'650.00"), QString::fromUtf8("Kapitalsteuer 2.0‰ 2'000.00")};
    canton_testing::expectInOrder(
        printed, {QStringLiteral("Steuerberechnung 2014 Kanton GL"), rows[0], QStringLiteral("Treuhand Sernftal AG"),
                  QStringLiteral("Steuerpflicht: 360 Tage"), QStringLiteral("Staatssteuer Direkte Bundessteuer"), rows[1],
                  QStringLiteral("Steuerbarer Reingewinn 100'000 100'000"), rows[2], QStringLiteral("Steuerbares Kapital 1'000'000"),
                  rows[3], QStringLiteral("Einfache Staatssteuer"), QStringLiteral("Staatssteuer (53.0%)"),
                  QStringLiteral("Gemeindesteuer, Näfels (60.0%)"), QStringLiteral("Steuerbelastung (Kanton/Bund)"),
                  QStringLiteral("Steuerbelastung Bund 7'650.00"), QStringLiteral("Steuerbelastung total"),
                  QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    // The record has no rate-determining profit, so it equals the taxable one and no row of its
    // own is expected; -1 means no such line was found.
    EXPECT_EQ(canton_testing::findLine(printed, QStringLiteral("Satzbestimmender")), -1) << canton_testing::shown(printed);
  }

  // Drops the report form left from printing before the preview opens one.
  printing::UnloadBerichtForm();
  // The preview shows the same document in the report window and prints nothing.
  int rows = 0;
  // Has to be in place before Drucken(false) opens the report window. It notes whether the window
  // is visible, as 1 in rows, and closes it again.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    rows = static_cast<int>(report.isVisible());
    report.reject();
  });
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(rows, 1);
}

// Makes a picture for people to look at, and is skipped unless the environment variable names a
// folder. The name chosen has 20 characters, so the picture also shows the cut label.
TEST_F(GlCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Glarus Nord / Näfels", "60");
  ASSERT_TRUE(w.Kalk());
  w.show();
  // Saving does not create a missing folder, so it is made first.
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/gl-company-window-worked-example.png")));
}

}  // namespace
