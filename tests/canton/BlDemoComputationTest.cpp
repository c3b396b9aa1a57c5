// The Basel-Landschaft demo as a user meets it: the later of the main return and the
// associations' return sets the sheets' place and date; an amount beyond range typed on a page
// is named, the page stays open with its values, and the save that follows stores nothing.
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
};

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
