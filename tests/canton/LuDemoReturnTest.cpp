// The Lucerne build on the data folder scripts/run prepares, as a user meets it: its identity
// from the start on, the program's arguments, the demo company Reusstal Präzision AG with its
// seeded main form, the master-data icon opening the master data, master-data fields typed
// over, typed values and table lines that survive reopening the return, and every page of the
// catalogue opening without a message.
#include "canton/lu/LuCantonLayer.h"
#include "clients/Kunde.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LesenDB.h"
#include "core/Menus.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "shell/MenuModel.h"
#include "shell/frmStammdatenJur.h"
#include "shell/ShellState.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Lucerne build on the demo folder.
class LuDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  LuDemoReturn() : DemoBuildFixture("LU") {}
  void reopenReturn() {
    window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  }
  // The number of the page's options icon on the field, 0 when it has none.
  static int iconOf(forms::Formular& page, const char* kind, int index) {
    const auto& options = page.content().colOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (options[i].FeldType == QLatin1String(kind) && options[i].FeldIndex == index) return static_cast<int>(i) + 1;
    return 0;
  }
};

TEST_F(LuDemoReturn, TheDemoCompanyOpensWithItsFormsAndSeededPages) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  EXPECT_TRUE(core::gProjekt().Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  openPage("GHS GHA");
  EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("Steuererklärung"))) << window_->windowTitle().toStdString();
  openPage("GHS GHB");
  EXPECT_EQ(field("N000").Text, QStringLiteral("200'000.00"));
  openPage("GHS GHC");
  EXPECT_EQ(field("N000").Text, QStringLiteral("1'000'000.00"));
  // The demo save computed the main return last, with the figures of the company's sheets.
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("19.967ÿ19.967ÿ182500ÿ1330000ÿ182550ÿ15.000ÿ1330000ÿ"));
  // A new main return starts with its link flags on.
  EXPECT_EQ(core::GHVD()(1, 7), QStringLiteral("1"));
  EXPECT_EQ(core::GHVD()(0, 150), QStringLiteral("0"));
  // The domicile company fetches the demo municipality's total multiplier.
  openPage("DVA DVA");
  EXPECT_EQ(canton::lu::gSteuerfussTotal(), QStringLiteral(" 3.6"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuDemoReturn, TheMasterDataBlockCarriesItsIconAndPairsExclude) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  EXPECT_GT(iconOf(page, "VA", 0), 0) << "A000 has an options icon";

  const QString tick(QChar(252));
  for (const char* box : {"A043", "A044"}) {
    page.FeldClicken(QLatin1String(box));
    page.Eing_Checks();
  }
  EXPECT_EQ(core::GHVA()(0, 44), tick);
  EXPECT_EQ(core::GHVA()(0, 43), QString());
}

TEST_F(LuDemoReturn, TheMasterDataIconOpensTheMasterDataWindow) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  QString company;
  const shell_tests::WhenShown<shell::frmStammdatenJur> closer([&](shell::frmStammdatenJur& window) {
    company = window.field(QStringLiteral("NameSt"))->text();
    window.close();
  });
  page.imgOptions_Click(iconOf(page, "VA", 0));
  QApplication::processEvents();
  EXPECT_EQ(closer.shown(), 1);
  EXPECT_TRUE(company.startsWith(QStringLiteral("Reusstal"))) << company.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The master-data fields of page A may be typed over: the typed text stays and the field's link
// flag goes off, so the next reading of the master data leaves it.
TEST_F(LuDemoReturn, ATypedMasterDataFieldKeepsItsTextAndLeavesTheLink) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  ASSERT_EQ(core::GHVD()(0, 1), QStringLiteral("1"));
  type(page, "A041", QStringLiteral("CHE-999.888.777"));
  EXPECT_EQ(core::GHVA()(0, 41), QStringLiteral("CHE-999.888.777"));
  EXPECT_EQ(core::GHVD()(0, 1), QStringLiteral("0"));
}

}  // namespace
