// The Jura layer: the forms menu by the kind of return with its start page and the hidden
// declarations, the page records (sheets of form 120, landscape pages, takeover marks), the
// value counts and the pages without an original, the table regions, the field links and
// option directives with the pages left to the federal routines, the readers' presets and
// their place and date while printing, the hand-over writers and the schedule heading.
#include "JuraFixture.h"
#include "LinkRowChecks.h"
#include "LinkTableFixture.h"
#include "Recorders.h"

#include "canton/ju/JuGrids.h"
#include "canton/ju/JuHandOver.h"
#include "core/Felder.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/LetterAddress.h"
#include "core/LinkedFields.h"
#include "core/ReportTexts.h"
#include "core/ValueStore.h"
#include "forms/Grids.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;

// Takes the place of the federal catalogue: menu building does nothing, and each page definition
// is kept as one line of text in call order, so a test can compare the whole sequence at once.
class MenuFederalForms final : public core::FederalForms {
 public:
  QStringList pages;
  void BuildFederalFormsMenu(const QString&, std::int16_t&, std::int16_t, std::int16_t) override {}
  void DefineFederalPages(const QString& key, const QString& caption, std::int32_t, std::int16_t takeover) override {
    // The two-string arg fills %1 and %2 in one pass, which leaves %3 for the number: key "L00
    // LAA", caption "Cap" and takeover 1 give "L00 LAA|Cap|1".
    pages << QStringLiteral("%1|%2|%3").arg(key, caption).arg(takeover);
  }
};

class JuCatalogue : public canton_testing::JuraFixture {
 protected:
  void SetUp() override {
    JuraFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }
  // Set in SetUp and not owned here; it is only for reading what the layer passed on.
  MenuFederalForms* federal = nullptr;
};

const QStringList kGh{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kGc{"GCS GCA", "GCS GCB", "GCS GCC", "GCS GCD"};
const QStringList kGa{"GAS GAA", "GAS GAB", "GAS GAC", "GAS GAD"};

// Several flags may be set at once, and each then shows its own declaration; only the start page
// has to choose one.
TEST_F(JuCatalogue, TheDeclarationThatFitsIsShownAndTheLastFlagSetGivesTheStart) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* start;
  };
  // The last two rows are the edge cases. With no flag all twelve declaration pages are hidden,
  // yet the start is still GHS GHA. With Kapital and Verein both set, eight pages show and the
  // start is GAS GAA, because the later flag replaces the earlier choice.
  const Case cases[] = {
      {"company", canton_testing::kJuCompany, kGh, "GHS GHA"},
      {"corporation", canton_testing::kJuCorporation, kGc, "GCS GCA"},
      {"association", canton_testing::kJuAssociation, kGa, "GAS GAA"},
      {"none of the three", CaseFlags{}, {}, "GHS GHA"},
      {"company and association", CaseFlags{.Kapital = true, .Verein = true}, kGh + kGa, "GAS GAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    expectMenu(c.flags, kGh + kGc + kGa, c.shown, c.start);
    // The hidden declarations are in the catalogue all the same, invisible.
    for (const QStringList* pages : {&kGh, &kGc, &kGa})
      for (const QString& key : *pages) EXPECT_EQ(page(key.toLatin1().constData()).Invisible, !c.shown.contains(key)) << key.toStdString();
  }
  // The supplementary forms are there for every kind; form 127 has no entry.
  buildCatalogue(CaseFlags{});
  // The catalogue was just built with no kind set, so a form visible here cannot depend on one of
  // the flags. AC1 and AC2 reuse the page codes ACA and ACB, so only the group in front of the
  // code tells these sheets apart.
  for (const char* key : {"HJA HJA", "F6A F6B", "CAA CAB", "ABA ABB", "INA INA", "ACA ACB", "AC1 ACA", "AC2 ACB", "DDA DDB",
                          "BRA BRB", "FNA FNB", "PAA PAB", "P2A P2A", "RLA RLB", "LRA LRA", "AAA AAA"})
    EXPECT_FALSE(page(key).Invisible) << key;
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("RRA RRA")), nullptr);
}

