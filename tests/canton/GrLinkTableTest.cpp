#include "GrisonsFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class GrLinkTable : public canton_testing::GrisonsFixture {
 protected:
  // The result refers to the global table, which the next call builds anew. Read what is needed
  // before calling again, or copy it as keys does.
  static core::LinkedFields& links(const char* page, bool korporation = false) {
    setFlags({.Kapital = !korporation, .Korporation = korporation});
    core::cantonLayer().MakeLinkedFields(QLatin1String(page), false);
    return core::gLinkedFields();
  }
  static QSet<QString> keys(const core::LinkedFields& links) {
    QSet<QString> keys;
    for (int i = 1; i <= links.Count(); ++i) keys.insert(links.Item(i).key);
    return keys;
  }
};

struct PageCount {
  const char* page;
  int links;
};

// The number of links by page for a return with Kapital set. WMA is listed with 0 because the
// canton answers for that page itself with an empty table.
const PageCount kPages[] = {
    {"GHA", 18}, {"GHB", 29}, {"GHC", 13}, {"GHD", 13}, {"AAA", 60}, {"ARA", 60}, {"AAB", 8},  {"ABA", 34}, {"ABB", 45},
    {"BSA", 8},  {"VEA", 18}, {"VEB", 24}, {"VEC", 14}, {"VED", 13}, {"WJA", 16}, {"WJB", 4},  {"WMA", 0},  {"SJA", 4},
    {"SJB", 4},  {"K5A", 4},  {"KJA", 15}, {"KJB", 7},  {"KJC", 16}, {"KJD", 39}, {"HBA", 13}, {"HBB", 12}, {"G3A", 18},
    {"GJA", 18}, {"G3B", 4},  {"GJB", 4},  {"GOA", 9},  {"GOB", 10}, {"D2A", 6},  {"D2B", 4},  {"D3B", 4},  {"D3A", 4},
    {"SSA", 46}, {"GZA", 25}, {"HJA", 4},  {"HJB", 16}, {"HVA", 18}, {"KBA", 15}, {"BCA", 17}, {"BKA", 17}, {"BVA", 17},
};

TEST_F(GrLinkTable, EveryPageGivesItsCountAndTheTotalsFollowKorporation) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  int total = 0;
  for (const PageCount& p : kPages) {
    EXPECT_EQ(links(p.page).Count(), p.links) << p.page;
    total += links(p.page).Count();
  }
  EXPECT_EQ(total, 747);
  int withKorporation = 0;
  for (const PageCount& p : kPages) withKorporation += links(p.page, true).Count();
  // For a corporation VEB gains one link and VEC loses three, so the total is 747 + 1 - 3 = 745.
  EXPECT_EQ(withKorporation, 745);
  EXPECT_EQ(links("VEB", true).Count(), 25);
  EXPECT_EQ(links("VEC", true).Count(), 11);
  // None of the listed pages may fall through to the federal table, for either kind of return.
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
}

// The Graubünden rows keep their state in the first 26 hidden values, ABA's read-only cell 100
// aside.
TEST_F(GrLinkTable, EveryRowKeepsItsStateInTheFirstHiddenValues) {
  for (bool korporation : {false, true}) {
    for (const PageCount& p : kPages) {
      // Compared as a string_view, since two plain character pointers would be compared by
      // address.
      if (std::string_view(p.page) == "ABA") continue;
      const core::LinkedFields& rows = links(p.page, korporation);
      for (int i = 1; i <= rows.Count(); ++i)
        EXPECT_LE(rows.Item(i).IndexOfVD, 25) << p.page << ' ' << rows.Item(i).key.toStdString();
    }
  }
  EXPECT_EQ(links("ABA").Item(QStringLiteral("A088")).IndexOfVD, 100);
}

TEST_F(GrLinkTable, SpotRowsCarryTheirSourceCellTabAndFlags) {
  // One HBA row draws on all ten sale sheets, so its source is the list H00 HVA to H09 HVA joined
  // with ¦.
  QStringList form151;
  for (int sheet = 0; sheet <= 9; ++sheet) form151 << QStringLiteral("H0%1 HVA").arg(sheet);
  struct Case {
    const char* page;
    bool korporation;
    canton_testing::LinkRow row;
  };
  const Case cases[] = {
      {"GHA", false, {"A019", "DIALOG", "KUNDENSTAMM", 3, true, 2, true}},
      {"GHA", false, {"A001", "DIALOG", "KUNDENSTAMM", 1, true, 0, true}},
      {"GHA", false, {"A040", "DIALOG", "KUNDENSTAMM", 2, true, 2, true}},
      {"GHA", false, {"A028", "DIALOG", "KUNDENSTAMM", 3, true, 0, true}},
      {"VEA", false, {"A028", "DIALOG", "KUNDENSTAMM", 3, true, 2, true}},
      {"GHA", false, {"A023", "KUNDEN", "KUNDENSTAMM", 0, true, 0, false}},
      {"GHB", false, {"N024", "GHS GHD", "", 13, false, 0, true}},
      {"GHB", false, {"N026", "HBL HBB", "", 25, true, 0, true}},
      {"GHB", false, {"N027", "KUNDEN", "", 0, false, 0, false}},
      {"GHB", false, {"N043", "", "", 22, false, 0, true}},
      {"ABB", false, {"N001", "K00 KBA", "", 4, true, 0, true}},
      {"ABB", false, {"N013", "K02 KBA", "", 6, true, 0, true}},
      {"ABB", false, {"N055", "K09 KBA", "", 13, true, 0, true}},
      {"KJB", false, {"N013", "KJA KJD", "", 0, false, 0, false}},
      {"KJD", false, {"N104", "KUNDEN", "", 0, false, 0, false}},
      {"KJD", false, {"N101", "", "", 3, true, 0, true}},
      {"HBA", false, {"N001", form151.join(QChar(0xA6)), "", 2, true, 0, true}},
      {"VEB", true, {"N000", "GOS GOA", "", 17, false, 0, true}},
      {"VEC", true, {"N000", "GOS GOA", "", 1, false, 0, true}},
      {"VEC", false, {"N013", "WJV WJA", "", 2, true, 0, true}},
      {"D2A", false, {"A103", "KUNDEN", "KUNDENSTAMM", 0, true, 0, false}},
      {"GZA", false, {"N106", "KUNDEN", "", 0, true, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.korporation ? " Korporation" : ""));
    canton_testing::expectLinkRow(links(c.page, c.korporation), c.row);
  }
  // These four rows are not there for a corporation, while a link to GOS GOA is: 14 - 4 + 1 = 11,
  // the count checked above.
  for (const char* dropped : {"N013", "N014", "N015", "N016"})
    EXPECT_FALSE(keys(links("VEC", true)).contains(QLatin1String(dropped))) << dropped;
}

TEST_F(GrLinkTable, SharedAndEmptyEntries) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  // The keys are copied into a set of their own before the table is rebuilt for BKA and BVA; a
  // kept reference would compare the table with itself.
  const QSet<QString> bca = keys(links("BCA"));
  EXPECT_EQ(keys(links("BKA")), bca);
  EXPECT_EQ(keys(links("BVA")), bca);
  EXPECT_EQ(links("WMA").Count(), 0);
  EXPECT_TRUE(federal.calls.isEmpty());
  // RVA has no entry of its own in the canton, so the request goes on to the federal forms with
  // its second argument unchanged, true being recorded as 1.
  core::cantonLayer().MakeLinkedFields(QStringLiteral("RVA"), true);
  EXPECT_EQ(federal.calls, QStringList{"DefineFederalLinkedFields(RVA,1)"});
}

}  // namespace
