/*
 * Asks the Lucerne layer for the links of its pages and checks their number, chosen rows in full
 * and the helper a field icon opens. The links() helper opens a sheet, lets the layer fill the
 * shared link table and returns that table, so a result holds only until the next call. Where a
 * test has to see what the layer passes on to the federal forms, a recorder takes their place and
 * logs the calls in order.
 */
#include "LuzernFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

class LuLinkTable : public canton_testing::LuzernFixture {
 protected:
  // The rows of the page of the key (group, blank, page code) as the page window asks them.
  static core::LinkedFields& links(const char* key) {
    // The sheet has to be open before the links are made, because the rows depend on it: ASA has 3
    // on S00 and 4 on S01.
    openSheet(key);
    // Characters 4 to 6 of the key are the page code: "GHS GHA" gives GHA.
    core::cantonLayer().MakeLinkedFields(QLatin1String(key).mid(4, 3), false);
    return core::gLinkedFields();
  }
};

struct PageCount {
  const char* key;
  int links;
};

// The pages with rows, each on its first sheet, and the later sheets that differ.
const PageCount kFirstSheets[] = {
    {"GHS GHA", 15}, {"GHS GHB", 4},  {"GHS GHC", 9},  {"GHS GHD", 3},  {"VJS VJA", 15}, {"KGS KGA", 15},
    {"KLS KLA", 15}, {"VJS VJB", 9},  {"VJS VJC", 4},  {"KGS KGB", 4},  {"KGS KGC", 9},  {"KLS KLC", 4},
    {"KLS KLD", 4},  {"A00 AAA", 3},  {"S00 ASA", 3},  {"BCA BCA", 7},  {"B6A B6A", 3},  {"DA2 D2A", 12},
    {"D3L D3A", 18}, {"BLA BLB", 12}, {"DVA DVA", 11}, {"BVA BVA", 30}, {"ABA ABA", 46},
};

// A key twice would be refused and leave a row out.
TEST_F(LuLinkTable, EveryPageGivesItsRows) {
  // Installed before the first page is asked, so that a request to the federal forms during the
  // counting would be logged.
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  int total = 0;
  for (const PageCount& p : kFirstSheets) {
    EXPECT_EQ(links(p.key).Count(), p.links) << p.key;
    total += p.links;
  }
  // Guards the table itself: an entry dropped from it would otherwise go unnoticed.
  EXPECT_EQ(total, 255);
  // The later sheets have more rows than the first: 4 instead of 3 here, 48 instead of 46 for ABA.
  // N056 is such a row, found on S03 and missing on S00.
  for (const char* key : {"S01 ASA", "S05 ASA", "S09 ASA"}) EXPECT_EQ(links(key).Count(), 4) << key;
  for (const char* key : {"AB1 ABA", "AB2 ABA", "AB3 ABA"}) EXPECT_EQ(links(key).Count(), 48) << key;
  EXPECT_EQ(links("A07 AAA").Count(), 3);
  // Pages without links leave the table empty and ask nobody.
  for (const char* key : {"DA2 D2B", "D3L D3B", "BLA BLA", "KLS KLB", "VJS VJD"}) EXPECT_EQ(links(key).Count(), 0) << key;
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
  // Unlike the pages above, these belong to the federal forms, and the layer passes the request on
  // with its flag: 0 for the two calls through links(), 1 for the direct call with true.
  links("KGS KGD");
  links("RVA RVA");
  openSheet("GHS GHA");
  core::cantonLayer().MakeLinkedFields(QStringLiteral("SJA"), true);
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalLinkedFields(KGD,0)", "DefineFederalLinkedFields(RVA,0)",
                                        "DefineFederalLinkedFields(SJA,1)"}));
}

