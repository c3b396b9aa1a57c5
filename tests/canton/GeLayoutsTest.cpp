#include "GenevaFixture.h"

#include "core/CantonLayer.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::Kind;

class GeLayouts : public canton_testing::GenevaFixture {};

// Every index 0..count of the collection, and nothing else.
void expectIndices(const core::KeyedCollection<forms::Eingaben>& fields, std::int16_t count, const char* kind) {
  SCOPED_TRACE(kind);
  std::set<std::int16_t> indices;
  for (const forms::Eingaben& field : fields) indices.insert(field.Index);
  std::set<std::int16_t> expected;
  for (std::int16_t i = 0; i <= count; ++i) expected.insert(i);
  EXPECT_EQ(indices, expected);
}

TEST_F(GeLayouts, EveryPageOfTheCatalogueHasADescriptionWithExactlyItsFields) {
  std::map<QString, core::TaxForm> pages;
  for (Kind kind : {Kind::Kapital, Kind::Verein}) {
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) pages.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
  }
  ASSERT_EQ(pages.size(), 57u);
  core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  for (const auto& [code, form] : pages) {
    SCOPED_TRACE(code.toStdString());
    core::gTaxForm() = form;
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    expectIndices(page.colVA, form.AnzVA, "VA");
    expectIndices(page.colVN, form.AnzVN, "VN");
    expectIndices(page.colVR, form.AnzVR, "VR");
    for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR}) {
      for (const forms::Eingaben& field : *fields) {
        EXPECT_GE(field.X, 0);
        EXPECT_LE(field.X2, form.Width);
        EXPECT_LE(field.Y2, form.Height);
        EXPECT_GE(field.Y2 - field.Y, 4.5 - 1e-4);
      }
    }
  }
}

TEST_F(GeLayouts, FirstAndLastFieldsOfEveryGenevaPageExistOnIt) {
  for (Kind kind : {Kind::Kapital, Kind::Verein, Kind::Steuerbefreit}) {
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) {
      const core::TaxForm& form = forms.Item(i);
      const QString code = form.Name + form.page;
      SCOPED_TRACE(code.toStdString());
      ASSERT_EQ(core::cantonLayer().ErsteLetzteFelder(code), -1);
      for (const QString& field : {forms::pageWindowState().gFirstField, forms::pageWindowState().gLastField}) {
        const std::int16_t count = field.startsWith(QLatin1Char('A')) ? form.AnzVA : form.AnzVN;
        EXPECT_LE(field.mid(1).toInt(), count) << field.toStdString();
      }
    }
  }
}

}  // namespace
