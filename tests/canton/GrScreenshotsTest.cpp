// Pictures of the Graubünden build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the forms menu of the demo company, its main form's first page
// at 100 % and the securities list with its table area.
#include "core/Menus.h"
#include "shell/MenuModel.h"
#include "shell/Menu_Mdi.h"
#include "tests/canton/GrDemoFixture.h"

#include "schedules/frmAufstellung.h"

#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class GrScreenshots : public canton_tests::GrDemoFixture {};

TEST_F(GrScreenshots, FormsMenuMainFormAndSecuritiesList) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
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
  EXPECT_TRUE(menu.grab().save(folder + QStringLiteral("/gr-forms-menu.png")));
  menu.hide();

  for (const auto& [key, name] : {std::pair{"GHS GHA", "gr-page-GHA"}, std::pair{"WJV WJA", "gr-page-WJA"}}) {
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  }
}

// GHA with its linked master data and options icons, GHD with its check boxes and the
// securities list that WJA's icon opens.
TEST_F(GrScreenshots, LinkedFieldsCheckBoxesAndTheSecuritiesSchedule) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  for (const auto& [key, name] : {std::pair{"GHS GHA", "gr-links-GHA"}, std::pair{"GHS GHD", "gr-boxes-GHD"}}) {
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  }
  openPage("WJV WJA");
  bool saved = false;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &saved, folder] {
    auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    QApplication::processEvents();
    saved = window->grab().save(folder + QStringLiteral("/gr-schedule-WJA.png"));
    window->close();
  });
  poll->start(20);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DLGWJVA000_0"));
  EXPECT_TRUE(saved);
}

}  // namespace
