// The Basel-Stadt link table: which fields of a page follow the master data, another page or
// a computed value, with the hidden value of their switch, and which pages are left to the
// federal table.
#include "ProgramYearFixture.h"
#include "LinkRowChecks.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

// Opens pages of the Basel-Stadt forms by key and checks what the global linked-field table holds
// afterwards. Opening a page fills that table, and the tests then look up single fields, count
// entries or list keys. A field the page does not link is looked up as a null pointer. Calls
// handed on to the federal forms are recorded, so a test can tell a page with entries of its own
// from one left to the federal side. The table is shared state, so each check must follow the
// opening of the page it is about.
class BsLinkTable : public canton_testing::LinkTableFixture<canton_testing::BaselFixture> {
 protected:
  // Takes a snapshot of the keys, so the table can change afterwards without affecting the list.
  static QStringList keys() {
    QStringList all;
    // Items are numbered from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) all << core::gLinkedFields().Item(i).key;
    return all;
  }
};

// Compares single entries with all their attributes. Absent fields are the subject of the next
// test.
TEST_F(BsLinkTable, TheEntriesOfThePages) {
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  // The third column cannot be derived from the field number: on GHB, N032 has 103 and N050 has
  // 121, but N027 has 27. Several pages in the fourth column are separated by a bar. The second
  // flag is false in exactly the rows whose fourth column is KUNDEN, so a new row should keep the
  // two in step.
  const canton_testing::FieldLink cases[] = {
      // The main-return covers.
      {"GHS GHA", "A000", 0, D, KS, true, true, 0},
      {"GHS GHA", "A008", 0, D, KS, true, true, 0},
      {"GHS GHA", "A037", 0, D, KS, true, true, 0},
      {"GHS GHA", "A027", 1, D, KS, true, true, 2},
      {"GHS GHA", "A032", 1, D, KS, true, true, 2},
      {"VJS VJA", "A006", 0, D, KS, true, true, 0},
      {"GPS GPA", "A031", 1, D, KS, true, true, 2},
      // Own switches, shifted where the page says so.
      {"GHS GHB", "N032", 103, "", "", true, true, 0},
      {"GHS GHB", "N050", 121, "", "", true, true, 0},
      {"GHS GHB", "N001", 101, "", "", true, true, 0},
      {"GHS GHB", "N051", 0, K, "", false, false, 0},
      {"GHS GHB", "N027", 27, "", "", false, true, 0},
      {"GHS GHC", "N127", 127, "", "", true, true, 0},
      {"GHS GHC", "N135", 130, "HJA HJA", "", true, true, 0},
      {"GHS GHD", "N004", 2, "ABA ABC", "", true, true, 0},
      {"VJS VJB", "N053", 3, "", "", true, true, 0},
      {"VJS VJB", "N057", 7, "VAA VAA", "", true, true, 0},
      {"VJS VJC", "N030", 5, "", "", true, true, 0},
      {"VJS VJC", "N061", 32, "HJA HJA", "", true, true, 0},
      {"AWA AWA", "N023", 6, "", "", false, true, 0},
      {"VFA VFA", "N039", 8, "", "", false, true, 0},
      {"ABA ABC", "N014", 7, "", "", false, true, 0},
      {"GGS GGB", "N032", 0, K, "", false, false, 0},
      {"GPS GPB", "N059", 0, K, "", false, false, 0},
      {"GPS GPB", "N061", 0, K, "", false, false, 0},
      // The sheet header, the reverse header.
      {"SJ0 SJA", "A004", 0, K, KS, true, false, 0},
      {"SJ0 SJA", "A006", 1, D, KS, true, true, 0},
      {"GL2 GLA", "A005", 6, D, KS, true, true, 0},
      {"HJA HJA", "A001", 1, D, KS, true, true, 0},
      {"AEA AEA", "A001", 3, D, KS, true, true, 0},
      {"ANA ANA", "A004", 0, K, KS, true, false, 0},
      {"HSA HSA", "A006", 0, K, KS, true, false, 0},
      {"WJ0 WJA", "A006", 2, D, KS, true, true, 0},
      {"WJ0 WJB", "N043", 2, "DA2 D2A", "", false, true, 0},
      // Sheet 1 and the later sheets.
      {"GL0 GLA", "A010", 1, "GL1 GLA|GL2 GLA|GL3 GLA", "", false, true, 0},
      {"GL0 GLA", "N007", 2, "GHS GHC", "", false, true, 0},
      {"GL1 GLA", "A013", 0, K, "", false, false, 0},
      {"HV0 HVA", "N005", 3, "HV1 HVA|HV2 HVA|HV3 HVA", "", false, true, 0},
      {"HV0 HVA", "N008", 9, "VJS VJC", "", false, true, 0},
      {"HV3 HVA", "N027", 10, K, "", false, false, 0},
      {"AB1 ABB", "N051", 0, K, "", true, false, 0},
      {"ABA ABB", "A023", 0, K, KS, true, false, 0},
      {"ABA ABB", "A013", 100, K, "", false, false, 0},
      {"AB3 ABC", "N022", 0, K, "", false, false, 0},
      {"ABA ABC", "N022", 1, "", "", false, true, 0},
      {"ABA ABD", "N070", 1, "", "", false, true, 0},
      // Formular 12a opens the salary-certificate sheets.
      {"BLA BLA", "A006", 3, "L00 LAA", "", false, true, 0},
      {"BLA BLA", "N000", 3, "L00 LAA", "", false, true, 0},
      {"BLA BLA", "A017", 14, "L11 LAA", "", false, true, 0},
      {"BLA BLA", "N011", 14, "L11 LAA", "", false, true, 0},
      {"BLA BLA", "A027", 0, K, KS, true, false, 0},
      {"LQA LQA", "N014", 1, "", "", true, true, 0},
      {"VV0 VVA", "N050", 3, "DA2 D2A", "", true, true, 0},
      {"WGA WGA", "N010", 1, "", "", true, true, 0},
      {"FRA FRA", "A004", 1, D, KS, true, true, 0},
  };
  // Rows may stand in any order, because each one opens its page again before looking up the
  // field.
  for (const canton_testing::FieldLink& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    canton_testing::expectLinkRow(link(c.field), c);
  }
  // Checked once after all rows: a single page that fell through to the federal table would leave
  // its call here, and the joined calls in the message name it.
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();
}

