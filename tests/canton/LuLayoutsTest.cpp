/*
 * Builds the Lucerne page catalogue for several kinds of return, reads the layout description of
 * the collected pages and compares the fields found with the counts in each page's catalogue
 * entry. The federal catalogue is installed beside the Lucerne layer because a return holds
 * federal pages too. Collecting the pages rebuilds the shared catalogue, so the count for one kind
 * of return is taken before that.
 */
#include "LuzernFixture.h"

#include "federal/FederalCatalogue.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::LuFlags;

class LuLayouts : public canton_testing::LuzernFixture {
 protected:
  void SetUp() override {
    LuzernFixture::SetUp();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  // Every page of the catalogue under any of the return kinds, by page code.
  static std::map<QString, core::TaxForm> everyPage() {
    std::map<QString, core::TaxForm> pages;
    for (const LuFlags& flags : {LuFlags{.Kapital = true}, LuFlags{.Verein = true}, LuFlags{.Kollektiv = true},
                                 LuFlags{.Korporation = true}, LuFlags{}}) {
      buildCatalogue(flags);
      const core::TaxForms& forms = core::gTaxForms();
      // Items count from 1. emplace keeps the first entry of a code, so a page shared by several
      // return kinds, or by several sheets of a group, is checked once.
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

// The count is the highest index, not the number of fields: 2 gives 0, 1 and 2. A negative count
// gives the empty set, so such a page may have no field of that kind.
std::set<std::int16_t> upTo(std::int16_t count) {
  std::set<std::int16_t> all;
  for (std::int16_t i = 0; i <= count; ++i) all.insert(i);
  return all;
}

TEST_F(LuLayouts, EveryPageHasADescriptionWithExactlyItsFieldsOnItsPaper) {
  buildCatalogue({.Kapital = true});
  int lucerne = 0;
  const QStringList federalGroups = {"SJ", "BU", "BK", "MA", "L0", "L1", "RV", "G2", "VS", "VT", "V0", "PG", "M8", "M0", "EP", "ZI", "BB"};
  // The first two characters of the group decide; what is left are the capital company's Lucerne
  // pages.
  for (int i = 1; i <= core::gTaxForms().Count(); ++i)
    if (!federalGroups.contains(core::gTaxForms().Item(i).DBField.left(2))) ++lucerne;
  EXPECT_EQ(lucerne, 51);

  const std::map<QString, core::TaxForm> pages = everyPage();
  for (const char* code : {"GHA", "VJD", "KGD", "KLB", "AAA", "ASA", "ABA", "D2B", "D3B", "B6A", "B1A", "BKA", "SJB", "LAA"})
    EXPECT_TRUE(pages.count(QLatin1String(code))) << code;
  core::gProjekt().setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR "LU/BMP15_jur/"));
  for (const auto& [code, form] : pages) {
    if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
    SCOPED_TRACE(code.toStdString());
    // ReadMMF takes no argument and reads the page of the current form, so this has to be set
    // first.
    core::gTaxForm() = form;
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    // Comparing sets finds a missing index as well as one too many, which a plain count could
    // miss.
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
