// The Schwyz forms menu and page tables: the menu captions that differ from the page titles and
// the securities list's table regions.
#include "SchwyzFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "forms/Grids.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The menu with the federal forms' own entries, as the build's start installs them.
using SzCatalogue = canton_testing::MenuRowsFixture<canton_testing::SchwyzFixture>;

// The menu's captions differ from the page titles.
TEST_F(SzCatalogue, TheMenuCaptionsDifferFromThePageTitles) {
  buildCatalogue(canton_testing::kSzCompany);
  EXPECT_EQ(menuCaption("AK"), QString::fromUtf8("&Beiblätter zum Angaben über Abschreibungen"));
  EXPECT_EQ(menuCaption("AK2 AKA"), QString::fromUtf8("Beiblatt &2"));
  EXPECT_EQ(menuCaption("GHS GHC"), QString::fromUtf8("Seite &3"));
  buildCatalogue(canton_testing::kSzAssociation);
  EXPECT_EQ(menuCaption("CVA CVA"), QString::fromUtf8("Checkliste für Vereine"));
}

class SzCatalogueRouting : public canton_testing::SchwyzFixture {
 protected:
  void SetUp() override {
    SchwyzFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The securities list's lines with their kind cells; another page gets the federal regions.
TEST_F(SzCatalogueRouting, TheSecuritiesListsTableRegions) {
  struct Case {
    const char* page;
    std::array<int, 7> region;  // lines, VA, VN and kind runs
  };
  const Case cases[] = {{"WJA", {20, 0, 59, 0, 59, 60, 79}}, {"WJB", {18, 0, 72, 0, 54, 72, 89}}};
  for (const Case& c : cases) {
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 7>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.ArtsFirst, g.ArtsLast}), c.region)
        << c.page;
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.VDsLast, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().MakeGrids(QStringLiteral("D3A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D3A)"});
}

}  // namespace
