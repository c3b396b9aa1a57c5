// Pictures of the Lucerne build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the forms menu of the demo company, its main form's first page at
// 100 % with its master-data fields and icons, its second page with the computed profit, DA-3's first
// page with its check boxes and lines, and the DA-3 schedule its icons open in the reduced mode.
#include "canton/lu/LuCantonLayer.h"
#include "core/Menus.h"
#include "shell/MenuModel.h"
#include "tests/canton/GrDemoFixture.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LuScreenshots : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
  }
};

TEST_F(LuScreenshots, FormsMenuMainFormDa3AndItsSchedule) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::lu::luzernIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  shell_tests::runEvents();

  core::Projekt& p = core::gProjekt();
  QAction* action = nullptr;
  for (int i = 1; i <= p.menus().Count(); ++i)
    if (p.menus().Item(i).key == QLatin1String("Forms")) action = p.menuAction(p.menus().Item(i).hMenu);
  ASSERT_NE(action, nullptr);
  ASSERT_NE(action->menu(), nullptr);
  QMenu& menu = *action->menu();
  menu.popup(QPoint(20, 20));
  QApplication::processEvents();
  EXPECT_TRUE(menu.grab().save(folder + QStringLiteral("/lu-forms-menu.png")));
  menu.hide();

  for (const auto& [key, name] : {std::pair{"GHS GHA", "lu-page-GHA"}, std::pair{"GHS GHB", "lu-page-GHB"},
                                   std::pair{"D3L D3A", "lu-page-D3A"}}) {
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  }

  // The schedule window of DA-3's icons, grabbed once it shows; its buttons are listed.
  QStringList buttons;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &buttons, folder] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    for (const QPushButton* button : window->findChildren<QPushButton*>())
      if (button->isVisible()) buttons << button->text();
    window->grab().save(folder + QStringLiteral("/lu-schedule-D3.png"));
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    else window->close();
  });
  poll->start(10);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGD3VA022_0"));
  QApplication::processEvents();
  EXPECT_EQ(buttons, QStringList{QStringLiteral("&OK")});
}

}  // namespace
