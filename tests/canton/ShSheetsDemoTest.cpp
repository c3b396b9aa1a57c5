// The Schaffhausen demo's sheets and association as a user meets them on a fresh demo folder:
// the allocation, participation, capital-gain and depreciation sheets show what their saves
// computed, the main return shows what they handed over, the association return and its data
// sheet show their figures, and the options icon of the taxable profit opens the
// business-years dialog, whose OK changes what the tax computation starts from. Pictures of
// the pages and the dialog behind the screenshots switch.
#include "canton/common/frmBerechnung.h"
#include "canton/sh/BusinessYearsDialog.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoSchaffhausenSheets.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using canton::sh::DLGGJVN052_1;

class ShSheetsDemo : public canton_tests::DemoBuildFixture {
 protected:
  ShSheetsDemo() : DemoBuildFixture("SH") {}
  void open(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }
  static void picture(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  // The values of a field kind of the open page, by index.
  static QStringList values(const core::ValueArray& array, int page, std::initializer_list<int> indexes) {
    QStringList shown;
    for (int i : indexes) shown << array(page, i);
    return shown;
  }
};

// Sheet S00 allocates 60/30/10 by its factors and shares: the capital of 1'234'567 with the
// remainder on Schaffhausen's column, the profit of 123'456 less Schaffhausen's preference
// share of 10 % by the shares.
TEST_F(ShSheetsDemo, TheAllocationSheetShowsItsPercentagesAndAllocatedAmounts) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRandenblickReturn));
  forms::Formular& page = openPage("S00 SSA");
  const core::ValueArrays& s = core::valueStore().pages;
  EXPECT_EQ(s.VA(0, 13), "SH");
  EXPECT_EQ(values(s.VR, 0, {11, 12, 13}), (QStringList{"60.000", "30.000", "10.000"}));
  EXPECT_EQ(s.VN(0, 101), "1234567");
  EXPECT_EQ(values(s.VR, 0, {16, 17, 18}), (QStringList{"740740", "370370", "123457"}));
  EXPECT_EQ(s.VN(0, 96), "123456");
  EXPECT_EQ(values(s.VN, 0, {99, 97, 110}), (QStringList{"10", "12346", "12346"}));
  EXPECT_EQ(s.VR(0, 73), "111110");
  EXPECT_EQ(values(s.VR, 0, {63, 64, 65}), (QStringList{"60.000", "30.000", "10.000"}));
  EXPECT_EQ(values(s.VN, 0, {88, 89, 90}), (QStringList{"66666", "33333", "11111"}));
  EXPECT_EQ(values(s.VR, 0, {80, 81, 82, 79}), (QStringList{"79012", "33333", "11111", "123456"}));
  EXPECT_EQ(field("R016").Text, "740'740.00");
  // The other cantons' profit and capital go to the main return.
  EXPECT_EQ(core::POD(QStringLiteral("S00"), 0, 1), "44444");
  EXPECT_EQ(core::POD(QStringLiteral("S00"), 0, 3), "493827");
  // Tall enough to show the allocated profits too.
  page.resize(1000, 1500);
  picture(page, "SH-SSA-S00");
}

// The ticked row of AB0 takes the gain of its capital-gain sheet K00, which takes the row's
// name; the net income goes to the main return's quotas.
TEST_F(ShSheetsDemo, TheParticipationAndItsCapitalGainFeedEachOther) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRandenblickReturn));
  openPage("K00 KBA");
  const core::ValueArrays& k = core::valueStore().pages;
  EXPECT_EQ(k.VA(0, 3).trimmed(), "1");
  EXPECT_EQ(k.VA(0, 4), "Merishauser Präzisionsteile AG");
  EXPECT_EQ(values(k.VN, 0, {3, 19, 21}), (QStringList{"150.000", "30000", "120000"}));
  EXPECT_EQ(k.VR(0, 8), "30000");

  openPage("AB0 ABA");
  EXPECT_EQ(core::valueStore().pages.VN(0, 2), "40.000");
  EXPECT_EQ(core::valueStore().pages.VA(0, 7), "20.000");
  EXPECT_EQ(core::valueStore().pages.VA(0, 86), "Hertrag aus Zusatzblatt");
  forms::Formular& b = openPage("AB0 ABB");
  const core::ValueArrays& ab = core::valueStore().pages;
  EXPECT_EQ(values(ab.VN, 1, {0, 1, 3, 4, 5}), (QStringList{"30000", "30000", "60000", "3000", "1000"}));
  EXPECT_EQ(values(ab.VR, 1, {0, 1, 20, 21}), (QStringList{"56000", "", "56000", "56000"}));
  EXPECT_EQ(ab.VN(1, 60), "123456");
  EXPECT_EQ(ab.VR(1, 22), "45.36");
  EXPECT_EQ(ab.VR(1, 24), "20");
  picture(b, "SH-ABB-AB0");

  openPage("AA0 AAA");
  EXPECT_EQ(values(core::valueStore().pages.VR, 0, {0, 1, 2, 3}), (QStringList{"10000", "10000", "33.3", "6670"}));
}

