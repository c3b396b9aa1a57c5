// The Nidwalden forms menu and page tables: the captions of the securities list and the
// divisional accounts, and the securities list's table.
#include "NidwaldenFixture.h"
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
using NwCatalogue = canton_testing::MenuRowsFixture<canton_testing::NidwaldenFixture>;

TEST_F(NwCatalogue, TheMenuCaptionsOfTheSecuritiesListAndTheDivisionalAccounts) {
  buildCatalogue(canton_testing::kNwCompany);
  EXPECT_EQ(menuCaption("WJV WJA"), QString::fromUtf8("&Werschriftenverzeichnis"));
  EXPECT_EQ(menuCaption("SRA SRA"), QString::fromUtf8("Spa&rtenrechnung für Verwaltungsgesellschaften"));
  EXPECT_EQ(menuCaption("WJV"), QString::fromUtf8("Formular &6K"));
}

class NwCatalogueRouting : public canton_testing::NidwaldenFixture {
 protected:
  void SetUp() override {
    NidwaldenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The securities list is a table of 22 lines; the other pages of form 6K have none; another
// page gets the federal regions.
TEST_F(NwCatalogueRouting, TheSecuritiesListsTable) {
  struct Case {
    const char* page;
    std::array<int, 5> region;  // lines, VA and VN runs
  };
  const Case cases[] = {{"WJA", {22, 0, 65, 0, 65}}, {"WJB", {0, -1, -1, -1, -1}}, {"WJD", {0, -1, -1, -1, -1}}};
  for (const Case& c : cases) {
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region) << c.page;
    EXPECT_EQ((std::array<int, 4>{g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast}), (std::array<int, 4>{-1, -1, -1, -1}));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().MakeGrids(QStringLiteral("D3A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D3A)"});
}

}  // namespace