TEST_F(JuCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kJuCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int width, height, takeover;
    // In the order VA, VN, VR. The numbers are highest indexes, not quantities: AAA AAA has 31 for
    // VA and its field A031 exists. So 0 still leaves one value, while -1 means none of that kind.
    std::array<int, 3> counts;
  };
  // Size and takeover mark belong to the single page and cannot be derived from the form or the
  // page letter: ABA is upright on page A and landscape on page B, and DDA DDA carries no mark
  // although it is a page A. Of form 120's rows only ACA ACA has the mark; AC2 ACA has the same
  // counts without it.
  const Case cases[] = {
      {"GHS GHA", "Déclaration des sociétés des capitaux", "(p. 1)", "ABCD", 210, 297, 1, {21, 2, -1}},
      {"GHS GHC", "Déclaration des sociétés des capitaux", "(p. 3)", "ABCD", 210, 297, 0, {15, 63, 7}},
      {"HJA HJA", "Formulaire intercalaire 112", "", "A---", 297, 210, 1, {101, 47, 0}},
      {"ABA ABA", "Formulaire intercalaire 119", "(p. 1)", "AB--", 210, 297, 1, {1, -1, -1}},
      {"ABA ABB", "Formulaire intercalaire 119", "(p. 2)", "AB--", 297, 210, 0, {23, 51, 23}},
      {"INA INA", "Formulaire intercalaire 119A", "", "A---", 297, 210, 1, {46, 119, 1}},
      {"ACA ACA", "Formulaire intercalaire 120", "Feuille 1", "AB--", 210, 297, 1, {40, 35, -1}},
      {"AC1 ACB", "Formulaire intercalaire 120", "Feuille 2", "AB--", 210, 297, 0, {53, 28, -1}},
      {"AC2 ACA", "Formulaire intercalaire 120", "Feuille 3", "AB--", 210, 297, 0, {40, 35, -1}},
      {"AC2 ACB", "Formulaire intercalaire 120", "Feuille 3", "AB--", 210, 297, 0, {53, 28, -1}},
      {"DDA DDA", "Formulaire intercalaire 122", "(p. 1)", "AB--", 210, 297, 0, {6, 51, 17}},
      {"P2A P2A", "Formulaire intercalaire 126 (Raiffeisen)", "", "A---", 210, 297, 1, {13, 53, 26}},
      {"AAA AAA", "Tableau des amortissmements", "", "A---", 210, 297, 1, {31, 110, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    // The second caption is compared for the Feuille rows alone, where it is what distinguishes
    // sheets with equal page codes and captions.
    if (QString::fromUtf8(c.caption2).startsWith(QLatin1String("Feuille"))) {
      EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    }
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, 160);
    // The parentheses around the array are required: without them the preprocessor would split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// A form registers from its page-A entry only; the federal entries reach the federal catalogue
// with the takeover mark on page A of the listed groups.
TEST_F(JuCatalogue, TheKeyDecidesWhatRegisters) {
  core::CantonLayer& layer = core::cantonLayer();
  // Nothing has been built in this test, so the count of 0 shows that a page B key adds no entry,
  // not even its own.
  layer.MakeTaxForms(QStringLiteral("GHS GHB"), QStringLiteral("Page &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Page &1"), 0);
  // One call with the page A key enters all four pages of the form.
  EXPECT_EQ(core::gTaxForms().Count(), 4);
  // The canton's own keys stay in the layer, whether they register something or not.
  EXPECT_TRUE(federal->pages.isEmpty());
  // All six calls pass the same caption and the same 0, so the differing marks come from the key
  // alone. L00 LAA and L01 LAA share the page code and differ by group; VTA VTB gets 0 as a page
  // B.
  for (const char* key : {"L00 LAA", "L01 LAA", "VSA VSA", "VTA VTB", "BLA BLA", "ZIA ZIA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"L00 LAA|Cap|1", "L01 LAA|Cap|0", "VSA VSA|Cap|1", "VTA VTB|Cap|0", "BLA BLA|Cap|1",
                                         "ZIA ZIA|Cap|1"}));
}

class JuPageTables : public canton_testing::FederalRecorderFixture<canton_testing::JuraFixture> {};

TEST_F(JuPageTables, CountsNavigationOriginalsAndGrids) {
  core::CantonLayer& layer = core::cantonLayer();
  // An unknown code, the empty one included, gives no value at all, which differs from a known
  // page whose counts are -1.
  for (const char* code : {"RRA", "RRB", "XYZ", ""}) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), std::nullopt) << code;
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("GHB")), (std::array<std::int16_t, 3>{11, 57, 7}));
  EXPECT_EQ(layer.AnzahlFelder(QStringLiteral("VSA")), (std::array<std::int16_t, 3>{46, 12, -1}));
  // Every page of the build has an original form.
  for (const char* code : {"GHA", "GCD", "GAB", "HJA", "ABB", "ACA", "AAA", "LRA", "VSA", "NOA", "BBA"})
    EXPECT_EQ(layer.NoOriginalForm(QLatin1String(code)), QLatin1String(code) == QLatin1String("NOA") ||
                                                             QLatin1String(code) == QLatin1String("BBA"))
        << code;

  // For its own pages the layer answers -1 and leaves the result in the two globals, which the
  // next call overwrites, so they are read straight after it. On AAA the first field, A031, has a
  // higher index than the last, A030: the order of entry is not the order of the indexes.
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("AAA")), -1);
  EXPECT_EQ(forms::pageWindowState().gFirstField, "A031");
  EXPECT_EQ(forms::pageWindowState().gLastField, "A030");
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("GHB")), -1);
  EXPECT_EQ(forms::pageWindowState().gFirstField, "A000");
  EXPECT_EQ(forms::pageWindowState().gLastField, "N055");
  // 7 is chosen to differ from the layer's own -1, so getting it back shows that the federal
  // routine's answer is passed through unchanged.
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("VSA")), 7);

  // The regions are cleared and the open page's code goes to the federal routine, whatever
  // page the caller names.
  core::gTaxForm().Name = QStringLiteral("GH");
  core::gTaxForm().page = QStringLiteral("B");
  // Values other than -1, so that the checks below can see the clearing.
  forms::pageGrids().VDsFirst = 5;
  forms::pageGrids().ArtsLast = 9;
  // The argument AAA is ignored: the code comes from the open page, "GH" and "B" giving GHB. The
  // layer's method and the free function must behave alike, hence the two equal calls counted at
  // the end.
  layer.MakeGrids(QStringLiteral("AAA"));
  canton::ju::MakeGrids();
  EXPECT_EQ(forms::pageGrids().VDsFirst, -1);
  EXPECT_EQ(forms::pageGrids().VDsLast, -1);
  EXPECT_EQ(forms::pageGrids().ArtsFirst, -1);
  EXPECT_EQ(forms::pageGrids().ArtsLast, -1);
  EXPECT_TRUE(federal->calls.endsWith(QStringLiteral("SetFederalGridRegions(GHB)")));
  EXPECT_EQ(federal->calls.count(QStringLiteral("SetFederalGridRegions(GHB)")), 2);
}

