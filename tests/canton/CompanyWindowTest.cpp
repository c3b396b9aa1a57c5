// The company tax computation window with the Graubünden computation: reading the return,
// the load steps, the field and box events, and what it shows.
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

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton_testing::recordText;

// Notes each master-data save; a failing one puts the stored values back as the real save
// does, after its own message.
class Saves final : public shell::ReturnServices {
 public:
  int count = 0;
  bool fail = false;
  void StammdatenSpeichern(const QString& mode) override {
    ++count;
    EXPECT_EQ(mode, QString());
    if (!fail) {
      stored_ = {core::feldIsTrue(QStringLiteral("Mitarbeit")), core::feldIsTrue(QStringLiteral("MitarbeitVoll"))};
      return;
    }
    core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(stored_.first);
    core::gFelder().Item(QStringLiteral("MitarbeitVoll")).Wert = core::Variant(stored_.second);
  }

 private:
  std::pair<bool, bool> stored_{false, false};
};

class CompanyWindow : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
    setFlags({.Kapital = true});
    core::gFelder().Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    auto saves = std::make_unique<Saves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
  }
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
  static void handOver(const char* group, const QString& text) {
    core::setCachedUebergabe(QString::fromLatin1(group), QStringLiteral("A"), text);
  }
  // The texts the pure computation gives for what the window shows now.
  static canton::gr::FirmenErgebnis expected(const canton::frmBerechnung& w) {
    canton::gr::FirmenEingaben ein;
    for (std::size_t i = 0; i < w.VN.size(); ++i) ein.VN[i] = w.VN[i]->text();
    ein.tage = w.txt[0]->text();
    ein.holding = w.SSCheck1->isChecked();
    ein.domizil = w.SSCheck2->isChecked();
    ein.textStaatssteuer = QStringLiteral("Staatssteuer");
    return std::get<canton::gr::FirmenErgebnis>(canton::gr::Kalk(ein));
  }
  static void show(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  Saves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace

TEST_F(CompanyWindow, LoadsTheMainReturnAndComputesIt) {
  liableAllYear();
  handOver("GHS", recordText({"115000", "115000", "", "850000", "850000"}));
  core::gFelder().Item(QStringLiteral("MitarbeitVoll")).Wert = core::Variant(true);
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Steuerberechnung"));
  EXPECT_EQ(w.txt[0]->text(), QStringLiteral("360"));
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("115'000"));
  EXPECT_EQ(w.VN[7]->text(), QStringLiteral("850'000"));
  EXPECT_FALSE(w.SSCheck1->isChecked());
  EXPECT_TRUE(w.SSCheck2->isChecked());
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("6'325.00"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("1'955.00"));
  // Domicile: the shares of the profit tax only.
  EXPECT_EQ(w.VR[6]->text(), QStringLiteral("6'261.75"));
  EXPECT_EQ(w.VR[8]->text(), QStringLiteral("15'205.90"));
  EXPECT_EQ(w.Label1[9]->text(), QStringLiteral("Staatssteuer (100.0%)"));
  EXPECT_EQ(w.Label1[10]->text(), QStringLiteral("Interkommunaler Finanzausgleich (99.0%)"));
  EXPECT_EQ(w.Label1[19]->text(), QStringLiteral("Satzbestimmendes Kapital"));
  EXPECT_EQ(w.SSActiveTabs1->tabText(0), QStringLiteral("Personalien"));
  EXPECT_EQ(w.SSActiveTabs1->tabText(1), QStringLiteral("Adresse"));
  EXPECT_TRUE(w.Cmbo->isHidden());
  EXPECT_TRUE(w.VN[5]->isHidden());
  EXPECT_EQ(w.mstrSatzGewinn, QStringLiteral("5.5"));
  EXPECT_EQ(w.mdblErtragSatz[4], 0.07);
  EXPECT_EQ(w.mcurErtragGrenze[4], core::Currency::fromInt(112000));
  const canton::gr::FirmenErgebnis e = expected(w);
  for (std::size_t i = 0; i < w.VR.size(); ++i) EXPECT_EQ(w.VR[i]->text(), e.VR[i]) << i;
}

