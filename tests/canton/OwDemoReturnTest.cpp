// The Obwalden demo return in the running build: the icon of the main return's field 23 on page
// 2 opens "Geschäftsjahre" with the demo's taxable profit, and OK with the switch off stores
// it in the field's link flag and leaves the days; a picture of the dialog for the developer
// to look at, in the folder that FISKARO_SCREENSHOTS names.
#include "tests/canton/DemoBuildFixture.h"

#include "canton/ow/OwBusinessYearDialog.h"
#include "core/SkinnedButton.h"
#include "core/ValueStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class OwDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  OwDemoReturn() : DemoBuildFixture("OW") {}

  // Opens the dialog through the field's icon and hands it to `use` once it shows.
  void withDialog(const std::function<void(canton::ow::DLGGJVN023_1&)>& use) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<canton::ow::DLGGJVN023_1*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = true;
      use(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    core::gTaxForm().SelVD = 3;
    core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGGHVN023_1"));
    EXPECT_TRUE(shown);
  }
};

TEST_F(OwDemoReturn, TheBusinessYearsDialogShowsTheDemosProfitAndOkStoresTheSwitch) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("GHS GHB");
  ASSERT_NE(window_, nullptr);
  core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VD(1, 152), QStringLiteral("360"));
  withDialog([](canton::ow::DLGGJVN023_1& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geschäftsjahre"));
    EXPECT_EQ(dialog.SE(0).text(), QStringLiteral("180000"));
    EXPECT_EQ(dialog.SE152().text(), QStringLiteral("360"));
    EXPECT_EQ(dialog.SE(3).text(), QStringLiteral("180000"));
    dialog.SE152().setText(QStringLiteral("180"));
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ(dialog.SE(3).text(), QStringLiteral("360000"));
    EXPECT_EQ(dialog.SETotal(0).text(), QString());
    dialog.cmdOKEnd(1).click();
  });
  EXPECT_EQ(main.VD(1, 3), QStringLiteral("0"));
  EXPECT_EQ(main.VD(1, 152), QStringLiteral("360"));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(OwDemoReturn, PictureOfTheBusinessYearsDialog) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("GHS GHB");
  withDialog([&folder](canton::ow::DLGGJVN023_1& dialog) {
    QApplication::processEvents();
    EXPECT_TRUE(dialog.cmdOKEnd(1).isVisible());
    EXPECT_TRUE(dialog.cmdOKEnd(2).isVisible());
    EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/ow-geschaeftsjahre.png")));
  });
}

}  // namespace
