// The Basel-Stadt forms menu and catalogue: what each kind of return sees, the pages every
// menu registers (also hidden), the year's questionnaires, and the page records themselves.
#include "BaselFixture.h"
#include "CatalogueFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;

class BsCatalogue : public canton_testing::FederalRecorderFixture<canton_testing::BaselFixture> {
 protected:
  QStringList federalMenus() const {
    QStringList menus;
    for (const QString& call : federal->calls)
      if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call.mid(22).chopped(3);
    return menus;
  }
};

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
    federal->calls.clear();
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // The hidden forms' pages are in the catalogue too, marked invisible.
    QStringList registered;
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) registered << core::gTaxForms().Item(i).key;
    canton_testing::expectOnlyShownPagesVisible(c.shown);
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
  for (const Case& c : {Case{2015, true, "Grundstücksteuer (Minimalsteuer) 2014", "GGS GGA"},
                        Case{2016, false, "Grundstücksteuer (Minimalsteuer) 2015", "GHS GHA"}}) {
    SCOPED_TRACE(c.year);
    core::gProjekt().setYear(c.year);
    buildCatalogue(canton_testing::kExempt);
    for (const char* key : {"GGS", "GGS GGA", "GPS", "GPS GPD"})
      EXPECT_EQ(menuKeys().contains(QLatin1String(key)), c.questionnaires) << key;
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GGS GGA")) != nullptr, c.questionnaires);
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("GPS GPB")) != nullptr, c.questionnaires);
    EXPECT_EQ(menuCaption("HJA"), QString::fromUtf8(c.minimumTax));
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
  }
}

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
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