TEST_F(CompanyWindow, OutOfCantonReadsItsOwnRecordAndTheDaysOfThePeriod) {
  setFlags({.Ausser2 = true});
  handOver("GHS", recordText({"999999"}));
  handOver("G3S", recordText({"200000", "", "", "500000", "500000", "10"}));
  core::gFelder().Add(QStringLiteral("SteuerPflVonSt"), QStringLiteral("01.01.2014"));
  core::gFelder().Add(QStringLiteral("SteuerPflBisSt"), QStringLiteral("30.06.2014"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), QStringLiteral("180"));
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("200'000"));
  EXPECT_EQ(w.VN[1]->text(), QString());
  EXPECT_EQ(w.VN[3]->text(), QStringLiteral("10.000"));
  EXPECT_EQ(w.VN[4]->text(), QStringLiteral("0.000"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("575.00"));
}

TEST_F(CompanyWindow, WithoutARecordEverythingIsZero) {
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), QStringLiteral("0")) << "no liability dates: 0 days, for the user to type";
  EXPECT_EQ(w.VN[0]->text(), QString());
  EXPECT_EQ(w.VR[10]->text(), QStringLiteral("0.00"));
}

TEST_F(CompanyWindow, AnotherCantonComputesNothing) {
  handOver("GHS", recordText({"115000"}));
  core::gProjekt().setKanton(QStringLiteral("SO"));
  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("115000"));
  EXPECT_EQ(w.VR[0]->text(), QString());
}

TEST_F(CompanyWindow, DaysComputeAtEveryKeyAndAmountsWhenLeft) {
  handOver("GHS", recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  show(w);
  w.txt[0]->setFocus();
  w.txt[0]->selectAll();
  QTest::keyClicks(w.txt[0], QStringLiteral("18"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("230.00"));
  QTest::keyClicks(w.txt[0], QStringLiteral("0"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("2'300.00"));

  w.VN[0]->setFocus();
  w.VN[0]->setText(QStringLiteral("100000"));
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("55'000.00"));
  w.VN[2]->setFocus();
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("5'500.00"));
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("100'000"));
}

TEST_F(CompanyWindow, ABoxComputesStoresAndSaves) {
  handOver("GHS", recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  show(w);
  w.SSCheck2->click();
  EXPECT_TRUE(w.SSCheck2->isChecked());
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  EXPECT_FALSE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  EXPECT_EQ(saves_->count, 1);
  EXPECT_EQ(w.VR[6]->text(), QStringLiteral("54'450.00"));

  // Reopening shows the stored box.
  canton::frmBerechnung again;
  again.Form_Load();
  EXPECT_TRUE(again.SSCheck2->isChecked());

  w.SSCheck1->click();
  EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  EXPECT_EQ(w.VN[3]->text(), QStringLiteral("100.000"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("300.00"));
}

TEST_F(CompanyWindow, AFailedSavePutsTheBoxBack) {
  liableAllYear();
  handOver("GHS", recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  show(w);
  saves_->fail = true;
  w.SSCheck2->click();
  EXPECT_EQ(saves_->count, 1);
  EXPECT_FALSE(w.SSCheck2->isChecked());
  EXPECT_FALSE(core::feldIsTrue(QStringLiteral("MitarbeitVoll")));
  // Computed again without the box: the shares of the simple state tax.
  EXPECT_EQ(w.VR[6]->text(), QStringLiteral("59'004.00"));
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("4'600.00"));
}

TEST_F(CompanyWindow, AnAmountTooLargeIsNamedAndNothingIsStored) {
  handOver("GHS", recordText({"1000000", "1000000", "", "2000000", "2000000"}));
  canton::frmBerechnung w;
  w.Form_Load();
  show(w);
  dialogs().msgBoxAnswers = {1, 1};
  w.VN[2]->setText(QStringLiteral("99999999999999999999"));
  EXPECT_FALSE(w.Kalk());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«Steuerbares Kapital»"))) << dialogs().msgBoxes[0].text.toStdString();
  for (QLabel* result : w.VR) EXPECT_EQ(result->text(), QString());

  w.SSCheck1->click();
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_FALSE(w.SSCheck1->isChecked());
  EXPECT_EQ(saves_->count, 0);
  EXPECT_FALSE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
}

TEST_F(CompanyWindow, EveryCaptionKeyExistsInThreeLanguages) {
  for (const std::int16_t language : {1, 2, 3}) {
    core::gProjekt().Sprachwahl = language;
    canton::frmBerechnung w;
    w.Form_Load();
    for (const std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 16, 17, 18}) {
      EXPECT_FALSE(w.Label1[i]->text().isEmpty()) << language << ' ' << i;
    }
    for (core::SkinnedButton* button : w.Command1) EXPECT_FALSE(button->text().isEmpty()) << language;
  }
}
