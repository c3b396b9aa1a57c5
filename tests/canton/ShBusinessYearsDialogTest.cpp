// The business-years dialog of the Schaffhausen main return on the main return's arrays, with
// the real dialog frame: what it shows from the stored state, how edits and the on/off combo
// recompute, and Enter and the focus in its inputs. What OK and cancel store is checked for
// every build in EveryBuildBusinessYearsDialogTest.cpp.
#include "canton/sh/BusinessYearsDialog.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/canton/RecordItems.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using canton::sh::DLGGJVN052_1;

using namespace canton_testing::page_rows;

constexpr std::int16_t kSwitch = 52;

// The dialog opened from the field's icon on page B, OK's recomputation and link refresh noted
// with every argument.
class ShBusinessYears : public canton_testing::HelperDialogFixture<core::CantonLayer> {
 protected:
  ShBusinessYears() : HelperDialogFixture(1, canton_testing::Recording::Full) {}
  void SetUp() override {
    HelperDialogFixture::SetUp();
    open("B", kSwitch);
  }
  static QString& hidden(int index) { return main().VD(kB, index); }
  static void profits(const char* canton, const char* federal) {
    core::valueStore().mainForm.VR(kB, 3) = QLatin1String(canton);
    core::valueStore().mainForm.VR(kB, 9) = QLatin1String(federal);
  }
  static QStringList shown(const DLGGJVN052_1& d) {
    return {d.SE152().text(), d.SE(2).text(), d.SE(3).text(), d.SETotal(0).text(), d.SETotal(1).text()};
  }
};

TEST_F(ShBusinessYears, LoadShowsTheRateDeterminingProfitsOfTheStoredDaysAndSwitch) {
  const struct {
    const char* canton;
    const char* federal;
    const char* days;
    const char* on;
    QStringList expected;  // days, rate-determining canton and federal, the two totals
  } cases[] = {
      {"50000", "40000", "180", "0", {"180", "100000", "80000", "", ""}},
      {"50000", "40000", "180", "1", {"180", "100000", "80000", "100000", "80000"}},
      // No days stored, or none that count: a full year.
      {"123456", "120000", "", "1", {"360", "123456", "120000", "123456", "120000"}},
      {"123456", "120000", "0", "1", {"360", "123456", "120000", "123456", "120000"}},
      {"123456", "120000", "Tage", "1", {"360", "123456", "120000", "123456", "120000"}},
      // A loss scales the same way; a fraction of a franc is cut towards the loss.
      {"-1000", "-1000", "240", "1", {"240", "-1500", "-1500", "-1500", "-1500"}},
      {"1000", "-1000", "7", "1", {"7", "51428", "-51429", "51428", "-51429"}},
      // No profit shows nothing; an unreadable switch counts as off.
      {"", "", "180", "x", {"180", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + " / " + c.days + " / " + c.on);
    profits(c.canton, c.federal);
    hidden(152) = QLatin1String(c.days);
    hidden(kSwitch) = QLatin1String(c.on);
    DLGGJVN052_1 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geschäftsjahre"));
    EXPECT_EQ(dialog.SE(0).text(), QLatin1String(c.canton));
    EXPECT_EQ(dialog.SE(1).text(), QLatin1String(c.federal));
    EXPECT_EQ(dialog.SSDBCombo1().currentText(), QLatin1String(c.on) == QLatin1String("1") ? "Einschalten" : "Ausschalten");
    EXPECT_EQ(shown(dialog), c.expected);
  }
  EXPECT_TRUE(calls.isEmpty());
}

// Typing into the profits and the days recomputes, typing into the canton's rate-determining
// profit does not; days typed as 0 become a full year; the combo switches the totals.
TEST_F(ShBusinessYears, EditsAndTheComboRecompute) {
  profits("50000", "40000");
  hidden(kSwitch) = QStringLiteral("1");
  DLGGJVN052_1 dialog;
  dialog.SE152().clear();
  QTest::keyClicks(&dialog.SE152(), QStringLiteral("180"));
  EXPECT_EQ(shown(dialog), (QStringList{"180", "100000", "80000", "100000", "80000"}));
  dialog.SE(0).clear();
  QTest::keyClicks(&dialog.SE(0), QStringLiteral("9000"));
  EXPECT_EQ(dialog.SE(2).text(), QStringLiteral("18000"));
  EXPECT_EQ(dialog.SETotal(0).text(), QStringLiteral("18000"));
  QTest::keyClicks(&dialog.SE(2), QStringLiteral("7"));
  EXPECT_EQ(dialog.SE(2).text(), QStringLiteral("180007"));
  EXPECT_EQ(dialog.SETotal(0).text(), QStringLiteral("18000"));
  // The federal rate-determining profit typed over is put back from its taxable profit.
  QTest::keyClicks(&dialog.SE(3), QStringLiteral("1"));
  EXPECT_EQ(dialog.SE(3).text(), QStringLiteral("80000"));
  EXPECT_EQ(dialog.SE(2).text(), QStringLiteral("18000"));
  dialog.SE152().selectAll();
  QTest::keyClicks(&dialog.SE152(), QStringLiteral("0"));
  EXPECT_EQ(dialog.SE152().text(), QStringLiteral("360"));
  EXPECT_EQ(dialog.SE(2).text(), QStringLiteral("9000"));

  dialog.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ(dialog.mintUebergabe(), 0);
  EXPECT_EQ(dialog.SETotal(0).text(), QString());
  EXPECT_EQ(dialog.SETotal(1).text(), QString());
  dialog.chooseTransfer(QStringLiteral("Vielleicht"));
  EXPECT_EQ(dialog.mintUebergabe(), 0);
  // Leaving the combo counts as choosing its text.
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.SSDBCombo1().setFocus();
  dialog.SSDBCombo1().setEditText(QStringLiteral("Einschalten"));
  dialog.SE(0).setFocus();
  EXPECT_EQ(dialog.mintUebergabe(), 1);
  EXPECT_EQ(dialog.SETotal(1).text(), QStringLiteral("40000"));
  EXPECT_TRUE(calls.isEmpty());
}

// Enter in an input moves on to the next control and leaves the text; an input that takes
// the focus has its whole text selected.
TEST_F(ShBusinessYears, EnterMovesOnAndTheFocusSelectsTheWholeText) {
  profits("50000", "40000");
  DLGGJVN052_1 dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.SE(0).setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &dialog.SE(0));
  QTest::keyClick(&dialog.SE(0), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), &dialog.SE(0));
  EXPECT_EQ(dialog.SE(0).text(), QStringLiteral("50000"));
  EXPECT_EQ(dialog.result(), 0);
  dialog.SE(1).setFocus();
  QApplication::processEvents();
  EXPECT_EQ(dialog.SE(1).selectedText(), QStringLiteral("40000"));
  QTest::keyClick(&dialog.SSDBCombo1(), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
