// The Appenzell Innerrhoden field links, option directives and helper-dialog dispatch: the rows
// of the fields that matter, page B's 28 links, the fields without a row or marker, the pages
// and kinds left to the federal routines and the dialog keys by their case.
#include "InnerrhodenFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <gtest/gtest.h>

namespace {

class AiLinksOptions : public canton_testing::LinkTableFixture<canton_testing::InnerrhodenFixture> {
 protected:
  static QString option(const char* sheet, const char* kind, int index) {
    openSheet(sheet);
    core::cantonLayer().OptionCheck(QString::fromLatin1(sheet).mid(4, 3), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

TEST_F(AiLinksOptions, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool linked;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      {"GHS GHA", "A000", 0, K, KS, true, false},   {"GHS GHA", "A006", 0, K, KS, true, false},
      {"GHS GHA", "A019", 0, K, KS, true, false},   {"GHS GHA", "A030", 1, D, KS, true, true},
      {"GHS GHA", "A033", 1, D, KS, true, true},    {"GHS GHA", "A037", 37, D, KS, true, true},
      {"GHS GHA", "A043", 37, D, KS, true, true},   {"GHS GHB", "N044", 100, K, "", false, false},
      {"GHS GHB", "N045", 100, K, "", false, false}, {"GHS GHB", "N046", 46, "", "", false, false},
      {"GHS GHB", "N047", 47, "", "", false, false}, {"GHS GHB", "N049", 49, "", "", false, false},
      {"GHS GHB", "N052", 52, "ABA ABB", "", false, false}, {"GHS GHB", "N053", 53, "ABA ABB", "", false, false},
      {"GHS GHB", "N000", 0, "", "", true, true},   {"GHS GHB", "N038", 38, "", "", true, true},
      {"GHS GHB", "N042", 42, "", "", true, true},  {"GHS GHC", "N001", 2, "", "", false, true},
      {"GHS GHC", "A000", 1, "", "", false, true},  {"GHS GHC", "N018", 100, K, "", false, false},
      {"GHS GHC", "N043", 100, K, "", false, false}, {"GHS GHC", "N045", 45, "", "", false, false},
      {"GHS GHC", "N011", 11, "", "", true, true},  {"GHS GHC", "N026", 26, "", "", true, true},
      {"GHS GHD", "N000", 0, "", "", true, true},   {"GHS GHD", "N008", 8, "", "", true, true},
      {"GHS GHD", "N017", 9, "", "", false, true},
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
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Page B lists the 21 even first-column fields without N040, the open losses, the dialogs'
// fields and the participation deductions; N040 and the second column have no row; every other
// page gets the federal links.
TEST_F(AiLinksOptions, PageBHas28LinksAndOtherPagesAreFederal) {
  open("GHS GHB");
  EXPECT_EQ(core::gLinkedFields().Count(), 28);
  const std::pair<const char*, const char*> without[] = {
      {"GHS GHB", "N040"}, {"GHS GHB", "N001"}, {"GHS GHB", "N048"}, {"GHS GHA", "A034"},
      {"GHS GHD", "N009"}, {"GHS GHD", "N016"},
  };
  for (const auto& [sheet, field] : without) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* sheet : {"VJS VJA", "KKA KKB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(VJA,0)", "DefineFederalLinkedFields(KKB,0)"}));
}

TEST_F(AiLinksOptions, TheOptionDirectives) {
  struct Case {
    const char* sheet;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 2, "#OL"},  {"GHS GHA", "VA", 30, "#OL"}, {"GHS GHA", "VA", 43, "#OL"},
      {"GHS GHA", "VA", 42, "#C1,C1"}, {"GHS GHA", "VA", 0, ""}, {"GHS GHA", "VA", 37, ""},
      {"GHS GHB", "VN", 0, "#OL"},  {"GHS GHB", "VN", 38, "#OL"}, {"GHS GHB", "VN", 40, ""},
      {"GHS GHB", "VN", 42, "#OL"}, {"GHS GHB", "VN", 44, ""},    {"GHS GHB", "VN", 46, "#OL"},
      {"GHS GHB", "VN", 47, ""},    {"GHS GHB", "VN", 49, "#OL"}, {"GHS GHB", "VN", 53, "#OL"},
      {"GHS GHC", "VN", 1, "#OL"},  {"GHS GHC", "VN", 18, ""},    {"GHS GHC", "VN", 26, "#OL"},
      {"GHS GHC", "VN", 45, "#OL"}, {"GHS GHC", "VA", 0, "#OL"},  {"GHS GHC", "VA", 1, ""},
      {"GHS GHD", "VN", 8, "#OL"},  {"GHS GHD", "VN", 9, ""},     {"GHS GHD", "VN", 17, "#OL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.sheet, c.kind, c.index), QLatin1String(c.directive)) << c.sheet << ' ' << c.kind << ' ' << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // The numeric fields of page A, the text fields of page D and the other forms are answered by
  // the federal attributes.
  option("GHS GHA", "VN", 0);
  option("GHS GHD", "VA", 22);
  option("GHS GHB", "VA", 1);
  option("VJS VJB", "VN", 3);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,0)", "FederalFieldAttribute(GHD,VA,22)",
                                         "FederalFieldAttribute(GHB,VA,1)", "FederalFieldAttribute(VJB,VN,3)"}));
}

}  // namespace
