// The Schaffhausen link table: the participation lines that feed from their capital-gain sheets.
#include "LinkTableFixture.h"
#include "SchaffhausenFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using ShLinkTable = canton_testing::LinkTableFixture<canton_testing::SchaffhausenFixture>;

// The first participation sheet has nine lines, to the capital-gain sheets K00 to K08; each
// later sheet ten, so that the 39 sheets feed the 39 lines.
TEST_F(ShLinkTable, TheParticipationLinesFeedFromTheirCapitalGainSheets) {
  QStringList sources;
  for (const char* sheet : {"AB0 ABB", "AB1 ABB", "AB2 ABB", "AB3 ABB"}) {
    open(sheet);
    for (int i = 0; i <= 9; ++i) {
      const QString field = QStringLiteral("N%1").arg(6 * i + 1, 3, 10, QLatin1Char('0'));
      if (core::gLinkedFields().Contains(field) && core::gLinkedFields().Item(field).RelatedForms.endsWith(QLatin1String(" KBA")))
        sources << core::gLinkedFields().Item(field).RelatedForms.left(3);
    }
  }
  QStringList expected;
  for (int n = 0; n <= 38; ++n) expected << QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(sources, expected);
}

}  // namespace
