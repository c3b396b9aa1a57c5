// The Basel-Stadt company window headless on hand-over records in memory: the focus order of its
// rows, refused input that leaves the results as they were, the command by the kind of return
// and its pictures (its rows, worked examples, holding box, print-outs and print runs are
// checked with every build's in EveryBuildCompanyWindowTest.cpp).
#include "tests/canton/ProgramYearFixture.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/SheetDoubles.h"

#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/SteuerberechnungFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/Texts.h"
#include "tests/shell/StartupFixture.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using canton_testing::kCompany;

// Takes the master-data saves the windows ask for.
class Saves final : public shell::ReturnServices {
 public:
  void StammdatenSpeichern(const QString&) override {}
};

using canton_testing::handOverRecord;

// The main return's record with the profits (fields 5, 6 and 11), the capital (7), the
// property valuation (9) and the relation capital (10).
QString mainReturn(const char* gewinn, const char* kapital, const char* verhaeltnis, const char* grundstueck = "",
                   const char* satzbestimmend = nullptr) {
  return handOverRecord({"31.12.2014", "", "", "", gewinn, gewinn, kapital, "", grundstueck, verhaeltnis,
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
    previous_ = shell::setReturnServices(std::make_unique<Saves>());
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

  std::unique_ptr<shell::ReturnServices> previous_;
};

// Enter and Tab go down the rows.
TEST_F(BsCompanyWindow, TheFocusGoesDownTheRows) {
  canton::frmBerechnung w;
  w.Form_Load();
  const QWidget* order[] = {w.txt[0], w.VN[0], w.VN[1], &satzbestimmend(w), w.VN[7], w.VN[3], w.VN[4], w.VN[2], w.VN[6], w.SSCheck1};
  for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_EQ(order[i - 1]->nextInFocusChain(), order[i]) << i;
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
  handOver("ABA", handOverRecord({"12.5", "10"}));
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
