/*
 * Loads the layout of the catalogue's pages from the program folder and checks that their fields
 * match the counts the tax form declares and lie on its paper. The catalogue is built for one
 * return kind after another and merged by page code; then each page is made the current form and
 * read. BBA and NOA are left out.
 */
#include "SolothurnFixture.h"

#include "federal/FederalCatalogue.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::SoFlags;

class SoLayouts : public canton_testing::SolothurnFixture {
 protected:
  void SetUp() override {
    SolothurnFixture::SetUp();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  // Every page of the catalogue under any of the return kinds, by page code.
  static std::map<QString, core::TaxForm> everyPage() {
    std::map<QString, core::TaxForm> pages;
    for (const SoFlags& flags : {SoFlags{.Kapital = true}, SoFlags{.Verein = true}, SoFlags{.Kollektiv = true}, SoFlags{}}) {
      buildCatalogue(flags);
      const core::TaxForms& forms = core::gTaxForms();
      // The catalogue counts from 1. emplace keeps the first form when a page turns up under
      // several return kinds.
      for (int i = 1; i <= forms.Count(); ++i) pages.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
    }
    return pages;
  }
};

std::set<std::int16_t> indices(const core::KeyedCollection<forms::Eingaben>& fields) {
  std::set<std::int16_t> found;
  for (const forms::Eingaben& field : fields) found.insert(field.Index);
  return found;
}

// The count is the highest index and not the number of fields: 2 stands for 0, 1 and 2, and -1 for
// none.
std::set<std::int16_t> upTo(std::int16_t count) {
  std::set<std::int16_t> all;
  for (std::int16_t i = 0; i <= count; ++i) all.insert(i);
  return all;
}

TEST_F(SoLayouts, EveryPageHasADescriptionWithExactlyItsFieldsOnItsPaper) {
  const std::map<QString, core::TaxForm> pages = everyPage();
  // An empty catalogue would let the loop below pass without checking anything; these codes rule
  // that out.
  for (const char* code : {"GHA", "VJD", "E3B", "E5B", "SAB", "KKD", "BKA", "WKA", "WKB", "NGA", "HIA", "B1A", "RVA"})
    EXPECT_TRUE(pages.count(QLatin1String(code))) << code;
  core::gProjekt().setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR "SO/BMP15_jur/"));
  for (const auto& [code, form] : pages) {
    if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
    SCOPED_TRACE(code.toStdString());
    // ReadMMF takes no argument, so the page has to be made the current form first.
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
