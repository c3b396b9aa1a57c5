// The Zug forms menu, catalogue and page tables: what each kind of return sees and where it
// starts, the pages every menu registers (also hidden), the page records, the value counts,
// the keyboard's first and last fields, the pages without an original and the two tables of
// the receivables and liabilities pages.
#include "CatalogueFixture.h"
#include "PageTableChecks.h"
#include "ZugFixture.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::KindCase;

using ZgCatalogue = canton_testing::CatalogueFixture<canton_testing::ZugFixture>;

const QStringList kMain{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kAssociation{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};
const QStringList kReceivables{"WJV WJA", "WJV WJB", "WJV WJC", "WJV WJD"};
const QStringList kCoverLetter{"BLA BLA", "BLA BLB", "BLA BLC", "BLA BLD"};
const QStringList kSheets{"AB1 ABA", "AB2 ABA", "AB3 ABA"};
const QStringList kTaxCredit{"DA2 D2A", "DA2 D2B"};

TEST_F(ZgCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  const QStringList always{"LA", "D3L", "RVA", "VL", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const QStringList partnershipShown{"KK start", "BU", "WK", "SK", "MA"};
  const KindCase cases[] = {
      {"company", canton_testing::kZgCompany, kMain + kReceivables + kCoverLetter + kSheets + kTaxCredit + QStringList{"BCA BCA"},
       "GHS GHA", partnershipHidden + always},
      {"association", canton_testing::kZgAssociation, kAssociation + kReceivables + kCoverLetter + kTaxCredit + QStringList{"BCA BCA"},
       "VJS VJA", partnershipHidden + always},
      {"partnership", canton_testing::kZgPartnership, QStringList{"BCA BCA"}, "GHS GHA", partnershipShown + always},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    expectKind(c);
    // Every Zug page is registered whatever the kind, the hidden ones invisible; DA-2 is a
    // federal form.
    EXPECT_EQ(core::gTaxForms().Count(), 4 * 4 + 3 + 1);
    canton_testing::expectOnlyShownPagesVisible(c.shown, false);
  }
}

TEST_F(ZgCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kZgCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* takeoverCaption;
    const char* pattern;
    int width, height;
    int style, menuIndex, takeover, highestHidden;
    bool colored;
    std::array<int, 3> counts;
  };
  const char* wj = "Forderungen/Verbindlichkeiten/Angaben über einzelne Bilanzpositionen";
  const char* bl = "Begleitschreiben/Spartenrechnung/Beteiligungen";
  const char* ab = "Angaben über Beteiligungen";
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "Steuererklärung", "ABCD", 210, 297, 0, 0, 1, 171, false, {39, -1, -1}},
      {"GHS GHB", "Steuererklärung", "(S. 2)", "Steuererklärung", "ABCD", 210, 297, 0, 0, 0, 221, false, {15, 48, 7}},
      {"VJS VJA", "Steuererklärung für Vereine", "(S. 1)", "Steuererklärung für Vereine", "ABCD", 210, 297, 0, 0, 1, 170, false,
       {40, -1, -1}},
      {"WJV WJA", wj, "Forderungen", "Forderungen/Verbindlichkeiten/Rückstellungen", "ABCD", 210, 297, -1, 1, 1, 300, false,
       {39, 35, 2}},
      {"WJV WJB", wj, "Leere Seite", wj, "ABCD", 210, 297, 0, 0, 0, -1, false, {0, -1, -1}},
      {"WJV WJC", wj, "Verbindlichkeiten", wj, "ABCD", 210, 297, -1, 1, 0, 2, false, {39, 35, 2}},
      {"WJV WJD", wj, "Bilanzpositionen", wj, "ABCD", 210, 297, 0, 0, 0, 4, false, {45, 76, 10}},
      {"BLA BLA", bl, "Begleitschreiben", "Begleitschreiben/Beteiligungen", "ABCD", 210, 297, 0, 0, 1, 0, false, {1, -1, -1}},
      {"BLA BLD", bl, "Angaben über Beteiligungen", bl, "ABCD", 297, 210, 0, 0, 0, 170, false, {25, 48, 18}},
      {"AB1 ABA", ab, "Blatt 2", ab, "A---", 297, 210, 0, 0, 0, 170, false, {25, 48, 18}},
      {"AB3 ABA", ab, "Blatt 4", ab, "A---", 297, 210, 0, 0, 0, 170, false, {25, 48, 18}},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", " ", "Datenblatt für die kantonale Steuerverwaltung", "A---", 210,
       297, 0, 0, 0, 1, true, {10, -1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, QString::fromUtf8(c.takeoverCaption));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.MenuIndex, c.menuIndex);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.Colored, c.colored);
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
    EXPECT_TRUE(form.DialogForm.isEmpty());
  }
}

