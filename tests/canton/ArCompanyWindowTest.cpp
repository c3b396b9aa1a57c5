// The Appenzell Ausserrhoden company window through the real window code: the record read in
// whole hundreds and thousands, the worked examples of an ordinary, a holding and an
// administrative company with the minimum tax, the days prorating only the capital tax, the
// deductions, the hidden controls, the two boxes of the master data and their save, and the
// print-out read back from its PDF.
#include "tests/canton/AppenzellFixture.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/ar/ArFirmenBerechnung.h"
#include "canton/ar/ArFirmenSteuer.h"
#include "canton/common/frmBerechnung.h"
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
#include <QFile>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Drives canton::frmBerechnung through fixture-prepared global state: project canton, client
// fields, a cached hand-over record, a return service and the installed company computation.
// Form_Load turns the record and the fields into inputs, Kalk turns the inputs into results, and
// Drucken sends those to the current PDF printer. A test that needs another record must therefore
// hand it over before Form_Load. The service double notes the state of two fields at the moment of
// a save instead of storing anything. One test bypasses the window and calls canton::ar::Kalk with
// plain inputs.
class ArSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QStringLiteral("%1%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
};

// Items 2 to 7 of the main return's record feed the window: the two deductions, the cantonal
// profit, the rate-determining profit, the federal profit and the taxable capital.
QString record(const char* profit, const char* capital, const char* deductionKanton = "", const char* deductionBund = "") {
  const QStringList items = {"450000", deductionKanton, deductionBund, profit, profit, profit, capital, ""};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Installs the collaborators the window reaches through globals and takes them out again, so that
// no state leaks into the next test. The base SetUp runs first and the base TearDown last.
class ArCompanyWindow : public canton_testing::AppenzellFixture {
 protected:
  void SetUp() override {
    AppenzellFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("AR"));
    core::Felder& f = core::gFelder();
    // Both columns start as false, so the window opens on an ordinary company until a test ticks a
    // box.
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Appenzellerland AG"}, {"VerAdresse", "Poststrasse 6"}, {"VerPLZ", "9100"},
          {"VerOrt", "Herisau"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // The default record for tests that hand over none of their own.
    handOver(record("123456", "1000000"));
    auto saves = std::make_unique<ArSaves>();
    // The raw pointer is taken before the move, because ownership passes to the shell and the
    // tests still have to read what was saved.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ar::ArFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    // Putting the former services back releases the ArSaves object, so saves_ must not be used
    // after this line.
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    AppenzellFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    // VR(3) and VR(7) are left out; the order here must match the results lists of the worked
    // examples.
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  ArSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

// The rounding goes down, not to the nearest: a capital of 1'234'567 is shown as 1'234'000,
// although 1'235'000 would be closer. Deductions are shown with three decimals.
TEST_F(ArCompanyWindow, TheRecordIsReadInWholeHundredsAndThousandsAndTheWindowHidesWhatTheBuildLacks) {
  handOver(record("123456", "1234567", "12.5", "20"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ((QStringList{w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text()}),
            (QStringList{"123'400", "123'400", "1'234'000", "12.500", "20.000"}));
  EXPECT_EQ(w.txt[0]->text(), "360");
  // The window is not shown in this test, so isVisible() would be false for all widgets.
  // isVisibleTo(&w) tells whether a widget would appear once the window does. The casts give the
  // list one common element type.
  for (QWidget* hidden : {static_cast<QWidget*>(w.Cmbo), static_cast<QWidget*>(w.Label1[0]), static_cast<QWidget*>(w.Label1[11]),
                          static_cast<QWidget*>(w.VR[7]), static_cast<QWidget*>(w.VN[5]), static_cast<QWidget*>(w.Label1[17])})
    EXPECT_FALSE(hidden->isVisibleTo(&w)) << hidden->objectName().toStdString();
  EXPECT_TRUE(w.SSCheck2->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck1->text(), "Holdinggesellschaft");
  EXPECT_EQ(w.SSCheck2->text(), "Verwaltungsgesellschaft");
}

TEST_F(ArCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, verwaltung;
    const char* profit;
    const char* capital;
    const char* days;
    const char* deduction;
    const char* shownDeduction;
    const char* capitalRate;
    QStringList results;  // VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(9), VR(10)
  };
  // Traced for the ordinary company: 123'456 is cut to 123'400, 6% of it is 7'404 and the federal
  // 8.5% is 10'489. Capital of 1'000'000 at 0.1‰ gives 100, of which 320% and 400% are 320 and
  // 400, so the canton total is 8'124. With a capital of 100'000 the shares come to 32 + 40 = 72,
  // below the minimum of 300, hence 7'404 + 300 = 7'704 while the shares stay on display.
  const Case cases[] = {
      {"an ordinary company", false, false, "123456", "1000000", "360", "", "0.000", "0.1",
       {"7'404.00", "10'489.00", "100.00", "100.00", "320.00", "400.00", "8'124.00", "10'489.00", "18'613.00"}},
      {"the minimum replaces a smaller capital tax", false, false, "123456", "100000", "360", "", "0.000", "0.1",
       {"7'404.00", "10'489.00", "10.00", "10.00", "32.00", "40.00", "7'704.00", "10'489.00", "18'193.00"}},
      {"a holding: the minimum is its canton burden", true, false, "123456", "1000000", "360", "", "100.000", "0.15",
       {"0.00", "10'489.00", "150.00", "300.00", "", "", "300.00", "10'489.00", "10'789.00"}},
      {"an administrative company", false, true, "123456", "1000000", "360", "", "0.000", "0.15",
       {"7'404.00", "10'489.00", "150.00", "150.00", "", "", "7'704.00", "10'489.00", "18'193.00"}},
      {"no capital still carries the minimum", false, false, "123456", "", "360", "", "0.000", "0.1",
       {"7'404.00", "10'489.00", "0.00", "0.00", "", "", "7'704.00", "10'489.00", "18'193.00"}},
      {"180 days halve only the capital tax", false, false, "123456", "1000000", "180", "", "0.000", "0.1",
       {"7'404.00", "10'489.00", "50.00", "50.00", "160.00", "200.00", "7'764.00", "10'489.00", "18'253.00"}},
      {"a deduction of 150 is cut to 100", false, false, "123456", "1000000", "360", "150", "100.000", "0.1",
       {"0.00", "10'489.00", "100.00", "100.00", "320.00", "400.00", "720.00", "10'489.00", "11'209.00"}},
      {"a deduction of 12.34567 is rounded to three decimals", false, false, "123456", "1000000", "360", "12.34567", "12.346",
       "0.1", {"6'489.90", "10'489.00", "100.00", "100.00", "320.00", "400.00", "7'209.90", "10'489.00", "17'698.90"}},
      {"a loss gives no profit tax", false, false, "-5000", "1000000", "360", "", "0.000", "0.1",
       {"0.00", "0.00", "100.00", "100.00", "320.00", "400.00", "720.00", "0.00", "720.00"}},
  };
  // One window serves all cases, so a case has to set both boxes and all inputs. The holding, for
  // instance, leaves 100.000 in the deduction, which the next case must overwrite.
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.verwaltung);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    type(w, 3, c.deduction);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    // Kalk writes the deduction back: cut to 100, rounded to three decimals, or set to 100.000 for
    // a holding although nothing was typed.
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzGewinn, "6");
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
    EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (320.0%)");
    EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer,  (400.0%)");
  }
  // Outside the canton nothing is computed.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  // A marker no computation would produce: Kalk still returns true for another canton but must
  // leave the result field untouched.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(ArCompanyWindow, TheComputationHeadlessGivesTheWorkedExample) {
  canton::ar::ArFirmenEingaben ein;
  ein.VN = {"123456", "123456", "1000000", "", "", ""};
  ein.tage = QStringLiteral("360");
  ein.kanton = QStringLiteral("AR");
  const canton::ar::ArFirmenRechnung rechnung = canton::ar::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<canton::ar::ArFirmenErgebnis>(rechnung));
  const auto& ergebnis = std::get<canton::ar::ArFirmenErgebnis>(rechnung);
  EXPECT_EQ(ergebnis.VR[8], "8'124.00");
  EXPECT_EQ(ergebnis.VR[10], "18'613.00");
  // The amount comes back formatted but not cut to hundreds, while the total of 8'124.00 above
  // still rests on 123'400.
  EXPECT_EQ(ergebnis.VN[0], "123'456");
  // Twenty digits exceed the range of amounts; the result is then the ArBetragZuGross alternative
  // of the variant, so callers must check which one they hold before reading it.
  ein.VN[2] = QStringLiteral("99999999999999999999");
  EXPECT_TRUE(std::holds_alternative<canton::ar::ArBetragZuGross>(canton::ar::Kalk(ein)));
}

