#include "LuzernFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "federal/FederalCatalogue.h"
#include "shell/ShellHelpers.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::LuFlags;

using canton_testing::FederalMenuRecorder;
using canton_testing::menuCaption;

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class LuCatalogue : public canton_testing::LuzernFixture {};

// The first pages of the Lucerne forms and single pages, in menu order.
const QStringList kFormKeys = {"GHS GHA", "VJS VJA", "KGS KGA", "KLS KLA", "A00 AAA", "S00 ASA", "ABA ABA",
                               "DVA DVA", "BVA BVA", "B6A B6A", "D3L D3A", "BLA BLA", "BCA BCA", "B1A B1A"};

// The federal groups in menu order with the hide flag of a partnership's and of any other
// return's menu.
QStringList federalGroups(bool partnership) {
  // These are the texts of a hide flag as the recorder writes it: "0" leaves a group in the menu,
  // "-1" hides it. A partnership therefore expects "BU 3 0 0" and "SJ 3 -1 0", any other return
  // "BU 3 -1 0" and "SJ 3 0 0". Only BU, MA, SJ and LA depend on the argument.
  const QString on = QStringLiteral("0");
  const QString off = QStringLiteral("-1");
  const QString kl = partnership ? on : off;
  const QString notKl = partnership ? off : on;
  QStringList groups;
  // The list order is part of the expectation, since the result is compared as a whole list with
  // what the recorder noted.
  for (const auto& [code, hide] : std::initializer_list<std::pair<const char*, QString>>{
           {"BU", kl}, {"MA", kl}, {"SJ", notKl}, {"DA2", on}, {"LA", notKl}, {"RVA", on}, {"G2", on},
           {"VSA", on}, {"VTA", on}, {"PGA", on}, {"M8A", on}, {"EP", on}, {"ZIA", on}, {"HFO", on}})
    groups << QStringLiteral("%1 3 %2 0").arg(QLatin1String(code), hide);
  return groups;
}

TEST_F(LuCatalogue, OneTableOfMenuRowsFollowsTheCaseFlags) {
  // The returned reference is kept because the test reads and clears the recorder while the
  // catalogue code is calling it.
  auto& federal = canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  const QStringList always = {"A00 AAA", "S00 ASA"};
  struct Case {
    const char* name;
    LuFlags flags;
    QStringList shown;
    // The start page is stated separately because it need not be among the shown ones: without a
    // flag GHS GHA is still expected as the start, although that case's shown list leaves it out.
    const char* start;
  };
  // D3L D3A and BCA BCA appear in all five cases and BLA BLA in all but the partnership's. ABA,
  // DVA and BVA belong to the capital company alone, B6A to the corporation alone. B1A B1A is in
  // kFormKeys but in no case's list, so its absence is checked for all of them.
  const Case cases[] = {
      {"a capital company", {.Kapital = true},
       {"GHS GHA", "A00 AAA", "S00 ASA", "ABA ABA", "DVA DVA", "BVA BVA", "D3L D3A", "BLA BLA", "BCA BCA"}, "GHS GHA"},
      {"an association", {.Verein = true}, {"VJS VJA", "A00 AAA", "S00 ASA", "D3L D3A", "BLA BLA", "BCA BCA"}, "VJS VJA"},
      {"a corporation", {.Korporation = true},
       {"KGS KGA", "A00 AAA", "S00 ASA", "B6A B6A", "D3L D3A", "BLA BLA", "BCA BCA"}, "KGS KGA"},
      {"a partnership", {.Kollektiv = true}, {"KLS KLA", "A00 AAA", "S00 ASA", "D3L D3A", "BCA BCA"}, "KLS KLA"},
      {"no flag", {}, {"A00 AAA", "S00 ASA", "D3L D3A", "BLA BLA", "BCA BCA"}, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves all the cases. Without clearing it, the second case would compare the
    // groups of two menus with the list of one.
    federal.groups.clear();
    expectMenu(c.flags, kFormKeys, c.shown, c.start);
    // Of the case flags only Kollektiv changes the federal groups, so the other four cases expect
    // the same list.
    EXPECT_EQ(federal.groups, federalGroups(c.flags.Kollektiv));
    // Every Lucerne page exists whatever the menu shows (DA-2's two come with its federal
    // group); the print-only data sheet is never shown.
    EXPECT_EQ(core::gTaxForms().Count(), 49);
    // The page is found in the catalogue but carries the invisible mark, so being registered and
    // being in the menu are two separate things here.
    EXPECT_TRUE(page("B1A B1A").Invisible);
    EXPECT_FALSE(menuKeys().contains(QStringLiteral("B1A B1A")));
    // The DA-3 sub-menu is the build's own.
    EXPECT_TRUE(menuKeys().contains(QStringLiteral("D3L")));
  }
  // The loop looks at first pages only. This call adds later sheets, GHS GHC and S09 ASA, to the
  // check for a capital company, beside two first pages that its row of the table does not show.
  expectVisibility({.Kapital = true}, {"VJS VJA", "B6A B6A"}, {"GHS GHC", "S09 ASA"});
}

TEST_F(LuCatalogue, ACapitalCompanyHasTheLucernePagesBesideTheFederalOnes) {
  // The real catalogue is needed here: its pages land in the same global list as the Lucerne ones,
  // and the count below has to tell them apart.
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  buildCatalogue({.Kapital = true});
  int lucerne = 0;
  // The first two characters of the DBField decide, so "RV" covers RVA and "VS" covers VSA. DA is
  // not in the list, which makes the two DA-2 pages count as Lucerne ones: the 49 pages built with
  // the recorder plus these two give 51. A new federal group with another prefix has to be added
  // here or it raises the count.
  const QStringList federalGroups = {"SJ", "BU", "BK", "MA", "L0", "L1", "RV", "G2", "VS", "VT", "V0", "PG", "M8", "M0", "EP", "ZI", "BB"};
  // Item counts from 1, so the loop includes Count() itself.
  for (int i = 1; i <= core::gTaxForms().Count(); ++i)
    if (!federalGroups.contains(core::gTaxForms().Item(i).DBField.left(2))) ++lucerne;
  EXPECT_EQ(lucerne, 51);
}

TEST_F(LuCatalogue, MenuCaptionsAndTheDataSheetAfterTheStandardMenus) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  // These two texts are looked up and not written out, so the expected captions follow the
  // language in use.
  const QString beteiligungen = core::GetSprachText(QStringLiteral("Angaben über Beteiligungen"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));
  // The ampersand marks the menu's shortcut key. The number shown runs one ahead of the key's
  // digits for A09 AAA, which is sheet 10, while AB3 ABA is supplementary sheet 3 in the menu
  // although its entry in the test below reads "Blatt 4".
  const canton_testing::MenuCaptionCase cases[] = {
      {"AA", "&Angaben über Abschreibungen"},
      {"AS", "S&teuerausscheidung"},
      {"A09 AAA", "Blatt &10"},
      {"S00 ASA", "Blatt &1"},
      {"AB", "&" + beteiligungen},
      {"ABA ABA", beteiligungen},
      {"AB3 ABA", "Beiblatt &3"},
      {"D3L D3B", seite + " &2"},
      {"BLA BLB", "Seite 2"},
      {"BCA BCA", canton_testing::dataSheetCaption()},
  };
  canton_testing::expectMenuCaptions(cases);
  // The last row comes after the standard menus' second part.
  const QStringList keys = menuKeys();
  // Item(Count()) is the last entry, because the list counts from 1. The data sheet's second copy
  // has to be registered after all other pages.
  EXPECT_EQ(core::gTaxForms().Item(core::gTaxForms().Count()).DBField, QStringLiteral("B1A"));
  EXPECT_LT(keys.indexOf(QStringLiteral("BCA BCA")), keys.size() - 1);
  // The print-only page keeps the German text whatever the user's language.
  EXPECT_EQ(captionInLanguage("B1A B1A", 2, {.Kapital = true}), canton_testing::dataSheetCaption(1));
}

