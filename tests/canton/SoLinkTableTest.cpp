#include "Recorders.h"
#include "SolothurnFixture.h"

#include "canton/so/frmProfitSource.h"
#include "core/LinkedFields.h"
#include "tests/shell/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

class SoLinkTable : public canton_testing::SolothurnFixture {
 protected:
  // The rows of the page of the key (group, blank, page code) as the page window asks them.
  static core::LinkedFields& links(const char* key) {
    openSheet(key);
    const QString k = QLatin1String(key);
    core::cantonLayer().MakeLinkedFields(k.mid(4, 3), false);
    return core::gLinkedFields();
  }
};

struct PageCount {
  const char* key;
  int links;
  std::int16_t anzVD;
};

const PageCount kPages[] = {
    {"GHS GHA", 16, 160}, {"GHS GHB", 15, 160}, {"GHS GHC", 15, 160}, {"GHS GHD", 2, 160},  {"VJS VJA", 17, 160},
    {"VJS VJB", 12, 160}, {"VJS VJC", 10, 160}, {"VJS VJD", 2, 160},  {"E01 E0A", 30, 160}, {"E02 E0B", 22, 160},
    {"E10 K1A", 24, 1},   {"E13 K1B", 13, 0},   {"E20 E2A", 2, 160},  {"E25 E2B", 7, 160},  {"E30 E3A", 3, 160},
    {"E30 E3B", 7, 160},  {"E31 E3B", 7, 160},  {"E4A E4A", 41, 160}, {"E50 E5B", 40, 160}, {"E51 E5B", 42, 160},
    {"E80 GLA", 3, 160},  {"E83 GLB", 17, 160}, {"S00 SAA", 24, 160}, {"S00 SAB", 39, 160}, {"S01 SAB", 44, 160},
    {"KKA KKA", 10, 160}, {"KKA KKB", 1, 160},  {"KKA KKC", 15, 160}, {"KKA KKD", 15, 160}, {"WK0 WKA", 6, 160},
    {"WK2 WKA", 6, 160},  {"WK0 WKB", 3, 160},  {"WK1 WKB", 3, 160},  {"BUA BUA", 7, 160},  {"BUA BUB", 12, 160},
    {"BK2 BKA", 12, 160}, {"N04 NGA", 18, 10},  {"HIA HIA", 8, 1},    {"BCA BCA", 7, 1},    {"BVA BVA", 30, 0},
};

TEST_F(SoLinkTable, EveryPageAndSheetGivesItsRowsOnceWithinItsCounts) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const PageCount& p : kPages) {
    SCOPED_TRACE(p.key);
    const core::LinkedFields& rows = links(p.key);
    // A key twice would be refused and leave a row out.
    EXPECT_EQ(rows.Count(), p.links);
    const auto counts = core::cantonLayer().AnzahlFelder(QLatin1String(p.key).mid(4, 3));
    ASSERT_TRUE(counts);
    for (int i = 1; i <= rows.Count(); ++i) {
      const core::LinkedField& row = rows.Item(i);
      SCOPED_TRACE(row.key.toStdString());
      EXPECT_EQ(row.BitInVD(), 1);
      EXPECT_EQ(row.IndexOfPage, -1);
      EXPECT_EQ(row.fieldcolS, 0);
      const int index = row.key.mid(1).toInt();
      EXPECT_LE(index, row.key.startsWith(QLatin1Char('A')) ? (*counts)[0] : (*counts)[1]);
      // The program's rows of these pages name a flag beyond the page's hidden values; they
      // never record an overwrite.
      const bool beyond = row.RelatedForms == QLatin1String("KUNDEN") && row.IndexOfVD == 100;
      if (!beyond) {
        EXPECT_LE(row.IndexOfVD, p.anzVD);
      }
    }
  }
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();

  links("E51 E5A");
  links("RVA RVA");
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalLinkedFields(E5A,0)", "DefineFederalLinkedFields(RVA,0)"}));
  federal.calls.clear();
  openSheet("GHS GHA");
  core::cantonLayer().MakeLinkedFields(QStringLiteral("MAA"), true);
  EXPECT_EQ(federal.calls, QStringList{"DefineFederalLinkedFields(MAA,1)"});
}

