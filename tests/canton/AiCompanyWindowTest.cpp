// The Appenzell Innerrhoden company window through the real window code: the record read as it
// stands, the worked examples of an ordinary company, a holding and the minimum capital tax, the
// days prorating only the capital tax, the deductions, letters and amounts beyond the range, the
// box of the master data and its save, and the print-out read back from its PDF.
#include "tests/canton/InnerrhodenFixture.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/ai/AiFirmenBerechnung.h"
#include "canton/common/frmBerechnung.h"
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
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Stands in for the application's saving and notes the value of the Mitarbeit column at the moment
// of each save. The list therefore shows how often the window saved and whether it had updated the
// column beforehand.
class AiSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QString::number(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  }
};

// Items 2 to 7 of the main return's record feed the window: the two deductions, the canton
// profit, the profit over 360 days, the federal profit and the taxable capital.
QString record(const char* profit, const char* capital, const char* deductionKanton = "", const char* deductionBund = "") {
  // One profit fills both the canton and the federal item. Each item ends with the character 0xFF,
  // the last one included, so empty items keep their place: record("100050", "1999999") has eight
  // items, the second, third and eighth of them empty.
  const QStringList items = {"450000", deductionKanton, deductionBund, profit, "1", profit, capital, ""};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

class AiCompanyWindow : public canton_testing::InnerrhodenFixture {
 protected:
  void SetUp() override {
    InnerrhodenFixture::SetUp();
    // The computation runs only for this canton; the last step of TheWorkedExamples switches to
    // another one and gets nothing computed.
    core::gProjekt().setKanton(QStringLiteral("AI"));
    core::Felder& f = core::gFelder();
    // The column behind the holding box, which starts unticked.
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Treuhand Hoher Kasten AG"}, {"VerAdresse", "Hauptgasse 11"}, {"VerPLZ", "9050"},
          {"VerOrt", "Appenzell"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // The record every test starts from unless it hands over another. It has to be in place before
    // Form_Load() reads it.
    handOver(record("100050", "1999999"));
    auto saves = std::make_unique<AiSaves>();
    // The pointer is taken before ownership moves to the shell. It is valid only until TearDown()
    // puts the previous services back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ai::AiFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    // The tests that print leave their PDF printer installed, so it is removed here for the tests
    // that follow.
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    InnerrhodenFixture::TearDown();
  }
  // Replaces the text kept for this page, so a test calling it overrides the record from SetUp().
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  static void type(canton::frmBerechnung& w, std::size_t vn, const char* text) { w.VN[vn]->setText(QString::fromUtf8(text)); }
  // The six amounts in the order the expectations list them: canton profit tax, federal profit
  // tax, capital tax, canton total, federal total and grand total.
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  AiSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(AiCompanyWindow, TheRecordIsReadAsItStandsAndTheWindowHidesWhatTheBuildLacks) {
  // The fraction is cut and not rounded (123456.6 becomes 123'456), a negative capital leaves the
  // field empty, and the deductions are filled up to three decimals.
  handOver(record("123456.6", "-5", "12.5", "20"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ((QStringList{w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text()}),
            (QStringList{"123'456", "123'456", "", "12.500", "20.000"}));
  // SetUp() sets the liability from 1 January to 31 December 2014. The full year counts as 360
  // days, not 365.
  EXPECT_EQ(w.txt[0]->text(), "360");
  // The window is never shown here, so isVisible() would be false for every widget. isVisibleTo()
  // tells whether a widget would appear together with its window.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.SSCheck2, w.Label1[9], w.VR[5], w.Label1[11],
                                                         w.VR[7], w.VN[5], w.Label1[17], w.VN[6], w.VN[7]})
    EXPECT_FALSE(hidden->isVisibleTo(&w)) << hidden->objectName().toStdString();
  EXPECT_TRUE(w.SSCheck1->isVisibleTo(&w));
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
}

// Profit is cut to whole hundreds and capital to whole thousands before the rates apply: 100'050
// gives 8% of 100'000 = 8'000, and 1'999'999 gives 0.5 per mille of 1'999'000 = 999.50. The
// canton's total is the larger of its two taxes, not their sum, so the ordinary company owes 8'000
// there and 8'500 to the federation, 16'500 in all.
TEST_F(AiCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding;
    const char* profit;
    const char* capital;
    const char* days;
    const char* deduction;
    const char* shownDeduction;
    const char* capitalRate;
    QStringList results;  // VR(0), VR(1), VR(2), VR(8), VR(9), VR(10)
  };
  // The capital tax never falls below 500: a holding's 0.05 per mille of 4'000'000 is only 200 and
  // is raised to it. For 180 days 0.5 per mille gives 2'000, and half of that is 1'000. The
  // deduction is rounded before use: 12.34567 becomes 12.346, and 8'000 less 12.346% is 7'012.32.
  const Case cases[] = {
      {"no figures", false, "", "", "360", "", "0.000", "0.5", {"0.00", "0.00", "500.00", "500.00", "0.00", "500.00"}},
      {"an ordinary company", false, "100050", "1999999", "360", "", "0.000", "0.5",
       {"8'000.00", "8'500.00", "999.50", "8'000.00", "8'500.00", "16'500.00"}},
      {"a holding: the minimum decides", true, "100050", "4000000", "360", "", "100.000", "0.05",
       {"0.00", "8'500.00", "500.00", "500.00", "8'500.00", "9'000.00"}},
      {"180 days prorate only the capital tax", false, "", "4000000", "180", "", "0.000", "0.5",
       {"0.00", "0.00", "1'000.00", "1'000.00", "0.00", "1'000.00"}},
      {"0 days give the minimum", false, "", "4000000", "0", "", "0.000", "0.5",
       {"0.00", "0.00", "500.00", "500.00", "0.00", "500.00"}},
      {"a deduction of 120 is cut to 100", false, "100050", "", "360", "120", "100.000", "0.5",
       {"0.00", "8'500.00", "500.00", "500.00", "8'500.00", "9'000.00"}},
      {"a deduction of 12.34567 is rounded to three decimals", false, "100050", "", "360", "12.34567", "12.346", "0.5",
       {"7'012.32", "8'500.00", "500.00", "7'012.32", "8'500.00", "15'512.32"}},
      {"letters count as 0", false, "abc", "xyz", "360", "", "0.000", "0.5",
       {"0.00", "0.00", "500.00", "500.00", "0.00", "500.00"}},
  };
  // One window serves all cases, so each case sets the box and every input again and nothing
  // carries over from the one before.
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SSCheck1->setChecked(c.holding);
    type(w, 0, c.profit);
    type(w, 1, c.profit);
    type(w, 2, c.capital);
    // The holding case enters no deduction and still expects 100.000, because the ticked box
    // decides it.
    type(w, 3, c.deduction);
    w.txt[0]->setText(QLatin1String(c.days));
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(w.VN[3]->text(), QLatin1String(c.shownDeduction));
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzGewinn, "8.0");
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
    // Formatted once, the same inputs give the same results again.
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.results);
  }
  // Outside the canton nothing is computed.
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  // A marker text no computation could produce. It has to survive the call, which still reports
  // success.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_F(AiCompanyWindow, AnAmountBeyondTheRangeGivesOneMessageAndEmptyResults) {
  canton::frmBerechnung w;
  w.Form_Load();
  type(w, 2, "99999999999999999999");
  // The answer is queued before the call that opens the message box.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(w.Kalk());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // Six empty strings, one for each amount results() collects: a refused computation leaves no
  // earlier figures standing.
  EXPECT_EQ(results(w), QStringList(6));
}

