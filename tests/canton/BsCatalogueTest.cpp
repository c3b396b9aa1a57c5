// The Basel-Stadt forms menu and catalogue: what each kind of return sees, the pages every
// menu registers (also hidden), the year's questionnaires and the captions.
#include "ProgramYearFixture.h"
#include "CatalogueFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;

// Builds the forms menu for one kind of return and checks what is shown, what is registered and
// which page opens first. buildCatalogue() fills the global tax forms and menus from the kind's
// flags and the program year, so both must be set before it runs. The canton's own forms are read
// back from those globals, while the federal ones are seen through the calls that the federal
// recorder keeps. The page lists are compared in order, so moving a form in the menu means moving
// it in the list.
class BsCatalogue : public canton_testing::FederalRecorderFixture<canton_testing::BaselFixture> {
 protected:
  // Takes the menu key out of the recorded call text. The routine's name has 21 characters, so
  // mid(22) skips it and the one character after it, and chopped(3) cuts the fixed end. A matching
  // call must therefore be at least 25 characters long; a change in how the recorder writes calls
  // has to be followed here.
  QStringList federalMenus() const {
    QStringList menus;
    for (const QString& call : federal->calls)
      if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call.mid(22).chopped(3);
    return menus;
  }
};

// An entry is the form's key and the page's key with a blank between. Of the sheets AB and AN a
// company sees the first page; ABB to ABD and ANB appear in the full catalogue list but not here.
const QStringList kCompanyPages{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "WJ0 WJA", "WJ0 WJB", "SJ0 SJA", "SJ0 SJB",
                                "AWA AWA", "AWA AWB", "GL0 GLA", "GL1 GLA", "GL2 GLA", "GL3 GLA", "GW0 GWA", "GW1 GWA",
                                "GW2 GWA", "GW3 GWA", "HJA HJA", "HJA HJB", "WGA WGA", "ABA ABA", "AB1 ABA", "AB2 ABA",
                                "AB3 ABA", "AEA AEA", "ANA ANA", "AN1 ANA", "AN2 ANA", "AN3 ANA", "LQA LQA", "LQA LQB",
                                "BLA BLA", "FRA FRA", "FRA FRB"};
const QStringList kAssociationPages{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "HJA HJA", "HJA HJB", "WGA WGA",
                                    "VV0 VVA", "VV0 VVB", "SS0 SSA", "SS0 SSB", "VFA VFA", "VAA VAA", "AVA AVA",
                                    "HV0 HVA", "HV1 HVA", "HV2 HVA", "HV3 HVA", "HS0 HSA", "HS1 HSA", "HS2 HSA",
                                    "HS3 HSA", "BLA BLA", "FRA FRA", "FRA FRB"};
const QStringList kExemptPages{"GGS GGA", "GGS GGB", "GGS GGC", "GGS GGD", "GPS GPA", "GPS GPB", "GPS GPC", "GPS GPD",
                               "HJA HJA", "HJA HJB", "WGA WGA", "BLA BLA", "FRA FRA", "FRA FRB"};
// These six pages also stand in the three lists above, so a return of no kind is left with the
// shared forms.
const QStringList kEveryReturnPages{"HJA HJA", "HJA HJB", "WGA WGA", "BLA BLA", "FRA FRA", "FRA FRB"};

// Every page of the canton's catalogue, whatever the kind.
const QStringList kCataloguePages{
    "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "GGS GGA", "GGS GGB",
    "GGS GGC", "GGS GGD", "GPS GPA", "GPS GPB", "GPS GPC", "GPS GPD", "WJ0 WJA", "WJ0 WJB", "SJ0 SJA", "SJ0 SJB",
    "AWA AWA", "AWA AWB", "GL0 GLA", "GL1 GLA", "GL2 GLA", "GL3 GLA", "GW0 GWA", "GW1 GWA", "GW2 GWA", "GW3 GWA",
    "HJA HJA", "HJA HJB", "WGA WGA", "ABA ABA", "ABA ABB", "ABA ABC", "ABA ABD", "AB1 ABA", "AB1 ABB", "AB1 ABC",
    "AB1 ABD", "AB2 ABA", "AB2 ABB", "AB2 ABC", "AB2 ABD", "AB3 ABA", "AB3 ABB", "AB3 ABC", "AB3 ABD", "AEA AEA",
    "ANA ANA", "ANA ANB", "AN1 ANA", "AN1 ANB", "AN2 ANA", "AN2 ANB", "AN3 ANA", "AN3 ANB", "LQA LQA", "LQA LQB",
    "VV0 VVA", "VV0 VVB", "SS0 SSA", "SS0 SSB", "VFA VFA", "VAA VAA", "AVA AVA", "HV0 HVA", "HV1 HVA", "HV2 HVA",
    "HV3 HVA", "HS0 HSA", "HS1 HSA", "HS2 HSA", "HS3 HSA", "BLA BLA", "FRA FRA", "FRA FRB"};

