// The Nidwalden company window with the real window code on a small client database: the
// worked examples of the four kinds of company and of a corporation, reading the record of the
// main return or of the corporation return, the kind of company kept in the master data on
// closing and shown on reopening, the boxes storing nothing, bad input, and the print-out read
// back from its PDF.
#include "tests/canton/NidwaldenFixture.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"

#include "canton/common/frmBerechnung.h"
#include "canton/nw/NwFirmenBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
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
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using canton::nw::NwArt;

// The order fixes the digits that NwSaves notes and decides which flag wins on opening: the first
// stands for a holding company ("100"), the second for a domicile company ("010"), the third for a
// licence-box company ("001"). An ordinary company has none set ("000").
constexpr const char* kFlags[] = {"Mitarbeit", "Einelternfam", "MitarbeitVoll"};

// Notes each master-data save with the three flags of the kind of company as "0" or "1".
class NwSaves final : public shell::ReturnServices {
 public:
  QStringList saved;
  // The flags are read from the fields at the moment of the call, so a window that saved before
  // writing its choice to the fields would leave the old kind in the note. The argument plays no
  // part.
  void StammdatenSpeichern(const QString&) override {
    QString flags;
    for (const char* column : kFlags) flags += core::feldIsTrue(QLatin1String(column)) ? QLatin1Char('1') : QLatin1Char('0');
    saved << flags;
  }
};

// A record of the main return or the corporation return: the federal profit, the federal
// deduction, the cantonal profit, the capital and the cantonal deduction.
QString record(const char* profit, const char* capital, const char* deduction = "") {
  // 0xFF is the character ÿ that separates the items of a record. The profit fills items 0 and 2
  // and the deduction items 1 and 4, so both tax columns start from equal figures:
  // record("100000", "1000000") gives "100000ÿÿ100000ÿ1000000ÿÿ".
  const QChar sep(0xFF);
  return QLatin1String(profit) + sep + QLatin1String(deduction) + sep + QLatin1String(profit) + sep + QLatin1String(capital) +
         sep + QLatin1String(deduction) + sep;
}

