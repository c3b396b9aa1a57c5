// The Glarus demo company on the demo folder: it opens on its main return in its merged
// municipality, which the federal forms' heads and the browser's row show too; saving a later
// participation sheet brings the first one up to date in storage through the federal
// calculation while the open sheet keeps its values, saving the first one touches no other
// sheet, and a saved salary sheet brings the list form BL up to date. The carry-over of the
// second Glarus company's return of 2013 at the first start moves the loss table on by a year.
// The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/CarryOverFixture.h"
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

using testing_support::must;

constexpr int kB = 1;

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

TEST_F(GlDemoReturn, TheCompanyOpensOnItsMainReturnInItsMergedMunicipality) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "GL");
  EXPECT_TRUE(p.Kapital);
  EXPECT_TRUE(p.PDF417);
  EXPECT_FALSE(p.NoAssistent);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8("Glarus Nord / Näfels"));
  openPage("GHS GHA");
  EXPECT_EQ(field("A000").Text, QString::fromUtf8("Glarus Nord / Näfels"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [page, index] : {std::pair{0, 106}, std::pair{1, 150}, std::pair{2, 57}, std::pair{3, 8}})
    EXPECT_EQ(main.VD(page, index), "1") << page << " " << index;
  EXPECT_EQ(main.VD(2, 50), "");
  // The federal participation form's head names the municipality as the build shows it.
  openPage("ABA ABA");
  EXPECT_EQ(field("A005").Text, QString::fromUtf8("Glarus Nord / Näfels"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The browser's row of the demo return shows its merged municipality.
TEST_F(GlDemoReturn, TheBrowserRowShowsTheMergedMunicipality) {
  ASSERT_NO_FATAL_FAILURE(start());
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

class GlCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  GlCarryOverFlow() : CarryOverFixture("GL") {}

  // The new return's stored page, parsed into page row 0 of fresh arrays.
  core::ValueArrays page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    if (found.rows.empty()) {
      ADD_FAILURE() << "not stored: " << group << " " << letter;
      return arrays;
    }
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

TEST_F(GlCarryOverFlow, TheMainReturnsLossTableMovesOnByAYear) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  EXPECT_TRUE(carried.forms.contains(QStringLiteral("GHS")));
  const core::ValueArrays d = page(id, "GHS", "D");
  EXPECT_EQ(d.VN(0, 0), QStringLiteral("-25000"));
  EXPECT_EQ(d.VN(0, 1), QStringLiteral("15000"));
  EXPECT_EQ(d.VN(0, 8), QStringLiteral("-25000"));
  EXPECT_EQ(d.VN(0, 6), QStringLiteral("52000"));
  EXPECT_EQ(d.VN(0, 14), QStringLiteral("50000"));
  EXPECT_EQ(d.VD(0, 0), QStringLiteral("0"));
  EXPECT_EQ(d.VD(0, 6), QStringLiteral("0"));
  EXPECT_EQ(d.VA(0, 20), QString()) << "last year's place and date stay behind";
  const core::ValueArrays c = page(id, "GHS", "C");
  EXPECT_EQ(c.VA(0, 4), QStringLiteral("31.12.2014"));
  EXPECT_EQ(c.VN(0, 0), QStringLiteral("752000"));
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 7), QStringLiteral("Zimmerei und Holzbau"));
}

}  // namespace