// A four-page form registers from its page-A entry only; any other group reaches the federal
// catalogue with the takeover flag of its page A.
TEST_F(ZgCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "VJS VJD", "WJV WJC", "BLA BLB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  for (const char* key : {"L00 LAA", "L01 LAA", "KKA KKA", "KKA KKB", "EPA EPA", "SJV SJA", "ABA ABA", "D3L D3A", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"L00 LAA|Cap|1", "L01 LAA|Cap|0", "KKA KKA|Cap|1", "KKA KKB|Cap|0", "EPA EPA|Cap|1",
                                         "SJV SJA|Cap|1", "ABA ABA|Cap|1", "D3L D3A|Cap|0", "Trenner|Cap|0"}));
}

using ZgPageTables = canton_testing::FederalRecorderFixture<canton_testing::ZugFixture>;

TEST_F(ZgPageTables, CountsOfFederalPagesAndUnknownCodes) {
  using canton_testing::Counts;
  const canton_testing::CountCase cases[] = {
      {"KKC", Counts{5, 159, 15}}, {"LAA", Counts{37, 19, 1}}, {"SKB", Counts{52, 20, 3}}, {"XYZ", std::nullopt},
      {"", std::nullopt},          {"GHE", std::nullopt},
  };
  canton_testing::expectCounts(cases);
}

TEST_F(ZgPageTables, FirstAndLastFieldsAndTheFederalRest) {
  const canton_testing::FirstLastCase cases[] = {
      {"GHA", "A039", "A036"}, {"GHD", "N000", "A024"}, {"VJC", "A011", "A014"}, {"WJA", "A002", "A039"},
      {"BLB", "A026", "A025"}, {"BLD", "A023", "A017"}, {"BCA", "A008", "A009"},
  };
  canton_testing::expectFirstAndLast(cases);
  federal->status = 7;
  EXPECT_EQ(core::cantonLayer().ErsteLetzteFelder(QStringLiteral("ABA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(ABA)"});
}

TEST_F(ZgPageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"NOA", "BBA", "BCA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"BLA", "GHA", "VSA", "PGB"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// The field the cursor is in chooses the table of six lines; with none, no table is current.
TEST_F(ZgPageTables, TheCurrentFieldChoosesTheTableOfTheReceivablesPages) {
  const std::array<int, 5> first{6, 2, 19, 0, 17};
  const std::array<int, 5> second{6, 20, 37, 18, 35};
  const canton_testing::FieldRegionCase cases[] = {
      {"WJA", "VN", 18, second}, {"WJA", "VA", 19, first}, {"WJA", "VN", 17, first}, {"WJA", "VA", 20, second},
      {"WJC", "VA", 2, first},   {"WJC", "VR", 0, second}, {"WJA", "", 0, {0, 0, 0, 0, 0}},
  };
  canton_testing::expectFieldRegions(cases);
  EXPECT_TRUE(federal->calls.isEmpty());
  // Any other page gets the federal regions of the open page.
  openSheet("WJV WJD");
  core::cantonLayer().MakeGrids(QStringLiteral("WJD"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(WJD)"});
}

}  // namespace
