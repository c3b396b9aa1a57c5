// The Thurgau forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, and where it starts; the pages of hidden entries; the page records with their
// captions, sizes, next sheets and takeover marks; the keys that register nothing; the value
// counts; the keyboard's first and last fields; the pages without an original.
#include "ThurgauFixture.h"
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

class TgCatalogue : public canton_testing::MenuRowsFixture<canton_testing::ThurgauFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::tg::tgMenuRows); }
};

QStringList sheets(const char* prefix, int count, const char* page) {
  QStringList keys;
  for (int n = 0; n < count; ++n) keys << QStringLiteral("%1%2 %3").arg(QLatin1String(prefix)).arg(n).arg(QLatin1String(page));
  return keys;
}

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(const CaseFlags& f) {
  const bool company = f.Kapital || f.Ausser;
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Ausser) r << QStringList{"GAS", "GAS GAA", "GAS GAB", "GAS GAC", "GAS GAD", "-"};
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv) r << QStringList{"WJ", "-", "HJA"} << sheets("HJ", 4, "HJA") << QStringList{"SAA SAA", "-"};
  if (company) r << QStringList{"HVA", "HVA HVA", "HVA HVB", "HVA HVC", "HVA HVD", "-"};
  r << "AA" << sheets("AA", 4, "AAA") << "-";
  if (company) r << QStringList{"ABA", "ABA ABA", "ABA ABB", "ABA ABC", "ABA ABD"};
  if (f.Kapital) r << QStringList{"A2", "A2A A2A", "AB1 A2A"};
  if (company) r << "NS" << sheets("NS", 9, "NSA");
  if (f.Kapital) r << "ND" << sheets("ND", 9, "NDA") << "-";
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  if (f.Kapital) r << QStringList{"BVA BVA", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "M8A", "PGA", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(TgCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"capital company", canton_testing::kTgCompany, "GHS GHA"},
      {"company outside the canton", canton_testing::kTgOutOfCanton, "GAS GAA"},
      {"association", canton_testing::kTgAssociation, "VJS VJA"},
      {"partnership", canton_testing::kTgPartnership, "KKA KKA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), expectedRows(c.flags));
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Thurgau page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHD", "GAS GAD", "HJ3 HJB", "SAA SAA", "HVA HVD", "AA3 AAB", "ABA ABD", "NS8 NSA", "ND8 NDA",
                            "BVA BVA", "A2A A2B", "AB1 A2B"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
}

TEST_F(TgCatalogue, PagesOfHiddenEntriesStayInvisible) {
  expectVisibility(canton_testing::kTgOutOfCanton, {"GHS GHA", "GHS GHD", "A2A A2A", "AB1 A2B", "ND0 NDA", "BVA BVA"},
                   {"GAS GAA", "GAS GAD", "HVA HVB", "ABA ABC", "NS4 NSA", "AA2 AAB", "HJ1 HJA"});
  expectVisibility(canton_testing::kTgPartnership, {"GHS GHA", "GAS GAA", "HJ0 HJA", "SAA SAA", "HVA HVA", "ABA ABA", "NS0 NSA"},
                   {"AA0 AAA", "KKA KKA"});
  expectVisibility(canton_testing::kTgCompany, {"GAS GAA", "GAS GAB"},
                   {"GHS GHA", "GHS GHC", "BVA BVA", "ND8 NDA", "A2A A2A", "AB1 A2A", "HJ3 HJB"});
}

TEST_F(TgCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kTgCompany);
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
  const char* gh = "Steuererklärung Kapitallgesellschaften";
  const char* ga = "Steuererklärung ausserkantonale Kapitalgesellschaften";
  const char* hj = "EB bei Liegenschaftenbesitz Thurgau";
  const char* aa = "Angaben über Abschreibungen und Rückstellungen";
  const char* ab = "Angaben über Beteiligungen Formular 53";
  const char* ns = "Nachweis für Veränderung der Gestehungskosten (Staat)";
  const char* nd = "Nachweis für Veränderung der Gestehungskosten (Bund)";
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", "ABCD", false, 1, 160, "", {50, -1, -1}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", false, 0, 160, "", {35, 24, 3}},
      {"GAS GAA", ga, "(S. 1)", "ABCD", false, 1, 160, "", {49, -1, -1}},
      {"GAS GAC", ga, "(S. 3)", "ABCD", false, 0, 160, "", {10, 39, 8}},
      {"HJ0 HJA", hj, "Blatt 1", "AB--", false, 1, 160, "HJ1 HJ", {12, 6, -1}},
      {"HJ0 HJB", hj, "Blatt 1", "AB--", false, 0, 160, "HJ1 HJ", {1, 20, 5}},
      {"HJ3 HJA", hj, "Blatt 4", "AB--", false, 0, 160, "", {12, 6, -1}},
      {"SAA SAA", "EB bei Betriebsstätten", "", "A---", false, 1, 160, "", {10, 26, 1}},
      {"HVA HVA", "Hilfsblatt für Verwaltungs- und gem. Gesellschaften", "(S. 1)", "ABCD", false, 1, 160, "", {0, -1, -1}},
      {"AA0 AAA", aa, "(S. 1)", "AB--", true, 1, 160, "AA1 AA", {29, 79, 31}},
      {"AA2 AAB", aa, "(S. 2)", "AB--", true, 0, 160, "AA3 AA", {20, 35, 5}},
      {"AA3 AAA", aa, "(S. 1)", "AB--", true, 0, 160, "", {29, 79, 31}},
      {"ABA ABA", ab, "(S. 1)", "ABCD", false, 1, 160, "", {2, -1, -1}},
      {"ABA ABB", ab, "(S. 2)", "ABCD", true, 0, 160, "", {44, 109, 17}},
      {"ABA ABC", ab, "(S. 3)", "ABCD", true, 0, 160, "", {1, 45, 20}},
      {"ABA ABD", ab, "(S. 4)", "ABCD", false, 0, 160, "", {0, -1, -1}},
      {"NS0 NSA", ns, "Blatt 1", "A---", true, 1, 160, "NS1 NS", {9, 89, -1}},
      {"NS8 NSA", ns, "Blatt 9", "A---", true, 0, 160, "", {9, 89, -1}},
      {"ND0 NDA", nd, "Blatt 1", "A---", true, 1, 160, "ND1 ND", {9, 89, -1}},
      {"ND7 NDA", nd, "Blatt 8", "A---", true, 0, 160, "ND8 ND", {9, 89, -1}},
      {"ND8 NDA", nd, "Blatt 9", "A---", true, 0, 160, "", {9, 89, -1}},
      {"BVA BVA", "Berechnung des verdeckten Eigenkapitals", "", "A---", false, 0, 4, "", {0, 48, 0}},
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
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
  // The menu entry reads "Kapitalgesellschaften", the page caption keeps its own spelling.
  EXPECT_EQ(menuCaption("GHS"), QString::fromUtf8("&Steuererklärung Kapitalgesellschaften"));
}