class JuLinksOptions : public canton_testing::LinkTableFixture<canton_testing::JuraFixture> {
 protected:
  // OptionCheck hands its answer back through a global, so the helper copies it out before another
  // call can replace it.
  static QString option(const char* code, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(code), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

// Fields of a page may share one switch: on F6B, N008 and N009 both use index 1, N003 and N004
// both index 2. As the row check expects the same bit for every row, such fields are linked and
// unlinked together.
TEST_F(JuLinksOptions, TheRowsOfTheFieldsThatMatter) {
  const char* K = "KUNDEN";
  // The rows fed from KUNDEN all have switch index 0 and no overwriting; the remaining rows have
  // an index of their own above 0 and allow it.
  const char* KS = "KUNDENSTAMM";
  // Every row starts linked.
  const canton_testing::FieldLink cases[] = {
      {"GHS GHA", "A005", 0, K, KS, true, false, 0},       {"GHS GHA", "A021", 1, "DIALOG", KS, true, true, 2},
      {"GHS GHB", "N001", 7, "AAA AAA", "", true, true, 0}, {"GHS GHB", "N018", 7, "AAA AAA", "", true, true, 0},
      {"GHS GHB", "N020", 4, "GHS GHD", "", true, true, 0}, {"GHS GHB", "N019", 19, "", "", true, true, 0},
      {"GHS GHB", "N055", 3, "ABA ABB", "", true, true, 0}, {"GHS GHC", "N063", 63, "", "", true, true, 0},
      {"GHS GHD", "N016", 1, "", "", true, true, 0},        {"GHS GHD", "N023", 8, "", "", true, true, 0},
      {"GHS GHD", "N039", 0, K, "", true, false, 0},        {"GAS GAB", "N043", 53, "", "", true, true, 0},
      {"GAS GAD", "N013", 7, "", "", true, true, 0},        {"F6A F6B", "N007", 0, K, "", true, false, 0},
      {"F6A F6B", "N008", 1, "", "", true, true, 0},        {"F6A F6B", "N009", 1, "", "", true, true, 0},
      {"F6A F6B", "N003", 2, "", "", true, true, 0},        {"F6A F6B", "N004", 2, "", "", true, true, 0},
      {"F6A F6B", "N098", 19, "", "", true, true, 0},       {"F6A F6B", "N094", 20, "", "", true, true, 0},
      {"INA INA", "N117", 24, "", "", true, true, 0},       {"AAA AAA", "N109", 19, "", "", true, true, 0},
      {"DDA DDA", "A001", 0, K, KS, true, false, 0},
  };
  for (const canton_testing::FieldLink& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    // Must come before the lookup, which searches the table of the sheet opened last and yields a
    // null pointer for a field it lacks.
    open(c.sheet);
    canton_testing::expectLinkRow(link(c.field), c);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // Pages the table does not name go to the federal table.
  for (const char* sheet : {"GAS GAC", "HJA HJA", "ACA ACB", "DDA DDB"}) open(sheet);
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(GAC,0)", "DefineFederalLinkedFields(HJA,0)",
                                         "DefineFederalLinkedFields(ACB,0)", "DefineFederalLinkedFields(DDB,0)"}));
}

