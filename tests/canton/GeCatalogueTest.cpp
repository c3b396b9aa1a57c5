/*
 * Builds the Geneva catalogue for a capital company, an association, a tax-exempt body and a
 * client of no kind, and compares the result with fixed expectations. buildCatalogue fills the
 * global form list and the main form key, and the helpers read that shared state, so it has to run
 * before any lookup and again for each kind. The checks cover counts, visibility, menu captions
 * and the fields of single entries. The last test puts a recorder in place of the federal routines
 * to see which keys are handed on to them.
 */
#include "CatalogueChecks.h"
#include "GenevaFixture.h"
#include "Recorders.h"

#include "core/Menus.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using canton_testing::Kind;

using canton_testing::menuCaption;

class GeCatalogue : public canton_testing::GenevaFixture {
 protected:
  static const core::TaxForm& page(const char* key) { return canton_testing::cataloguePage(key); }
  // Items are numbered from 1, so the loop runs up to and including Count().
  static int invisibleCount() {
    int count = 0;
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) count += core::gTaxForms().Item(i).Invisible ? 1 : 0;
    return count;
  }
};

TEST_F(GeCatalogue, ACapitalCompany) {
  buildCatalogue(Kind::Kapital);
  EXPECT_EQ(core::gTaxForms().Count(), 98);
  EXPECT_EQ(invisibleCount(), 28);
  // Fewer codes than entries, because several entries share a page: "B00 B2A" and "B01 B2A" are
  // two sheets of B2A.
  EXPECT_EQ(pageCodes().size(), 48u);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  EXPECT_FALSE(page("GHS GHA").Invisible);
  // The association's cover page is registered for a company too, only hidden; a lookup finds it
  // and the flag tells the difference.
  EXPECT_TRUE(page("VES VEA").Invisible);
  EXPECT_TRUE(page("B1A B1A").Invisible);
  EXPECT_FALSE(page("IBS IBA").Invisible);
  EXPECT_EQ(menuCaption("IBS"), QStringLiteral("&Impôts cantonaux et communaux 2014"));
  EXPECT_EQ(menuCaption("EDA EDA"), QStringLiteral("En&voi déclaration 2015"));
  EXPECT_EQ(menuCaption("IFS IFA"), QStringLiteral("Impôt fédéral direct "));
  EXPECT_EQ(menuCaption("TT"), QStringLiteral("Ta&xe professionnnelle communale"));
  EXPECT_EQ(menuCaption("BCA BCA"), core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung"), 2));
  EXPECT_EQ(menuCaption("B1A B1A"), QStringLiteral("<none>"));
}

// The pages of a company and of an association, each laid out once.
TEST_F(GeCatalogue, TheCompanyAndTheAssociationRegisterTheirPages) {
  std::set<QString> codes;
  for (Kind kind : {Kind::Kapital, Kind::Verein}) {
    buildCatalogue(kind);
    // merge adds only codes not yet in the set, so pages common to both kinds count once.
    codes.merge(pageCodes());
  }
  // The company alone has 48 codes, so the association contributes 9 that the company lacks.
  EXPECT_EQ(codes.size(), 57u);
}

TEST_F(GeCatalogue, AnAssociationATaxExemptBodyAndNoneOfTheFlags) {
  buildCatalogue(Kind::Verein);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("VES VEA"));
  for (const char* key : {"IBS IVA", "IBS IVB", "IBS IVC", "IBS IVD", "IR1 VVA", "IFS VIA", "BCA BVA", "V00 VHA", "VAL VAA"})
    EXPECT_FALSE(page(key).Invisible) << key;
  EXPECT_TRUE(page("V1A V1A").Invisible);
  // Looking up by key gives a null pointer for an entry that was not registered. For an
  // association the company's IBA is absent altogether, not merely hidden.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("IBS IBA")), nullptr);

  // Shares the main form with the association, but V00 and VAL, visible there, are hidden here.
  buildCatalogue(Kind::Steuerbefreit);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("VES VEA"));
  for (const char* key : {"VES VEA", "VPL VPA", "EVA EVA"}) EXPECT_FALSE(page(key).Invisible) << key;
  for (const char* key : {"V00 VHA", "V04 VHA", "VAL VAA", "VA3 VAA", "VBL VBA", "GHS GHA"}) EXPECT_TRUE(page(key).Invisible) << key;

  buildCatalogue(Kind::None);
  // With no kind set the main form key is the company's, although that page itself is hidden.
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  EXPECT_TRUE(page("GHS GHA").Invisible);
  EXPECT_TRUE(page("VES VEA").Invisible);
  for (const char* key : {"CAA CAA", "TTL TTA", "IBS IVA", "IFS VIA"}) EXPECT_FALSE(page(key).Invisible) << key;
  EXPECT_TRUE(page("V1A V1A").Invisible);
}

