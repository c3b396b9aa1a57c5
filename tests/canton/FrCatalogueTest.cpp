// The Fribourg forms menu, catalogue and page tables: what each kind of return sees and where it
// starts, the pages every menu registers (also hidden), the page records with their captions in
// German and French, sizes, next sheets and takeover marks, the value counts, the keyboard's
// first and last fields, the tables of the table pages by the active field, the pages without an
// original.
#include "FribourgFixture.h"
#include "Recorders.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;

class FrCatalogue : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }
  MenuFederalForms* federal = nullptr;
};

QStringList sheets(const char* prefix, const char* page, int first, int count) {
  QStringList keys;
  for (int n = first; n < first + count; ++n) keys << QLatin1String(prefix) + QString::number(n) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

const QStringList kMain{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kAssociation{"VEA VEA", "VEA VEB", "VEA VEC", "VEA VED"};
const QStringList kAllocation = QStringList{"IJA IJA"} + sheets("I0", "IJA", 1, 5);
const QStringList kDepreciation = sheets("AA", "AAA", 0, 4);
const QStringList kSupplements = sheets("G3", "G3A", 0, 4);
const QStringList kProperties = QStringList{"HJA HJA"} + sheets("H0", "VXA", 0, 4);
const QStringList kCompanyLists = QStringList{"WJA WJA"};
const QStringList kParticipations{"ABA ABA", "ABA ABB", "ZEA ZEA"};
const QStringList kFurther = sheets("G0", "GXA", 0, 4);

TEST_F(FrCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* startPage;
    QStringList federal;
  };
  const QStringList always{"RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const Case cases[] = {
      {"company", canton_testing::kFrCompany,
       kMain + kSupplements + kAllocation + kCompanyLists + kDepreciation + kParticipations + kFurther, "GHS GHA",
       partnershipHidden + always},
      {"association", canton_testing::kFrAssociation, kAssociation + kProperties + kAllocation + kDepreciation, "VEA VEA",
       partnershipHidden + always},
      {"partnership", canton_testing::kFrPartnership, kDepreciation, "GHS GHA",
       QStringList{"KK start", "BU", "WK", "SK", "MA"} + always},
      {"corporation", canton_testing::kFrCorporation, kAllocation + kDepreciation, "GHS GHA", partnershipHidden + always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(federal->groups, c.federal);
    // Every Fribourg page is registered whatever the kind, the hidden ones invisible.
    EXPECT_EQ(core::gTaxForms().Count(), 4 + 4 + 4 + 5 + 6 + 1 + 8 + 2 + 1 + 4);
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      const bool entryShown = c.shown.contains(form.key) || c.shown.contains(form.key.left(6) + QLatin1Char('A'));
      EXPECT_EQ(form.Invisible, !entryShown) << form.key.toStdString();
    }
  }
}

TEST_F(FrCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kFrCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int width, height, style, takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 297, 0, 1, 2, "", {49, -1, -1}},
      {"GHS GHB", "Steuererklärung", "(S. 2)", "ABCD", 210, 297, 0, 0, -1, "", {79, 79, -1}},
      {"GHS GHC", "Steuererklärung", "(S. 3)", "ABCD", 210, 297, 0, 0, 28, "", {7, 77, -1}},
      {"VEA VEA", "Steuererklärung für Vereine und Stiftungen", "(S. 1)", "ABCD", 210, 297, 0, 1, 1, "", {47, -1, -1}},
      {"VEA VEB", "Steuererklärung für Vereine und Stiftungen", "(S. 2)", "ABCD", 210, 297, -1, 0, 6, "", {69, 82, -1}},
      {"VEA VED", "Steuererklärung für Vereine und Stiftungen", "(S. 4)", "ABCD", 210, 297, 0, 0, 4, "", {10, 45, 7}},
      {"G31 G3A", "Ergänzende Angaben zur Erfolgsrechnung", "", "A---", 210, 297, 0, 0, -1, "", {79, 79, -1}},
      {"ABA ABA", "Angaben über Beteiligungen", "(S. 1)", "AB--", 297, 210, -1, 1, 99, "", {46, 99, -1}},
      {"ABA ABB", "Angaben über Beteiligungen", "(S. 2)", "AB--", 297, 210, -1, 0, 98, "", {1, 98, 3}},
      {"AA0 AAA", "Angaben über Abschreibungen", "Blatt 1", "AB--", 297, 210, 0, 1, 1, "AA1 AA", {31, 95, 20}},
      {"AA0 AAB", "Angaben über Abschreibungen", "Blatt 1", "AB--", 297, 210, 0, 0, 1, "", {19, 41, 20}},
      {"AA2 AAA", "Angaben über Abschreibungen", "Blatt 3", "AB--", 297, 210, 0, 0, 1, "AA3 AA", {31, 95, 20}},
      {"AA3 AAA", "Angaben über Abschreibungen", "Blatt 4", "AB--", 297, 210, 0, 0, 1, "", {31, 95, 20}},
      {"HJA HJA", "Steuererklärung für Liegenschaften", " ", "A---", 210, 297, 0, 1, 1, "", {53, 89, -1}},
      {"ZEA ZEA", "Zusätzliche Angaben", " ", "A---", 210, 297, 0, 1, 0, "", {33, 42, -1}},
      {"WJA WJA", "Verzeichnis der Wertschriften und der Schulden", " ", "A---", 210, 297, -1, 1, 6, "", {150, 116, -1}},
      {"IJA IJA", "Interkantonale Steuerausscheidung", "Blatt 1", "A---", 210, 297, 0, 1, 10, "I01 IJ", {21, 120, 34}},
      {"I04 IJA", "Interkantonale Steuerausscheidung", "Blatt 5", "A---", 210, 297, 0, 0, 10, "I05 IJ", {21, 120, 34}},
      {"I05 IJA", "Interkantonale Steuerausscheidung", "Blatt 6", "A---", 210, 297, 0, 0, 10, "", {21, 120, 34}},
      {"G00 GXA", "Weitere Liegenschaften", "Blatt 1", "A---", 297, 210, 0, 0, 1, "G01 GX", {103, 143, -1}},
      {"G03 GXA", "Weitere Liegenschaften", "Blatt 4", "A---", 297, 210, 0, 0, 1, "", {103, 143, -1}},
      {"H00 VXA", "Weitere Liegenschaften", "Blatt 2", "A---", 297, 210, 0, 0, 1, "H01 VX", {103, 143, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// The user's language decides the titles and the page marks; the allocation's title key is not
// its menu key.
TEST_F(FrCatalogue, CaptionsFollowTheUsersLanguage) {
  struct Case {
    const char* key;
    std::int16_t language;
    const char* caption;
    const char* caption2;
  };
  const Case cases[] = {
      {"GHS GHB", 1, "Steuererklärung", "(S. 2)"},
      {"GHS GHB", 2, "Déclaration d'impôt", "(P. 2)"},
      {"ABA ABB", 2, "Indications sur les participations", "(P. 2)"},
      {"IJA IJA", 2, "Répartition intercantonale de l'impôt", "Feuille 1"},
      {"AA1 AAB", 2, "Indications sur les amortissements", "Feuille 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.language));
    EXPECT_EQ(captionInLanguage(c.key, c.language, canton_testing::kFrCompany), QString::fromUtf8(c.caption));
    EXPECT_EQ(page(c.key).Caption2, QString::fromUtf8(c.caption2));
  }
  core::gProjekt().Sprachwahl = 2;
  buildCatalogue(canton_testing::kFrCompany);
  EXPECT_EQ(menuCaption("IJA"), QStringLiteral("&P. Répartition intercantonale"));
  EXPECT_EQ(menuCaption("G32 G3A"), QStringLiteral("Feuille complémentaire &3"));
  EXPECT_EQ(menuCaption("GHS GHC"), QStringLiteral("Page &3"));
}

// A two-page form registers from its page-A entry only; other groups reach the federal
// catalogue with the takeover mark on the page A of the listed groups.
TEST_F(FrCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "VEA VEB", "ABA ABB", "AA1 AAB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  for (const char* key : {"RVA RVA", "VL0 VLA", "KKA KKB", "KKA KKA", "Trenner", "M80 M8A", "D3L D3A"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"RVA RVA|Cap|1", "VL0 VLA|Cap|1", "KKA KKB|Cap|0", "KKA KKA|Cap|1", "Trenner|Cap|0",
                                         "M80 M8A|Cap|0", "D3L D3A|Cap|1"}));
}

class FrPageTables : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    FribourgFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

TEST_F(FrPageTables, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("WJA")), (Counts{150, 116, -1}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("VXA")), (Counts{103, 143, -1}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("KKC")), (Counts{5, 159, 15}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("ZIA")), (Counts{52, 45, 1}));
  for (const char* unknown : {"XYZ", "", "GHE", "NAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A006", "A047"}, {"VED", "N000", "A010"}, {"ABB", "N000", "A001"}, {"IJA", "N000", "N119"},
      {"GXA", "A002", "A095"}, {"VXA", "A002", "A095"}, {"WJA", "A005", "A150"}, {"G3A", "A000", "A079"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("KKB")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(KKB)"});
}

TEST_F(FrPageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"NOA", "G2C", "VSA", "GHA", "IJA"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// The participations' fixed tables; on the securities list and the associations' page 2 the
// active field's kind and index choose the first matching table, the rows taken as they stand.
TEST_F(FrPageTables, TheTablesFollowTheActiveField) {
  struct Case {
    const char* page;
    const char* kind;  // "" no active field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> untouched{99, 5, 5, 5, 5};
  const Case cases[] = {
      {"ABA", "", 0, {14, 5, 46, 0, 97}},    {"ABB", "VN", 3, {14, -1, -1, 0, 97}},
      {"WJA", "VA", 32, {7, 5, 32, 0, 20}},  {"WJA", "VN", 20, {7, 5, 32, 0, 20}},
      {"WJA", "VA", 33, {7, 33, 60, 21, 41}}, {"WJA", "VN", 41, {7, 33, 60, 21, 41}},
      {"WJA", "VN", 63, {8, 75, 106, 64, 87}}, {"WJA", "VA", 148, {5, 139, 148, 112, 116}},
      {"WJA", "VN", 111, {8, 107, 138, 88, 111}}, {"WJA", "VN", 112, none},
      {"WJA", "VA", 149, none},               {"WJA", "", 0, untouched},
      {"VEB", "VA", 17, {9, 0, 17, 0, 26}},  {"VEB", "VN", 53, {8, 18, 35, 27, 53}},
      {"VEB", "VN", 70, {4, 52, 59, 70, 77}}, {"VEB", "VA", 69, {5, 60, 69, 78, 82}},
      {"VEB", "", 0, untouched},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VAsFirst = grids.VAsLast = grids.VNsFirst = grids.VNsLast = 5;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    if (c.region != untouched) {
      EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    }
    EXPECT_EQ(g.VDsFirst, -1);
    EXPECT_EQ(g.ArtsFirst, -1);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  forms::setCurrentField(nullptr);
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

}  // namespace
