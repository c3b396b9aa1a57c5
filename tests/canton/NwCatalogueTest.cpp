// The Nidwalden forms menu, catalogue and page tables: what each kind of return sees in the
// forms menu, in order, and where it starts; the pages of hidden entries; the page records with
// their captions, counts and takeover marks; the keys that register nothing; the value counts;
// the keyboard's first and last fields; the securities list's table; the pages without an
// original.
#include "NidwaldenFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "forms/Grids.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

class NwCatalogue : public canton_testing::MenuRowsFixture<canton_testing::NidwaldenFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::nw::nwMenuRows); }
};

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"};
  if (f.Korporation) r << QStringList{"KJS", "KJS KJA", "KJS KJB", "KJS KJC", "KJS KJD", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (f.Kapital)
    r << QStringList{"WJV", "WJV WJA", "WJV WJB", "WJV WJC", "WJV WJD", "AB", "-", "SRA SRA", "-", "LXA LXA", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "-", "DA2", "-", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(NwCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"capital company", canton_testing::kNwCompany, "GHS GHA"},
      {"association", canton_testing::kNwAssociation, "VJS VJA"},
      {"corporation", canton_testing::kNwCorporation, "KJS KJA"},
      {"partnership", canton_testing::kNwPartnership, "KKA KKA"},
      {"none of them", CaseFlags{}, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), expectedRows(c.flags));
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Nidwalden page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHD", "VJS VJD", "KJS KJC", "WJV WJA", "WJV WJD", "SRA SRA", "LXA LXA"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
}

TEST_F(NwCatalogue, PagesOfHiddenEntriesStayInvisible) {
  expectVisibility(canton_testing::kNwAssociation,
                   {"GHS GHA", "GHS GHD", "WJV WJA", "WJV WJD", "ABA ABA", "SRA SRA", "LXA LXA", "KJS KJA"},
                   {"VJS VJA", "VJS VJD", "BLA BLA"});
  expectVisibility(canton_testing::kNwCompany, {"VJS VJA", "KJS KJD", "KKA KKA"},
                   {"GHS GHA", "WJV WJB", "ABA ABA", "SRA SRA", "LXA LXA", "BLA BLA", "L00 LAA"});
  expectVisibility(canton_testing::kNwPartnership, {"BLA BLA", "L00 LAA", "GHS GHA"}, {"KKA KKA", "MA0 MAA", "RVA RVA"});
}

TEST_F(NwCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kNwCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* pattern;
    int formStyle, takeover, highestHidden;
    std::array<int, 3> counts;
  };
  const char* gh = "Steuererklärung";
  const char* kj = "Steuererklärung für Korporationen";
  const char* wj = "Formular 6K";
  const Case cases[] = {
      {"GHS GHA", gh, "ABCD", 0, 1, 160, {28, -1, -1}},
      {"GHS GHB", gh, "ABCD", 0, 0, 160, {9, 41, 9}},
      {"GHS GHD", gh, "ABCD", 0, 0, 160, {15, 15, 3}},
      {"VJS VJA", "Steuererklärung für Vereine", "ABCD", 0, 1, 160, {26, -1, -1}},
      {"VJS VJD", "Steuererklärung für Vereine", "ABCD", 0, 0, 160, {56, 56, 4}},
      {"KJS KJA", kj, "ABCD", 0, 1, 160, {24, -1, -1}},
      {"KJS KJC", kj, "ABCD", 0, 0, 160, {20, 25, 2}},
      {"WJV WJA", wj, "ABCD", -1, 1, 160, {72, 71, 2}},
      {"WJV WJB", wj, "ABCD", 0, 0, 160, {59, 49, 1}},
      {"WJV WJD", wj, "ABCD", 0, 0, 160, {53, 132, 2}},
      {"SRA SRA", "Spartenrechnung für Verwaltungsgesellschaften", "A---", 0, 0, 100, {9, 83, 17}},
      {"LXA LXA", "Spartenrechnung für Lizenzboxgesellschaften", "A---", 0, 0, 100, {9, 41, 12}},
  };
  // The counts are those in force, not the ones registered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_TRUE(form.DialogForm.isEmpty());
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
  EXPECT_EQ(menuCaption("WJV WJA"), QString::fromUtf8("&Werschriftenverzeichnis"));
  EXPECT_EQ(menuCaption("SRA SRA"), QString::fromUtf8("Spa&rtenrechnung für Verwaltungsgesellschaften"));
  EXPECT_EQ(menuCaption("WJV"), QString::fromUtf8("Formular &6K"));
}

class NwCatalogueRouting : public canton_testing::NidwaldenFixture {
 protected:
  void SetUp() override {
    NidwaldenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups and
// separators reach the federal catalogue with the takeover mark of the first page of the groups
// the takeover offers.
TEST_F(NwCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "VJS VJC", "KJS KJB", "WJV WJB", "WJV WJD"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  layer.MakeTaxForms(QStringLiteral("LXA LXA"), QStringLiteral("Spartenrechnung für Lizenzbo&xgesellschaften"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 5);
  for (const char* key : {"Trenner", "KKA KKA", "RVA RVA", "BLA BLB", "ABA ABA", "WK0 WKA", "L00 LAA", "HFO HFO", "MA0 MAA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(Trenner,Cap,0,0)", "DefineFederalPages(KKA KKA,Cap,0,1)",
                         "DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(BLA BLB,Cap,0,0)",
                         "DefineFederalPages(ABA ABA,Cap,0,1)", "DefineFederalPages(WK0 WKA,Cap,0,1)",
                         "DefineFederalPages(L00 LAA,Cap,0,1)", "DefineFederalPages(HFO HFO,Cap,0,0)",
                         "DefineFederalPages(MA0 MAA,Cap,0,1)"}));
}

TEST_F(NwCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  // The counts in force differ from those the catalogue registers for GHB and SRA.
  const std::pair<const char*, Counts> counts[] = {
      {"GHB", {9, 41, 9}},  {"SRA", {9, 83, 17}}, {"LXA", {9, 41, 12}}, {"GHC", {8, 41, 3}},   {"KJC", {20, 25, 2}},
      {"WJD", {53, 132, 2}}, {"BKA", {15, 101, 14}}, {"RVB", {0, -1, -1}}, {"VSC", {1, 0, -1}}, {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "SRB", "CGA", "NAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A007", "A028"}, {"GHB", "N016", "N035"}, {"GHC", "N000", "N024"}, {"GHD", "N008", "A009"},
      {"KJC", "A000", "N023"}, {"VJC", "N000", "N016"}, {"WJA", "A000", "N071"}, {"WJD", "A000", "A045"},
      {"SRA", "A000", "A006"}, {"LXA", "A000", "A009"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("BLA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(BLA)"});
}

// The securities list is a table of 22 lines; the other pages of form 6K have none; another
// page gets the federal regions.
TEST_F(NwCatalogueRouting, TheSecuritiesListsTable) {
  struct Case {
    const char* page;
    std::array<int, 5> region;  // lines, VA and VN runs
  };
  const Case cases[] = {{"WJA", {22, 0, 65, 0, 65}}, {"WJB", {0, -1, -1, -1, -1}}, {"WJD", {0, -1, -1, -1, -1}}};
  for (const Case& c : cases) {
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region) << c.page;
    EXPECT_EQ((std::array<int, 4>{g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast}), (std::array<int, 4>{-1, -1, -1, -1}));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().MakeGrids(QStringLiteral("D3A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D3A)"});
}

TEST_F(NwCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"NOA", "WJA", "G2C", "GHA", "SRA"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
