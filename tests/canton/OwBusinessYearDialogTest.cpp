// The business-years dialog of the Obwalden main return's field 23 on page 2, with the real
// dialog frame on the main return's arrays: what it shows from the stored state and how edits
// and the on/off combo recompute. What OK and cancel store is checked for every build in
// EveryBuildBusinessYearsDialogTest.cpp.
#include "canton/ow/OwBusinessYearDialog.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/canton/RecordItems.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using canton::ow::DLGGJVN023_1;

using namespace canton_testing::page_rows;

// The link flag of field 23 on page 2.
constexpr std::int16_t kSwitch = 3;

// The dialog opened from the field's icon on page B, OK's recomputation and link refresh noted
// with every argument.
class OwBusinessYears : public canton_testing::HelperDialogFixture<core::CantonLayer> {
 protected:
  OwBusinessYears() : HelperDialogFixture(1, canton_testing::Recording::Full) {}
  void SetUp() override {
    HelperDialogFixture::SetUp();
    open("B", kSwitch);
  }
  static QString& hidden(int index) { return main().VD(kB, index); }
  static QStringList shown(const DLGGJVN023_1& d) {
    return {d.SE(0).text(), d.SE152().text(), d.SE(3).text(), d.SETotal(0).text()};
  }
};

TEST_F(OwBusinessYears, LoadShowsTheProfitTheStoredDaysAndTheSwitch) {
  const struct {
    const char* profit;
    const char* days;
    const char* on;
    QStringList expected;  // profit, days, rate-setting amount, total
  } cases[] = {
      {"100", "180", "1", {"100", "180", "200", "200"}},
      {"100", "180", "0", {"100", "180", "200", ""}},
      {"100", "361", "1", {"100", "361", "99", "99"}},
      {"-100", "361", "1", {"-100", "361", "-100", "-100"}},
      {"50000", "", "1", {"50000", "360", "50000", "50000"}},
      {"50000", "0", "1", {"50000", "360", "50000", "50000"}},
      {"50000", "Tage", "x", {"50000", "360", "50000", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.profit) + " / " + c.days + " / " + c.on);
    core::valueStore().mainForm.VR(kB, 3) = QLatin1String(c.profit);
    hidden(152) = QLatin1String(c.days);
    hidden(kSwitch) = QLatin1String(c.on);
    DLGGJVN023_1 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geschäftsjahre"));
    EXPECT_EQ(dialog.SSDBCombo1().currentText(), QLatin1String(c.on) == QLatin1String("1") ? "Einschalten" : "Ausschalten");
    EXPECT_EQ(dialog.SSDBCombo1().count(), 2);
    EXPECT_EQ(shown(dialog), c.expected);
    EXPECT_EQ(dialog.cmdOKEnd(2).text(), QStringLiteral("Abbrechen"));
  }
  EXPECT_TRUE(calls.isEmpty());
}

// Typing into the profit or the days recomputes; days emptied or typed as 0 become a full
// year, text that is no number counts as 0; the combo switches the total.
TEST_F(OwBusinessYears, EditsAndTheComboRecompute) {
  core::valueStore().mainForm.VR(kB, 3) = QStringLiteral("100");
  hidden(kSwitch) = QStringLiteral("1");
  DLGGJVN023_1 dialog;
  dialog.SE152().clear();
  QTest::keyClicks(&dialog.SE152(), QStringLiteral("180"));
  EXPECT_EQ(shown(dialog), (QStringList{"100", "180", "200", "200"}));
  dialog.SE(0).clear();
  QTest::keyClicks(&dialog.SE(0), QStringLiteral("9000"));
  EXPECT_EQ(shown(dialog), (QStringList{"9000", "180", "18000", "18000"}));
  dialog.SE152().selectAll();
  QTest::keyClick(&dialog.SE152(), Qt::Key_Backspace);
  EXPECT_EQ(dialog.SE152().text(), QStringLiteral("360"));
  EXPECT_EQ(dialog.SE(3).text(), QStringLiteral("9000"));
  dialog.SE(0).selectAll();
  QTest::keyClicks(&dialog.SE(0), QStringLiteral("viel"));
  EXPECT_EQ(dialog.SE(3).text(), QString());
  dialog.SE(0).setText(QStringLiteral("720"));
  dialog.Ueb_Kalk();
  dialog.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ(dialog.mintUebergabe(), 0);
  EXPECT_EQ(shown(dialog), (QStringList{"720", "360", "720", ""}));
  dialog.chooseTransfer(QStringLiteral("Einschalten"));
  EXPECT_EQ(dialog.SETotal(0).text(), QStringLiteral("720"));
  EXPECT_TRUE(calls.isEmpty());
}

}  // namespace
