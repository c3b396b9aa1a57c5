#include "GrisonsFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class GrLinkTable : public canton_testing::GrisonsFixture {
 protected:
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
  EXPECT_EQ(withKorporation, 745);
  EXPECT_EQ(links("VEB", true).Count(), 25);
  EXPECT_EQ(links("VEC", true).Count(), 11);
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
}

TEST_F(GrLinkTable, EveryRowKeepsTheCommonColumnsAndAKeyOfItsPage) {
  for (bool korporation : {false, true}) {
    for (const PageCount& p : kPages) {
      const core::LinkedFields& rows = links(p.page, korporation);
      const auto counts = core::cantonLayer().AnzahlFelder(QLatin1String(p.page));
      ASSERT_TRUE(counts) << p.page;
      for (int i = 1; i <= rows.Count(); ++i) {
        const core::LinkedField& link = rows.Item(i);
        const std::string where = std::string(p.page) + ' ' + link.key.toStdString();
        EXPECT_EQ(link.BitInVD(), 1) << where;
        EXPECT_EQ(link.IndexOfPage, -1) << where;
        EXPECT_EQ(link.fieldcolS, 0) << where;
        const int index = link.key.mid(1).toInt();
        const int limit = link.key.startsWith(QLatin1Char('A')) ? (*counts)[0] : (*counts)[1];
        EXPECT_TRUE(link.key.size() == 4 && index <= limit) << where << " beyond " << limit;
        // A read-only row never records an overwrite, so ABA's cell 100 stays as the table gives it.
        if (std::string_view(p.page) != "ABA") {
          EXPECT_LE(link.IndexOfVD, 25) << where;
        }
      }
      EXPECT_EQ(keys(rows).size(), rows.Count()) << p.page;
    }
  }
  EXPECT_EQ(links("ABA").Item(QStringLiteral("A088")).IndexOfVD, 100);
}

TEST_F(GrLinkTable, SpotRowsCarryTheirSourceCellTabAndFlags) {
  QStringList form151;
  for (int sheet = 0; sheet <= 9; ++sheet) form151 << QStringLiteral("H0%1 HVA").arg(sheet);
  const struct {
    const char* page;
    bool korporation;
    const char* key;
    QString source;
    const char* caption;
    int vd;
    int tab;
    bool linked;
    bool overwrite;
  } cases[] = {
      {"GHA", false, "A019", "DIALOG", "KUNDENSTAMM", 3, 2, true, true},
      {"GHA", false, "A001", "DIALOG", "KUNDENSTAMM", 1, 0, true, true},
      {"GHA", false, "A040", "DIALOG", "KUNDENSTAMM", 2, 2, true, true},
      {"GHA", false, "A028", "DIALOG", "KUNDENSTAMM", 3, 0, true, true},
      {"VEA", false, "A028", "DIALOG", "KUNDENSTAMM", 3, 2, true, true},
      {"GHA", false, "A023", "KUNDEN", "KUNDENSTAMM", 0, 0, true, false},
      {"GHB", false, "N024", "GHS GHD", "", 13, 0, false, true},
      {"GHB", false, "N026", "HBL HBB", "", 25, 0, true, true},
      {"GHB", false, "N027", "KUNDEN", "", 0, 0, false, false},
      {"GHB", false, "N043", "", "", 22, 0, false, true},
      {"ABB", false, "N001", "K00 KBA", "", 4, 0, true, true},
      {"ABB", false, "N013", "K02 KBA", "", 6, 0, true, true},
      {"ABB", false, "N055", "K09 KBA", "", 13, 0, true, true},
      {"KJB", false, "N013", "KJA KJD", "", 0, 0, false, false},
      {"KJD", false, "N104", "KUNDEN", "", 0, 0, false, false},
      {"KJD", false, "N101", "", "", 3, 0, true, true},
      {"HBA", false, "N001", form151.join(QChar(0xA6)), "", 2, 0, true, true},
      {"VEB", true, "N000", "GOS GOA", "", 17, 0, false, true},
      {"VEC", true, "N000", "GOS GOA", "", 1, 0, false, true},
      {"VEC", false, "N013", "WJV WJA", "", 2, 0, true, true},
      {"D2A", false, "A103", "KUNDEN", "KUNDENSTAMM", 0, 0, true, false},
      {"GZA", false, "N106", "KUNDEN", "", 0, 0, true, false},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.page) + ' ' + c.key;
    const core::LinkedFields& rows = links(c.page, c.korporation);
    ASSERT_TRUE(keys(rows).contains(QLatin1String(c.key))) << where;
    const core::LinkedField& link = rows.Item(QLatin1String(c.key));
    EXPECT_EQ(link.RelatedForms, c.source) << where;
    EXPECT_EQ(link.Caption, QLatin1String(c.caption)) << where;
    EXPECT_EQ(link.IndexOfVD, c.vd) << where;
    EXPECT_EQ(link.IndexOfTab, c.tab) << where;
    EXPECT_EQ(link.Linked, c.linked) << where;
    EXPECT_EQ(link.Overwrite, c.overwrite) << where;
  }
  for (const char* dropped : {"N013", "N014", "N015", "N016"})
    EXPECT_FALSE(keys(links("VEC", true)).contains(QLatin1String(dropped))) << dropped;
}

TEST_F(GrLinkTable, SharedAndEmptyEntriesAndTheFederalFallback) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  const QSet<QString> bca = keys(links("BCA"));
  EXPECT_EQ(keys(links("BKA")), bca);
  EXPECT_EQ(keys(links("BVA")), bca);
  EXPECT_EQ(links("WMA").Count(), 0);
  EXPECT_TRUE(federal.calls.isEmpty());

  core::cantonLayer().MakeLinkedFields(QStringLiteral("RVA"), true);
  core::cantonLayer().MakeLinkedFields(QStringLiteral("gha"), false);
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalLinkedFields(RVA,1)", "DefineFederalLinkedFields(gha,0)"}));
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
}

}  // namespace
