// The Appenzell Ausserrhoden forms menu, catalogue and page tables: what each kind of return
// sees in the forms menu, in order, and where it starts; the entries that register nothing; the
// page records with their captions, sizes, next sheets and takeover marks; the value counts; the
// keyboard's first and last fields; the pages without an original; the fields printing without
// the address leaves out.
#include "AppenzellFixture.h"
#include "Recorders.h"
#include "tests/canton/CatalogueFixture.h"

#include "core/Drucker.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "forms/PageWindowState.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

// Binds the shared row listing to the Ausserrhoden menu table, so a test passes only the flags of
// a return kind and gets back the rows that kind sees.
class ArCatalogue : public canton_testing::MenuRowsFixture<canton_testing::AppenzellFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::ar::arMenuRows); }
};

// Two rows for the first sheet, then R01 to R17 and a closing separator, 20 rows in all. The sheet
// number is padded to two digits, so n = 1 gives "R01 ARA". Second pages such as "ARL ARB" have no
// row.
QStringList depreciationRows() {
  QStringList r{"ARL", "ARL ARA"};
  for (int n = 1; n <= 17; ++n) r << QStringLiteral("R%1 ARA").arg(n, 2, 10, QLatin1Char('0'));
  r << "-";
  return r;
}

// Unlike the depreciation sheets these count from 0, so A00 to A11 make twelve sheets between the
// heading and the separator.
QStringList benefitsRows() {
  QStringList r{"AA"};
  for (int n = 0; n <= 11; ++n) r << QStringLiteral("A%1 AAA").arg(n, 2, 10, QLatin1Char('0'));
  r << "-";
  return r;
}

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(bool kapital, bool verein, bool kollektiv) {
  // True also for a return with none of the three flags. Such a return therefore gets the
  // depreciation, AB, AW and benefits rows but not the GHS rows, which depend on kapital alone.
  const bool company = !verein && !kollektiv;
  QStringList r{"Forms"};
  if (kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (verein) r << QStringList{"VJ", "-"};
  if (kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // The lists are compared in order, so each append must stay at its place in the menu. A
  // partnership skips everything from here to the common tail, while an association leaves out
  // only AB, AW and the benefits sheets.
  if (!kollektiv) r << depreciationRows() << QStringList{"WJ", "DA2", "D3L", "-", "SJ", "-"};
  if (company) r << QStringList{"AB", "-"};
  if (!kollektiv) r << QStringList{"BLA", "LA", "-"};
  if (company) r << QStringList{"AW", "-"} << benefitsRows();
  r << QStringList{"RVA", "VL", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(ArCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList rows;
    const char* startPage;
  };
  // The fourth kind lists no main return row and is still expected to start on "GHS GHA".
  const Case cases[] = {
      {"company", canton_testing::kArCompany, expectedRows(true, false, false), "GHS GHA"},
      {"association", canton_testing::kArAssociation, expectedRows(false, true, false), "VJS VJA"},
      {"partnership", canton_testing::kArPartnership, expectedRows(false, false, true), "KKA KKA"},
      {"none of the three", canton_testing::kArNone, expectedRows(false, false, false), "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), c.rows);
    // The start key lives in shared run state and would carry over from one case to the next.
    // Without this reset the fourth case would begin with the partnership's "KKA KKA" instead of
    // the company's page.
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // These keys must be found for every kind of return, including those whose menu does not list
    // them: the kind decides whether a page is visible, not whether it is registered. "ARL ARB"
    // and "A11 AAB" show that second pages are registered too.
    for (const char* key : {"GHS GHA", "GHS GHD", "ARL ARB", "R01 ARA", "R17 ARA", "A00 AAA", "A11 AAB"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
  // Without a company kind the main return's pages exist, invisible; a partnership sees neither
  // the depreciation nor the benefits sheets.
  buildCatalogue(canton_testing::kArNone);
  for (const char* key : {"GHS GHA", "GHS GHD"}) EXPECT_TRUE(page(key).Invisible) << key;
  buildCatalogue(canton_testing::kArPartnership);
  for (const char* key : {"ARL ARA", "R05 ARA", "A00 AAA", "A11 AAA"}) EXPECT_TRUE(page(key).Invisible) << key;
  buildCatalogue(canton_testing::kArCompany);
  for (const char* key : {"GHS GHA", "ARL ARA", "R17 ARA", "A00 AAA"}) EXPECT_FALSE(page(key).Invisible) << key;
}

TEST_F(ArCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kArCompany);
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
  const char* aa = "Angaben über Leistungen an Aktionäre";
  // The next sheet is written without its page letter, so R01 names "R02 AR", and the chain ends
  // with an empty text at R17 and A11. Captions run one ahead of the keys: ARL is Blatt 1, which
  // makes R16 Blatt 17, and A00 is Blatt 1, which makes A10 Blatt 11.
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", "ABCD", false, 1, 160, "", {39, -1, -1}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", false, 0, 160, "", {32, 23, 3}},
      {"ARL ARA", "Angaben über Abschreibungen Blatt 1", "(S. 1)", "AB--", true, 1, 0, "", {21, 55, 20}},
      {"ARL ARB", "Angaben über Abschreibungen Blatt 1", "(S. 2)", "AB--", true, 0, -1, "", {11, 15, 5}},
      {"R01 ARA", "Angaben über Abschreibungen Blatt 2", "", "A---", true, 0, 0, "R02 AR", {21, 55, 20}},
      {"R16 ARA", "Angaben über Abschreibungen Blatt 17", "", "A---", true, 0, 0, "R17 AR", {21, 55, 20}},
      {"R17 ARA", "Angaben über Abschreibungen Blatt 18", "", "A---", true, 0, 0, "", {21, 55, 20}},
      {"A00 AAA", aa, "Blatt 1", "AB--", false, 1, 160, "A01 AA", {48, 77, 3}},
      {"A00 AAB", aa, "Blatt 1", "AB--", false, 0, 160, "", {0, -1, -1}},
      {"A10 AAA", aa, "Blatt 11", "AB--", false, 0, 160, "A11 AA", {48, 77, 3}},
      {"A11 AAA", aa, "Blatt 12", "AB--", false, 0, 160, "", {48, 77, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    // An empty caption2 in the table means the second caption is not compared, as for the R
    // sheets.
    if (*c.caption2 != '\0') {
      EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    }
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.landscape ? 297 : 210);
    EXPECT_EQ(form.Height, c.landscape ? 210 : 297);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces. The order is texts, numbers, results, the same as in the table.
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// Puts a recorder in the place of the federal forms, so a test can tell from its call list whether
// the canton layer answered itself or passed the key on.
class ArCatalogueRouting : public canton_testing::AppenzellFixture {
 protected:
  void SetUp() override {
    AppenzellFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    // Runs after every test, so a printer stub installed by one of them does not reach the next.
    core::resetDrucker();
    AppenzellFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups reach the
// federal catalogue with the takeover mark of the first page of the groups the takeover offers.
TEST_F(ArCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  // Both checks below are needed: the keys must neither add a page to the catalogue nor be handed
  // on to the federal side.
  for (const char* key : {"GHS GHB", "GHS GHD", "ARL ARB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  // R18 and A12 lie one past the last sheets R17 and A11, so they count as keys of other groups.
  // The last number of each recorded call is the takeover mark, 0 for these two and for "AAA AAA"
  // and 1 for the rest.
  for (const char* key : {"RVA RVA", "ABA ABA", "R18 ARA", "A12 AAA", "KKA KKA", "WK0 WKA", "AAA AAA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(ABA ABA,Cap,0,1)",
                         "DefineFederalPages(R18 ARA,Cap,0,0)", "DefineFederalPages(A12 AAA,Cap,0,0)",
                         "DefineFederalPages(KKA KKA,Cap,0,1)", "DefineFederalPages(WK0 WKA,Cap,0,1)",
                         "DefineFederalPages(AAA AAA,Cap,0,0)"}));
}

TEST_F(ArCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  // Counts for federal pages such as KKC or RVA are answered here as well, without a call to the
  // federal forms; the empty call list further down covers this.
  const std::pair<const char*, Counts> counts[] = {
      {"ARA", {21, 55, 20}}, {"AAA", {48, 77, 3}}, {"GHB", {9, 53, 7}}, {"ARB", {11, 15, 5}},
      {"KKC", {5, 159, 15}}, {"PGC", {1, 0, -1}},  {"ZIA", {52, 45, 1}}, {"RVA", {81, 26, 0}},
      {"AWA", {12, 17, 6}},  {"BUA", {11, 17, 6}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  // An unknown code yields no value rather than zeros. "GHE" is one letter past the last page of
  // the main return.
  for (const char* unknown : {"XYZ", "", "GHE"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  // First and last field may be of different kinds: GHD runs from a number field to a text field.
  // On AAB, with its single field, both are the same.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A007", "A035"}, {"GHB", "N000", "N051"}, {"GHC", "N000", "N045"}, {"GHD", "N000", "A023"},
      {"AAA", "A004", "A048"}, {"AAB", "A000", "A000"}, {"ARA", "A003", "A021"}, {"ARB", "N000", "N015"},
  };
  for (const auto& [code, first, last] : cases) {
    // The call returns -1 for the canton's own pages and leaves its answer in the page window
    // state, so it has to come before the two reads below.
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An arbitrary status different from -1, which shows that for a federal page the recorder's
  // return value is passed through unchanged.
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("KKA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(KKA)"});
}

TEST_F(ArCatalogueRouting, PagesWithoutAnOriginal) {
  // The page letter does not decide this: VTA is in the list although it ends in A, and G2C is not
  // although it ends in C.
  for (const char* code : {"VLB", "RVB", "VTA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"GHA", "ARA", "AAB", "G2C"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// Printing without the address leaves out the address fields of the main return's page A and of
// the federal page VSA; every other page leaves nothing out, and no list of the previous page
// stays behind.
TEST_F(ArCatalogueRouting, TheAddressFieldsOfThePrintedPage) {
  core::Drucker& job = testing_support::installDruckerStub();
  struct Case {
    const char* key;
    QString texts;
    QString numbers;
  };
  // Each field number has three digits and is followed by a blank, the last one too, so the
  // trailing blank is part of the expected text.
  const Case cases[] = {
      {"GHS GHA", QStringLiteral("000 001 002 003 004 005 006 "), QString()},
      {"VSA VSA", QStringLiteral("000 001 002 003 004 005 006 007 008 015 016 018 019 021 022 024 025 "),
       QStringLiteral("000 002 004 006 ")},
      {"GHS GHB", QString(), QString()},
      {"A00 AAA", QString(), QString()},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that a page without address fields has to clear both lists, and one
    // with address fields has to replace them instead of appending.
    job.OhneAdrVAs = job.OhneAdrVNs = QStringLiteral("left over ");
    // DrawFormExtras takes no argument and works on the open page, so the sheet must be opened
    // first.
    openSheet(c.key);
    core::cantonLayer().DrawFormExtras();
    EXPECT_EQ(job.OhneAdrVAs, c.texts) << c.key;
    EXPECT_EQ(job.OhneAdrVNs, c.numbers) << c.key;
  }
}

}  // namespace