// Sheets that share a page code still link different fields. On GLA, N005 is linked on GL1 but not
// on GL0, and N003 the other way round; on ABB, N051 is linked on AB2 but not on ABA.
TEST_F(BsLinkTable, WhichFieldsAPageLinksBySheet) {
  struct Case {
    const char* sheet;
    QStringList linked;
    QStringList unlinked;
  };
  // The unlinked lists matter as much as the linked ones: they fail when an entry meant for one
  // sheet is also given to its neighbours.
  const Case cases[] = {
      {"GL0 GLA", {"N006", "N008", "N010", "N011", "N023", "N024", "N003", "N019", "N020"}, {"N005", "N009", "N012", "A013"}},
      {"GL1 GLA", {"N005", "N012", "N019", "N024", "A012", "A014"}, {"A010", "N003"}},
      {"HV0 HVA", {"N004", "A009", "N016"}, {"N006", "A010"}},
      {"HV2 HVA", {"N006", "N026", "A010", "A012"}, {"N004", "A009"}},
      {"ABA ABB", {"N046", "A016"}, {"N026", "N051"}},
      {"AB2 ABB", {"N026", "N051", "N046"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    open(c.sheet);
    for (const QString& f : c.linked) EXPECT_NE(link(f.toLatin1().constData()), nullptr) << f.toStdString();
    for (const QString& f : c.unlinked) EXPECT_EQ(link(f.toLatin1().constData()), nullptr) << f.toStdString();
  }
  // On sheets 2 to 4 of GL every field from N005 to N024 is protected.
  open("GL3 GLA");
  // The number is padded to three digits, so 5 looks up N005 and 24 looks up N024.
  for (int i = 5; i <= 24; ++i) {
    const core::LinkedField* l = link(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData());
    // Stops the test at a missing entry, since the next line dereferences the pointer.
    ASSERT_NE(l, nullptr) << i;
    EXPECT_EQ(l->RelatedForms, QStringLiteral("KUNDEN")) << i;
  }
}

// Guards against entries piling up in the shared table when pages are opened one after another.
TEST_F(BsLinkTable, TheCoverHasFifteenEntriesAndAPageOpenedAgainKeepsNoneOfTheOneBefore) {
  open("GHS GHA");
  EXPECT_EQ(keys().size(), 15);
  open("GHS GHB");
  // A000 belongs to the cover, so finding it here would mean the cover's entries survived the
  // change of page.
  EXPECT_EQ(link("A000"), nullptr);
  const int ghb = core::gLinkedFields().Count();
  // Opening the same page twice must replace its entries; appending them would double the count.
  open("GHS GHB");
  EXPECT_EQ(core::gLinkedFields().Count(), ghb);
  open("BLA BLA");
  EXPECT_EQ(keys().size(), 7 + 24);
  // N032 is linked on GHB, the page opened just before, and must be gone.
  EXPECT_EQ(link("N032"), nullptr);
}

// The pages the table has no entries for: the associations' page D stays empty; the others
// get the federal links.
TEST_F(BsLinkTable, PagesWithoutEntriesAreLeftToTheFederalTableButPageDOfTheAssociations) {
  // An empty table alone would not distinguish this page from the federal ones below; the empty
  // call list does.
  open("VJS VJD");
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  const char* federalPages[] = {"GGS GGC", "GGS GGD", "GPS GPC", "GPS GPD", "SJ0 SJB", "SS0 SSB", "AWA AWB",
                                "HJA HJB", "ANA ANB", "LQA LQB", "VV0 VVB", "FRA FRB", "RVA RVA"};
  QStringList expected;
  // The calls accumulate over the loop and are compared as one list at the end, so a page handed
  // over twice, or in a different order, fails as well.
  for (const char* key : federalPages) {
    open(key);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << key;
    // The page code is the three characters after the blank: GGS GGC gives GGC.
    expected << QStringLiteral("DefineFederalLinkedFields(%1,0)").arg(QString::fromLatin1(key).mid(4, 3));
  }
  EXPECT_EQ(federal->calls, expected);
}

}  // namespace
