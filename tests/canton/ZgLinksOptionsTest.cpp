// The Zug field links, option directives and text lengths: the rows of the fields that
// matter, the participations total by the open group, the salary-certificate lines of the
// list of enclosures, the pages left to the federal routines and those that never reach them.
#include "LinkTableFixture.h"
#include "ZugFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

class ZgLinksOptions : public canton_testing::LinkTableFixture<canton_testing::ZugFixture> {
 protected:
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

TEST_F(ZgLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool overwrite;
    int tab;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      {"GHS GHA", "A001", 100, K, KS, false, 0},
      {"GHS GHA", "A009", 105, K, KS, false, 0},
      {"GHS GHA", "A036", 32, D, KS, true, 0},
      {"GHS GHA", "A026", 126, D, KS, true, 0},
      {"GHS GHB", "N000", 200, "", "", true, 0},
      {"GHS GHB", "N019", 219, "", "", true, 0},
      {"GHS GHB", "N044", 0, "GHS GHD", "", true, 0},
      {"GHS GHB", "N047", 1, "BLA BLD", "", true, 0},
      {"GHS GHB", "N021", 0, K, "", false, 0},
      {"GHS GHB", "N048", 53, "BLA BLC", "", true, 0},
      {"GHS GHC", "N027", 127, "", "", true, 0},
      {"GHS GHC", "N031", 131, "", "", true, 0},
      {"GHS GHC", "N036", 36, "GHS GHB", "", true, 0},
      {"VJS VJA", "A000", 105, D, KS, false, 0},
      {"VJS VJB", "N036", 36, "", "", true, 0},
      {"VJS VJB", "N028", 100, K, "", false, 0},
      {"WJV WJC", "A001", 0, D, KS, false, 0},
      {"BLA BLB", "A000", 1, "L00 LAA", "", true, 0},
      {"BLA BLB", "N056", 12, "L11 LAA", "", true, 0},
      {"BLA BLB", "A023", 12, "L11 LAA", "", true, 0},
      {"BLA BLC", "N025", 3, "", "", true, 0},
      {"BLA BLD", "N047", 1, "GHS GHB", "", true, 0},
      {"BLA BLD", "A014", 100, K, "", false, 0},
      {"BLA BLD", "N041", 3, "", "", true, 0},
      {"AB2 ABA", "N047", 100, K, "", false, 0},
      {"AB2 ABA", "N026", 100, K, "", false, 0},
      {"BCA BCA", "A010", 1, D, KS, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, QLatin1String(c.caption));
    EXPECT_TRUE(l->Linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    EXPECT_EQ(l->IndexOfTab, c.tab);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  // Page D's total is taken from the main return, the sheets' fields N025 and N026 are not.
  open("BLA BLD");
  EXPECT_EQ(link("N025"), nullptr);
  // VJB's even flags skip N028, which is master data.
  open("VJS VJB");
  EXPECT_EQ(link("N001"), nullptr);
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(ZgLinksOptions, PagesWithoutRowsAndThoseLeftToTheFederalTable) {
  for (const char* key : {"VJS VJC", "VJS VJD", "WJV WJB", "WJV WJD"}) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"GHS GHD", "L03 LAA"}) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
  }
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(GHD,0)", "DefineFederalLinkedFields(LAA,0)"}));
}

TEST_F(ZgLinksOptions, OptionDirectives) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHA", "VA", 26, "#OL"},   {"GHA", "VA", 6, ""},        {"GHB", "VN", 20, "#OL"},    {"GHB", "VN", 21, ""},
      {"GHD", "VA", 7, "#C4,C1"}, {"GHD", "VA", 10, "#C4,C4"}, {"GHD", "VA", 12, "#C1,C1"}, {"GHD", "VA", 13, ""},
      {"GHD", "VA", 14, ""},      {"GHD", "VA", 21, "#C1,C1"}, {"GHD", "VA", 32, "#C2,C1"}, {"GHD", "VA", 33, "#C2,C2"},
      {"GHD", "VA", 31, "#C3,C3"}, {"VJB", "VN", 16, "#OL"},   {"VJB", "VN", 18, ""},       {"VJC", "VA", 10, "#C1,C1"},
      {"BLB", "VA", 22, "#OL"},   {"BLB", "VA", 24, ""},       {"BLB", "VA", 28, "#C1,C1"}, {"ABA", "VN", 37, "#OL"},
      {"BCA", "VA", 10, "#OL"},   {"WJD", "VA", 3, ""},        {"VJA", "VN", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.directive)) << c.page << " " << c.kind << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  option("GHB", "VA", 3);
  option("BLA", "VN", 0);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,3)", "FederalFieldAttribute(BLA,VN,0)"}));
}

TEST_F(ZgLinksOptions, TextLengths) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    int length;
  };
  const Case cases[] = {{"GHB", "VA", 0, 70},  {"GHB", "VA", 15, 70}, {"GHB", "VA", 16, 0}, {"GHC", "VA", 0, 60},
                        {"GHC", "VA", 4, 0},   {"GHC", "VA", 5, 60},  {"GHC", "VA", 9, 60}, {"GHC", "VA", 10, 0},
                        {"GHB", "VN", 3, 0},   {"VJB", "VA", 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(core::cantonLayer().FeldMaxLaenge(QLatin1String(c.page), QLatin1String(c.kind), static_cast<std::int16_t>(c.index)),
              c.length)
        << c.page << " " << c.kind << c.index;
}

}  // namespace
