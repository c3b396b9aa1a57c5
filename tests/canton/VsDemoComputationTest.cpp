// The Valais demo's tax computations as a user asks for them on a fresh demo folder: "Calcul de
// l'impôt" on the company's return opens the company window with the figures of its saved main
// return; a church percentage and a real-estate value typed there recompute; its preview and its
// print to the PDF printer show the one page with both property-tax rows. On the association's
// return the command opens the association window, whose capital tax comes from the shipped sample
// tariff; a moved or damaged tariff leaves that tax empty with one message naming the file, and the
// company window, which needs no tariff, computes as before. Pictures behind the screenshots switch.
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/vs/VsFirmenBerechnung.h"
#include "core/SkinnedButton.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoValaisReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTarif = QStringLiteral("Stv/VS/trfva15.txt");

void picture(QWidget& w, const QString& name) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QApplication::processEvents();
  w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Typed into the box as a user types it, then left.
void typeAndLeave(QLineEdit& box, const QString& text) {
  box.clear();
  QTest::keyClicks(&box, text);
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &leave);
}

class VsDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  VsDemoComputation() : DemoBuildFixture("VS") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    installTaxComputation();
  }
  void TearDown() override {
    platform::setCurrentPrinter(nullptr);
    DemoBuildFixture::TearDown();
  }

  void open(std::int32_t returnId, const char* page) {
    ASSERT_TRUE(clients::KundeInit(returnId, true));
    shell::RunFormMenus(QLatin1String(page));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
  }

  // The command's window of the type handed to `act`, then closed; the number of such windows.
  template <class Window>
  int command(const std::function<void(Window&)>& act) {
    int windows = 0;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<Window*>(&d)) {
        ++windows;
        QApplication::processEvents();
        act(*w);
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    return windows;
  }

  // The company window's inputs VN(0), VN(1), VN(6), VN(2), VN(8), VN(9), VN(7) and its results
  // VR(0), VR(1), VR(2), VR(4) … VR(10).
  static QStringList companyFigures(canton::frmBerechnung& w) {
    QStringList shown{w.txt[0]->text()};
    for (const int i : {0, 1, 6, 2}) shown << w.VN[static_cast<std::size_t>(i)]->text();
    shown << canton::vs::VsEingabe(w, 8)->text() << canton::vs::VsEingabe(w, 9)->text() << w.VN[7]->text();
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  // The association window's inputs VN(0), VN(1), VN(2), VN(4) and its results VR(0), VR(1),
  // VR(2), VR(4) … VR(10).
  static QStringList associationFigures(canton::frmBerechnungVerein& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4}) shown << w.VN[i]->text();
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }

  QStringList associationWindow(const QString& name) {
    QStringList shown;
    EXPECT_EQ(command<canton::frmBerechnungVerein>([&](canton::frmBerechnungVerein& w) {
                shown = associationFigures(w);
                picture(w, name);
              }),
              1);
    return shown;
  }

  QStringList companyWindow() {
    QStringList shown;
    EXPECT_EQ(command<canton::frmBerechnung>([&](canton::frmBerechnung& w) { shown = companyFigures(w); }), 1);
    return shown;
  }
};

// The demo's saved main return: the Valais share of the profit 236'000 of the whole 295'000
// (federal and rate-determining, 6.19 %: 4'500 + 9.5 % of 145'000), the Valais share of the
// capital 3'637'500 of the whole 4'850'000 (2.35 per mille: 500 + 2.5 per mille of 4'350'000,
// on 3'637'000); no real estate, no church percentage.
const QStringList kDemoCompany = {"360",       "236'000",   "295'000",   "295'000",   "3'637'500", "4'850'000", "",
                                  "",          "14'620.00", "25'075.00", "8'530.08",  "23'150.08", "23'150.10", "23'150.10",
                                  "",          "46'300.20", "25'075.00", "71'375.20"};

// The demo association's saved return: a profit of 45'000 (4 %), the federal tax at 4.25 %, the
// capital of 150'000 at the sample tariff's 1 per mille; the state and municipality at their
// single share, no church share.
const QStringList kDemoAssociation = {"45'000",   "45'000",   "150'000",  "150'000",  "1'800.00", "1'912.50", "150.00",
                                      "1'950.00", "1'950.00", "1'950.00", "",         "3'900.00", "1'912.50", "5'812.50"};

