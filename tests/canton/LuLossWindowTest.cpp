// A Lucerne company whose main return shows a loss: typed as "-30000" beside a sign field that
// still holds "-", the main return keeps it a loss, and the company window that reads its
// hand-over record computes no profit tax.
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/canton/LuComputationFixture.h"

#include <QLineEdit>

namespace {

class LuLossWindow : public canton_testing::LuComputationWindow {
 protected:
  void SetUp() override {
    LuComputationWindow::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::lu::LuFirmenBerechnung>());
    core::Felder& felder = core::gFelder();
    for (const char* column : {"PID", "RegisterNr", "BeginnGJahr", "EndeGJahr"}) felder.Add(QLatin1String(column), QString());
  }
};

TEST_F(LuLossWindow, ALossTypedWithItsSignGivesNoProfitTax) {
  core::GHVN()(1, 0) = QStringLiteral("-30000");
  core::GHVA()(1, 13) = QStringLiteral("-");
  core::GHVD()(1, 52) = QStringLiteral("1");
  static_cast<canton::lu::LuCantonLayer&>(core::cantonLayer()).KalkHauptformular();
  EXPECT_EQ(core::GHVR()(1, 0), QStringLiteral("30000"));
  EXPECT_EQ(core::GHVA()(1, 14), QStringLiteral("-"));
  EXPECT_EQ(core::GHVN()(1, 52), QStringLiteral("-30000"));
  // The record as the save stores it for the window.
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), core::valueStore().gUebergabeGH);
  EXPECT_EQ(core::valueStore().gUebergabeGH.split(QChar(0xFF)).value(2), QString());

  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), QString());
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("0.00"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
