// The Basel-Landschaft schedules: the association copies that keep their company schedule's
// layout, a definitions file without a company schedule, the difference columns of the EB 02 and
// EB 04 grids (the totals row left alone) and the keys left to the federal formatting (the
// printed heading: EveryBuildScheduleHeadingTest.cpp).
#include "MarkedGrid.h"
#include "Recorders.h"

#include "canton/bl/BlCantonLayer.h"
#include "core/Error.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::MarkedGrid;
using canton_testing::RecordingFederalForms;

class BlSchedules : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("BL"));
    layer = &install<canton::bl::BlCantonLayer>(core::setCantonLayer);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }

  canton::bl::BlCantonLayer* layer = nullptr;
  RecordingFederalForms* federal = nullptr;
};

// The association copies take their company schedule's definition and layout, on their own
// page; a file without a company schedule leaves its copy out and says which one is missing.
TEST_F(BlSchedules, TheAssociationCopiesKeepTheCompanyLayouts) {
  // The copies' pages are in the catalogue, as every kind of return registers them.
  for (const char* page : {"E20 E2A", "V20 V2A", "E40 E4A", "V40 V4A"}) layer->MakeTaxForms(QLatin1String(page), QString(), 0);
  for (const char* key : {"E20E2AVA015", "E40E4AVA004", "E40E4AVA015", "E40E4AVA023"}) {
    schedules::Aufstellung& source = define(QLatin1String(key), layer->AufstellungFeldZiel(QLatin1String(key)));
    source.Titel = QLatin1String(key);
  }
  layer->AufstellungenAnlegen();
  const std::tuple<const char*, const char*, const char*> copies[] = {
      {"V20V2AVA015", "E20E2AVA015", "V20 V2A"},
      {"V40V4AVA004", "E40E4AVA004", "V40 V4A"},
      {"V40V4AVA015", "E40E4AVA015", "V40 V4A"},
      {"V40V4AVA023", "E40E4AVA023", "V40 V4A"},
  };
  for (const auto& [key, source, page] : copies) {
    SCOPED_TRACE(key);
    const schedules::Aufstellung* copy = state().gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Data, layer->AufstellungFeldZiel(QLatin1String(source)));
    EXPECT_EQ(copy->Titel, QLatin1String(source));
    EXPECT_EQ(copy->RelatedForm, QLatin1String(page));
  }

  schedules::resetScheduleState();
  define(QStringLiteral("E20E2AVA015"), layer->AufstellungFeldZiel(QStringLiteral("E20E2AVA015")));
  try {
    layer->AufstellungenAnlegen();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("E40E4AVA004, E40E4AVA015, E40E4AVA023")))
        << error.description().toStdString();
  }
  EXPECT_NE(state().gAufstellungen.Item(QStringLiteral("V20V2AVA015")), nullptr);
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("V40V4AVA004")), nullptr);
}

// EB 02: column 4 is column 2 less column 3, column 6 that less column 5, each grey and tagged;
// the totals row keeps what it holds.
TEST_F(BlSchedules, TheProvisionsGridComputesItsDifferences) {
  for (const char* key : {"E20E2AVA015", "V20V2AVA015"}) {
    SCOPED_TRACE(key);
    MarkedGrid grid(3, 7);
    grid.set(1, 2, "10");
    grid.set(1, 3, "3");
    grid.set(1, 5, "2");
    grid.set(2, 2, "4000");
    grid.set(2, 3, "4000");
    grid.set(3, 2, "1");
    grid.set(3, 3, "9");
    grid.set(4, 4, "total");
    layer->AufstellungUebertrag(QLatin1String(key), &grid);
    EXPECT_EQ(grid.at(1, 4), "7");
    EXPECT_EQ(grid.at(1, 6), "5");
    EXPECT_EQ(grid.at(2, 4), "");
    EXPECT_EQ(grid.at(2, 6), "");
    EXPECT_EQ(grid.at(3, 4), "-8");
    EXPECT_EQ(grid.at(3, 6), "-8");
    for (int row = 1; row <= 3; ++row)
      for (int col : {4, 6}) EXPECT_TRUE(grid.marked(row, col)) << row << " " << col;
    EXPECT_FALSE(grid.marked(1, 5));
    EXPECT_EQ(grid.at(4, 4), "total");
    EXPECT_FALSE(grid.marked(4, 4));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(BlSchedules, TheBookedTaxesGridComputesItsRemainderAndOtherKeysGoToTheFederalFormatting) {
  for (const char* key : {"E40E4AVA023", "V40V4AVA023"}) {
    SCOPED_TRACE(key);
    MarkedGrid grid(1, 8);
    const char* cells[] = {"", "", "10000", "2000", "3000", "1500", "500"};
    for (int col = 2; col <= 6; ++col) grid.set(1, col, cells[col]);
    layer->AufstellungUebertrag(QLatin1String(key), &grid);
    EXPECT_EQ(grid.at(1, 7), "3000");
    EXPECT_TRUE(grid.marked(1, 7));
    EXPECT_EQ(grid.at(2, 7), "");
  }
  MarkedGrid grid(1, 8);
  for (const char* key : {"E40E4AVA004", "E40E4AVA015", "DA2D2AVN065"}) layer->AufstellungUebertrag(QLatin1String(key), &grid);
  EXPECT_EQ(federal->calls, (QStringList{"FormatFederalGridAmounts(E40E4AVA004)", "FormatFederalGridAmounts(E40E4AVA015)",
                                         "FormatFederalGridAmounts(DA2D2AVN065)"}));
}

}  // namespace
