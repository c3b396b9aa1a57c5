// The Thurgau company computation: the pure computation as a table of worked examples (rates,
// the minimum capital tax, the days, the deductions, the labels and the rate texts), and the
// real window: the record of the main return read in whole hundreds and thousands, the status box kept in the master data and the reduced rate kept
// nowhere, the layout, and the print-out read back from its PDF, printed and previewed alike.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/ThurgauFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/tg/TgFirmenBerechnung.h"
#include "canton/tg/TgFirmenSteuer.h"
#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Texts.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton::tg::TgFirmenEingaben;
using canton::tg::TgFirmenErgebnis;

// Gives the same profit to VN(0) for the canton and VN(1) for the federal tax, and leaves VN(3),
// the deduction in percent, for the caller to set. The multipliers are percentages of the simple
// tax: 117 turns 8'000.00 into 9'360.00. The 11 for the church does not show in the expected sums,
// where 9'360.00 and 12'000.00 already make up the 21'360.00 of VR(8).
TgFirmenEingaben inputs(const char* profit, const char* capital, const char* days = "360") {
  TgFirmenEingaben ein;
  ein.VN[0] = QString::fromUtf8(profit);
  ein.VN[1] = QString::fromUtf8(profit);
  ein.VN[2] = QString::fromUtf8(capital);
  ein.tage = QString::fromUtf8(days);
  ein.kanton = QStringLiteral("TG");
  ein.steuerfussKanton = QStringLiteral("117");
  ein.steuerfussGemeinde = QStringLiteral("150.0");
  ein.steuerfussKirche = QStringLiteral("11");
  ein.gemeinde = QStringLiteral("Frauenfeld");
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
  return ein;
}

// For inputs that must compute. If Kalk returns its error alternative, the expectation fails but
// the test runs on with an empty result, since std::get on the wrong alternative would throw.
// Inputs meant to be refused go to Kalk directly.
TgFirmenErgebnis computed(const TgFirmenEingaben& ein) {
  const canton::tg::TgFirmenRechnung rechnung = canton::tg::Kalk(ein);
  EXPECT_TRUE(std::holds_alternative<TgFirmenErgebnis>(rechnung));
  return std::holds_alternative<TgFirmenErgebnis>(rechnung) ? std::get<TgFirmenErgebnis>(rechnung) : TgFirmenErgebnis{};
}

// VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(10).
QStringList results(const TgFirmenErgebnis& e) {
  QStringList shown;
  // The expected lists in the table below follow this order, so a change here shifts the meaning
  // of each column.
  for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << e.VR[i];
  return shown;
}

