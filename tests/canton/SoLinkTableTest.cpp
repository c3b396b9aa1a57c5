/*
 * Checks which links a page gets and which dialog a field icon opens in the Solothurn layer. For
 * links, a sheet is opened, the layer fills one global table for the page, and the tests count its
 * rows or compare single ones. For dialogs, recorders installed in place of the federal forms and
 * the layer show where a call ends up, and the last test opens the real dialog.
 */
#include "LinkChecks.h"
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
    // "GHS GHA" gives the page code GHA. The sheet has to be open before this call, as the same
    // page can get other rows under another group: E5B has 40 under E50 and 42 under E51.
    core::cantonLayer().MakeLinkedFields(k.mid(4, 3), false);
    // A reference to the one global table, so read it before the next call puts another page's
    // rows there.
    return core::gLinkedFields();
  }
};

struct PageCount {
  const char* key;
  int links;
};

// Where a page is listed under two groups, the counts show whether its rows depend on the sheet:
// SAB has 39 under S00 and 44 under S01, while E3B has 7 under both.
const PageCount kPages[] = {
    {"GHS GHA", 16}, {"GHS GHB", 15}, {"GHS GHC", 15}, {"GHS GHD", 2}, {"VJS VJA", 17},
    {"VJS VJB", 12}, {"VJS VJC", 10}, {"VJS VJD", 2}, {"E01 E0A", 30}, {"E02 E0B", 22},
    {"E10 K1A", 24}, {"E13 K1B", 13}, {"E20 E2A", 2}, {"E25 E2B", 7}, {"E30 E3A", 3},
    {"E30 E3B", 7}, {"E31 E3B", 7}, {"E4A E4A", 41}, {"E50 E5B", 40}, {"E51 E5B", 42},
    {"E80 GLA", 3}, {"E83 GLB", 17}, {"S00 SAA", 24}, {"S00 SAB", 39}, {"S01 SAB", 44},
    {"KKA KKA", 10}, {"KKA KKB", 1}, {"KKA KKC", 15}, {"KKA KKD", 15}, {"WK0 WKA", 6},
    {"WK2 WKA", 6}, {"WK0 WKB", 3}, {"WK1 WKB", 3}, {"BUA BUA", 7}, {"BUA BUB", 12},
    {"BK2 BKA", 12}, {"N04 NGA", 18}, {"HIA HIA", 8}, {"BCA BCA", 7}, {"BVA BVA", 30},
};