TEST_F(VsDemoComputation, TheCompanyWindowShowsTheDemoRecordAndRecomputesWhatIsTyped) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRhonemontReturn, "GHS GHA"));
  QStringList opened, typed, labels, preview;
  int previews = 0;
  QStringList printed;
  const int windows = command<canton::frmBerechnung>([&](canton::frmBerechnung& w) {
    opened = companyFigures(w);
    labels = {w.windowTitle(), w.Label1[9]->text(), w.Label1[10]->text(), w.Label1[11]->text()};
    typeAndLeave(*w.VN[7], QStringLiteral("12"));
    typeAndLeave(*canton::vs::VsEingabe(w, 9), QStringLiteral("800000"));
    typed = companyFigures(w);
    picture(w, QStringLiteral("vs-demo-company-window"));
    w.SSActiveTabs1->setCurrentIndex(1);
    picture(w, QStringLiteral("vs-demo-company-window-address"));

    shell_tests::WhenShown<printing::BerichtForm> report([&](printing::BerichtForm& r) {
      previews = r.preview().pageCount();
      for (const printing::ReportText& text : r.VSPrinter1().pages().front().texts) preview << text.text;
      if (!qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) {
        r.resize(760, 1040);
        r.preview().fitInView();
        picture(r, QStringLiteral("vs-demo-company-preview"));
      }
      r.reject();
    });
    w.Command1[3]->click();
    QApplication::processEvents();

    platform::setCurrentPrinter(platform::openPdfPrinter());
    printed = canton_testing::printout(dir() + QStringLiteral("vs-demo-firma.pdf"), [&w] { w.Command1[0]->click(); }).lines;
  });
  ASSERT_EQ(windows, 1);
  EXPECT_EQ(labels, (QStringList{"Calcul de l'impôt", "Impôt cantonal (y.c. 0.08% impôt foncier)",
                                 "Impôt communal (y.c. 0.125% impôt foncier)", "Impôt ecclésiastique (0.0%)"}));
  EXPECT_EQ(opened, kDemoCompany);
  // 800'000 of real estate add 640 and 1'000; the church takes 12 % of the simple state tax.
  QStringList expected = kDemoCompany;
  expected[6] = "800'000";
  expected[7] = "12";
  for (const auto& [i, text] : {std::pair{12, "23'790.10"}, {13, "24'150.10"}, {14, "2'778.00"}, {15, "50'718.20"}, {17, "75'793.20"}})
    expected[i] = QLatin1String(text);
  EXPECT_EQ(typed, expected);
  EXPECT_EQ(previews, 1);
  canton_testing::expectInOrder(preview, {"Calcul de l'impôt  2014", "Canton VS", "Valeur fiscale des immeubles", "800'000",
                                          "Impôt cantonal (y.c. 0.08% impôt foncier)", "23'790.10",
                                          "Impôt communal (y.c. 0.125% impôt foncier)", "24'150.10",
                                          "Impôt ecclésiastique (12.0%)", "2'778.00", "Charge fiscale totale", "75'793.20",
                                          "Calcul provisoire sous réserve"});
  canton_testing::expectInOrder(printed, {"Calcul de l'impôt 2014 Canton VS", "Sociétés de capitaux et coopératives",
                                          "Assujettissement: 360 jours", "Impôt sur le bénéfice 6.19% 14'620.00 8.5% 25'075.00",
                                          "Valeur fiscale des immeubles 800'000", "Impôt sur le capital 2.35‰ 8'530.08",
                                          "Impôt cantonal (y.c. 0.08% impôt foncier) 23'790.10",
                                          "Impôt communal (y.c. 0.125% impôt foncier) 24'150.10",
                                          "Impôt ecclésiastique (12.0%) 2'778.00", "Charge fiscale totale 75'793.20",
                                          "Calcul provisoire sous réserve"});
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(VsDemoComputation, TheAssociationWindowTakesItsCapitalRateFromTheSampleTariff) {
  ASSERT_TRUE(QFileInfo::exists(programFolder() + kTarif));
  ASSERT_NO_FATAL_FAILURE(open(demodata::kVsAssociationReturn, "VJS VJA"));
  EXPECT_EQ(associationWindow(QStringLiteral("vs-demo-association-window")), kDemoAssociation);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Without a readable tariff the capital tax and what adds it stay empty, one message names the
// file at each opening; the company window computes as with the tariff.
TEST_F(VsDemoComputation, AMovedOrDamagedTariffLeavesTheCapitalTaxEmpty) {
  const QString tariff = programFolder() + kTarif;
  ASSERT_TRUE(QFileInfo::exists(tariff));
  const QStringList company = [this] {
    open(demodata::kRhonemontReturn, "GHS GHA");
    return companyWindow();
  }();
  QFile original(tariff);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray shipped = original.readAll();
  original.close();

  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"moved", [&] { ASSERT_TRUE(QFile::rename(tariff, tariff + QStringLiteral(".old"))); }},
      {"damaged", [&] {
         QFile::remove(tariff + QStringLiteral(".old"));
         QFile f(tariff);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write(shipped.left(shipped.indexOf("500000")) + "abc|500|0.0015\r\n999999999|0|0\r\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1, 1};
    open(demodata::kVsAssociationReturn, "VJS VJA");
    QStringList shown;
    EXPECT_EQ(command<canton::frmBerechnungVerein>([&](canton::frmBerechnungVerein& w) {
                shown = associationFigures(w);
                w.Kalk();
                picture(w, QStringLiteral("vs-demo-association-window-") + QLatin1String(c.what));
              }),
              1);
    QStringList expected = kDemoAssociation;
    for (const int i : {6, 7, 8, 9, 11, 13}) expected[i].clear();
    EXPECT_EQ(shown, expected) << "the profit and federal taxes without the tariff";
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << "once per opening";
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QDir::toNativeSeparators(tariff))) << dialogs().msgBoxes[0].text.toStdString();

    dialogs().msgBoxes.clear();
    open(demodata::kRhonemontReturn, "GHS GHA");
    EXPECT_EQ(companyWindow(), company);
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  }
}

}  // namespace
