// The link tables of the federal pages.
#include "FederalFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

// One entry with the members the table sets.
struct Link {
  QString key;
  // May name several pages, joined by the broken bar U+00A6, as the tests on the sheet series
  // show.
  QString related;
  QString caption;
  int vd;
  bool linked;
  int tab;
  bool overwrite;
  bool operator==(const Link&) const = default;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// Link. A failed comparison then prints the members instead of raw bytes.
void PrintTo(const Link& l, std::ostream* os) {
  *os << l.key.toStdString() << " \"" << l.related.toStdString() << "\" \"" << l.caption.toStdString() << "\" vd " << l.vd
      << " linked " << l.linked << " tab " << l.tab << " overwrite " << l.overwrite;
}

class FederalLinks : public federal_testing::FederalFixture {
 protected:
  // The table of the page code on the sheet (put where the form reads it).
  static std::vector<Link> links(const char* pageCode, const char* sheet = "", const char* kanton = "GE", bool capital = true) {
    // Canton, kind of return and sheet are all set before the table is built, because the entries
    // depend on them: the same page code gives different tables for different values.
    core::gProjekt().setKanton(QLatin1String(kanton));
    core::gProjekt().Kapital = capital;
    core::TaxForm& open = core::gTaxForm();
    open.DBField = open.curDBField = QLatin1String(sheet);
    core::federalForms().DefineFederalLinkedFields(QLatin1String(pageCode), false);
    std::vector<Link> list;
    const core::LinkedFields& fields = core::gLinkedFields();
    // The collection counts from 1, so the last entry is at Count().
    for (int i = 1; i <= fields.Count(); ++i) {
      const core::LinkedField& f = fields.Item(i);
      // These three members have the same value in every entry, so they are checked here for each
      // table the tests build and are left out of Link.
      EXPECT_EQ(f.IndexOfPage, -1) << f.key.toStdString();
      EXPECT_EQ(f.BitInVD(), 1) << f.key.toStdString();
      EXPECT_EQ(f.fieldcolS, 0) << f.key.toStdString();
      list.push_back({f.key, f.RelatedForms, f.Caption, f.IndexOfVD, f.Linked, f.IndexOfTab, f.Overwrite});
    }
    return list;
  }
  // The result points into the list passed in. With a temporary list, as in many of the checks, it
  // may be used only within the same statement; a check that needs it longer keeps the list in a
  // variable.
  static const Link* find(const std::vector<Link>& list, const char* key) {
    for (const Link& l : list)
      if (l.key == QLatin1String(key)) return &l;
    return nullptr;
  }
  static QStringList keysOf(const std::vector<Link>& list) {
    QStringList keys;
    for (const Link& l : list) keys << l.key;
    return keys;
  }
};

// On the later sheets of a series this takes the place of a page as the related form, where the
// first sheet names the page that feeds the field.
const QString K = QStringLiteral("KUNDEN");
const QString KS = QStringLiteral("KUNDENSTAMM");

TEST_F(FederalLinks, TheAllocationSheetOfACapitalCompanyAndOfAnAssociation) {
  const std::vector<Link> capital = links("SSA", "SS0");
  ASSERT_NE(find(capital, "A019"), nullptr);
  EXPECT_EQ(*find(capital, "A019"), (Link{"A019", "DIALOG", KS, 1, true, 0, true}));
  EXPECT_EQ(*find(capital, "A020"), (Link{"A020", "DIALOG", KS, 1, true, 0, true}));
  EXPECT_EQ(find(capital, "A021"), nullptr);
  // A012, N095 and N103 sample the long run of entries that the size check below counts as a
  // whole: 3 + 2 + 1 + 40 + 2 makes 48.
  EXPECT_EQ(*find(capital, "N114"), (Link{"N114", "GHS GHC", "", 6, false, 0, true}));
  EXPECT_EQ(*find(capital, "N116"), (Link{"N116", "GHS GHB", "", 11, false, 0, true}));
  EXPECT_EQ(find(capital, "N113"), nullptr);
  EXPECT_EQ(*find(capital, "A012"), (Link{"A012", "", "", 3, false, 0, true}));
  EXPECT_EQ(*find(capital, "N095"), (Link{"N095", "", "", 19, false, 0, true}));
  EXPECT_EQ(*find(capital, "N103"), (Link{"N103", K, "", 0, false, 0, false}));
  EXPECT_EQ(keysOf(capital).mid(0, 6), (QStringList{"A000", "A001", "A002", "A019", "A020", "N112"}));
  EXPECT_EQ(capital.size(), 3u + 2 + 1 + 4 * 10 + 2);

  // The same fields stay linked for an association, but their related pages change from the GH
  // forms to the VJ forms.
  const std::vector<Link> association = links("SSA", "SS0", "GE", false);
  EXPECT_EQ(find(association, "N114")->related, "VJS VJC");
  EXPECT_EQ(find(association, "N116")->related, "VJS VJB");

  const std::vector<Link> later = links("SSA", "SS3");
  // The first sheet has no entry for A021 and N113, while a later sheet has one. On that sheet
  // each of these fields refers to KUNDEN and has no caption.
  for (const char* key : {"A019", "A020", "A021", "N113", "N114", "N115", "N116"}) {
    ASSERT_NE(find(later, key), nullptr) << key;
    EXPECT_EQ(find(later, key)->related, K) << key;
    EXPECT_EQ(find(later, key)->caption, "") << key;
  }
}

TEST_F(FederalLinks, FormsOneHundredThreeAndOneHundredTenListTheSheetsOfTheBuild) {
  QStringList y{"VTA VTA"};
  QStringList v{"VTA VTA"};
  QStringList m{"M8A M8A"};
  // Nine further sheets match the gMaxBeiblatt of 9 set by the fixture, so each list has ten keys,
  // running for instance from "VTA VTA" and "Y01 VTA" to "Y09 VTA".
  for (int n = 1; n <= 9; ++n) {
    y << QStringLiteral("Y0%1 VTA").arg(n);
    v << QStringLiteral("V0%1 VTA").arg(n);
    m << QStringLiteral("M0%1 M8A").arg(n);
  }
  const QString bar(QChar(0xA6));
  for (const char* page : {"VSA", "PGA"}) {
    SCOPED_TRACE(page);
    // The order matters, as the joined text is compared whole: all the VTA sheets come first, then
    // all the M8A sheets, 20 keys in total. GE names the further VTA sheets with Y, ZH with V.
    EXPECT_EQ(*find(links(page, "VSA", "GE"), "N008"), (Link{"N008", (y + m).join(bar), "", 8, false, 0, true}));
    EXPECT_EQ(find(links(page, "VSA", "ZH"), "N008")->related, (v + m).join(bar));
    const std::vector<Link> list = links(page, "VSA");
    for (const char* key : {"A043", "A044", "A045", "A046"}) EXPECT_EQ(*find(list, key), (Link{key, "", "", 14, false, 0, true}));
    EXPECT_EQ(find(list, "N011")->vd, 11);
  }
}

TEST_F(FederalLinks, TheSecuritiesListsCollectOnTheFirstSheetOnly) {
  const QString bar(QChar(0xA6));
  const std::vector<Link> firstA = links("WJA", "WJ0", "ZH");
  // A single arg() call fills both places, because Qt replaces every occurrence of the same
  // marker.
  EXPECT_EQ(*find(firstA, "N081"), (Link{"N081", QStringLiteral("WJ1 WJA%1WJ2 WJA%1WJ3 WJA").arg(bar), "", 80, true, 0, true}));
  const std::vector<Link> firstB = links("WKB", "WK0", "VD");
  EXPECT_EQ(find(firstB, "N080")->related, QStringLiteral("WK1 WKA%1WK2 WKA%1WK3 WKA").arg(bar));
  EXPECT_EQ(*find(firstB, "N084"), (Link{"N084", "DA2 D2A", "", 83, true, 0, true}));
  const std::vector<Link> later = links("WJB", "WJ2", "ZH");
  ASSERT_EQ(later.size(), 6u);
  // The key is taken from the entry itself, so this compares only the other members: whatever the
  // field, a later sheet refers to KUNDEN with VD index 100.
  for (const Link& l : later) EXPECT_EQ(l, (Link{l.key, K, "", 100, false, 0, true}));
}

TEST_F(FederalLinks, TheParticipationListLinksItsCostsToTheBTSheetsOnlyInOW) {
  const QString bt = QStringLiteral("BT0 BTB¦BT1 BTB¦BT2 BTB¦BT3 BTB");
  // Field 36 depends on both canton and sheet: on the first sheet in OW it collects the four BT
  // sheets, on a later sheet there it refers to KUNDEN, and in ZH it has no entry. Field 37 is
  // linked in ZH as well.
  EXPECT_EQ(*find(links("ABB", "ABA", "OW"), "N036"), (Link{"N036", bt, "", 36, true, 0, true}));
  EXPECT_EQ(find(links("A2B", "A2A", "OW"), "N036")->related, bt);
  EXPECT_EQ(find(links("ABB", "ABA", "ZH"), "N036"), nullptr);
  EXPECT_EQ(find(links("ABB", "AB3", "OW"), "N036")->related, K);
  EXPECT_EQ(*find(links("ABB", "ABA", "ZH"), "N037"), (Link{"N037", "GHS GHB", "", 0, false, 0, true}));
  EXPECT_EQ(find(links("ABB", "AB1", "ZH"), "N037")->related, K);
  EXPECT_EQ(find(links("ABB", "ABA", "ZH"), "N061")->vd, 4);
}

TEST_F(FederalLinks, TabsIndicesAndEmptyTables) {
  for (const Link& l : links("D3B")) EXPECT_EQ(l.tab, 2) << l.key.toStdString();
  EXPECT_EQ(keysOf(links("D3B")), (QStringList{"A007", "A009", "A010", "A011"}));
  EXPECT_EQ(find(links("RVA"), "A062")->tab, 2);
  EXPECT_EQ(find(links("RVA"), "A062")->vd, 80);
  EXPECT_EQ(find(links("VJB"), "N038")->vd, 138);
  EXPECT_EQ(find(links("VJD"), "N016")->vd, 8);
  EXPECT_EQ(find(links("KKD"), "N026")->vd, 4);
  EXPECT_EQ(find(links("KLC"), "N100")->related, "WK0 WKB");
  EXPECT_EQ(find(links("BLA"), "N015")->related, "L15 LAA");
  EXPECT_EQ(keysOf(links("VSC")), (QStringList{"A000", "A001", "N000"}));
  EXPECT_EQ(find(links("G2C"), "N000")->vd, 2);
  // A page without links gives an empty table, and so does an empty page code.
  for (const char* page : {"RVB", "VLB", "VJC", "GHA", "BBA", ""}) EXPECT_TRUE(links(page).empty()) << page;
}

TEST_F(FederalLinks, ANewPageReplacesTheTable) {
  // The returned list is not needed; the call is made to leave three entries in the global table.
  // The page that follows has none of its own, so a count of 0 shows that the old entries are
  // cleared even when nothing replaces them.
  links("VTA");
  EXPECT_EQ(core::gLinkedFields().Count(), 3);
  links("RVB");
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
}

}  // namespace
