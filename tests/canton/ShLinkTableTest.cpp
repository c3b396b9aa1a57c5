// The Schaffhausen link table: which fields of a page follow the master data, the master-data
// window, another page or sheet, or a computed value, with the hidden value of their switch;
// the rows that depend on the sheet; the pages with no rows and those left to the federal table.
#include "LinkChecks.h"
#include "LinkTableFixture.h"
#include "SchaffhausenFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectLinkRow;
using canton_testing::LinkRow;

using ShLinkTable = canton_testing::LinkTableFixture<canton_testing::SchaffhausenFixture>;

// Opening a page discards the previous page's rows; the count of each page's table.
TEST_F(ShLinkTable, EachPageHasItsRowsAndLoadingItAgainAddsNone) {
  const std::pair<const char*, int> cases[] = {
      {"GHS GHA", 21}, {"GHS GHB", 35}, {"GHS GHC", 9},  {"GHS GHD", 9},  {"VJS VJA", 17}, {"VJS VJB", 15},
      {"VJS VJC", 14}, {"VJS VJD", 9},  {"SJV SJA", 4},  {"MVA MVA", 24}, {"AR2 ARA", 6},  {"AA1 AAA", 6},
      {"WJV WJA", 4},  {"AB0 ABA", 50}, {"AB2 ABA", 36}, {"AB0 ABB", 43}, {"AB3 ABB", 41}, {"K07 KBA", 15},
      {"S00 SSA", 33}, {"S04 SSA", 36}, {"BLA BLA", 49}, {"BCA BCA", 21},
  };
  for (const auto& [key, rows] : cases) {
    SCOPED_TRACE(key);
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), rows);
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), rows);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"SJV SJB", "BLA BLB"}) {
    open("GHS GHA");
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  open("K07 KBB");
  open("RVA RVA");
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(KBB,0)", "DefineFederalLinkedFields(RVA,0)"}));
}

TEST_F(ShLinkTable, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    LinkRow row;
  };
  const QString K = QStringLiteral("KUNDEN");
  const QString D = QStringLiteral("DIALOG");
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      {"GHS GHA", {"A041", K, KS, 0, true, 0, false}},
      {"GHS GHA", {"A038", D, KS, 3, true, 0, true}},
      {"GHS GHA", {"A048", D, KS, 2, true, 0, true}},
      {"GHS GHB", {"N041", QStringLiteral("GHS GHD"), "", 41, true, 0, true}},
      {"GHS GHB", {"N048", QStringLiteral("GHS GHD"), "", 41, true, 0, true}},
      {"GHS GHB", {"N053", QString(), "", 52, true, 0, true}},
      {"GHS GHB", {"N059", QString(), "", 102, true, 0, true}},
      {"GHS GHB", {"N061", QStringLiteral("S00 SSA"), "", 61, true, 0, true}},
      {"GHS GHC", {"N031", K, "", 100, true, 0, false}},
      {"GHS GHD", {"N015", QString(), "", 7, true, 0, true}},
      {"GHS GHD", {"N007", QString(), "", 8, true, 0, true}},
      {"VJS VJB", {"N005", QString(), "", 15, true, 0, true}},
      {"VJS VJB", {"N021", QString(), "", 18, true, 0, true}},
      {"VJS VJC", {"N018", QStringLiteral("SJV SJA"), "", 18, true, 0, true}},
      {"VJS VJD", {"N014", QString(), "", 7, true, 0, true}},
      {"MVA MVA", {"N036", QString(), "", 1, true, 0, true}},
      {"AB0 ABA", {"A079", K, "", 100, true, 0, false}},
      {"AB0 ABA", {"N099", K, "", 100, true, 0, false}},
      {"AB1 ABA", {"N101", K, "", 0, true, 0, false}},
      {"AB0 ABB", {"N049", QStringLiteral("K08 KBA"), "", 12, true, 0, true}},
      {"AB0 ABB", {"N060", QStringLiteral("GHS GHB"), "", 3, false, 0, true}},
      {"AB0 ABB", {"N055", K, "", 100, true, 0, false}},
      {"AB1 ABB", {"N001", QStringLiteral("K09 KBA"), "", 4, true, 0, true}},
      {"AB3 ABB", {"N055", QStringLiteral("K38 KBA"), "", 13, true, 0, true}},
      {"AB3 ABB", {"N057", K, "", 0, true, 0, false}},
      {"AB3 ABB", {"N060", K, "", 0, false, 0, false}},
      {"K07 KBA", {"A004", K, "", 1, true, 0, false}},
      {"K07 KBA", {"N027", QString(), "", 4, true, 0, true}},
      {"S00 SSA", {"N096", QStringLiteral("GHS GHB"), "", 2, true, 0, true}},
      {"S00 SSA", {"N099", QString(), "", 11, true, 0, true}},
      {"S00 SSA", {"N101", QStringLiteral("GHS GHC"), "", 1, true, 0, true}},
      {"S03 SSA", {"N096", K, "", 0, true, 0, false}},
      {"S03 SSA", {"N099", K, "", 0, true, 0, false}},
      {"S03 SSA", {"N101", K, "", 0, true, 0, false}},
      {"S03 SSA", {"N090", QString(), "", 9, true, 0, true}},
      {"BLA BLA", {"A029", QStringLiteral("L14 LAA"), "", 14, true, 0, true}},
      {"BLA BLA", {"N014", QStringLiteral("L14 LAA"), "", 14, true, 0, true}},
      {"BCA BCA", {"A010", K, KS, 0, true, 0, false}},
      {"BCA BCA", {"N005", K, "", 0, true, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    open(c.sheet);
    expectLinkRow(core::gLinkedFields(), c.row);
  }
}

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
