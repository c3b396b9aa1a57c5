// Pictures of the Solothurn build for the developer to look at, in the folder that
// FISKARO_SCREENSHOTS names: the forms menu of the demo company, its main form's first page at
// 100 % with its master-data fields and the first page of EB-16 with its check-box groups; the
// computed participation page of the holding company, the partners' page of the partnership
// and the profit page of the association.
#include "canton/so/SoCantonLayer.h"
#include "core/Menus.h"
#include "shell/MenuModel.h"
#include "tests/canton/GrDemoFixture.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

class SoScreenshots : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::so::SoCantonLayer>());
  }
};

TEST_F(SoScreenshots, FormsMenuMainFormAndAllocationSheet) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::so::solothurnIdentity()), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAarefeldReturn, true));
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
  EXPECT_TRUE(menu.grab().save(folder + QStringLiteral("/so-forms-menu.png")));
  menu.hide();

  for (const auto& [key, name] : {std::pair{"GHS GHA", "so-page-GHA"}, std::pair{"S00 SAA", "so-page-SAA"}}) {
    forms::Formular& page = openPage(key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
  }
}

TEST_F(SoScreenshots, ComputedSheetsOfTheFurtherReturns) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(canton::so::solothurnIdentity()), std::nullopt);
  const struct {
    std::int32_t returnId;
    const char* key;
    const char* name;
  } pages[] = {{demodata::kSoHoldingReturn, "E50 E5B", "so-page-E5B-holding"},
               {demodata::kSoPartnershipReturn, "KKA KKC", "so-page-KKC-partnership"},
               {demodata::kSoAssociationReturn, "VJS VJB", "so-page-VJB-association"}};
  for (const auto& shot : pages) {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    ASSERT_TRUE(clients::KundeInit(shot.returnId, true));
    shell_tests::runEvents();
    forms::Formular& page = openPage(shot.key);
    QApplication::processEvents();
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QLatin1String(shot.name) + QStringLiteral(".png")));
  }
}

}  // namespace
