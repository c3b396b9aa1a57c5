// The Basel-Landschaft field links: the rows of the fields that matter on every kind of page,
// the counts of the main return's page B and of EB 12, the first sheets of EB 05, EB 07 and
// EB 08 against their later sheets, flags shared by several fields, and the pages left to the
// federal table.
#include "BaselLandFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// Checks the field-link table one page at a time. A test opens a sheet by its key, which has the
// canton layer build the links into the global list, and then looks links up by field name, by
// count or by shared flag. A recorder stands in for the federal forms, so an empty call list shows
// that the canton's own table served the page, and a recorded call that it was handed on. The list
// is global, so what a test reads belongs to the page opened last.
class BlLinkTable : public canton_testing::BaselLandFixture {
 protected:
  void SetUp() override {
    BaselLandFixture::SetUp();
    // The base set-up runs first, so this recorder is the one in place when a test opens its first
    // page.
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }

  static void open(const char* key) {
    // The key is the sheet's group, a blank and the page: openSheet takes all of it, while the
    // link table is asked for by the page alone, GHB from "GHS GHB".
    openSheet(key);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // Asks Contains before Item, so a field without a link gives null instead of a failed lookup.
  // The pointer leads into the global list: use it before the next open.
  static const core::LinkedField* link(const char* field) {
    core::LinkedFields& links = core::gLinkedFields();
    return links.Contains(QLatin1String(field)) ? &links.Item(QLatin1String(field)) : nullptr;
  }
  // The fields whose link keeps its state in the flag, in the table's order.
  static QStringList sharing(int vd) {
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    // Item is addressed by position from 1 up to and including Count(), not from 0.
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == vd) fields << links.Item(i).key;
    return fields;
  }

  RecordingFederalForms* federal = nullptr;
};

