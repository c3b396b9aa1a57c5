// The Neuchâtel company window through the real window code: the main return's record, the
// worked examples of the banded profit scale with the capital tax as the least simple state
// tax, the holding and domicile rate, the roundings, bad input, the boxes kept in the master
// data, and the print-out read back from its PDF, printed and previewed alike.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/NeuchatelFixture.h"

#include "canton/common/frmBerechnung.h"
#include "canton/ne/NeFirmenBerechnung.h"
#include "canton/ne/NeFirmenSteuer.h"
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
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Notes each master-data save with both box columns.
class NeSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  void StammdatenSpeichern(const QString&) override {
    saved << QStringLiteral("%1%2").arg(core::feldIsTrue(QStringLiteral("Mitarbeit"))).arg(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  }
};

// The main return's record: an empty first item, the two deductions, the cantonal, the
// rate-determining and the federal profit and the capital.
QString record(const QStringList& items) { return items.join(QChar(0xFF)) + QChar(0xFF); }

class NeCompanyWindow : public canton_testing::NeuchatelFixture {
 protected:
  void SetUp() override {
    NeuchatelFixture::SetUp();
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const auto& [column, value] :
         {std::pair{"VerName", "Fiduciaire du Jura SA"}, {"VerAdresse", "Rue du Seyon 4"}, {"VerPLZ", "2000"},
          {"VerOrt", "Neuchâtel"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    handOver(record({"", "12.5", "10", "100000", "", "110000", "1000000"}));
    auto saves = std::make_unique<NeSaves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::ne::NeFirmenBerechnung>());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    clients::resetReturnContext();
    NeuchatelFixture::TearDown();
  }
  static void handOver(const QString& text) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), text); }
  // Profit in both columns, the rate-determining profit, the capital, the deductions and the days.
  static void enter(canton::frmBerechnung& w, const QStringList& in) {
    for (const auto& [i, n] : {std::pair{0, 0}, {1, 1}, {6, 2}, {2, 3}, {3, 4}, {4, 5}}) w.VN[i]->setText(in[n]);
    w.txt[0]->setText(in[6]);
  }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }
  NeSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(NeCompanyWindow, TheWindowReadsTheRecordAndComputesAtOnce) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), "360");
  QStringList inputs;
  for (const int i : {0, 1, 6, 2, 3, 4}) inputs << w.VN[static_cast<std::size_t>(i)]->text();
  EXPECT_EQ(inputs, (QStringList{"100'000", "110'000", "100'000", "1'000'000", "12.500", "10.000"}));
  EXPECT_EQ(w.VR[0]->text(), "6'125.00");
  EXPECT_EQ(w.VR[1]->text(), "8'415.00");
  EXPECT_EQ(w.Label1[9]->text(), core::GetSprachText(QStringLiteral("Staatssteuer")) + QStringLiteral(" (100.0%)"));
  EXPECT_EQ(w.Label1[10]->text(), core::GetSprachText(QStringLiteral("Gemeindesteuer")) + QStringLiteral(",  (100.0%)"));
  // No municipality list, no deduction on capital, no church line.
  for (const QWidget* hidden : std::initializer_list<const QWidget*>{w.Cmbo, w.VN[5], w.VN[7], w.VR[7], w.Label1[11]})
    EXPECT_TRUE(hidden->isHidden());
  for (const QWidget* shown : std::initializer_list<const QWidget*>{w.VN[6], w.Label1[18], w.SSCheck1, w.SSCheck2})
    EXPECT_FALSE(shown->isHidden());
}

// A record without its later items fills the missing inputs empty; a negative profit is empty.
TEST_F(NeCompanyWindow, AShortOrNegativeRecordFillsEmptyInputs) {
  EXPECT_EQ(canton::ne::NeKalkLesen(record({"", "5", "6", "-300"})),
            (std::array<QString, 7>{"", "", "", "5", "6", "", ""}));
  EXPECT_EQ(canton::ne::NeKalkLesen(QString()), (std::array<QString, 7>{}));
  handOver(record({"", "", ""}));
  canton::frmBerechnung w;
  w.Form_Load();
  for (const std::size_t i : {0, 1, 2, 6}) EXPECT_EQ(w.VN[i]->text(), QString()) << i;
  EXPECT_EQ(w.VR[4]->text(), "0.00");
}

