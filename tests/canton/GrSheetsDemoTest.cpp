// The demo company's real-estate, participation, depreciation, shareholder and allocation
// forms in the Graubünden build, as a user opens them: the figures the demo's save computed,
// the stored records, the shareholder's menu entry, and a sheet of form 19.1 left through the
// program's save that brings form 19 up to date.
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "shell/MenuModel.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GrSheetsDemo : public canton_tests::DemoBuildFixture {
 protected:
  GrSheetsDemo() : DemoBuildFixture("GR") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  }
  static core::ValueArrays& pages() { return core::valueStore().pages; }
  static QString stored(const char* letter, const char* group, const char* table) {
    const auto row = core::ReadRecForm(QLatin1String(letter), QLatin1String(group), QLatin1String(table));
    return row.ok() ? row.value() : QStringLiteral("<none>");
  }
  static QString menuText(const char* key) {
    const QAction* action = core::gProjekt().menuAction(shell::FindMenu(QLatin1String(key), true));
    return action ? action->text() : QStringLiteral("<no entry>");
  }
  // Types the text into the page's field and leaves it with the tab key.
  void type(const char* field, const QString& text) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->FeldClicken(QLatin1String(field));
    window_->CheckForDraw();
    QApplication::processEvents();
    QLineEdit& edit = *window_->editControl();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
    QApplication::processEvents();
  }
  // Leaves the page as the program does: saved when changed, the forms it feeds brought up to date.
  void leavePage() {
    window_->QueryUnload();
    window_->Unload();
    window_.reset();
  }
};

TEST_F(GrSheetsDemo, TheRealEstateListAndTheSaleSheetShowTheComputedProperties) {
  openPage("HJ0 HJB");
  EXPECT_EQ(pages().VN(1, 4), QStringLiteral("35000"));
  EXPECT_EQ(pages().VN(1, 9), QStringLiteral("22000"));
  // The company has neither flag: the canton splits stay empty; its record holds the total.
  EXPECT_EQ(pages().VN(1, 50), QString());
  EXPECT_EQ(stored("B", "HJ0", "UEBERGABE"), QStringLiteral("57000ÿÿÿ57000ÿ"));

  openPage("H00 HVA");
  const std::pair<int, const char*> texts[] = {{3, "1"}, {4, "Sägerei und Lager"}, {5, "01"}, {6, "Tannberg"},
                                               {7, "Gewerbeliegenschaft"}, {8, "Sagaweg 7"}, {10, "ü"}, {14, "1207"}};
  for (const auto& [index, text] : texts) EXPECT_EQ(pages().VA(0, index), QString::fromUtf8(text)) << index;
  const std::pair<int, const char*> amounts[] = {{3, "120000"}, {6, "15000"}, {7, "110000"}, {8, ""},
                                                 {9, "2400"},   {10, "107600"}, {11, ""}};
  for (const auto& [index, amount] : amounts) EXPECT_EQ(pages().VN(0, index), QLatin1String(amount)) << index;
  EXPECT_EQ(stored("A", "H00", "UEBERGABE"), QStringLiteral("107600ÿ"));
}

TEST_F(GrSheetsDemo, TheParticipationTakesTheGainOfItsSheet) {
  openPage("K00 KBA");
  EXPECT_EQ(pages().VA(0, 3).trimmed(), QStringLiteral("1"));
  EXPECT_EQ(pages().VA(0, 4), QStringLiteral("Holzwerk Surselva AG"));
  EXPECT_EQ(pages().VN(0, 3), QStringLiteral("37.500"));
  EXPECT_EQ(pages().VR(0, 8), QStringLiteral("112500"));

  openPage("ABA ABA");
  EXPECT_EQ(pages().VN(0, 2), QStringLiteral("25.00"));
  EXPECT_EQ(pages().VA(0, 7), QStringLiteral("25.00"));
  openPage("ABA ABB");
  EXPECT_EQ(pages().VN(1, 1), QStringLiteral("112500"));
  EXPECT_EQ(pages().VN(1, 3), QStringLiteral("121500"));
  EXPECT_EQ(pages().VN(1, 4), QStringLiteral("6075"));
  EXPECT_EQ(pages().VN(1, 5), QStringLiteral("500"));
  EXPECT_EQ(pages().VR(1, 21), QStringLiteral("114925"));
  EXPECT_FALSE(pages().VR(1, 22).isEmpty()) << "related to the main return's profit";
  // The participation's menu entry names it once its sheet is computed.
  EXPECT_EQ(menuText("K00 KBA"), QStringLiteral("Nr. 1 Holzwerk Surselva AG"));
}

