// The Zurich link table: which fields of a page follow the master data, another page or a
// computed value, with the hidden value of their switch; the participation sheets' total by
// sheet; the pages left to the federal table.
#include "LinkTableFixture.h"
#include "ZurichFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using ZhLinkTable = canton_testing::LinkTableFixture<canton_testing::ZurichFixture>;

// The rows of every page of the table, the participation sheets on the first and a later one;
// a page loaded again has the same rows.
TEST_F(ZhLinkTable, EachPageHasItsRowsAndLoadingItAgainAddsNone) {
  const std::pair<const char*, int> cases[] = {
      {"GHS GHA", 16}, {"GHS GHB", 27}, {"GHS GHC", 30}, {"VJA VJA", 19}, {"VJA VJB", 33}, {"VJA VJC", 19},
      {"DA2 D2A", 16}, {"DA2 D2B", 53}, {"D3A D3A", 19}, {"D3A D3B", 77}, {"A12 AIA", 6},  {"AI0 AIB", 6},
      {"HJ3 HJA", 2},  {"EJA EJA", 14}, {"EAA EAA", 3},  {"EAA EAB", 34}, {"AEA AEA", 6},  {"BEA BEA", 36},
      {"BE4 BEA", 38}, {"NA5 NAA", 8},  {"BJA BJA", 5},  {"SAA SAA", 8},  {"SAA SAB", 16}, {"SAA SAC", 36},
      {"SAA SAD", 2},  {"SL3 SLA", 13}, {"SL0 SLB", 26}, {"FRA FRA", 6},  {"VVA VVA", 14},
  };
  for (const auto& [key, rows] : cases) {
    SCOPED_TRACE(key);
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), rows);
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), rows);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(ZhLinkTable, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool linked;
    bool overwrite;
    int tab;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const char* debtsA = "SJ0 SJA¦SJ1 SJA¦SJ2 SJA¦SJ3 SJA";
  const char* debtsB = "SJ0 SJB¦SJ1 SJB¦SJ2 SJB¦SJ3 SJB";
  const Case cases[] = {
      {"GHS GHA", "A046", 0, K, KS, true, false, 0},
      {"GHS GHA", "A014", 1, D, KS, true, true, 0},
      {"GHS GHA", "A039", 3, D, KS, true, true, 0},
      // Two fields of page 2 share one switch: typing over one unlinks both.
      {"GHS GHB", "N018", 18, "SAA SAC", "", true, true, 0},
      {"GHS GHB", "N040", 18, "SAA SAC", "", true, true, 0},
      {"GHS GHB", "N041", 41, "", "", true, false, 0},
      {"GHS GHB", "N043", 20, "BEA BEA", "", true, true, 0},
      {"GHS GHB", "N052", 52, "", "", true, true, 0},
      {"GHS GHC", "N046", 100, K, "", false, false, 0},
      {"GHS GHC", "N033", 100, K, "", true, false, 0},
      {"GHS GHC", "N044", 35, "", "", true, true, 0},
      {"VJA VJC", "N026", 26, debtsA, "", true, true, 0},
      {"VJA VJC", "N036", 27, debtsA, "", true, true, 0},
      {"VJA VJC", "A006", 32, debtsB, "", true, true, 0},
      {"VJA VJC", "N041", 32, debtsB, "", true, true, 0},
      {"DA2 D2A", "A011", 1, D, KS, true, true, 2},
      {"D3A D3B", "N071", 1, "", "", true, true, 0},
      {"D3A D3B", "N082", 0, K, "", true, false, 0},
      {"EAA EAB", "N096", 100, K, "", true, false, 0},
      {"BEA BEA", "N059", 2, "", "", false, true, 0},
      {"BEA BEA", "N063", 1, "GHS GHB", "", true, true, 0},
      {"BE4 BEA", "N063", 1, K, "", true, false, 0},
      {"BE4 BEA", "N031", 1, K, "", true, false, 0},
      {"SAA SAC", "N043", 43, K, "", false, true, 0},
      {"SAA SAC", "N002", 2, "", "", false, true, 0},
      {"VVA VVA", "A009", 1, D, KS, true, true, 2},
      {"VVA VVA", "A014", 1, D, KS, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, QLatin1String(c.caption));
    EXPECT_EQ(l->Linked, c.linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
}

// Plain input fields have no row: three lines of page 2, the first sheet's N030 and N031, the
// power of attorney's A005.
TEST_F(ZhLinkTable, PlainInputFieldsHaveNoRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHB", "N006"}, {"GHS GHB", "N009"}, {"GHS GHB", "N015"}, {"BEA BEA", "N030"},
      {"BEA BEA", "N031"}, {"VVA VVA", "A005"}, {"GHS GHC", "N024"},
  };
  for (const auto& [sheet, field] : cases) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << " " << field;
  }
}

// The associations' page D has no rows; the pages the table does not hold get the federal ones.
TEST_F(ZhLinkTable, PagesWithoutRowsAreLeftToTheFederalTableButPageDOfTheAssociations) {
  open("VJA VJD");
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  QStringList expected;
  for (const char* key : {"GHS GHD", "DA2 D2C", "DA2 D2D", "D3A D3C", "D3A D3D", "DAA DAA", "DXA DXA", "BJA BJB", "L03 LAA",
                          "WJ0 WJA"}) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
    expected << QStringLiteral("DefineFederalLinkedFields(%1,0)").arg(QString::fromLatin1(key).mid(4, 3));
  }
  EXPECT_EQ(federal->calls, expected);
}

}  // namespace
