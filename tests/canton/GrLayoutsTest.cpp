/*
 * Compares the page catalogue with the page descriptions read from the program folder. Pages are
 * gathered by building the catalogue for several kinds of return in turn, and each is then checked
 * for its field indices, its paper limits or its first and last field. Much of this passes through
 * global state: the current form must be set before ReadMMF, and ErsteLetzteFelder must run before
 * the page window state is read.
 */
#include "GrisonsFixture.h"

#include "federal/FederalCatalogue.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::GrFlags;

class GrLayouts : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    // The real federal catalogue is installed, so the federal pages that belong to a Graubünden
    // return are in the map as well.
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  // Every page of the catalogue under any of the return kinds, by page code.
  static std::map<QString, core::TaxForm> everyPage() {
    std::map<QString, core::TaxForm> pages;
    for (const GrFlags& flags : {GrFlags{.Kapital = true}, GrFlags{.Verein = true}, GrFlags{.Kollektiv = true},
                                 GrFlags{.Korporation = true}, GrFlags{.Ausser = true}, GrFlags{.Ausser2 = true}}) {
      buildCatalogue(flags);
      const core::TaxForms& forms = core::gTaxForms();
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

// The bound is included: AnzVA and its siblings are the highest index and not a count. A value of
// 2 gives 0, 1 and 2, and -1 gives an empty set for a page without such fields.
std::set<std::int16_t> upTo(std::int16_t count) {
  std::set<std::int16_t> all;
  for (std::int16_t i = 0; i <= count; ++i) all.insert(i);
  return all;
}

TEST_F(GrLayouts, EveryPageHasADescriptionWithExactlyItsFieldsOnA4Upright) {
  const std::map<QString, core::TaxForm> pages = everyPage();
  // Names some pages outright, because the loop below would also pass on a map that lacks them.
  for (const char* code : {"GHA", "WJB", "WMA", "D3A", "ABA", "KJD", "BCA", "BKA", "BVA", "RVA", "G2C", "EPA"})
    EXPECT_TRUE(pages.count(QLatin1String(code))) << code;
  core::gProjekt().setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR "GR/BMP15_jur/"));
  for (const auto& [code, form] : pages) {
    // The notes and enclosures open in the supplementary-sheet window, never as a page.
    if (code == QLatin1String("BBA") || code == QLatin1String("NOA")) continue;
    SCOPED_TRACE(code.toStdString());
    // ReadMMF takes no argument and works on the current form, so this must be set first.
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
        // The limits are those of an A4 sheet in millimetres, 210 wide and 297 high.
        EXPECT_LE(field.X2, 210);
        EXPECT_LE(field.Y2, 297);
      }
  }
}

// Except the last fields of ABA (A102) and KJD (A023), which lie beyond the pages' text
// values: End stays where it is there, as on any page whose target field is missing.
TEST_F(GrLayouts, FirstAndLastFieldsOfTheGrisonsPagesExistOnThem) {
  for (const auto& [code, form] : everyPage()) {
    // The call stores the first and last field in the page window state as a side effect. Pages
    // for which it does not return -1 are passed over.
    if (core::cantonLayer().ErsteLetzteFelder(code) != -1) continue;
    SCOPED_TRACE(code.toStdString());
    const forms::PageWindowState& state = forms::pageWindowState();
    if (code == QLatin1String("ABA") || code == QLatin1String("KJD")) continue;
    for (const QString& field : {state.gFirstField, state.gLastField}) {
      // A field name is its array letter and index, so A102 is checked as 102 against AnzVA; names
      // with another letter are checked against AnzVN.
      const std::int16_t count = field.startsWith(QLatin1Char('A')) ? form.AnzVA : form.AnzVN;
      EXPECT_LE(field.mid(1).toInt(), count) << field.toStdString();
    }
  }
}

}  // namespace