class TgCatalogueRouting : public canton_testing::ThurgauFixture {
 protected:
  void SetUp() override {
    ThurgauFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups, separators
// and the federal participation sheets among them, reach the federal catalogue with the takeover
// mark of the first page of the groups the takeover offers.
TEST_F(TgCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHC", "GAS GAD", "HJ1 HJB", "HVA HVC", "AA0 AAB", "ABA ABD"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"A2A A2A", "AB1 A2A", "Trenner", "VJS VJA", "RVA RVA", "KKA KKA", "WJ0 WJA", "WJ1 WJA", "NS9 NSA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(A2A A2A,Cap,0,1)", "DefineFederalPages(AB1 A2A,Cap,0,0)",
                         "DefineFederalPages(Trenner,Cap,0,0)", "DefineFederalPages(VJS VJA,Cap,0,1)",
                         "DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(KKA KKA,Cap,0,1)",
                         "DefineFederalPages(WJ0 WJA,Cap,0,1)", "DefineFederalPages(WJ1 WJA,Cap,0,0)",
                         "DefineFederalPages(NS9 NSA,Cap,0,0)"}));
}

TEST_F(TgCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHB", {9, 42, 9}},    {"GAD", {34, 24, 3}},  {"HVC", {2, 50, 28}},   {"AAB", {20, 35, 5}},  {"ABD", {0, -1, -1}},
      {"NDA", {9, 89, -1}},   {"BVA", {0, 48, 0}},   {"A2B", {22, 62, 3}},   {"BKA", {15, 101, 14}}, {"KKC", {5, 159, 15}},
      {"VSC", {1, 0, -1}},    {"WKB", {43, 85, 2}},  {"SKA", {56, 19, 3}},   {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "HJC", "NAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A008", "A045"}, {"GHD", "N000", "A017"}, {"GAD", "N008", "A017"}, {"HJB", "N000", "A001"},
      {"ABD", "A000", "A000"}, {"HVD", "A000", "A000"}, {"A2A", "A005", "A004"}, {"NSA", "A009", "A007"},
      {"NDA", "A009", "A007"}, {"BVA", "A000", "N047"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("VJA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(VJA)"});
}

TEST_F(TgCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"NOA", "BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"VLB", "RVB", "GHA", "BVA", "ABD"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
