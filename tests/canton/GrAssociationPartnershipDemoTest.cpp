// The demo association and the demo partnership of the Graubünden build, as a user opens
// them: their forms in the menu, the computed figures of form 11c and of form 11e's page D,
// an amount delivered by its schedule that recomputes them, and the records their save stores.
#include "core/CantonLayer.h"
#include "core/FormRows.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "shell/MenuModel.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tools/demodata/DemoGrisonsAssociation.h"
#include "tools/demodata/DemoGrisonsPartnership.h"

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class GrAssociationPartnershipDemo : public canton_tests::DemoReturnsFixture {
 protected:
  GrAssociationPartnershipDemo() : DemoReturnsFixture("GR") {}
  // The build started and the return opened as the browser opens it.
  void start(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    openAsTheBrowserDoes(returnId);
  }
  // Puts an amount into a field that its schedule fills, as the schedule's transfer does, and
  // lets the page compute as after any change.
  void deliver(std::int16_t page, std::int16_t index, const QString& value) {
    pages().VN(page, index) = value;
    core::valueStore().gPageChanged = true;
    bool noRedraw = false;
    core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
    window_->CheckForDraw();
    QApplication::processEvents();
  }
  // Leaves the page as the program does: saved when changed, the forms it feeds brought up to date.
  void leavePage() {
    window_->QueryUnload();
    window_->Unload();
    window_.reset();
  }
  static QString stored(const char* letter, const char* group, const char* table) {
    const auto row = core::ReadRecForm(QLatin1String(letter), QLatin1String(group), QLatin1String(table));
    return row.ok() ? row.value() : QStringLiteral("<none>");
  }
  // The canton's returns offered in the forms menu (forms 11a to 11e).
  static QStringList formsInMenu() {
    QStringList forms;
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i)
      if (menus.Item(i).Group == shell::kGroupForms && menus.Item(i).Caption.contains(QRegularExpression(QStringLiteral("^Formular (&11|11&)[a-e] "))))
        forms << menus.Item(i).Caption;
    return forms;
  }
  static core::ValueArrays& pages() { return core::valueStore().pages; }
};

