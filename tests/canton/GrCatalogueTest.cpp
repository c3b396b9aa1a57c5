/*
 * Checks the catalogue of Graubünden pages and the menu built from it for different kinds of
 * taxpayer. A test sets the case flags, builds the catalogue and then reads the global page list
 * and the menu captions. The flags decide which forms the menu shows and where it starts, while
 * the number of registered pages stays the same. Federal forms are replaced by a recorder in the
 * tests that look at the menu as a whole or count the pages. Each build depends on the flags and
 * the language set before it, so a change to either needs a new build.
 */
#include "GrisonsFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::GrFlags;

using canton_testing::menuCaption;

class GrCatalogue : public canton_testing::GrisonsFixture {};

// The form-level keys of the menu: the forms with pages and the single-page entries.
const QStringList kFormKeys = {"GHS", "G3S", "VEA", "GJS", "KJA", "K5A K5A", "MAA", "BS", "WJV", "WMA WMA", "DA2", "DA3",
                               "SJV", "HJA", "HVA", "ABA", "KBA", "AAA", "ARA", "SSA", "GZA", "HBL", "GOS", "BCA BCA",
                               "BCA BKA", "BCA BVA", "B1A B1A"};

TEST_F(GrCatalogue, TheMenuFollowsTheCaseFlags) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  struct Case {
    const char* name;
    GrFlags flags;
    // Only keys listed in kFormKeys are compared, so a new form has to be added there before a
    // missing or surplus entry can show up. WMA and B1A are in that list but in no expected menu,
    // because they stay invisible.
    QStringList shown;  // the form-level keys of kFormKeys shown, in menu order
    // The page the return opens with. With Verein and Kollektiv both set, the partnership's KJA
    // wins over VEA.
    const char* start;
  };
  const Case cases[] = {
      {"a capital company", {.Kapital = true},
       {"GHS", "BS", "WJV", "DA2", "DA3", "SJV", "HJA", "HVA", "ABA", "KBA", "AAA", "ARA", "SSA", "GZA", "HBL", "BCA BCA"},
       "GHS GHA"},
      {"no flag", {}, {"BS", "WJV", "DA2", "DA3", "SJV", "HJA", "HVA", "AAA", "ARA", "SSA", "GZA", "HBL"}, "GHS GHA"},
      {"an association and a partnership", {.Verein = true, .Kollektiv = true},
       {"VEA", "KJA", "K5A K5A", "MAA", "WJV", "DA2", "DA3", "SJV", "HJA", "HVA", "AAA", "ARA", "SSA", "GZA", "BCA BVA"},
       "KJA KJA"},
      {"a body of cantonal private law", {.Korporation = true},
       {"VEA", "BS", "WJV", "DA2", "DA3", "SJV", "HJA", "HVA", "AAA", "ARA", "SSA", "GZA", "HBL", "GOS", "BCA BVA"},
       "VEA VEA"},
      {"an association outside the canton", {.Ausser = true}, {"GJS", "HJA", "HVA", "SSA", "GZA"}, "GJS GJA"},
      {"a company outside the canton", {.Ausser2 = true}, {"G3S", "HJA", "HVA", "SSA", "GZA"}, "G3S G3A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder keeps its calls across cases; without clearing, the second case would see the
    // federal menus twice.
    federal.calls.clear();
    expectMenu(c.flags, kFormKeys, c.shown, c.start);
    QStringList menus;
    for (const QString& call : federal.calls)
      if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call;
    // The same nine federal menus are asked for in the same order whatever the flags, even for a
    // taxpayer outside the canton.
    EXPECT_EQ(menus, (QStringList{"BuildFederalFormsMenu(RVA,3)", "BuildFederalFormsMenu(G2,3)", "BuildFederalFormsMenu(VSA,3)",
                                  "BuildFederalFormsMenu(VTA,3)", "BuildFederalFormsMenu(M8A,3)", "BuildFederalFormsMenu(PGA,3)",
                                  "BuildFederalFormsMenu(EP,3)", "BuildFederalFormsMenu(ZIA,3)", "BuildFederalFormsMenu(HFO,3)"}));
  }
}

TEST_F(GrCatalogue, TheCaptionsAreTheFormsOwnTexts) {
  buildCatalogue({.Kapital = true});
  EXPECT_EQ(menuCaption("SSA"), QStringLiteral("Formular 1&9 Steuererausscheidung"));
  EXPECT_EQ(menuCaption("SJV"), QStringLiteral("Formular 1&4 Schuldenverzeichnis"));
  EXPECT_EQ(menuCaption("BS0 BSA"), QStringLiteral("Blatt 1"));
  // Sheet keys count from zero and captions from one, so H19 is property 20. The ampersand marks
  // the access key and stands before the last two digits here.
  EXPECT_EQ(menuCaption("H19 HVA"), QStringLiteral("Liegenschaft &20"));
  EXPECT_EQ(menuCaption("A09 ARA"), core::GetSprachText(QStringLiteral("Blatt")) + QStringLiteral(" &10"));
  EXPECT_EQ(menuCaption("BCA BCA"), core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));
  // Guards the comparison for A09 above: if the text were empty on both sides, that check would
  // say little.
  EXPECT_FALSE(core::GetSprachText(QStringLiteral("Blatt")).isEmpty());
  EXPECT_EQ(page("SJV SJA").Caption, QStringLiteral("Formular 14 Schuldenverezichnis"));
  EXPECT_EQ(page("VEA VEA").Caption, QStringLiteral("Formular 11c Steuerklärung für Vereine, Stiftungen und übrige jur. Personen"));
  // The page title is the menu text with the ampersand taken out; the menu entry for MAA further
  // down keeps it.
  EXPECT_EQ(page("MA3 MAA").Caption, core::PullAmpersand(core::GetSprachText(QStringLiteral("mnuMeldungKK"))));
  EXPECT_EQ(page("BCA BCA").Caption, core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));

  // KJA and MAA appear in the menu only with Kollektiv, so their captions need a second build.
  buildCatalogue({.Kollektiv = true});
  EXPECT_EQ(menuCaption("KJA KJD"), core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" &4"));
  EXPECT_EQ(menuCaption("MAA"), core::GetSprachText(QStringLiteral("mnuMeldungKK")));
}

