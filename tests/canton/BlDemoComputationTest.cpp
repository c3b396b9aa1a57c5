// The Basel-Landschaft demo as a user meets it: the demo company's saved main return hands its
// figures to the company window, which the computation command opens with the worked example
// of an ordinary company; the demo association's command opens the associations window on its
// return's figures; an amount beyond range typed on a page is named, the page stays open with
// its values, and the save that follows stores nothing.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBaselLandAssociation.h"
#include "tools/demodata/DemoBaselLandReturn.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class BlDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  BlDemoComputation() : DemoBuildFixture("BL") {}
  static void picture(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
  static QStringList record(const char* group) {
    QStringList items = core::Ueb_Read(0, QLatin1String(group)).split(QChar(0xFF));
    if (!items.isEmpty()) items.removeLast();
    return items;
  }
};

// Birsmatt: profit 5 %, capital 2 per mille. The sheets' results (BlDemoSheetsTest): the profit
// of 165'280 of which 148'752 is Basel-Landschaft's, at (6'000 + 12 % of 65'280) / 165'280 less
// the participations' 22.084 %; the capital of 1'260'000 of which 1'071'000 is Basel-Landschaft's
// at 1 per mille, which the profit tax exceeds; the federal tax 8.5 % of 165'280 less 21.690 %; the
// municipality 5 % of the profit less 22.084 % and 2 per mille of the capital.
TEST_F(BlDemoComputation, TheCommandOpensTheCompanyWindowOnTheDemoRecord) {
  openDemoReturn();
  installTaxComputation();
  const QStringList items = record("GHS");
  ASSERT_EQ(items.size(), 16);
  EXPECT_EQ(items.mid(12, 4), (QStringList{"148752", "165280", "165280", "1071000"}));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  ASSERT_EQ(runTaxComputation([&](QWidget& widget) {
              auto& w = dynamic_cast<canton::frmBerechnung&>(widget);
              shown << w.windowTitle() << w.Cmbo->currentText() << w.txt[0]->text();
              for (const std::size_t i : {0, 1, 2, 6}) shown << w.VN[i]->text();
              for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
              shown << w.Label1[10]->text() << w.Label1[11]->text();
              shown << (w.HinweisEinfacheSteuer->isVisibleTo(&w) ? w.HinweisEinfacheSteuer->text() : QString());
              w.SSActiveTabs1->setCurrentIndex(0);
              picture(w, QStringLiteral("bl-company-window-values"));
              w.Cmbo->showPopup();
              QApplication::processEvents();
              picture(*w.Cmbo->view()->window(), QStringLiteral("bl-company-window-municipalities"));
              w.Cmbo->hidePopup();
              w.SSActiveTabs1->setCurrentIndex(1);
              picture(w, QStringLiteral("bl-company-window-addresses"));
            }),
            1);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung", "Birsmatt", "365", "148'752", "165'280", "1'071'000", "165'280", "9'700.75",
                                "11'001.60", "1'071.00", "9'700.75", "9'700.75", "7'937.10", "485.05", "18'122.90", "11'001.60",
                                "29'124.50", "Gemeindesteuer (Kap. à 0.20%, Ert. à 5.00%)", "Kirchensteuer (5.0%)",
                                "höhere von Gewinn- und Kapitalsteuer"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(BlDemoComputation, TheAssociationsCommandOpensTheAssociationsWindowOnItsReturn) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kBlAssociationReturn, true));
  EXPECT_TRUE(core::gProjekt().Verein);
  // The saved return: profit 42'000 less the surplus of 10'000 − 4'000, capital 80'000 and
  // 15'000.
  const QStringList items = record("VJA");
  ASSERT_EQ(items.size(), 7);
  EXPECT_EQ(items.at(0), "36000");
  EXPECT_EQ(items.at(4), "36000");
  EXPECT_EQ(items.at(5), "95000");
  EXPECT_EQ(items.at(6), "36000");
  installTaxComputation();
  shell::RunFormMenus(QStringLiteral("VJA VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) {
      QApplication::processEvents();
      shown << w->Cmbo->currentText();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      picture(*w, QStringLiteral("bl-association-window"));
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"Ergolzau", "36'000", "36'000", "95'000"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The sheets write the place and date of whichever of the two returns was computed last.
TEST_F(BlDemoComputation, TheLaterOfTheMainReturnAndTheAssociationsReturnSetsTheDefaults) {
  openDemoReturn();
  core::ValueStore& store = core::valueStore();
  store.mainForm.VA(3, 16) = QStringLiteral("Birsmatt");
  store.mainForm.VA(3, 23) = QStringLiteral("15.04.2015");
  store.pages.VA(3, 19) = QStringLiteral("Ergolzau");
  store.pages.VA(3, 18) = QStringLiteral("20.04.2015");
  const core::RunState& run = core::runState();
  for (const auto& [code, place, date] : {std::tuple{"GH", "Birsmatt", "15.04.2015"}, {"VJ", "Ergolzau", "20.04.2015"},
                                          {"GH", "Birsmatt", "15.04.2015"}}) {
    core::cantonLayer().KalkForm(QLatin1String(code));
    EXPECT_EQ(run.gDefaultPlace, QLatin1String(place)) << code;
    EXPECT_EQ(run.gDefaultDate, QLatin1String(date)) << code;
  }
}

// A stored value beyond the amount range (a damaged page) stops the calculation of every event:
// the field is named, the page stays open with what was typed, and the save stores nothing.
TEST_F(BlDemoComputation, AnAmountBeyondRangeIsNamedAndNothingIsSavedHalfComputed) {
  openDemoReturn();
  const QString stored = core::Ueb_Read(0, QStringLiteral("GHS"));
  forms::Formular& b = openPage("GHS GHB");
  core::valueStore().mainForm.VN(1, 25) = QStringLiteral("1E300");
  dialogs().msgBoxAnswers = {1};
  typeOver(b, "N027", QStringLiteral("4321"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, "Fehler 6 in FeldClicken: GHSGHBVN025: Overflow");
  EXPECT_TRUE(b.isVisible());
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 27), "4321.00") << "the typed value stays";
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 25), "1E300");

  // Leaving the page saves it: the calculation's error is offered again and, given up, the
  // save stores nothing.
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {2};
  shell::FormsQueryUnload();
  QApplication::processEvents();
  window_.reset();
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(QStringLiteral("GHSGHBVN025: Overflow")))
      << dialogs().msgBoxes.back().text.toStdString();
  ASSERT_TRUE(clients::KundeInit(demodata::kBirsmattReturn, true));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), stored);
  core::valueStore().mainForm.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 27), QString());
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 25), QStringLiteral("1000")) << "EB 01's result as the demo stored it";
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 24), QStringLiteral("150000"));
}

}  // namespace