TEST_F(GeCatalogue, Entries) {
  buildCatalogue(Kind::Kapital);
  // Holds only the fields that differ between entries; those with one value for all rows are
  // checked directly in the loop.
  struct Case {
    const char* key;
    const char* caption2;
    const char* dialogForm;
    std::int32_t width;
    std::int32_t formStyle;
    std::int16_t takeover;
  };
  // In the B2A rows the sheet number is one above the key's number, and DialogForm names the
  // following sheet: "B00 B2A" is Feuille 1 and points to "B01 B2". "B05 B2A", Feuille 6, points
  // to none. Captions are compared exactly, including the double space in "Feuille  6" and the
  // single blanks.
  const Case cases[] = {
      {"B01 B2A", "Feuille 2", "B02 B2", 297, 0, 0}, {"B00 B2A", "Feuille 1", "B01 B2", 297, 0, 0},
      {"B05 B2A", "Feuille 6", "", 297, 0, 0},       {"EAL EAA", "Feuille 1", "", 210, 0, 1},
      {"EAL EAB", "Feuille 1", "", 210, 0, 0},       {"EA3 EAB", "Feuille 4", "", 210, 0, 0},
      {"B35 B3A", "Feuille  6", "", 297, -1, 0},     {"B3L B3A", "Feuille 1", "", 297, -1, 1},
      {"EB2 EBA", "Feuille 3", "", 210, 0, 0},       {"TTL TTA", "Page 1", "", 210, 0, 1},
      {"TTL TTB", "Page 1", "", 210, 0, 0},          {"GHS GHA", "(P. 1)", "", 210, 0, 1},
      {"GHS GHC", "(P. 3)", "", 210, 0, 0},          {"GHS GHB", "(P. 2)", "", 210, 0, 0},
      {"HJA HJB", " ", "", 210, 0, 0},               {"HJA HJA", " ", "", 210, 0, 1},
      {"WJV WJA", "", "", 210, -1, 1},               {"H00 HHA", "Feuille 1", "", 210, 0, 1},
      {"H01 HHA", "Feuille 2", "", 210, 0, 0},       {"TRL TRA", "(P. 1)", "", 297, 0, 1},
      {"QEA QEA", " ", "", 210, 0, 1},               {"BLL BLA", "", "", 210, -1, 1},
      {"IBS IBA", "(P. 1)", "", 210, 0, 0},          {"IR2 IRB", "(P. 2)", "", 210, 0, 0},
      {"EDA EDA", " ", "", 210, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.DialogForm, QLatin1String(c.dialogForm));
    EXPECT_EQ(form.Width, c.width);
    // Height follows from width: 297 wide means landscape and 210 high, 210 wide means portrait
    // and 297 high.
    EXPECT_EQ(form.Height, c.width == 297 ? 210 : 297);
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_FALSE(form.OnlyDruck || form.OnlyOriginalDruck || form.HiddenDruck);
  }
  EXPECT_TRUE(page("EDA EDA").Colored);
  EXPECT_EQ(page("EDA EDA").Caption, QStringLiteral("Envoi déclaration 2015"));
  EXPECT_EQ(page("IFS IFA").Caption, QStringLiteral("Impôt fédéral direct"));
  EXPECT_EQ(page("IBS IBC").Caption, QStringLiteral("Simulation de bordereau pour l'impôt cantonal et communal"));
  EXPECT_EQ(page("IR3 IRA").Caption, QStringLiteral("Repartition intercommunale feuille supplémentaire 3"));
  EXPECT_EQ(page("B02 B2A").Caption, QStringLiteral("H Coût d'investissement des participatons "));
  // Four places, filled with a page's letter or a dash: one page gives "A---", three give "ABC-".
  EXPECT_EQ(page("WJV WJA").Pages, QStringLiteral("A---"));
  EXPECT_EQ(page("TRL TRC").Pages, QStringLiteral("ABC-"));
  // Runs parallel to the keys in the next array, so the order of both must stay the same.
  const std::int16_t vd[] = {22, 9, 28, 7};
  const char* ib[] = {"IBS IBA", "IBS IBB", "IBS IBC", "IBS IBD"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page(ib[i]).AnzVD, vd[i]) << ib[i];
  EXPECT_EQ(page("IBS IBA").AnzVN, 64);
  EXPECT_EQ(page("GHS GHB").AnzVR, 11);
  EXPECT_EQ(page("CAA CAA").AnzVN, -1);

  // Replaces the company's entries; lookups from here on see the association's catalogue.
  buildCatalogue(Kind::Verein);
  EXPECT_EQ(page("IBS IVA").AnzVN, 65);
  EXPECT_EQ(page("IBS IVA").Caption, QStringLiteral("Simulation de bordereau pour l'impôt cantonal et communal"));
  EXPECT_EQ(page("VPL VPA").DatenUebernahme, 0);
  EXPECT_EQ(page("V00 VHA").DatenUebernahme, 0);
  EXPECT_EQ(page("VAL VAA").DatenUebernahme, 0);
}

