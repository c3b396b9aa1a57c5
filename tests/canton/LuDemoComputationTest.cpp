// The demo company's and the demo corporation's Lucerne tax computation as a user asks for it:
// the company window shows the Lucerne addition, and the computation command on the corporation's
// return opens the corporations' window with the figures of the corporations' form, as the demo
// save stored its hand-over record.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/KorporationsFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFensterAufbau.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "canton/lu/LuKorporationBerechnung.h"
#include "tools/demodata/DemoLucerneCorporation.h"
#include "core/HandOver.h"
#include "core/Globals.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "shell/SwitchProgram.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// SetUp registers the tool targets, the company computation and the corporations' window on top of
// the base fixture. TearDown takes them out in the reverse order before the base tears down, so no
// registration outlives the test that made it.
class LuDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  LuDemoComputation() : DemoBuildFixture("LU") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::lu::LuFirmenBerechnung>());
    canton::setKorporationsFenster(std::make_unique<canton::lu::LuKorporationsFenster>());
  }
  void TearDown() override {
    canton::setKorporationsFenster(nullptr);
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

}  // namespace

// The company window's Lucerne addition beside its results: the canton's, the municipality's
// and the church's taxes of 9'922.15 together.
TEST_F(LuDemoComputation, TheCompanyWindowShowsTheLucerneAddition) {
  // An empty optional means the build started. The ASSERT ends the test otherwise, because
  // everything below works on the running build.
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  QString total;
  // The callback has to stand before the command that opens the window. It copies the text while
  // the dialog is there and then rejects it, whichever dialog it is, so an unexpected one is
  // closed too.
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    // For another kind of dialog the cast gives null and total stays empty, so the comparison
    // below fails instead of the callback reading a wrong window.
    if (auto* w = dynamic_cast<canton::frmBerechnung*>(&d)) total = canton::lu::luZusatz(*w).VR11->text();
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(total, "9'922.15");
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(LuDemoComputation, TheCorporationOpensTheCorporationsWindow) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kLuCorporationReturn, true));
  QString key;
  ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  EXPECT_TRUE(core::gProjekt().Korporation);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("KGS KGA"));
  // Opens whatever key SwitchProgram left in the run state, not a fixed one; the check above
  // therefore also decides which form this line opens.
  shell::RunFormMenus(core::runState().gMainFormKey);
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  // Only the first three items are compared. The separator at the end of the prefix keeps 5000000
  // from matching a longer number.
  EXPECT_TRUE(core::Ueb_Read(0, QStringLiteral("KGS")).startsWith(QStringLiteral("100000ÿ100000ÿ5000000ÿ")))
      << core::Ueb_Read(0, QStringLiteral("KGS")).toStdString();

  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    auto* w = dynamic_cast<canton::frmBerechnung*>(&d);
    if (w) {
      shown << w->windowTitle() << w->Cmbo->currentText();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      // The order is not ascending: index 3 comes seventh, after 7. In the expected list the
      // amount after 625.00 is therefore VR[3], followed by VR[8] and VR[10].
      for (const std::size_t i : {0, 2, 4, 5, 6, 7, 3, 8, 10}) shown << w->VR[i]->text();
      // The picture is a by-product for runs that set the variable to a folder; without it nothing
      // is written, and the result of the save does not decide the test.
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/lu-demo-corporation-window.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  // Title and municipality, then three inputs and nine amounts. If no computation window appeared,
  // the list is empty and this comparison shows it.
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung für Korporationen", "Unterbach-Seeweiler", "100'000", "100'000", "5'000'000",
                                "1'500.00", "2'500.00", "2'500.00", "4'000.00", "4'375.00", "625.00", "9'000.00", "9'000.00",
                                "13'250.00"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}