// A stored record whose capital is too large for an amount: the window opens with the item as it
// stands, and its one message names the field.
TEST_F(AiCompanyWindow, AnOversizeRecordItemOpensTheWindowAndIsNamed) {
  handOver(record("100050", "1e40"));
  // Queued before loading, because Form_Load() already computes and brings up the message without
  // a call to Kalk().
  dialogs().msgBoxAnswers.push_back(1);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[2]->text(), "1e40");
  EXPECT_EQ(w.VN[0]->text(), "100050") << "as read: the refused computation formats nothing";
  // Fatal, because the next check reads the first message.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(w.EingabeName(2))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(results(w), QStringList(6));
}

TEST_F(AiCompanyWindow, TickingTheBoxComputesAndSavesItsColumn) {
  canton::frmBerechnung w;
  w.Form_Load();
  // click() acts as the user does. The test never calls Kalk() itself, so the figures below come
  // from the click alone.
  w.SSCheck1->click();
  // Exactly one save, made when the column was already true.
  EXPECT_EQ(saves_->saved, QStringList{"1"});
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  // 0.05 per mille of 1'999'000 is 99.95, so the minimum of 500 applies.
  EXPECT_EQ(w.VR[2]->text(), "500.00");
  // A second window starts from the stored column, which shows that the tick outlives the window
  // it was made in.
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck1->isChecked());
  EXPECT_EQ(w.mstrSatzKapital, "0.05");
}