TEST_F(LuCatalogue, Entries) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  // The last text names the following sheet of a series: A00 AAA leads to "A01 AA", A03 AAA to
  // "A04 AA", and the final sheets A09 and AB3 leave it empty. The sheet number is the key's digit
  // plus one, so A03 is "Blatt 4". Only the two D3L rows give further values; the other rows rely
  // on the defaults of PageEntry.
  const canton_testing::PageEntry entries[] = {
      {"GHS GHA", 160, 1, "(S. 1)", ""},
      {"GHS GHB", 169, 0, "(S. 2)", ""},
      {"GHS GHD", 161, 0, "(S. 4)", ""},
      {"VJS VJB", 50, 0, "(S. 2)", ""},
      {"KGS KGA", 160, 1, "(S. 1)", ""},
      {"KLS KLA", 160, 1, "(S. 1)", ""},
      {"A00 AAA", 160, 1, "Blatt 1", "A01 AA"},
      {"A03 AAA", 160, 0, "Blatt 4", "A04 AA"},
      {"A09 AAA", 160, 0, "Blatt 10", ""},
      {"S00 ASA", 160, 1, "Blatt 1", "S01 AS"},
      {"S09 ASA", 160, 0, "Blatt 10", ""},
      {"BLA BLA", 0, 1, "(S. 1)", ""},
      {"BLA BLB", 12, 0, "(S. 2)", ""},
      {"BVA BVA", 5, 0, "", ""},
      {"DVA DVA", 160, 0, "", ""},
      {"B6A B6A", 160, 0, "", ""},
      {"ABA ABA", 160, 0, "Blatt 1", "AB1 AB"},
      {"AB1 ABA", 160, 0, "Blatt 2", "AB2 AB"},
      {"AB3 ABA", 160, 0, "Blatt 4", ""},
      {"D3L D3A", 2, 1, "Seite 1", "", 297, -1},
      {"D3L D3B", 0, 0, "Seite 2", "", 297, -1},
      {"BCA BCA", 1, 0, " ", ""},
      {"B1A B1A", -1, 0, " ", ""},
  };
  canton_testing::expectEntries(entries);
  // Only the data sheet's second copy is printed and never shown.
  for (const canton_testing::PageEntry& e : entries) EXPECT_EQ(page(e.key).OnlyDruck, QLatin1String(e.key) == QLatin1String("B1A B1A")) << e.key;
  EXPECT_EQ(page("GHS GHB").AnzVA, 17);
  EXPECT_EQ(page("GHS GHB").AnzVN, 53);
  EXPECT_EQ(page("GHS GHB").AnzVR, 7);
  // Captions that pass through the language lookup are compared with the looked-up text, the
  // others with fixed German words.
  EXPECT_EQ(page("ABA ABA").Caption, core::GetSprachText(QStringLiteral("Angaben über Beteiligungen")));
  EXPECT_EQ(page("BLA BLB").Caption, QStringLiteral("Formular 12 a"));
  EXPECT_EQ(page("D3L D3A").Caption, QStringLiteral("Steueranrechnung DA-3"));
  EXPECT_EQ(page("BCA BCA").Caption, core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));
  for (const char* key : {"BCA BCA", "B1A B1A"}) EXPECT_TRUE(page(key).Colored) << key;
  EXPECT_FALSE(page("BVA BVA").Colored);
  // The text is always compared with its dashes: D3L, with the pages D3A and D3B, has "AB--",
  // while the sheet S04 ASA has "A---".
  EXPECT_EQ(page("D3L D3B").Pages, QStringLiteral("AB--"));
  EXPECT_EQ(page("S04 ASA").Pages, QStringLiteral("A---"));
}

