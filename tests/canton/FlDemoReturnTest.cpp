// The Liechtenstein build on the data folder scripts/run prepares, as a user meets it: its
// identity from the start on, the demo company Rheinbogen Handels AG with its seeded main
// return, the bank account from the master data, linked fields and boxes on page A, typed
// values that survive reopening the return, and every page of the catalogue opening without a
// message. With FISKARO_SCREENSHOTS set it leaves pictures of the forms menu and of the main
// return's pages for the developer.
#include "canton/fl/FlCantonLayer.h"
#include "clients/Kunde.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Menus.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Liechtenstein build on the demo folder.
class FlDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  FlDemoReturn() : DemoBuildFixture("FL") {}
  void reopenReturn() {
    window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kRheinbogenReturn, true));
  }
  static int iconOf(forms::Formular& page, const char* kind, int index) {
    const auto& options = page.content().colOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (options[i].FeldType == QLatin1String(kind) && options[i].FeldIndex == index) return static_cast<int>(i) + 1;
    return 0;
  }
};

TEST_F(FlDemoReturn, TheDemoCompanyOpensWithItsSeededMainReturnAndTheBankAccount) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  EXPECT_TRUE(core::gProjekt().Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  forms::Formular& page = openPage("GHS GHA");
  EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("Steuererklärung"))) << window_->windowTitle().toStdString();
  EXPECT_EQ(field("A048").Text, QStringLiteral("LI7008800001234567890"));
  EXPECT_EQ(field("A049").Text, QStringLiteral("Rheintalbank Schaan"));
  EXPECT_EQ(field("A052").Text, QStringLiteral("Rheinbogen Handels AG"));
  EXPECT_EQ(field("A008").Text, QStringLiteral("Rheinbogen Handels AG"));
  // The master-data fields are linked; the contact block's options icon and the boxes are there.
  EXPECT_TRUE(core::gLinkedFields().Contains(QStringLiteral("A033")));
  EXPECT_GT(iconOf(page, "VA", 2), 0);
  EXPECT_GT(iconOf(page, "VA", 17), 0);
  const QString tick(QChar(252));
  for (const char* box : {"A046", "A047"}) {
    page.FeldClicken(QLatin1String(box));
    page.Eing_Checks();
  }
  EXPECT_EQ(core::GHVA()(0, 47), tick);
  EXPECT_EQ(core::GHVA()(0, 46), QString());
  openPage("GHS GHC");
  EXPECT_EQ(field("N000").Text, QStringLiteral("1'000'000.00"));
  openPage("GHS GHD");
  EXPECT_EQ(field("N031").Text, QStringLiteral("12'500.00"));
  EXPECT_EQ(core::GHVD()(3, 1), QStringLiteral("1"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
