// The three helper dialogs of the Appenzell Ausserrhoden main return on the real dialog frame and
// the main return's arrays: their captions, what each shows from the stored state and how it
// recomputes, what OK stores into the hidden values and fields, that the main return's
// calculation then fills the fields from them, the switch turned off, and cancel.
#include "canton/ar/ArCantonLayer.h"
#include "canton/ar/ArHelperDialogs.h"
#include "canton/ar/ArMainReturn.h"

#include "canton/common/ProfitEquityDialogs.h"
#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"
#include "tests/shell/StartupFixture.h"
#include "tests/canton/HelperDialogFixture.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class ArHelperDialogs : public canton_testing::HelperDialogFixture<canton::ar::ArCantonLayer> {
 protected:
  // The main return's calculation as the dispatcher runs it after OK.
  static void recalculate() { canton::ar::KalkHauptformularOn(main(), mainReturnInputs()); }
  // The build's window of the key, as its concrete dialog.
  template <class Dialog>
  static std::unique_ptr<Dialog> dialog(const char* key) {
    std::unique_ptr<canton::HelperDialog> made = canton::ar::makeHelperDialog(QLatin1String(key));
    if (dynamic_cast<Dialog*>(made.get()) == nullptr) return nullptr;
    return std::unique_ptr<Dialog>(static_cast<Dialog*>(made.release()));
  }
  // Page B with its profits after the loss offset, the profit dialog's state as a new return has it.
  static void profitPage() {
    main().VN(kB, 0) = QStringLiteral("255000");
    main().VN(kB, 1) = QStringLiteral("259000");
    for (const int i : {46, 47, 49, 150, 151}) main().VD(kB, i) = QStringLiteral("1");
    main().VD(kB, 152) = QStringLiteral("360");
    recalculate();
  }
};

TEST_F(ArHelperDialogs, TheTaxableProfitWritesItsTotalsChoicesAndSeparateValues) {
  profitPage();
  open("B", 46);
  auto d = dialog<canton::DLGGJVN046_1>("DLGGHVN046_1");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), "Steuerbarer Reingewinn bzw. Verlust");
  EXPECT_EQ((QStringList{d->SE(1).text(), d->SE(3).text()}), (QStringList{"255000", "259000"})) << "federal first";
  EXPECT_EQ((QStringList{d->SETotal(0).text(), d->SETotal(1).text()}), (QStringList{"255000", "259000"}));
  choose(d->SSDBCombo3(), "Aufstellung");
  d->SE(2).setText(QStringLiteral("190000"));
  d->SE(0).setText(QStringLiteral("11"));
  EXPECT_EQ((QStringList{d->SETotal(0).text(), d->SETotal(1).text()}), (QStringList{"255000", "190000"}));
  d->cmdOKEnd_Click(1);
  EXPECT_EQ(hidden(kB, {46, 47, 150, 151, 153, 154}), (QStringList{"1", "1", "1", "0", "11", "190000"}));
  EXPECT_EQ((QStringList{main().VN(kB, 46), main().VN(kB, 47)}), (QStringList{"255000", "190000"}));
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,46,1,1)", "ColorChange"}));
  // The main return's calculation keeps filling both from the stored choices.
  main().VN(kB, 47).clear();
  recalculate();
  EXPECT_EQ((QStringList{main().VN(kB, 46), main().VN(kB, 47)}), (QStringList{"255000", "190000"}));
}

