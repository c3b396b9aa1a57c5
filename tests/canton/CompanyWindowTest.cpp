// The company tax computation window with the Graubünden computation: its figures against the
// pure computation, another canton on loading, the field events and the captions in every
// language (the window's rows, examples, boxes and print-out are checked with every build's in
// EveryBuildCompanyWindowTest.cpp).
#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "canton/gr/GrFirmenSteuer.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "shell/ReturnServices.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace, where QString is declared. A failed comparison then shows the text in quotes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton_testing::handOverRecord;

// Nothing these tests do saves the master data.
class NoSaves final : public shell::ReturnServices {
 public:
  // ADD_FAILURE doesn't stop the test: the window carries on as if saved, and the test is reported
  // as failed at its end.
  void StammdatenSpeichern(const QString&) override { ADD_FAILURE() << "the master data saved"; }
};

class CompanyWindow : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
    setFlags({.Kapital = true});
    // Item() in the tests reaches these fields by name, so they are added here, both false; a test
    // that wants one set changes its Wert before Form_Load.
    core::gFelder().Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    // The services replaced here are kept, so that TearDown can hand them back.
    previous_ = shell::setReturnServices(std::make_unique<NoSaves>());
  }
  // What SetUp installed is global state that outlives the test, so it is undone here before the
  // base fixture takes down its own part.
  void TearDown() override {
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gProjekt().Kapital = false;
    GrisonsFixture::TearDown();
  }
  // Liable to tax the whole year 2014.
  static void liableAllYear() {
    core::gFelder().Add(QStringLiteral("SteuerPflVonSt"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("SteuerPflBisSt"), QStringLiteral("31.12.2014"));
  }
  // Call this before Form_Load, which fills the amounts from the cached record.
  static void handOver(const char* group, const QString& text) {
    core::setCachedUebergabe(QString::fromLatin1(group), QStringLiteral("A"), text);
  }
  // The texts the pure computation gives for what the window shows now.
  static canton::gr::FirmenErgebnis expected(const canton::frmBerechnung& w) {
    // The inputs are read back from the window's own boxes, so this makes sense only after
    // Form_Load. The comparison covers how the window passes its inputs on and shows the results,
    // not whether the tax itself is right.
    canton::gr::FirmenEingaben ein;
    for (std::size_t i = 0; i < w.VN.size(); ++i) ein.VN[i] = w.VN[i]->text();
    ein.tage = w.txt[0]->text();
    ein.holding = w.SSCheck1->isChecked();
    ein.domizil = w.SSCheck2->isChecked();
    ein.textStaatssteuer = QStringLiteral("Staatssteuer");
    // A refused computation holds the variant's other alternative; std::get then throws and the
    // test fails instead of comparing empty texts.
    return std::get<canton::gr::FirmenErgebnis>(canton::gr::Kalk(ein));
  }
  static void show(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    // Qt gives keyboard focus only within the active window, and the focus changes in the tests
    // depend on that. A failed ASSERT leaves only this function, so the calling test still runs
    // on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace

// The window's figures are the pure computation's of what it shows, with the build's rate
// table; its tabs are named.
TEST_F(CompanyWindow, LoadsTheMainReturnAndComputesIt) {
  liableAllYear();
  handOver("GHS", handOverRecord({"115000", "115000", "", "850000", "850000"}));
  core::gFelder().Item(QStringLiteral("MitarbeitVoll")).Wert = core::Variant(true);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.SSActiveTabs1->tabText(0), QStringLiteral("Personalien"));
  EXPECT_EQ(w.SSActiveTabs1->tabText(1), QStringLiteral("Adresse"));
  EXPECT_EQ(w.mdblErtragSatz[4], 0.07);
  EXPECT_EQ(w.mcurErtragGrenze[4], core::Currency::fromInt(112000));
  const canton::gr::FirmenErgebnis e = expected(w);
  // The index is printed with a mismatch to tell which result row differs.
  for (std::size_t i = 0; i < w.VR.size(); ++i) EXPECT_EQ(w.VR[i]->text(), e.VR[i]) << i;
}

// The Graubünden computation stays installed from SetUp; only the return's canton differs. The
// handed-over amount still appears, as the plain 115000 without separators, while the result stays
// empty.
TEST_F(CompanyWindow, AnotherCantonComputesNothing) {
  handOver("GHS", handOverRecord({"115000"}));
  core::gProjekt().setKanton(QStringLiteral("SO"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("115000"));
  EXPECT_EQ(w.VR[0]->text(), QString());
}

TEST_F(CompanyWindow, DaysComputeAtEveryKeyAndAmountsWhenLeft) {
  handOver("GHS", handOverRecord({"1000000", "1000000", "", "2000000", "2000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  show(w);
  w.txt[0]->setFocus();
  // With the old days selected, the first digit typed replaces them instead of being appended.
  w.txt[0]->selectAll();
  QTest::keyClicks(w.txt[0], QStringLiteral("18"));
  // No focus change has happened yet, so the keys alone caused this result. 18 days give 230.00
  // and 180 days ten times as much, 2'300.00.
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("230.00"));
  QTest::keyClicks(w.txt[0], QStringLiteral("0"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("2'300.00"));

  w.VN[0]->setFocus();
  w.VN[0]->setText(QStringLiteral("100000"));
  // Setting the text alone leaves the old result standing: 5.5 % of 1'000'000 is 55'000.
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("55'000.00"));
  // Moving the focus to another box makes VN[0] lose it, which starts the computation: 5.5 % of
  // 100'000 is 5'500. It also rewrites the amount with its separator.
  w.VN[2]->setFocus();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("5'500.00"));
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("100'000"));
}

TEST_F(CompanyWindow, EveryCaptionKeyExistsInThreeLanguages) {
  for (const std::int16_t language : {1, 2, 3}) {
    // The language is set before the window is built and loaded, and each language gets a new
    // window, so no caption can be left over from the one before.
    core::gProjekt().Sprachwahl = language;
    canton::frmBerechnung w;
    w.Form_Load();
    for (const std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 16, 17, 18}) {
      EXPECT_FALSE(w.Label1[i]->text().isEmpty()) << language << ' ' << i;
    }
    for (core::SkinnedButton* button : w.Command1) EXPECT_FALSE(button->text().isEmpty()) << language;
  }
}
