// Pictures of every build for the developer to look at, in the folder that FISKARO_SCREENSHOTS
// names, each named by the canton: the start window with the demo company's return open, its
// forms menu, the main return's first page at 100 % and the build's further pages, and what the
// tax computation command opens; and of some builds the pages and schedules of their further
// demo returns.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoReturnsFixture.h"
#include "tests/canton/DemoRowFixture.h"
#include "tests/canton/DemoPageHelpers.h"
#include "tools/demodata/DemoGrisonsPartnership.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnSheets.h"
#include "tools/demodata/DemoTicinoReturn.h"

#include "core/Menus.h"
#include "shell/Menu_Mdi.h"

#include <QDir>
#include <QMenu>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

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

// A picture of a page of a demo return, or of the schedule its key opens from that page.
struct Picture {
  std::int32_t returnId;
  const char* page;
  const char* file;
  const char* schedule = nullptr;
};

struct PicturesRow {
  const char* kanton;
  std::vector<Picture> pictures;
  QSize pageSize = {};  // the page's size in the picture; empty: as it opens
  // The returns are opened as the browser opens them, the build switched to each one's type.
  bool switchToTheReturnsType = false;
};

void PrintTo(const PicturesRow& row, std::ostream* out) { *out << row.kanton; }

const PicturesRow kPicturesRows[] = {
    // The real-estate schedule with its computed net yield, the lists of the main form's page B,
    // the participations of sheet 2 and the partnership's partners with their computed shares.
    {.kanton = "GR",
     .pictures = {{demodata::kAlpinaReturn, "HJ0 HJA", "gr-schedule-HJA.png", "HJ0HJAVA104"},
                  {demodata::kAlpinaReturn, "GHS GHB", "gr-schedule-GHB.png", "GHSGHBVX000"},
                  {demodata::kAlpinaReturn, "K01 KBA", "gr-schedule-K01.png", "K01KBAVA012"},
                  {demodata::kGrPartnershipReturn, "KJA KJA", "gr-schedule-KJA.png", "KJAKJAVA033"}}},
    // The partnership's page C with the partners' shares, the company's participations with
    // their rows and totals, and its domicile sheet with the three grids and the tax part.
    {.kanton = "LU",
     .pictures = {{demodata::kLuPartnershipReturn, "KLS KLC", "lu-page-KLC.png"},
                  {demodata::kReusstalReturn, "ABA ABA", "lu-page-ABA.png"},
                  {demodata::kReusstalReturn, "DVA DVA", "lu-page-DVA.png"}},
     .switchToTheReturnsType = true},
    // The computed participation page of the holding company, the partners' page of the
    // partnership and the profit page of the association.
    {.kanton = "SO",
     .pictures = {{demodata::kSoHoldingReturn, "E50 E5B", "so-page-E5B-holding.png"},
                  {demodata::kSoPartnershipReturn, "KKA KKC", "so-page-KKC-partnership.png"},
                  {demodata::kSoAssociationReturn, "VJS VJB", "so-page-VJB-association.png"}}},
    // Q page B with the partners' amounts, Allegato 8 page B of the main sheet with the canton
    // columns and their quotas, Allegato 6 page A with the participations, and the first pages
    // of Modulo B and C.
    {.kanton = "TI",
     .pictures = {{demodata::kTiPartnershipReturn, "COA COB", "ti-demo-COB.png"},
                  {demodata::kCastagnetoReturn, "SA0 SAB", "ti-demo-SA0-SAB.png"},
                  {demodata::kCastagnetoReturn, "SA0 SAA", "ti-demo-SA0-SAA.png"},
                  {demodata::kCastagnetoReturn, "B00 B2A", "ti-demo-B00-B2A.png"},
                  {demodata::kTiBranchReturn, "GMS GMA", "ti-demo-GMA.png"},
                  {demodata::kTiBranchReturn, "GMS GMB", "ti-demo-GMB.png"},
                  {demodata::kTiAssociationReturn, "VJS VJA", "ti-demo-VJA.png"},
                  {demodata::kTiAssociationReturn, "VJS VJB", "ti-demo-VJB.png"}},
     .pageSize = {1400, 1000}},
};

class FurtherPictures : public canton_tests::DemoReturnsFixture, public testing::WithParamInterface<PicturesRow> {
 protected:
  FurtherPictures() : DemoReturnsFixture(GetParam().kanton) {}
};

TEST_P(FurtherPictures, ThePagesAndSchedulesOfTheFurtherDemoReturns) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_EQ(startBuild(), std::nullopt);
  const PicturesRow& row = GetParam();
  std::int32_t open = 0;
  for (const Picture& picture : row.pictures) {
    SCOPED_TRACE(picture.file);
    const QString file = folder + QLatin1Char('/') + QLatin1String(picture.file);
    if (picture.returnId != open) {
      if (row.switchToTheReturnsType)
        ASSERT_NO_FATAL_FAILURE(openAsTheBrowserDoes(picture.returnId));
      else
        ASSERT_NO_FATAL_FAILURE(reopen(picture.returnId));
      shell_tests::runEvents();
      open = picture.returnId;
    }
    forms::Formular& page = openPage(picture.page);
    if (!picture.schedule) {
      if (!row.pageSize.isEmpty()) page.resize(row.pageSize);
      QApplication::processEvents();
      EXPECT_TRUE(page.grab().save(file));
      continue;
    }
    bool saved = false;
    EXPECT_TRUE(canton_tests::withSchedule(picture.schedule, [&](schedules::frmAufstellung& schedule) {
      saved = schedule.grab().save(file);
    }));
    EXPECT_TRUE(saved);
  }
}

INSTANTIATE_TEST_SUITE_P(SomeBuilds, FurtherPictures, testing::ValuesIn(kPicturesRows), canton_tests::kantonName<PicturesRow>);

}  // namespace