// Page B takes the other cantons' profit from S00, the participation quotas from AB0 and no
// segment result from the empty MVA; the capital loses the other cantons' part.
TEST_F(ShSheetsDemo, TheMainReturnShowsWhatTheSheetsHandedOver) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRandenblickReturn));
  openPage("GHS GHB");
  const core::ValueArrays& gh = core::valueStore().mainForm;
  EXPECT_EQ(values(gh.VN, 1, {42, 60, 61, 52, 53, 50, 51}),
            (QStringList{"44444", "", "", "79012", "123456", "70.875", "45.36"}));
  EXPECT_EQ(field("N042").Text, "44'444.00");
  EXPECT_EQ(gh.VN(2, 55), "493827");
  EXPECT_EQ(gh.VR(2, 8), "740740");
  EXPECT_EQ(gh.VN(2, 54), "20");
}

TEST_F(ShSheetsDemo, TheAssociationReturnAndItsDataSheetShowTheirFigures) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kShAssociationReturn));
  EXPECT_TRUE(core::gProjekt().Verein);
  forms::Formular& b = openPage("VJS VJB");
  const core::ValueArrays& vj = core::valueStore().pages;
  // 54'550 of income less 12'000 of expenses; the canton column less the allowance of 20'000.
  EXPECT_EQ(values(vj.VN, 1, {1, 6, 8, 12}), (QStringList{"48050", "54550", "42550", "42550"}));
  EXPECT_EQ(values(vj.VR, 1, {3, 4}), (QStringList{"22550", "42550"}));
  picture(b, "SH-VJB-Verein");
  openPage("VJS VJC");
  EXPECT_EQ(core::valueStore().pages.VR(2, 7), "50400");
  openPage("BCA BCA");
  const core::ValueArrays& bc = core::valueStore().pages;
  EXPECT_EQ(values(bc.VN, 0, {0, 1, 2, 3, 4, 5}), (QStringList{"42500", "22500", "50000", "", "", ""}));
  EXPECT_EQ(bc.VA(0, 17), "Lindental");
}

// The icon of the taxable profit opens the dialog through the page window; switched on with a
// business year of 180 days, OK puts the overwritten profits back under the automatic
// hand-over, which the tax computation then starts from.
TEST_F(ShSheetsDemo, TheIconOfTheTaxableProfitOpensTheBusinessYearsDialog) {
  ASSERT_NO_FATAL_FAILURE(open(demodata::kRandenblickReturn));
  installTaxComputation();
  shell::RunFormMenus(QStringLiteral("GHS GHB"));
  QApplication::processEvents();
  forms::Formular* page = shell::pageWindow();
  ASSERT_NE(page, nullptr);
  page->FeldClicken(QStringLiteral("N052"));
  core::ValueArrays& gh = core::valueStore().mainForm;
  // The user's own figures, switched off.
  gh.VD(1, 52) = QStringLiteral("0");
  gh.VD(1, 53) = QStringLiteral("0");
  gh.VN(1, 52) = QStringLiteral("50000");
  gh.VN(1, 53) = QStringLiteral("60000");
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  auto startValue = [this] {
    QString shown;
    runTaxComputation([&shown](QWidget& w) { shown = dynamic_cast<canton::frmBerechnung&>(w).VN[0]->text(); });
    return shown;
  };
  const QString before = startValue();
  EXPECT_EQ(before, "50'000");

  int icon = 0;
  const auto& options = page->content().colOptions;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].DialogName == QLatin1String("DLGGHVN052_1")) icon = static_cast<int>(i) + 1;
  ASSERT_NE(icon, 0);
  QStringList shown;
  shell_tests::WhenShown<DLGGJVN052_1> dialog([&](DLGGJVN052_1& d) {
    EXPECT_EQ(d.windowTitle(), "Geschäftsjahre");
    shown << d.SE(0).text() << d.SE(1).text() << d.SE152().text() << d.SSDBCombo1().currentText();
    d.SE152().selectAll();
    QTest::keyClicks(&d.SE152(), QStringLiteral("180"));
    // The row chosen in the combo as a user chooses it.
    d.SSDBCombo1().setCurrentIndex(0);
    d.chooseTransfer(d.SSDBCombo1().currentText());
    shown << d.SE(2).text() << d.SE(3).text() << d.SETotal(0).text() << d.SETotal(1).text();
    picture(d, "SH-Geschaeftsjahre");
    d.cmdOKEnd(1).click();
  });
  page->imgOptions_Click(icon);
  ASSERT_EQ(dialog.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"123456", "123456", "360", "Ausschalten", "246912", "246912", "246912", "246912"}));
  EXPECT_EQ(values(gh.VD, 1, {52, 53, 152}), (QStringList{"1", "1", "180"}));
  EXPECT_EQ(values(gh.VN, 1, {52, 53}), (QStringList{"79012", "123456"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  // The field follows its source again and shows so.
  int linked = 0;
  for (const core::LinkedField& link : core::gLinkedFields())
    if (link.key == QLatin1String("N052")) linked += link.Linked ? 1 : -1;
  EXPECT_GT(linked, 0);
  EXPECT_EQ(startValue(), "79'012");
}

}  // namespace
