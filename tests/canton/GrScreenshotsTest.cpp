// Pictures of the Graubünden build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the forms menu of the demo company, its main form's first page
// at 100 % and the securities list with its table area.
#include "core/Menus.h"
#include "shell/MenuModel.h"
#include "shell/Menu_Mdi.h"
#include "tests/canton/GrDemoFixture.h"

#include <QMenu>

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

}  // namespace
