// The Graubünden demo company Alpina Holz AG on the data folder scripts/run prepares: the forms
// menu lists the canton's forms before the federal ones, and the main return computes as the
// user leaves a field.
#include "canton/ge/GeCantonLayer.h"
#include "core/Globals.h"
#include "core/Menus.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "clients/Kunde.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "shell/MenuModel.h"
#include "shell/ShellState.h"
#include "tests/canton/DemoBuildFixture.h"
#include "core/FormRows.h"
#include "core/Projekt.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QFile>

#include <gtest/gtest.h>

namespace {

class GrDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  GrDemoReturn() : DemoBuildFixture("GR") {}
};

TEST_F(GrDemoReturn, TheFormsMenuListsTheCantonsFormsFirst) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  QStringList forms;
  core::Menus& menus = core::gProjekt().menus();
  for (int i = 1; i <= menus.Count(); ++i)
    if (menus.Item(i).Group == shell::kGroupForms && menus.Item(i).Caption.startsWith(QLatin1String("Formular ")))
      forms << menus.Item(i).Caption;
  // The canton's forms, then the federal ones.
  ASSERT_GT(forms.size(), 14);
  EXPECT_EQ(forms.mid(0, 14), (QStringList{"Formular &11a Kapitalgesellschaften und Genossenschaften", "Formular 12 &Leistungen an Gesellschafter",
                                "Formular 1&3 Wertschriften und Guthaben", "Formular 13.2 &Pauschale Steueranrechnung DA-2",
                                "Formular 13.3 Pauschale Steueranrechnung DA-3", "Formular 1&4 Schuldenverzeichnis",
                                "Formular 1&5 Liegenschaften", "Formular 15.1 Veräusserungsgewinn Liegenschaft",
                                "Formular 1&6 Angaben über Beteiligungen", "Formular 16.1 &Kapitalgewinn aus Beteiligung",
                                "Formular 17 &Abschreibungen und Rückstellungen", "Formular 1&9 Steuererausscheidung",
                                "Formular 19.1 Zusatzblätter Steuerausscheidung", "Formular &20 Holding- und Domizilgesellschaften"}));
}

// The demo company's main return computes as a user works: the fields the calculation fills
// show on the pages, and an amount typed and left recomputes the profit, which the save hands
// over.
TEST_F(GrDemoReturn, TheMainReturnComputesAsTheUserLeavesAField) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  core::gProjekt().FB = true;
  openPage("GHS GHA");
  EXPECT_EQ(field("A023").Text, QStringLiteral("Steueramt Tannberg, Dorfplatz 1"));
  EXPECT_EQ(field("A024").Text, QStringLiteral("7099 Tannberg"));
  EXPECT_EQ(field("A002").Text, QStringLiteral("Alpina Holz AG"));
  EXPECT_EQ(field("A040").Text, QStringLiteral("CH9400774000000220701"));
  EXPECT_EQ(field("A019").Text, QStringLiteral("Treuhand Bergtal AG Men Caduff"));
  openPage("GHS GHC");
  EXPECT_EQ(field("R000").Text, QStringLiteral("850'000.00"));
  openPage("GHS GHD");
  EXPECT_EQ(field("A009").Text, QStringLiteral("2013 (2012/13)"));
  EXPECT_EQ(field("A003").Text, QStringLiteral("2007 (2006/07)"));

  openPage("GHS GHB");
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // The amounts of the two lists come from their schedules; the later amounts are typed.
  window_->FeldClicken(QStringLiteral("N025"));
  window_->CheckForDraw();
  QApplication::processEvents();
  QLineEdit& edit = *window_->editControl();
  edit.selectAll();
  QTest::keyClicks(&edit, QStringLiteral("50000"));
  QTest::keyClick(&edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(core::valueStore().mainForm.VR(1, 8), QStringLiteral("165000"));
  EXPECT_EQ(field("R008").Text, QStringLiteral("165'000.00"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().systemBoxes.empty());

  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, false);
  const QString handedOver = core::valueStore().gUebergabeGH;
  EXPECT_TRUE(handedOver.startsWith(QStringLiteral("115000ÿ165000ÿ"))) << handedOver.toStdString();
  EXPECT_EQ(core::valueStore().gUebergabeGH, handedOver);
  const auto stored = core::ReadRecForm(QStringLiteral("A"), QStringLiteral("GHS"), QStringLiteral("UEBERGABE"));
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored.value(), handedOver.trimmed());
}

}  // namespace
