// The Ticino forms menu, catalogue and page tables: what each kind of return sees and where it
// starts, the Italian captions with their own spellings, the pages every menu registers (also
// hidden), the page records with their sub-captions, sizes, next sheets and takeover marks, the
// value counts, the keyboard's first and last fields, the table regions chosen by the focused
// field, the field options, the options icons' dialogs and the pages without an original.
#include "Recorders.h"
#include "TicinoFixture.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/FieldCaptions.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;
using canton_testing::RecordingSchedules;

class TiCatalogue : public canton_testing::TicinoFixture {
 protected:
  void SetUp() override {
    TicinoFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }
  MenuFederalForms* federal = nullptr;
};

QStringList series(const char* prefix, int first, int last, const char* page, int digits) {
  QStringList keys;
  for (int n = first; n <= last; ++n)
    keys << QLatin1String(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')) + QLatin1Char(' ') +
                QLatin1String(page);
  return keys;
}

QStringList fourPages(const char* key) {
  QStringList keys;
  for (const char letter : {'A', 'B', 'C', 'D'}) keys << QLatin1String(key) + QLatin1Char(letter);
  return keys;
}

TEST_F(TiCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* startPage;
    QStringList federal;
  };
  const QStringList always{"RVA", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const QStringList lists{"WJV WJA", "WJV WJB"};
  const QStringList allegato5{"BLA BLA", "BLA BLB"};
  const Case cases[] = {
      {"company", canton_testing::kTiCompany,
       fourPages("GHS GH") + lists + QStringList{"A00 AMA", "A00 AMB"} + series("A", 1, 7, "AMA", 2) + allegato5 +
           series("B", 0, 9, "B2A", 2) + series("SA", 0, 6, "SAA", 1),
       "GHS GHA", partnershipHidden + QStringList{"LA", "AW"} + always},
      {"branch", canton_testing::kTiBranch, fourPages("GMS GM"), "GMS GMA",
       partnershipHidden + QStringList{"LA hidden", "AW hidden"} + always},
      {"association", canton_testing::kTiAssociation, fourPages("VJS VJ") + lists + allegato5 + QStringList{"DSL DSA"}, "VJS VJA",
       partnershipHidden + QStringList{"LA", "AW hidden"} + always},
      {"partnership", canton_testing::kTiPartnership, fourPages("COA CO"), "COA COA",
       QStringList{"BU", "WK", "SK", "MA", "LA hidden", "AW hidden"} + always},
      {"no kind", CaseFlags{}, QStringList{}, "GHS GHA", partnershipHidden + QStringList{"LA hidden", "AW hidden"} + always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(federal->groups, c.federal);
    // Every Ticino page is registered whatever the kind, the hidden ones invisible (a later
    // page with the entry of its form's first page); Allegato 5 is a federal form.
    EXPECT_EQ(core::gTaxForms().Count(), 4 * 4 + 2 + 2 + 7 + 2 * 10 + 2 * 7 + 1);
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      const bool entryShown = c.shown.contains(form.key) || c.shown.contains(form.key.left(6) + QLatin1Char('A'));
      EXPECT_EQ(form.Invisible, !entryShown) << form.key.toStdString();
    }
  }
}

// The captions as the forms print them, each under a kind that shows it; Modulo C's and
// Allegato 5's page entries take the language file's word for a page, so they follow the user's
// language where the others do not.
TEST_F(TiCatalogue, TheMenuCaptionsAreTheFormsOwnTexts) {
  struct Case {
    CaseFlags kind;
    const char* key;
    const char* italian;
    const char* german;  // nullptr: as in Italian
  };
  const CaseFlags company = canton_testing::kTiCompany;
  const CaseFlags branch = canton_testing::kTiBranch;
  const CaseFlags association = canton_testing::kTiAssociation;
  const CaseFlags partnership = canton_testing::kTiPartnership;
  const char* moduloA = "Modulo &A Dichiarazione d'imposta della persone giuridiche";
  const Case cases[] = {
      {company, "Forms", "&Moduli", nullptr},
      {company, "GHS", moduloA, nullptr},
      {company, "GHS GHA", "Pagina &1", nullptr},
      {company, "GHS GHD", "Pagina &4", nullptr},
      {branch, "GMS", "Modulo &B Dichiarazione d'imposta della persone giuridiche", nullptr},
      {branch, "GMS GMC", "Pagina &3", nullptr},
      {association, "VJS", "Modulo &C Dichiarazione d'imposta della persone giuridiche", nullptr},
      {association, "VJS VJA", "Pagina &1", "Seite &1"},
      {association, "VJS VJD", "Pagina &4", "Seite &4"},
      {partnership, "CO", "Q. per le società in nome colletivo, in accomandita o semplici", nullptr},
      {partnership, "COA COB", "Pagina &2", nullptr},
      {company, "WJV", "Allegato &1 Elenco dei titoli / Allegato 2 Elenco dei debiti", nullptr},
      {company, "WJV WJB", "Allegato &2 Elenco dei debiti", nullptr},
      {company, "A00", "Allegato &3 Ammortamenti sul valore contabile residuo / Allegato 4 Accantonamenti", nullptr},
      {company, "A00 AMB", "Allegato 4 Accantonamenti", nullptr},
      {company, "AMA", "Allegato &3 Ammortamenti sul valore contabile residuo", nullptr},
      {company, "A01 AMA", "Annesso &2", nullptr},
      {company, "A07 AMA", "Annesso &8", nullptr},
      {company, "BLA", "Allegato &5 Attestazione", nullptr},
      {association, "BLA BLB", "Pagina &2", "Seite &2"},
      {company, "B2A", "Allegato &6 Riduzione per partecipazioni / Allegato 7 Immobili", nullptr},
      {company, "B00 B2A", "Annesso &1", nullptr},
      {company, "B09 B2A", "Annesso &10", nullptr},
      {company, "SAA", "Allegato &8 Riparto intercantonale", nullptr},
      {company, "SA6 SAA", "Annesso &7", nullptr},
      {association, "DSL DSA", "Allegato &9 Devoluzioni secondo gli scopi statuari", nullptr},
  };
  for (const std::int16_t language : {3, 1}) {
    for (const Case& c : cases) {
      core::gProjekt().Sprachwahl = language;
      buildCatalogue(c.kind);
      const char* wanted = language == 3 || c.german == nullptr ? c.italian : c.german;
      EXPECT_EQ(menuCaption(c.key), QString::fromUtf8(wanted)) << c.key << " in language " << language;
    }
  }
}

TEST_F(TiCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kTiCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* takeoverCaption;  // nullptr: the caption
    const char* pattern;
    int width, height, style, takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* moduloA = "Dichiarazione d'imposta - Sociéta di capitali ecc.";
  const char* allegato1 = "Allegato 1 Elenco dei titoli";
  const char* allegato3 = "Allegato 3 Ammortamenti";
  const char* allegato6 = "Allegato 6 Riduzione per partecipazioni ";
  const char* allegato8 = "Allegato 8 Riparto intercantonale";
  const char* allegato9 = "Allegato 9 Devoluzioni secondo gli scopi statuari";
  const Case cases[] = {
      {"GHS GHA", moduloA, "(P. 1)", nullptr, "ABCD", 210, 297, 0, 1, 2, "", {36, -1, -1}},
      {"GHS GHD", moduloA, "(P. 4)", nullptr, "ABCD", 210, 297, 0, 0, 10, "", {23, 29, 3}},
      {"GMS GMA", "Dichiarazione d'imposta - Succursali di sociéta", "(P. 1)", nullptr, "ABCD", 210, 297, 0, 1, 2, "",
       {36, -1, -1}},
      {"GMS GMB", "Dichiarazione d'imposta - Succursali di sociéta", "(P. 2)", nullptr, "ABCD", 210, 297, 0, 0, 6, "",
       {3, 25, 5}},
      {"VJS VJC", "Dichiarazione d'imposta - Associauioni, fondazioni ecc.", "(P. 3)", nullptr, "ABCD", 210, 297, 0, 0, 24, "",
       {13, 42, 6}},
      {"COA COA", "Q. per le società in nome colletivo", "(P. 1)", nullptr, "ABCD", 210, 297, 0, 1, 1, "", {45, -1, -1}},
      {"COA COD", "Q. per le società in nome colletivo", "(P. 4)", nullptr, "ABCD", 210, 297, 0, 0, 3, "", {22, 19, 5}},
      {"WJV WJA", allegato1, "(P. 1)", "Allegato 1 Elenco dei titoli / Allegato 2 Elenco dei debiti", "AB--", 210, 297, -1, 1, 3,
       "", {40, 74, 2}},
      {"WJV WJB", allegato1, "(P. 2)", nullptr, "AB--", 210, 297, -1, 0, 4, "", {44, 61, 1}},
      {"A00 AMA", allegato3, "(P. 1)", allegato3, "AB--", 210, 297, -1, 1, 1, "", {11, 64, 29}},
      {"A00 AMB", "Allegato 4 Accantonamenti", "(P. 2)", nullptr, "AB--", 210, 297, 0, 0, 0, "", {8, 40, 8}},
      {"A01 AMA", allegato3, "Annesso 2", nullptr, "A---", 210, 297, -1, 0, 1, "A02 AM", {11, 64, 29}},
      {"A06 AMA", allegato3, "Annesso 7", nullptr, "A---", 210, 297, -1, 0, 1, "A07 AM", {11, 64, 29}},
      {"A07 AMA", allegato3, "Annesso 8", nullptr, "A---", 210, 297, -1, 0, 1, "", {11, 64, 29}},
      {"B00 B2A", allegato6, "Annesso 1", nullptr, "AB--", 297, 210, 0, 1, 5, "B01 B2", {14, 68, 5}},
      {"B00 B2B", "Allegato 7 ", "Annesso 1", nullptr, "AB--", 210, 297, -1, 0, 2, "", {72, 17, 1}},
      {"B08 B2A", allegato6, "Annesso 9", nullptr, "AB--", 297, 210, 0, 0, 5, "B09 B2", {14, 68, 5}},
      {"B09 B2A", allegato6, "Annesso 10", nullptr, "AB--", 297, 210, 0, 0, 5, "", {14, 68, 5}},
      {"SA0 SAA", allegato8, "Annesso 1", nullptr, "AB--", 210, 297, 0, 1, 5, "SA1 SA", {55, 64, 24}},
      {"SA3 SAA", allegato8, "Annesso 4", nullptr, "AB--", 210, 297, 0, 0, 5, "SA4 SA", {55, 64, 24}},
      {"SA3 SAB", allegato8, "Annesso 4", nullptr, "AB--", 210, 297, 0, 0, 9, "", {11, 106, 36}},
      {"SA6 SAA", allegato8, "Annesso 7", nullptr, "AB--", 210, 297, 0, 0, 5, "", {55, 64, 24}},
      {"DSL DSA", allegato9, allegato9, nullptr, "A---", 210, 297, -1, 0, 2, "", {50, 22, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, QString::fromUtf8(c.takeoverCaption ? c.takeoverCaption : c.caption));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck || form.OnlyOriginalDruck || form.HiddenDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// Only a page-A key registers, all pages of its form at once; the other groups reach the
// federal catalogue with the takeover mark of their first page.
TEST_F(TiCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHD", "WJV WJB", "A00 AMB", "COA COC", "B03 B2B", "SA2 SAB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  layer.MakeTaxForms(QStringLiteral("DSL DSA"), QStringLiteral("Allegato &9"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 1);
  for (const char* key : {"BLA BLA", "BLA BLB", "L00 LAA", "L01 LAA", "RVA RVA", "AWA AWA", "D3L D3A", "KKA KKA", "WK0 WKA",
                          "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"BLA BLA|Cap|1", "BLA BLB|Cap|0", "L00 LAA|Cap|1", "L01 LAA|Cap|0", "RVA RVA|Cap|1",
                                         "AWA AWA|Cap|1", "D3L D3A|Cap|0", "KKA KKA|Cap|0", "WK0 WKA|Cap|1", "Trenner|Cap|0"}));
}

// The shipped caption table of Modulo A, B and C reads whole and in Italian; a malformed line
// is named by its number and leaves no caption behind, as the layout generator reports it
// with the file's name before it writes any page.
TEST(TiCaptionTable, TheShippedTableReadsAndAMalformedLineIsNamed) {
  QFile file(QStringLiteral(FISKARO_SOURCE_DIR "/data/TI/BMP15_jur/TI15Captions.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  const forms::FieldCaptions::Parsed shipped = forms::FieldCaptions::parse(text);
  EXPECT_EQ(shipped.error, QString());
  EXPECT_EQ(shipped.captions.caption(QStringLiteral("GHA"), QStringLiteral("A011")), "Numero di contribuente");
  EXPECT_EQ(shipped.captions.caption(QStringLiteral("VJC"), QStringLiteral("N028")), "Debiti secondo l'Allegato 2");
  for (const char* page : {"GHA", "GHB", "GHC", "GHD", "GMA", "GMB", "GMC", "GMD", "VJA", "VJB", "VJC", "VJD"})
    EXPECT_FALSE(shipped.captions.page(QLatin1String(page)).empty()) << page;
  const int lines = static_cast<int>(text.count('\n'));
  const forms::FieldCaptions::Parsed damaged = forms::FieldCaptions::parse(text + "GHB N0x1  Utile\n");
  EXPECT_TRUE(damaged.error.startsWith(QStringLiteral("line %1:").arg(lines + 1))) << damaged.error.toStdString();
  EXPECT_TRUE(damaged.captions.empty());
}

class TiPageTables : public canton_testing::TicinoFixture {
 protected:
  void SetUp() override {
    TicinoFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(nullptr);
    TicinoFixture::TearDown();
  }
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
  RecordingFederalForms* federal = nullptr;
};

TEST_F(TiPageTables, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GMA", {36, -1, -1}}, {"GHB", {3, 50, 10}},  {"VJC", {13, 42, 6}}, {"SAB", {11, 106, 36}}, {"BLA", {51, 22, -1}},
      {"BLB", {0, -1, -1}},  {"LAA", {37, 19, 1}}, {"WKB", {42, 85, 2}}, {"RVB", {0, -1, -1}},   {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, wanted] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), wanted) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "E1A"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A005", "A035"}, {"GHD", "N000", "A023"}, {"VJC", "A006", "N042"}, {"COB", "N010", "N033"},
      {"SAB", "N001", "A011"}, {"B2B", "A002", "A072"}, {"BLB", "A000", "A000"}, {"DSA", "A003", "A050"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("RVA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(RVA)"});
}

TEST_F(TiPageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "NOA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"BCA", "G2C", "VSA", "PGB", "GHA", "BLA", "B2A"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// The depreciation list has one region; on the lists of Allegati 1, 2, 7 and 9 the focused
// field's kind and index choose one, rows tested from the top: a computed or hidden field fails
// every test on text and numeric fields, and no focus sets no region at all.
TEST_F(TiPageTables, TheRegionOfTheFocusedField) {
  struct Case {
    const char* page;
    const char* kind;  // "" no focused field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> wjb3{5, 22, 31, 30, 44};
  const std::array<int, 5> wjb4{5, 32, 41, 45, 59};
  const std::array<int, 5> wja3{10, 17, 36, 32, 71};
  const std::array<int, 5> b2bLines{4, 6, 21, 2, 5};
  const std::array<int, 5> b2bMore{12, 22, 69, 6, 17};
  const std::array<int, 5> dsa1{13, 2, 27, 0, 12};
  const std::array<int, 5> dsa2{10, 28, 47, 13, 22};
  const std::array<int, 5> ama{5, 7, 11, 0, 64};
  const Case cases[] = {
      {"WJB", "VA", 25, wjb3},        {"WJB", "VN", 50, wjb4},        {"WJB", "VA", 11, {5, 2, 11, 0, 14}},
      {"WJB", "VN", 15, {5, 12, 21, 15, 29}}, {"WJB", "VN", 44, wjb3}, {"WJB", "VR", 0, wjb4},
      {"WJB", "VD", 1, wjb4},         {"WJB", "", 0, none},           {"WJA", "VA", 8, {4, 1, 8, 0, 15}},
      {"WJA", "VN", 16, {4, 9, 16, 16, 31}}, {"WJA", "VA", 18, wja3}, {"WJA", "VR", 1, wja3},
      {"B2B", "VA", 6, b2bLines},     {"B2B", "VN", 5, b2bLines},     {"B2B", "VA", 5, none},
      {"B2B", "VN", 1, none},         {"B2B", "VN", 6, b2bMore},      {"B2B", "VA", 69, b2bMore},
      {"B2B", "VA", 70, none},        {"B2B", "VR", 0, none},         {"DSA", "VA", 26, dsa1},
      {"DSA", "VN", 12, dsa1},        {"DSA", "VA", 27, dsa2},        {"DSA", "VN", 13, none},
      {"DSA", "VA", 47, none},        {"DSA", "VD", 0, none},         {"AMA", "VR", 3, ama},
      {"AMA", "", 0, ama},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VAsFirst = grids.VNsLast = 55;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    EXPECT_EQ((std::array<int, 4>{g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast}), (std::array<int, 4>{-1, -1, -1, -1}));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; any other page gets the federal regions of the open one.
  field.Name = QStringLiteral("VA");
  field.Index = 25;
  forms::setCurrentField(&field);
  openSheet("WJV WJB");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().VAsFirst, 22);
  openSheet("B03 B2B");
  core::cantonLayer().MakeGrids(QString());
  EXPECT_EQ(forms::pageGrids().NoOfLines, 12);
  openSheet("DA2 D2A");
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

TEST_F(TiPageTables, FieldOptionsOnEverySheetAndOnTheFirstOnly) {
  struct Case {
    const char* sheet;
    const char* page;
    const char* kind;
    int index;
    const char* attribute;
  };
  const Case cases[] = {
      {"GHS GHA", "GHA", "VA", 0, "#OL"},     {"GHS GHA", "GHA", "VA", 28, "#OL"},    {"GHS GHA", "GHA", "VA", 15, "#C2,C1"},
      {"GHS GHA", "GHA", "VA", 16, "#C2,C2"}, {"GHS GHA", "GHA", "VA", 21, "#C2,C1"}, {"GHS GHA", "GHA", "VA", 22, "#C2,C2"},
      {"GHS GHA", "GHA", "VA", 17, ""},       {"GMS GMA", "GMA", "VA", 22, "#C2,C2"}, {"GHS GHB", "GHB", "VN", 46, ""},
      {"GHS GHB", "GHB", "VN", 45, "#OL"},    {"GHS GHC", "GHC", "VN", 38, "#OL"},    {"GHS GHC", "GHC", "VN", 39, ""},
      {"GHS GHD", "GHD", "VA", 7, "#C2,C2"},  {"GHS GHD", "GHD", "VA", 20, "#C1,C1"}, {"GMS GMD", "GMD", "VA", 17, "#C1,C1"},
      {"GMS GMD", "GMD", "VA", 11, ""},       {"VJS VJC", "VJC", "VN", 13, "#OL"},    {"VJS VJC", "VJC", "VN", 21, ""},
      {"VJS VJD", "VJD", "VA", 18, "#C1,C1"}, {"COA COD", "COD", "VA", 20, "#C1,C1"}, {"WJV WJA", "WJA", "VA", 17, "#OL"},
      {"B00 B2A", "B2A", "VN", 67, "#OL"},    {"B01 B2A", "B2A", "VN", 67, ""},       {"B05 B2A", "B2A", "VN", 10, "#OL"},
      {"A03 AMA", "AMA", "VA", 3, "#C2,C2"},  {"BLA BLA", "BLA", "VA", 46, "#OL"},    {"BLA BLA", "BLA", "VA", 3, ""},
      {"BLA BLA", "BLA", "VA", 48, ""},       {"SA0 SAA", "SAA", "VN", 64, "#OL"},    {"SA3 SAA", "SAA", "VN", 64, ""},
      {"SA3 SAA", "SAA", "VA", 37, "#C1,C1"}, {"SA2 SAB", "SAB", "VA", 6, "#C3,C1"},  {"SA2 SAB", "SAB", "VA", 7, "#C3,C2"},
      {"SA2 SAB", "SAB", "VA", 8, "#C3,C3"},  {"SA2 SAB", "SAB", "VA", 9, "#C1,C1"},  {"SA0 SAB", "SAB", "VN", 72, "#OL"},
      {"SA1 SAB", "SAB", "VN", 72, ""},       {"SA1 SAB", "SAB", "VN", 102, "#OL"},
  };
  for (const Case& c : cases) {
    openSheet(c.sheet);
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.attribute)) << c.sheet << ' ' << c.kind << c.index;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // The listed pairs without an attribute answer nothing for any field and are not passed on;
  // every other pair is, and the outputs are empty after a field without an attribute.
  forms::PageGlobals& globals = forms::pageGlobals();
  openSheet("BLA BLB");
  for (const auto& [page, kind] : {std::pair{"BLA", "VN"}, {"BLB", "VA"}, {"BLB", "VN"}}) {
    globals.gFieldAttribute = QStringLiteral("#OL");
    globals.gScheduleLink = QStringLiteral("#AUF x");
    EXPECT_EQ(option(page, kind, 0), QString()) << page << kind;
    EXPECT_TRUE(globals.gScheduleLink.isEmpty());
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(option("GHA", "VN", 0), QString());
  EXPECT_EQ(option("RVA", "VA", 3), QString());
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,0)", "FederalFieldAttribute(RVA,VA,3)"}));
}

// The profit allocation dialog's entry for the icons of Modulo A's and B's field VN038, the third block of securities' schedule, and the
// federal dialogs for every other name, handed on in upper case.
class DialogEntries final : public canton::ti::TiCantonLayer {
 public:
  QStringList allocations;

 protected:
  void ShowProfitAllocationDialog(const QString& name) override { allocations << name; }
};

TEST_F(TiPageTables, TheOptionsIconsDialogs) {
  RecordingSchedules& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  DialogEntries layer;
  for (const char* name : {"dlgghvn038_2", "DLGGMVN038_2", "dlgWJVA017_0", "dlgghvn038_1", "DlgGJVN038_2"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(layer.allocations, (QStringList{"DLGGHVN038_2", "DLGGMVN038_2"}));
  EXPECT_EQ(schedules.opened, QStringList{"WJVWJAVN072 000"});
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN038_1)", "OpenDialogSchedule(DLGGJVN038_2)"}));
}

}  // namespace
