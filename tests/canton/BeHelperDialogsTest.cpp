// The Bern helper dialogs on the shared dialog frame, with the real Bern layer: the
// allocation-share dialog of the main return's N013 (pages B and C) and of a field with another
// link index, the business-year days dialog of the main return's N014 and the same dialog on the
// associations' return's N016. What they show from the stored state, what the combos hand over,
// what OK stores and recomputes, that cancel stores nothing and the link refresh acts on the
// arrays the flag went into.
#include "tests/canton/BernFixture.h"

#include "canton/common/AllocationShareDialog.h"
#include "canton/common/BusinessYearDaysDialog.h"
#include "clients/ReturnHooks.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/HelperDialogChecks.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/Recorders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using canton::DLGGJVN013_1;
using canton::DLGGJVN014_1;

using namespace canton_testing::page_rows;

QString items(std::initializer_list<std::pair<int, const char*>> set) {
  QStringList all;
  for (int i = 0; i < 29; ++i) all << QString();
  for (const auto& [n, value] : set) all[n - 1] = QLatin1String(value);
  return all.join(QChar(0xFF)) + QChar(0xFF);
}

class BeHelperDialogs : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    canton_testing::recordLinkRefreshes(linkCalls_);
    canton_testing::install<canton_testing::RecordingServices>(core::setCantonServices);
    core::gProjekt().FB = true;
    core::gProjekt().Kapital = true;
    // The main return as the reader leaves it: every flag on, the days preset.
    core::ValueArrays& main = core::valueStore().mainForm;
    for (const int i : {1, 3, 4, 5, 6, 8, 13, 14, 151, 152, 21, 23, 24, 25}) main.VD(kB, i) = QStringLiteral("1");
    main.VD(kB, 150) = QStringLiteral("360");
    for (const int i : {2, 5, 6, 8, 9, 10, 13, 14, 151, 160}) main.VD(kC, i) = QStringLiteral("1");
    core::setCachedUebergabe(QStringLiteral("E20"), QStringLiteral("A"), items({{27, "62.5"}, {28, "25"}}));
  }
  void TearDown() override {
    clients::resetReturnHooks();
    BernFixture::TearDown();
  }
  // The open field: the main return's page and link index.
  static void serve(const char* page, int selVD, bool mainReturn = true) {
    core::TaxForm& open = core::gTaxForm();
    open.IsGH = mainReturn;
    open.Name = QLatin1String(mainReturn ? "GH" : "VJ");
    open.page = QLatin1String(page);
    open.SelVD = static_cast<std::int16_t>(selVD);
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }

  QStringList linkCalls_;
};

// Each window from its stored state: the shown values and the value handed over for each source
// and switch.
TEST_F(BeHelperDialogs, TheAllocationShareByFieldAndSource) {
  struct Case {
    const char* name;
    const char* page;
    int selVD;
    QStringList shown;  // SE(1) base, SE(0) share
    const char* own;    // total with "Reingewinn"
    const char* share;  // total with "Steuerausscheidung"
  };
  main().VN(kB, 0) = QStringLiteral("80000");
  main().VN(kC, 0) = QStringLiteral("40000");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("GH"));
  main().VR(kB, 3) = QStringLiteral("70000");
  const Case cases[] = {
      {"profit", "B", 13, {"80000", "50000"}, "80000", "50000"},
      {"capital: the base the calculation uses", "C", 13, {"120000", "30000"}, "120000", "30000"},
      {"another link index: no allocation", "B", 21, {"70000", ""}, "70000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serve(c.page, c.selVD);
    DLGGJVN013_1 dialog;
    EXPECT_EQ(dialog.windowTitle(), "Ziffer 13");
    EXPECT_EQ((QStringList{dialog.SE(1).text(), dialog.SE(0).text()}), c.shown);
    EXPECT_EQ(dialog.SSDBCombo2().currentText(), "Reingewinn");
    EXPECT_EQ(dialog.SETotal(0).text(), QLatin1String(c.own));
    dialog.chooseSource(QStringLiteral("Steuerausscheidung"));
    EXPECT_EQ(dialog.source(), 0);
    EXPECT_EQ(dialog.SETotal(0).text(), QLatin1String(c.share));
    dialog.chooseSource(QStringLiteral("etwas anderes"));
    EXPECT_EQ(dialog.source(), 0);
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    EXPECT_EQ(dialog.SETotal(0).text(), "");
  }
}

