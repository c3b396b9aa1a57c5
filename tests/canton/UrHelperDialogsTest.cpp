// The three helper dialogs of the Uri main return on the real dialog frame and the main
// return's arrays: what each shows from the stored state, how its sources, switch and boxes
// recompute, what OK stores (and that the main return's calculation then keeps it), the link of
// the field adapted on the main return's arrays where its switch is written, and that cancel and
// OK without an open page store nothing.
#include "canton/common/ProfitEquityDialogs.h"
#include "canton/ur/UrMainReturn.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

constexpr int kB = 1;
constexpr int kC = 2;

class RecordingLayer final : public core::CantonLayer {
 public:
  explicit RecordingLayer(QStringList& log) : calls(log) {}
  void KantonKalk(bool, bool, bool&, const QString& formCode) override { calls << QStringLiteral("KantonKalk(%1)").arg(formCode); }
  QStringList& calls;
};

class RecordingPage final : public clients::PageWindow {
 public:
  explicit RecordingPage(QStringList& log) : calls(log) {}
  void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t page, bool) override {
    calls << QStringLiteral("AdaptVD(%1,%2,%3,%4)").arg(isGH).arg(selVD).arg(bit).arg(page);
  }
  void LinkedFieldsColorChange() override { calls << QStringLiteral("ColorChange"); }
  QStringList& calls;
};

class UrHelperDialogs : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    core::gProjekt().Sprachwahl = 1;
    core::gProjekt().Pfad = dir();
    previous_ = core::setCantonLayer(std::make_unique<RecordingLayer>(calls));
    clients::returnHooks().pageWindow = std::make_shared<RecordingPage>(calls);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    clients::resetReturnHooks();
    core::setCantonLayer(std::move(previous_));
    CoreFixture::TearDown();
  }
  // The page window shows the main return's page; the icon of the field with the hidden index
  // was clicked. The page is not a main-return page for the window, as a sheet's would be: the
  // dialogs keep to the main return's arrays all the same.
  static void open(const char* page, std::int16_t selVD) {
    core::TaxForm& form = core::gTaxForm();
    form.IsGH = false;
    form.page = QLatin1String(page);
    form.SelVD = selVD;
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  // A row of a source combo chosen.
  static void choose(QComboBox& combo, const char* row) {
    combo.setEditText(QString::fromUtf8(row));
    emit combo.textActivated(combo.currentText());
  }
  // The main return's calculation as the dispatcher runs it after OK.
  static void recalculate() {
    canton::SheetInputs in;
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
    in.item = [](const QString&, int, int) { return QString(); };
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    canton::ur::KalkHauptformularOn(main(), in, [](const QString&) {});
  }

  QStringList calls;

 private:
  std::unique_ptr<core::CantonLayer> previous_;
};

TEST_F(UrHelperDialogs, TheEquityDialogWithASeparateStatement) {
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  canton::DLGGJVN045_2 d;
  EXPECT_EQ(d.windowTitle(), "Steuerbares Eigenkapital");
  EXPECT_EQ(d.SE(1).text(), "640000");
  EXPECT_EQ(d.SSDBCombo2().currentText(), "Eigenkapital");
  EXPECT_EQ(d.SETotal(0).text(), "640000");
  choose(d.SSDBCombo2(), "Aufstellung");
  d.SE(0).setText(QStringLiteral("750000"));
  EXPECT_EQ(d.SETotal(0).text(), "750000");
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VN(kC, 45), "750000");
  EXPECT_EQ(main().VD(kC, 150), "0");
  EXPECT_EQ(main().VD(kC, 153), "750000");
  EXPECT_EQ(main().VD(kC, 45), "1");
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,45,1,2)", "ColorChange"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  // Every later calculation keeps the separate statement.
  main().VN(kC, 27) = QStringLiteral("900000");
  recalculate();
  EXPECT_EQ(main().VN(kC, 45), "750000");
}

TEST_F(UrHelperDialogs, TheEquityDialogSwitchedOffStoresOnlyItsSwitch) {
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VN(kC, 45) = QStringLiteral("typed");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("1");
  main().VD(kC, 153) = QStringLiteral("5");
  canton::DLGGJVN045_2 d;
  d.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ(d.SETotal(0).text(), "");
  d.SE(0).setText(QStringLiteral("750000"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kC, 45), "0");
  EXPECT_EQ(main().VN(kC, 45), "typed");
  EXPECT_EQ(main().VD(kC, 150), "1");
  EXPECT_EQ(main().VD(kC, 153), "5");
  recalculate();
  EXPECT_EQ(main().VN(kC, 45), "typed") << "switched off, the calculation leaves it";
}

