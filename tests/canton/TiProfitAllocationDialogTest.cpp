// The profit allocation dialog of Modulo A's and Modulo B's field N038 with the real dialog
// frame: the net profit and carry-over it shows, the sum while the switch is on, what OK and
// cancel store, an older return's carry-over kept in the capital's link flag, and Modulo B's
// field without a link.
#include "canton/ti/TiProfitAllocationDialog.h"
#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/CoreFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using canton::ti::DLGGJVN038_2;

using namespace canton_testing::page_rows;

class RecordingLayer final : public core::CantonLayer {
 public:
  explicit RecordingLayer(QStringList& log) : calls(log) {}
  void KantonKalk(bool, bool, bool&, const QString&) override { calls << QStringLiteral("KantonKalk"); }
  QStringList& calls;
};

class RecordingPage final : public clients::PageWindow {
 public:
  explicit RecordingPage(QStringList& log) : calls(log) {}
  void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t, std::int16_t page, bool) override {
    calls << QStringLiteral("AdaptVD(%1,%2,%3)").arg(isGH).arg(selVD).arg(page);
  }
  void LinkedFieldsColorChange() override { calls << QStringLiteral("ColorChange"); }
  QStringList& calls;
};

class TiProfitAllocation : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    core::gProjekt().Sprachwahl = 3;
    core::gProjekt().Pfad = dir();
    previous_ = core::setCantonLayer(std::make_unique<RecordingLayer>(calls));
    clients::returnHooks().pageWindow = std::make_shared<RecordingPage>(calls);
    openField("GH", true, 7);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    clients::resetReturnHooks();
    core::setCantonLayer(std::move(previous_));
    CoreFixture::TearDown();
  }
  static void openField(const char* form, bool main, std::int16_t selVD) {
    core::TaxForm& page = core::gTaxForm();
    page.Name = QLatin1String(form);
    page.IsGH = main;
    page.page = QStringLiteral("C");
    page.SelVD = selVD;
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  static core::ValueArrays& open() { return core::valueStore().pages; }

  QStringList calls;

 private:
  std::unique_ptr<core::CantonLayer> previous_;
};

TEST_F(TiProfitAllocation, TheSumWhileTheSwitchIsOnAndWhatOkStores) {
  main().VN(kB, 0) = QStringLiteral("90000");
  main().VN(kB, 17) = QStringLiteral("10000");
  main().VD(kC, 0) = QStringLiteral("5000");
  main().VD(kC, 7) = QStringLiteral("1");
  DLGGJVN038_2 dialog;
  EXPECT_EQ(dialog.windowTitle(), "Ripartizione dell'utile");
  EXPECT_EQ(dialog.SE(1).text(), "80000");
  EXPECT_EQ(dialog.SE(0).text(), "5000");
  EXPECT_EQ(dialog.SETotal().text(), "85000");
  EXPECT_EQ(dialog.SSDBCombo1().currentText(), "Attivare");
  // Switched off the sum is empty; non-numeric input counts 0; an unknown text keeps the switch.
  dialog.chooseTransfer(QStringLiteral("Disattivare"));
  EXPECT_EQ(dialog.SETotal().text(), "");
  dialog.chooseTransfer(QStringLiteral("forse"));
  EXPECT_EQ(dialog.mintUebergabe(), 0);
  dialog.chooseTransfer(QStringLiteral("Attivare"));
  dialog.SE(0).setText(QStringLiteral("abc"));
  dialog.Ueb_Kalk();
  EXPECT_EQ(dialog.SETotal().text(), "80000");
  dialog.SE(0).setText(QStringLiteral("7000"));
  dialog.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kC, 7), "1");
  EXPECT_EQ(main().VD(kC, 0), "7000");
  EXPECT_EQ(main().VD(kC, 2), "") << "the capital's link flag stays";
  EXPECT_EQ(calls, (QStringList{"KantonKalk", "AdaptVD(1,7,2)", "ColorChange"}));
}

TEST_F(TiProfitAllocation, OffKeepsTheCarryOverCancelAndNoPageStoreNothing) {
  main().VD(kC, 0) = QStringLiteral("5000");
  main().VD(kC, 7) = QStringLiteral("1");
  {
    DLGGJVN038_2 dialog;
    dialog.chooseTransfer(QStringLiteral("Disattivare"));
    dialog.SE(0).setText(QStringLiteral("9000"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kC, 7), "0");
  EXPECT_EQ(main().VD(kC, 0), "5000");
  calls.clear();
  {
    DLGGJVN038_2 dialog;
    EXPECT_EQ(dialog.SSDBCombo1().currentText(), "Disattivare");
    dialog.chooseTransfer(QStringLiteral("Attivare"));
    dialog.cmdOKEnd_Click(2);
  }
  core::gProjekt().FB = false;
  {
    DLGGJVN038_2 dialog;
    dialog.chooseTransfer(QStringLiteral("Attivare"));
    dialog.cmdOKEnd_Click(1);
  }
  EXPECT_EQ(main().VD(kC, 7), "0");
  EXPECT_TRUE(calls.isEmpty());
}

// An older return kept the carry-over in hidden value 2, the capital's link flag: it is shown
// once, and OK moves it and gives the flag back its "1".
TEST_F(TiProfitAllocation, AnOlderCarryOverInTheCapitalsFlagIsMoved) {
  main().VD(kC, 2) = QStringLiteral("3000");
  main().VD(kC, 7) = QStringLiteral("0");
  DLGGJVN038_2 dialog;
  EXPECT_EQ(dialog.SE(0).text(), "3000");
  dialog.cmdOKEnd_Click(1);
  EXPECT_EQ(main().VD(kC, 2), "1");
  EXPECT_EQ(main().VD(kC, 0), "3000");
}

// Modulo B: the open page's arrays, its net profit less N020; its field has no link, so OK
// stores the carry-over only.
TEST_F(TiProfitAllocation, ModuloBStoresTheCarryOverOnly) {
  openField("GM", false, 0);
  open().VN(kB, 0) = QStringLiteral("50000");
  open().VN(kB, 20) = QStringLiteral("2000");
  DLGGJVN038_2 dialog;
  EXPECT_EQ(dialog.SE(1).text(), "48000");
  dialog.chooseTransfer(QStringLiteral("Attivare"));
  dialog.SE(0).setText(QStringLiteral("1500"));
  dialog.cmdOKEnd_Click(1);
  EXPECT_EQ(open().VD(kC, 0), "1500");
  EXPECT_EQ(main().VD(kC, 0), "");
  EXPECT_EQ(calls, QStringList{"KantonKalk"});
}

// The dialog as the developer looks at it: its Italian captions and its three amounts.
TEST_F(TiProfitAllocation, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  main().VN(kB, 0) = QStringLiteral("90000");
  main().VN(kB, 17) = QStringLiteral("10000");
  main().VD(kC, 0) = QStringLiteral("5000");
  main().VD(kC, 7) = QStringLiteral("1");
  DLGGJVN038_2 dialog;
  dialog.show();
  QDir().mkpath(folder);
  EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/ti-profit-allocation-dialog.png")));
}

}  // namespace
