// Pictures of every build for the developer to look at, in the folder that FISKARO_SCREENSHOTS
// names, each named by the canton: the start window with the demo company's return open, its
// forms menu, the main return's first page at 100 % and the build's further pages, and what the
// tax computation command opens.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Menus.h"
#include "shell/Menu_Mdi.h"

#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using canton_testing::BuildRow;

class Screenshots : public canton_tests::EveryBuildDemo {
 protected:
  void SetUp() override {
    EveryBuildDemo::SetUp();
    installTaxComputation();
  }
};

TEST_P(Screenshots, TheStartWindowTheFormsMenuThePagesAndTheTaxComputation) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  const BuildRow& build = GetParam();
  const QString prefix = folder + QLatin1Char('/') + QString::fromLatin1(build.kanton).toLower() + QLatin1Char('-');
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  shell_tests::runEvents();

  shell::Menu_Mdi* main = shell::loadedMenuMdi();
  ASSERT_NE(main, nullptr);
  main->resize(1280, 900);
  QApplication::processEvents();
  EXPECT_TRUE(main->grab().save(prefix + QStringLiteral("start-window.png")));

  core::Projekt& p = core::gProjekt();
  QAction* action = nullptr;
  for (int i = 1; i <= p.menus().Count(); ++i)
    if (p.menus().Item(i).key == QLatin1String("Forms")) action = p.menuAction(p.menus().Item(i).hMenu);
  ASSERT_NE(action, nullptr);
  ASSERT_NE(action->menu(), nullptr);
  QMenu& menu = *action->menu();
  menu.popup(QPoint(20, 20));
  QApplication::processEvents();
  EXPECT_TRUE(menu.grab().save(prefix + QStringLiteral("forms-menu.png")));
  menu.hide();

  std::vector<const char*> pages{build.startPage};
  pages.insert(pages.end(), build.screenshotPages.begin(), build.screenshotPages.end());
  for (const char* key : pages) {
    SCOPED_TRACE(key);
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(prefix + QStringLiteral("page-") + QLatin1String(key).right(3) + QStringLiteral(".png")));
  }
  window_->Unload();
  window_.reset();

  shell::RunFormMenus(QLatin1String(build.startPage));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  dialogs().msgBoxAnswers = {1};
  const int shown = runTaxComputation([&](QWidget& window) {
    window.resize(std::max(window.width(), 1000), std::max(window.height(), 760));
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(prefix + QStringLiteral("tax-computation.png")));
  });
  EXPECT_EQ(shown, build.firmenBerechnung || build.taxPage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, Screenshots, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
