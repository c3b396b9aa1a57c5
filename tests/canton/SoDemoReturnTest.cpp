// The Solothurn demo company Aarefeld Präzisionsteile AG on the data folder scripts/run
// prepares, as a user meets it: the forms menu lists the supplementary sheets, a text field
// stops at its length, and a typed value survives reopening the return while a new sheet keeps
// its switches.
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
#include "tests/canton/DemoReturnsFixture.h"
#include "canton/so/SoCantonLayer.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Solothurn build on the demo folder.
class SoDemoReturn : public canton_tests::DemoReturnsFixture {
 protected:
  SoDemoReturn() : DemoReturnsFixture("SO") {}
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

TEST_F(SoDemoReturn, ATextFieldStopsAtItsLength) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHB");
  type(page, "A025", QString(60, QLatin1Char('x')));
  EXPECT_EQ(core::GHVA()(1, 25), QString(40, QLatin1Char('x')));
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

  ASSERT_NO_FATAL_FAILURE(reopen(demodata::kAarefeldReturn));
  openPage("E01 E0A");
  EXPECT_EQ(field("N000").Text, QStringLiteral("1'234.00"));
  openPage("E00 E0A");
  EXPECT_EQ(core::valueStore().pages.VN(0, 0), QStringLiteral("10000")) << "another sheet keeps its own row";
}

}  // namespace