// OK writes the flag, the value and the source, recomputes the main return and refreshes the
// field's link on the main return's arrays; a field with another link index keeps its source
// in hidden value 152.
TEST_F(BeHelperDialogs, OkStoresAndTheMainReturnIsRecalculated) {
  main().VN(kB, 0) = QStringLiteral("80000");
  serve("B", 13);
  {
    DLGGJVN013_1 dialog;
    dialog.chooseSource(QStringLiteral("Steuerausscheidung"));
    dialog.cmdOKEnd_Click(1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(main().VD(kB, 13), "1");
  EXPECT_EQ(main().VD(kB, 151), "0");
  EXPECT_EQ(main().VD(kB, 152), "1");
  EXPECT_EQ(main().VN(kB, 13), "50000") << "the calculation decides from the flag and the source";
  EXPECT_EQ(linkCalls_, (QStringList{"AdaptVD(1,13,1,1,0)", "ColorChange"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  EXPECT_EQ(core::valueStore().gUebergabeGH.split(QChar(0xFF)).value(21), "50000");

  // Switched off: only the flag "0"; the field keeps its value and the calculation leaves it.
  linkCalls_.clear();
  main().VN(kB, 13) = QStringLiteral("12345");
  {
    DLGGJVN013_1 dialog;
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 13), "0");
  EXPECT_EQ(main().VD(kB, 151), "0");
  EXPECT_EQ(main().VN(kB, 13), "12345");
  EXPECT_EQ(linkCalls_, (QStringList{"AdaptVD(1,13,1,1,0)", "ColorChange"}));

  main().VR(kB, 3) = QStringLiteral("7");
  main().VD(kB, 152) = QStringLiteral("0");
  serve("B", 21);
  {
    DLGGJVN013_1 dialog;
    dialog.chooseSource(QStringLiteral("Reingewinn"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 152), "1");
  EXPECT_EQ(main().VD(kB, 151), "0") << "hidden value 151 stays";
}

TEST_F(BeHelperDialogs, TheBusinessYearDays) {
  struct Case {
    const char* name;
    bool mainReturn;
    const char* days;
    const char* on;
    QStringList shown;  // SE(0), SE150, SE(3), SETotal(0)
  };
  const Case cases[] = {
      {"main return, half a year", true, "180", "1", {"100000", "180", "200000", "200000"}},
      {"main return, switched off", true, "180", "0", {"100000", "180", "200000", ""}},
      {"main return, no days", true, "", "1", {"100000", "360", "100000", "100000"}},
      {"associations, 0 days", false, "0", "1", {"100000", "360", "100000", "100000"}},
      {"associations, half a year", false, "180", "1", {"100000", "180", "200000", "200000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::ValueArrays& arrays = c.mainReturn ? main() : core::valueStore().pages;
    const int field = c.mainReturn ? 14 : 16;
    serve("B", field, c.mainReturn);
    arrays.VR(kB, 1) = QStringLiteral("100000");
    arrays.VD(kB, 150) = QLatin1String(c.days);
    arrays.VD(kB, field) = QLatin1String(c.on);
    DLGGJVN014_1 dialog(c.mainReturn ? canton::kZiffer14 : canton::kVereinZiffer14);
    EXPECT_EQ(dialog.windowTitle(), "Ziffer 14");
    EXPECT_EQ(dialog.Label2(7).text(), "Total, zu übergeben in Ziffer 14");
    EXPECT_EQ((QStringList{dialog.SE(0).text(), dialog.SE150().text(), dialog.SE(3).text(), dialog.SETotal(0).text()}), c.shown);
  }
}

// On the main return OK writes the field and the days and recomputes; switched off it writes only
// the flag; on the associations' return it writes the open page's arrays and refreshes them.
TEST_F(BeHelperDialogs, OkOfTheDaysDialogOnBothReturns) {
  main().VN(kB, 0) = QStringLiteral("100000");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("GH"));
  serve("B", 14);
  {
    DLGGJVN014_1 dialog;
    dialog.SE150().clear();
    QTest::keyClicks(&dialog.SE150(), QStringLiteral("180"));
    EXPECT_EQ(dialog.SETotal(0).text(), "200000");
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 150), "180");
  EXPECT_EQ(main().VN(kB, 14), "200000");
  EXPECT_EQ(linkCalls_, (QStringList{"AdaptVD(1,14,1,1,0)", "ColorChange"}));
  {
    DLGGJVN014_1 dialog;
    dialog.chooseTransfer(QStringLiteral("Ausschalten"));
    dialog.SE150().setText(QStringLiteral("90"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kB, 14), "0");
  EXPECT_EQ(main().VD(kB, 150), "180") << "the days are stored only while on";
  EXPECT_EQ(main().VN(kB, 14), "200000");

  linkCalls_.clear();
  core::ValueArrays& pages = core::valueStore().pages;
  serve("B", 16, false);
  core::gTaxForm().FormStyle = 2;
  pages.VR(kB, 1) = QStringLiteral("36000");
  pages.VD(kB, 16) = QStringLiteral("1");
  pages.VD(kB, 150) = QStringLiteral("90");
  {
    DLGGJVN014_1 dialog(canton::kVereinZiffer14);
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(pages.VN(kB, 16), "144000");
  EXPECT_EQ(pages.VD(kB, 150), "90");
  EXPECT_EQ(main().VN(kB, 16), "") << "the main return is not touched";
  EXPECT_EQ(linkCalls_, (QStringList{"AdaptVD(0,16,1,1,0)", "ColorChange"}));
}

// Cancel writes nothing; OK with no page open only closes.
TEST_F(BeHelperDialogs, CancelAndNoOpenPageStoreNothing) {
  main().VN(kB, 0) = QStringLiteral("80000");
  serve("B", 13);
  const core::ValueArrays before = main();
  {
    DLGGJVN013_1 dialog;
    dialog.chooseSource(QStringLiteral("Steuerausscheidung"));
    dialog.cmdOKEnd_Click(2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  {
    DLGGJVN014_1 dialog;
    dialog.SE150().setText(QStringLiteral("90"));
    dialog.cmdOKEnd(2).click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  core::gProjekt().FB = false;
  {
    DLGGJVN013_1 dialog;
    dialog.chooseSource(QStringLiteral("Steuerausscheidung"));
    dialog.cmdOKEnd_Click(1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  canton_testing::expectPageUnchanged(before, kB, {151, 150}, {13}, linkCalls_);
}

// The two dialogs as the developer looks at them.
TEST_F(BeHelperDialogs, Screenshot) {
  const QString folder = canton_testing::screenshotFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  main().VN(kB, 0) = QStringLiteral("80000");
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("GH"));
  serve("B", 13);
  DLGGJVN013_1 share;
  share.chooseSource(QStringLiteral("Steuerausscheidung"));
  canton_testing::saveShown(share, folder, "be-dialog-ziffer13.png");
  serve("B", 14);
  main().VD(kB, 150) = QStringLiteral("180");
  DLGGJVN014_1 days;
  canton_testing::saveShown(days, folder, "be-dialog-ziffer14.png");
}

}  // namespace