TEST_F(LuLinkTable, SpotRows) {
  struct Case {
    const char* page;
    canton_testing::LinkRow row;
  };
  // One link may lead to several sheets; the broken bar separates them, here four sheets of the
  // same page.
  const char* debtsA = "SJ0 SJA\u00A6SJ1 SJA\u00A6SJ2 SJA\u00A6SJ3 SJA";
  const Case cases[] = {
      {"GHS GHA", {"A045", "DIALOG", "KUNDENSTAMM", 1, true, 0, true}},
      {"GHS GHA", {"A024", "DIALOG", "KUNDENSTAMM", 3, true, 0, true}},
      {"GHS GHB", {"N021", "KUNDEN", "", 100, true, 0, false}},
      {"GHS GHB", {"N052", "", "", 52, true, 0, true}},
      {"GHS GHC", {"N044", "BVA BVA", "", 61, true, 0, true}},
      {"KGS KGC", {"N043", debtsA, "", 42, true, 0, true}},
      {"KGS KGC", {"N047", "SJ0 SJB\u00A6SJ1 SJB\u00A6SJ2 SJB\u00A6SJ3 SJB", "", 46, true, 0, true}},
      {"KLS KLA", {"A056", "DIALOG", "KUNDENSTAMM", 0, true, 0, true}},
      {"DA2 D2A", {"A032", "KUNDEN", "KUNDENSTAMM", 0, true, 2, false}},
      {"DA2 D2A", {"N018", "DA2 D2B", "", 1, true, 0, true}},
      {"D3L D3A", {"N021", "KUNDEN", "", 0, false, 0, false}},
      {"BLA BLB", {"N005", "L05 LAA", "", 6, true, 0, true}},
      {"BLA BLB", {"N011", "L11 LAA", "", 12, true, 0, true}},
      {"DVA DVA", {"N050", "GHS GHC", "", 1, false, 0, true}},
      {"DVA DVA", {"N056", "", "", 56, false, 0, true}},
      {"BVA BVA", {"N026", "GHS GHC", "", 5, true, 0, true}},
      {"ABA ABA", {"N037", "GHS GHB", "", 0, false, 0, true}},
      {"ABA ABA", {"N039", "", "", 6, true, 0, true}},
      {"AB2 ABA", {"N037", "KUNDEN", "", 100, false, 0, false}},
      {"AB2 ABA", {"N065", "KUNDEN", "", 100, true, 0, false}},
      {"S03 ASA", {"N056", "KUNDEN", "", 1, true, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The table is made anew for each row, so the cases do not depend on their order.
    canton_testing::expectLinkRow(links(c.page), c.row);
  }
  // These rows must be missing on their page.
  EXPECT_FALSE(links("BVA BVA").Contains(QStringLiteral("N044")));
  EXPECT_FALSE(links("S00 ASA").Contains(QStringLiteral("N056")));
  EXPECT_FALSE(links("ABA ABA").Contains(QStringLiteral("N025")));
}

TEST_F(LuLinkTable, TheDa3IconsOpenTheReducedScheduleAndEveryOtherIconTheFederalHelper) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  auto& schedules = canton_testing::install<canton_testing::RecordingSchedules>(forms::setPageSchedules);
  // Upper and lower case do not matter, but the ending does: DLGD3VA000_1 opens the reduced
  // schedule, while DLGD3VA000_0 goes to the federal helper. The first three names open the same
  // schedule, the last three arrive at the federal side in capitals.
  for (const char* name : {"dlgd3va022_0", "DLGD3VN020_0", "DLGD3VA000_1", "DLGD3VA000_0", "dlgziva017_0", "DLGGHVA000_0"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, QStringList(3, QStringLiteral("D3LD3BVN125 100")));
  EXPECT_EQ(federal.calls, (QStringList{"OpenDialogSchedule(DLGD3VA000_0)", "OpenDialogSchedule(DLGZIVA017_0)",
                                        "OpenDialogSchedule(DLGGHVA000_0)"}));
  // Takes the recorder out for the tests that follow. It has to come after the last look at
  // schedules, which refers to it.
  forms::setPageSchedules(nullptr);
}

}  // namespace