TEST_F(SoLinkTable, SpotRows) {
  struct Case {
    const char* page;
    const char* field;
    const char* target;
    const char* caption;
    std::int16_t vd;
    bool linked;
    std::int16_t tab;
    bool overwrite;
  };
  const Case cases[] = {
      {"GHS GHB", "N013", "S00 SAA|E4A E4A", "", 13, true, 0, true},
      {"GHS GHB", "N001", "E00 E0A|E01 E0A|E02 E0A|E03 E0A", "", 1, true, 0, true},
      {"GHS GHB", "N012", "KUNDEN", "", 100, true, 0, false},
      {"GHS GHB", "N028", "", "", 28, true, 0, true},
      {"GHS GHA", "A069", "KUNDEN", "KUNDENSTAMM", 100, true, 0, false},
      {"GHS GHA", "A062", "KUNDEN", "KUNDENSTAMM", 100, true, 2, false},
      {"VJS VJA", "A035", "KUNDEN", "KUNDENSTAMM", 135, true, 2, false},
      {"VJS VJB", "N019", "S00 SAA", "", 9, true, 0, false},
      {"VJS VJC", "N012", "VJS VJB", "", 12, true, 0, true},
      {"GHS GHD", "A040", "DIALOG", "KUNDENSTAMM", 3, true, 2, true},
      {"E30 E3B", "N144", "E31 E3B\u00A6E32 E3B\u00A6E33 E3B", "", 100, true, 0, true},
      {"E30 E3B", "N147", "E31 E3B\u00A6E32 E3B\u00A6E33 E3B", "", 103, true, 0, true},
      {"E31 E3B", "N144", "KUNDEN", "", 100, true, 0, false},
      {"E50 E5B", "N037", "GHS GHB", "", 0, false, 0, true},
      {"E51 E5B", "N037", "KUNDEN", "", 100, false, 0, false},
      {"E50 E5B", "N047", "", "", 4, false, 0, true},
      {"S00 SAB", "N071", "", "", 3, true, 0, true},
      {"S02 SAB", "N071", "KUNDEN", "", 100, true, 0, false},
      {"WK0 WKA", "N088", "WK1 WKA\u00A6WK2 WKA\u00A6WK3 WKA", "", 1, true, 0, true},
      {"WK1 WKA", "N088", "KUNDEN", "", 100, false, 0, true},
      {"WK3 WKB", "N082", "KUNDEN", "", 100, false, 0, true},
      {"KKA KKC", "N049", "WK0 WKB", "", 3, false, 0, true},
      {"N00 NGA", "N100", "", "", 2, true, 0, true},
      {"E4A E4A", "N106", "KUNDEN", "", 0, true, 0, false},
      {"E10 K1A", "N099", "KUNDEN", "", 100, true, 0, false},
      {"BCA BCA", "A006", "DIALOG", "KUNDENSTAMM", 1, true, 0, true},
      {"BVA BVA", "N048", "KUNDEN", "KUNDENSTAMM", 0, true, 0, false},
      {"E83 GLB", "N076", "KUNDEN", "", 100, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.field);
    const core::LinkedFields& rows = links(c.page);
    ASSERT_TRUE(rows.Contains(QLatin1String(c.field)));
    const core::LinkedField& row = rows.Item(QLatin1String(c.field));
    EXPECT_EQ(row.RelatedForms, QString::fromUtf8(c.target));
    EXPECT_EQ(row.Caption, QLatin1String(c.caption));
    EXPECT_EQ(row.IndexOfVD, c.vd);
    EXPECT_EQ(row.Linked, c.linked);
    EXPECT_EQ(row.IndexOfTab, c.tab);
    EXPECT_EQ(row.Overwrite, c.overwrite);
  }
  // Rows of the first sheet only, and of the later ones only.
  EXPECT_FALSE(links("E50 E5B").Contains(QStringLiteral("N035")));
  EXPECT_TRUE(links("E52 E5B").Contains(QStringLiteral("N035")));
  EXPECT_FALSE(links("S03 SAB").Contains(QStringLiteral("N070")));
  EXPECT_TRUE(links("S03 SAB").Contains(QStringLiteral("A004")));
  EXPECT_FALSE(links("S00 SAB").Contains(QStringLiteral("A004")));
}

TEST_F(SoLinkTable, ATableReplacesThePreviousPagesRows) {
  links("GHS GHA");
  EXPECT_EQ(links("GHS GHD").Count(), 2);
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("A000")));
}

// The two profit fields of the main form reach their helper dialogs, every other icon the
// federal dialogs, upper-cased.
class DialogRecordingLayer final : public canton::so::SoCantonLayer {
 public:
  QStringList shown;

 protected:
  void ShowProfitSourceDialog(const QString& name) override { shown << name; }
};

TEST_F(SoLinkTable, FieldDialogs) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  auto& layer = canton_testing::install<DialogRecordingLayer>(core::setCantonLayer);
  for (const char* name : {"dlgghvn013_1", "DLGGHVN024_1", "DLGGHVN016_1", "dlgziva017_0", "DLGGHVN013_0"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(layer.shown, (QStringList{"DLGGHVN013_1", "DLGGHVN024_1"}));
  EXPECT_EQ(federal.calls, (QStringList{"OpenDialogSchedule(DLGGHVN016_1)", "OpenDialogSchedule(DLGZIVA017_0)",
                                        "OpenDialogSchedule(DLGGHVN013_0)"}));
}

TEST_F(SoLinkTable, TheProfitFieldsOpenTheirHelperDialogs) {
  for (const auto& [key, title] : {std::pair{"DLGGHVN013_1", "Steuerbarer Reingewinn/-verlust im Kt. Solothurn"},
                                   std::pair{"dlgghvn024_1", "Steuerbarer Reingewinn/-verlust in der Schweiz"}}) {
    QString shown;
    shell_tests::WhenShown<canton::so::frmProfitSource> dialog([&shown](canton::so::frmProfitSource& d) {
      shown = d.windowTitle();
      d.reject();
    });
    core::cantonLayer().ShowFieldDialog(QLatin1String(key));
    EXPECT_EQ(dialog.shown(), 1) << key;
    EXPECT_EQ(shown, QString::fromUtf8(title));
  }
}

}  // namespace