// How a row adds up, by the first one: 4.0 % of 200'000 is 8'000.00 and 8.5 % federal is
// 17'000.00; 0.3 per mille of 1'000'000 is 300.00. VR(4) takes the larger of canton profit and
// capital tax, not their sum. The multipliers make 9'360.00 and 12'000.00 of it, together
// 21'360.00, and the federal tax brings the total to 38'360.00.
TEST(TgFirmenSteuer, TheWorkedExamples) {
  struct Case {
    const char* name;
    const char* profit;
    const char* capital;
    const char* days;
    bool reduced;
    bool status;
    const char* deduction;  // VN(3)
    const char* shownDeduction;
    // In per mille, as the text the print-out shows, so it is compared as a string.
    const char* capitalRate;
    QStringList results;
  };
  // The minimum capital tax is 100.00, or 300.00 with the status, and is not reduced by the days.
  // Shares are rounded to five centimes: a deduction of 33.333 leaves 5'333.36, whose 117 % is
  // 6'240.03 and becomes 6'240.05. A zero share is an empty text, while a zero tax or sum reads
  // 0.00.
  const Case cases[] = {
      {"an ordinary company", "200000", "1000000", "360", false, false, "", "0.000", "0.3",
       {"8'000.00", "17'000.00", "300.00", "8'000.00", "9'360.00", "12'000.00", "21'360.00", "38'360.00"}},
      {"a status company: no profit tax, 10.00 of capital tax raised to 300.00", "200000", "1000000", "360", false, true, "",
       "100.000", "0.01", {"0.00", "17'000.00", "300.00", "300.00", "351.00", "450.00", "801.00", "17'801.00"}},
      {"the reduced rate before the status: 50.00 raised to 100.00", "", "1000000", "360", true, false, "", "0.000", "0.05",
       {"0.00", "0.00", "100.00", "100.00", "117.00", "150.00", "267.00", "267.00"}},
      {"180 days halve the capital tax only", "", "1000000", "180", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "150.00", "150.00", "175.50", "225.00", "400.50", "400.50"}},
      {"the minimum keeps whole francs: 370.20 becomes 370.00", "", "1234000", "360", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "370.00", "370.00", "432.90", "555.00", "987.90", "987.90"}},
      {"no days: the minimum all the same", "", "1000000", "0", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "100.00", "100.00", "117.00", "150.00", "267.00", "267.00"}},
      {"empty days count as 360", "", "1000000", "", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "300.00", "300.00", "351.00", "450.00", "801.00", "801.00"}},
      {"no capital, no minimum; zero shares stay empty", "", "", "360", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "0.00", "0.00", "", "", "0.00", "0.00"}},
      {"a deduction above 100 is 100", "200000", "", "360", false, false, "150", "100.000", "0.3",
       {"0.00", "17'000.00", "0.00", "0.00", "", "", "0.00", "17'000.00"}},
      {"a deduction of 33.3333 is 33.333", "200000", "", "360", false, false, "33.3333", "33.333", "0.3",
       {"5'333.36", "17'000.00", "0.00", "5'333.36", "6'240.05", "8'000.05", "14'240.10", "31'240.10"}},
      {"amounts with apostrophes", "200'000", "1'000'000", "360", false, false, "", "0.000", "0.3",
       {"8'000.00", "17'000.00", "300.00", "8'000.00", "9'360.00", "12'000.00", "21'360.00", "38'360.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TgFirmenEingaben ein = inputs(c.profit, c.capital, c.days);
    ein.satzReduziert = c.reduced;
    ein.status = c.status;
    // The deduction goes in as typed; the result hands it back limited to 100 and with three
    // decimals. With the status it comes back as 100.000 although nothing was entered.
    ein.VN[3] = QLatin1String(c.deduction);
    const TgFirmenErgebnis e = computed(ein);
    EXPECT_EQ(results(e), c.results);
    EXPECT_EQ(e.VN[3], QLatin1String(c.shownDeduction));
    // The profit rate is the same in all rows: the status works through the deduction of 100 and
    // leaves the rate text at 4.0.
    EXPECT_EQ(e.mstrSatzGewinn, "4.0");
    EXPECT_EQ(e.mstrSatzKapital, QLatin1String(c.capitalRate));
    EXPECT_EQ(e.label9, "Staatssteuer (117.0%)");
    EXPECT_EQ(e.label10, "Gemeindesteuer, Frauenfeld (150.0%)");
  }
}

// Reuses one input set from step to step, so each check builds on the fields changed before it
// until inputs() starts afresh.
TEST(TgFirmenSteuer, TheLabelsTheDaysAndAnotherCanton) {
  TgFirmenEingaben ein = inputs("200000", "1000000");
  ein.gemeinde = QStringLiteral("Amriswil-Hagenwil X");  // 20 characters
  ein.gemeinde += QLatin1Char('Y');
  ASSERT_EQ(ein.gemeinde.size(), 20);
  // Names longer than 17 characters are cut to their first 17 and get three dots; the next two
  // checks sit on either side of that limit.
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Amriswil-Hagenwil... (150.0%)");
  ein.gemeinde = QStringLiteral("Bischofszell-Sitte");  // 18
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Bischofszell-Sitt... (150.0%)");
  ein.gemeinde = QStringLiteral("Bischofszell-Sitt");  // 17
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Bischofszell-Sitt (150.0%)");
  // A municipality without multiplier rows computes with 0.
  ein.steuerfussGemeinde.clear();
  ein.steuerfussKirche.clear();
  const TgFirmenErgebnis e = computed(ein);
  EXPECT_EQ(e.VR[6], "");
  // The canton's share is untouched by the missing municipality: 117 % of 8'000.00.
  EXPECT_EQ(e.VR[5], "9'360.00");
  // Days with the blanks of the load read trimmed; empty days are written 360.
  ein = inputs("", "1000000", "180    ");
  // Half of 360 days, so half of the 300.00 that a capital of 1'000'000 gives for the full year.
  EXPECT_EQ(computed(ein).VR[2], "150.00");
  ein.tage = QStringLiteral("-5");
  // Negative days count like empty ones, and the corrected number is handed back in the result.
  EXPECT_EQ(computed(ein).tage, "360");
  // An amount beyond the range names its input.
  ein.VN[2] = QStringLiteral("99999999999999999999");
  // Calls Kalk itself because computed() would record a failure for the error alternative expected
  // here.
  const auto tooLarge = canton::tg::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<canton::tg::TgBetragZuGross>(tooLarge));
  // The index into VN, here the capital.
  EXPECT_EQ(std::get<canton::tg::TgBetragZuGross>(tooLarge).feld, 2);
  // Outside Thurgau nothing is computed.
  ein = inputs("200000", "1000000");
  ein.kanton = QStringLiteral("GL");
  // Another canton is no error: Kalk still returns a result, marked as not computed.
  EXPECT_FALSE(computed(ein).berechnet);
}

