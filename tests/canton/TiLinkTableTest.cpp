// The Ticino field links: every row within its page.
#include "LinkTableFixture.h"
#include "TicinoFixture.h"

#include "core/LinkedFields.h"
#include "federal/FederalCatalogue.h"

#include <gtest/gtest.h>

namespace {

using TiLinkTable = canton_testing::LinkTableFixture<canton_testing::TicinoFixture>;

// Every row of every Ticino page names a field the page holds and a flag among its hidden
// values (Allegato 5's from the federal page definition).
TEST_F(TiLinkTable, EveryRowLiesWithinItsPage) {
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  buildCatalogue(canton_testing::kTiCompany);
  // The federal pages' rows are the federal table's.
  const canton_testing::FederalCallsScope scope;
  int rows = 0;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm& form = core::gTaxForms().Item(i);
    const QString code = form.Name + form.page;
    core::gTaxForm() = form;
    scope.federal->calls.clear();
    core::cantonLayer().MakeLinkedFields(code, form.IsGH);
    if (!scope.federal->calls.isEmpty()) continue;
    const core::LinkedFields& links = core::gLinkedFields();
    for (int j = 1; j <= links.Count(); ++j, ++rows) {
      const core::LinkedField& row = links.Item(j);
      SCOPED_TRACE((form.key + QLatin1Char(' ') + row.key).toStdString());
      const int index = row.key.mid(1).toInt();
      const QChar kind = row.key.at(0);
      EXPECT_EQ(row.key.size(), 4);
      EXPECT_TRUE(kind == QLatin1Char('A') || kind == QLatin1Char('N'));
      EXPECT_LE(index, kind == QLatin1Char('A') ? form.AnzVA : form.AnzVN);
      EXPECT_GE(row.IndexOfVD, 0);
      EXPECT_LE(row.IndexOfVD, form.AnzVD);
    }
  }
  EXPECT_GT(rows, 1000);
}

}  // namespace
