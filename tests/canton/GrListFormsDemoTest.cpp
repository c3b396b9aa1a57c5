// The demo company's list forms in the Graubünden build: the securities list longer than its
// two pages, its first supplementary sheet, the debts and the DA-2 row, as a user opens them.
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class GrListFormsDemo : public canton_tests::DemoBuildFixture {
 protected:
  GrListFormsDemo() : DemoBuildFixture("GR") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
  static core::ValueArrays& pages() { return core::valueStore().pages; }
};

TEST_F(GrListFormsDemo, TheSecuritiesListShowsItsFirstEntriesTheSheetCountAndTheTotalsOfTheRest) {
  openPage("WJV WJA");
  EXPECT_EQ(pages().VA(0, 0), QStringLiteral("Graubündner Kantonalbank PS"));
  EXPECT_EQ(pages().VA(0, 55), QStringLiteral("Kiesweg Domleschg AG 12"));
  EXPECT_EQ(pages().VA(0, 15), QStringLiteral("Sägerei Valsot AG 4"));
  EXPECT_EQ(pages().VA(0, 60), QStringLiteral("1"));
  // Entries 49 to 52: tax values 1000 r, incomes 20 r.
  EXPECT_EQ(pages().VN(0, 40), QStringLiteral("202000"));
  EXPECT_EQ(pages().VN(0, 41), QStringLiteral("4040"));
  EXPECT_FALSE(pages().VR(0, 1).isEmpty());
  // Typing on the page and leaving the field recomputes its totals.
  const QString before = pages().VR(0, 1);
  pages().VN(0, 1) = QStringLiteral("1000000");
  bool noRedraw = true;
  QString code = QStringLiteral("WJ");
  core::cantonLayer().KantonKalk(false, false, noRedraw, code);
  EXPECT_NE(pages().VR(0, 1), before);

  openPage("WJV WJB");
  EXPECT_EQ(pages().VA(1, 0), QStringLiteral("Sparkonto Bank Linth 13"));
}

TEST_F(GrListFormsDemo, TheFirstSupplementarySheetShowsEntries49To52) {
  openPage("WMA WMA");
  EXPECT_EQ(pages().VA(0, 184), QStringLiteral("1"));
  EXPECT_EQ(pages().VA(0, 0), QStringLiteral("Bergbahnen Piz Nair AG 49"));
  EXPECT_EQ(pages().VA(0, 15), QStringLiteral("Obl. Gemeinde Chur 1.5 % 52"));
  EXPECT_EQ(pages().VA(0, 20), QString());
  EXPECT_EQ(pages().VN(0, 1), QStringLiteral("49000"));
  EXPECT_EQ(pages().VR(0, 1), QStringLiteral("202000"));
}

TEST_F(GrListFormsDemo, TheDebtsAndTheTaxCreditRowAreComputed) {
  openPage("SJV SJA");
  EXPECT_EQ(pages().VR(0, 0), QStringLiteral("290000"));
  EXPECT_EQ(pages().VR(0, 1), QStringLiteral("4550"));
  openPage("D2L D2A");
  EXPECT_EQ(pages().VR(0, 4), QStringLiteral("126"));
  EXPECT_EQ(pages().VN(0, 67), QStringLiteral("126"));
}

TEST_F(GrListFormsDemo, PageFiveCountsAsChangedAndBlankPlacesGetTheDefaultPlace) {
  openPage("K5A K5A");
  core::valueStore().gPageChanged = false;
  pages().VA(0, 28) = QStringLiteral("Davos");
  bool noRedraw = true;
  QString code = QStringLiteral("K5");
  core::cantonLayer().KantonKalk(false, false, noRedraw, code);
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_EQ(core::runState().gDefaultPlace, QStringLiteral("Davos"));

  openPage("G3S G3A");
  pages().VA(1, 28).clear();
  code = QStringLiteral("G3");
  core::cantonLayer().KantonKalk(false, false, noRedraw, code);
  EXPECT_EQ(pages().VA(1, 28), QStringLiteral("Davos"));
  pages().VA(1, 28) = QStringLiteral("Chur");
  core::cantonLayer().KantonKalk(false, false, noRedraw, code);
  EXPECT_EQ(pages().VA(1, 28), QStringLiteral("Chur"));
}

// WJA with its first rows, sheet count and totals, and WMA's sheet 1, for the developer to
// look at in the folder FISKARO_SCREENSHOTS names.
TEST_F(GrListFormsDemo, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  for (const auto& [key, name] : {std::pair{"WJV WJA", "gr-list-WJA"}, std::pair{"WMA WMA", "gr-list-WMA"}}) {
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  }
}

}  // namespace
