// Figures that travel between Zurich forms only through a save: a continuation participations
// sheet into the first sheet, and the first sheet's deduction into the main return's page 2
// and the tax window. Each step types on the real page of the demo folder, leaves it as a user
// does and reads what the other form then shows.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "canton/common/frmBerechnung.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoZurichReturn.h"

namespace {

class ZhSaveFlow : public canton_tests::DemoBuildFixture {
 protected:
  ZhSaveFlow() : DemoBuildFixture("ZH") {}

  void open() {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kSeeweidReturn, true));
    installTaxComputation();
  }
  // Leaves the open page as a user does: a changed page is computed and saved.
  void leave() {
    shell::FormsQueryUnload();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  }
  static QString item(const char* group, int n) {
    return core::Ueb_Read(0, QLatin1String(group)).section(QChar(0xFF), n - 1, n - 1);
  }
  static const QString& n(int page, int index) { return core::valueStore().pages.VN(page, index); }
};

TEST_F(ZhSaveFlow, AContinuationSheetReachesTheDeductionOfThePageTwoAndTheTaxWindow) {
  ASSERT_NO_FATAL_FAILURE(open());
  // The continuation sheet: 40000 of gross yield less 5 % and its share of the financing
  // costs (400000 of the first sheet's 1200000, of 30000).
  forms::Formular& later = openPage("BE1 BEA");
  typeOver(later, "N032", QStringLiteral("40000"));
  EXPECT_EQ(n(0, 35), QStringLiteral("2000"));
  EXPECT_EQ(n(0, 36), QStringLiteral("10000"));
  leave();
  EXPECT_EQ(item("BE1", 4), QStringLiteral("28000"));

  // The first sheet collects it beside its own 75000 and relates both to the main return's
  // profit.
  forms::Formular& first = openPage("BEA BEA");
  EXPECT_EQ(n(0, 62), QStringLiteral("103000"));
  const QString profit = n(0, 63);
  const QString deduction = n(0, 64);
  // 103000 of the main return's 123456.
  EXPECT_EQ(profit, QStringLiteral("123456"));
  EXPECT_EQ(deduction, QStringLiteral("83.431"));
  typeOver(first, "A000", QStringLiteral("Seeufer Giesserei AG"));
  leave();
  EXPECT_EQ(item("BEA", 1), deduction);

  forms::Formular& page2 = openPage("GHS GHB");
  typeOver(page2, "A000", QStringLiteral("Werkstrasse"));
  leave();
  EXPECT_EQ(core::valueStore().mainForm.VN(1, 43), deduction);

  QString shown;
  ASSERT_EQ(runTaxComputation([&](QWidget& w) { shown = dynamic_cast<canton::frmBerechnung&>(w).VN[3]->text(); }), 1);
  EXPECT_EQ(shown, deduction);
}

}  // namespace
