#include "GrisonsFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::GrFlags;

class GrCatalogue : public canton_testing::GrisonsFixture {
 protected:
  static const core::TaxForm& page(const char* key) {
    const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(key));
    if (form == nullptr) throw std::runtime_error(std::string("no page ") + key);
    return *form;
  }
  static QString menuCaption(const char* key) {
    core::Menus& menus = core::gProjekt().menus();
    for (int i = 1; i <= menus.Count(); ++i)
      if (menus.Item(i).key == QLatin1String(key)) return menus.Item(i).Caption;
    return QStringLiteral("<none>");
  }
};

// The form-level keys of the menu: the forms with pages and the single-page entries.
const QStringList kFormKeys = {"GHS", "G3S", "VEA", "GJS", "KJA", "K5A K5A", "MAA", "BS", "WJV", "WMA WMA", "DA2", "DA3",
                               "SJV", "HJA", "HVA", "ABA", "KBA", "AAA", "ARA", "SSA", "GZA", "HBL", "GOS", "BCA BCA",
                               "BCA BKA", "BCA BVA", "B1A B1A"};

TEST_F(GrCatalogue, TheMenuFollowsTheCaseFlags) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  struct Case {
    const char* name;
    GrFlags flags;
    QStringList shown;  // the form-level keys of kFormKeys shown, in menu order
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
    federal.calls.clear();
    buildCatalogue(c.flags);
    QStringList shown;
    for (const QString& key : menuKeys())
      if (kFormKeys.contains(key)) shown << key;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.start));
    QStringList menus;
    for (const QString& call : federal.calls)
      if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call;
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
  EXPECT_EQ(menuCaption("H19 HVA"), QStringLiteral("Liegenschaft &20"));
  EXPECT_EQ(menuCaption("A09 ARA"), core::GetSprachText(QStringLiteral("Blatt")) + QStringLiteral(" &10"));
  EXPECT_EQ(menuCaption("BCA BCA"), core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));
  EXPECT_FALSE(core::GetSprachText(QStringLiteral("Blatt")).isEmpty());
  EXPECT_EQ(page("SJV SJA").Caption, QStringLiteral("Formular 14 Schuldenverezichnis"));
  EXPECT_EQ(page("VEA VEA").Caption, QStringLiteral("Formular 11c Steuerklärung für Vereine, Stiftungen und übrige jur. Personen"));
  EXPECT_EQ(page("MA3 MAA").Caption, core::PullAmpersand(core::GetSprachText(QStringLiteral("mnuMeldungKK"))));
  EXPECT_EQ(page("BCA BCA").Caption, core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")));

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
    EXPECT_EQ(dataSheets, 1);
    for (const char* key : {"WMA WMA", "B1A B1A"}) {
      EXPECT_TRUE(page(key).Invisible) << key;
      EXPECT_TRUE(page(key).OnlyDruck) << key;
      EXPECT_EQ(menuCaption(key), QStringLiteral("<none>")) << key;
    }
  }
  buildCatalogue({.Verein = true});
  EXPECT_TRUE(page("GHS GHD").Invisible);
  EXPECT_FALSE(page("VEA VED").Invisible);
  EXPECT_FALSE(page("BCA BVA").Invisible);
}

