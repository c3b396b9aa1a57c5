// The Solothurn demo holding company's allocation between Solothurn and Bern as a user meets
// it: the first allocation sheet, the capital share its main return takes, and the helper
// dialog of the taxable profit switched to the allocation's share.
#include "canton/common/CantonToolTargets.h"
#include "canton/so/SoCantonLayer.h"
#include "canton/so/frmProfitSource.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Each test works on the program's global state: menus open pages, the value store holds the open
// arrays, and hand-over items carry results between forms.
class SoAllocationDemo : public canton_tests::DemoBuildFixture {
 protected:
  SoAllocationDemo() : DemoBuildFixture("SO") {}
  // The demo return can be opened only once the build has started. A failed assertion here keeps
  // the test body from running on a half-prepared program.
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kSoHoldingReturn, true));
  }
  // The tool targets installed in the set-up are taken back before the base class dismantles the
  // rest.
  void TearDown() override {
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
  static QString item(const char* group, int n) { return core::POD(QLatin1String(group), 0, static_cast<std::int16_t>(n)); }
  // Writes a picture only when the environment variable names a folder, so an ordinary run leaves
  // no files behind.
  static void shoot(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
};

// The capital computed on the main return goes through the allocation and comes back: item 3 of
// S00 must be 60 % of it, so a capital of 100000 would give 60000, and the main return must hold
// the same amount.
TEST_F(SoAllocationDemo, TheFirstSheetAllocatesAndTheMainReturnTakesSolothurnsCapital) {
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  const QString capital = core::valueStore().mainForm.VR(2, 0);
  // An empty capital would leave the comparisons below with nothing to prove.
  ASSERT_FALSE(capital.isEmpty());
  EXPECT_EQ(item("S00", 3), core::FN_Prozent_Von(QStringLiteral("60.000"), capital, 9, 0));
  EXPECT_EQ(core::valueStore().mainForm.VN(2, 13), item("S00", 3));

  shell::RunFormMenus(QStringLiteral("S00 SAA"));
  QApplication::processEvents();
  const core::ValueArrays& sheet = core::valueStore().pages;
  // Solothurn's column gathers the Solothurn-coded canton column; Bern has the rest.
  EXPECT_EQ(sheet.VR(0, 43), QStringLiteral("60.000"));
  EXPECT_EQ(sheet.VR(0, 44), QStringLiteral("60.000"));
  EXPECT_EQ(sheet.VR(0, 45), QStringLiteral("40.000"));
  EXPECT_EQ(sheet.VA(0, 12), QStringLiteral("360"));
  shell::RunFormMenus(QStringLiteral("S00 SAB"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  shoot(*shell::pageWindow(), "so-eb16-page-b.png");
}

TEST_F(SoAllocationDemo, TheProfitDialogPutsTheAllocationsShareIntoTheTaxableProfit) {
  shell::RunFormMenus(QStringLiteral("GHS GHB"));
  QApplication::processEvents();
  forms::Formular* page = shell::pageWindow();
  ASSERT_NE(page, nullptr);
  // The field is clicked before its dialog is called up, the order in which a user reaches it.
  page->FeldClicken(QStringLiteral("N013"));
  const QString share = item("S00", 2);
  ASSERT_FALSE(share.isEmpty());
  QStringList values;
  // The handler must be in place before ShowFieldDialog, because it works the dialog while that
  // call runs. It fills the captured list, which is compared only afterwards.
  shell_tests::WhenShown<canton::so::frmProfitSource> dialog([&](canton::so::frmProfitSource& d) {
    for (int i = 0; i < 3; ++i) values << d.SE(i).text();
    shoot(d, "so-dlggjvn013.png");
    // The entry is picked by the text the combo box itself holds, so the test does not depend on
    // its wording; entry 0 transfers the share, entry 1 switches that off.
    d.chooseTransfer(d.SSDBCombo1().itemText(0));
    d.chooseSource(QStringLiteral("EB 16"));
    values << d.SETotal().text();
    d.cmdOKEnd_Click(1);
  });
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGGHVN013_1"));
  // Without this check a dialog that never appeared would show up only as an empty list of values.
  ASSERT_EQ(dialog.shown(), 1);
  const core::ValueArrays& gh = core::valueStore().mainForm;
  // The first three values were read before a source was chosen; the last is the total after
  // choosing EB 16, which must equal the second row.
  EXPECT_EQ(values, (QStringList{gh.VR(1, 1), share, item("E4A", 2), share}));
  EXPECT_EQ(gh.VD(1, 150), QStringLiteral("2"));
  EXPECT_EQ(gh.VN(1, 13), share);
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
}

// Switched off, the typed value stays through the next computation; a jump button opens its
// sheet and stores nothing.
TEST_F(SoAllocationDemo, SwitchedOffTheTypedProfitStaysAndTheJumpOpensTheSheet) {
  shell::RunFormMenus(QStringLiteral("GHS GHB"));
  QApplication::processEvents();
  forms::Formular* page = shell::pageWindow();
  ASSERT_NE(page, nullptr);
  page->FeldClicken(QStringLiteral("N013"));
  core::ValueArrays& gh = core::valueStore().mainForm;
  // Kept to show that neither the switched-off dialog nor the jump changes the stored option.
  const QString option = gh.VD(1, 150);
  shell_tests::WhenShown<canton::so::frmProfitSource> off([](canton::so::frmProfitSource& d) {
    d.chooseTransfer(d.SSDBCombo1().itemText(1));
    d.cmdOKEnd_Click(1);
  });
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGGHVN013_1"));
  ASSERT_EQ(off.shown(), 1);
  EXPECT_EQ(gh.VD(1, 150), option);
  // Written straight into the store, then a full computation follows; if the transfer were still
  // active, the allocation's share would replace this number.
  gh.VN(1, 13) = QStringLiteral("123456");
  core::cantonLayer().KalkHauptformular();
  EXPECT_EQ(gh.VN(1, 13), QStringLiteral("123456"));

  page->FeldClicken(QStringLiteral("N013"));
  shell_tests::WhenShown<canton::so::frmProfitSource> jump([](canton::so::frmProfitSource& d) {
    d.chooseSource(QStringLiteral("EB 14"));
    // Button 3 leaves by the jump, where 1 in the handlers above confirms the choice.
    d.cmdOKEnd_Click(3);
  });
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGGHVN013_1"));
  QApplication::processEvents();
  ASSERT_EQ(jump.shown(), 1);
  // The jump replaces the open form, so the global form now names page B of S00.
  EXPECT_EQ(core::gTaxForm().DBField, QStringLiteral("S00"));
  EXPECT_EQ(core::gTaxForm().page, QStringLiteral("B"));
  EXPECT_EQ(core::valueStore().mainForm.VD(1, 150), option);
}

}  // namespace