TEST_F(GeCatalogue, EveryOtherKeyAndTheFederalFormsGoToTheFederalRoutines) {
  // The recorder must be installed before the build, since the calls of interest are made while
  // the catalogue is being built.
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  buildCatalogue(Kind::Kapital);
  QStringList menus;
  // The routine's name has 21 characters, so mid(22) also drops the opening bracket; section then
  // keeps the text up to the first comma, which is the menu's key.
  for (const QString& call : federal.calls)
    if (call.startsWith(QLatin1String("BuildFederalFormsMenu"))) menus << call.mid(22).section(QLatin1Char(','), 0, 0);
  EXPECT_EQ(menus, (QStringList{"RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"}));
  // Separators of the menu also pass through the federal routine, with "-" as their caption.
  EXPECT_TRUE(federal.calls.contains(QStringLiteral("DefineFederalPages(Trenner,-,0,0)")));
  EXPECT_FALSE(federal.calls.join(' ').contains(QStringLiteral("DefineFederalPages(GHS")));

  // Drops the calls of the build, so that the list compared below holds just the three made
  // directly.
  federal.calls.clear();
  core::CantonLayer& layer = core::cantonLayer();
  // Of these three keys only "RVA RVA" is recorded with 1 as the last argument; the other two
  // arrive with 0.
  layer.MakeTaxForms(QStringLiteral("RVA RVA"), QStringLiteral("&Formulaire RV"), 4);
  layer.MakeTaxForms(QStringLiteral("RVA RVB"), QStringLiteral("Page &2"), 4);
  layer.MakeTaxForms(QStringLiteral("BERECHNUNG"), QStringLiteral("Calcul"), 0);
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalPages(RVA RVA,&Formulaire RV,0,1)",
                                        "DefineFederalPages(RVA RVB,Page &2,0,0)",
                                        "DefineFederalPages(BERECHNUNG,Calcul,0,0)"}));
  // A Geneva key that does not end in "A" registers nothing.
  const int before = core::gTaxForms().Count();
  // The company's build has already registered this key, so an unchanged count shows that no
  // second entry was added.
  layer.MakeTaxForms(QStringLiteral("GHS GHB"), QStringLiteral("Page &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), before);
}

}  // namespace