TEST_F(AiCompanyWindow, ThePrintOut) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding);
    w.SSCheck1->setChecked(holding);
    // The ordinary company gets a deduction of 10. The holding gets none typed, and its print-out
    // must still show 100.000%.
    type(w, 3, holding ? "" : "10");
    ASSERT_TRUE(w.Kalk());
    // Drucken() runs inside the callback that printout() calls, so its result is carried out
    // through this variable.
    bool wentOut = false;
    const QStringList printed =
        canton_testing::printout(dir() + QStringLiteral("ai-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    const QString heading = holding ? QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")
                                    : QStringLiteral("Kapitalgesellschaften und Genossenschaften");
    // The same capital prints 999.50 for the ordinary company and the minimum of 500.00 for the
    // holding.
    const QString capital = holding ? QString::fromUtf8("Kapitalsteuer 0.05‰ 500.00") : QString::fromUtf8("Kapitalsteuer 0.5‰ 999.50");
    const QString deduction = holding ? QStringLiteral("Beteiligungsabzug Gewinnsteuer: 100.000%")
                                      : QStringLiteral("Beteiligungsabzug Gewinnsteuer: 10.000%");
    canton_testing::expectInOrder(
        printed, {QStringLiteral("Steuerberechnung 2014 Kanton AI"), heading, QStringLiteral("Treuhand Hoher Kasten AG"),
                  QStringLiteral("Steuerpflicht: 360 Tage"), QStringLiteral("Staatssteuer Direkte Bundessteuer"), deduction,
                  QStringLiteral("Steuerbarer Reingewinn 100'050 100'050"), QStringLiteral("Gewinnsteuer 8.0%"),
                  QStringLiteral("Steuerbares Kapital 1'999'999"), capital, QStringLiteral("Steuerbelastung (Kanton/Bund)"),
                  QStringLiteral("Steuerbelastung Bund 8'500.00"), QStringLiteral("Steuerbelastung total"),
                  QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
    // The line for the municipal tax must be absent; -1 means that no printed line matched.
    EXPECT_EQ(canton_testing::findLine(printed, QStringLiteral("Gemeindesteuer")), -1) << canton_testing::shown(printed);
  }
}

TEST_F(AiCompanyWindow, Screenshot) {
  // Runs only on request: the variable names the folder that receives the picture and the
  // print-out.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_TRUE(w.Kalk());
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ai-company-window.png")));
  platform::setCurrentPrinter(platform::openPdfPrinter());
  const QString pdf = folder + QStringLiteral("/ai-company-window-printout.pdf");
  // An earlier run may have left this file. Removing it first makes the existence check at the end
  // prove that this run wrote it.
  QFile::remove(pdf);
  // The target file is set before printing starts.
  platform::setPendingPdfFile(pdf);
  EXPECT_TRUE(w.Drucken(true));
  EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
