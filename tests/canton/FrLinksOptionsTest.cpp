// The Fribourg field links and options: the rows of the fields that matter, flags shared by
// several fields, the pages that have none, the allocation's later sheets, the federal pages,
// the check-box groups and the pages and kinds that answer nothing.
#include "FribourgFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class FrLinks : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }

  static void open(const char* key) {
    openSheet(key);
    core::gTaxForm().curDBField = QString::fromLatin1(key).left(3);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // The fields whose link keeps its state in the flag, in the table's order.
  static QStringList sharing(int vd) {
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == vd) fields << links.Item(i).key;
    return fields;
  }
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }

  RecordingFederalForms* federal = nullptr;
};

TEST_F(FrLinks, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    int tab;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const char* depreciation = "AA0 AAA¦AA1 AAA¦AA2 AAA¦AA3 AAA";
  const Case cases[] = {
      {"GHS GHA", "A000", 0, K, KS, 0, false},         {"GHS GHA", "A005", 0, K, KS, 0, false},
      {"GHS GHA", "A018", 1, D, KS, 2, true},          {"GHS GHC", "N001", 1, "", "", 0, true},
      {"GHS GHC", "N033", 17, "", "", 0, true},        {"GHS GHC", "N071", 0, K, "", 0, false},
      {"GHS GHC", "N039", 19, "IJA IJA", "", 0, true}, {"GHS GHC", "N040", 20, "ABA ABA", "", 0, true},
      {"GHS GHC", "N073", 23, "IJA IJA", "", 0, true}, {"GHS GHC", "N063", 25, depreciation, "", 0, true},
      {"GHS GHC", "N066", 28, "", "", 0, true},        {"GHS GHD", "N087", 1, "", "", 0, true},
      {"GHS GHD", "N097", 0, K, "", 0, false},         {"VEA VEA", "A015", 1, D, KS, 2, true},
      {"VEA VEC", "N034", 0, "", "", 0, true},         {"VEA VEC", "N067", 33, "", "", 0, true},
      {"VEA VEC", "N069", 35, "IJA IJA", "", 0, true}, {"VEA VEC", "N009", 38, "VEA VEB", "", 0, true},
      {"VEA VED", "N015", 4, "VEA VEB", "", 0, true},  {"ZEA ZEA", "N023", 0, K, "", 0, false},
      {"WJA WJA", "A004", 0, K, KS, 0, false},         {"G02 GXA", "A103", 0, K, "", 0, false},
      {"H01 VXA", "N141", 1, "", "", 0, true},         {"HJA HJA", "A051", 0, K, KS, 0, false},
      {"HJA HJA", "N087", 1, "", "", 0, true},         {"IJA IJA", "A004", 0, K, KS, 0, false},
      {"IJA IJA", "N110", 1, "", "", 0, true},         {"IJA IJA", "N017", 10, "", "", 0, true},
      {"I03 IJA", "N102", 5, "", "", 0, true},         {"AA2 AAA", "N041", 1, "", "", 0, true},
      {"AA2 AAA", "N077", 0, K, "", 0, false},         {"AA0 AAB", "N035", 1, "", "", 0, true},
      {"ABA ABA", "N094", 3, K, "", 0, false},         {"ABA ABA", "N097", 6, K, "", 0, false},
      {"ABA ABB", "N097", 5, "", "", 0, true},         {"ABA ABB", "N098", 98, "GHS GHC", "", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    canton_testing::expectLinkRow(core::gLinkedFields(), {c.field, QString::fromUtf8(c.source), c.caption,
                                                          static_cast<std::int16_t>(c.vd), true, static_cast<std::int16_t>(c.tab),
                                                          c.overwrite});
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Fields that share a flag share their link; the rows come line by line where a page repeats.
TEST_F(FrLinks, SharedFlagsAndTheOrderOfRepeatedRows) {
  open("GHS GHA");
  EXPECT_EQ(sharing(1), (QStringList{"A018", "A019"}));
  open("VEA VEC");
  EXPECT_EQ(sharing(18), (QStringList{"N018", "N052"}));
  open("ABA ABB");
  EXPECT_EQ(sharing(5).mid(0, 4), (QStringList{"N005", "N006", "N012", "N013"}));
  open("G00 GXA");
  core::LinkedFields& links = core::gLinkedFields();
  ASSERT_EQ(links.Count(), 16);
  EXPECT_EQ((QStringList{links.Item(1).key, links.Item(2).key, links.Item(3).key}), (QStringList{"A096", "N015", "A097"}));
}

// The allocation's first sheet takes N120 and A016 as its own; the later sheets show the
// first sheet's in them.
TEST_F(FrLinks, TheAllocationsLaterSheetsProtectTheFirstSheetsTotals) {
  open("IJA IJA");
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("N120")));
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("A016")));
  open("I02 IJA");
  canton_testing::expectLinkRow(core::gLinkedFields(), {"N120", QStringLiteral("KUNDEN"), "", 0, true, 0, false});
  canton_testing::expectLinkRow(core::gLinkedFields(), {"A016", QStringLiteral("KUNDEN"), "", 0, true, 0, false});
}

TEST_F(FrLinks, PagesWithoutLinksAndTheFederalPages) {
  for (const char* sheet : {"GHS GHB", "G31 G3A", "VEA VEB"}) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  open("KKA KKA");
  EXPECT_EQ(federal->calls, QStringList{"DefineFederalLinkedFields(KKA,0)"});
}

TEST_F(FrLinks, OptionsAndCheckBoxes) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHA", "VA", 18, "#OL"},    {"GHA", "VA", 28, "#C2,C1"}, {"GHA", "VA", 29, "#C2,C2"}, {"GHA", "VA", 1, ""},
      {"GHB", "VA", 78, "#C2,C1"}, {"GHB", "VA", 79, "#C2,C2"}, {"G3A", "VA", 45, "#C2,C1"}, {"GHB", "VA", 15, ""},
      {"GHC", "VN", 33, "#OL"},    {"GHC", "VN", 39, ""},       {"GHC", "VN", 63, "#OL"},    {"GHC", "VN", 34, ""},
      {"GHD", "VA", 58, "#C2,C1"}, {"GHD", "VA", 59, "#C2,C2"}, {"GHD", "VN", 15, "#OL"},    {"VEC", "VN", 52, "#OL"},
      {"VED", "VN", 14, "#OL"},    {"ZEA", "VA", 30, "#C2,C2"}, {"WJA", "VA", 137, "#C2,C1"}, {"WJA", "VA", 138, "#C2,C2"},
      {"WJA", "VA", 61, ""},       {"IJA", "VA", 19, "#C5,C3"}, {"IJA", "VN", 23, "#OL"},    {"HJA", "VA", 46, "#C2,C2"},
      {"GXA", "VA", 94, "#C2,C1"}, {"VXA", "VA", 95, "#C2,C2"}, {"VXA", "VN", 15, "#OL"},    {"ABA", "VA", 0, "#OL"},
      {"AAB", "VN", 5, "#OL"},     {"ABB", "VN", 98, "#OL"},    {"ABB", "VN", 7, ""},
      {"WJA", "VN", 5, ""},        {"VEB", "VN", 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.directive)) << c.page << " " << c.kind << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  option("GHA", "VN", 3);
  option("KKB", "VN", 3);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,3)", "FederalFieldAttribute(KKB,VN,3)"}));
}

}  // namespace
