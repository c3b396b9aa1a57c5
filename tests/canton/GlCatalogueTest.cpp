// The Glarus forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, and where it starts; the entries that register nothing; the page records with
// their captions, sizes, next sheets and takeover marks; the value counts; the keyboard's first
// and last fields; the pages without an original; the identity the build starts with.
#include "GlarusFixture.h"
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

// The menu with the federal forms' own entries, as the build's start installs them.
class GlCatalogue : public canton_testing::MenuRowsFixture<canton_testing::GlarusFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::gl::glMenuRows); }
};

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(bool kapital, bool verein, bool kollektiv) {
  const bool company = !verein && !kollektiv;
  QStringList r{"Forms"};
  if (kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (verein) r << QStringList{"VJ", "-"};
  if (kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (company) r << QStringList{"SRA", "SRA SRA", "SRA SRB", "-"};
  if (!kollektiv) r << QStringList{"WJ", "DA2", "D3L", "-", "SJ", "-"};
  if (company) r << QStringList{"AB", "-", "NA", "-"};
  if (!kollektiv) r << QStringList{"BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "-", "G2", "VSA", "PGA", "VTA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(GlCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList rows;
    const char* startPage;
  };
  const Case cases[] = {
      {"company", canton_testing::kGlCompany, expectedRows(true, false, false), "GHS GHA"},
      {"association", canton_testing::kGlAssociation, expectedRows(false, true, false), "VJS VJA"},
      {"partnership", canton_testing::kGlPartnership, expectedRows(false, false, true), "KKA KKA"},
      {"none of the three", canton_testing::kGlNone, expectedRows(false, false, false), "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), c.rows);
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Glarus page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHA", "GHS GHD", "SRA SRB", "N00 NAA", "N09 NAA", "ABA ABA"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
  // Without a company the main return's pages exist, invisible; associations and partnerships
  // have no divisional accounts.
  buildCatalogue(canton_testing::kGlAssociation);
  for (const char* key : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "SRA SRA", "N00 NAA"})
    EXPECT_TRUE(page(key).Invisible) << key;
  buildCatalogue(canton_testing::kGlPartnership);
  for (const char* key : {"GHS GHA", "SRA SRB", "ABA ABA"}) EXPECT_TRUE(page(key).Invisible) << key;
  buildCatalogue(canton_testing::kGlCompany);
  for (const char* key : {"GHS GHA", "SRA SRA", "N00 NAA", "ABA ABA"}) EXPECT_FALSE(page(key).Invisible) << key;
}

TEST_F(GlCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kGlCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    bool landscape;
    int takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* gh = "Steuererklärung";
  const char* na = "Veränderung der Gestehungskosten von Beteiligungen";
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", "ABCD", false, 1, 160, "", {36, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", false, 0, 160, "", {8, 54, 13}},
      {"GHS GHC", gh, "(S. 3)", "ABCD", false, 0, 160, "", {13, 59, 12}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", false, 0, 160, "", {21, 31, 3}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", false, 0, 160, "", {3, 23, 9}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", false, 0, 160, "", {0, -1, -1}},
      {"N00 NAA", na, "Blatt 1", "A---", true, 0, 4, "N01 NA", {12, 84, 4}},
      {"N05 NAA", na, "Blatt 6", "A---", true, 0, 4, "N06 NA", {12, 84, 4}},
      {"N09 NAA", na, "Blatt 10", "A---", true, 0, 4, "", {12, 84, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.landscape ? 297 : 210);
    EXPECT_EQ(form.Height, c.landscape ? 210 : 297);
    EXPECT_EQ(form.FormStyle, 0);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

class GlCatalogueRouting : public canton_testing::GlarusFixture {
 protected:
  void SetUp() override {
    GlarusFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups, the later
// change-of-cost sheets among them, reach the federal catalogue with the takeover mark of the
// first page of the groups the takeover offers.
TEST_F(GlCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHC", "GHS GHD", "SRA SRB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"RVA RVA", "ABA ABA", "ABA ABB", "AB1 ABA", "N10 NAA", "KKA KKA", "VJS VJA", "M8A M8A", "AAA AAA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(ABA ABA,Cap,0,1)",
                         "DefineFederalPages(ABA ABB,Cap,0,0)", "DefineFederalPages(AB1 ABA,Cap,0,0)",
                         "DefineFederalPages(N10 NAA,Cap,0,0)", "DefineFederalPages(KKA KKA,Cap,0,1)",
                         "DefineFederalPages(VJS VJA,Cap,0,1)", "DefineFederalPages(M8A M8A,Cap,0,1)",
                         "DefineFederalPages(AAA AAA,Cap,0,0)"}));
}

TEST_F(GlCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHC", {13, 59, 12}}, {"SRA", {3, 23, 9}},  {"SRB", {0, -1, -1}},  {"NAA", {12, 84, 4}},
      {"ABB", {22, 62, 3}},  {"KKC", {5, 159, 15}}, {"VSC", {1, 0, -1}},   {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "SSA", "AAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A002", "A035"}, {"GHB", "N000", "N051"}, {"GHC", "N000", "N058"},
      {"GHD", "N000", "A021"}, {"SRA", "N000", "A003"}, {"SRB", "A000", "A000"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("NAA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(NAA)"});
}

TEST_F(GlCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"NOA", "BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"VLB", "RVB", "VTA", "G2C", "GHA", "SRB"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