// Each test starts as a company limited by capital with a full year of tax liability, a profit of
// 100,000 and a capital of 1,000,000. Tests that need other figures hand over a new record before
// they load the window, since Form_Load reads it.
class NwCompanyWindow : public canton_testing::NidwaldenFixture {
 protected:
  void SetUp() override {
    NidwaldenFixture::SetUp();
    core::gProjekt().Kapital = true;
    canton_testing::openClientDb(dir(), {});
    clients::gKunde().Kanton = QStringLiteral("NW");
    clients::gKunde().Jahr = QStringLiteral("2014");
    canton_testing::addCompanyMaster(1501, {std::pair{"VerName", "Treuhand Buochs AG"}, {"VerAdresse", "Seestrasse 3"},
                                            {"VerPLZ", "6374"}, {"VerOrt", "Buochs"}, {"SteuerPflVonSt", "01.01.2014"},
                                            {"SteuerPflBisSt", "31.12.2014"}});
    // Both flags start as false, so a window opened without further preparation shows the ordinary
    // company.
    core::gFelder().Add(QStringLiteral("Einelternfam"), core::Variant(false));
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    handOver("GHS", record("100000", "1000000"));
    auto saves = std::make_unique<NwSaves>();
    // The plain pointer is taken before the move gives the object away. It stays usable only while
    // these services are installed, that is until TearDown puts the previous ones back.
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
    canton::setFirmenBerechnung(std::make_unique<canton::nw::NwFirmenBerechnung>());
  }
  // Undoes the global state that SetUp and the printing tests leave behind, so that the next test
  // does not meet this one's printer, services, computation or client database. The base fixture
  // comes last, as it was set up first.
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    NidwaldenFixture::TearDown();
  }
  // Group GHS holds the main return's record and KJS the corporation return's, both on page A.
  static void handOver(const char* group, const QString& text) {
    core::setCachedUebergabe(QLatin1String(group), QStringLiteral("A"), text);
  }
  // A real click is needed, because it runs the window's own handler and with it the computation;
  // inputs must therefore be filled in before the choice.
  static void choose(canton::frmBerechnung& w, NwArt art) { canton::nw::artOption(w, art)->click(); }
  // Index 3 is left out. The ten texts come in the order of the results in the table of worked
  // examples, so the two lists can be compared whole.
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }
  // The PDF printer must be the current one before Drucken runs. The outcome is carried out of the
  // callback and checked here, so a print-out that failed is reported as such and not just as
  // missing lines.
  QStringList printed(canton::frmBerechnung& w) {
    platform::setCurrentPrinter(platform::openPdfPrinter());
    bool wentOut = false;
    const QStringList lines = canton_testing::printout(dir() + QStringLiteral("nw-firma.pdf"), [&] { wentOut = w.Drucken(true); }).lines;
    EXPECT_TRUE(wentOut);
    return lines;
  }

  NwSaves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(NwCompanyWindow, TheWorkedExamplesOfTheFourKindsAndOfACorporation) {
  struct Case {
    const char* name;
    NwArt art;
    bool korporation;
    const char* profit;
    const char* capital;
    const char* licence;
    // Profit tax, federal tax, capital tax, simple, state, municipal, church, burden canton and
    // federal, total.
    QStringList results;
  };
  // Ordinary: 6% of 100,000 is 6,000, plus 0.1‰ of 1,000,000 is 6,100, split 51/37/12. The licence
  // box taxes 60,000 at 6% and 40,000 at 1.2%, 4,080 together. A burden of 310 is raised to 500
  // for a company but not for a corporation. In the last case 12,345 counts as 12,300 and
  // 1,234,567 as 1,234,000, and the three shares are rounded to 0.05 before they are added, hence
  // 861.35 beside a simple tax of 861.40.
  const Case cases[] = {
      {"ordinary", NwArt::Ordentlich, false, "100000", "1000000", "",
       {"6'000.00", "8'500.00", "100.00", "6'100.00", "3'111.00", "2'257.00", "732.00", "6'100.00", "8'500.00", "14'600.00"}},
      {"holding", NwArt::Holding, false, "100000", "1000000", "",
       {"0.00", "8'500.00", "500.00", "500.00", "500.00", "", "", "500.00", "8'500.00", "9'000.00"}},
      {"domicile", NwArt::Domizil, false, "100000", "100000000", "",
       {"6'000.00", "8'500.00", "10'000.00", "16'000.00", "13'060.00", "", "", "13'060.00", "8'500.00", "21'560.00"}},
      {"minimum", NwArt::Ordentlich, false, "5000", "100000", "",
       {"300.00", "425.00", "10.00", "310.00", "158.10", "114.70", "37.20", "500.00", "425.00", "925.00"}},
      {"corporation", NwArt::Ordentlich, true, "5000", "100000", "",
       {"300.00", "425.00", "10.00", "310.00", "158.10", "114.70", "37.20", "310.00", "425.00", "735.00"}},
      {"licence box", NwArt::Lizenzbox, false, "100000", "1000000", "40000",
       {"4'080.00", "8'500.00", "100.00", "4'180.00", "2'131.80", "1'546.60", "501.60", "4'180.00", "8'500.00", "12'680.00"}},
      {"cut to hundreds and thousands", NwArt::Ordentlich, false, "12345", "1234567", "",
       {"738.00", "1'045.50", "123.40", "861.40", "439.30", "318.70", "103.35", "861.35", "1'045.50", "1'906.85"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::gProjekt().Korporation = c.korporation;
    // The corporation case is fed through GHS too, because Kapital stays set from SetUp.
    handOver("GHS", record(c.profit, c.capital));
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(w.txt[0]->text(), "360");
    w.VN[6]->setText(QLatin1String(c.licence));
    choose(w, c.art);
    EXPECT_EQ(results(w), c.results);
    // Holding and domicile companies share the 0.25 capital rate and the church caption of 8%,
    // although their municipal and church boxes stay blank.
    const bool status = c.art == NwArt::Holding || c.art == NwArt::Domizil;
    EXPECT_EQ(w.Label1[9]->text(), "Staatssteuer (51%)");
    EXPECT_EQ(w.Label1[10]->text(), "Gemeindesteuer,  (37%)");
    EXPECT_EQ(w.Label1[11]->text(), status ? "Kirchensteuer (8%)" : "Kirchensteuer (12%)");
    EXPECT_EQ(w.mstrSatzGewinn, "6");
    EXPECT_EQ(w.mstrSatzKapital, status ? "0.25" : "0.1");
    if (c.art == NwArt::Holding) {
      EXPECT_EQ(w.VN[3]->text(), "100.000") << "the whole profit deducted";
    }
  }
}

// The cantonal profit of -300 becomes an empty box, and the federal 8000.6 loses its fraction and
// shows 8'000. What remains is 0.1‰ of 250,000, the 25.00 expected as the burden.
TEST_F(NwCompanyWindow, TheCorporationReadsItsOwnRecordAndTheInputsNeverGoBelowZero) {
  core::Projekt& p = core::gProjekt();
  // With Kapital off and Korporation on, the window takes the KJS record instead of the GHS one
  // that SetUp handed over.
  p.Kapital = false;
  p.Korporation = true;
  handOver("KJS", QStringLiteral("8000.6ÿÿ-300ÿ250000ÿÿ"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ((QStringList{w.VN[0]->text(), w.VN[1]->text(), w.VN[2]->text(), w.VN[3]->text(), w.VN[4]->text()}),
            (QStringList{"", "8'000", "250'000", "0.000", "0.000"}));
  EXPECT_EQ(w.VR[8]->text(), "25.00") << "no minimum burden for a corporation";
}

TEST_F(NwCompanyWindow, ClosingKeepsTheKindOfCompanyAndReopeningShowsIt) {
  {
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_TRUE(canton::nw::artOption(w, NwArt::Ordentlich)->isChecked());
    choose(w, NwArt::Lizenzbox);
    EXPECT_TRUE(saves_->saved.isEmpty()) << "choosing only computes";
    w.reject();
  }
  // Leaving by reject saves just as accept does, and exactly once.
  EXPECT_EQ(saves_->saved, QStringList{"001"});
  struct Case {
    NwArt art;
    const char* stored;
  };
  // The flags carry over from one round to the next, so each expected text also proves that the
  // previous kind was cleared: after "001" the holding company must give "100", not "101".
  for (const Case& c : {Case{NwArt::Holding, "100"}, Case{NwArt::Domizil, "010"}, Case{NwArt::Ordentlich, "000"}}) {
    canton::frmBerechnung w;
    w.Form_Load();
    choose(w, c.art);
    w.accept();
    EXPECT_EQ(saves_->saved.back(), QLatin1String(c.stored));
    canton::frmBerechnung again;
    again.Form_Load();
    EXPECT_EQ(canton::nw::gewaehlteArt(again), c.art);
  }
}

// With all three flags set the licence box is shown; once its flag is off, the domicile company
// wins over the holding company.
TEST_F(NwCompanyWindow, ALaterFlagWinsAndTheBoxesStoreNothing) {
  for (const char* column : kFlags) core::gFelder().Item(QLatin1String(column)).Wert = core::Variant(true);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(canton::nw::gewaehlteArt(w), NwArt::Lizenzbox);
  core::gFelder().Item(QStringLiteral("MitarbeitVoll")).Wert = core::Variant(false);
  canton::frmBerechnung second;
  second.Form_Load();
  EXPECT_EQ(canton::nw::gewaehlteArt(second), NwArt::Domizil);

  // The window is never shown here, so isVisible would be false for every control; isVisibleTo
  // tells whether the box would appear with its window.
  EXPECT_FALSE(w.SSCheck1->isVisibleTo(&w));
  EXPECT_FALSE(w.SSCheck2->isVisibleTo(&w));
  w.SSCheck1->click();
  w.SSCheck2->click();
  EXPECT_TRUE(saves_->saved.isEmpty());
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  EXPECT_FALSE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
}

// With no profit only the capital tax of 100 is left, which the minimum burden lifts to 500.00.
TEST_F(NwCompanyWindow, LettersCountAsZeroAndAnAmountBeyondTheRangeGivesOneMessage) {
  canton::frmBerechnung w;
  w.Form_Load();
  w.VN[0]->setText(QStringLiteral("abc"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "0.00");
  EXPECT_EQ(w.VR[8]->text(), "500.00");
  w.VN[2]->setText(QStringLiteral("99999999999999999999"));
  // The answer has to be queued before Kalk runs, as the message comes up during the call.
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(w.Label1[6]->text())) << dialogs().msgBoxes[0].text.toStdString();
  // The capital tax box is emptied, so the 100.00 of the computation before does not stay beside
  // an amount that could not be used.
  EXPECT_EQ(w.VR[2]->text(), "");
}

TEST_F(NwCompanyWindow, TheLayoutShowsTheFourOptionsAndTheLicencePart) {
  canton::frmBerechnung w;
  w.Form_Load();
  QStringList captions;
  for (const NwArt art : {NwArt::Holding, NwArt::Domizil, NwArt::Lizenzbox, NwArt::Ordentlich}) {
    QRadioButton* option = canton::nw::artOption(w, art);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isVisibleTo(&w));
    captions << option->text();
  }
  EXPECT_EQ(captions, (QStringList{"Holdinggesellschaft", "Domizilgesellschaft", "Lizenzboxgesellschaft",
                                   "Ordentliche Betriebsgesellschaft"}));
  EXPECT_TRUE(w.VN[6]->isVisibleTo(&w));
  EXPECT_EQ(w.Label1[18]->text(), QString::fromUtf8("Davon steuerbarer Reingewinn aus Lizenzerträgen"));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.VN[5], w.VN[7], w.Label1[17], w.Label1[19]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  // The picture is written only when the environment variable names a folder; an ordinary run
  // skips this.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    choose(w, NwArt::Lizenzbox);
    w.show();
    w.grab().save(folder + QStringLiteral("/nw-company-window.png"));
  }
}

TEST_F(NwCompanyWindow, ThePrintOutNamesTheKindOfTaxpayerAndShowsItsRowsInOrder) {
  struct Case {
    NwArt art;
    bool korporation;
    const char* heading;
  };
  const Case cases[] = {
      {NwArt::Ordentlich, false, "Kapitalgesellschaften und Genossenschaften"},
      {NwArt::Lizenzbox, false, "Kapitalgesellschaften und Genossenschaften"},
      {NwArt::Holding, false, "Holdinggesellschaften"},
      {NwArt::Domizil, false, "Verwaltungsgesellschaften"},
      // The long heading wraps in its column.
      {NwArt::Ordentlich, true, "Korporationen und Alpgenossenschaften sowie übrige Körperschaften"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    core::gProjekt().Korporation = c.korporation;
    canton::frmBerechnung w;
    w.Form_Load();
    // The licence part is filled in for each kind, so that the check for 40'000 at the end of the
    // loop means something.
    w.VN[6]->setText(QStringLiteral("40000"));
    choose(w, c.art);
    const QStringList lines = printed(w);
    const bool holding = c.art == NwArt::Holding;
    QStringList rows{QStringLiteral("Kanton NW"), QString::fromUtf8(c.heading), QStringLiteral("Treuhand Buochs AG"),
                     QStringLiteral("Steuerpflicht: 360 Tage"), QStringLiteral("Staatssteuer Direkte Bundessteuer")};
    // Only the holding company has this row; its taxable profit is still printed as 100'000, since
    // the deduction is shown on its own.
    if (holding) rows << QStringLiteral("Beteiligungsabzug Gewinnsteuer: 100.000%");
    rows << QStringLiteral("Steuerbarer Reingewinn 100'000 100'000") << QStringLiteral("Gewinnsteuer 6%")
         << QStringLiteral("Steuerbares Kapital 1'000'000")
         << QString::fromUtf8(holding || c.art == NwArt::Domizil ? "Kapitalsteuer 0.25‰" : "Kapitalsteuer 0.1‰")
         << QStringLiteral("Einfache Staatssteuer") << QStringLiteral("Staatssteuer (51%)") << QStringLiteral("Gemeindesteuer")
         << QStringLiteral("Kirchensteuer") << QStringLiteral("Steuerbelastung (Kanton/Bund)")
         << QStringLiteral("Steuerbelastung Bund") << QStringLiteral("Steuerbelastung total")
         << QStringLiteral("Provisorische Rechnung unter Vorbehalt");
    canton_testing::expectInOrder(lines, rows);
    EXPECT_EQ(canton_testing::findLine(lines, QStringLiteral("40'000")), -1) << "the licence part is not printed";
  }
}

TEST_F(NwCompanyWindow, ThePreviewShowsOnePage) {
  canton::frmBerechnung w;
  w.Form_Load();
  int shownPages = 0;
  // The watcher must exist before Drucken opens the preview. It counts the pages while the report
  // is up and then rejects it, which lets the call return.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    shownPages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/nw-company-window-preview.png"));
    }
    report.reject();
  });
  // False asks for the preview instead of the printer, and a preview closed without printing gives
  // false back.
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shownPages, 1);
}

}  // namespace
