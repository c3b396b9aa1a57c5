// The Jura demo's association as a user meets it on a fresh demo folder: its declaration of
// associations computes its profit with the allowance and last year's open loss, its capital
// with the allowance, and its save stored the record of page A; leaving the pages and saving
// them stores the same again, and the tax computation command opens the associations' window on
// that record. Pictures of page B and the window behind the screenshots switch.
#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoJuraReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class JuAssociationDemo : public canton_tests::DemoBuildFixture {
 protected:
  JuAssociationDemo() : DemoBuildFixture("JU") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(reopen());
  }
  void reopen() {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kJuAssociationReturn, true));
  }
  static void picture(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  static QStringList values(const core::ValueArray& array, int page, std::initializer_list<int> indexes) {
    QStringList shown;
    for (int i : indexes) shown << array(page, i);
    return shown;
  }
  static QStringList record() { return core::Ueb_Read(0, QStringLiteral("GAS")).split(QChar(0xFF)).mid(0, 3); }
};

// Income of 60'000 less expenses of 36'500 is 23'500 in both columns; last year's loss of 4'000,
// of which 1'500 was offset, leaves 2'500 open, which both columns deduct, the first also the
// allowance of 15'000. Assets of 205'000 less debts of 40'000 and the allowance of 50'000 leave
// a capital of 115'000.
TEST_F(JuAssociationDemo, TheDeclarationComputesAndItsSaveStoredTheRecord) {
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(record(), (QStringList{"6000", "21000", "115000"}));

  openPage("GAS GAD");
  const core::ValueArrays& ga = core::valueStore().pages;
  EXPECT_EQ(values(ga.VN, 3, {1, 3, 14}), (QStringList{"-4000", "1500", "1500"}));
  EXPECT_EQ(values(ga.VR, 3, {0, 2}), (QStringList{"-4000", "-2500"}));

  forms::Formular& b = openPage("GAS GAB");
  EXPECT_EQ(values(ga.VN, 1, {1, 3, 15, 17}), (QStringList{"48000", "12000", "30000", "6500"}));
  EXPECT_EQ(values(ga.VR, 1, {0, 1, 2, 3, 6, 7, 8, 9}),
            (QStringList{"60000", "60000", "36500", "36500", "23500", "23500", "6000", "21000"}));
  EXPECT_EQ(values(ga.VN, 1, {46, 47, 48, 49}), (QStringList{"2500", "2500", "6000", "21000"}));
  EXPECT_EQ(field("N048").Text, "6'000.00");
  picture(b, "ju-association-GAB");

  openPage("GAS GAC");
  EXPECT_EQ(values(ga.VR, 2, {0, 1, 2, 3}), (QStringList{"205000", "40000", "165000", "115000"}));

  // The representative's line from the master data, without the e-mail address.
  openPage("GAS GAA");
  EXPECT_EQ(ga.VA(0, 17), QStringLiteral("Fiduciaire Sorne SA Rue de la Gare 4 2802 Sorne-Dessous 032 555 40 40"));
  EXPECT_EQ(ga.VA(0, 19), QStringLiteral("Fanfare de Sorne-Dessous"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Leaving a field and saving stores again what the demo stored.
TEST_F(JuAssociationDemo, LeavingAndSavingTheComputedPagesKeepsTheRecord) {
  const QStringList before = record();
  for (const char* key : {"GAS GAB", "GAS GAC", "GAS GAD"}) {
    SCOPED_TRACE(key);
    forms::Formular& page = openPage(key);
    page.FeldClicken(QStringLiteral("N000"));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
    core::Speichern(false, QStringLiteral("GA"), QStringLiteral("GAS"), QStringLiteral("ABCD"), false, true, true, true);
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(record(), before);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The associations' window starts from the record: the two profits (the second cut down to the
// hundred) and the capital, in the association's municipality.
TEST_F(JuAssociationDemo, TheAssociationWindowShowsTheDeclarationsRecord) {
  canton::installToolTargets();
  shell::RunFormMenus(QStringLiteral("GAS GAA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) {
      QApplication::processEvents();
      shown << w->Cmbo->currentText();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      picture(*w, "ju-association-window");
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"Sorne-Dessous", "6'000", "21'000", "115'000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
