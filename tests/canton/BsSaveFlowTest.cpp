// Figures that travel between Basel-Stadt forms only through a save: a later
// participations sheet into the first and from there into the main return's
// page 4 and the tax window, the minimum-tax sheet's capitalised value into
// page 3 and the property tax, and the donations sheet into the association
// return. Each case types on the real page of the demo folder, leaves it as a
// user does and reads what the other form then shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "canton/common/frmBerechnung.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoBaselReturn.h"

namespace {

class BsSaveFlow : public canton_tests::DemoBuildFixture {
 protected:
  BsSaveFlow() : DemoBuildFixture("BS") {}

  void open(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(returnId, true));
    installTaxComputation();
  }
  // Leaves the open page as a user does: a changed page is computed and saved.
  void leave() {
    shell::FormsQueryUnload();
    QApplication::processEvents();
    window_.reset();
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }
  static QString item(const char* group, int n) {
    return core::Ueb_Read(0, QLatin1String(group)).section(QChar(0xFF), n - 1, n - 1);
  }
  const QString& n(int page, int index) { return core::valueStore().pages.VN(page, index); }
  const QString& r(int page, int index) { return core::valueStore().pages.VR(page, index); }
  QString main(int page, int index) { return core::valueStore().mainForm.VN(page, index); }
};

TEST_F(BsSaveFlow, ALaterParticipationsSheetReachesPage4AndTheTaxWindow) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRheinbordReturn));
  const QString before = item("ABA", 1);
  forms::Formular& later = openPage("AB1 ABB");
  typeOver(later, "N029", QStringLiteral("45000"));
  leave();

  openPage("ABA ABC");
  const QString state = r(2, 18);
  const QString federal = r(2, 20);
  // 53000 of its own and 45000 less 5 % and its financing share from the later
  // sheet, over the main return's profit of 171000; the federal column has the
  // same bases.
  EXPECT_EQ(state, QStringLiteral("53.947"));
  EXPECT_EQ(federal, QStringLiteral("53.947"));
  EXPECT_NE(state, before);
  EXPECT_EQ(item("ABA", 1), state);
  EXPECT_EQ(item("ABA", 2), federal);

  // Page 4 names a participation, so it takes both percentages when the return
  // is saved.
  forms::Formular& page4 = openPage("GHS GHD");
  typeOver(page4, "N001", QStringLiteral("150000"));
  leave();
  EXPECT_EQ(main(3, 3), state);
  EXPECT_EQ(main(3, 4), federal);

  QStringList shown;
  ASSERT_EQ(runTaxComputation([&](QWidget& w) {
              auto& window = dynamic_cast<canton::frmBerechnung&>(w);
              shown << window.VN[3]->text() << window.VN[4]->text();
            }),
            1);
  EXPECT_EQ(shown, (QStringList{"53.947", "53.947"}));
}

// The demo already stands at 13000, so the first row moves it away and the
// second back.
TEST_F(BsSaveFlow, TheMinimumTaxSheetsValueReachesPage3AndThePropertyTax) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRheinbordReturn));
  struct Case {
    const char* income;
    const char* capitalised;
    const char* tax;
  };
  for (const Case& c : {Case{"6500", "100000", "200.00"}, Case{"13000", "200000", "400.00"}}) {
    SCOPED_TRACE(c.income);
    forms::Formular& sheet = openPage("HJA HJA");
    typeOver(sheet, "N010", QLatin1String(c.income));
    typeOver(sheet, "N020", QStringLiteral("0"));
    EXPECT_EQ(r(0, 10), QLatin1String(c.income));
    leave();

    openPage("GHS GHC");
    EXPECT_EQ(core::valueStore().mainForm.VD(2, 130), QStringLiteral("1"));
    EXPECT_EQ(main(2, 135), QLatin1String(c.income));
    EXPECT_EQ(main(2, 45), QLatin1String(c.capitalised));
    QString tax;
    ASSERT_EQ(runTaxComputation([&](QWidget& w) { tax = dynamic_cast<canton::frmBerechnung&>(w).VR[4]->text(); }), 1);
    EXPECT_EQ(tax, QLatin1String(c.tax));
  }
}

TEST_F(BsSaveFlow, TheDonationsSheetReachesTheAssociationReturn) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kBsAssociationReturn));
  forms::Formular& sheet = openPage("VAA VAA");
  typeOver(sheet, "N000", QStringLiteral("1200"));
  typeOver(sheet, "N001", QStringLiteral("300"));
  typeOver(sheet, "N006", QStringLiteral("800"));
  typeOver(sheet, "N012", QStringLiteral("500"));
  leave();
  EXPECT_EQ(item("VAA", 1), QStringLiteral("1500"));

  // All three groups on the first line, the first group alone on the second.
  openPage("VJS VJB");
  EXPECT_EQ(n(1, 56), QStringLiteral("2800"));
  EXPECT_EQ(n(1, 57), QStringLiteral("1500"));
}

}  // namespace