TEST_F(BsCatalogue, EachKindOfReturnSeesItsFormsAndEveryPageIsRegistered) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    // A reference suffices, as the lists live at namespace level and outlast the table.
    const QStringList& shown;
    const char* startPage;
  };
  const Case cases[] = {
      {"company", canton_testing::kCompany, kCompanyPages, "GHS GHA"},
      {"association", canton_testing::kAssociation, kAssociationPages, "VJS VJA"},
      {"tax-exempt body", canton_testing::kExempt, kExemptPages, "GGS GGA"},
      {"none of the three", canton_testing::kNoneOfThem, kEveryReturnPages, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The recorder would otherwise still hold the calls of the kind before, and the federal list
    // would grow with every round.
    federal->calls.clear();
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    // A return of none of the three kinds still starts on "GHS GHA", although that page is not
    // among those it is shown.
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // The hidden forms' pages are in the catalogue too, marked invisible.
    QStringList registered;
    // Items are counted from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) registered << core::gTaxForms().Item(i).key;
    canton_testing::expectOnlyShownPagesVisible(c.shown);
    // The list contains the GGS and GPS pages, so it holds for a program year that has the
    // questionnaires, such as 2015 but not 2016.
    EXPECT_EQ(registered, kCataloguePages);
    // The federal forms come after the canton's, for every kind alike.
    EXPECT_EQ(federalMenus(), (QStringList{"LA", "DA2", "D3L", "RVA", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"}));
  }
}

// The questionnaires of the exempt bodies come in odd program years; the minimum tax's title
// names the tax year.
TEST_F(BsCatalogue, TheProgramYearDecidesTheQuestionnairesAndTheMinimumTaxTitle) {
  struct Case {
    std::int16_t year;
    bool questionnaires;
    const char* minimumTax;
    const char* startPage;
  };
  // The title shows the program year less one, 2014 for 2015. In 2016 the exempt body loses its
  // own start page and falls back to "GHS GHA".
  for (const Case& c : {Case{2015, true, "Grundstücksteuer (Minimalsteuer) 2014", "GGS GGA"},
                        Case{2016, false, "Grundstücksteuer (Minimalsteuer) 2015", "GHS GHA"}}) {
    SCOPED_TRACE(c.year);
    // The year goes in before the build, which decides by it which forms to create.
    core::gProjekt().setYear(c.year);
    buildCatalogue(canton_testing::kExempt);
    for (const char* key : {"GGS", "GGS GGA", "GPS", "GPS GPD"})
      EXPECT_EQ(menuKeys().contains(QLatin1String(key)), c.questionnaires) << key;
    // This differs from a form hidden because of the kind: in 2016 the page is not registered at
    // all, so Item() gives a null pointer. Code that looks up these pages has to expect that.
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GGS GGA")) != nullptr, c.questionnaires);
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GPS GPB")) != nullptr, c.questionnaires);
    EXPECT_EQ(menuCaption("HJA"), QString::fromUtf8(c.minimumTax));
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
  }
}

// The ampersand marks the access key of an entry. Sheets are numbered from 0 in the key but from 1
// in the caption: "GL3 GLA" is "Blatt &4" and "AN2 ANA" is "Blatt 3".
TEST_F(BsCatalogue, SubMenusAndEntriesCarryTheirCaptions) {
  buildCatalogue(canton_testing::kCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"GHS", "&Steuererklärung"},
      {"GHS GHD", "Seite &4"},
      {"SJA", "Sch&uldenverzeichnis"},
      {"AWA AWA", "&Angaben über Warenhandel, Fabrikation"},
      {"GLA", "&Grundstücke und Liegenschaften in BS"},
      {"GL3 GLA", "Blatt &4"},
      {"ABA", "Angaben über &Beteiligungen"},
      {"AN2 ANA", "Blatt 3"},
      {"WGA WGA", "&Wohngenossenschaften Bewertung von Grundstücken nach § 95a StV"},
      {"BLA BLA", "Formular &12a"},
      {"FRA", "Gesuch um E&rstreckung der Abgabefrist"},
      {"FRA FRB", "Seite &2"},
  };
  // The captions hold umlauts and a paragraph sign, so they are read as UTF-8 here; the plain
  // ASCII keys can do with QLatin1String.
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

}  // namespace