TEST_F(ArHelperDialogs, TheRateDeterminingProfitOverTheBusinessYear) {
  struct Case {
    const char* name;
    const char* days;  // VD B 152 before the dialog opens
    const char* shownDays;
    const char* profit;
    const char* rateProfit;
  };
  const Case cases[] = {
      {"no days stored show 360", "", "360", "90000", "90000"},
      {"180 days double the profit", "180", "180", "90000", "180000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    open("B", 49);
    main().VN(kB, 47) = QLatin1String(c.profit);
    main().VD(kB, 49) = QStringLiteral("1");
    main().VD(kB, 152) = QLatin1String(c.days);
    auto d = dialog<canton::DLGGJVN049_1>("DLGGHVN049_1");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Satzbestimmender Reingewinn bzw. Verlust");
    EXPECT_EQ(d->SE(0).text(), QLatin1String(c.profit));
    EXPECT_EQ(d->SE152().text(), QLatin1String(c.shownDays));
    EXPECT_EQ(d->SETotal(0).text(), QLatin1String(c.rateProfit));
    d->cmdOKEnd_Click(1);
    EXPECT_EQ(main().VN(kB, 49), QLatin1String(c.rateProfit));
    EXPECT_EQ(main().VD(kB, 152), QLatin1String(c.shownDays));
    EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,49,1,1)", "ColorChange"}));
  }
  // 0 days compute with 360.
  auto d = dialog<canton::DLGGJVN049_1>("DLGGHVN049_1");
  ASSERT_TRUE(d);
  d->SE152().setText(QStringLiteral("0"));
  d->Ueb_Kalk();
  EXPECT_EQ(d->SE152().text(), "360");
  EXPECT_EQ(d->SETotal(0).text(), "90000");
}

// Switched off, OK stores 0 and leaves the fields; the calculation then keeps what is typed.
TEST_F(ArHelperDialogs, SwitchedOffTheFieldsStay) {
  profitPage();
  open("B", 49);
  main().VN(kB, 49) = QStringLiteral("1234");
  {
    auto d = dialog<canton::DLGGJVN049_1>("DLGGHVN049_1");
    ASSERT_TRUE(d);
    d->chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ(d->SETotal(0).text(), "");
    d->cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 49), "0");
  EXPECT_EQ(main().VN(kB, 49), "1234");
  recalculate();
  EXPECT_EQ(main().VN(kB, 49), "1234");
}

TEST_F(ArHelperDialogs, TheTaxableCapitalAndCancel) {
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("1250000");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  {
    auto d = dialog<canton::DLGGJVN045_2>("DLGGHVN045_2");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Steuerbares Eigenkapital");
    EXPECT_EQ(d->SE(1).text(), "1250000");
    choose(d->SSDBCombo2(), "Aufstellung");
    d->SE(0).setText(QStringLiteral("1200000"));
    d->cmdOKEnd_Click(2);
  }
  EXPECT_EQ(hidden(kC, {45, 150, 153}), (QStringList{"1", "1", ""}));
  EXPECT_TRUE(calls.isEmpty());
  {
    auto d = dialog<canton::DLGGJVN045_2>("DLGGHVN045_2");
    ASSERT_TRUE(d);
    choose(d->SSDBCombo2(), "Aufstellung");
    d->SE(0).setText(QStringLiteral("1200000"));
    EXPECT_EQ(d->SETotal(0).text(), "1200000");
    d->cmdOKEnd_Click(1);
  }
  EXPECT_EQ(hidden(kC, {45, 150, 153}), (QStringList{"1", "0", "1200000"}));
  EXPECT_EQ(main().VN(kC, 45), "1200000");
  recalculate();
  EXPECT_EQ(main().VN(kC, 45), "1200000");
  EXPECT_EQ(canton::ar::makeHelperDialog(QStringLiteral("DLGGHVN047_1")), nullptr);
}

TEST_F(ArHelperDialogs, Screenshots) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  profitPage();
  main().VD(kB, 151) = QStringLiteral("0");
  main().VD(kB, 154) = QStringLiteral("250000");
  const std::tuple<const char*, const char*, std::int16_t, const char*> shots[] = {
      {"DLGGHVN046_1", "B", 46, "ar-dialog-profit.png"},
      {"DLGGHVN049_1", "B", 49, "ar-dialog-rate-profit.png"},
      {"DLGGHVN045_2", "C", 45, "ar-dialog-capital.png"},
  };
  main().VR(kC, 6) = QStringLiteral("1250000");
  for (const auto& [key, page, selVD, file] : shots) {
    open(page, selVD);
    std::unique_ptr<canton::HelperDialog> d = canton::ar::makeHelperDialog(QLatin1String(key));
    testing_support::saveScreenshot(*d, QLatin1String(file));
  }
}

}  // namespace
