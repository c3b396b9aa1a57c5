// The Glarus demo company on the demo folder: the open return's municipality and the browser's
// row are the merged municipality; saving a later participation sheet brings the first one up to
// date in storage through the federal calculation while the open sheet keeps its values, saving
// the first one touches no other sheet, and a saved salary sheet brings the list form BL up to
// date. The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/StoredRows.h"

#include "clients/StammLookups.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "clients/BrowserGrid.h"
#include "shell/frmBlaettern.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class GlDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  GlDemoReturn() : DemoBuildFixture("GL") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  // The stored pages of a participation sheet, read through the layer.
  static core::ValueArrays sheet(const char* group) {
    core::valueStore().pages.clear();
    core::cantonLayer().KantonLesen(QLatin1String(group) + QStringLiteral(" AB"), QStringLiteral("AB--"));
    return core::valueStore().pages;
  }
};

// The open return's municipality and the browser's row of the demo return are the merged
// municipality.
TEST_F(GlDemoReturn, TheBrowserRowShowsTheMergedMunicipality) {
  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8("Glarus Nord / Näfels"));
  shell::frmBlaettern browser;
  const std::optional<int> row = browser.grid().rowOfReturn(QString::number(demodata::kLinthbodenReturn));
  ASSERT_TRUE(row);
  EXPECT_EQ(browser.grid().cell(*row, 14), QString::fromUtf8("Glarus Nord / Näfels"));
  const std::optional<int> other = browser.grid().rowOfReturn(QString::number(demodata::kGlPreviousYearReturn));
  if (other) {
    EXPECT_EQ(browser.grid().cell(*other, 14), QString::fromUtf8("Glarus Süd / Schwandenberg"));
  }
  browser.resize(1200, 500);
  testing_support::saveScreenshot(browser, QStringLiteral("gl-browser.png"));
  browser.reject();
}

TEST_F(GlDemoReturn, ALaterParticipationSheetBringsTheFirstUpToDateAndTheFirstNoOther) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::ValueArrays before = sheet("ABA");
  const QString recordBefore = core::Ueb_Read(kB, QStringLiteral("ABA"));

  // A third sheet with a yield of its own, saved from its open page.
  forms::Formular& page = openPage("AB3 ABB");
  typeOver(page, "N025", QStringLiteral("50000"));
  typeOver(page, "N026", QStringLiteral("2000"));
  core::Speichern(false, QStringLiteral("AB"), QStringLiteral("AB3"), QStringLiteral("AB--"), false, true, false, false);
  core::valueStore().gPageChanged = true;
  const core::ValueArrays open = core::valueStore().pages;
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB3"));
  EXPECT_EQ(core::valueStore().pages.VN(kB, 25), open.VN(kB, 25)) << "the open sheet keeps its values";
  EXPECT_EQ(core::valueStore().pages.VN(kB, 25), "50000.00");
  EXPECT_TRUE(core::valueStore().gPageChanged) << "and its changed flag";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();

  const core::ValueArrays after = sheet("ABA");
  EXPECT_NE(after.VR(kB, 2), before.VR(kB, 2)) << "the first sheet's income over the series takes the third sheet's";
  EXPECT_NE(core::Ueb_Read(kB, QStringLiteral("ABA")), recordBefore);
  EXPECT_EQ(after.VN(kB, 25), before.VN(kB, 25));

  // Saving the first sheet brings no other sheet up to date.
  const QStringList rows = canton_tests::storedRows(demodata::kLinthbodenReturn);
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("ABA"));
  EXPECT_EQ(canton_tests::storedRows(demodata::kLinthbodenReturn), rows);
}

// A saved salary sheet brings page A of the list form BL up to date in storage: it is read,
// computed by the federal calculation and saved.
TEST_F(GlDemoReturn, ASavedSalarySheetBringsTheListFormUpToDate) {
  ASSERT_NO_FATAL_FAILURE(start());
  auto blRows = [] {
    QStringList found;
    for (const QString& row : canton_tests::storedRows(demodata::kLinthbodenReturn))
      if (row.contains(QStringLiteral("|BLA|")) || row.contains(QStringLiteral("|BLA ")) || row.contains(QStringLiteral("BLA|"))) found << row;
    return found;
  };
  EXPECT_TRUE(blRows().isEmpty());
  core::cantonLayer().ParentFormUpdate(QStringLiteral("BS"), QStringLiteral("BS0"));
  EXPECT_FALSE(blRows().isEmpty());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