TEST_F(GrCatalogue, EveryFlagSetRegistersEveryPageOnce) {
  canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const GrFlags& flags : {GrFlags{.Kapital = true}, GrFlags{}, GrFlags{.Verein = true, .Kollektiv = true},
                               GrFlags{.Korporation = true}, GrFlags{.Ausser = true}, GrFlags{.Ausser2 = true},
                               GrFlags{.Kollektiv = true}}) {
    buildCatalogue(flags);
    // The federal double registers nothing: the catalogue holds the Graubünden pages alone.
    EXPECT_EQ(core::gTaxForms().Count(), 140);
    int dataSheets = 0;
    for (const char* key : {"BCA BCA", "BCA BKA", "BCA BVA"}) dataSheets += core::gTaxForms().Item(QLatin1String(key)) ? 1 : 0;
    // The data sheet is the exception: just one of its three variants is registered for a flag
    // set, which keeps the total constant.
    EXPECT_EQ(dataSheets, 1);
    for (const char* key : {"WMA WMA", "B1A B1A"}) {
      EXPECT_TRUE(page(key).Invisible) << key;
      EXPECT_TRUE(page(key).OnlyDruck) << key;
      EXPECT_EQ(menuCaption(key), QStringLiteral("<none>")) << key;
    }
  }
  expectVisibility({.Verein = true}, {"GHS GHD"}, {"VEA VED", "BCA BVA"});
}

TEST_F(GrCatalogue, Entries) {
  buildCatalogue({.Kapital = true});
  // The text after the page's caption names the next sheet, and is empty on the last one. The
  // numbering differs by form: BS uses one character, so BS9 is sheet 10, BSA sheet 11 and BSE
  // sheet 15, the last. HV uses two decimal digits and ends at H19, sheet 20. In a key such as BSA
  // BSB the first word is the sheet and the second the page within it.
  const canton_testing::PageEntry entries[] = {
      {"GHS GHA", 5, 1, "(S. 1)", ""}, {"GHS GHB", 25, 0, "(S. 2)", ""},
      {"BS0 BSA", 0, 1, "Blatt 1", "BS1 BS"}, {"BS0 BSB", 0, 0, "Blatt 1", "BS1 BS"},
      {"BS9 BSA", 0, 0, "Blatt 10", "BSA BS"}, {"BSA BSB", 0, 0, "Blatt 11", "BSB BS"},
      {"BSE BSA", 0, 0, "Blatt 15", ""}, {"H09 HVA", 4, 0, "Liegenschaft 10", "H10 HV"},
      {"H10 HVA", 4, 0, "Liegenschaft 11", "H11 HV"}, {"H19 HVA", 4, 0, "Liegenschaft 20", ""},
      {"K00 KBA", 6, 0, "Blatt 1", "K01 KB"}, {"K00 KBB", -1, 0, "Blatt 1", ""},
      {"K09 KBA", 6, 0, "Blatt 10", ""}, {"WJV WJA", 10, 1, "(S. 1)", "", 210, -1, 1},
      {"WJV WJB", 0, 0, "(S. 2)", "", 210, -1, 0}, {"WMA WMA", 8, 0, "Beiblatt zum Wertschriftenverzeichnis", "", 210, -1, 0},
      {"D2L D2A", 3, 1, "(S. 1)", "", 210, -1, 1}, {"MA0 MAA", 160, 1, "", "MA1 MA"},
      {"MA1 MAA", 160, 0, "", "MA2 MA"}, {"MA9 MAA", 160, 0, "", ""},
      {"G00 GZA", 0, 0, "Zusatzblatt 1", "G01 GZ"}, {"A00 ARA", 5, 0, "Blatt 1", "A01 AR"},
      {"A09 ARA", 5, 0, "Blatt 10", ""}, {"SSL SSA", 1, 1, "Seite 1", ""},
      {"SSL SSB", -1, 0, "Seite 2", ""}, {"HJ0 HJA", 2, 1, "Seite 1", "", 210, -1, 0},
      {"HBL HBB", 2, 0, "Seite 2", ""}, {"K5A K5A", 1, 0, "Seite 5", ""},
      {"AAA AAB", 4, 0, "Rückstellungen", ""}, {"VEA VEC", 164, 0, "(S. 3)", ""},
      {"BCA BCA", 0, 0, "", ""},
  };
  canton_testing::expectEntries(entries);
  const core::TaxForm& ghb = page("GHS GHB");
  EXPECT_EQ(ghb.AnzVA, 17);
  EXPECT_EQ(ghb.AnzVN, 43);
  EXPECT_EQ(ghb.AnzVR, 8);
  EXPECT_EQ(page("BCA BCA").Name, QStringLiteral("BC"));

  // The default second caption follows the user's language, not the forms' one.
  core::gProjekt().Sprachwahl = 2;
  buildCatalogue({.Kapital = true});
  // The same page read (S. 1) in the first build, so the caption is chosen during the build.
  EXPECT_EQ(page("GHS GHA").Caption2, QStringLiteral("(P. 1)"));
}

}  // namespace