TEST_F(NeCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    bool holding, domizil;
    QStringList in;  // VN(0), VN(1), VN(6), VN(2), VN(3), VN(4), days
    // VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(9), VR(10)
    QStringList results;
    const char* profitRate;
    const char* capitalRate;
  };
  const Case cases[] = {
      {"ordinary", false, false, {"100000", "100000", "", "1000000", "", "", "360"},
       {"7'000.00", "8'500.00", "2'500.00", "7'000.00", "7'000.00", "7'000.00", "14'000.00", "8'500.00", "22'500.00"}, "7.0", "2.5"},
      // The capital tax is the least simple state tax, not added to the profit tax.
      {"capital tax as the minimum", false, false, {"20000", "20000", "", "1000000", "", "", "360"},
       {"1'333.33", "1'700.00", "2'500.00", "2'500.00", "2'500.00", "2'500.00", "5'000.00", "1'700.00", "6'700.00"}, "6.67", "2.5"},
      {"holding", true, false, {"100000", "100000", "", "1000000", "", "", "360"},
       {"", "8'500.00", "5.00", "5.00", "5.00", "5.00", "10.00", "8'500.00", "8'510.00"}, "7.0", "0.01"},
      // A domicile company keeps its profit tax at the reduced capital rate.
      {"domicile", false, true, {"100000", "100000", "", "1000000", "", "", "360"},
       {"7'000.00", "8'500.00", "5.00", "7'000.00", "7'000.00", "7'000.00", "14'000.00", "8'500.00", "22'500.00"}, "7.0", "0.01"},
      // The profit is taxed on whole hundreds, the capital on whole thousands; the rate comes
      // from the rate-determining profit.
      {"cut to the rounding units", false, false, {"12345", "12345", "40000", "1234567", "", "", "360"},
       {"861.00", "1'045.50", "3'085.00", "3'085.00", "3'085.00", "3'085.00", "6'170.00", "1'045.50", "7'215.50"}, "7.0", "2.5"},
      // A deduction above 100 % is 100 % and takes the whole profit tax.
      {"deduction of 120", false, false, {"100000", "100000", "", "", "120", "33.3333", "360"},
       {"0.00", "5'666.70", "0.00", "0.00", "", "", "0.00", "5'666.70", "5'666.70"}, "7.0", "2.5"},
      // Half a year halves the capital tax only.
      {"180 days", false, false, {"100000", "100000", "", "4000000", "", "", "180"},
       {"7'000.00", "8'500.00", "5'000.00", "7'000.00", "7'000.00", "7'000.00", "14'000.00", "8'500.00", "22'500.00"}, "7.0", "2.5"},
      {"non-numbers count as 0", false, false, {"abc", "x", "", "zehn", "", "", "360"},
       {"0.00", "0.00", "0.00", "0.00", "", "", "0.00", "0.00", "0.00"}, "0.0", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canton::frmBerechnung w;
    w.Form_Load();
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    enter(w, c.in);
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.results);
    EXPECT_EQ(w.mstrSatzGewinn, QLatin1String(c.profitRate));
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.capitalRate));
    // Computing again on the formatted fields gives the same.
    ASSERT_TRUE(w.Kalk());
    EXPECT_EQ(results(w), c.results);
  }
}

TEST_F(NeCompanyWindow, InputsAndSharesAreRoundedAsShown) {
  canton::frmBerechnung w;
  w.Form_Load();
  enter(w, {"12345", "", "", "1234567", "120", "33.3333", "360"});
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VN[4]->text(), "33.333");
  EXPECT_EQ(w.VN[0]->text(), "12'345");
  // An empty rate-determining profit takes the taxable one.
  EXPECT_EQ(w.VN[6]->text(), "12'345");
  // The shares of a simple tax of 1,234.56 are rounded to 0.05; the federal tax is not.
  using canton::ne::Kalk_Kap;
  canton::ne::NeFirmenEingaben ein;
  ein.kanton = QStringLiteral("NE");
  ein.jahr = 2015;
  ein.tage = QStringLiteral("360");
  ein.VN[2] = QStringLiteral("493824000");
  ein.VN[1] = QStringLiteral("12345.67");
  const auto e = std::get<canton::ne::NeFirmenErgebnis>(Kalk_Kap(ein, 1, 1, 0, 0.0000025));
  EXPECT_EQ(e.VR[4], "1'234.56");
  EXPECT_EQ(e.VR[5], "1'234.55");
  EXPECT_EQ(e.VR[6], "1'234.55");
  EXPECT_EQ(e.VR[1], "1'045.50");
  EXPECT_EQ(e.label11.right(6), "(0.0%)");
  // Another canton computes nothing.
  ein.kanton = QStringLiteral("VS");
  EXPECT_FALSE(std::get<canton::ne::NeFirmenErgebnis>(canton::ne::Kalk(ein)).berechnet);
}

