/*
 * Builds the Solothurn form catalogue for different kinds of taxpayer and checks the menu rows,
 * the captions and the page properties that come out. Case flags go in through buildCatalogue or
 * expectMenu, and the tests then look up pages by a key made of group and page. A recorder
 * normally stands in for the federal forms and notes which groups were asked for; the last test
 * uses the real federal catalogue, which calls back into the Solothurn layer. The federal side has
 * to be installed before the catalogue is built.
 */
#include "Recorders.h"
#include "SolothurnFixture.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "federal/FederalCatalogue.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::SoFlags;

using canton_testing::FederalMenuRecorder;
using canton_testing::menuCaption;

class SoCatalogue : public canton_testing::SolothurnFixture {};

// The keys of the forms and single pages of the menu, in menu order.
const QStringList kFormKeys = {"GHS GHA", "VJS VJA", "E00 E0A", "E10 K1A", "E20 E2A", "E30 E3A", "E4A E4A", "E50 E5A",
                               "S00 SAA", "DA2 D2A", "E80 GLA", "N00 NGA", "HIA HIA", "BVA BVA", "BCA BCA", "B1A B1A"};

TEST_F(SoCatalogue, OneTableOfMenuRowsFollowsTheCaseFlags) {
  auto& federal = canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  // Groups requested with the same numbers in all four cases. Each entry is the group's key
  // followed by three numbers as the recorder writes them.
  const QStringList always = {"RVA 3 0 0", "D3L 3 0 0", "VL 3 0 0", "G2 3 0 0",  "VSA 3 0 0", "PGA 3 0 0",
                              "VTA 3 0 0", "M8A 3 0 0", "EP 3 0 0", "ZIA 3 0 0", "HFO 3 0 0"};
  struct Case {
    const char* name;
    SoFlags flags;
    QStringList shown;
    const char* start;
    QStringList federalGroups;
  };
  // The lists are compared in order, so this sequence is also the order in which the catalogue has
  // to request the groups: partnership, company, then the common ones.
  const auto groups = [&always](QStringList partnership, QStringList company) { return partnership + company + always; };
  // In the second number -1 marks a hidden group and 0 a shown one. Only the partnership case
  // turns these four to 0, and there it hides BLA and LA instead.
  const QStringList hiddenPartnership = {"KK 3 -1 0", "BU 3 -1 0", "WK 3 -1 0", "MA 3 -1 0"};
  // Points easily missed: a partnership shows none of the form keys yet still starts at "GHS GHA",
  // and so does the case without flags, which has no main form in its rows. BVA appears for a
  // capital company alone, and B1A in none of the cases.
  const Case cases[] = {
      {"a capital company", {.Kapital = true},
       {"GHS GHA", "E00 E0A", "E10 K1A", "E20 E2A", "E30 E3A", "E4A E4A", "E50 E5A", "S00 SAA", "DA2 D2A", "E80 GLA",
        "N00 NGA", "HIA HIA", "BVA BVA", "BCA BCA"},
       "GHS GHA", groups(hiddenPartnership, {"BLA 3 0 0", "LA 3 0 0"})},
      {"an association", {.Verein = true},
       {"VJS VJA", "E00 E0A", "E10 K1A", "E30 E3A", "S00 SAA", "DA2 D2A", "E80 GLA", "BCA BCA"}, "VJS VJA",
       groups(hiddenPartnership, {"BLA 3 0 0", "LA 3 0 0"})},
      {"a partnership", {.Kollektiv = true}, {}, "GHS GHA",
       groups({"KK 3 0 1", "BU 3 0 0", "WK 3 0 0", "MA 3 0 0"}, {"BLA 3 -1 0", "LA 3 -1 0"})},
      {"no flag", {},
       {"E00 E0A", "E10 K1A", "E20 E2A", "E30 E3A", "E4A E4A", "E50 E5A", "S00 SAA", "DA2 D2A", "E80 GLA", "N00 NGA",
        "HIA HIA", "BCA BCA"},
       "GHS GHA", groups(hiddenPartnership, {"BLA 3 0 0", "LA 3 0 0"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder outlives the loop pass, so without clearing, the groups of the earlier cases
    // would stand in front of the new ones. The following expectMenu fills the list again.
    federal.groups.clear();
    expectMenu(c.flags, kFormKeys, c.shown, c.start);
    EXPECT_EQ(federal.groups, c.federalGroups);
    // Both sub-menu heads of the main forms carry "GHS"; the pages of hidden rows exist.
    EXPECT_EQ(menuKeys().count(QStringLiteral("GHS")), c.flags.Kapital || c.flags.Verein ? 1 : 0);
    // Looked up in all four cases: a hidden row hides its pages but does not remove them, so code
    // may fetch them by key whatever the flags are.
    for (const char* key : {"GHS GHD", "VJS VJD", "E03 E0B", "E29 E2B", "E53 E5B", "N09 NGA", "BVA BVA", "B1A B1A"})
      EXPECT_NO_THROW(page(key)) << key;
    EXPECT_TRUE(page("B1A B1A").Invisible);
  }
  // The first list holds pages hidden for an association and the second visible ones. It reaches
  // pages such as "VJS VJC" and "S03 SAB", which have no row among the form keys.
  expectVisibility({.Verein = true}, {"GHS GHA", "E20 E2A"}, {"VJS VJC", "S03 SAB"});
}

TEST_F(SoCatalogue, MenuCaptionsAreWrittenAsTheFormsOwn) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  const QString blatt = core::GetSprachText(QStringLiteral("Blatt"));
  // A missing text would turn the expected caption of E52 into " &3", so the word is checked
  // before it is used.
  EXPECT_FALSE(blatt.isEmpty());
  // Sheet numbers in the keys start at 0 and in the captions at 1: E29 is "Blatt 10" and S03
  // "Blatt 4". The ampersand marks the shortcut key and may stand inside a number, as in "EB-1&8";
  // E83 and N09 have none.
  const canton_testing::MenuCaptionCase cases[] = {
      {"GHS", "&Steuererklärung"},
      {"E29 E2A", "Blatt &10"},
      {"E52 E5A", blatt + " &3"},
      {"S03 SAA", "Blatt &4"},
      {"E83 GLA", "Blatt 4"},
      {"N09 NGA", "Blatt 10"},
      {"GL", "EB-1&8 Angaben über Leistungen an Geschäfsleiter"},
      {"E3A", "EB-1&3 Leistungen an/von Mutter und EB-1&7 Wertschriftenverzeichnis"},
      {"BCA BCA", canton_testing::dataSheetCaption()},
  };
  canton_testing::expectMenuCaptions(cases);
}

TEST_F(SoCatalogue, Entries) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  buildCatalogue({.Kapital = true});
  // The fifth value names the following sheet: E00 leads to E01 and E11 to E12, while the last
  // sheet E03 has nothing to lead to. Both pages of E00 carry it, but in E20 just page A does.
  // Blanks count: "Blatt  1" has two, the captions of S00 and HIA one, and BVA has a single blank
  // rather than an empty text.
  const canton_testing::PageEntry entries[] = {
      {"GHS GHA", 160, 1, "(S. 1)", ""}, {"GHS GHB", 160, 0, "(S. 2)", ""},
      {"VJS VJA", 160, 1, "(S. 1)", ""}, {"E00 E0A", 160, 1, "Blatt  1", "E01 E0"},
      {"E00 E0B", 160, 0, "Blatt  1", "E01 E0"}, {"E03 E0B", 160, 0, "Blatt  4", ""},
      {"E11 K1A", 1, 0, "Blatt  2", "E12 K1"}, {"E11 K1B", 0, 0, "Blatt  2", "E12 K1"},
      {"E20 E2A", 160, 1, "Blatt  1", "E21 E2"}, {"E20 E2B", 160, 0, "Blatt  1", ""},
      {"E29 E2A", 160, 0, "Blatt  10", ""}, {"E30 E3A", 160, 1, "Blatt  1", "E31 E3"},
      {"E31 E3B", 160, 0, "Blatt  2", "E32 E3", 210, -1}, {"E4A E4A", 160, 1, "", ""},
      {"E50 E5A", 160, 1, "Blatt  1", ""}, {"E50 E5B", 160, 0, "Blatt  1", "", 297},
      {"S00 SAA", 160, 1, "Blatt 1", ""}, {"S01 SAA", 160, 0, "Blatt 2", ""},
      {"E80 GLB", 160, 0, "Blatt  1", "E81 GL"}, {"N00 NGA", 10, 0, "Blatt  1", "N01 NG", 297},
      {"N09 NGA", 10, 0, "Blatt  10", "", 297}, {"HIA HIA", 1, 0, "Blatt 1", ""},
      {"BVA BVA", 0, 0, " ", ""}, {"BCA BCA", 1, 0, " ", ""},
      {"B1A B1A", -1, 0, " ", ""},
  };
  canton_testing::expectEntries(entries);
  EXPECT_EQ(page("GHS GHB").AnzVA, 26);
  EXPECT_EQ(page("GHS GHB").AnzVN, 51);
  EXPECT_EQ(page("GHS GHB").AnzVR, 4);
  // Name is the two-letter code by which the calculation finds its routine, here K1, and differs
  // from the group E11 in the key.
  EXPECT_EQ(page("E11 K1A").Name, QStringLiteral("K1"));
  EXPECT_EQ(page("E30 E3A").CaptionDU, QStringLiteral(" EB-13 / EB-17"));
  // One group covers two forms: the pages of E30 share the caption for EB-13 and EB-17, while page
  // B on its own is titled EB-17.
  EXPECT_EQ(page("E30 E3B").Caption, QStringLiteral("EB-17 Wertschriftenverzeichnis"));
  EXPECT_EQ(page("E4A E4A").Caption, QStringLiteral("EB-14 Domizil- und Verwaltungsgesellschaften"));
  EXPECT_EQ(page("BVA BVA").Caption, QStringLiteral("Berechnung des verdeckten Eigenkapitals"));
  for (const char* key : {"BVA BVA", "BCA BCA", "B1A B1A"}) EXPECT_TRUE(page(key).Colored) << key;
  EXPECT_FALSE(page("HIA HIA").Colored);
  // One letter per page of the group, filled with dashes to four places: GHS has pages A to D, N03
  // has A alone. The barcode records write this string into the head of the form block.
  EXPECT_EQ(page("GHS GHA").Pages, QStringLiteral("ABCD"));
  EXPECT_EQ(page("N03 NGA").Pages, QStringLiteral("A---"));
  // The last menu row keeps the German text whatever the user's language.
  EXPECT_EQ(captionInLanguage("B1A B1A", 2, {.Kapital = true}), canton_testing::dataSheetCaption(1));
}

// The federal groups' pages that the Solothurn catalogue defines itself, as their menu
// entries register them.
TEST_F(SoCatalogue, PartnershipPagesOfTheFederalGroups) {
  canton_testing::install<FederalMenuRecorder>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  const QString beiblatt = core::GetSprachText(QStringLiteral("Beiblatt"));
  const QString blatt = core::GetSprachText(QStringLiteral("Blatt"));
  // No catalogue is built in this test; the pages are registered by direct calls, so the count
  // below covers nothing else.
  layer.MakeTaxForms(QStringLiteral("KKA KKA"), QStringLiteral("Seite &1"), 0);
  layer.MakeTaxForms(QStringLiteral("KKA KKB"), QStringLiteral("Seite &2"), 0);
  layer.MakeTaxForms(QStringLiteral("BUA BUA"), QStringLiteral("Einlage"), 0);
  for (const char* key : {"BK1 BKA", "BK2 BKA", "BK3 BKA", "WK0 WKA", "WK3 WKA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  // Eight calls give 13 pages: four for KK from two calls, two for BUA from one, one for each of
  // the three BK sheets, and two each for WK0 and WK3. One call can therefore register more pages
  // than its key names.
  EXPECT_EQ(core::gTaxForms().Count(), 4 + 2 + 3 + 4);
  EXPECT_EQ(page("KKA KKA").Caption, core::GetSprachText(QStringLiteral("FB für Kollektiv- und Kommanditgesellschaften")));
  EXPECT_EQ(page("KKA KKA").DatenUebernahme, 1);
  EXPECT_EQ(page("BUA BUB").Width, 297);
  EXPECT_EQ(page("BUA BUB").Caption2, QStringLiteral("(S. 2)"));
  // The caption passed in was "x", so this text comes from the catalogue itself and not from the
  // menu entry.
  EXPECT_EQ(page("BK1 BKA").Caption2, beiblatt + QStringLiteral(" 1"));
  EXPECT_EQ(page("BK1 BKA").DialogForm, QStringLiteral("BK2 BK"));
  EXPECT_EQ(page("BK3 BKA").DialogForm, QString());
  EXPECT_EQ(page("BK2 BKA").Width, 297);
  EXPECT_EQ(page("WK0 WKA").Caption2, blatt + QStringLiteral("  1"));
  EXPECT_EQ(page("WK0 WKA").DialogForm, QStringLiteral("WK1 WK"));
  EXPECT_EQ(page("WK0 WKA").DatenUebernahme, 1);
  EXPECT_EQ(page("WK0 WKA").FormStyle, -1);
  // The step to the next sheet hangs on page A; page B of the same sheet has none. The last sheet,
  // WK3, ends the chain, and it does not have the DatenUebernahme of WK0 either.
  EXPECT_EQ(page("WK0 WKB").DialogForm, QString());
  EXPECT_EQ(page("WK0 WKB").MenuIndex, 1);
  EXPECT_EQ(page("WK0 WKA").MenuIndex, 0);
  EXPECT_EQ(page("WK3 WKA").DialogForm, QString());
  EXPECT_EQ(page("WK3 WKA").DatenUebernahme, 0);
}

// With the federal catalogue the partnership's groups register their pages through the
// Solothurn catalogue, and the first page of KK becomes the main form.
TEST_F(SoCatalogue, TheFederalGroupsOfAPartnershipRegisterTheSolothurnPages) {
  // Replaces the recorder, so that the federal groups really register their pages through the
  // layer, which the direct calls above only imitate.
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  buildCatalogue({.Kollektiv = true});
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("KKA KKA"));
  for (const char* key : {"KKA KKA", "KKA KKD", "BUA BUA", "BUA BUB", "BK1 BKA", "BK3 BKA", "WK0 WKA", "WK3 WKB"}) {
    SCOPED_TRACE(key);
    // Holds for the pages of all four partnership groups, and none of them may be hidden in this
    // case.
    EXPECT_EQ(page(key).AnzVD, 160);
    EXPECT_FALSE(page(key).Invisible);
  }
  EXPECT_EQ(page("WK0 WKB").MenuIndex, 1);
  EXPECT_EQ(page("BK2 BKA").DialogForm, QStringLiteral("BK3 BK"));
  EXPECT_EQ(page("KKA KKC").AnzVN, 74);
  // The company's pages are still in the catalogue and can be fetched; for a partnership they are
  // merely invisible.
  EXPECT_TRUE(page("GHS GHA").Invisible);
  EXPECT_TRUE(page("E00 E0A").Invisible);

  // A second build on the same layer has to start afresh from the new flags: the main form moves
  // from KK to VJS, and the KK pages visible a moment ago are hidden.
  buildCatalogue({.Verein = true});
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("VJS VJA"));
  EXPECT_TRUE(page("KKA KKA").Invisible);
}

}  // namespace
