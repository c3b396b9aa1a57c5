// The Valais forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, with its captions in the user's language, and where it starts; the pages of
// hidden entries; the page records with their captions, sizes, hidden-value counts and takeover
// marks; the keys that register nothing or go to the federal catalogue; the value counts; the
// keyboard's first and last fields; the pages without an original.
#include "ValaisFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

class VsCatalogue : public canton_testing::MenuRowsFixture<canton_testing::ValaisFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::vs::vsMenuRows); }
};

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv)
    r << QStringList{"WJ", "-", "AAA", "AAA AAA", "AAA AAB", "-", "ISA ISA", "-", "SAA SAA", "-"};
  if (!f.Kollektiv && !f.Verein) r << QStringList{"AB", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(VsCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"capital company", canton_testing::kVsCompany, "GHS GHA"},
      {"association", canton_testing::kVsAssociation, "VJS VJA"},
      {"partnership", canton_testing::kVsPartnership, "KKA KKA"},
      {"none of them", canton_testing::kVsNone, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), expectedRows(c.flags));
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Valais page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHA", "GHS GHD", "VJS VJD", "AAA AAB", "ISA ISA", "SAA SAA", "ABA ABB"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
}

TEST_F(VsCatalogue, PagesOfHiddenEntriesStayInvisible) {
  expectVisibility(canton_testing::kVsAssociation, {"GHS GHA", "GHS GHD", "ABA ABA", "ABA ABB"},
                   {"VJS VJA", "VJS VJD", "AAA AAB", "ISA ISA", "SAA SAA"});
  expectVisibility(canton_testing::kVsPartnership, {"GHS GHA", "VJS VJA", "AAA AAA", "ISA ISA", "SAA SAA", "ABA ABA"},
                   {"KKA KKA"});
  expectVisibility(canton_testing::kVsCompany, {"VJS VJA", "VJS VJC"}, {"GHS GHA", "GHS GHD", "ABA ABB", "AAA AAA"});
}

// The menu's captions come from the language file in the user's language.
TEST_F(VsCatalogue, MenuCaptionsInTheUsersLanguage) {
  buildCatalogue(canton_testing::kVsCompany);
  const std::pair<const char*, const char*> french[] = {
      {"Forms", "&Formulaires"},
      {"GHS", "&Déclaration d'impôt"},
      {"GHS GHA", "Page &1"},
      {"GHS GHD", "Page &4"},
      {"AAA", "Formulaire &A1"},
      {"AAA AAB", "Page &2"},
      {"ISA ISA", "Répartition intercommunale de l'impôt"},
      {"SAA SAA", "Répartition intercantonale de l'impôt"},
  };
  for (const auto& [key, caption] : french) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
  core::gProjekt().Sprachwahl = 1;
  buildCatalogue(canton_testing::kVsAssociation);
  EXPECT_EQ(menuCaption("VJS"), QString::fromUtf8("Steuererklärung für Vereine und Stiftungen"));
  EXPECT_EQ(menuCaption("ISA ISA"), QString::fromUtf8("Interkommunale Steuerausscheidung"));
  EXPECT_EQ(menuCaption("VJS VJC"), QString::fromUtf8("Seite &3"));
}

TEST_F(VsCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kVsCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    bool landscape;
    int takeover, highestHidden;
    std::array<int, 3> counts;
  };
  const char* gh = "Déclaration d'impôt";
  const char* vj = "Déclaration d'impôt des associations et fondations";
  const char* a1 = "Formulaire A1";
  const char* ab = "Indications sur les participations";
  const Case cases[] = {
      {"GHS GHA", gh, "(P. 1)", "ABCD", false, 1, 160, {34, -1, -1}},
      {"GHS GHB", gh, "(P. 2)", "ABCD", false, 0, 160, {9, 28, 3}},
      // The page tables' counts replace the registered ones (4, 14, 1).
      {"GHS GHC", gh, "(P. 3)", "ABCD", false, 0, 160, {4, 16, 1}},
      {"GHS GHD", gh, "(P. 4)", "ABCD", false, 0, 8, {8, 27, 5}},
      {"VJS VJA", vj, "(P. 1)", "ABCD", false, 1, 160, {35, -1, -1}},
      {"VJS VJD", vj, "(P. 4)", "ABCD", false, 0, 8, {13, 21, 3}},
      {"AAA AAA", a1, "Page 1", "AB--", false, 1, 160, {27, 75, 11}},
      {"AAA AAB", a1, "Page 2", "AB--", false, 0, 160, {36, 37, 7}},
      {"ABA ABA", ab, "(P. 1)", "AB--", false, 1, 160, {6, -1, -1}},
      {"ABA ABB", ab, "(P. 2)", "AB--", true, 0, 160, {22, 62, 3}},
      {"ISA ISA", "Répartition intercommunale de l'impôt", "", "A---", false, 1, 9, {5, 118, 44}},
      {"SAA SAA", "Répartition intercantonale de l'impôt", "", "A---", false, 1, 9, {10, 118, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.landscape ? 297 : 210);
    EXPECT_EQ(form.Height, c.landscape ? 210 : 297);
    EXPECT_EQ(form.FormStyle, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_EQ(form.DialogForm, QString());
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

class VsCatalogueRouting : public canton_testing::ValaisFixture {
 protected:
  void SetUp() override {
    ValaisFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups reach the
// federal catalogue with the takeover mark of page A of the groups the takeover offers.
TEST_F(VsCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "VJS VJC", "AAA AAB", "ABA ABB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  for (const char* key : {"Trenner", "RVA RVA", "KKA KKA", "KKA KKB", "WJ0 WJA", "WJ1 WJA", "L00 LAA", "HFO HFO", "BBA BBA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(Trenner,Cap,0,0)", "DefineFederalPages(RVA RVA,Cap,0,1)",
                         "DefineFederalPages(KKA KKA,Cap,0,1)", "DefineFederalPages(KKA KKB,Cap,0,0)",
                         "DefineFederalPages(WJ0 WJA,Cap,0,1)", "DefineFederalPages(WJ1 WJA,Cap,0,0)",
                         "DefineFederalPages(L00 LAA,Cap,0,1)", "DefineFederalPages(HFO HFO,Cap,0,0)",
                         "DefineFederalPages(BBA BBA,Cap,0,0)"}));
}

TEST_F(VsCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHA", {34, -1, -1}},  {"GHC", {4, 16, 1}},   {"SAA", {10, 118, 44}}, {"ISA", {5, 118, 44}}, {"VJA", {35, -1, -1}},
      {"VJC", {3, 15, 1}},    {"ABA", {6, -1, -1}},  {"ABB", {22, 62, 3}},   {"BKA", {15, 101, 14}}, {"KKC", {5, 159, 15}},
      {"VSC", {1, 0, -1}},    {"WKB", {43, 85, 2}},  {"RVB", {0, -1, -1}},   {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "ISB", "AAC", "VEA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A007", "A031"}, {"GHB", "N000", "N026"}, {"GHD", "N000", "A008"}, {"VJA", "A007", "A032"},
      {"VJC", "A000", "N014"}, {"VJD", "N000", "A013"}, {"AAA", "A001", "N075"}, {"AAB", "A000", "A035"},
      {"ISA", "N025", "N112"}, {"SAA", "N025", "N112"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("ABB")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(ABB)"});
}

TEST_F(VsCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"NOA", "BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"VLB", "RVB", "GHA", "SAA", "VSB"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