TEST_F(BsCatalogue, ThePageRecordsOfTheCatalogue) {
  buildCatalogue(canton_testing::kCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* takeoverCaption;
    int width, height;
    const char* next;
    int style;
    int takeover;
    int highestHidden;
  };
  const char* gh = "Steuererklärung";
  const char* gl = "Grundstücke und Liegenschaften (Nur Liegenschaftsbesitz im BS)";
  const char* ab = "Angaben über Beteiligungen";
  const char* an = "Angaben über Leistungen an nahestehende Personen";
  const char* hv = "Grundstücke und Liegenschaften";
  const char* wg = "Wohngenossenschaften Bewertung von Grundstücken nach § 95a StV";
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", gh, 210, 297, "", 0, 1, 2},
      {"GHS GHB", gh, "(S. 2)", gh, 210, 297, "", 0, 0, 152},
      {"GHS GHC", gh, "(S. 3)", gh, 210, 297, "", 0, 0, 130},
      {"WJ0 WJA", "Wertschriftenverzeichnis ", "Seite 1", "Wertschriftenverzeichnis ", 210, 297, "", -1, 1, 6},
      {"WJ0 WJB", "Wertschriftenverzeichnis ", "Seite 1", "Wertschriftenverzeichnis ", 210, 297, "", -1, 0, 6},
      {"SJ0 SJB", "Schuldenverz. ", "Seite 1", "Schuldenverz. ", 210, 297, "", -1, 0, 5},
      {"AWA AWA", "Angaben über Warenhandel, Fabrikation ", "(S. 1)", "Angaben über Warenhandel, Fabrikation ", 210, 297, "", 0, 1, 8},
      {"GL0 GLA", gl, "Blatt 1", gl, 210, 297, "GL1 GL", 0, 1, 6},
      {"GL2 GLA", gl, "Blatt 3", gl, 210, 297, "GL3 GL", 0, 0, 6},
      {"GL3 GLA", gl, "Blatt 4", gl, 210, 297, "", 0, 0, 6},
      {"GW1 GWA", "Angaben über Grundstückgewinne", "Blatt 2", "Angaben über Grundstückgewinne", 210, 297, "GW2 GW", 0, 0, 4},
      {"ABA ABA", ab, "Blatt 1", ab, 210, 297, "AB1 AB", 0, 1, 2},
      {"AB2 ABA", ab, "Blatt 3", ab, 210, 297, "AB3 AB", 0, 0, 2},
      {"AB2 ABB", ab, "Blatt 3", ab, 297, 210, "", 0, 0, 4},
      {"AB2 ABD", ab, "Blatt 3", ab, 297, 210, "", 0, 0, 3},
      {"AB3 ABA", ab, "Blatt 4", ab, 210, 297, "", 0, 0, 2},
      {"AN1 ANA", an, "Blatt 2", an, 210, 297, "AN2 AN", 0, 0, 3},
      {"AN1 ANB", an, "Blatt 2", an, 210, 297, "AN2 AN", 0, 0, 3},
      {"AN3 ANB", an, "Blatt 4", an, 210, 297, "", 0, 0, 3},
      {"WGA WGA", wg, " ", wg, 210, 297, "", 0, 0, 1},
      {"AEA AEA", "Angaben zur Erfolgsrechnung", " ", "Angaben zur Erfolgsrechnung", 210, 297, "", 0, 1, 28},
      {"LQA LQB", "Angaben zur Liquidation", "(S. 2)", "Angaben zur Liquidation", 210, 297, "", 0, 0, 4},
      {"VV0 VVA", "Wertschriftenverzeichnis", "Seite 1", "Wertschriftenverzeichnis Vereine", 210, 297, "", -1, 1, 5},
      {"VV0 VVB", "Wertschriftenverzeichnis", "Seite 1", "Wertschriftenverzeichnis", 210, 297, "", -1, 0, 7},
      {"SS0 SSA", "Schuldenverzeichnis", "Seite 1", "Schuldenverzeichnis Vereine", 210, 297, "", -1, 1, 5},
      {"VFA VFA", "Einlageblatt für wirtschaftl. aktive Institutionen", " ",
       "Einlageblatt für wirtschaftl. aktive Institutionen Vereine", 210, 297, "", 0, 1, 8},
      {"VAA VAA", "Angaben über Zuwendungen und Unterstützungen usw.", " ",
       "Angaben über Zuwendungen und Unterstützungen usw.", 210, 297, "", 0, 0, 2},
      {"HV0 HVA", hv, "Blatt 1", "Grundstücke und Liegenschaften Vereine", 210, 297, "HV1 HV", 0, 1, 20},
      {"HV2 HVA", hv, "Blatt 3", "Grundstücke und Liegenschaften Vereine", 210, 297, "HV3 HV", 0, 0, 20},
      {"HJA HJB", "Verzeichnis der Grundstücke/Liegenschaften", "(S. 2)", "Verzeichnis der Grundstücke/Liegenschaften", 210, 297, "", 0, 0, 2},
      {"BLA BLA", "Formular 12a", "", "Formular 12a", 210, 297, "", 0, 1, 14},
      {"FRA FRA", "Gesuch um Erstreckung der Abgabefrist", "(S. 1)", "Gesuch um Erstreckung der Abgabefrist", 210, 297, "", 0, 0, 1},
      {"FRA FRB", "Gesuch um Erstreckung der Abgabefrist", "(S. 2)", "Gesuch um Erstreckung der Abgabefrist", 210, 297, "", 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, QString::fromUtf8(c.takeoverCaption));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_EQ(form.MenuIndex, 0);
  }
  // The value counts come from the page table.
  const core::TaxForm& ghc = page("GHS GHC");
  EXPECT_EQ((std::array<int, 3>{ghc.AnzVA, ghc.AnzVN, ghc.AnzVR}), (std::array<int, 3>{21, 171, 17}));
  const core::TaxForm& ggb = page("GGS GGB");
  EXPECT_EQ((std::array<int, 3>{ggb.AnzVA, ggb.AnzVN, ggb.AnzVR}), (std::array<int, 3>{-1, 33, 1}));
}

// Only a form's page-A key registers it; every key of another form goes to the federal
// catalogue with its takeover flag.
TEST_F(BsCatalogue, OnlyAPageAKeyRegistersAndOtherKeysReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "AB1 ABC", "FRA FRB", "LQA LQB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();

  for (const char* key : {"RVA RVA", "RVA RVB", "L05 LAA", "L00 LAA", "ZIA ZIA", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(RVA RVB,Cap,0,0)",
                                         "DefineFederalPages(L05 LAA,Cap,0,0)", "DefineFederalPages(L00 LAA,Cap,0,1)",
                                         "DefineFederalPages(ZIA ZIA,Cap,0,1)", "DefineFederalPages(Trenner,Cap,0,0)"}));
}

}  // namespace