// A key twice would be refused and leave a row out.
TEST_F(SoLinkTable, EveryPageAndSheetGivesItsRows) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const PageCount& p : kPages) EXPECT_EQ(links(p.key).Count(), p.links) << p.key;
  // Pages the layer handles itself must not reach the federal forms; joining the calls prints any
  // that did.
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();

  // These two pages are passed on to the federal forms. The recorded number is the second
  // argument: links passes false, which shows as 0, and the MAA call below passes true, which
  // shows as 1.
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
    canton_testing::LinkRow row;
  };
  // On the first sheet, E30 E3B, the row N144 names the three later sheets as sources, joined by
  // the broken bar U+00A6; on E31 E3B the same field points to KUNDEN. The rows of GHB and E0A
  // sources use a plain | instead, and the comparison tells the two apart.
  const Case cases[] = {
      {"GHS GHB", {"N013", "S00 SAA|E4A E4A", "", 13, true, 0, true}},
      {"GHS GHB", {"N001", "E00 E0A|E01 E0A|E02 E0A|E03 E0A", "", 1, true, 0, true}},
      {"GHS GHB", {"N012", "KUNDEN", "", 100, true, 0, false}},
      {"GHS GHB", {"N028", "", "", 28, true, 0, true}},
      {"GHS GHA", {"A069", "KUNDEN", "KUNDENSTAMM", 100, true, 0, false}},
      {"GHS GHA", {"A062", "KUNDEN", "KUNDENSTAMM", 100, true, 2, false}},
      {"VJS VJA", {"A035", "KUNDEN", "KUNDENSTAMM", 135, true, 2, false}},
      {"VJS VJB", {"N019", "S00 SAA", "", 9, true, 0, false}},
      {"VJS VJC", {"N012", "VJS VJB", "", 12, true, 0, true}},
      {"GHS GHD", {"A040", "DIALOG", "KUNDENSTAMM", 3, true, 2, true}},
      {"E30 E3B", {"N144", "E31 E3B\u00A6E32 E3B\u00A6E33 E3B", "", 100, true, 0, true}},
      {"E30 E3B", {"N147", "E31 E3B\u00A6E32 E3B\u00A6E33 E3B", "", 103, true, 0, true}},
      {"E31 E3B", {"N144", "KUNDEN", "", 100, true, 0, false}},
      {"E50 E5B", {"N037", "GHS GHB", "", 0, false, 0, true}},
      {"E51 E5B", {"N037", "KUNDEN", "", 100, false, 0, false}},
      {"E50 E5B", {"N047", "", "", 4, false, 0, true}},
      {"S00 SAB", {"N071", "", "", 3, true, 0, true}},
      {"S02 SAB", {"N071", "KUNDEN", "", 100, true, 0, false}},
      {"WK0 WKA", {"N088", "WK1 WKA\u00A6WK2 WKA\u00A6WK3 WKA", "", 1, true, 0, true}},
      {"WK1 WKA", {"N088", "KUNDEN", "", 100, false, 0, true}},
      {"WK3 WKB", {"N082", "KUNDEN", "", 100, false, 0, true}},
      {"KKA KKC", {"N049", "WK0 WKB", "", 3, false, 0, true}},
      {"N00 NGA", {"N100", "", "", 2, true, 0, true}},
      {"E4A E4A", {"N106", "KUNDEN", "", 0, true, 0, false}},
      {"E10 K1A", {"N099", "KUNDEN", "", 100, true, 0, false}},
      {"BCA BCA", {"A006", "DIALOG", "KUNDENSTAMM", 1, true, 0, true}},
      {"BVA BVA", {"N048", "KUNDEN", "KUNDENSTAMM", 0, true, 0, false}},
      {"E83 GLB", {"N076", "KUNDEN", "", 100, true, 0, false}},
  };
  for (const Case& c : cases) {
    // Adds the page key to a failure message, since a field code such as N071 occurs under several
    // sheets.
    SCOPED_TRACE(c.page);
    canton_testing::expectLinkRow(links(c.page), c.row);
  }
  // Rows of the first sheet only, and of the later ones only.
  EXPECT_FALSE(links("E50 E5B").Contains(QStringLiteral("N035")));
  EXPECT_TRUE(links("E52 E5B").Contains(QStringLiteral("N035")));
  EXPECT_FALSE(links("S03 SAB").Contains(QStringLiteral("N070")));
  EXPECT_TRUE(links("S03 SAB").Contains(QStringLiteral("A004")));
  EXPECT_FALSE(links("S00 SAB").Contains(QStringLiteral("A004")));
}

// The two profit fields of the main form reach their helper dialogs, every other icon the
// federal dialogs, upper-cased.
class DialogRecordingLayer final : public canton::so::SoCantonLayer {
 public:
  QStringList shown;

 protected:
  // Notes the name and opens no window, so nothing has to be closed during the test.
  void ShowProfitSourceDialog(const QString& name) override { shown << name; }
};

TEST_F(SoLinkTable, FieldDialogs) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  auto& layer = canton_testing::install<DialogRecordingLayer>(core::setCantonLayer);
  // The names mix upper and lower case and end in _0 or _1. The ending matters: DLGGHVN013_1 goes
  // to the helper dialog, while DLGGHVN013_0, the same field, goes to the federal forms.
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
    // Has to stand before the dialog is asked for, because the callback runs while the dialog is
    // shown. reject closes it, so that ShowFieldDialog can return.
    shell_tests::WhenShown<canton::so::frmProfitSource> dialog([&shown](canton::so::frmProfitSource& d) {
      shown = d.windowTitle();
      d.reject();
    });
    core::cantonLayer().ShowFieldDialog(QLatin1String(key));
    // A count of 0 means the name led elsewhere; the callback then never ran and the title below
    // is empty too.
    EXPECT_EQ(dialog.shown(), 1) << key;
    EXPECT_EQ(shown, QString::fromUtf8(title));
  }
}

}  // namespace
