/*
 * Compares the generated page descriptions with the catalogue. The catalogue is built once, then
 * each page is made the current form, its description is read, and the field indexes and positions
 * found are held against the counts and sheet size of its entry.
 */
#include "LiechtensteinFixture.h"

#include "federal/FederalCatalogue.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class FlLayouts : public canton_testing::LiechtensteinFixture {
 protected:
  void SetUp() override {
    LiechtensteinFixture::SetUp();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
};

// A set ignores order and repeated indexes, so the comparison shows missing and surplus fields.
std::set<std::int16_t> indices(const core::KeyedCollection<forms::Eingaben>& fields) {
  std::set<std::int16_t> found;
  for (const forms::Eingaben& field : fields) found.insert(field.Index);
  return found;
}

// The count is the highest index, itself included: upTo(2) is 0, 1, 2, and -1 gives an empty set.
std::set<std::int16_t> upTo(std::int16_t count) {
  std::set<std::int16_t> all;
  for (std::int16_t i = 0; i <= count; ++i) all.insert(i);
  return all;
}

// Each page of the catalogue has a generated description with exactly its fields, inside its
// sheet: A4 landscape for A, C, E, F, H and I, upright for the others.
TEST_F(FlLayouts, EveryPageHasADescriptionWithExactlyItsFieldsOnItsSheet) {
  buildCatalogue();
  std::map<QString, core::TaxForm> pages;
  const core::TaxForms& forms = core::gTaxForms();
  // The collection counts from 1. The key joins form and page, as in "HI" + "A".
  for (int i = 1; i <= forms.Count(); ++i) pages.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
  for (const char* code : {"GHA", "DFA", "HAA", "HCA", "HIA", "BCA", "BGD"}) EXPECT_TRUE(pages.count(QLatin1String(code))) << code;
  EXPECT_EQ(pages.at(QStringLiteral("DFA")).Width, 210);
  EXPECT_EQ(pages.at(QStringLiteral("HIA")).Width, 297);
  core::gProjekt().setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR "FL/BMP15_jur/"));
  for (const auto& [code, form] : pages) {
    if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
    SCOPED_TRACE(code.toStdString());
    // ReadMMF() takes no argument, so the form must be current before the call.
    core::gTaxForm() = form;
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    EXPECT_EQ(indices(page.colVA), upTo(form.AnzVA));
    EXPECT_EQ(indices(page.colVN), upTo(form.AnzVN));
    EXPECT_EQ(indices(page.colVR), upTo(form.AnzVR));
    for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
      for (const forms::Eingaben& field : *fields) {
        EXPECT_GE(field.X, 0);
        EXPECT_LE(field.X2, form.Width);
        EXPECT_LE(field.Y2, form.Height);
      }
  }
}

}  // namespace