// Notes each master-data save with the status column; `failsBackTo` makes the save put that
// stored value back, as a failed save does.
class TgSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  // Empty means that saves succeed; a value is what the failing save restores.
  std::optional<bool> failsBackTo;
  void StammdatenSpeichern(const QString&) override {
    if (failsBackTo) {
      // Returns before anything is noted, so a failed save leaves `saved` as it was.
      core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(*failsBackTo);
      return;
    }
    // Reads the field at the moment of the save, so the caller must have written the box into it
    // first; a ticked box is noted as "1".
    saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  }
};

// Items 2 to 7 of a return's record: the two deductions, the canton and the federal profit, the
// canton profit again and the capital.
QString record(const char* profit, const char* federal, const char* capital, const char* deduction = "") {
  // The separator also follows the last item. The leading 250000 differs from the profits used in
  // the tests, so reading the wrong item would show up.
  const QStringList items = {"250000", deduction, "", profit, federal, profit, capital};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

// Puts the window on a Thurgau company with a profit of 200'000 and a capital of 1'000'000, the
// figures of the worked examples, so that the window's results can be checked against that table.
class TgCompanyWindow : public canton_testing::ThurgauFixture {
 protected:
  void SetUp() override {
    ThurgauFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("TG"));
    core::Felder& f = core::gFelder();
    // The status box is stored in this column, so windows open with it unticked until a test saves
    // it.
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Thurgau AG"}, {"VerAdresse", "Zürcherstrasse 12"}, {"VerPLZ", "8500"},
          {"VerOrt", "Frauenfeld"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver("GHS", record("200000", "200000", "1000000"));
    auto saves = std::make_unique<TgSaves>();
    // The pointer is taken before ownership moves to the shell; it stays valid until TearDown puts
    // the previous services back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::tg::TgFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    ThurgauFixture::TearDown();
  }
  // Replaces the record of the group's page A. It has to happen before Form_Load, which reads the
  // record into the inputs.
  static void handOver(const char* group, const QString& text) {
    core::setCachedUebergabe(QLatin1String(group), QStringLiteral("A"), text);
  }
  // Replaces the list with one municipality carrying the multipliers that inputs() uses. The model
  // takes ownership of the items.
  static void municipality(canton::frmBerechnung& w, const char* name) {
    w.CmboModel->clear();
    QList<QStandardItem*> row;
    for (const char* cell : {name, "117", "150.0", "11", "3641"}) row << new QStandardItem(QString::fromUtf8(cell));
    w.CmboModel->appendRow(row);
    w.Cmbo->setCurrentIndex(0);
  }
  static QStringList inputsOf(const canton::frmBerechnung& w) {
    return {w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text()};
  }

  TgSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(TgCompanyWindow, TheRecordOfTheMainReturnIsReadInWholeHundredsAndThousands) {
  struct Case {
    const char* name;
    QString record;
    QStringList shown;  // VN(0) to VN(4)
  };
  // Amounts are cut, not rounded: 98'765 becomes 98'700, where rounding would give 98'800. Profits
  // go down to hundreds, the capital to thousands.
  const Case cases[] = {
      {"cut down", record("123456", "98765", "1234567", "12.5"), {"123'400", "98'700", "1'234'000", "12.500", "0.000"}},
      {"losses give empty amounts", record("-120050", "-1", "-1"), {"", "", "", "0.000", "0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handOver("GHS", c.record);
    // A new window for each case, so nothing shown can stem from the previous record.
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(inputsOf(w), c.shown);
  }
}

TEST_F(TgCompanyWindow, TheLayoutShowsBothBoxesAndTheListWithItsHiddenColumns) {
  canton::frmBerechnung w;
  w.Form_Load();
  // The window itself is never shown here, so isVisible() would be false throughout; isVisibleTo()
  // tells whether a widget would appear along with it.
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Cmbo, w.SSCheck1, w.SSCheck2, w.VN[3], w.VN[4]})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.VN[5], w.Label1[17], w.VN[6], w.VN[7], w.VR[3], w.VR[7]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck2->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
  EXPECT_EQ(w.SSCheck1->text(), core::GetSprachText(QStringLiteral("SatzKapitalReduziert")));
  // Together with the next check, makes sure that the comparison above did not merely match an
  // empty text or the bare key.
  EXPECT_FALSE(w.SSCheck1->text().isEmpty());
  EXPECT_NE(w.SSCheck1->text(), QStringLiteral("SatzKapitalReduziert"));
  // The fixture's liability runs over the whole of 2014, which shows as 360 days and not 365. The
  // field may carry blanks, hence the trimming.
  EXPECT_EQ(w.txt[0]->text().trimmed(), "360");
}

TEST_F(TgCompanyWindow, TheStatusBoxIsKeptInTheMasterDataAndTheReducedRateNowhere) {
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Frauenfeld");
  w.SSCheck2->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VR[2]->text(), "300.00");
  // 17'000.00 federal tax plus 117 % and 150 % of the 300.00 minimum, 351.00 and 450.00.
  EXPECT_EQ(w.VR[10]->text(), "17'801.00");
  w.SSCheck1->click();
  EXPECT_EQ(saves_->saved, QStringList{"1"}) << "the reduced rate stores nothing";
  // Both boxes are ticked now, and the reduced rate takes precedence over the 0.01 of the status.
  EXPECT_EQ(w.mstrSatzKapital, "0.05");
  canton::frmBerechnung again;
  again.Form_Load();
  // The second window sees only what was stored: the status comes back from the master data, the
  // reduced rate starts unticked.
  EXPECT_TRUE(again.SSCheck2->isChecked());
  EXPECT_FALSE(again.SSCheck1->isChecked());
  // A failed save puts the box back.
  saves_->failsBackTo = true;
  // The click unticks the box, but the failing save writes true back into the field, and the box
  // has to follow the field.
  again.SSCheck2->click();
  EXPECT_TRUE(again.SSCheck2->isChecked());
  EXPECT_EQ(again.VR[2]->text(), "300.00") << "computed again with the stored box";
}

TEST_F(TgCompanyWindow, PrintAndPreviewShowTheHeadingOfTheStatusBoxAndTheRates) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  municipality(w, "Frauenfeld");
  for (const bool status : {false, true}) {
    SCOPED_TRACE(status);
    w.SSCheck2->setChecked(status);
    // setChecked() does not emit clicked(), so the results are computed explicitly before
    // printing.
    ASSERT_TRUE(w.Kalk());
    // printout() hands back the printed lines, so the return value of Drucken is carried out of
    // the lambda separately.
    bool wentOut = false;
    const QStringList printed =
        canton_testing::printout(dir() + QStringLiteral("tg-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    // The capital tax is 300.00 either way: 0.3 per mille of 1'000'000 gives it directly, while
    // 0.01 per mille gives 10.00, raised to the minimum. So the rate text tells the two apart. The
    // federal 17'000.00 is not affected by the status.
    const QStringList rows =
        status ? QStringList{QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften"),
                             QStringLiteral("Gewinnsteuer 4.0% 0.00 8.5% 17'000.00"), QString::fromUtf8("Kapitalsteuer 0.01‰ 300.00")}
               : QStringList{QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
                             QStringLiteral("Gewinnsteuer 4.0% 8'000.00 8.5% 17'000.00"), QString::fromUtf8("Kapitalsteuer 0.3‰ 300.00")};
    canton_testing::expectInOrder(
        printed, {rows[0], QStringLiteral("Treuhand Thurgau AG"), QStringLiteral("Steuerpflicht: 360 Tage"),
                  QStringLiteral("Steuerbarer Reingewinn 200'000 200'000"), rows[1], QStringLiteral("Steuerbares Kapital 1'000'000"),
                  rows[2], QStringLiteral("Staatssteuer (117.0%)"), QStringLiteral("Gemeindesteuer, Frauenfeld (150.0%)"),
                  QStringLiteral("Steuerbelastung total"), QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  }
  // Drops the report left from printing, so that the preview starts with a new one.
  printing::UnloadBerichtForm();
  int shownPages = 0;
  // Has to be in place before Drucken(false) opens the preview, as it inspects the report and
  // closes it from within that call.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    shownPages = report.preview().pageCount();
    // Saves a picture when the variable names a folder; otherwise the test writes none.
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/tg-company-window-preview.png"));
    }
    report.reject();
  });
  // False because the preview was closed without printing.
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shownPages, 1);
}

}  // namespace