TEST_F(BlLinkTable, TheRowsOfTheFieldsThatMatter) {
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
  const char* eb01 = "E10 E1A¦E11 E1A¦E12 E1A¦E13 E1A";
  // A link depends on the sheet as well as the page: N070 of SAA takes its value from GHS GHC on
  // SA0, but from KUNDEN on SA2, under another flag. Sources are compared exactly, so the
  // separators ¦ and | are not interchangeable, and the single blank of N062 on SRA is not an
  // empty source.
  const Case cases[] = {
      {"GHS GHA", "A004", 101, K, KS, true, false},
      {"GHS GHA", "A037", 2, D, KS, true, true},
      {"GHS GHA", "A045", 101, K, KS, true, false},
      {"GHS GHB", "N000", 1, "", "", false, true},
      {"GHS GHB", "N020", 21, "", "", false, true},
      {"GHS GHB", "N021", 23, "GHS GHD", "", true, true},
      {"GHS GHB", "N049", 25, "BE0 BEB", "", false, true},
      {"GHS GHB", "N037", 29, eb01, "", false, true},
      {"GHS GHB", "N047", 33, "SA0 SAA¦SRA SRA", "", false, true},
      {"GHS GHC", "N006", 24, "GHS GHB", "", false, true},
      {"GHS GHC", "N041", 17, "", "", false, true},
      {"GHS GHC", "A003", 0, K, KS, false, false},
      {"GHS GHD", "N030", 7, "", "", false, true},
      {"GHS GHD", "N034", 10, "", "", false, true},
      {"VJA VJA", "A036", 101, K, KS, true, false},
      {"VJA VJA", "A028", 102, D, KS, true, true},
      {"VJA VJB", "N012", 13, "", "", false, true},
      {"VJA VJB", "N024", 16, "V10 V1A¦V11 V1A¦V12 V1A¦V13 V1A", "", false, true},
      {"VJA VJC", "N013", 7, "", "", false, true},
      {"VJA VJC", "N017", 0, K, "", false, false},
      {"VJA VJD", "N017", 10, "", "", false, true},
      {"V13 V1A", "N076", 8, "", "", true, true},
      {"E12 E1A", "N079", 0, K, "", false, false},
      {"E20 E2A", "N071", 4, "", "", false, true},
      {"V20 V2A", "N107", 9, "", "", false, true},
      {"E20 E2A", "N054", 0, K, "", false, false},
      {"EE3 EEA", "A002", 0, K, KS, true, false},
      {"WJ0 WJA", "N058", 1, "WJ1 WJA|WJ2 WJA|WJ3 WJA", "", false, true},
      {"WJ0 WJB", "N059", 0, "WJ1 WJB|WJ2 WJB|WJ3 WJB", "", false, true},
      {"WJ0 WJB", "N062", 1, "DA2 D2A", "", false, true},
      {"WJ2 WJA", "N057", 100, K, "", false, true},
      {"WJ3 WJB", "N062", 100, K, "", false, true},
      {"E6A E6A", "N046", 0, K, "", true, false},
      {"E6A E6A", "N012", 5, "E6A E6B", "", false, true},
      {"E6A E6B", "N041", 3, "", "", false, true},
      {"SA0 SAA", "N070", 1, "GHS GHC", "", false, true},
      {"SA2 SAA", "N070", 0, K, "", true, false},
      {"SA0 SAB", "N097", 2, "GHS GHB", "", true, true},
      {"SA1 SAB", "A033", 0, K, "", true, false},
      {"SA1 SAB", "N063", 3, "", "", true, true},
      {"SA1 SAB", "N095", 0, K, "", false, false},
      {"BE0 BEA", "N051", 2, "", "", true, true},
      {"BE0 BEA", "N071", 1, K, "", true, false},
      {"BE2 BEA", "N001", 0, K, "", true, false},
      {"BE0 BEB", "N031", 2, "GHS GHB", "", true, true},
      {"BE0 BEB", "N033", 4, "", "", true, true},
      {"BE3 BEB", "N032", 0, K, "", true, false},
      {"BLA BLA", "A006", 0, K, KS, true, false},
      {"BLA BLB", "A025", 25, "L25 LAA", "", true, true},
      {"BLA BLB", "N007", 7, "L07 LAA", "", true, true},
      {"SRA SRA", "N042", 1, "", "", true, true},
      {"SRA SRA", "N062", 6, " ", "", true, true},
      {"SRA SRA", "N070", 4, "GHS GHD", "", true, true},
      {"VVA VVA", "A008", 0, "", KS, true, true},
      {"KKA KKA", "A035", 0, K, KS, true, false},
      {"FRA FRA", "A030", 0, D, KS, true, true},
      {"FRA FRA", "A031", 0, K, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    const core::LinkedField* l = link(c.field);
    // Leaves the whole test at the first missing link, since the checks below would dereference
    // null.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IndexOfVD, c.vd);
    // The sources need fromUtf8 because ¦ takes two bytes in UTF-8; read as Latin-1 it would
    // become two characters.
    EXPECT_EQ(l->RelatedForms, QString::fromUtf8(c.source));
    EXPECT_EQ(l->Caption, QLatin1String(c.caption));
    EXPECT_EQ(l->Linked, c.linked);
    EXPECT_EQ(l->Overwrite, c.overwrite);
    // These three values are the same for every row, so the table has no columns for them.
    EXPECT_EQ(l->IndexOfTab, 0);
    EXPECT_EQ(l->BitInVD(), 1);
    EXPECT_EQ(l->IndexOfPage, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(BlLinkTable, PageCountsAndTheFieldsThatHaveNoLink) {
  const std::pair<const char*, int> counts[] = {
      {"GHS GHB", 35}, {"BLA BLB", 52}, {"GHS GHA", 13}, {"E10 E1A", 4 + 8 * 4}, {"SA0 SAB", 32 + 1 + 36}, {"SA3 SAB", 32 + 5 + 36},
      {"BE0 BEA", 4 + 25}, {"BE1 BEA", 4 + 2 + 25}, {"WJ0 WJB", 6}, {"WJ1 WJB", 6}, {"E30 E3A", 4},
  };
  // The pages are opened one after another without a reset, so the exact counts also show that
  // each page replaces the links of the one before: BLB has 52, not 35 + 52.
  for (const auto& [sheet, count] : counts) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), count) << sheet;
  }
  open("GHS GHB");
  for (const char* none : {"N019", "N022", "N024", "N044"}) EXPECT_EQ(link(none), nullptr) << none;
  // On the first EB 08 sheet the sheet's own values are not master data.
  open("BE0 BEA");
  // These two fields are the difference between 4 + 25 links on BE0 and 4 + 2 + 25 on BE1; on BE2
  // the table above expects N001 to be linked to KUNDEN.
  EXPECT_EQ(link("N000"), nullptr);
  EXPECT_EQ(link("N001"), nullptr);
  open("SA0 SAB");
  EXPECT_EQ(link("N096"), nullptr);
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Overwriting one field unlinks every field that keeps its state in the same flag.
TEST_F(BlLinkTable, FieldsThatShareOneFlag) {
  open("E20 E2A");
  // The lists are compared in the table's order, so moving a row fails here as well as changing
  // its flag.
  EXPECT_EQ(sharing(2), (QStringList{"N062", "N068"}));
  EXPECT_EQ(sharing(7), (QStringList{"N077", "N086", "N095", "N104"}));
  open("SA0 SAB");
  EXPECT_EQ(sharing(3), (QStringList{"N060", "N061", "N062", "N063"}));
  open("BE1 BEA");
  EXPECT_EQ(sharing(2), (QStringList{"N047", "N048", "N049", "N050", "N051"}));
  open("SRA SRA");
  EXPECT_EQ(sharing(1), (QStringList{"N041", "N042", "N043"}));
  open("GHS GHA");
  EXPECT_EQ(sharing(2), (QStringList{"A034", "A036", "A037"}));
}

TEST_F(BlLinkTable, PagesLeftToTheFederalTable) {
  for (const char* key : {"KKA KKB", "L03 LAA", "DA2 D2A"}) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
  }
  // One call for each page, in the order of opening, together with the zero counts: the canton
  // layer adds no links of its own before handing a page on.
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(KKB,0)", "DefineFederalLinkedFields(LAA,0)",
                                         "DefineFederalLinkedFields(D2A,0)"}));
}

}  // namespace