TEST_F(GrAssociationPartnershipDemo, TheAssociationShowsItsProfitAndItsCapitalLessTheFixedAmount) {
  start(demodata::kGrAssociationReturn);
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_EQ(formsInMenu(), QStringList{"Formular 11&c Vereine, Stiftungen und übrige jur. Personen"});

  openPage("VEA VEA");
  EXPECT_EQ(field("A002").Text, QStringLiteral("Skiclub Piz Mitgel"));
  EXPECT_EQ(field("A044").Text, QStringLiteral("01.05.2013"));
  openPage("VEA VEB");
  EXPECT_EQ(field("N000").Text, QStringLiteral("18'500.00"));
  EXPECT_EQ(field("R008").Text, QStringLiteral("18'500.00"));
  openPage("VEA VEC");
  EXPECT_EQ(field("R000").Text, QStringLiteral("120'000.00"));
  EXPECT_EQ(field("R001").Text, QStringLiteral("76'700.00"));
  // The hand-over record the demo's save left: items 1 to 4 are what the data sheet shows.
  // Its taxable capital is the association's own: nothing another demo return handed over.
  EXPECT_EQ(stored("A", "VEA", "UEBERGABE"), QStringLiteral("18500ÿ18500ÿ76700ÿ76700ÿÿ"));

  // The capital comes from its list of items.
  deliver(2, 10, QStringLiteral("30000"));
  EXPECT_EQ(field("R000").Text, QStringLiteral("30'000.00"));
  EXPECT_EQ(pages().VR(2, 1), QStringLiteral("-13300"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Leaving form 11c stores its page and its record and saves the main return with it.
  leavePage();
  EXPECT_TRUE(stored("A", "VEA", "UEBERGABE").contains(QStringLiteral("ÿ-13300ÿ"))) << stored("A", "VEA", "UEBERGABE").toStdString();
  EXPECT_NE(stored("A", "GHS", "FORMULARE"), QStringLiteral("<none>"));
  openAsTheBrowserDoes(demodata::kGrAssociationReturn);
  openPage("VEA VEC");
  EXPECT_EQ(field("N010").Text, QStringLiteral("30'000.00"));
  EXPECT_EQ(pages().VR(2, 1), QStringLiteral("-13300"));
}

TEST_F(GrAssociationPartnershipDemo, ThePartnershipSharesItsResultAmongItsTwoPartners) {
  start(demodata::kGrPartnershipReturn);
  EXPECT_TRUE(core::gProjekt().Kollektiv);
  EXPECT_EQ(formsInMenu(), QStringList{"Formular 11&e Personengesellschaften"});

  openPage("KJA KJA");
  EXPECT_EQ(pages().VA(0, 58), QStringLiteral("ü"));
  EXPECT_EQ(pages().VD(0, 4), QStringLiteral("01"));
  openPage("KJA KJB");
  EXPECT_EQ(field("R003").Text, QStringLiteral("100'000.00"));
  openPage("KJA KJD");
  EXPECT_EQ(field("N001").Text, QStringLiteral("60'000.00"));
  EXPECT_EQ(field("N008").Text, QStringLiteral("40'000.00"));
  EXPECT_EQ(pages().VN(3, 5), QStringLiteral("60000"));
  EXPECT_EQ(pages().VN(3, 12), QStringLiteral("40000"));
  EXPECT_EQ(pages().VR(3, 0), QStringLiteral("100"));
  EXPECT_EQ(pages().VR(3, 1), QStringLiteral("100000"));

  // The shares come from the partners' list.
  deliver(3, 0, QStringLiteral("75"));
  deliver(3, 7, QStringLiteral("25"));
  EXPECT_EQ(field("N001").Text, QStringLiteral("75'000.00"));
  EXPECT_EQ(field("N008").Text, QStringLiteral("25'000.00"));
  EXPECT_EQ(pages().VR(3, 1), QStringLiteral("100000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  leavePage();
  openAsTheBrowserDoes(demodata::kGrPartnershipReturn);
  openPage("KJA KJD");
  EXPECT_EQ(field("N001").Text, QStringLiteral("75'000.00"));
  EXPECT_EQ(field("N008").Text, QStringLiteral("25'000.00"));
}

TEST_F(GrAssociationPartnershipDemo, TheDataSheetsShowTheReturnsOwnFigures) {
  start(demodata::kGrPartnershipReturn);
  openPage("BCA BKA");
  EXPECT_EQ(pages().VA(0, 6), QStringLiteral("1"));
  EXPECT_EQ(pages().VA(0, 7), QStringLiteral("440909"));
  EXPECT_FALSE(pages().VN(0, 0).isEmpty());
  EXPECT_EQ(pages().VN(0, 2), QString());

  openAsTheBrowserDoes(demodata::kGrAssociationReturn);
  openPage("BCA BVA");
  EXPECT_EQ(pages().VN(0, 0), QStringLiteral("18500"));
  EXPECT_EQ(pages().VA(0, 9), QStringLiteral("01.05.2013 - 30.04.2014"));
}

// The partnership's page D with the two shares and the association's page C, for the
// developer to look at in the folder FISKARO_SCREENSHOTS names.
TEST_F(GrAssociationPartnershipDemo, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  start(demodata::kGrPartnershipReturn);
  EXPECT_TRUE(openPage("KJA KJD").grab().save(folder + QStringLiteral("/gr-partnership-KJD.png")));
  openAsTheBrowserDoes(demodata::kGrAssociationReturn);
  EXPECT_TRUE(openPage("VEA VEC").grab().save(folder + QStringLiteral("/gr-association-VEC.png")));
}

}  // namespace