TEST_F(GrSheetsDemo, DepreciationShareholderAndAllocationForms) {
  openPage("AAA AAA");
  EXPECT_EQ(pages().VN(0, 3), QStringLiteral("15.00"));
  EXPECT_EQ(pages().VN(0, 4), QStringLiteral("340000"));
  EXPECT_EQ(pages().VN(0, 60), QStringLiteral("40000"));
  openPage("AAA AAB");
  EXPECT_EQ(pages().VN(1, 4), QStringLiteral("18000"));
  EXPECT_EQ(pages().VN(1, 6), QStringLiteral("60.000"));

  openPage("BS0 BSA");
  EXPECT_EQ(pages().VA(0, 3), QStringLiteral("123.45.678.901"));
  EXPECT_EQ(pages().VA(0, 0), QStringLiteral("2014"));
  EXPECT_EQ(pages().VA(0, 1), QString());
  EXPECT_EQ(pages().VR(0, 0), QStringLiteral("128000"));
  EXPECT_EQ(menuText("BS0 BSA"), QStringLiteral("Lärcher Urs Verwaltungsrat"));

  openPage("SSL SSA");
  EXPECT_EQ(pages().VN(0, 0), QStringLiteral("125000"));
  EXPECT_EQ(pages().VN(0, 1), QStringLiteral("2200000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// A property abroad added and the holding flag set: leaving the list stores page B's record
// with the total, the result in Graubünden, that of the other cantons and the rest.
TEST_F(GrSheetsDemo, LeavingTheRealEstateListStoresItsCantonSplit) {
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = true;
  openPage("HJ0 HJA");
  pages().VA(0, 25) = QStringLiteral("AU");
  pages().VN(1, 10) = QStringLiteral("6000");
  pages().VN(1, 11) = QStringLiteral("1000");
  core::valueStore().gPageChanged = true;
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, QStringLiteral("HJ"));
  EXPECT_EQ(pages().VN(1, 50), QStringLiteral("35000"));
  EXPECT_EQ(pages().VN(1, 51), QStringLiteral("22000"));
  leavePage();
  EXPECT_EQ(stored("B", "HJ0", "UEBERGABE"), QStringLiteral("62000ÿ35000ÿ22000ÿ5000ÿ"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// A sheet of form 19.1 typed on and left: form 19 is read, computed and saved with it, and
// the sheet's own page keeps its values.
TEST_F(GrSheetsDemo, LeavingAnAllocationSheetBringsTheAllocationFormUpToDate) {
  const QString before = stored("A", "SSL", "FORMULARE");
  openPage("G00 GZA");
  EXPECT_EQ(pages().VA(0, 11), QStringLiteral("1"));
  type("N000", QStringLiteral("25000"));
  EXPECT_EQ(pages().VN(0, 6), QStringLiteral("175000"));
  leavePage();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_NE(stored("A", "SSL", "FORMULARE"), before);

  openPage("SSL SSA");
  EXPECT_EQ(pages().VN(0, 0), QStringLiteral("140000"));
  openPage("G00 GZA");
  EXPECT_EQ(pages().VN(0, 0), QStringLiteral("25000.00"));
}

// H00 with the sale and the 2 % deduction, ABB with the participation's result and the forms
// menu with the shareholder's entry, for the developer to look at in FISKARO_SCREENSHOTS.
TEST_F(GrSheetsDemo, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  for (const auto& [key, name] : {std::pair{"H00 HVA", "gr-sheets-H00"}, std::pair{"ABA ABB", "gr-sheets-ABB"}})
    EXPECT_TRUE(openPage(key).grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  // The shareholder's sheet relabels its entry when it is computed.
  openPage("BS0 BSA");
  core::Projekt& p = core::gProjekt();
  QAction* forms = nullptr;
  for (int i = 1; i <= p.menus().Count(); ++i)
    if (p.menus().Item(i).key == QLatin1String("Forms")) forms = p.menuAction(p.menus().Item(i).hMenu);
  ASSERT_NE(forms, nullptr);
  QMenu* series = nullptr;
  for (QAction* entry : forms->menu()->actions())
    if (entry->menu() && entry->text().startsWith(QLatin1String("Formular 12"))) series = entry->menu();
  ASSERT_NE(series, nullptr);
  series->popup(QPoint(20, 20));
  QApplication::processEvents();
  EXPECT_TRUE(series->grab().save(folder + QStringLiteral("/gr-sheets-menu-BS.png")));
  series->hide();
}

}  // namespace
