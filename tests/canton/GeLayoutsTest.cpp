#include "GenevaFixture.h"

#include "core/CantonLayer.h"
#include "core/LinkedFields.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "forms/Texte.h"
#include "forms/PageSchedules.h"
#include "federal/FederalCatalogue.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::Kind;

class GeLayouts : public canton_testing::GenevaFixture {};

// The options icons and link buttons of the generated pages, those of the fields that own a
// schedule included, cover no label and no field.
TEST_F(GeLayouts, NoIconOfAGeneratedPageCoversALabelOrAField) {
  core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  forms::setPageSchedules(std::make_unique<schedules::DefinitionPageSchedules>());
  int icons = 0;
  for (Kind kind : {Kind::Kapital, Kind::Verein}) {
    core::setFederalForms(nullptr);
    buildCatalogue(kind);
    const std::set<QString> generated = pageCodes();
    // The definitions are read with the federal pages, whose schedules the Geneva file names.
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    forEachLinkedPage(kind, [&](const core::TaxForm& form, const QString& code) {
      if (code == QLatin1String("GHA") || code == QLatin1String("GHB")) return;  // drawn by hand
      if (!generated.contains(code)) return;
      SCOPED_TRACE((form.DBField + QLatin1Char(' ') + code).toStdString());
      forms::PageContent page;
      ASSERT_FALSE(page.ReadMMF().error);
      const auto overlaps = [](const forms::Options& icon, double x, double y, double x2, double y2) {
        constexpr double kTouch = 0.05;
        return icon.X < x2 - kTouch && icon.X + icon.Width > x + kTouch && icon.Y < y2 - kTouch &&
               icon.Y + icon.Height > y + kTouch;
      };
      for (const forms::Options& icon : page.colOptions) {
        ++icons;
        for (const forms::Texte& label : page.colTexte)
          EXPECT_FALSE(overlaps(icon, label.X, label.Y, label.X2, label.Y2)) << icon.key.toStdString() << " on "
                                                                             << label.Text.toStdString();
        for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
          for (const forms::Eingaben& field : *fields)
            EXPECT_FALSE(overlaps(icon, field.X, field.Y, field.X2, field.Y2)) << icon.key.toStdString() << " on "
                                                                               << field.Index;
      }
    });
  }
  EXPECT_GT(icons, 0);
  forms::setPageSchedules(nullptr);
  schedules::resetScheduleState();
}

// A layout that the sheets of a series share shows each sheet's own subtitle: the four sheets
// of the intercantonal allocation and the six participation sheets.
TEST_F(GeLayouts, EverySheetOfASeriesShowsItsOwnNumber) {
  buildCatalogue(Kind::Kapital);
  core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  const std::pair<const char*, const char*> sheets[] = {
      {"EAL EAA", "Feuille 1"}, {"EA1 EAA", "Feuille 2"}, {"EA2 EAA", "Feuille 3"}, {"EA3 EAA", "Feuille 4"},
      {"EA3 EAB", "Feuille 4"}, {"B00 B2A", "Feuille 1"}, {"B05 B2A", "Feuille 6"}};
  for (const auto& [key, subtitle] : sheets) {
    SCOPED_TRACE(key);
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    forms::PageContent page;
    ASSERT_FALSE(page.ReadMMF().error);
    QStringList shown;
    for (const forms::Texte& text : page.colTexte)
      if (text.Text.startsWith(QStringLiteral("Feuille"))) shown << text.Text;
    EXPECT_EQ(shown, QStringList{QLatin1String(subtitle)});
  }
}

}  // namespace
