// The Bern forms menu and page tables: the menu captions and their accelerators, the groups of
// the E1 series, the default grid regions and the days of the year.
#include "BernFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "forms/Grids.h"
#include "shell/SubMain.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The menu with a recorder in place of the federal forms, which add no entries of their own.
class BeCatalogue : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    install<canton_testing::MenuFederalForms>(core::setFederalForms);
  }
};

TEST_F(BeCatalogue, TheMenuCaptionsAndTheirAccelerators) {
  buildCatalogue(canton_testing::kBeCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"Forms", "&Formulare"},           {"GHS", "&Steuererklärung"},  {"GHS GHA", "Seite &1"},
      {"GHS GHD", "Seite &4"},           {"E0", "Einlageblatt 1&0"},   {"E00 E0A", "Blatt &1"},
      {"E09 E0A", "Blatt &10"},          {"E1A E1A", "Einlageblatt 1&1"}, {"EE3 E1A", "Blatt &4"},
      {"E2A E2A", "Einlageblatt 1&2"},   {"E3", "Einlageblatt 1&3"},   {"E4", "Einlageblatt 1&4"},
      {"E5", "Einlageblatt 1&5"},        {"E50 E5A", "Blatt 1"},       {"E54 E5A", "Blatt 5"},
      {"VVA VVA", "&Vertretungsvollmacht"},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
  buildCatalogue(canton_testing::kBeAssociation);
  EXPECT_EQ(menuCaption("VJS"), QStringLiteral("Steuererklärung für Vereine und Stiftungen"));
}

// The E1 series has the groups EE0 to EE3 under the form code E1, never E10 to E13.
TEST_F(BeCatalogue, TheSheetsOfTheE1SeriesKeepTheirGroups) {
  buildCatalogue(canton_testing::kBeCompany);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("E10 E1A")), nullptr);
  EXPECT_EQ(page("EE2 E1A").Name, QStringLiteral("E1"));
}

class BePageTables : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The build keeps the shared grid regions: the federal regions of the open page, whatever page
// code it is asked for.
TEST_F(BePageTables, TheGridRegionsAreTheFederalOnesOfTheOpenPageForAnyCode) {
  openSheet("DA2 D2A");
  for (const char* code : {"", "D2A", "E2A", "XYZ"}) core::cantonLayer().MakeGrids(QLatin1String(code));
  EXPECT_EQ(federal->calls, (QStringList{"SetFederalGridRegions(D2A)", "SetFederalGridRegions(D2A)",
                                         "SetFederalGridRegions(D2A)", "SetFederalGridRegions(D2A)"}));
}

TEST(BeYear, TheBusinessYearHasTheCalendarsDays) {
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BE"), 2015), 365);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BE"), 2013), 366);
}

}  // namespace