TEST_F(UrHelperDialogs, TheProfitDialogsTwoColumns) {
  open("B", 46);
  main().VR(kB, 6) = QStringLiteral("255000");
  main().VR(kB, 7) = QStringLiteral("259000");
  main().VD(kB, 46) = QStringLiteral("1");
  main().VD(kB, 150) = QStringLiteral("1");
  main().VD(kB, 151) = QStringLiteral("1");
  main().VD(kB, 154) = QStringLiteral("180000");
  canton::DLGGJVN046_1 d;
  EXPECT_EQ(d.windowTitle(), "Wert aus Interkantonale Steuerausscheidung");
  EXPECT_EQ((QStringList{d.SE(1).text(), d.SE(3).text(), d.SE(2).text()}), (QStringList{"255000", "259000", "180000"}));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "259000"}));
  choose(d.SSDBCombo3(), "Aufstellung");
  d.SE(2).setText(QStringLiteral("190000"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"255000", "190000"}));
  d.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ((QStringList{d.SETotal(0).text(), d.SETotal(1).text()}), (QStringList{"", ""}));
  d.chooseTransfer(QStringLiteral("Einschalten"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ((QStringList{main().VN(kB, 46), main().VN(kB, 47)}), (QStringList{"255000", "190000"}));
  EXPECT_EQ((QStringList{main().VD(kB, 46), main().VD(kB, 47), main().VD(kB, 150), main().VD(kB, 151), main().VD(kB, 154)}),
            (QStringList{"1", "1", "1", "0", "190000"}));
  EXPECT_EQ(calls, (QStringList{"KantonKalk()", "AdaptVD(1,46,1,1)", "ColorChange"}));
}

TEST_F(UrHelperDialogs, TheBusinessYearDialog) {
  open("B", 49);
  main().VN(kB, 47) = QStringLiteral("90000");
  main().VD(kB, 49) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("270");
  canton::DLGGJVN049_1 d;
  EXPECT_EQ(d.windowTitle(), "Geschäftsjahre");
  EXPECT_EQ(d.SE(0).text(), "90000");
  EXPECT_EQ(d.SE152().text(), "270");
  EXPECT_EQ(d.SE(3).text(), "120000");
  EXPECT_EQ(d.SETotal(0).text(), "120000");
  d.SE152().setText(QString());
  EXPECT_EQ(d.SE152().text(), "360") << "an emptied day box shows 360 again";
  EXPECT_EQ(d.SE(3).text(), "90000");
  d.SE152().setText(QStringLiteral("270"));
  d.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VN(kB, 49), "120000");
  EXPECT_EQ(main().VD(kB, 152), "270");
  EXPECT_EQ(main().VD(kB, 49), "1");
  recalculate();
  EXPECT_EQ(main().VN(kB, 49), "120000");
}

TEST_F(UrHelperDialogs, CancelAndOkWithoutAnOpenPageStoreNothing) {
  open("C", 45);
  main().VD(kC, 45) = QStringLiteral("1");
  {
    canton::DLGGJVN045_2 d;
    d.chooseTransfer(QStringLiteral("Ausschalten"));
    d.cmdOKEnd_Click(2);
  }
  EXPECT_EQ(main().VD(kC, 45), "1");
  core::gProjekt().FB = false;
  {
    canton::DLGGJVN045_2 d;
    d.chooseTransfer(QStringLiteral("Ausschalten"));
    d.cmdOKEnd_Click(1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(main().VD(kC, 45), "1");
  EXPECT_TRUE(calls.isEmpty());
}

// Each dialog with the values of its worked example, for the developer to look at.
TEST_F(UrHelperDialogs, Screenshots) {
  if (qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  open("C", 45);
  main().VR(kC, 6) = QStringLiteral("640000");
  main().VD(kC, 45) = QStringLiteral("1");
  main().VD(kC, 150) = QStringLiteral("0");
  main().VD(kC, 153) = QStringLiteral("750000");
  {
    canton::DLGGJVN045_2 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-equity.png"));
  }
  open("B", 46);
  main().VR(kB, 6) = QStringLiteral("255000");
  main().VR(kB, 7) = QStringLiteral("259000");
  main().VD(kB, 46) = QStringLiteral("1");
  main().VD(kB, 150) = QStringLiteral("1");
  main().VD(kB, 151) = QStringLiteral("0");
  main().VD(kB, 154) = QStringLiteral("190000");
  {
    canton::DLGGJVN046_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-profit.png"));
  }
  open("B", 49);
  main().VN(kB, 47) = QStringLiteral("90000");
  main().VD(kB, 49) = QStringLiteral("1");
  main().VD(kB, 152) = QStringLiteral("270");
  {
    canton::DLGGJVN049_1 d;
    testing_support::saveScreenshot(d, QStringLiteral("ur-dialog-business-year.png"));
  }
}

}  // namespace
