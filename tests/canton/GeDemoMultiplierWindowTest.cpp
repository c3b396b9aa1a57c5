// The tax multiplier window as a user reaches it on the demo data: the command opens it, a new
// "Centimes add." of the demo company's seat is stored when the field is left, and the next
// computation of the Geneva taxes uses it.
#include "tests/canton/DemoFolderFixture.h"

#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmSteuerfuss.h"
#include "core/SkinnedButton.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kCentimes = 17;

class GeDemoMultiplierWindow : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    canton::installToolTargets();
  }
  void TearDown() override {
    shell::setToolTargets(nullptr);
    DemoFolderFixture::TearDown();
  }

  static canton::frmSteuerfuss* openWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<canton::frmSteuerfuss*>(widget); window && window->isVisible()) return window;
    return nullptr;
  }
  // Runs the command; the user's part runs in the window while it is shown modally.
  static bool runCommand(const std::function<void(canton::frmSteuerfuss&)>& user) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      canton::frmSteuerfuss* window = openWindow();
      if (!window) return;
      opened = true;
      user(*window);
      if (window->isVisible()) window->reject();
    });
    // Never left waiting should the window not close.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      if (canton::frmSteuerfuss* window = openWindow()) window->reject();
    });
    guard.start(20000);
    shell::RunOtherMenus(QStringLiteral("STEUERFUSS"));
    return opened;
  }
  static QString communalField(int index) { return core::valueStore().pages.VN(2, index); }
  static void computePageC() {
    shell::RunFormMenus(QStringLiteral("GHS GHA"));
    QApplication::processEvents();
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    shell::RunFormMenus(QStringLiteral("IBS IBC"));
    QApplication::processEvents();
  }
};

TEST_F(GeDemoMultiplierWindow, ANewCentimesOfTheSeatIsUsedByTheNextComputation) {
  computePageC();
  ASSERT_EQ(core::gTaxForm().key, QStringLiteral("IBS IBC"));
  EXPECT_EQ(communalField(17), QStringLiteral("44.73"));
  EXPECT_EQ(communalField(27), QStringLiteral("6083.30"));

  QStringList seen;
  const bool opened = runCommand([&seen](canton::frmSteuerfuss& w) {
    seen << w.windowTitle();
    QTableView& grid = w.grdGemeinden();
    for (int r = 0; r < grid.model()->rowCount(); ++r) seen << grid.model()->index(r, 4).data().toString();
    for (int field = 0; field < canton::kSteuerfussArten; ++field)
      if (!w.txtSteuerfuss(field).isHidden()) seen << w.lblSteuerfuss(field).text() + QLatin1Char('=') + w.txtSteuerfuss(field).text();

    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      QApplication::processEvents();
      w.grab().save(folder + QStringLiteral("/frmSteuerfuss-demo.png"));
    }

    const int valmont = grid.model()->match(grid.model()->index(0, 4), Qt::DisplayRole,
                                            QStringLiteral("Valmont-sur-Rhône"))
                            .value(0)
                            .row();
    w.chooseGemeinde(valmont);
    seen << w.txtSteuerfuss(kCentimes).text();
    QLineEdit& centimes = w.txtSteuerfuss(kCentimes);
    centimes.setFocus();
    centimes.selectAll();
    QTest::keyClicks(&centimes, QStringLiteral("50"));
    // Leaving the field for the close button stores the edit; the button closes the window.
    QTest::mouseClick(&w.btnSchliessen(), Qt::LeftButton);
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(openWindow(), nullptr);
  EXPECT_EQ(seen, QStringList({"Genève  2014", "Bellerive-les-Bois", "Chêne-Vert", "Valmont-sur-Rhône",
                               "Commune=42", "Centimes add.=41.5", "44.73"}));

  computePageC();
  EXPECT_EQ(communalField(17), QStringLiteral("50"));
  EXPECT_EQ(communalField(27), QStringLiteral("6800.00"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
