// The Schwyz forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, and where it starts; the pages of hidden entries; the page records with their
// captions, sizes, next sheets and takeover marks; the keys that register nothing; the value
// counts; the keyboard's first and last fields; the securities list's table regions; the pages
// without an original.
#include "SchwyzFixture.h"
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

class SzCatalogue : public canton_testing::MenuRowsFixture<canton_testing::SchwyzFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::sz::szMenuRows); }
};

// The rows of the menu as the forms menu lists them for each kind of return: a partnership sees
// none of the entries from the allocation to the salary certificates.
QStringList expectedRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "CGA CGA", "CSA CSA", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "CVA CVA", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv)
    r << QStringList{"SS", "-", "WJ", "-", "SJ", "-", "AB", "-", "AA", "AAA AAA", "AAA AAB", "AK", "AK1 AKA", "AK2 AKA",
                     "AK3 AKA", "-", "SRA", "SRA SRA", "SRA SRB", "-", "BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(SzCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"capital company", canton_testing::kSzCompany, "GHS GHA"},
      {"association", canton_testing::kSzAssociation, "VJS VJA"},
      {"partnership", canton_testing::kSzPartnership, "KKA KKA"},
      {"none of them", CaseFlags{}, "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), expectedRows(c.flags));
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Schwyz page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHD", "VJS VJD", "CGA CGA", "CSA CSA", "CVA CVA", "AAA AAB", "AK3 AKA", "SRA SRB",
                            "WJ3 WJB", "SJ3 SJB"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
}

TEST_F(SzCatalogue, PagesOfHiddenEntriesStayInvisible) {
  expectVisibility(canton_testing::kSzCompany, {"VJS VJA", "VJS VJD", "CVA CVA", "KKA KKA"},
                   {"GHS GHA", "GHS GHD", "CGA CGA", "CSA CSA", "AAA AAB", "AK2 AKA", "SRA SRB", "WJ1 WJA", "SJ0 SJB"});
  expectVisibility(canton_testing::kSzAssociation, {"GHS GHA", "GHS GHC", "CGA CGA", "CSA CSA"},
                   {"VJS VJA", "VJS VJD", "CVA CVA", "AAA AAA"});
  expectVisibility(canton_testing::kSzPartnership, {"GHS GHA", "VJS VJB", "AAA AAA", "AK1 AKA", "SRA SRA", "WJ0 WJA", "SJ2 SJB"},
                   {"KKA KKA", "RVA RVA", "ZIA ZIA"});
}

TEST_F(SzCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kSzCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    bool landscape;
    int formStyle, takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* gh = "Steuererklärung";
  const char* vj = "Steuererklärung für Vereine";
  const char* aa = "Angaben über Abschreibungen und Verlustverrechnung";
  const char* ak = "Beiblätter zu Angaben über Abschreibungen";
  const char* wj = "Wertschriftenverzeichnis";
  const char* sj = "Schuldenverzeichnis";
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", "ABCD", false, 0, 1, 160, "", {31, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", false, 0, 0, 160, "", {5, 53, 9}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", false, 0, 0, 160, "", {24, 1, -1}},
      {"VJS VJA", vj, "(S. 1)", "ABCD", false, 0, 1, 160, "", {29, -1, -1}},
      {"VJS VJC", vj, "(S. 3)", "ABCD", false, 0, 0, 160, "", {12, 51, 7}},
      {"CGA CGA", "Checkliste für Kapitalgesellschaften", "", "A---", false, 0, 0, 160, "", {12, -1, -1}},
      {"CSA CSA", "Checkliste für Sekundär Steuerpflichtige", "", "A---", false, 0, 0, 160, "", {4, -1, -1}},
      {"CVA CVA", "Checkliste für Vereine, Stiftungen und übrige jur. Personen", "", "A---", false, 0, 0, 160, "", {6, -1, -1}},
      {"AAA AAA", aa, "(S. 1)", "AB--", true, 0, 1, 160, "", {31, 65, 23}},
      {"AAA AAB", aa, "(S. 2)", "AB--", true, 0, 0, 160, "", {-1, 21, 7}},
      {"AK1 AKA", ak, "Beiblatt 1", "A---", true, 0, 0, 160, "AK2 AK", {31, 65, 23}},
      {"AK2 AKA", ak, "Beiblatt 2", "A---", true, 0, 0, 160, "AK3 AK", {31, 65, 23}},
      {"AK3 AKA", ak, "Beiblatt 3", "A---", true, 0, 0, 160, "", {31, 65, 23}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", false, 0, 0, 0, "", {37, 33, 26}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", false, 0, 0, 1, "", {6, 109, 14}},
      {"WJ0 WJA", wj, "Blatt 1", "AB--", true, -1, 1, 160, "WJ1 WJ", {81, 62, 2}},
      {"WJ0 WJB", wj, "Blatt 1", "AB--", true, -1, 0, 160, "", {89, 59, 2}},
      {"WJ2 WJA", wj, "Blatt 3", "AB--", true, -1, 0, 160, "WJ3 WJ", {81, 62, 2}},
      {"WJ3 WJA", wj, "Blatt 4", "AB--", true, -1, 0, 160, "", {81, 62, 2}},
      {"SJ0 SJA", sj, "Blatt 1", "AB--", false, 0, 1, 160, "SJ1 SJ", {51, 19, 3}},
      {"SJ1 SJB", sj, "Blatt 2", "AB--", false, 0, 0, 160, "", {39, 34, 3}},
      {"SJ3 SJA", sj, "Blatt 4", "AB--", false, 0, 0, 160, "", {51, 19, 3}},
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
    EXPECT_EQ(form.FormStyle, c.formStyle);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_FALSE(form.OnlyOriginalDruck);
    EXPECT_FALSE(form.HiddenDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
  // The menu's captions differ from the page titles.
  EXPECT_EQ(menuCaption("AK"), QString::fromUtf8("&Beiblätter zum Angaben über Abschreibungen"));
  EXPECT_EQ(menuCaption("AK2 AKA"), QString::fromUtf8("Beiblatt &2"));
  EXPECT_EQ(menuCaption("GHS GHC"), QString::fromUtf8("Seite &3"));
  buildCatalogue(canton_testing::kSzAssociation);
  EXPECT_EQ(menuCaption("CVA CVA"), QString::fromUtf8("Checkliste für Vereine"));
}

class SzCatalogueRouting : public canton_testing::SchwyzFixture {
 protected:
  void SetUp() override {
    SchwyzFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups and
// separators reach the federal catalogue with the takeover mark of the first page of the groups
// the takeover offers.
TEST_F(SzCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "VJS VJC", "AAA AAB", "SRA SRB", "WJ0 WJB", "SJ2 SJB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  for (const char* key : {"Trenner", "KKA KKA", "RVA RVA", "BLA BLB", "ABA ABA", "WK0 WKA", "WK1 WKA", "L00 LAA", "HFO HFO"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(Trenner,Cap,0,0)", "DefineFederalPages(KKA KKA,Cap,0,1)",
                         "DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(BLA BLB,Cap,0,0)",
                         "DefineFederalPages(ABA ABA,Cap,0,1)", "DefineFederalPages(WK0 WKA,Cap,0,1)",
                         "DefineFederalPages(WK1 WKA,Cap,0,0)", "DefineFederalPages(L00 LAA,Cap,0,1)",
                         "DefineFederalPages(HFO HFO,Cap,0,0)"}));
}

TEST_F(SzCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"WJA", {81, 62, 2}},  {"WJB", {89, 59, 2}},   {"SRB", {6, 109, 14}},  {"AAB", {-1, 21, 7}},   {"GHC", {5, 48, 7}},
      {"VJD", {18, 1, -1}},  {"BKA", {15, 101, 14}}, {"KKC", {5, 159, 15}},  {"EPC", {0, -1, -1}},   {"SSA", {21, 116, 93}},
      {"RVB", {0, -1, -1}},  {"VSC", {1, 0, -1}},    {"ZIA", {52, 45, 1}},   {"CVA", {6, -1, -1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "AKB", "NAA", "HJA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  // The Schwyz pairs win over the federal ones; GHD starts after the field it ends on.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A008", "A029"}, {"GHD", "A019", "A016"}, {"VJC", "A000", "N051"}, {"WJA", "A000", "N062"},
      {"WJB", "A000", "N059"}, {"SJA", "A002", "N019"}, {"AKA", "A002", "N065"}, {"CGA", "A000", "A010"},
      {"SRB", "N000", "A002"}, {"AAB", "N000", "N021"},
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

// The securities list's lines with their kind cells; another page gets the federal regions.
TEST_F(SzCatalogueRouting, TheSecuritiesListsTableRegions) {
  struct Case {
    const char* page;
    std::array<int, 7> region;  // lines, VA, VN and kind runs
  };
  const Case cases[] = {{"WJA", {20, 0, 59, 0, 59, 60, 79}}, {"WJB", {18, 0, 72, 0, 54, 72, 89}}};
  for (const Case& c : cases) {
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 7>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.ArtsFirst, g.ArtsLast}), c.region)
        << c.page;
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.VDsLast, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  core::cantonLayer().MakeGrids(QStringLiteral("D3A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D3A)"});
}

TEST_F(SzCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "AKA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"NOA", "AAA", "G2C", "GHA", "WJB"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
