// The pictures of the Lucerne pages as the program reads them: the Code 128 form number on
// every page the form-number table numbers, none on the others, and the PDF417 symbols on the
// data sheet.
#include "LuzernFixture.h"

#include "canton/lu/LuFormNumbers.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageContent.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using canton_testing::LuFlags;

class LuPagePictures : public canton_testing::LuzernFixture {
 protected:
  // The base setup runs first; the federal catalogue is then installed on top, since the test
  // below walks the forms the catalogue lists.
  void SetUp() override {
    LuzernFixture::SetUp();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
};

TEST_F(LuPagePictures, NumberedPagesCarryTheirCodeAndTheDataSheetItsSymbols) {
  // The same page can turn up under several flag sets. The map keeps the first form stored for a
  // code, so a page is read and counted once.
  std::map<QString, core::TaxForm> pages;
  for (const LuFlags& flags : {LuFlags{.Kapital = true}, LuFlags{.Verein = true}, LuFlags{.Kollektiv = true},
                               LuFlags{.Korporation = true}, LuFlags{}}) {
    buildCatalogue(flags);
    for (int i = 1; i <= core::gTaxForms().Count(); ++i)
      pages.emplace(core::gTaxForms().Item(i).Name + core::gTaxForms().Item(i).page, core::gTaxForms().Item(i));
  }
  core::gProjekt().setMMFPfad(QStringLiteral(FISKARO_PROGRAM_DIR "LU/BMP15_jur/"));
  const QStringList federal = {"G2A", "VSA", "PGA", "VTA", "M8A", "EPA"};
  int numbered = 0;
  for (const auto& [code, form] : pages) {
    if (code == QLatin1String("BBA") || code == QLatin1String("NOA") || federal.contains(code)) continue;
    SCOPED_TRACE(code.toStdString());
    // ReadMMF takes no argument, so the form to read has to be set as the current one beforehand.
    core::gTaxForm() = form;
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    QStringList pictures;
    // Names are upper-cased so that the comparisons below do not depend on how a page file spells
    // them.
    for (const forms::Bilder& picture : page.colBilder) pictures << picture.Picture.toUpper();
    const bool coded = canton::lu::LuNumberedPage(code);
    numbered += coded ? 1 : 0;
    // Comparing with the table's answer checks both directions: a numbered page without the
    // picture fails, and so does an unnumbered page that has it.
    EXPECT_EQ(pictures.contains(QStringLiteral("CODE1281.WMF")), coded);
    EXPECT_EQ(pictures.contains(QStringLiteral("BARCODE1.WMF")), code == QLatin1String("BCA"));
  }
  // The total guards against pages dropping out of the catalogue unnoticed: 16 for GH, VJ, KG and
  // KL, 2 for BL, 4 for AA, AS, AB and DV, 2 for D2, 3 for B6, BC and B1, 2 for D3.
  EXPECT_EQ(numbered, 29) << "GH, VJ, KG and KL A to D, BL A and B, AA, AS, AB, DV, D2 A and B, B6, BC, B1, D3 A and B";
}

}  // namespace