TEST_F(ArCompanyWindow, TickingABoxComputesAndSavesItsColumn) {
  canton::frmBerechnung w;
  w.Form_Load();
  // click() emits clicked as a user's click does, which setChecked() would not. The test makes no
  // call to Kalk, so the results below come from the window's own handler.
  w.SSCheck1->click();
  EXPECT_EQ(saves_->saved, QStringList{"10"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VR[8]->text(), "300.00");
  w.SSCheck1->click();
  w.SSCheck2->click();
  // The first digit is Mitarbeit, the second MitarbeitVoll: holding ticked, holding cleared,
  // administrative ticked. The fields already carry the new state when the save is called.
  EXPECT_EQ(saves_->saved, (QStringList{"10", "00", "01"}));
  // A second window must find the choice in the fields, since the double stores nothing. Its
  // 150.00 is 0.15‰ of 1'000'000, the rate of an administrative company.
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_FALSE(again.SSCheck1->isChecked());
  EXPECT_TRUE(again.SSCheck2->isChecked());
  EXPECT_EQ(again.VR[2]->text(), "150.00");
}

TEST_F(ArCompanyWindow, ThePrintOut) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding);
    w.SSCheck1->setChecked(holding);
    ASSERT_TRUE(w.Kalk());
    // The outcome of Drucken is kept here because the helper hands back the printed lines.
    bool wentOut = false;
    const QStringList printed =
        canton_testing::printout(dir() + QStringLiteral("ar-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    const QString heading = holding ? QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")
                                    : QStringLiteral("Kapitalgesellschaften und Genossenschaften");
    const QString capital = holding ? QString::fromUtf8("Kapitalsteuer 0.15‰ 150.00") : QString::fromUtf8("Kapitalsteuer 0.1‰ 100.00");
    canton_testing::expectInOrder(
        printed, {QStringLiteral("Steuerberechnung 2014 Kanton AR"), heading, QStringLiteral("Treuhand Appenzellerland AG"),
                  QStringLiteral("Steuerpflicht: 360 Tage"), QStringLiteral("Staatssteuer Direkte Bundessteuer"),
                  QStringLiteral("Steuerbarer Reingewinn 123'400 123'400"), QStringLiteral("Steuerbares Kapital 1'000'000"), capital,
                  QStringLiteral("Steuerbelastung (Kanton/Bund)"), QStringLiteral("Steuerbelastung Bund 10'489.00"),
                  QStringLiteral("Steuerbelastung total"), QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    // A holding prints neither the simple tax nor its shares.
    EXPECT_EQ(canton_testing::findLine(printed, QStringLiteral("Einfache Staatssteuer")) == -1, holding) << canton_testing::shown(printed);
    // findLine gives -1 for a missing line, so the comparison demands absence for a holding and
    // presence for an ordinary company.
    EXPECT_EQ(canton_testing::findLine(printed, QStringLiteral("Gemeindesteuer")) == -1, holding) << canton_testing::shown(printed);
  }
}

TEST_F(ArCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // An unset or empty variable skips the test, so normal runs write no images.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_TRUE(w.Kalk());
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ar-company-window.png")));
  w.SSActiveTabs1->setCurrentIndex(1);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ar-company-window-address.png")));
  // The print-out as the preview shows it, for the developer to look at.
  platform::setCurrentPrinter(platform::openPdfPrinter());
  const QString pdf = folder + QStringLiteral("/ar-company-window-printout.pdf");
  // A file left by an earlier run would satisfy the existence check at the end even if nothing was
  // printed.
  QFile::remove(pdf);
  // The target has to be set before Drucken, which takes no file name itself.
  platform::setPendingPdfFile(pdf);
  EXPECT_TRUE(w.Drucken(true));
  EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