TEST_F(JuLinksOptions, OptionDirectivesAndWhatGoesToTheFederalRoutine) {
  struct Case {
    const char* code;
    const char* kind;
    int index;
    const char* attribute;
  };
  // Neighbouring indexes mark where a directive ends, such as F6B 98 with one and 99 without. RRB
  // is answered although its form is not in the catalogue, since only code, kind and index are
  // asked for.
  const Case cases[] = {
      {"GHA", "VA", 20, "#OL"},    {"GHB", "VN", 56, "#OL"},    {"GHB", "VN", 2, ""},        {"ACA", "VA", 21, "#C2,C1"},
      {"ACA", "VA", 22, "#C2,C2"}, {"ACA", "VA", 35, "#OL"},    {"ACA", "VA", 36, ""},       {"ACB", "VA", 38, "#C2,C2"},
      {"F6B", "VN", 98, "#OL"},    {"F6B", "VN", 99, ""},       {"AAA", "VN", 109, "#OL"},   {"INA", "VN", 117, "#OL"},
      {"RRB", "VA", 1, "#C2,C2"},  {"GAB", "VN", 43, "#OL"},    {"GAB", "VN", 44, ""},
  };
  // Each row expecting an empty text follows one that set a directive, so a value left over in the
  // global would fail the comparison.
  for (const Case& c : cases) EXPECT_EQ(option(c.code, c.kind, c.index), QLatin1String(c.attribute)) << c.code << c.kind << c.index;
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty attribute alone does not tell who answered; the recorded calls do. GHB with VN 2 was
  // settled by the layer above, while GHB with VA 2 is passed on, so the kind of value counts as
  // well as the page.
  EXPECT_EQ(option("GHB", "VA", 2), QString());
  EXPECT_EQ(option("GAC", "VN", 3), QString());
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHB,VA,2)", "FederalFieldAttribute(GAC,VN,3)"}));
}

}  // namespace