TEST_F(GrCatalogue, Entries) {
  buildCatalogue({.Kapital = true});
  struct Case {
    const char* key;
    std::int16_t vd;
    std::int16_t takeover;
    const char* caption2;
    const char* dialogForm;
    std::int32_t formStyle;
    std::int32_t menuIndex;
  };
  const Case cases[] = {
      {"GHS GHA", 5, 1, "(S. 1)", "", 0, 0},
      {"GHS GHB", 25, 0, "(S. 2)", "", 0, 0},
      {"BS0 BSA", 0, 1, "Blatt 1", "BS1 BS", 0, 0},
      {"BS0 BSB", 0, 0, "Blatt 1", "BS1 BS", 0, 0},
      {"BS9 BSA", 0, 0, "Blatt 10", "BSA BS", 0, 0},
      {"BSA BSB", 0, 0, "Blatt 11", "BSB BS", 0, 0},
      {"BSE BSA", 0, 0, "Blatt 15", "", 0, 0},
      {"H09 HVA", 4, 0, "Liegenschaft 10", "H10 HV", 0, 0},
      {"H10 HVA", 4, 0, "Liegenschaft 11", "H11 HV", 0, 0},
      {"H19 HVA", 4, 0, "Liegenschaft 20", "", 0, 0},
      {"K00 KBA", 6, 0, "Blatt 1", "K01 KB", 0, 0},
      {"K00 KBB", -1, 0, "Blatt 1", "", 0, 0},
      {"K09 KBA", 6, 0, "Blatt 10", "", 0, 0},
      {"WJV WJA", 10, 1, "(S. 1)", "", -1, 1},
      {"WJV WJB", 0, 0, "(S. 2)", "", -1, 0},
      {"WMA WMA", 8, 0, "Beiblatt zum Wertschriftenverzeichnis", "", -1, 0},
      {"D2L D2A", 3, 1, "(S. 1)", "", -1, 1},
      {"MA0 MAA", 160, 1, "", "MA1 MA", 0, 0},
      {"MA1 MAA", 160, 0, "", "MA2 MA", 0, 0},
      {"MA9 MAA", 160, 0, "", "", 0, 0},
      {"G00 GZA", 0, 0, "Zusatzblatt 1", "G01 GZ", 0, 0},
      {"A00 ARA", 5, 0, "Blatt 1", "A01 AR", 0, 0},
      {"A09 ARA", 5, 0, "Blatt 10", "", 0, 0},
      {"SSL SSA", 1, 1, "Seite 1", "", 0, 0},
      {"SSL SSB", -1, 0, "Seite 2", "", 0, 0},
      {"HJ0 HJA", 2, 1, "Seite 1", "", -1, 0},
      {"HBL HBB", 2, 0, "Seite 2", "", 0, 0},
      {"K5A K5A", 1, 0, "Seite 5", "", 0, 0},
      {"AAA AAB", 4, 0, "Rückstellungen", "", 0, 0},
      {"VEA VEC", 164, 0, "(S. 3)", "", 0, 0},
      {"BCA BCA", 0, 0, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.AnzVD, c.vd);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.DialogForm, QLatin1String(c.dialogForm));
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.MenuIndex, c.menuIndex);
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.DBField, QString::fromLatin1(c.key).left(3));
  }
  const core::TaxForm& ghb = page("GHS GHB");
  EXPECT_EQ(ghb.AnzVA, 17);
  EXPECT_EQ(ghb.AnzVN, 43);
  EXPECT_EQ(ghb.AnzVR, 8);
  EXPECT_EQ(page("BCA BCA").Name, QStringLiteral("BC"));

  // The default second caption follows the user's language, not the forms' one.
  core::gProjekt().Sprachwahl = 2;
  buildCatalogue({.Kapital = true});
  EXPECT_EQ(page("GHS GHA").Caption2, QStringLiteral("(P. 1)"));
}

TEST_F(GrCatalogue, MakeTaxFormsRegistersAGroupOnItsFirstPage) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::CantonLayer& layer = core::cantonLayer();
  layer.MakeTaxForms(QStringLiteral("GHS GHB"), QStringLiteral("Seite &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Seite &1"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  // Single-page sheets register on their own call.
  layer.MakeTaxForms(QStringLiteral("H03 HVA"), QStringLiteral("Liegenschaft &4"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 5);
  EXPECT_TRUE(federal.calls.isEmpty());

  layer.MakeTaxForms(QStringLiteral("Trenner"), QStringLiteral("-"), 0);
  layer.MakeTaxForms(QStringLiteral("RVA RVA"), QStringLiteral("&Bank"), 0);
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalPages(Trenner,-,0,0)", "DefineFederalPages(RVA RVA,&Bank,0,1)"}));
  EXPECT_EQ(core::gTaxForms().Count(), 5);
}

}  // namespace
