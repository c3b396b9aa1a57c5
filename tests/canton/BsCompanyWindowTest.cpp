// The Basel-Stadt company window headless on hand-over records in memory: its rows, the worked
// examples, the holding box, the tax-exempt return, refused input, the print-out read back
// with pdftotext and the print run's printing of it.
#include "tests/canton/BaselFixture.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/SheetDoubles.h"

#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/SteuerberechnungFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/Texts.h"
#include "tests/shell/StartupFixture.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using canton_testing::kCompany;

// Notes each master-data save.
class Saves final : public shell::ReturnServices {
 public:
  int count = 0;
  void StammdatenSpeichern(const QString&) override { ++count; }
};

using canton_testing::recordText;

// The main return's record with the profits (fields 5, 6 and 11), the capital (7), the
// property valuation (9) and the relation capital (10).
QString mainReturn(const char* gewinn, const char* kapital, const char* verhaeltnis, const char* grundstueck = "",
                   const char* satzbestimmend = nullptr) {
  return recordText({"31.12.2014", "", "", "", gewinn, gewinn, kapital, "", grundstueck, verhaeltnis,
                 satzbestimmend ? satzbestimmend : gewinn});
}

class BsCompanyWindow : public canton_testing::BaselFixture {
 protected:
  void SetUp() override {
    BaselFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::bs::BsFirmenBerechnung>());
    setFlags(kCompany);
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    for (const auto& [column, value] : {std::pair{"VerName", "Treuhand Rhein"}, {"VerAdresse", "Rheinsprung 4"},
                                        {"VerPLZ", "4051"}, {"VerOrt", "Basel"}, {"SteuerPflVonSt", "01.01.2014"},
                                        {"SteuerPflBisSt", "31.12.2014"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    auto saves = std::make_unique<Saves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
  }
  void TearDown() override {
    canton_testing::putBackCompanyWindow(std::move(previous_));
    setFlags({});
    BaselFixture::TearDown();
  }
  static void handOver(const char* group, const QString& text) {
    core::setCachedUebergabe(QString::fromLatin1(group), QStringLiteral("A"), text);
  }
  static QLineEdit& satzbestimmend(const canton::frmBerechnung& w) { return *canton::bs::SatzbestimmenderGewinn(w); }
  canton_testing::Printout printed(const std::function<void()>& drucken) {
    platform::setCurrentPrinter(platform::openPdfPrinter());
    return canton_testing::printout(dir() + QStringLiteral("bs-firma.pdf"), drucken);
  }

  Saves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

TEST_F(BsCompanyWindow, TheRowsOfTheBaselWindow) {
  canton::frmBerechnung w;
  w.Form_Load();
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.VN[5], w.Label1[17], w.SSCheck2, w.VR[5],
                                                         w.VR[6], w.VR[7]})
    EXPECT_FALSE(hidden->isVisibleTo(&w));
  const auto* promille = w.findChild<QComboBox*>(QStringLiteral("promille"));
  ASSERT_NE(promille, nullptr);
  EXPECT_FALSE(promille->isVisibleTo(&w));
  for (QWidget* shown : std::initializer_list<QWidget*>{&satzbestimmend(w), w.VN[6], w.VN[7], w.VR[3], w.VR[4], w.SSCheck1})
    EXPECT_TRUE(shown->isVisibleTo(&w));
  EXPECT_EQ(w.Label1[18]->text(), "Satzbestimmender Reingewinn");
  EXPECT_EQ(w.Label1[19]->text(), "Verhältniskapital");
  EXPECT_EQ(w.Label1[9]->text(), "Total Staatssteuer");
  EXPECT_EQ(w.Label1[10]->text(), "Grundstück-Bewertung");
  EXPECT_EQ(w.Label1[8]->text(), "Grundstücksteuer");
  EXPECT_EQ(w.SSCheck1->text(), "Holding-, Domizil- oder Verwaltungsgesellschaft");
  // Enter and Tab go down the rows.
  const QWidget* order[] = {w.txt[0], w.VN[0], w.VN[1], &satzbestimmend(w), w.VN[7], w.VN[3], w.VN[4], w.VN[2], w.VN[6], w.SSCheck1};
  for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_EQ(order[i - 1]->nextInFocusChain(), order[i]) << i;
  EXPECT_EQ(w.txt[0]->text(), "360");
  EXPECT_EQ(w.txt[6]->text(), "Treuhand Rhein");
  EXPECT_EQ(w.txt[7]->text(), "Rheinsprung 4");
  EXPECT_EQ(w.txt[8]->text(), "");
  EXPECT_EQ(w.txt[9]->text(), "4051 Basel");
  // No record: empty boxes and taxes of 0.
  EXPECT_EQ(w.VN[0]->text(), "");
  EXPECT_EQ(w.VR[10]->text(), "0.00");
  EXPECT_EQ(w.mstrSatzGewinn, "0.0");
}

TEST_F(BsCompanyWindow, TheWorkedExamples) {
  struct Case {
    const char* name;
    QString ghs;
    bool holding;
    const char* satz;
    const char* satzKapital;
    // VR(0) cantonal profit tax, (1) federal, (2) capital tax, (3) their total, (4) property
    // tax, (8) cantonal burden, (10) total.
    std::array<const char*, 7> vr;
  };
  const Case cases[] = {
      {"ordinary", mainReturn("100000", "2000000", "2000000"), false, "14.0", "5.25",
       {"14'000.00", "8'500.00", "10'500.00", "24'500.00", "0.00", "24'500.00", "33'000.00"}},
      {"holding", mainReturn("100000", "2000000", "2000000"), true, "14.0", "0.5",
       {"14'000.00", "8'500.00", "1'000.00", "15'000.00", "0.00", "15'000.00", "23'500.00"}},
      {"minimum tax", mainReturn("100000", "2000000", "2000000", "20000000"), false, "14.0", "5.25",
       {"14'000.00", "8'500.00", "10'500.00", "24'500.00", "40'000.00", "40'000.00", "48'500.00"}},
      {"rate rounding", mainReturn("50000", "", "1234567"), false, "13.1", "5.25",
       {"6'550.00", "4'250.00", "0.00", "6'550.00", "0.00", "6'550.00", "10'800.00"}},
      {"negative profit", mainReturn("-20000", "1000000", "1000000", "", "-20000"), false, "0.0", "5.25",
       {"0.00", "0.00", "5'250.00", "5'250.00", "0.00", "5'250.00", "5'250.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handOver("GHS", c.ghs);
    core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(c.holding);
    canton::frmBerechnung w;
    w.Form_Load();
    EXPECT_EQ(w.SSCheck1->isChecked(), c.holding);
    EXPECT_EQ(w.mstrSatzGewinn, QLatin1String(c.satz));
    EXPECT_EQ(w.mstrSatzKapital, QLatin1String(c.satzKapital));
    const std::size_t results[] = {0, 1, 2, 3, 4, 8, 10};
    for (std::size_t i = 0; i < std::size(results); ++i)
      EXPECT_EQ(w.VR[results[i]]->text(), QLatin1String(c.vr[i])) << "VR(" << results[i] << ")";
    EXPECT_EQ(w.VR[9]->text(), w.VR[1]->text());
  }
  // The boxes as the ordinary company's record fills them.
  handOver("GHS", mainReturn("100000", "2000000", "2000000"));
  handOver("ABA", recordText({"", ""}));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[1]->text(), "100'000");
  EXPECT_EQ(w.VN[2]->text(), "2'000'000");
  EXPECT_EQ(w.VN[3]->text(), "0.000");
  EXPECT_EQ(w.VN[7]->text(), "2'000'000");
  EXPECT_EQ(satzbestimmend(w).text(), "100'000");
  EXPECT_EQ(w.VN[6]->text(), "");
}

// Typed corrections compute with the shown separators; a deduction above 100 % becomes 100.
TEST_F(BsCompanyWindow, TypedInputsAndTheHoldingBoxRecompute) {
  handOver("GHS", mainReturn("100000", "2000000", "2000000"));
  handOver("ABA", recordText({"120", "50"}));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[3]->text(), "100.000");
  EXPECT_EQ(w.VN[4]->text(), "50.000");
  EXPECT_EQ(w.VR[0]->text(), "0.00");
  EXPECT_EQ(w.VR[1]->text(), "4'250.00");

  w.VN[3]->setText(QStringLiteral("0"));
  satzbestimmend(w).setText(QStringLiteral("300'000"));
  w.txt[0]->setText(QStringLiteral("180"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.mstrSatzGewinn, "20.0");
  EXPECT_EQ(w.VR[0]->text(), "20'000.00");
  EXPECT_EQ(w.VR[2]->text(), "5'250.00");

  w.SSCheck1->click();
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  EXPECT_EQ(saves_->count, 1);
  EXPECT_EQ(w.VR[2]->text(), "500.00");
  EXPECT_EQ(w.mstrSatzKapital, "0.5");
}

TEST_F(BsCompanyWindow, ATaxExemptReturnTakesOnlyThePropertyValuation) {
  setFlags(canton_testing::kExempt);
  handOver("GHS", mainReturn("100000", "2000000", "2000000", "5000000"));
  handOver("ABA", recordText({"10", "10"}));
  handOver("HJA", recordText({"40000", "1000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[6]->text(), "1'000'000");
  for (const std::size_t i : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(w.VN[i]->text(), i == 3 || i == 4 ? "0.000" : "") << i;
  EXPECT_EQ(satzbestimmend(w).text(), "");
  EXPECT_EQ(w.VR[4]->text(), "2'000.00");
  EXPECT_EQ(w.VR[8]->text(), "2'000.00");
  EXPECT_EQ(w.VR[10]->text(), "2'000.00");

  const canton_testing::Printout out = printed([&] { EXPECT_TRUE(w.Drucken(true)); });
  canton_testing::expectInOrder(out.lines, {QStringLiteral("Steuerberechnung 2014 Kanton BS"),
                                            QStringLiteral("Steuerbefreite Institutionen"),
                                            QStringLiteral("Treuhand Rhein"),
                                            QStringLiteral("Steuerpflicht: 360 Tage"),
                                            QStringLiteral("Grundstück-Bewertung 1'000'000"),
                                            QStringLiteral("Grundstücksteuer 2‰ 2'000.00"),
                                            QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  for (const char* absent : {"Staatssteuer", "Gewinnsteuer", "Kapital", "Steuerbelastung"})
    EXPECT_EQ(canton_testing::findLine(out.lines, QLatin1String(absent)), -1) << absent << canton_testing::shown(out.lines);
}

TEST_F(BsCompanyWindow, TheCompanyPrintoutRowByRowWithinThePage) {
  handOver("GHS", mainReturn("100000", "2000000", "2000000", "20000000"));
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Rheinbord Apparatebau AG"));
  bool wentOut = false;
  canton_testing::Printout out = printed([&] { wentOut = w.Drucken(true); });
  EXPECT_TRUE(wentOut);
  canton_testing::expectInOrder(out.lines, {
      QStringLiteral("Steuerberechnung 2014 Kanton BS"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Rhein"),
      QStringLiteral("4051 Basel"),
      QStringLiteral("Rheinbord Apparatebau AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 100'000 100'000"),
      QStringLiteral("Verhältniskapital 2'000'000"),
      QStringLiteral("Gewinnsteuer 14.0% 14'000.00 8.5% 8'500.00"),
      QStringLiteral("Steuerbares Kapital 2'000'000"),
      QStringLiteral("Kapitalsteuer 5.25‰ 10'500.00"),
      QStringLiteral("Total Staatssteuer 24'500.00"),
      QStringLiteral("Grundstück-Bewertung 20'000'000"),
      QStringLiteral("Grundstücksteuer 2‰ 40'000.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 40'000.00 8'500.00"),
      QStringLiteral("Steuerbelastung Bund 8'500.00"),
      QStringLiteral("Steuerbelastung total 48'500.00"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  });
  EXPECT_EQ(canton_testing::findLine(out.lines, QStringLiteral("Beteiligungsabzug")), -1);
  EXPECT_EQ(canton_testing::findLine(out.lines, QStringLiteral("Satzbestimmender")), -1);
  EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);

  // The holding company's heading and rate, and the deduction row with a deduction.
  handOver("ABA", recordText({"12.5", "0"}));
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(true);
  canton::frmBerechnung holding;
  holding.Form_Load();
  out = printed([&] { EXPECT_TRUE(holding.Drucken(true)); });
  canton_testing::expectInOrder(out.lines, {QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"),
                                            QStringLiteral("Beteiligungsabzug Gewinnsteuer: 12.500% 0.000%"),
                                            QStringLiteral("Kapitalsteuer 0.5‰ 1'000.00")});
  EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);
}

// The print run loads the window unseen and prints it; refused inputs print nothing, so the
// run's row is not stamped.
TEST_F(BsCompanyWindow, ThePrintRunPrintsTheWindowOnlyWhenItComputes) {
  canton::installBerechnungDrucken();
  handOver("GHS", mainReturn("100000", "2000000", "2000000"));
  canton_testing::Printout out =
      printed([] { EXPECT_TRUE(printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true)); });
  EXPECT_GE(canton_testing::findLine(out.lines, QStringLiteral("Steuerbelastung total 33'000.00")), 0) << canton_testing::shown(out.lines);

  handOver("GHS", mainReturn("100000", "2000000", "2000000", "99999999999999999999"));
  dialogs().msgBoxAnswers = {1};
  platform::setCurrentPrinter(platform::openPdfPrinter());
  EXPECT_FALSE(printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Grundstück-Bewertung"))) << dialogs().msgBoxes[0].text.toStdString();
}

// An amount too large names its box and leaves the results as they were; nothing prints.
TEST_F(BsCompanyWindow, AnAmountTooLargeLeavesTheResultsAsTheyWere) {
  handOver("GHS", mainReturn("100000", "2000000", "2000000"));
  canton::frmBerechnung w;
  w.Form_Load();
  ASSERT_EQ(w.VR[10]->text(), "33'000.00");
  struct Case {
    QLineEdit* box;
    QString caption;
  };
  const Case cases[] = {{w.VN[2], w.Label1[6]->text()},
                        {&satzbestimmend(w), QStringLiteral("Satzbestimmender Reingewinn")},
                        {w.VN[7], QStringLiteral("Verhältniskapital")},
                        {w.VN[1], w.Label1[4]->text() + QStringLiteral(" (") + w.Label1[3]->text() + QLatin1Char(')')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    const QString before = c.box->text();
    c.box->setText(QStringLiteral("99999999999999999999"));
    EXPECT_FALSE(w.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(c.caption)) << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_EQ(w.VR[10]->text(), "33'000.00");
    EXPECT_EQ(w.VR[2]->text(), "10'500.00");
    EXPECT_FALSE(w.Drucken(true));
    c.box->setText(before);
    ASSERT_TRUE(w.Kalk());
  }
}

// The computation command: associations (kind 2) get the association window, tax-exempt
// bodies (7) the company window, corporations (4) none.
TEST_F(BsCompanyWindow, TheCommandOpensTheWindowOfTheKindOfReturn) {
  dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_back(1); };
  const std::pair<std::int16_t, const char*> kinds[] = {{2, "association"}, {7, "company"}, {1, "company"}};
  for (const auto& [kind, expected] : kinds) {
    SCOPED_TRACE(kind);
    QString shown;
    shell_tests::WhenShown<QDialog> look([&shown](QDialog& d) {
      shown = dynamic_cast<canton::frmBerechnungVerein*>(&d) ? QStringLiteral("association")
              : dynamic_cast<canton::frmBerechnung*>(&d)     ? QStringLiteral("company")
                                                             : QStringLiteral("other");
      d.reject();
    });
    EXPECT_TRUE(canton::SteuerberechnungFensterZeigen(kind));
    EXPECT_EQ(look.shown(), 1);
    EXPECT_EQ(shown, QLatin1String(expected));
  }
  dialogs().msgBoxes.clear();
  EXPECT_FALSE(canton::SteuerberechnungFensterZeigen(4));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Keine Steuerberechnung")));
  dialogs().onMsgBox = nullptr;
}

// Pictures for the developer, in the folder FISKARO_SCREENSHOTS names: the window's two tabs
// and the preview of the ordinary company with a property valuation.
TEST_F(BsCompanyWindow, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  handOver("GHS", mainReturn("100000", "2000000", "2000000", "20000000"));
  handOver("ABA", recordText({"12.5", "10"}));
  core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Rheinbord Apparatebau AG"));
  canton::frmBerechnung w;
  w.Form_Load();
  w.show();
  for (int tab = 0; tab < 2; ++tab) {
    w.SSActiveTabs1->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/bs-company-window-tab%1.png").arg(tab + 1)));
  }
  platform::setCurrentPrinter(platform::openPdfPrinter());
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    report.resize(760, 1040);
    report.preview().fitInView();
    QApplication::processEvents();
    EXPECT_TRUE(report.grab().save(folder + QStringLiteral("/bs-company-preview.png")));
    report.reject();
  });
  EXPECT_FALSE(w.Drucken(false));
  EXPECT_EQ(look.shown(), 1);
}

}  // namespace
