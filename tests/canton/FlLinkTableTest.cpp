/*
 * Checks the tables that tell where each field of a page takes its value from. links() opens a
 * group, has the canton layer build the rows of a page and returns the shared collection; the
 * tests then compare row counts, single rows, or the calls that went to the recording federal
 * forms instead. As each build refills the same collection, rows must be read before the next call
 * of links().
 */
#include "LiechtensteinFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>


namespace {

class FlLinkTable : public canton_testing::LiechtensteinFixture {
 protected:
  // The group is opened first because the layer may choose the rows by it: HAA has 20 rows under
  // HAH and 154 under HAS.
  static core::LinkedFields& links(const char* page, const char* group = "") {
    openGroup(group);
    core::cantonLayer().MakeLinkedFields(QLatin1String(page), false);
    return core::gLinkedFields();
  }
};

struct Variant {
  const char* page;
  const char* group;  // the open page's group where the page's rows depend on it
  int links;
};

// The pages HAA and HCA stand here twice, once for each group that changes their rows.
const Variant kVariants[] = {
    {"GHA", "GHS", 16}, {"GHB", "GHS", 23}, {"GHC", "GHS", 17}, {"GHD", "GHS", 8},  {"DFA", "DFL", 19},
    {"DFB", "DFL", 23}, {"HAA", "HAH", 20}, {"HAA", "HAS", 154}, {"HBA", "HBL", 10}, {"HCA", "HCS", 105},
    {"HCA", "HCH", 4},  {"HDA", "HDL", 40}, {"HDB", "HDL", 14}, {"HEA", "HEL", 17}, {"HFA", "HFL", 2},
    {"HGA", "HGL", 2},  {"HUA", "HUL", 28}, {"AEA", "AEL", 7},  {"ALA", "ALL", 5},  {"MMA", "MML", 7},
    {"WRA", "WRL", 2},  {"OPA", "OPL", 6},  {"GPA", "GPL", 1},  {"GPD", "GPL", 4},  {"BGA", "BGL", 1},
    {"BGD", "BGL", 4},  {"ASA", "ASL", 3},  {"ASB", "ASL", 2},  {"ASC", "ASL", 3},  {"CSA", "CSL", 21},
    {"BCA", "BCA", 8},
};

TEST_F(FlLinkTable, EveryPageVariantGivesItsRowsAndNoneAsksTheFederalTable) {
  // Installed before the first build, so a page that fell back to the federal table would leave
  // its name in the calls.
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  int total = 0;
  for (const Variant& v : kVariants) {
    const core::LinkedFields& rows = links(v.page, v.group);
    EXPECT_EQ(rows.Count(), v.links) << v.page << ' ' << v.group;
    total += rows.Count();
  }
  // The sum of the counts above; a row added to a page changes both its own entry and this number.
  EXPECT_EQ(total, 576);
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
}

// The coupon-tax form, which no menu entry registers, has no page among those the checks of
// every build read: its rows keep the common columns, their fields within what the rows name.
TEST_F(FlLinkTable, TheCouponTaxPagesRowsKeepTheCommonColumns) {
  const core::LinkedFields& rows = links("CSA", "CSL");
  ASSERT_EQ(rows.Count(), 21);
  // Items are counted from 1, so the last index is Count() itself.
  for (int i = 1; i <= rows.Count(); ++i) {
    const core::LinkedField& link = rows.Item(i);
    SCOPED_TRACE(link.key.toStdString());
    EXPECT_EQ(link.BitInVD(), 1);
    EXPECT_EQ(link.IndexOfPage, -1);
    EXPECT_EQ(link.fieldcolS, 0);
    // The key is a letter and a number, so "A004" gives 4. Text fields go up to 12, the others up
    // to 18.
    EXPECT_LE(link.key.mid(1).toInt(), link.key.startsWith(QLatin1Char('A')) ? 12 : 18);
    EXPECT_TRUE(link.IndexOfTab == 0 || link.IndexOfTab == 2);
    // The switch index lies in 0 to 7, or is 100 for a row that does not overwrite. The rule holds
    // for this page only: HUA's N048 below has 100 and still overwrites.
    EXPECT_TRUE((0 <= link.IndexOfVD && link.IndexOfVD <= 7) || (!link.Overwrite && link.IndexOfVD == 100)) << link.IndexOfVD;
  }
}

TEST_F(FlLinkTable, ProfilesAndTheRulesOfTheHiddenValues) {
  struct Case {
    const char* page;
    const char* group;
    canton_testing::LinkRow row;
  };
  // HAA under HAS keeps text and numeric switches apart: A019 has 19, but numeric fields add 100,
  // so N002 has 102 and N129 has 229. HCA under HCS uses the plain index, 127 for N127. The same
  // HAA under HAH takes N127 from KUNDEN with index 0, so a row is right only for its group. GHB's
  // N023 names two sources, separated by a broken bar.
  const Case cases[] = {
      {"GHA", "GHS", {"A000", "DIALOG", "KUNDENSTAMM", 1, true, 2, true}},
      {"GHA", "GHS", {"A033", "KUNDEN", "KUNDENSTAMM", 0, true, 0, false}},
      {"GHA", "GHS", {"A051", "KUNDEN", "", 0, true, 0, false}},
      {"GHB", "GHS", {"A000", "KUNDEN", "", 100, false, 0, false}},
      {"GHB", "GHS", {"N022", "KUNDEN", "", 100, false, 0, false}},
      {"GHC", "GHS", {"A000", "KUNDEN", "", 100, false, 0, false}},
      {"GHD", "GHS", {"A031", "KUNDEN", "", 100, false, 0, false}},
      {"GHB", "GHS", {"N023", "H00 HHB¦I00 HIB", "", 1, true, 0, false}},
      {"GHC", "GHS", {"N012", "KUNDEN", "", 1, true, 0, false}},
      {"GHD", "GHS", {"N045", "", "", 2, true, 0, true}},
      {"DFA", "DFL", {"N026", "HCH HCA", "", 3, false, 0, true}},
      {"DFB", "DFL", {"N042", "HBL HBA", "", 16, false, 0, true}},
      {"DFB", "DFL", {"N046", "HFL HFA", "", 19, false, 0, true}},
      {"HAA", "HAS", {"A019", "HAH HAA", "", 19, true, 0, true}},
      {"HAA", "HAS", {"N002", "HAH HAA", "", 102, true, 0, true}},
      {"HAA", "HAS", {"N129", "HAH HAA", "", 229, true, 0, true}},
      {"HAA", "HAH", {"N127", "KUNDEN", "", 0, true, 0, false}},
      {"HCA", "HCS", {"N127", "HCH HCA", "", 127, true, 0, true}},
      {"HCA", "HCS", {"N070", "KUNDEN", "", 0, true, 0, false}},
      {"HDA", "HDL", {"N062", "I00 HIB", "", 0, true, 0, false}},
      {"HDA", "HDL", {"N076", "", "", 14, true, 0, true}},
      {"HEA", "HEL", {"N002", "", "", 2, true, 0, true}},
      {"HEA", "HEL", {"N044", "", "", 16, true, 0, true}},
      {"HUA", "HUL", {"N048", "KUNDEN", "", 100, true, 0, false}},
      {"HUA", "HUL", {"A024", "", "", 1, false, 0, true}},
      {"CSA", "CSL", {"N007", "", "", 5, true, 0, true}},
      {"CSA", "CSL", {"A004", "DIALOG", "KUNDENSTAMM", 1, true, 2, true}},
      {"BCA", "BCA", {"A006", "DIALOG", "KUNDENSTAMM", 0, true, 0, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + ' ' + c.group);
    // The rows are built again for each case, even when page and group repeat, so no case depends
    // on the one before it.
    canton_testing::expectLinkRow(links(c.page, c.group), c.row);
  }
  // The coupon-tax page's master-data text fields.
  for (const char* key : {"A005", "A006", "A007", "A008", "A009", "A010"})
    EXPECT_EQ(links("CSA", "CSL").Item(QLatin1String(key)).RelatedForms, QStringLiteral("KUNDEN")) << key;
  // GHB's first field and the page-link fields on the commercial-law sheet.
  EXPECT_FALSE(links("GHB", "GHS").Contains(QStringLiteral("A001")));
  EXPECT_FALSE(links("HAA", "HAH").Contains(QStringLiteral("A004")));
}

TEST_F(FlLinkTable, PagesWithoutRowsOfTheirOwnGetTheFederalTable) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  // All six pages are asked for under the same group, so here the page code alone sends them to
  // the federal table.
  for (const char* page : {"OPB", "GPB", "GPC", "BGB", "BGC", "CSB"}) links(page, "OPL");
  // The 0 in each recorded call is the false that links() passes on; the list also fixes the order
  // and that each page asks once.
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalLinkedFields(OPB,0)", "DefineFederalLinkedFields(GPB,0)",
                                        "DefineFederalLinkedFields(GPC,0)", "DefineFederalLinkedFields(BGB,0)",
                                        "DefineFederalLinkedFields(BGC,0)", "DefineFederalLinkedFields(CSB,0)"}));
}

}  // namespace
