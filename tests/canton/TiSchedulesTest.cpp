// The Ticino schedules: the copies of Allegato 7's two schedules for its continuation sheets, a
// definitions file without one of them (the printed heading: EveryBuildScheduleHeadingTest.cpp).
#include "Recorders.h"

#include "canton/ti/TiCantonLayer.h"
#include "core/Error.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class TiSchedules : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("TI"));
    layer = &install<canton::ti::TiCantonLayer>(core::setCantonLayer);
    install<RecordingFederalForms>(core::setFederalForms);
    // The sheets' pages are in the catalogue, as every kind of return registers them.
    for (int n = 0; n <= 9; ++n) layer->MakeTaxForms(QStringLiteral("B%1 B2A").arg(n, 2, 10, QLatin1Char('0')), QString(), 0);
  }

  canton::ti::TiCantonLayer* layer = nullptr;
};

// Each continuation sheet of Allegato 7 gets the first sheet's two schedules with their
// definition and layout, on its own page B.
TEST_F(TiSchedules, TheContinuationSheetsCopyAllegato7sSchedules) {
  for (const char* key : {"B00B2BVA006", "B00B2BVA022"}) {
    schedules::Aufstellung& source = define(QLatin1String(key), layer->AufstellungFeldZiel(QLatin1String(key)));
    source.Titel = QLatin1String(key);
  }
  layer->AufstellungenAnlegen();
  for (int n = 1; n <= 9; ++n) {
    for (const char* schedule : {"B2BVA006", "B2BVA022"}) {
      const QString sheet = QStringLiteral("B0%1").arg(n);
      const QString key = sheet + QLatin1String(schedule);
      SCOPED_TRACE(key.toStdString());
      const schedules::Aufstellung* copy = state().gAufstellungen.Item(key);
      ASSERT_NE(copy, nullptr);
      const QString source = QStringLiteral("B00") + QLatin1String(schedule);
      EXPECT_EQ(copy->Titel, source);
      EXPECT_EQ(copy->Data, layer->AufstellungFeldZiel(source));
      EXPECT_EQ(copy->RelatedForm, sheet + QStringLiteral(" B2B"));
    }
  }
  EXPECT_EQ(state().gAufstellungen.Count(), 2 + 18);
  // Loaded again, the copies are made afresh and not doubled.
  layer->AufstellungenAnlegen();
  EXPECT_EQ(state().gAufstellungen.Count(), 2 + 18);
}

// A definitions file without one of the two leaves its copies out, makes the other's and names
// the file and the missing key.
TEST_F(TiSchedules, AMissingDefinitionIsNamedWithItsFileAndTheRestIsMade) {
  define(QStringLiteral("B00B2BVA022"), layer->AufstellungFeldZiel(QStringLiteral("B00B2BVA022")));
  try {
    layer->AufstellungenAnlegen();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("B00B2BVA006"))) << error.description().toStdString();
    EXPECT_TRUE(error.description().contains(QStringLiteral("TI15J2.xml"))) << error.description().toStdString();
    EXPECT_FALSE(error.description().contains(QStringLiteral("B00B2BVA022")));
  }
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("B01B2BVA006")), nullptr);
  ASSERT_NE(state().gAufstellungen.Item(QStringLiteral("B09B2BVA022")), nullptr);
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("B09B2BVA022"))->RelatedForm, "B09 B2B");
}

}  // namespace
