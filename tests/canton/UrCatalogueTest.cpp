// The Uri forms menu: the menu captions and the next-sheet chain of the sheet series.
#include "UriFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// The menu with the federal forms' own entries, as the build's start installs them.
using UrCatalogue = canton_testing::MenuRowsFixture<canton_testing::UriFixture>;

TEST_F(UrCatalogue, TheMenuCaptions) {
  buildCatalogue(canton_testing::kUrCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"Forms", "&Formulare"},
      {"GHS", "&Steuererklärung"},
      {"GHS GHA", "Seite &1"},
      {"GHS GHD", "Seite &4"},
      {"EGA EGA", "Ergänzugen zur Steuererklärung"},
      {"BJS", "&Bezugsjahr 2014"},
      {"BJS BJB", "Seite &2"},
      {"AA", "Angaben über Abschreibungen"},
      {"AA0 AAA", "Blatt &1"},
      {"AS3 ASA", "Blatt &4"},
      {"SRA", "Spartenrechnung"},
      {"NGA", "Nachweis der Gestehungskosten"},
      {"N00 NGA", "Blatt &1"},
      {"N19 NGA", "Blatt &20"},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

// The sheet-deletion window follows the next-sheet chain: from the first sheet of a series it
// reaches every later one, each once, and ends on the last.
TEST_F(UrCatalogue, TheNextSheetChainReachesEverySheetOfItsSeries) {
  buildCatalogue(canton_testing::kUrCompany);
  const std::tuple<const char*, const char*, int> series[] = {
      {"AA0 AAA", "AA3", 4}, {"AS0 ASA", "AS3", 4}, {"ABA ABA", "AB9", 10}, {"N00 NGA", "N19", 20}};
  for (const auto& [first, last, count] : series) {
    SCOPED_TRACE(first);
    QString key = QLatin1String(first);
    const QString pageCode = key.mid(4);
    int reached = 1;
    for (QString next = page(first).DialogForm; !next.isEmpty(); ++reached) {
      key = next.left(3) + QLatin1Char(' ') + pageCode;
      const core::TaxForm* form = core::gTaxForms().Item(key);
      ASSERT_NE(form, nullptr) << key.toStdString();
      next = form->DialogForm;
    }
    EXPECT_EQ(reached, count);
    EXPECT_EQ(key.left(3), QLatin1String(last));
  }
}

}  // namespace
