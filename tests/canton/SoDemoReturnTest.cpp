// The Solothurn demo company Aarefeld Präzisionsteile AG on the data folder scripts/run
// prepares, as a user meets it: the forms menu lists the supplementary sheets, master-data
// fields refuse typing, the address icon opens the master data on its tab, and a typed value
// survives reopening the return while a new sheet keeps its switches.
#include "core/Globals.h"
#include "core/LesenDB.h"
#include "core/LinkedFields.h"
#include "core/Menus.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "clients/Kunde.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "shell/MenuModel.h"
#include "shell/ShellState.h"
#include "shell/frmStammdatenJur.h"
#include "tests/canton/DemoBuildFixture.h"
#include "canton/so/SoCantonLayer.h"

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The Solothurn build on the demo folder.
class SoDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  SoDemoReturn() : DemoBuildFixture("SO") {}
  void reopenReturn() {
    window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kAarefeldReturn, true));
  }
};

TEST_F(SoDemoReturn, TheFormsMenuListsTheSupplementarySheets) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  QStringList heads;
  core::Menus& menus = core::gProjekt().menus();
  for (int i = 1; i <= menus.Count(); ++i)
    if (menus.Item(i).Group == shell::kGroupForms && menus.Item(i).Caption.startsWith(QLatin1String("EB-")))
      heads << menus.Item(i).Caption;
  EXPECT_EQ(heads, (QStringList{"EB-1&0 Abschreibungen und Aufwertungen", "EB-1&1 Rückstellungen und Wertberichtigungen",
                                "EB-1&2 Leistungen an Aktionäre ...",
                                "EB-1&3 Leistungen an/von Mutter und EB-1&7 Wertschriftenverzeichnis",
                                "EB-1&4 Domizil- und Verwaltungsgesellschaften", "EB-1&5 Angaben über Beteiligungen",
                                "EB-1&6 Steuerausscheidung", "EB-1&8 Angaben über Leistungen an Geschäfsleiter",
                                "EB-1&9 Nachweis über Veränderungen der Gestehungskosten",
                                "EB-2&0 Ergänzungsblatt für Immobilien bei Holdinggesellschaften"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SoDemoReturn, TypingIntoAMasterDataFieldIsUndoneAndAFreeFieldTakesIt) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  const QString before = core::GHVA()(0, 3);
  type(page, "A003", QStringLiteral("Olten"));
  EXPECT_EQ(core::GHVA()(0, 3), before);
  type(page, "A010", QStringLiteral("Olten"));
  EXPECT_EQ(core::GHVA()(0, 10), QStringLiteral("Olten"));
  // A text field stops at its length.
  forms::Formular& second = openPage("GHS GHB");
  type(second, "A025", QString(60, QLatin1Char('x')));
  EXPECT_EQ(core::GHVA()(1, 25), QString(40, QLatin1Char('x')));
}

TEST_F(SoDemoReturn, TheAddressIconOpensTheMasterDataOnItsTab) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  int number = 0;
  const auto& options = page.content().colOptions;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].FeldType == QLatin1String("VA") && options[i].FeldIndex == 62) number = static_cast<int>(i) + 1;
  ASSERT_GT(number, 0) << "A062 has an options icon";
  int shownTab = -1;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &shownTab] {
    auto* window = dynamic_cast<shell::frmStammdatenJur*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    shownTab = window->tabs().currentIndex();
    window->reject();
  });
  poll->start(10);
  page.imgOptions_Click(number);
  QApplication::processEvents();
  // Tab 2 counted from 1.
  EXPECT_EQ(shownTab, 1);
}

// A value typed on one sheet of a form of several sheets survives reopening the return while
// another sheet keeps its own row; a sheet saved for the first time is stored with its switches
// on.
TEST_F(SoDemoReturn, ATypedValueStaysOnItsSheetAndANewSheetKeepsItsSwitches) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& sheet = openPage("E01 E0A");
  type(sheet, "N000", QStringLiteral("1234"));
  core::Speichern(false, QStringLiteral("E0"), QStringLiteral("E01"), QStringLiteral("AB--"), false, true, true, true);
  openPage("E30 E3B");
  core::Speichern(false, QStringLiteral("E3"), QStringLiteral("E30"), QStringLiteral("AB--"), false, true, true, true);
  core::resetValueStore();
  core::LesenDB(QStringLiteral("E30 E3"), QStringLiteral("AB--"));
  EXPECT_EQ(core::VD()(1, 100), QStringLiteral("1"));

  reopenReturn();
  openPage("E01 E0A");
  EXPECT_EQ(field("N000").Text, QStringLiteral("1'234.00"));
  openPage("E00 E0A");
  EXPECT_EQ(core::valueStore().pages.VN(0, 0), QStringLiteral("10000")) << "another sheet keeps its own row";
}

}  // namespace
