// A user who opens every page of the forms menu one after the other and changes nothing: in
// every build, the demo return's stored pages, states, hand-over records, schedules and
// questions are the same afterwards, byte for byte. The one write opening a page makes is
// the consumed mark of a sheet whose shared list was edited: its content is shown, the mark
// cleared.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/StoredRows.h"

#include "core/Menus.h"
#include "shell/MenuModel.h"

namespace {

using canton_testing::BuildRow;

class BrowsingStoresNothing : public canton_tests::EveryBuildDemo {
 protected:
  // The pages the forms menu offers, in menu order.
  static QStringList menuPages() {
    QStringList keys;
    for (const core::Menu& entry : core::gProjekt().menus())
      if (entry.Group == shell::kGroupForms && core::gTaxForms().Item(entry.key) && !keys.contains(entry.key)) keys << entry.key;
    return keys;
  }
};

TEST_P(BrowsingStoresNothing, OpeningAndLeavingEveryPageOfTheFormsMenuStoresNothing) {
  const BuildRow& build = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  // The first page makes this build take the return's type, menus and catalogue.
  shell::RunFormMenus(QLatin1String(build.startPage));
  QApplication::processEvents();
  shell::CloseMainForm(false);
  const QStringList before = canton_tests::storedRows(build.demoReturn);
  ASSERT_FALSE(before.isEmpty());

  const QStringList pages = menuPages();
  ASSERT_GT(pages.size(), 3);
  for (const QString& key : pages) {
    SCOPED_TRACE(key.toStdString());
    shell::RunFormMenus(key);
    QApplication::processEvents();
  }
  shell::CloseMainForm(false);
  dialogs().msgBoxes.clear();

  EXPECT_EQ(canton_tests::storedDifference(before, canton_tests::storedRows(build.demoReturn)), QString())
      << pages.size() << " pages";
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BrowsingStoresNothing, testing::ValuesIn(canton_testing::kBuilds),
                         canton_testing::buildName);

}  // namespace