TEST_F(LuCatalogue, MakeTaxFormsRegistersAFormOnItsFirstPage) {
  auto& federal = canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  // All six keys name later pages of forms. Asking for one must register nothing, since the first
  // page brings the whole form with it; otherwise pages would be entered twice.
  for (const char* key : {"VJS VJC", "KGS KGD", "KLS KLB", "DA2 D2B", "BLA BLB", "D3L D3B"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Seite &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("DVA DVA"), QStringLiteral("Domizil"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 1);
  // One call for the first page adds both DA-2 pages, which takes the count from 1 to 3.
  layer.MakeTaxForms(QStringLiteral("DA2 D2A"), QStringLiteral("Seite &1"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 3);
  for (const char* key : {"DA2 D2A", "DA2 D2B"}) {
    // The stored caption is the form's own, not the "Seite &1" that was passed in.
    EXPECT_EQ(page(key).Caption, QStringLiteral("DA-2")) << key;
    EXPECT_EQ(page(key).Width, 297) << key;
    EXPECT_EQ(page(key).FormStyle, -1) << key;
    EXPECT_EQ(page(key).AnzVD, 160) << key;
  }
  // Only the first of the two pages carries the data takeover.
  EXPECT_EQ(page("DA2 D2A").DatenUebernahme, 1);
  EXPECT_EQ(page("DA2 D2B").DatenUebernahme, 0);
  // Up to here the layer knew all the keys itself, including the later pages that it dropped, so
  // nothing may have been passed on.
  EXPECT_TRUE(federal.pages.isEmpty());
  // Keys of no row go to the federal catalogue with the takeover of their first sheet.
  for (const char* key : {"L00 LAA", "L01 LAA", "RVA RVA", "RVA RVB", "SJ0 SJA", "KGD KGD"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  // The last number of a record is the takeover: 1 for L00, RVA RVA and SJ0, 0 for the later
  // sheets L01 and RVB and for KGD KGD.
  EXPECT_EQ(federal.pages, (QStringList{"L00 LAA 0 1", "L01 LAA 0 0", "RVA RVA 0 1", "RVA RVB 0 0", "SJ0 SJA 0 1", "KGD KGD 0 0"}));
  EXPECT_EQ(core::gTaxForms().Count(), 3);
}

// Records the caption refreshes of the sheet series.
class CaptionRecorder final : public core::FederalForms {
 public:
  void UpdateSalaryCertificateCaptions(std::int16_t mode) override { calls << QStringLiteral("LA %1").arg(mode); }
  // The second parameter is a reference that an implementation could change. The recorder leaves
  // it alone, so the noted number is the one the caller passed in.
  void UpdateFormMACaptions(std::int16_t mode, std::int16_t& highestSheet) override {
    calls << QStringLiteral("MA %1 %2").arg(mode).arg(highestSheet);
  }
  QStringList calls;
};

TEST_F(LuCatalogue, TheSheetCaptionsRefreshTheFivePartnerSheetsOnly) {
  auto& federal = canton_testing::install<CaptionRecorder>(core::setFederalForms);
  shell::AddFederalForms(-1);
  // Comparing the whole list also proves that no salary certificate call was made. The five sheets
  // count from 0, which makes 4 the highest.
  EXPECT_EQ(federal.calls, QStringList{"MA -1 4"});
}

}  // namespace