TEST_F(NeCompanyWindow, AnAmountBeyondTheRangeEmptiesTheResultsWithOneMessage) {
  for (const std::size_t field : {std::size_t{0}, std::size_t{2}, std::size_t{6}}) {
    SCOPED_TRACE(field);
    canton::frmBerechnung w;
    w.Form_Load();
    w.VN[field]->setText(QStringLiteral("1e40"));
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    EXPECT_FALSE(w.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(w.EingabeName(static_cast<int>(field))))
        << dialogs().msgBoxes.back().text.toStdString();
    for (QLabel* result : w.VR) EXPECT_EQ(result->text(), QString());
    EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";
  }
}

TEST_F(NeCompanyWindow, TheBoxesAreKeptInTheMasterDataAndReopened) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(w.mstrSatzKapital, "2.5");
    w.SSCheck1->click();
    EXPECT_EQ(w.VR[0]->text(), QString());
    EXPECT_EQ(w.mstrSatzKapital, "0.01");
    w.SSCheck2->click();
    w.SSCheck1->click();
  }
  EXPECT_EQ(saves_->saved, (QStringList{"10", "11", "01"}));
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_FALSE(again.SSCheck1->isChecked());
  EXPECT_TRUE(again.SSCheck2->isChecked());
  EXPECT_EQ(again.VR[2]->text(), "5.00");
}

TEST_F(NeCompanyWindow, PrintAndPreviewShowTheRowsWithoutAChurchLine) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  const struct {
    bool holding, domizil;
    QString heading;
  } cases[] = {{false, false, core::GetSprachText(QStringLiteral("Kapitalgesellschaften und Genossenschaften"))},
               {true, false, QStringLiteral("Société holding")},
               {false, true, QStringLiteral("Société de domicile")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading.toStdString());
    w.SSCheck1->setChecked(c.holding);
    w.SSCheck2->setChecked(c.domizil);
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const canton_testing::Printout out =
        canton_testing::printout(dir() + QStringLiteral("ne-firma.pdf"), [&] { wentOut = w.Drucken(true); });
    EXPECT_TRUE(wentOut);
    EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);
    canton_testing::expectInOrder(
        out.lines,
        {QStringLiteral("Calcul de l'impôt 2014 Canton NE"), c.heading, QStringLiteral("Fiduciaire du Jura SA"),
         QStringLiteral("Rue du Seyon 4"), QStringLiteral("2000 Neuchâtel"), QStringLiteral("360"),
         QStringLiteral("12.500% 10.000%"), w.Label1[4]->text() + QStringLiteral(" 100'000 110'000"),
         w.Label1[18]->text() + QStringLiteral(" 100'000"), w.Label1[5]->text() + QStringLiteral(" 7.0%"),
         w.Label1[6]->text() + QStringLiteral(" 1'000'000"),
         w.Label1[7]->text() + QStringLiteral(" ") + w.mstrSatzKapital + QString::fromUtf8("‰ ") + w.VR[2]->text(),
         w.Label1[8]->text(), w.Label1[9]->text(), w.Label1[10]->text().simplified(), QStringLiteral("Charge fiscale"),
         core::GetSprachText(QStringLiteral("Steuerbelastung Bund")), w.Label1[13]->text() + QStringLiteral(" ") + w.VR[10]->text(),
         QStringLiteral("Calcul provisoire sous réserve")});
    EXPECT_EQ(canton_testing::findLine(out.lines, core::GetSprachText(QStringLiteral("Kirchensteuer"))), -1);
  }
  printing::UnloadBerichtForm();
  int shownPages = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    shownPages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/ne-company-window-preview.png"));
    }
    report.reject();
  });
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shownPages, 1);
}

// The window's two tabs as the developer looks at them.
TEST_F(NeCompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_TRUE(w.Kalk());
  w.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ne-company-window.png")));
  w.SSActiveTabs1->setCurrentIndex(1);
  EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/ne-company-window-address.png")));
}

}  // namespace
