/*
 * Defines two federal pages, of which only the sheet page gets registered, and checks that its
 * grid takes the configured line count.
 */
#include "canton/common/SheetFederalForms.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

class SheetFederalFormsTest : public testing_support::CoreFixture {};

TEST_F(SheetFederalFormsTest, TheSheetPageIsRegisteredAndItsTableCoversTheList) {
  // Set before the grid regions are built, which take their 150 lines from here.
  geneva(dir()).HilfsFormsNoOfLines = 150;
  canton::SheetFederalForms federal;
  federal.DefineFederalPages(QStringLiteral("RVA RVA"), QStringLiteral("x"), 0, 0);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("RVA RVA")), nullptr);
  federal.DefineFederalPages(QStringLiteral("BBA BBA"), QStringLiteral("&Beilagen"), 7, 0);
  const core::TaxForm* page = core::gTaxForms().Item(QStringLiteral("BBA BBA"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->AnzVA, 603);
  EXPECT_EQ(page->FormStyle, 2);
  EXPECT_EQ(page->Caption, QStringLiteral(" "));

  // The open form and the grids are global, so both are prepared first; the grids are emptied
  // again at the end for later tests.
  core::gTaxForm() = *page;
  forms::pageGrids() = forms::Grids{};
  federal.SetFederalGridRegions(QStringLiteral("BBA"));
  EXPECT_EQ(forms::pageGrids().NoOfLines, 150);
  EXPECT_EQ(forms::pageGrids().VAsLast, 599);
  forms::pageGrids() = forms::Grids{};
}
