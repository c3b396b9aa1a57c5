// The Graubünden build on the data folder scripts/run prepares: its identity from the start
// on, the program's arguments, the demo company Alpina Holz AG with its seeded main form, a
// typed value and an inserted table line that survive reopening the return, and every page
// of the catalogue opening without a message.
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
#include "tests/canton/GrDemoFixture.h"
#include "core/FormRows.h"
#include "core/Projekt.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QFile>

#include <gtest/gtest.h>

namespace {

class GrDemoReturn : public canton_tests::GrDemoFixture {
 protected:
  void reopenReturn() {
    window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
};

TEST_F(GrDemoReturn, StartsAsTheGrisonsBuildInGermanWithoutAMessage) {
  QStringList steps;
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity(), {}, [&] { steps << seen("ReadReg1"); },
                       [&] { steps << seen("SubMain"); }),
            std::nullopt);
  EXPECT_EQ(steps, (QStringList{"ReadReg1 J GR language 0 barcode 1 2015 zj=0 hz=0",
                                "SubMain J GR language 0 barcode 1 2015 zj=1 hz=0"}));
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJGR15"));
  EXPECT_EQ(p.Sprachwahl, 1);
  EXPECT_TRUE(p.WHEingabe);
  EXPECT_TRUE(p.NoAssistent);
  EXPECT_TRUE(p.PDF417);
  EXPECT_EQ(p.NoOfVideos, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(core::runState().gInternalMode);
}

TEST_F(GrDemoReturn, SettingsOfAnotherCantonAndLanguageChangeOnlyTheUsersLanguage) {
  setUser(shell_tests::kRootKey, QStringLiteral("Kanton"), QStringLiteral("GE"));
  setUser(shell_tests::cantonKey(QStringLiteral("GR")), QStringLiteral("Sprache"), QStringLiteral("2"));
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Sprachwahl, 2);
  EXPECT_EQ(seen("after"), QStringLiteral("after J GR language 0 barcode 1 2015 zj=1 hz=0"));
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJGR15"));
}

// Without its own marker step the build takes them in the configuration step.
TEST_F(GrDemoReturn, TheInternalOptionAndASwitchLineOpenTheSwitchedReturn) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity(), {QStringLiteral("--internal"), QStringLiteral("<0000000004><GHS GHB>")}),
            std::nullopt);
  EXPECT_TRUE(core::runState().gInternalMode);
  EXPECT_EQ(shell::shellState().gCommandLine, QStringLiteral("<0000000004><GHS GHB>"));
  EXPECT_EQ(clients::returnContext().gOpenReturnId, QStringLiteral("4"));
}

TEST_F(GrDemoReturn, TheGenevaBuildTakesThemAsBefore) {
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  ASSERT_EQ(startBuild(canton::ge::genevaIdentity(), {QStringLiteral("--internal"), QStringLiteral("<0000000001><GHS GHB>")}),
            std::nullopt);
  EXPECT_TRUE(core::runState().gInternalMode);
  EXPECT_EQ(shell::shellState().gCommandLine, QStringLiteral("<0000000001><GHS GHB>"));
  EXPECT_EQ(clients::returnContext().gOpenReturnId, QStringLiteral("1"));
}

TEST_F(GrDemoReturn, TheDemoCompanyOpensWithItsFormsAndSeededPages) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  EXPECT_TRUE(core::gProjekt().Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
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

  openPage("GHS GHA");
  EXPECT_EQ(window_->windowTitle().contains(QStringLiteral("Formular 11a")), true) << window_->windowTitle().toStdString();
  EXPECT_EQ(field("A000").Text, QStringLiteral("Alpina Holz AG"));
  EXPECT_EQ(field("A044").Text, QStringLiteral("01.01.2014"));
  openPage("GHS GHB");
  EXPECT_EQ(field("N000").Text, QStringLiteral("100'000.00"));
  EXPECT_EQ(field("R008").Text, QStringLiteral("115'000.00"));
}

TEST_F(GrDemoReturn, ATypedValueAndAnInsertedLineSurviveReopeningTheReturn) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  openPage("GHS GHB");
  core::valueStore().mainForm.VN(1, 20) = QStringLiteral("4321");
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, true, true);

  openPage("WJV WJA");
  core::ValueArrays& pages = core::valueStore().pages;
  pages.VA(0, 0) = QStringLiteral("Bergbahnen Tannberg AG");
  pages.VA(0, 5) = QStringLiteral("Alpenkraft AG");
  forms::Eingaben& first = const_cast<forms::Eingaben&>(field("A000"));
  forms::setCurrentField(&first);
  core::cantonLayer().MakeGrids();
  forms::pageGrids().CopyLine(11);
  forms::setCurrentField(nullptr);
  EXPECT_EQ(pages.VA(0, 0), QString());
  EXPECT_EQ(pages.VA(0, 5), QStringLiteral("Bergbahnen Tannberg AG"));
  EXPECT_EQ(pages.VA(0, 10), QStringLiteral("Alpenkraft AG"));
  core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJV"), QStringLiteral("AB"), false, true, true, true);

  reopenReturn();
  openPage("GHS GHB");
  EXPECT_EQ(field("N020").Text, QStringLiteral("4'321.00"));
  EXPECT_EQ(field("N000").Text, QStringLiteral("100'000.00"));
  openPage("WJV WJA");
  EXPECT_EQ(field("A005").Text, QStringLiteral("Bergbahnen Tannberg AG"));
  EXPECT_EQ(field("A010").Text, QStringLiteral("Alpenkraft AG"));
}

TEST_F(GrDemoReturn, EveryPageOfTheCatalogueOpensWithoutAMessage) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  expectEveryPageOpensWithoutAMessage(140);
}

// A missing or damaged page file: the page window names it and closes, the program goes on
// and opens the next page.
TEST_F(GrDemoReturn, AMissingOrDamagedPageFileIsNamedAndThePageCloses) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  ASSERT_NO_FATAL_FAILURE(expectAMissingOrDamagedPageFileNamed(QStringLiteral("GR"), QStringLiteral("GR15")));
  EXPECT_EQ(field("N000").Text, QStringLiteral("100'000.00"));
}

// A missing or malformed canton definitions file is reported in one message naming it; the
// return and its pages still open.
TEST_F(GrDemoReturn, AMissingOrMalformedDefinitionsFileIsReportedOnceAndPagesStillOpen) {
  expectAMissingOrMalformedDefinitionsFileReportedOnce(
      QStringLiteral("GR/GR15J.xml"),
      [&] {
        ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
        ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
      },
      [&] {
        openPage("GHS GHA");
        EXPECT_EQ(field("A000").Text, QStringLiteral("Alpina Holz AG"));
      });
}

}  // namespace

namespace {

// The demo company's main return computes as a user works: the fields the calculation fills
// show on the pages, and an amount typed and left recomputes the profit, which the save hands
// over.
TEST_F(GrDemoReturn, TheMainReturnComputesAsTheUserLeavesAField) {
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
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
